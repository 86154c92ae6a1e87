/*
 * Converts between UTF-8, UTF-16 and wide characters by way of code points, which the Decode
 * overloads read and the Encode overloads write. Malformed input never stops a conversion but
 * becomes U+FFFD. The output buffers are not checked for size, so GetLengthInByte must count
 * exactly what ConvertToUTF8 writes, and the two must change together.
 */
#include "platform/foundation/unicode_string.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstSupplementary = 0x10000;

/// Documents are nearly all ASCII, so the conversions move whole blocks, in loops that compilers vectorise.
constexpr std::ptrdiff_t kBlock = 32;

template <class Unit>
bool StartsWithAsciiBlock(const Unit* at, const Unit* end) {
  // Fewer than 32 remaining units are left to the unit-by-unit loops, so a block never reads past
  // the end.
  if (end - at < kBlock) return false;
  std::make_unsigned_t<Unit> bits = 0;
  for (std::ptrdiff_t i = 0; i < kBlock; ++i) bits |= static_cast<std::make_unsigned_t<Unit>>(at[i]);
  return bits < 0x80;
}

template <class From, class To>
void CopyBlock(const From*& from, To*& to) {
  To block[kBlock];
  for (std::ptrdiff_t i = 0; i < kBlock; ++i) block[i] = static_cast<To>(from[i]);
  std::memcpy(to, block, sizeof block);
  from += kBlock;
  to += kBlock;
}

char32_t Decode(const char16_t*& at, const char16_t* end) {
  const char32_t unit = *at++;
  if (!IsSurrogate(unit)) return unit;
  // The unit after an unpaired high surrogate stays unread and is decoded by itself next. The pair
  // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
  if (unit >= 0xDC00 || at == end || *at < 0xDC00 || *at > 0xDFFF) return kReplacement;
  return kFirstSupplementary + ((unit - 0xD800) << 10) + (*at++ - 0xDC00);
}

char32_t Decode(const char*& at, const char* end) {
  const auto lead = static_cast<unsigned char>(*at++);
  if (lead < 0x80) return lead;
  // 80 to BF cannot begin a character, C0 and C1 could begin only overlong forms, and F5 onwards
  // would pass U+10FFFF.
  if (lead < 0xC2 || lead > 0xF4) return kReplacement;
  const int followers = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  char32_t point = lead & (0x3F >> followers);
  for (int i = 0; i < followers; ++i) {
    // The byte that breaks a sequence is not consumed, so E2 41 gives U+FFFD and then "A".
    if (at == end || (*at & 0xC0) != 0x80) return kReplacement;
    point = (point << 6) | (*at++ & 0x3F);
  }
  // The smallest point that needs each number of followers; anything below is overlong. E0 80 80
  // decodes to 0, less than 0x800, and is replaced.
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, kFirstSupplementary};
  return point < kSmallest[followers] || point > kLastCodePoint || IsSurrogate(point) ? kReplacement : point;
}

constexpr int Utf8Length(char32_t point) {
  return point < 0x80 ? 1 : point < 0x800 ? 2 : point < kFirstSupplementary ? 3 : 4;
}

void Encode(char32_t point, char*& out) {
  const int followers = Utf8Length(point) - 1;
  constexpr unsigned kLead[] = {0, 0xC0, 0xE0, 0xF0};
  *out++ = static_cast<char>(kLead[followers] | (point >> (6 * followers)));
  for (int i = followers - 1; i >= 0; --i) *out++ = static_cast<char>(0x80 | ((point >> (6 * i)) & 0x3F));
}

void Encode(char32_t point, char16_t*& out) {
  // Above this limit the low half can mask the point itself, since subtracting 0x10000 leaves the
  // lowest ten bits unchanged.
  if (point < kFirstSupplementary) {
    *out++ = static_cast<char16_t>(point);
    return;
  }
  *out++ = static_cast<char16_t>(0xD800 + ((point - kFirstSupplementary) >> 10));
  *out++ = static_cast<char16_t>(0xDC00 + (point & 0x3FF));
}

