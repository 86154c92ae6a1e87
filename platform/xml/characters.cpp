/*
 * Sorts UTF-16 text by what XML 1.0 can hold and produces the forms that lack the rest. Character
 * tables and `IsIn` decide on single units, `StartsWithPair` on surrogate halves, and quick passes
 * spare ordinary text that work. Two rules apply: a document drops only forbidden characters,
 * while `HeldInAttribute` and the functions that predict it also drop surrogate pairs.
 */
#include "platform/xml/characters.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "platform/foundation/log.h"
#include "platform/foundation/unicode_string.h"

namespace qrv::xml {
namespace {

struct Span {
  char32_t first, last;
};

// The high surrogates up to DB7F, with any low one, are the characters 10000 to EFFFF.
constexpr Span kNameStart[] = {{'A', 'Z'},       {'a', 'z'},       {'_', '_'},       {':', ':'},
                               {0xC0, 0xD6},     {0xD8, 0xF6},     {0xF8, 0x2FF},    {0x370, 0x37D},
                               {0x37F, 0x1FFF},  {0x200C, 0x200D}, {0x2070, 0x218F}, {0x2C00, 0x2FEF},
                               {0x3001, 0xDB7F}, {0xDC00, 0xDFFF}, {0xF900, 0xFDCF}, {0xFDF0, 0xFFFD}};
constexpr Span kNameRest[] = {{'0', '9'}, {'-', '.'}, {0xB7, 0xB7}, {0x300, 0x36F}, {0x203F, 0x2040}};
// A surrogate falls in the gap between D7FF and E000, so a single 16-bit unit never matches for
// either half; the last span serves code points read from references.
constexpr Span kAllowed[] = {{0x20, 0xD7FF}, {'\t', '\n'}, {'\r', '\r'}, {0xE000, 0xFFFD}, {0x10000, 0x10FFFF}};

template <std::size_t kCount>
bool IsIn(const Span (&spans)[kCount], char32_t point) {
  return std::any_of(spans, spans + kCount, [&](Span span) { return point >= span.first && point <= span.last; });
}

bool StartsWithPair(std::u16string_view text) {
  return text.size() > 1 && (text[0] & 0xFC00) == 0xD800 && (text[1] & 0xFC00) == 0xDC00;
}

/// Nearly every block of a document passes this test, which compilers vectorise.
constexpr std::size_t kBlock = 64;
bool IsPlainBlock(const char16_t* units) {
  std::uint16_t unusual = 0;
  // The subtraction wraps in 16 bits, so one comparison catches both ends: a tab gives FFE9, above
  // the limit D7E0. Allowed units such as E000 are caught too, which only sends the block to the
  // exact test.
  for (std::size_t i = 0; i < kBlock; ++i) unusual |= static_cast<std::uint16_t>(units[i] - 0x20) >= 0xD800 - 0x20;
  return unusual == 0;
}

/// Narrows every unit, and answers whether all were ASCII characters from the blank up.
bool NarrowPrintable(std::u16string_view text, char* __restrict narrow) {
  const char16_t* units = text.data();
  std::uint16_t bits = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    narrow[i] = static_cast<char>(units[i]);
    // A unit from 80 up sets a high bit itself, and one below the blank does so by wrapping: a
    // line feed, 0A, gives FFEA. So text with line breaks takes the slower way.
    bits |= units[i] | static_cast<std::uint16_t>(units[i] - 0x20);
  }
  return bits < 0x80;
}

bool IsGoodReference(std::string_view rest) {
  for (const std::string_view entity : {"amp;", "lt;", "gt;", "quot;", "apos;"}) {
    if (rest.starts_with(entity)) return true;
  }
  if (!rest.starts_with('#')) return false;
  const bool hexadecimal = rest.starts_with("#x");
  const char* const end = rest.data() + rest.size();
  std::uint32_t point = 0;
  const auto [stop, error] = std::from_chars(rest.data() + (hexadecimal ? 2 : 1), end, point, hexadecimal ? 16 : 10);
  // For `#x41;` the digits give 41 and `stop` rests on the semicolon. No digits or a number beyond
  // 32 bits set `error`, and `end` is compared before `stop` is read.
  return error == std::errc{} && stop != end && *stop == ';' && IsIn(kAllowed, point);
}

}  // namespace

std::size_t FindForbidden(std::u16string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t stop = std::min(at + kBlock, text.size());
    if (stop - at == kBlock && IsPlainBlock(text.data() + at)) at = stop;
    for (; at < stop; ++at) {
      if (IsIn(kAllowed, text[at])) continue;
      if (!StartsWithPair(text.substr(at))) return at;
      // Steps over the low half. When a pair straddles two blocks, at 63 and 64, the next block
      // starts at 65.
      ++at;
    }
  }
  return std::u16string_view::npos;
}

