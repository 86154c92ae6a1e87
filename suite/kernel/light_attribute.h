// The tree of technological attributes. Providers write whatever elements they like, so the tree keeps the elements as
// they came and hands them back to the node factory in the same form.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "interfaces/attribute.h"
#include "interfaces/light_annotation.h"
#include "suite/kernel/light_object.h"

/// An element that is no attribute and holds none, or what the element of an attribute or a level holds of its own.
struct AttributeElement {
  ZEKUnicodeString name;
  std::vector<std::pair<ZEKUnicodeString, ZEKUnicodeString>> values;
  ZEKUnicodeString text;
  std::vector<AttributeElement> children;
  /// Set for a geometry link. Its TTRS may stand at other positions in the next document, so it has no text.
  std::optional<Links> linked_ttrs;

  /// Gives the node the values, text and children.
  void Fill(ZEKTANodeFactory& factory, ZEKTANode* node) const;
  /// Writes the children alone under the node.
  void AppendChildren(ZEKTANodeFactory& factory, ZEKTANode* node) const;
};

/// What stands in an attribute, a level or the root of the tree.
struct AttributeContent {
  AttributeElement own;
  std::vector<ZEKITechnoAttributeProvider_var> providers;

  HRESULT AppendProviders(ZEKTAFilter* filter, ZEKTANodeFactory* factory, ZEKTANode* node) const;
};

/// What attributes and structural levels have in common.
class LightAttributeBase : public Implements<ZEKANXLightObject, ZEKIANXLightAttribute, ZEKITechnoAttributeProvider> {
 public:
  static constexpr ZEKTTRSAttributeCategory kDefaultCategory = 2;

  HRESULT GetTTRSIds(ZEKRawCollint** ids) override { return GiveIds(ttrs_ids, ids); }
  HRESULT GetCategory(unsigned short* output) override { return Give(category.value_or(kDefaultCategory), output); }
  /// E_INVALIDARG for a number beyond 16 bits.
  HRESULT SetCategory(unsigned int number) override;

  HRESULT BindContainer(const ZEKICompoundContainer_var& /*container*/) override { return S_OK; }
  bool IsValid() override { return true; }
  HRESULT GetCategory(ZEKTTRSAttributeCategory& output) override { return GetCategory(&output); }
  HRESULT GetAttributeType(int& output) override { return Give(attribute_type, &output); }
  HRESULT GetAttributeName(ZEKUnicodeString& output) override { return GetName(output); }
  HRESULT FillNode(ZEKTANodeFactory* factory, ZEKTANode* node) override;
  HRESULT ComputeChildren(ZEKTAFilter* filter, ZEKTANodeFactory* factory, ZEKTANode* node) override;
  /// There is no exact object behind a light attribute.
  HRESULT GetAttributeObject(ZEKBaseUnknown_var& /*object*/) override { return S_FALSE; }

  std::optional<ZEKTTRSAttributeCategory> category;
  int attribute_type = 0;
  /// Of all its own geometry links, in order.
  ZEKRawCollint ttrs_ids;
  AttributeContent content;
};

class ZEKANXLightAttribute final : public LightAttributeBase {
  ZEK_DECLARE_CLASS(ZEKANXLightAttribute)
  bool IsAttribute() override { return true; }
};

/// An element that holds attributes without being one. It bears the element's name.
class ZEKANXLightAttributeStructuralNode final : public LightAttributeBase {
  ZEK_DECLARE_CLASS(ZEKANXLightAttributeStructuralNode)
  HRESULT FillNode(ZEKTANodeFactory* factory, ZEKTANode* node) override;
};
