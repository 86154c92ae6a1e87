// The tree of technological attributes.
#include <algorithm>

#include "suite/kernel/element_reading.h"
#include "suite/kernel/light_attribute.h"
#include "suite/kernel/light_set.h"

namespace {

/// Writing an XML attribute searches those that the element has already.
constexpr std::size_t kMaxValuesOfElement = 1000;

// Walks the tree before it is read and stops at the first fault. The argument levels says how many
// levels may still follow below the element: with 1 left, a child is accepted unless it is an
// ANXAttribute, but a child of that child is not. The recursion ends at 0, so its depth is bounded
// whatever the document holds.
const char* FaultWithin(ZEKXmlElement element, int levels) {
  for (const ZEKXmlElement child : element.Children()) {
    // An attribute is written again with its identification below it, so it needs one level more.
    if (levels == 0 || (levels == 1 && child.Name() == "ANXAttribute")) return "its attributes are nested too deeply";
    if (child.Attributes().size() > kMaxValuesOfElement) return "an element of its attributes has too many values";
    if (const char* fault = FaultWithin(child, levels - 1)) return fault;
  }
  return nullptr;
}

// White space around children is layout. In an element without children the same white space is
// its value and is kept.
bool IsIndentation(ZEKXmlElement element) {
  return element.FirstChild() && element.Text().find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// Called once a value has a field of its own, so that the element does not hold it a second time.
void DropValue(AttributeElement& element, const ZEKUnicodeString& name) {
  std::erase_if(element.values, [&](const auto& value) { return value.first == name; });
}

// ContentOf walks the children, and the two private methods call it again for what stands below
// them. Nothing here limits the depth, so FaultOfAttributeTree must have accepted the tree before.
class TreeReader {
 public:
  explicit TreeReader(ZEKANXLightSet& set) : set_(set) {}

  /// What stands in the element. The ids of its geometry links, but not those of attributes in it, join `ttrs_ids`.
  AttributeContent ContentOf(ZEKXmlElement element, ZEKRawCollint& ttrs_ids) {
    AttributeContent content;
    content.own.name = ZEKUnicodeString(element.Name());
    for (const auto& [name, value] : element.Attributes()) content.own.values.emplace_back(name, value);
    if (!IsIndentation(element)) content.own.text = TextOf(element);

    const bool is_attribute = element.Name() == "ANXAttribute";
    for (const ZEKXmlElement child : element.Children()) {
      const std::string_view name = child.Name();
      if (name == "ANXAttribute") {
        content.providers.push_back(AttributeOf(child));
      } else if (name == "TTRS") {
        // Kept twice: as an id in the flat list of the owner, and as links at their place in the
        // tree.
        ttrs_ids.AppendAll(IdsOf(child, set_.ttrs));
        content.own.children.push_back({.name = "TTRS", .linked_ttrs = LinksOf(child, set_.ttrs)});
      } else if (!is_attribute || (name != "ANXId" && name != "ANXLoc")) {
        // ANXId and ANXLoc are left out only directly below an attribute; elsewhere they are
        // elements like others.
        AddElementOrLevel(child, content, ttrs_ids);
      }
    }
    return content;
  }

 private:
  void AddElementOrLevel(ZEKXmlElement element, AttributeContent& parent, ZEKRawCollint& parent_ttrs_ids) {
    // Collected apart, because only the finished content shows whether the ids go to the parent or
    // to a level of its own.
    ZEKRawCollint ttrs_ids;
    AttributeContent content = ContentOf(element, ttrs_ids);
    // A level below counts as a provider too, so an element becomes a level when an attribute
    // stands at any depth below it.
    if (content.providers.empty()) {
      parent.own.children.push_back(std::move(content.own));
      parent_ttrs_ids.AppendAll(ttrs_ids);
      return;
    }
    const auto level = Make<ZEKANXLightAttributeStructuralNode>();
    level->SetLightSet(&set_);
    level->name = content.own.name;
    level->category = NumberIn<unsigned short>(element.Attribute("Categ"));
    // A Categ that gives no number of this type stays among the plain values.
    if (level->category) DropValue(content.own, "Categ");
    level->ttrs_ids = std::move(ttrs_ids);
    level->content = std::move(content);
    parent.providers.emplace_back(level);
  }

  ZEKITechnoAttributeProvider_var AttributeOf(ZEKXmlElement element) {
    auto& attribute = set_.Create<ZEKANXLightAttribute>(set_.attributes);
    ReadIdentification(element, attribute);
    attribute.rep = StoredRep(Make<ZEK3DBagRep>());

    // Inside the level of a category the element says "category.type", elsewhere the category alone.
    const std::string_view kind = element.FindAttribute("AttrType").value_or(element.Attribute("Categ"));
    attribute.category = NumberIn<unsigned short>(kind);
    if (const std::size_t dot = kind.find('.'); dot != std::string_view::npos) {
      // For 3.7 the type is read from the 7. Without a dot attribute_type keeps its default.
      ReadNumber(kind.substr(dot + 1), attribute.attribute_type);
    }

    attribute.content = ContentOf(element, attribute.ttrs_ids);
    DropValue(attribute.content.own, "AttrType");
    DropValue(attribute.content.own, "Categ");
    return &attribute;
  }

  ZEKANXLightSet& set_;
};

}  // namespace

const char* FaultOfAttributeTree(ZEKXmlElement container) { return FaultWithin(container, kMaxAttributeTreeDepth); }

void ReadAttributeTree(ZEKXmlElement container, ZEKANXLightSet& set) {
  // Only attributes and levels keep such ids; those found outside both end here, while their links
  // stay in the tree.
  ZEKRawCollint ttrs_ids;
  set.attribute_tree = TreeReader(set).ContentOf(container, ttrs_ids);
}
