#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

/// The pieces between separators, empty ones too; a text without one is a single piece.
inline std::vector<std::u16string_view> Split(std::u16string_view text, std::u16string_view separator) {
  std::vector<std::u16string_view> pieces;
  for (std::size_t end = 0; (end = text.find(separator)) != std::u16string_view::npos;) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.push_back(text);
  return pieces;
}
