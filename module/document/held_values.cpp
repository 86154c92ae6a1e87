/*
 * Decides what remains of a text once the characters a light document cannot hold are taken out,
 * and logs what is lost. HeldValue does the filtering, by different rules for attributes and
 * element text. IsWritten and HeldAttributeValue build on it and name the place of the loss in the
 * log.
 */
#include "module/document/held_values.h"

#include <string>

#include "platform/foundation/log.h"
#include "platform/xml/characters.h"

namespace {

// Gives "RepPos@FirstQuadrantPos" for an attribute and "Description text" when `attribute` is
// null.
std::string Place(const char* element, const char* attribute) {
  return attribute != nullptr ? std::string(element) + "@" + attribute : std::string(element) + " text";
}

}  // namespace

ZEKUnicodeString HeldValue(std::u16string_view value, HeldAs as, std::size_t* lost) {
  std::size_t dropped = 0;
  ZEKUnicodeString held(as == HeldAs::kAttribute ? HeldInAttribute(value, &dropped)
                                                 : WithoutForbiddenCharacters(value, dropped));
  if (lost != nullptr) *lost = dropped;
  return held;
}

bool HoldsSomethingOf(std::u16string_view value, HeldAs as) { return !HoldsNothingOf(value, as == HeldAs::kAttribute); }

bool IsWritten(std::u16string_view value, HeldAs as, const char* element, const char* attribute) {
  if (HoldsSomethingOf(value, as)) return true;
  // An empty text has lost nothing, so it is refused without a log entry.
  if (value.empty()) return false;
  std::size_t lost = 0;
  HeldValue(value, as, &lost);
  ZEKErrorLog("A light document cannot hold " + std::to_string(lost) + " character(s) of " + Place(element, attribute) +
              ", which holds nothing else and is left out\n");
  return false;
}

ZEKUnicodeString HeldAttributeValue(std::u16string_view value, const char* element, const char* attribute) {
  // A text that loses nothing is returned unchanged and unlogged.
  if (!LosesCharactersInAttribute(value)) return ZEKUnicodeString(value);
  std::size_t lost = 0;
  ZEKUnicodeString held = HeldValue(value, HeldAs::kAttribute, &lost);
  ZEKErrorLog("A light document cannot hold " + std::to_string(lost) + " character(s) of " + Place(element, attribute) +
              ", which is written as \"" + held.ToUtf8() + "\"\n");
  return held;
}
