#pragma once

#include "interfaces/light_object.h"

/// The reference frames of a light basic dimension's set that list it, each once, in the set's order. The frames are
/// searched once per set, not once per dimension.
ZEKLightCollection FramesListing(ZEKBaseUnknown* basic_dimension);
