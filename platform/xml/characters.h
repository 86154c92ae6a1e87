// What XML 1.0 allows in texts, names and references, and what a value loses on its way into a document. An XML
// document keeps the characters beyond U+FFFF, in texts and in attribute values; the light document's wrapper stores
// its own attribute values without them. Besides this folder, the wrapper includes it, and so do the writer of the
// attribute string and the readers of that string, which read it as the wrapper will hold it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/foundation/export.h"

/// The value as the light document's wrapper stores it in an attribute: without the characters that no document may
/// hold, nor any beyond U+FFFF, paired halves or not. `lost` counts them, a pair as one character.
ZEK_PLATFORM_API std::u16string HeldInAttribute(std::u16string_view value, std::size_t* lost = nullptr);

/// Whether `HeldInAttribute` drops one character or more of the value.
ZEK_PLATFORM_API bool LosesCharactersInAttribute(std::u16string_view value);

/// Whether a document holds nothing of the text: it is empty, or it loses every character, as `HeldInAttribute` says
/// with `held_in_attribute`, else as a text node or any other attribute value.
ZEK_PLATFORM_API bool HoldsNothingOf(std::u16string_view text, bool held_in_attribute);

/// Drops from the text the characters that no document may hold; `dropped` counts them, without resetting.
ZEK_PLATFORM_API std::u16string WithoutForbiddenCharacters(std::u16string_view text, std::size_t& dropped);

namespace qrv::xml {

/// The position of the first character that no document may hold, or `npos`.
std::size_t FindForbidden(std::u16string_view text);

/// The UTF-8 form of the text, a text node or an attribute value, without its forbidden characters. The view points
/// into `buffer`, which only grows. When characters are dropped the error log says how many in one line, naming the
/// element and the attribute (null for a text node).
std::string_view ToAllowedUtf8(std::u16string_view text, std::string& buffer, const char* element,
                               const char* attribute);

bool IsName(std::u16string_view name);

/// How many "&" of the UTF-8 text begin neither a predefined entity nor the number of an allowed character.
std::size_t CountBadReferences(std::string_view text);

}  // namespace qrv::xml
