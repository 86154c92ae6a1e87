#include "platform/foundation/number_text.h"

#include <array>
#include <atomic>
#include <charconv>
#include <cmath>
#include <string>
#include <type_traits>

#include "platform/foundation/log.h"

namespace {

constinit std::atomic<char> local_decimal_char{'.'};

template <class... Format>
void AppendChars(ZEKUnicodeString& text, auto value, Format... format) {
  std::array<char, 32> digits;
  const char* const end = std::to_chars(digits.data(), digits.data() + digits.size(), value, format...).ptr;
  for (const char* digit = digits.data(); digit != end; ++digit) text += static_cast<char16_t>(*digit);
}

/// Most numbers of a document are flags and codes of one digit.
template <class Integer>
void AppendInteger(ZEKUnicodeString& text, Integer value) {
  if (static_cast<unsigned int>(value) > 9) return AppendChars(text, value);
  text += static_cast<char16_t>(u'0' + value);
}

/// Skips what "%d" and "%le" accept in front of a number and `from_chars` does not.
template <class Char>
std::basic_string_view<Char> WithoutLead(std::basic_string_view<Char> token) {
  while (!token.empty() && (token[0] == ' ' || (token[0] >= '\t' && token[0] <= '\r'))) token.remove_prefix(1);
  if (token.size() > 1 && token[0] == '+' && token[1] != '-') token.remove_prefix(1);
  return token;
}

template <class Number>
bool Parse(std::string_view digits, Number& value) {
  Number parsed{};
  if (std::from_chars(digits.data(), digits.data() + digits.size(), parsed).ec != std::errc{}) return false;
  // No text that this side writes holds an infinity or a NaN, so one that does was not written as a number.
  if constexpr (std::is_floating_point_v<Number>) {
    if (!std::isfinite(parsed)) return false;
  }
  value = parsed;
  return true;
}

template <class Char, class Number>
bool Read(std::basic_string_view<Char> token, Number& value) {
  token = WithoutLead(token);
  const char decimal = local_decimal_char.load(std::memory_order_relaxed);
  if constexpr (std::is_same_v<Char, char>) {
    if (std::is_integral_v<Number> || decimal == '.') return Parse(token, value);
  }
  // A number ends at the first blank or non-ASCII character at the latest, so the rest need not be narrowed.
  std::string narrow;
  for (const Char unit : token) {
    if (unit <= ' ' || unit > 'z' || unit == ';') break;
    narrow += unit == static_cast<Char>(decimal) ? '.' : static_cast<char>(unit);
  }
  return Parse(std::string_view(narrow), value);
}

}  // namespace

void AppendNumber(ZEKUnicodeString& text, int value) { AppendInteger(text, value); }
void AppendNumber(ZEKUnicodeString& text, unsigned int value) { AppendInteger(text, value); }

void AppendNumber(ZEKUnicodeString& text, double value) {
  if (!std::isfinite(value)) return ZEKLogUnwritable("number", {}, {value});
  // Most values of a document are small whole numbers, which "%g" writes as "%d" does, but far more slowly.
  const bool small_whole = value >= 0 && value < 1e6 && !std::signbit(value) && value == static_cast<int>(value);
  if (small_whole) return AppendInteger(text, static_cast<int>(value));
  AppendChars(text, value, std::chars_format::general, 6);
}

bool ReadNumber(std::string_view token, int& value) { return Read(token, value); }
bool ReadNumber(std::string_view token, unsigned int& value) { return Read(token, value); }
bool ReadNumber(std::string_view token, double& value) { return Read(token, value); }
bool ReadNumber(std::u16string_view token, int& value) { return Read(token, value); }
bool ReadNumber(std::u16string_view token, unsigned int& value) { return Read(token, value); }
bool ReadNumber(std::u16string_view token, double& value) { return Read(token, value); }

void ZEKLogUnwritable(std::string_view value, std::string_view owner, std::initializer_list<double> numbers,
                      std::string_view left_out) {
  std::string message = "The " + std::string(value);
  if (!owner.empty()) message.append(" of \"").append(owner).append("\"");
  message += " is not finite (";
  for (const double number : numbers) {
    std::array<char, 32> digits;
    if (!message.ends_with('(')) message += ' ';
    message.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr);
  }
  message += "), so ";
  message += left_out.empty() ? std::string("it") : "the " + std::string(left_out);
  ZEKErrorLog(message + " is not written\n");
}

char ZEKSysGetLocalDecimalChar() { return local_decimal_char; }
void ZEKSysSetLocalDecimalChar(char character) { local_decimal_char = character; }
