// The geometry that a default annotation applies to.
#pragma once

#include "interfaces/annotation.h"

/// Adds selection paths in the product of the annotation's set: one to the whole geometry for kind 0, one per face
/// of that measurable type for the kinds 1 to 3, all of them or, when memory runs out (E_OUTOFMEMORY), none. E_FAIL for
/// any other annotation, or when the product is not shown.
HRESULT GetDefaultGeometryPaths(ZEKBaseUnknown* light_annotation, ZEKPathCollector* output);
