#pragma once

#include "suite/exact/exact_model.h"

/// The annotations of a mounting bracket: an 80 x 50 mm base with two holes, and an upright with a bore.
exact::Set DescribeBracket();
