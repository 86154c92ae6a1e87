// Random exact sets: every kind of object, random cross references, awkward texts and URLs.
#pragma once

#include "suite/exact/exact_model.h"

/// The same seed gives the same set, with every standard library. Each type of annotation occurs at least once, and
/// no two objects share a name. Its texts hold what looks like the separators of the attribute string ("#x&", "#x&$)",
/// "^", ";", ":12:", "!4", "#", "@#"): names, failures and hyperlink records any of them, the other texts those that
/// their fields can hold, and a few that the format reads otherwise, as `AsItsLightModelKeepsIt` tells. It leaves out
/// what the light format has no place for:
///  - control characters, and those beyond U+FFFF;
///  - "#x&" in a label, a note's text, URL or trailing text, a hidden text, a limits text, a standard, a roughness or
///    a capture's text, but for those that `AsItsLightModelKeepsIt` knows; a URL that opens with "$)" or ";";
///  - ";" in a label, a limits text or a standard, and in a roughness text beside more than three others; "#" in a
///    standard, or twice in a limits text; either of these ending like a pattern count ("!4");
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

/// The random set as the light model keeps it, which writes the same document: the texts that hold what the format
/// reads otherwise are given as it reads them.
///  - A URL of an object other than a note that holds "#x&" is the URLs between the marks.
///  - What follows "#x&" in the text of a text annotation without a hidden text is its first URLs.
///  - A roughness text that holds ";" is the texts on either side, each in a place of its own.
exact::Set AsItsLightModelKeepsIt(exact::Set set);
