// Random exact sets: every kind of object, random cross references, awkward texts and URLs.
#pragma once

#include "suite/exact/exact_model.h"

/// The same seed gives the same set, with every standard library. Each type of annotation occurs at least once, and
/// no two objects share a name. It leaves out what the light format has no place for:
///  - characters beyond U+FFFF; a separator in a label, a limits text or a roughness text; a URL or hidden text that
///    ends like an index trailer (":12:");
///  - the hidden text of a flag note or NOA, a capture's hidden text beside its text, URLs of a frame or of the set;
///  - a frame, composite values or individual control on a form tolerance; a shifted zone on anything but a profile;
///  - a standard without a general value; parallel-on-screen without blanking; a filtering beside the one for all;
///  - a camera's own name, an internal camera without a camera, an active view that is part of an extraction view.
exact::Set RandomSet(unsigned int seed);
