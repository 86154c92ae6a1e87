#pragma once

#include <zlib.h>

#include <optional>
#include <string>
#include <string_view>

/// What zlib makes of the bytes; nothing unless that is exactly `length` bytes.
inline std::optional<std::string> InflateWithZlib(std::string_view compressed, std::size_t length) {
  std::string bytes(length + 1, '\0');
  uLongf size = bytes.size();
  const int result = uncompress(reinterpret_cast<Bytef*>(bytes.data()), &size,
                                reinterpret_cast<const Bytef*>(compressed.data()), compressed.size());
  if (result != Z_OK || size != length) return std::nullopt;
  return bytes.substr(0, length);
}
