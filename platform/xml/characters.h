// What XML 1.0 allows in texts, names and references. Only the sources of this folder include it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qrv::xml {

/// The position of the first character that no document may hold, or `npos`.
std::size_t FindForbidden(std::u16string_view text);

/// The UTF-8 form of the text without its forbidden characters. The view points into `buffer`, which only grows.
/// When characters are dropped the error log says so, naming the element and the attribute (null for a text node).
std::string_view ToAllowedUtf8(std::u16string_view text, std::string& buffer, const char* element,
                               const char* attribute);

bool IsName(std::u16string_view name);

/// How many "&" of the UTF-8 text begin neither a predefined entity nor the number of an allowed character.
std::size_t CountBadReferences(std::string_view text);

}  // namespace qrv::xml
