// Technological attributes, and the tree that their providers build through a node factory.
#pragma once

#include "interfaces/lists.h"
#include "platform/object/interface.h"
#include "platform/object/object.h"

ZEK_HANDLES(ZEKIANXSet, ZEKICkeParm, ZEKICompoundContainer)
ZEK_HANDLES(ZEKIANXAttribute, ZEKITechnoAttributeProvider)

using ZEKTTRSAttributeCategory = unsigned short;

class ZEKIANXAttribute : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIANXAttribute)
  virtual HRESULT SetCategory(ZEKTTRSAttributeCategory category) { return E_NOTIMPL; }
  virtual HRESULT GetCategory(unsigned int* category) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(18)
  virtual HRESULT GetTTRSList(ZEKITTRSList** list) { return E_NOTIMPL; }
  virtual HRESULT GetSet(ZEKIANXSet** set) { return E_NOTIMPL; }
};

/// How many levels of elements a technological-attribute tree has at most below the document's `RootAttributes`. The
/// parser refuses a deeper tree and the generator builds none, so that whatever the one reads the other can write.
/// Reading, writing and destroying a tree recurse, so the bound keeps them safe too.
inline constexpr int kMaxAttributeTreeDepth = 300;

/// One element of the tree.
class ZEKTANode : public ZEKObject {
  ZEK_CLASS(ZEKTANode, ZEKObject)
  virtual HRESULT SetAttribute(const ZEKUnicodeString& name, const ZEKUnicodeString& value) = 0;
  /// Replaces the element's text.
  virtual HRESULT AddTextNode(const ZEKUnicodeString& text) = 0;
  /// Counted; null for the root.
  virtual ZEKTANode* GetFather() = 0;
  virtual ZEKUnicodeString GetName() = 0;
};

class ZEKTAFilter : public ZEKObject {
  ZEK_CLASS(ZEKTAFilter, ZEKObject)
  /// True when the element is to be dropped.
  virtual ZEKBoolean IsAFilteredElement(const ZEKUnicodeString& name, ZEKTANode* parent) = 0;
};

/// What a provider calls back while it is walked. A new node comes counted, or null: keep it with `Ref::Adopt`.
class ZEKTANodeFactory : public ZEKObject {
  ZEK_CLASS(ZEKTANodeFactory, ZEKObject)
  virtual const IID& GetCategoryTechnoAttributeProviderIID() = 0;
  virtual ZEKTANode* AppendNewElement(const ZEKUnicodeString& name, ZEKTANode* parent) = 0;
  /// The structural level of a category.
  virtual ZEKTANode* AppendNewElement(ZEKTTRSAttributeCategory category, ZEKTANode* parent) = 0;
  /// Walks a provider and its children.
  virtual ZEKTANode* AppendNewElement(const ZEKITechnoAttributeProvider_var& provider, ZEKTAFilter* filter,
                                      ZEKTANode* parent) = 0;
  virtual ZEKTANode* InsertNewElement(const ZEKUnicodeString& name, ZEKTANode* parent, ZEKTANode* sibling) = 0;
  virtual ZEKTANode* InsertNewElement(const ZEKITechnoAttributeProvider_var& provider, ZEKTAFilter* filter,
                                      ZEKTANode* parent, ZEKTANode* sibling) = 0;
  /// Links to TTRS and selection paths.
  virtual ZEKTANode* AppendGeomLinks(const ZEKUnicodeString& name, const ZEKListValZEKBaseUnknown_var& objects,
                                     ZEKTANode* parent) = 0;
  /// Links to other attributes.
  virtual ZEKTANode* AppendInternalLinks(const ZEKUnicodeString& name, const ZEKListValZEKBaseUnknown_var& objects,
                                         ZEKTANode* parent) = 0;
  virtual HRESULT AddParmNode(const ZEKICkeParm_var& parameter, ZEKTANode* parent) = 0;
};

/// One attribute, or one structural level, of the tree.
class ZEKITechnoAttributeProvider : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKITechnoAttributeProvider)
  virtual HRESULT BindContainer(const ZEKICompoundContainer_var& container) { return E_NOTIMPL; }
  /// False keeps the provider and its children out of the tree.
  virtual bool IsValid() { return false; }
  /// False for a structural level.
  virtual bool IsAttribute() { return false; }
  virtual HRESULT GetCategory(ZEKTTRSAttributeCategory& category) { return E_NOTIMPL; }
  virtual HRESULT GetAttributeType(int& type) { return E_NOTIMPL; }
  virtual HRESULT GetAttributeName(ZEKUnicodeString& name) { return E_NOTIMPL; }
  /// Adds the content of the provider's node.
  virtual HRESULT FillNode(ZEKTANodeFactory* factory, ZEKTANode* node) { return E_NOTIMPL; }
  /// Hands each child provider to the factory.
  virtual HRESULT ComputeChildren(ZEKTAFilter* filter, ZEKTANodeFactory* factory, ZEKTANode* node) { return E_NOTIMPL; }
  /// The exact object whose UUID identifies the attribute, if any.
  virtual HRESULT GetAttributeObject(ZEKBaseUnknown_var& object) { return E_NOTIMPL; }
};
