// The annotation sets that the benchmarks work on.
#pragma once

#include "suite/exact/exact_model.h"

/// A set of that many annotations in a realistic mix of types, each with a TTRS and a representation of about 400
/// bytes; with a reference frame per 50, order groups of three, and a view and a capture per 100. The same for the
/// same arguments.
exact::Set DescribeModel(int annotations, const std::string& name = "Model");

/// A set of that many flatnesses, each on a surface of its own that stands on a constructed line of its own.
exact::Set DescribeSurfaces(int annotations);