namespace {

/// Texts and attribute values keep the characters beyond U+FFFF.
ZEKUnicodeString WithoutForbidden(std::u16string_view text, std::size_t& dropped) {
  ZEKUnicodeString allowed;
  // The position counts from what is left of the text, as each round cuts off the part copied and
  // the dropped unit.
  for (std::size_t at = 0; (at = FindForbidden(text)) != std::u16string_view::npos; text.remove_prefix(at + 1)) {
    allowed.Append(text.substr(0, at));
    ++dropped;
  }
  allowed.Append(text);
  return allowed;
}

}  // namespace

std::string_view ToAllowedUtf8(std::u16string_view text, std::string& buffer, const char* element,
                               const char* attribute) {
  // A unit takes at most three bytes; a pair takes four for its two units.
  constexpr std::size_t kMostBytesPerUnit = 3;
  if (buffer.size() < text.size()) buffer.resize(text.size());
  if (NarrowPrintable(text, buffer.data())) return {buffer.data(), text.size()};

  std::size_t dropped = 0;
  const ZEKUnicodeString allowed = WithoutForbidden(text, dropped);
  if (dropped != 0) {
    // A document has no way to hold them, so the reader would find the text without them.
    std::string line = "An XML document cannot hold ";
    line.append(std::to_string(dropped)).append(" character(s) of ");
    if (attribute != nullptr) {
      line.append(element).append("@").append(attribute);
    } else {
      line.append(*element != '\0' ? "a text of " : "a text").append(element);
    }
    line.append(", which is written as \"").append(allowed.ToUtf8()).append("\"\n");
    ZEKErrorLog(line);
  }
  buffer.resize(std::max(buffer.size(), kMostBytesPerUnit * allowed.GetLengthInChar()));
  return {buffer.data(), allowed.ConvertToUTF8(buffer.data())};
}

bool IsName(std::u16string_view name) {
  const auto is_name_unit = [](char16_t unit) { return IsIn(kNameStart, unit) || IsIn(kNameRest, unit); };
  // The tables look at units and let a lone surrogate through, which the last test refuses.
  return !name.empty() && IsIn(kNameStart, name[0]) && std::all_of(name.begin(), name.end(), is_name_unit) &&
         FindForbidden(name) == std::u16string_view::npos;
}

std::size_t CountBadReferences(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; (at = text.find('&', at)) != std::string_view::npos;) {
    if (!IsGoodReference(text.substr(++at))) ++count;
  }
  return count;
}

}  // namespace qrv::xml

// The light document stores its own attribute values without the characters beyond U+FFFF, which XML could hold:
// the readers of stored documents were never given any there.
std::u16string HeldInAttribute(std::u16string_view value, std::size_t* lost) {
  std::u16string held;
  held.reserve(value.size());
  std::size_t count = 0;
  for (std::size_t at = 0; at < value.size(); ++at) {
    if (qrv::xml::IsIn(qrv::xml::kAllowed, value[at])) {
      held += value[at];
      continue;
    }
    ++count;
    // A pair counts once and loses both halves; a lone half counts once as well.
    if (qrv::xml::StartsWithPair(value.substr(at))) ++at;
  }
  if (lost != nullptr) *lost = count;
  return held;
}

bool HoldsNothingOf(std::u16string_view text, bool held_in_attribute) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (qrv::xml::IsIn(qrv::xml::kAllowed, text[at])) return false;
    if (qrv::xml::StartsWithPair(text.substr(at))) {
      // A pair survives in a document, so the text holds something unless the attribute rule drops
      // it.
      if (!held_in_attribute) return false;
      ++at;
    }
  }
  return true;
}

std::u16string WithoutForbiddenCharacters(std::u16string_view text, std::size_t& dropped) {
  return std::u16string(qrv::xml::WithoutForbidden(text, dropped).View());
}

bool LosesCharactersInAttribute(std::u16string_view value) {
  // Nearly every value holds only units from the blank to the surrogates, which this first look, vectorised, tells.
  std::uint16_t unusual = 0;
  for (const char16_t unit : value) unusual |= static_cast<std::uint16_t>(unit - 0x20) >= 0xD800 - 0x20;
  // The first look also marks tabs and units from E000 up, so the table has the last word.
  return unusual != 0 &&
         std::ranges::any_of(value, [](char16_t unit) { return !qrv::xml::IsIn(qrv::xml::kAllowed, unit); });
}
