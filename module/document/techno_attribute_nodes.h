// The technological attributes of a set as a tree of nodes, which mirrors the content of `RootAttributes`.
//
//   ZEKTANodeFactoryImpl tree(provider);
//   tree.ComputeStructure();   // walks the provider, which calls the factory back
//   tree.CheckContent();       // decides which levels are worth writing
//   tree.StoreDOM(document, root_attributes, root_ttrs, &ttrs, &util);
#pragma once

#include <unordered_set>
#include <vector>

#include "interfaces/attribute.h"
#include "interfaces/suite_services.h"
#include "interfaces/ttrs.h"
#include "platform/foundation/regex.h"
#include "platform/object/boundary.h"
#include "platform/plm/document.h"
#include "platform/plm/knowledge.h"
#include "platform/xml/dom.h"

class ZEKANXLightUtil;

/// The UUIDs of the attributes in a tree: all that a link between attributes may name.
using WrittenUUIDs = std::unordered_set<ZEKUnicodeString>;

/// A node owns its children and does not keep its father alive.
class ZEK_MODULE_API ZEKTANodeImpl : public ZEKTANode {
  ZEK_DECLARE_CLASS(ZEKTANodeImpl)
  enum TANodeType : int {
    Transparent = 0,  ///< writes no element; its children go to its father's
    Element = 1,      ///< always written
    Structural = 2,   ///< written only when a descendant is
  };

  /// No node lies deeper than the document's trees go, and no walk of providers goes deeper.
  static constexpr int kMaxDepth = kMaxAttributeTreeDepth;
  /// Whether a node, or a step of a walk, may stand at this depth below the root; reports it when not.
  static bool CheckDepth(std::size_t depth);
  /// The element that groups the attributes of a category, and its attribute.
  static constexpr std::u16string_view kCategoryLevel = u"ANXAttributes";
  static constexpr std::u16string_view kCategory = u"Categ";

  /// A transparent root.
  ZEKTANodeImpl() = default;
  /// Joins the father's children before the sibling, else last. Without a father that can take it, the node is
  /// reported and stays alone. Create it with `Make`.
  ZEKTANodeImpl(const ZEKUnicodeString& name, ZEKTANode* father, ZEKTANode* sibling, TANodeType type);
  ZEKTANodeImpl(const ZEKTANodeImpl&) = delete;
  ZEKTANodeImpl& operator=(const ZEKTANodeImpl&) = delete;
  ~ZEKTANodeImpl() override;

  /// Both answer E_UNEXPECTED on a transparent node.
  HRESULT SetAttribute(const ZEKUnicodeString& name, const ZEKUnicodeString& value) override;
  HRESULT AddTextNode(const ZEKUnicodeString& text) override;
  ZEKTANode* GetFather() override;
  ZEKUnicodeString GetName() override try {
    ZEK_CALL;
    return ZEK_ANSWER(name_);
  }
  ZEK_BOUNDARY_AS({})
  /// Writes the node and its subtree under `parent`. S_FALSE when there is nothing to write.
  virtual HRESULT StoreDOM(const ZEKIDOMDocument_var& document, const ZEKIDOMNode_var& parent,
                           const ZEKIDOMNode_var& root_ttrs, const ZEKRawCollPV* ttrs, int& last_ttrs_position,
                           ZEKANXLightUtil* util, const WrittenUUIDs& written_uuids);

  ZEKUnicodeString GetText() const try {
    ZEK_CALL;
    return ZEK_ANSWER(text_);
  }
  ZEK_BOUNDARY_AS({})
  /// Appends, in the order they were set.
  HRESULT GetAttribute(ZEKListValZEKUnicodeString& names, ZEKListValZEKUnicodeString& values) const;
  void GetChildren(ZEKVltList<ZEKTANodeImpl>& children) const try {
    ZEK_CALL;
    children = children_;
  }
  ZEK_BOUNDARY_AS()
  /// What the parameters below the node are named relative to. A new node takes its father's.
  ZEKIParmPublisher_var GetParmPublisher() const try {
    ZEK_CALL;
    return ZEK_ANSWER(publisher_);
  }
  ZEK_BOUNDARY_AS({})
  void SetParmPublisher(const ZEKIParmPublisher_var& publisher) try {
    ZEK_CALL;
    publisher_ = publisher;
  }
  ZEK_BOUNDARY_AS()
  /// Whether this node, or one above it, has the name.
  bool IsWithin(std::u16string_view name) const;
  /// False for a node that stays alone: its father could not take it.
  bool HasFather() const try {
    ZEK_CALL;
    return father_ != nullptr;
  }
  ZEK_BOUNDARY_AS({})

  /// Marks every node of the subtree that has something to write, and answers whether this one has.
  ZEKBoolean CheckContent();
  /// The number of children so marked.
  int GetFirstLevelNodeNumber() const;
  /// Takes the whole subtree apart, and forgets the father.
  void RemoveAll();
  /// Lets a category level whose only child is a level of the same category give its place to that child.
  void RemoveWhenDuplicatedChild();

