// Documents: what is stored together. A document owns its roots and containers, and keeps the relations by which
// its objects point to components outside of it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/plm/feature.h"
#include "platform/plm/identification.h"

ZEK_HANDLES(ZEKILinkableObject, ZEKIDocRoots, ZEKICompoundContainer)
class ZEKDocument;

/// An object that is stored in a document.
class ZEKILinkableObject : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKILinkableObject)
  /// Not counted; null when the object is in none.
  virtual ZEKDocument* GetDocument() { return nullptr; }
};

class ZEKIDocRoots : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIDocRoots)
  virtual std::unique_ptr<ZEKListValZEKBaseUnknown_var> GetRoots() { return nullptr; }
};

/// The containers of a document.
class ZEKICompoundContainer : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKICompoundContainer)
  /// Empty when there is no container of that name.
  virtual ZEKBaseUnknown_var FindContainer(std::string_view /*name*/) { return {}; }
};

class ZEK_PLATFORM_API ZEKDocument : public Object<ZEKIDocRoots, ZEKICompoundContainer> {
  ZEK_DECLARE_CLASS(ZEKDocument)

  void AddRoot(ZEKBaseUnknown_var root) { roots_.Append(std::move(root)); }
  std::unique_ptr<ZEKListValZEKBaseUnknown_var> GetRoots() override;

  ZEKICompoundContainer_var GetCompoundContainer() { return this; }
  /// The container of an application, made when the document does not have it yet.
  ZEKContainer& OpenContainer(std::string_view name);
  ZEKBaseUnknown_var FindContainer(std::string_view name) override;

  /// Records a relation to a component or a path of components; answers its id, counted from 1.
  unsigned int AddRelation(ZEKPLMID target);
  /// What the relation points to; null when the document has no such relation.
  const ZEKPLMID* FindRelation(unsigned int relation_id) const;
  /// Replaces the relations by those of another document, under the same ids.
  void CopyRelationsOf(const ZEKDocument& source) { relations_ = source.relations_; }
  void RemoveRelations() { relations_.clear(); }

 private:
  ZEKListValZEKBaseUnknown_var roots_;
  std::map<std::string, Ref<ZEKContainer>, std::less<>> containers_;
  std::vector<ZEKPLMID> relations_;
};

/// The object itself when it is a document, else the document that it is stored in; not counted, possibly null.
ZEK_PLATFORM_API ZEKDocument* DocumentOf(IUnknown* object);

/// Hands out an interface of an application's container, counted. E_FAIL, the output untouched, without document or
/// container.
ZEK_PLATFORM_API HRESULT ZEKGetApplicativeContainer(void** container, ZEKDocument* document, const IID& iid,
                                                    std::string_view name);

/// The relations of documents, as the annotation modules may read them. A failure leaves the output untouched.
class ZEK_PLATFORM_API ZEKWkbRestrictedServicesForNOL {
 public:
  /// The only workspace in which documents keep relations.
  static constexpr std::string_view kTransitionWorkspace = "TRANSITION_WORKSPACE";

  /// What a relation of the context's document points to. E_FAIL when there is no such document or relation.
  static HRESULT RelationIdToPointedPLMID(ZEKBaseUnknown* context, unsigned int relation_id, ZEKPLMID& target);
  static HRESULT RelationIdToPointedPLMID(ZEKBaseUnknown* document, std::string_view workspace,
                                          unsigned int relation_id, ZEKPLMID& target);
  /// The relation that an attribute holds at an index: 0 when its value is no relation, E_FAIL when it has no value.
  static HRESULT AttributeToRelationId(const ZEKISpecAttrAccess* feature, const ZEKISpecAttrKey* key,
                                       unsigned int& relation_id, int index);
};
