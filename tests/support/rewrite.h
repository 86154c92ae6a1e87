// What writing a light set out again may change in the document that it was read from.
#pragma once

#include "platform/foundation/unicode_string.h"

/// Expects the second document to hold all that the first holds, alike, but for the differences that a first rewrite
/// makes on purpose: a NOA without a trailing text gains an empty one, an object with URLs and no hyperlinks gets them
/// as hyperlinks, an order group lists all its members, and a section's sketch origin and normal lose their trailing
/// blank. Reports each other difference with its path.
void ExpectPlannedDifferencesOnly(const ZEKUnicodeString& first, const ZEKUnicodeString& second);
