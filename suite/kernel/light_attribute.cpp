/*
 * Writes the kept attribute tree back through a node factory. FillNode puts an element's own
 * values, text and plain children on a node that already exists, and ComputeChildren then appends
 * the nested attributes and levels through their providers. Plain children are written by
 * recursion between Fill and AppendChildren.
 */
#include "suite/kernel/light_attribute.h"

#include <limits>

#include "platform/foundation/number_text.h"

ZEK_DEFINE_CLASS(ZEKANXLightAttribute, ZEKANXLightObject)
ZEK_DEFINE_CLASS(ZEKANXLightAttributeStructuralNode, ZEKANXLightObject)

void AttributeElement::Fill(ZEKTANodeFactory& factory, ZEKTANode* node) const {
  for (const auto& [key, value] : values) node->SetAttribute(key, value);
  // Text goes in ahead of the children, so an element that has both comes out with its text first.
  if (!text.IsEmpty()) node->AddTextNode(text);
  AppendChildren(factory, node);
}

void AttributeElement::AppendChildren(ZEKTANodeFactory& factory, ZEKTANode* node) const {
  for (const AttributeElement& child : children) {
    // A geometry link is written from its name and TTRS alone; the recursion does not reach
    // values, text or children set on such an element.
    if (child.linked_ttrs) {
      ZEKListValZEKBaseUnknown_var ttrs;
      child.linked_ttrs->AppendTo(ttrs);
      // The returned node is adopted and dropped at once, since nothing more is written to it
      // here. In the other branch it is held while the child is filled, and a null result skips
      // that child with its subtree.
      Ref<ZEKTANode>::Adopt(factory.AppendGeomLinks(child.name, ttrs, node)).Reset();
    } else if (const auto added = Ref<ZEKTANode>::Adopt(factory.AppendNewElement(child.name, node))) {
      child.Fill(factory, added);
    }
  }
}

HRESULT AttributeContent::AppendProviders(ZEKTAFilter* filter, ZEKTANodeFactory* factory, ZEKTANode* node) const {
  if (factory == nullptr) return E_INVALIDARG;
  for (const auto& provider : providers)
    Ref<ZEKTANode>::Adopt(factory->AppendNewElement(provider, filter, node)).Reset();
  return S_OK;
}

HRESULT LightAttributeBase::SetCategory(unsigned int number) {
  // Checked before the narrowing cast: 65535 is kept, whereas 65536 would wrap to 0 and is
  // refused, leaving the old category in place.
  if (number > std::numeric_limits<ZEKTTRSAttributeCategory>::max()) return E_INVALIDARG;
  return Keep(category, static_cast<ZEKTTRSAttributeCategory>(number));
}

HRESULT LightAttributeBase::FillNode(ZEKTANodeFactory* factory, ZEKTANode* node) {
  if (factory == nullptr || node == nullptr) return E_INVALIDARG;
  content.own.Fill(*factory, node);
  return S_OK;
}

HRESULT LightAttributeBase::ComputeChildren(ZEKTAFilter* filter, ZEKTANodeFactory* factory, ZEKTANode* node) {
  return content.AppendProviders(filter, factory, node);
}

// Writes the category only if one was set, so the default that GetCategory reports does not get
// into the output. A null node is passed over here and refused by the base method.
HRESULT ZEKANXLightAttributeStructuralNode::FillNode(ZEKTANodeFactory* factory, ZEKTANode* node) {
  // The factory writes the category of an attribute, but leaves that of a level to the level.
  if (node != nullptr && category) node->SetAttribute("Categ", NumberText(int{*category}));
  return LightAttributeBase::FillNode(factory, node);
}
