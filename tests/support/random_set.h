// Random exact sets: every kind of object, random cross references, awkward texts and URLs.
#pragma once

#include "suite/exact/exact_model.h"

/// The same seed gives the same set, with every standard library. Each type of annotation occurs at least once, and
/// no two objects share a name. It leaves out what the light format has no place for:
///  - control characters, and those beyond U+FFFF; "#x&" in any text; ";" in a label, a limits text, a standard or a
///    roughness text; "^" in a target's label; "#" in a standard, or twice in a limits text; either of these ending
///    like a pattern count ("!4"); a text that ends like an index trailer (":12:") where one can stand;
///  - a tolerance value or a coordinate of a view or camera within 0.00001 of 0; a pattern count of 0;
///  - URLs of a frame or of the set;
///  - a frame, composite values or individual control on a form tolerance; a shifted zone on anything but a profile,
///    and its image's name without one; a secondary TTRS on a restricted area; a frame's display, failures and group;
///  - a standard without a general value; parallel-on-screen without blanking; a filtering beside the one for all;
///  - a camera's own name, an equivalent camera's type, an internal camera or an older capture without a camera, an
///    active view that is part of an extraction view.
/// Nor does it hold what changes the set's objects on the way, or needs a product around it:
///  - unlisted objects, invalid attributes and annotations shown in the group of another, which are not written; an
///    attribute's bare paths, which become a new TTRS;
///  - links into other components, and the favourite context.
exact::Set RandomSet(unsigned int seed);
