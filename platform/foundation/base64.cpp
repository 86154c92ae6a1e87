/*
 * Converts between bytes and Base64 digits with tables built at compile time. Encoding turns three
 * bytes into two lookups of 12 bits each; decoding maps four digits back to three bytes. Decoding
 * tries the text as it stands and copies it without white space only when that fails, so unbroken
 * text takes the short path.
 */
#include "platform/foundation/base64.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// The two digits of every 12 bits.
constexpr auto kDigitPairs = [] {
  std::array<std::array<char16_t, 2>, 4096> pairs{};
  for (std::size_t bits = 0; bits < pairs.size(); ++bits) {
    pairs[bits] = {static_cast<char16_t>(kAlphabet[bits >> 6]), static_cast<char16_t>(kAlphabet[bits & 63])};
  }
  return pairs;
}();

constexpr std::uint8_t kNoDigit = 0xFF;
constexpr auto kDigitValues = [] {
  std::array<std::uint8_t, 256> values{};
  values.fill(kNoDigit);
  for (std::size_t i = 0; i < kAlphabet.size(); ++i) values[kAlphabet[i]] = static_cast<std::uint8_t>(i);
  return values;
}();

// The bytes 4D 61 6E form 0x4D616E; the halves 0x4D6 and 0x16E look up "TW" and "Fu".
void EncodeGroup(const unsigned char* bytes, char16_t* digits) {
  const std::uint32_t bits = bytes[0] << 16 | bytes[1] << 8 | bytes[2];
  std::memcpy(digits, &kDigitPairs[bits >> 12], sizeof kDigitPairs[0]);
  std::memcpy(digits + 2, &kDigitPairs[bits & 0xFFF], sizeof kDigitPairs[0]);
}

bool DecodeGroup(const char* digits, unsigned char* bytes) {
  const auto value = [&](int i) -> std::uint32_t { return kDigitValues[static_cast<unsigned char>(digits[i])]; };
  const std::uint32_t a = value(0), b = value(1), c = value(2), d = value(3);
  const std::uint32_t bits = a << 18 | b << 12 | c << 6 | d;
  bytes[0] = static_cast<unsigned char>(bits >> 16);
  bytes[1] = static_cast<unsigned char>(bits >> 8);
  bytes[2] = static_cast<unsigned char>(bits);
  // Digit values stay below 64, so their union does too, while a single kNoDigit makes it exactly
  // 0xFF. The bytes are written even then, and the caller must drop them.
  return (a | b | c | d) != kNoDigit;
}

template <class Bytes>
bool DecodeUnbroken(std::string_view text, Bytes& bytes) {
  if (text.size() % 4 != 0) return false;
  Bytes decoded(text.size() / 4 * 3, 0);
  if (!text.empty()) {
    auto* out = reinterpret_cast<unsigned char*>(decoded.data());
    const char* at = text.data();
    // The last group is left out because only it may hold fill; "=" in an earlier group is no
    // digit and fails.
    for (const char* last = at + text.size() - 4; at != last; at += 4, out += 3) {
      if (!DecodeGroup(at, out)) return false;
    }
    const std::size_t fill = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // "A" stands for 0, so it can take the place of fill: "TQ==" is decoded as "TQAA" to 4D 00 00,
    // and the resize below keeps the one byte 4D.
    char last_group[] = "AAAA";
    std::memcpy(last_group, at, 4 - fill);
    if (!DecodeGroup(last_group, out)) return false;
    decoded.resize(decoded.size() - fill);
  }
  bytes = std::move(decoded);
  return true;
}

template <class Bytes>
HRESULT Decode(std::string_view text, Bytes& bytes) {
  if (DecodeUnbroken(text, bytes)) return S_OK;
  std::string unbroken(text);
  std::erase_if(unbroken, [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
  return DecodeUnbroken(unbroken, bytes) ? S_OK : E_FAIL;
}

}  // namespace

HRESULT ZEKCodePage::ConvertToBase64(const void* bytes, std::size_t length, ZEKUnicodeString& text) {
  if (bytes == nullptr && length > 0) return E_INVALIDARG;
  // Rounds up to whole groups: 4 bytes need 2 groups, thus 8 digits.
  std::u16string digits((length + 2) / 3 * 4, u'\0');
  const auto* at = static_cast<const unsigned char*>(bytes);
  char16_t* out = digits.data();
  for (; length >= 3; length -= 3, at += 3, out += 4) EncodeGroup(at, out);
  // One or two bytes remain; zeros complete the group, and the digits that carry no data are
  // overwritten by "=". A lone 4D gives "TQ==".
  if (length > 0) {
    unsigned char last_group[3] = {};
    std::memcpy(last_group, at, length);
    EncodeGroup(last_group, out);
    out[3] = u'=';
    if (length == 1) out[2] = u'=';
  }
  text = std::move(digits);
  return S_OK;
}

HRESULT ZEKCodePage::ConvertFromBase64(std::string_view text, std::string& bytes) { return Decode(text, bytes); }

HRESULT ZEKCodePage::ConvertFromBase64(std::string_view text, std::vector<unsigned char>& bytes) {
  return Decode(text, bytes);
}