 protected:
  /// The node's element, without attributes, appended to `parent`; empty after a report.
  ZEKIDOMElement_var AppendElement(const ZEKIDOMDocument_var& document, const ZEKIDOMNode_var& parent) const;

 private:
  struct Attribute {
    ZEKUnicodeString name;
    ZEKUnicodeString value;
  };

  /// The category of a level that carries nothing else; else null.
  const ZEKUnicodeString* PlainCategory() const;

  ZEKUnicodeString name_;
  ZEKUnicodeString text_;
  std::vector<Attribute> attributes_;
  TANodeType type_ = Transparent;
  bool has_content_ = false;
  int depth_ = 0;
  ZEKTANodeImpl* father_ = nullptr;  // cleared when the father ends
  ZEKVltList<ZEKTANodeImpl> children_;
  ZEKIParmPublisher_var publisher_;
};

/// The element "TTRS": a link to geometry. The node's text is the link's name.
class ZEK_MODULE_API ZEKTATTRSNodeImpl : public ZEKTANodeImpl {
  ZEK_DECLARE_CLASS(ZEKTATTRSNodeImpl)
  explicit ZEKTATTRSNodeImpl(ZEKTANode* father, ZEKTANode* sibling = nullptr);

  /// Replaces the geometric paths: their ids, a blank after each.
  void AppendGeomLinks(const ZEKListValZEKUnicodeString& paths) try {
    ZEK_CALL;
    paths_ = paths;
  }
  ZEK_BOUNDARY_AS()
  /// Replaces the TTRS, and keeps the list.
  void AppendGeomLinks(ZEKITTRSList* ttrs) try {
    ZEK_CALL;
    ttrs_ = ttrs;
  }
  ZEK_BOUNDARY_AS()
  /// Replaces the content of the list by the node's own paths, then those of its TTRS.
  void GetGeomLinks(ZEKListValZEKUnicodeString& paths) const;

  /// Writes the positions of the TTRS. Each path becomes a new TTRS under `root_ttrs`, after `last_ttrs_position`.
  HRESULT StoreDOM(const ZEKIDOMDocument_var& document, const ZEKIDOMNode_var& parent, const ZEKIDOMNode_var& root_ttrs,
                   const ZEKRawCollPV* ttrs, int& last_ttrs_position, ZEKANXLightUtil* util,
                   const WrittenUUIDs& written_uuids) override;

 private:
  ZEKListValZEKUnicodeString paths_;
  ZEKITTRSList_var ttrs_;
};

/// The element "AttrLink": a link to other attributes. The node's text is the link's name.
class ZEK_MODULE_API ZEKTAInternalLinksNodeImpl : public ZEKTANodeImpl {
  ZEK_DECLARE_CLASS(ZEKTAInternalLinksNodeImpl)
  explicit ZEKTAInternalLinksNodeImpl(ZEKTANode* father, ZEKTANode* sibling = nullptr);

  void AppendInternalLink(const ZEKListValZEKUnicodeString& uuids) try {
    ZEK_CALL;
    uuids_.AppendAll(uuids);
  }
  ZEK_BOUNDARY_AS()
  /// Gives the link's name and appends the UUIDs, one blank between two.
  void GetGeomLinks(ZEKUnicodeString& name, ZEKUnicodeString& uuids) const;

  /// A UUID that is not among the written ones is reported and left out. S_FALSE for a link without any.
  HRESULT StoreDOM(const ZEKIDOMDocument_var& document, const ZEKIDOMNode_var& parent, const ZEKIDOMNode_var& root_ttrs,
                   const ZEKRawCollPV* ttrs, int& last_ttrs_position, ZEKANXLightUtil* util,
                   const WrittenUUIDs& written_uuids) override;

 private:
  static void AppendUUID(const ZEKUnicodeString& uuid, ZEKUnicodeString& uuids);

  ZEKListValZEKUnicodeString uuids_;
};

/// Keeps the attributes whose whole name matches the pattern in `ZEK_VOMRT_QE`; all of them without a valid pattern.
class ZEK_MODULE_API ZEKTAFilterImpl : public ZEKTAFilter {
  ZEK_DECLARE_CLASS(ZEKTAFilterImpl)
  ZEKTAFilterImpl();

  ZEKBoolean IsAFilteredElement(const ZEKUnicodeString& name, ZEKTANode* parent) override;

 private:
  ZEKVltRegex pattern_;
  bool active_ = false;
};

/// Builds and writes the tree of one run. A copy shares the tree.
class ZEK_MODULE_API ZEKTANodeFactoryImpl : public ZEKTANodeFactory {
  ZEK_DECLARE_CLASS(ZEKTANodeFactoryImpl)
  /// A provider that should be in a document but is in none is reported, and leaves the factory without root.
  explicit ZEKTANodeFactoryImpl(ZEKITechnoAttributeProvider* provider);

