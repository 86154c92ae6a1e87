// Base64 with the alphabet of RFC 4648, "=" fill and no line breaks.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/result.h"
#include "platform/foundation/unicode_string.h"

class ZEK_PLATFORM_API ZEKCodePage {
 public:
  /// Replaces `text` by the Base64 form of the bytes. E_INVALIDARG for null bytes of a length above 0.
  static HRESULT ConvertToBase64(const void* bytes, std::size_t length, ZEKUnicodeString& text);
  static HRESULT ConvertToBase64(std::string_view bytes, ZEKUnicodeString& text) {
    return ConvertToBase64(bytes.data(), bytes.size(), text);
  }

  /// Replace `bytes` by what the text stands for; white space is passed over. E_FAIL, the output untouched, for any
  /// other character outside the alphabet, misplaced fill or an incomplete group.
  static HRESULT ConvertFromBase64(std::string_view text, std::string& bytes);
  static HRESULT ConvertFromBase64(std::string_view text, std::vector<unsigned char>& bytes);
};
