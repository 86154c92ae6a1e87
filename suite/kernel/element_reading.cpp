/*
 * Turns the text and attributes of XML elements into ids, points, links and the common fields of
 * light objects. Lists are split into tokens, and those that refer to other objects are looked up
 * in a LightMembers collection, which must therefore be filled first. Missing or unusable input
 * mostly yields a fallback, a zero or a shorter list instead of an error.
 */
#include "suite/kernel/element_reading.h"

#include <string>

#include "interfaces/links.h"
#include "platform/foundation/log.h"
#include "platform/xml/characters.h"

ZEKUnicodeString AttributeStringOf(ZEKXmlElement element) {
  ZEKUnicodeString text = TextOf(element, "Att");
  if (!LosesCharactersInAttribute(text.View())) return text;
  std::size_t lost = 0;
  const ZEKUnicodeString held(HeldInAttribute(text.View(), &lost));
  // The name for the log is an attribute of ANXId, which is either the element itself or its
  // child.
  const ZEKXmlElement identification = element.Name() == "ANXId" ? element : element.Child("ANXId");
  ZEKErrorLog("The attribute string of " + std::string(element.Name()) + " \"" +
              std::string(identification.Attribute("Name")) + "\" holds " + std::to_string(lost) +
              " character(s) that a light document cannot hold, and is read as \"" + held.ToUtf8() + "\"\n");
  return text;
}

ZEKMathPoint TripleOf(ZEKXmlElement element, ZEKMathPoint fallback) {
  // The pointers lead into the by-value fallback, so coordinates without a token keep its numbers:
  // "5 6" with a fallback of (0, 0, 9) gives (5, 6, 9). Tokens after the third are ignored.
  double* const coordinates[] = {&fallback.x, &fallback.y, &fallback.z};
  std::size_t read = 0;
  ForEachToken(element.Text(), [&](std::string_view token) {
    if (read < std::size(coordinates)) ReadNumber(token, *coordinates[read++]);
  });
  return fallback;
}

std::optional<int> PathIdIn(std::string_view text) {
  // Unsigned comes first so that ids above the range of int survive: 4294967295 becomes -1, the
  // same id as a written -1.
  if (const auto id = NumberIn<unsigned int>(text)) return static_cast<int>(*id);
  return NumberIn<int>(text);
}

ZEKRawCollint PathOf(ZEKXmlElement element) {
  ZEKRawCollint path;
  constexpr int kUsualLength = 4;
  path.Reserve(kUsualLength);
  ForEachToken(element.Text(), [&](std::string_view token) {
    if (const auto id = PathIdIn(token)) path.Append(*id);
  });
  return path;
}

ZEKUnicodeString XmlIdPathOf(ZEKXmlElement element) {
  ZEKUnicodeString path;
  for (const ZEKXmlElement occurrence : element.Children("OccId")) {
    // Skipped before the blank is added, so "a", "" and "b" give "a b" with a single blank.
    if (occurrence.Text().empty()) continue;
    if (!path.IsEmpty()) path += u' ';
    path.AppendUtf8(occurrence.Text());
  }
  return path;
}

ZEKRawCollint IdsOf(ZEKXmlElement element, const LightMembers& kind) {
  ZEKRawCollint ids;
  ForEachListed(element, kind, [&](int index, ZEKObject* /*object*/) { ids.Append(index); });
  return ids;
}

Links LinksOf(ZEKXmlElement element, const LightMembers& kind) {
  Links links;
  ForEachListed(element, kind, [&](int /*index*/, ZEKObject* object) { links.Add(object); });
  return links;
}

int IdIn(std::string_view text, const LightMembers& kind) {
  // Text without a number is looked up as index 0, and a failed lookup returns 0 too.
  const int index = NumberOr(text, 0);
  return kind.Find(index) != nullptr ? index : 0;
}

void ReadIdentification(ZEKXmlElement element, ZEKANXLightObject& object) {
  const ZEKXmlElement id = element.Child("ANXId");
  object.name = TextOf(id, "Name");
  object.SetUUIdText(TextOf(id, "Uuid"));

  const ZEKXmlElement location = element.Child("ANXLoc");
  ReadInto(object.type, location, "Type");
  ReadInto(object.sub_type, location, "SubType");
  ReadInto(object.status, location, "Status");
  object.SetIndex(NumberOr(location.Attribute("Id"), 0));
}

void ReadRep(ZEKXmlElement rep, ShownLightObject& object) {
  const std::string_view type = rep.Attribute("Type");
  // Any type other than "3" or "2" leaves the object unchanged.
  if (type == "3") {
    object.rep = StoredRep(BufferOf(rep));
    object.alternative_text_rep = StoredRep(rep.Child("AlternativeTextBuf").Text());
  } else if (type == "2") {
    object.flat_rep = StoredRep(BufferOf(rep));
  }
}

void HandOverHyperlinks(ZEKXmlElement hyperlinks, ZEKObject& object) {
  // The hidden text may stand here alone, and only here does it belong to the object's hyperlinks.
  if (!hyperlinks) return;
  if (const ZEKINOLHyperlinksSetCompExtLinks_var keeper{&object}) keeper->SetHyperlinksLightForm(hyperlinks.Node());
}