  /// Adds the provider's tree under the root. A provider that contains itself is reported and not followed again.
  /// S_FALSE without provider; E_UNEXPECTED without root, or when the tree was cut short at `kMaxDepth`.
  HRESULT ComputeStructure();
  /// The same, under a new level of the category; E_UNEXPECTED without provider.
  HRESULT ComputeStructureForDebug(ZEKTTRSAttributeCategory category);
  /// Whether the last walk left something out because it lay too deep.
  bool WasCutShort() const try {
    ZEK_CALL;
    return cut_short_;
  }
  ZEK_BOUNDARY_AS({})
  /// Whether there is anything to write. Call it before the next two.
  ZEKBoolean CheckContent();
  /// The `Size` of `RootAttributes`; 0 without root.
  int GetFirstLevelNodeNumber() const;
  /// Writes the tree under `root_attributes`, and the paths that it links to under `root_ttrs`, numbered after the
  /// exported `ttrs`. S_FALSE when there is nothing to write.
  HRESULT StoreDOM(const ZEKIDOMDocument_var& document, const ZEKIDOMNode_var& root_attributes,
                   const ZEKIDOMNode_var& root_ttrs, const ZEKRawCollPV* ttrs, ZEKANXLightUtil* util);

  const IID& GetCategoryTechnoAttributeProviderIID() override { return category_provider_; }
  void SetCategoryTechnoAttributeProviderIID(const IID& iid) try {
    ZEK_CALL;
    category_provider_ = iid;
  }
  ZEK_BOUNDARY_AS()

  // Each node comes counted, or null.
  ZEKTANode* AppendNewElement(const ZEKUnicodeString& name, ZEKTANode* parent) override;
  ZEKTANode* AppendNewElement(ZEKTTRSAttributeCategory category, ZEKTANode* parent) override;
  ZEKTANode* AppendNewElement(const ZEKITechnoAttributeProvider_var& provider, ZEKTAFilter* filter,
                              ZEKTANode* parent) override;
  ZEKTANode* InsertNewElement(const ZEKUnicodeString& name, ZEKTANode* parent, ZEKTANode* sibling) override;
  ZEKTANode* InsertNewElement(const ZEKITechnoAttributeProvider_var& provider, ZEKTAFilter* filter, ZEKTANode* parent,
                              ZEKTANode* sibling) override;
  /// Null when the objects hold neither a TTRS nor a path with ids.
  ZEKTANode* AppendGeomLinks(const ZEKUnicodeString& name, const ZEKListValZEKBaseUnknown_var& objects,
                             ZEKTANode* parent) override;
  ZEKTANode* AppendInternalLinks(const ZEKUnicodeString& name, const ZEKListValZEKBaseUnknown_var& objects,
                                 ZEKTANode* parent) override;
  ZEKTANode* AppendInternalLinks(const ZEKUnicodeString& name, const ZEKListValZEKUnicodeString& uuids,
                                 ZEKTANode* parent);
  /// Adds one "Param", or one per member of a list. E_FAIL for a parameter without type or name.
  HRESULT AddParmNode(const ZEKICkeParm_var& parameter, ZEKTANode* parent) override;
  HRESULT AddParmNode(const ZEKUnicodeString& name, const ZEKUnicodeString& magnitude, const ZEKUnicodeString& value,
                      const ZEKBoolean& hidden, ZEKTANode* parent);

 private:
  class Descent;

  HRESULT WalkProviderUnder(ZEKTANode* parent);
  /// Cuts the run short when the father refused the node.
  void NoteRefusal(const ZEKTANodeImpl& node, ZEKTANode* parent);
  Ref<ZEKTANodeImpl> NewNode(const ZEKUnicodeString& name, ZEKTANode* parent, ZEKTANode* sibling = nullptr,
                             ZEKTANodeImpl::TANodeType type = ZEKTANodeImpl::Element);
  template <class Link>
  Ref<Link> NewLink(const ZEKUnicodeString& name, ZEKTANode* parent);
  Ref<ZEKTANodeImpl> CreateTANodeHeader(ZEKITechnoAttributeProvider& provider, ZEKTANode* parent, ZEKTANode* sibling);
  /// The id of the next attribute's location.
  int NextElementId(ZEKITechnoAttributeProvider& provider);
  HRESULT ReadUUID(ZEKITechnoAttributeProvider& provider, ZEKUnicodeString& uuid) const;
  HRESULT AddListMembers(const ZEKICkeParm_var& parameter, ZEKTANode* parent);

  ZEKITechnoAttributeProvider_var provider_;
  ZEKICompoundContainer_var container_;
  Ref<ZEKTANodeImpl> root_;
  ZEKINOLIDServices_var id_services_;
  ZEKNOLGeomPathIdComponent_var geometric_paths_;
  int last_element_id_ = 0;
  IID category_provider_;
  WrittenUUIDs written_uuids_;
  std::vector<const ZEKBaseUnknown*> descent_;  // the providers and list parameters being walked, outermost first
  bool cut_short_ = false;
};
