// What writing a light set out again may change in the document that it was read from, and what it never writes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/unicode_string.h"

/// Each difference between a document that the generator wrote and the document of the light set read from it, with
/// its path, but for those that a first rewrite makes on purpose: a NOA without a trailing text gains an empty one, at
/// the end; an object with URLs and no hyperlinks gets one record for each URL, in order; an order group lists all its
/// members, each once; and a section's sketch origin and normal lose their trailing blank. Empty when there are no
/// others; a document that cannot be read is one difference.
std::vector<std::string> UnplannedDifferences(const ZEKUnicodeString& first, const ZEKUnicodeString& second);

/// Fails the test with each of the unplanned differences.
void ExpectPlannedDifferencesOnly(const ZEKUnicodeString& first, const ZEKUnicodeString& second);

/// Each number of the document that is not finite, with its path: in attributes and texts that hold numbers, and in
/// the numeric fields of attribute strings. Texts that merely look like one ("inf" as a name) are none.
std::vector<std::string> NonFiniteNumbers(const ZEKUnicodeString& document);

/// Where two texts first differ, with what stands around that place in each; empty when they are the same.
std::string FirstDifference(std::string_view expected, std::string_view actual);