/// Converts between UTF-8 and UTF-16 into a buffer that is large enough; answers the number of units written.
template <class From, class To>
std::size_t Transcode(std::basic_string_view<From> text, To* const buffer) {
  const From* at = text.data();
  const From* const end = at + text.size();
  To* out = buffer;
  while (at < end) {
    if (StartsWithAsciiBlock(at, end)) {
      CopyBlock(at, out);
      continue;
    }
    // Handles up to 32 units singly before a block is tried again, so text that is not ASCII does
    // not pay for that test at each character. Decode gets the true end, since a sequence may
    // cross the stop.
    for (const From* stop = end - at < kBlock ? end : at + kBlock; at < stop;) {
      if (static_cast<std::make_unsigned_t<From>>(*at) < 0x80) {
        *out++ = static_cast<To>(*at++);
      } else {
        Encode(Decode(at, end), out);
      }
    }
  }
  return static_cast<std::size_t>(out - buffer);
}

}  // namespace

ZEKUnicodeString::ZEKUnicodeString(const wchar_t* wide) {
  if (wide == nullptr) return;
  const std::wstring_view text{wide};
  std::size_t pairs = 0;
  for (const wchar_t character : text) pairs += static_cast<char32_t>(character) >= kFirstSupplementary ? 1 : 0;
  units_.resize(text.size() + pairs);
  char16_t* out = units_.data();
  if (pairs == 0) {
    for (const wchar_t character : text) *out++ = static_cast<char16_t>(character);
    return;
  }
  for (const wchar_t character : text) {
    const auto point = static_cast<char32_t>(character);
    Encode(point > kLastCodePoint ? kReplacement : point, out);
  }
  // A value past U+10FFFF was counted as a pair but written as one U+FFFD, so the text may be
  // shorter than reserved.
  units_.resize(static_cast<std::size_t>(out - units_.data()));
}

void ZEKUnicodeString::AppendUtf8(std::string_view utf8) {
  const std::size_t held = units_.size();
  // UTF-16 never needs more units than UTF-8 has bytes: up to three bytes give one unit, four give
  // two. The second resize drops the excess.
  units_.resize(held + utf8.size());
  units_.resize(held + Transcode(utf8, units_.data() + held));
}

std::size_t ZEKUnicodeString::GetLengthInByte() const {
  const char16_t* at = units_.data();
  const char16_t* const end = at + units_.size();
  std::size_t length = 0;
  while (at < end) {
    if (StartsWithAsciiBlock(at, end)) {
      at += kBlock;
      length += kBlock;
      continue;
    }
    for (const char16_t* stop = end - at < kBlock ? end : at + kBlock; at < stop;) {
      length += Utf8Length(Decode(at, end));
    }
  }
  return length;
}

std::size_t ZEKUnicodeString::ConvertToUTF8(char* buffer) const { return Transcode(View(), buffer); }

std::string ZEKUnicodeString::ToUtf8() const {
  std::string utf8(GetLengthInByte(), '\0');
  ConvertToUTF8(utf8.data());
  return utf8;
}

std::size_t ZEKUnicodeString::ConvertToWChar(wchar_t* buffer) const {
  wchar_t* out = buffer;
  // Units can be copied singly when wide characters are 16 bits or no surrogate occurs; otherwise
  // pairs must be joined.
  if (sizeof(wchar_t) == sizeof(char16_t) || !HasSurrogate(units_)) {
    for (const char16_t unit : units_) *out++ = static_cast<wchar_t>(unit);
  } else {
    for (const char16_t *at = units_.data(), *end = at + units_.size(); at < end;) {
      *out++ = static_cast<wchar_t>(Decode(at, end));
    }
  }
  *out = L'\0';
  return static_cast<std::size_t>(out - buffer);
}

std::wstring ZEKUnicodeString::ToWide() const {
  // Without pairs the terminator lands on the string's own closing null; with them the result is
  // shorter, hence the resize.
  std::wstring wide(units_.size(), L'\0');
  wide.resize(ConvertToWChar(wide.data()));
  return wide;
}
