// What XML 1.0 allows in texts, names and references, and what a value loses on its way into a document. Besides
// this folder, only the writers include it, to compose an attribute value from several texts and to leave out what
// is empty as the document will hold it, and the readers of the attribute string, which read it as it will be held.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/foundation/export.h"

/// The value as a document holds it in an attribute: without the characters that no document may hold, nor any beyond
/// U+FFFF, paired halves or not. `lost` counts them, a pair as one character.
ZEK_PLATFORM_API std::u16string HeldInAttribute(std::u16string_view value, std::size_t* lost = nullptr);

/// Whether the attribute value loses one character or more in a document.
ZEK_PLATFORM_API bool LosesCharactersInAttribute(std::u16string_view value);

/// Whether a document holds nothing of the text: it is empty, or it loses every character, as an attribute value or,
/// without `in_attribute`, as a text node. A writer that leaves out what is empty asks this, so that what it writes
/// is left out in the same way when it is written again.
ZEK_PLATFORM_API bool HoldsNothingOf(std::u16string_view text, bool in_attribute);

/// Says in the error log that a text that is not empty is left out, since a document would hold nothing of it; names
/// the element, and the attribute (null for a text node).
ZEK_PLATFORM_API void LogLeftOut(std::u16string_view text, const char* element, const char* attribute);

namespace qrv::xml {

/// The position of the first character that no document may hold, or `npos`.
std::size_t FindForbidden(std::u16string_view text);

/// The UTF-8 form of the text as a document holds it: a text node without its forbidden characters, an attribute value
/// as `HeldInAttribute` says. The view points into `buffer`, which only grows. When characters are dropped the error
/// log says how many in one line, naming the element and the attribute (null for a text node).
std::string_view ToAllowedUtf8(std::u16string_view text, std::string& buffer, const char* element,
                               const char* attribute);

bool IsName(std::u16string_view name);

/// How many "&" of the UTF-8 text begin neither a predefined entity nor the number of an allowed character.
std::size_t CountBadReferences(std::string_view text);

}  // namespace qrv::xml
