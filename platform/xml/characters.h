// What XML 1.0 allows in texts, names and references, and what a value loses on its way into a document. Besides
// this folder, only the writers that compose an attribute value from several texts include it, to know what the
// document will hold.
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
