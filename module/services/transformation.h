#pragma once

#include "platform/math/geometry.h"
#include "platform/object/handle.h"

/// Moves the representations of a light set's objects, its view planes and the internal cameras of its captures. An
/// object that cannot be moved is reported and left as it is; E_UNEXPECTED only for an empty handle. A transformation
/// with a coefficient that is not finite moves nothing and gives E_INVALIDARG. When memory runs out nothing is moved,
/// and the answer is E_OUTOFMEMORY.
HRESULT TransformLightSet(const ZEKBaseUnknown_var& set, const ZEKMathTransformation& transformation);
