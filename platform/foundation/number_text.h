// Numbers as text, the same whatever the locale of the process.
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>

#include "platform/foundation/unicode_string.h"

/// Append the number as "%d", "%u" and "%g" write it. A text holds finite numbers only: for a double that is not
/// finite nothing is appended, and the error log says so.
ZEK_PLATFORM_API void AppendNumber(ZEKUnicodeString& text, int value);
ZEK_PLATFORM_API void AppendNumber(ZEKUnicodeString& text, unsigned int value);
ZEK_PLATFORM_API void AppendNumber(ZEKUnicodeString& text, double value);

template <class Number>
ZEKUnicodeString NumberText(Number value) {
  ZEKUnicodeString text;
  AppendNumber(text, value);
  return text;
}

/// Read the number that a token begins with, after any white space. When there is none, or it does not fit, they
/// answer false and leave `value` alone. The decimal character is "." or the local one. An infinity or a NaN, such as
/// "inf" or "nan", is no number that fits.
ZEK_PLATFORM_API bool ReadNumber(std::string_view token, int& value);
ZEK_PLATFORM_API bool ReadNumber(std::string_view token, unsigned int& value);
ZEK_PLATFORM_API bool ReadNumber(std::string_view token, double& value);
ZEK_PLATFORM_API bool ReadNumber(std::u16string_view token, int& value);
ZEK_PLATFORM_API bool ReadNumber(std::u16string_view token, unsigned int& value);
ZEK_PLATFORM_API bool ReadNumber(std::u16string_view token, double& value);

/// The number that the token begins with, else `fallback`.
template <class Number, class Token>
Number NumberOr(const Token& token, Number fallback) {
  ReadNumber(token, fallback);
  return fallback;
}

/// Whether every number of a range is finite, as a text needs.
template <class Numbers>
bool AreFinite(const Numbers& numbers) {
  return std::ranges::all_of(numbers, [](double number) { return std::isfinite(number); });
}
inline bool AreFinite(std::initializer_list<double> numbers) { return AreFinite<decltype(numbers)>(numbers); }

/// Says in the error log that a value is not written because its numbers are not all finite, naming the value, its
/// owner and what is left out with it: ("camera zenith", "Detail", {0, inf, 0}, "camera"). Without `left_out`, only
/// the value itself is.
ZEK_PLATFORM_API void ZEKLogUnwritable(std::string_view value, std::string_view owner,
                                       std::initializer_list<double> numbers, std::string_view left_out = {});

/// The blanks of a list of numbers: "2 5 " or "2 5".
enum class Blanks { AfterEach, Between };

/// The numbers of a range, each converted to `As`: `unsigned int` writes ids as "%u".
template <class As = int, class Range>
ZEKUnicodeString JoinNumbers(const Range& numbers, Blanks blanks) {
  ZEKUnicodeString text;
  for (const auto number : numbers) {
    if (blanks == Blanks::Between && !text.IsEmpty()) text += u' ';
    AppendNumber(text, static_cast<As>(number));
    if (blanks == Blanks::AfterEach) text += u' ';
  }
  return text;
}

/// The user's decimal character, an ASCII character; "." until the host sets another.
ZEK_PLATFORM_API char ZEKSysGetLocalDecimalChar();
ZEK_PLATFORM_API void ZEKSysSetLocalDecimalChar(char character);
