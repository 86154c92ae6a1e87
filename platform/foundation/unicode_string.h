#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/foundation/export.h"

/// A text of 16-bit code units. Its 8-bit form is UTF-8; what is ill-formed in a conversion becomes U+FFFD.
/// Search and cut it through `View()`, and write and read numbers with "number_text.h".
class ZEK_PLATFORM_API ZEKUnicodeString {
 public:
  ZEKUnicodeString() = default;
  /// From UTF-8. A null pointer gives the empty text.
  ZEKUnicodeString(const char* utf8) { AppendUtf8(utf8 != nullptr ? utf8 : ""); }
  ZEKUnicodeString(const std::string& utf8) { AppendUtf8(utf8); }
  explicit ZEKUnicodeString(std::string_view utf8) { AppendUtf8(utf8); }
  ZEKUnicodeString(const char16_t* units) : units_(units) {}
  ZEKUnicodeString(std::u16string_view units) : units_(units) {}
  ZEKUnicodeString(std::u16string units) : units_(std::move(units)) {}
  /// From wide characters of either size. A null pointer gives the empty text.
  explicit ZEKUnicodeString(const wchar_t* wide);

  std::u16string_view View() const { return units_; }
  bool IsEmpty() const { return units_.empty(); }
  std::size_t GetLengthInChar() const { return units_.size(); }

  std::string ToUtf8() const;
  std::wstring ToWide() const;
  /// The number of bytes of the UTF-8 form.
  std::size_t GetLengthInByte() const;
  /// Writes the UTF-8 form, unterminated, to a buffer of at least `GetLengthInByte()` bytes; answers that length.
  std::size_t ConvertToUTF8(char* buffer) const;
  /// Writes the wide form and a terminator to a buffer of `GetLengthInChar() + 1`; answers the length written.
  std::size_t ConvertToWChar(wchar_t* buffer) const;

  void Reserve(std::size_t units) { units_.reserve(units); }
  void AppendUtf8(std::string_view utf8);
  ZEKUnicodeString& Append(std::u16string_view units) {
    units_ += units;
    return *this;
  }
  ZEKUnicodeString& operator+=(const ZEKUnicodeString& tail) { return Append(tail.View()); }
  ZEKUnicodeString& operator+=(char16_t unit) {
    units_ += unit;
    return *this;
  }

  friend ZEKUnicodeString operator+(ZEKUnicodeString head, const ZEKUnicodeString& tail) {
    head += tail;
    return head;
  }
  friend bool operator==(const ZEKUnicodeString& a, const ZEKUnicodeString& b) { return a.units_ == b.units_; }
  friend bool operator<(const ZEKUnicodeString& a, const ZEKUnicodeString& b) { return a.units_ < b.units_; }

 private:
  std::u16string units_;
};

/// Whether a unit is one half of a character beyond U+FFFF.
constexpr bool IsSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

/// Without an early exit, so that it vectorises: nearly no text has one.
constexpr bool HasSurrogate(std::u16string_view text) {
  char16_t found = 0;
  for (const char16_t unit : text) found |= IsSurrogate(unit) ? 1 : 0;
  return found != 0;
}

template <>
struct std::hash<ZEKUnicodeString> {
  std::size_t operator()(const ZEKUnicodeString& text) const { return std::hash<std::u16string_view>{}(text.View()); }
};
