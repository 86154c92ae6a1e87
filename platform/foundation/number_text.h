// Numbers as text, the same whatever the locale of the process.
#pragma once

#include <string_view>

#include "platform/foundation/unicode_string.h"

/// Append the number as "%d", "%u" and "%g" write it.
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
/// answer false and leave `value` alone. The decimal character is "." or the local one.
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
