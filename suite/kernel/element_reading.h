// What the parser's readers share: values as the document spells them, and the parts that every element has.
#pragma once

#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/foundation/number_text.h"
#include "platform/xml/reader.h"
#include "suite/kernel/light_object.h"

class ZEKANXLightANX;
class ZEKANXLightCG;
class ZEKANXLightCapture;
class ZEKANXLightRefFrame;
class ZEKANXLightSet;
class ZEKANXLightTTRS;
class ZEKANXLightView;

/// A light object and the element that it is read from.
template <class Class>
struct Source {
  Class* object;
  ZEKXmlElement element;
};

// Each fills an object that has its identification already, in a set that holds all the objects it may refer to.
/// All but the set's own hyperlinks.
void ReadSet(ZEKXmlElement element, ZEKANXLightSet& set);
void ReadContent(ZEKXmlElement element, const ZEKANXLightSet& set, ZEKANXLightANX& annotation);
void ReadContent(ZEKXmlElement element, const ZEKANXLightSet& set, ZEKANXLightRefFrame& frame);
void ReadContent(ZEKXmlElement element, const ZEKANXLightSet& set, ZEKANXLightView& view);
void ReadContent(ZEKXmlElement element, const ZEKANXLightSet& set, ZEKANXLightCapture& capture);
void ReadContent(ZEKXmlElement element, const ZEKANXLightSet& set, ZEKANXLightTTRS& ttrs);
void ReadContent(ZEKXmlElement element, const ZEKANXLightSet& set, ZEKANXLightCG& geometry);
void ReadOrderGroups(const std::vector<Source<ZEKANXLightANX>>& annotations, const ZEKANXLightSet& set);
/// Recurses as deep as the tree is: ask `FaultOfAttributeTree` first.
void ReadAttributeTree(ZEKXmlElement container, ZEKANXLightSet& set);
/// Why the tree is beyond what is read; null when it is not.
const char* FaultOfAttributeTree(ZEKXmlElement container);

/// Calls `use` for each run of characters between white space.
template <class Use>
void ForEachToken(std::string_view text, Use use) {
  const auto is_space = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  for (std::size_t at = 0; at < text.size(); ++at) {
    const std::size_t start = at;
    while (at < text.size() && !is_space(text[at])) ++at;
    if (at > start) use(text.substr(start, at - start));
  }
}

/// The number that the text begins with, when there is one and it fits.
template <class Number>
std::optional<Number> NumberIn(std::string_view text) {
  if constexpr (std::is_same_v<Number, unsigned short>) {
    const auto wide = NumberIn<unsigned int>(text);
    if (!wide || *wide > std::numeric_limits<Number>::max()) return std::nullopt;
    return static_cast<Number>(*wide);
  } else {
    Number number{};
    return ReadNumber(text, number) ? std::optional(number) : std::nullopt;
  }
}

/// Leaves the field alone when the element has no such attribute, or it holds no number that fits.
template <class Number>
void ReadInto(Number& field, ZEKXmlElement element, const char* attribute) {
  field = NumberIn<Number>(element.Attribute(attribute)).value_or(field);
}

inline bool FlagOf(ZEKXmlElement element, const char* attribute) {
  return NumberOr(element.Attribute(attribute), 0) != 0;
}

inline ZEKUnicodeString TextOf(ZEKXmlElement element, const char* attribute) {
  return ZEKUnicodeString(element.Attribute(attribute));
}
inline ZEKUnicodeString TextOf(ZEKXmlElement element) { return ZEKUnicodeString(element.Text()); }

/// The element's attribute string, whole. A document of another writer may hold characters that none of this writer's
/// holds: they stay, since the readers of the string read it without them, and the error log names the object.
ZEKUnicodeString AttributeStringOf(ZEKXmlElement element);

/// Up to three numbers; those that the text lacks are the fallback's.
ZEKMathPoint TripleOf(ZEKXmlElement element, ZEKMathPoint fallback = {});
/// A 32-bit id, written with or without a sign.
std::optional<int> PathIdIn(std::string_view text);
/// The ids of a geometric path.
ZEKRawCollint PathOf(ZEKXmlElement element);
/// The texts of the `OccId` children, joined by blanks.
ZEKUnicodeString XmlIdPathOf(ZEKXmlElement element);

/// Calls `use` with each index of the element's text and its object; an index that names nothing is dropped.
template <class Use>
void ForEachListed(ZEKXmlElement element, const LightMembers& kind, Use use) {
  ForEachToken(element.Text(), [&](std::string_view token) {
    const int index = NumberOr(token, 0);
    if (ZEKObject* object = kind.Find(index)) use(index, object);
  });
}
ZEKRawCollint IdsOf(ZEKXmlElement element, const LightMembers& kind);
Links LinksOf(ZEKXmlElement element, const LightMembers& kind);
/// The index that the text begins with; 0 when it names nothing.
int IdIn(std::string_view text, const LightMembers& kind);
/// Its object, or null.
inline ZEKObject* ObjectIn(std::string_view text, const LightMembers& kind) { return kind.Find(NumberOr(text, 0)); }

/// Reads `ANXId` and `ANXLoc`.
void ReadIdentification(ZEKXmlElement element, ZEKANXLightObject& object);
inline std::string_view BufferOf(ZEKXmlElement element) { return element.Child("Buf").Text(); }
/// Reads one `Rep` element, if it is a 3D or a 2D one.
void ReadRep(ZEKXmlElement rep, ShownLightObject& object);
/// Hands a `Hyperlinks` element, if there is one, to the extension that keeps the object's hyperlinks.
void HandOverHyperlinks(ZEKXmlElement hyperlinks, ZEKObject& object);
