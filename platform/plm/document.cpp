#include "platform/plm/document.h"

ZEK_DEFINE_CLASS(ZEKDocument, ZEKObject)

std::unique_ptr<ZEKListValZEKBaseUnknown_var> ZEKDocument::GetRoots() {
  return std::make_unique<ZEKListValZEKBaseUnknown_var>(roots_);
}

ZEKContainer& ZEKDocument::OpenContainer(std::string_view name) {
  Ref<ZEKContainer>& container = containers_[std::string(name)];
  if (!container) container = Make<ZEKContainer>();
  return *container;
}

ZEKBaseUnknown_var ZEKDocument::FindContainer(std::string_view name) {
  const auto found = containers_.find(name);
  return found != containers_.end() ? found->second : nullptr;
}

unsigned int ZEKDocument::AddRelation(ZEKPLMID target) {
  relations_.push_back(std::move(target));
  return static_cast<unsigned int>(relations_.size());
}

const ZEKPLMID* ZEKDocument::FindRelation(unsigned int relation_id) const {
  return relation_id >= 1 && relation_id <= relations_.size() ? &relations_[relation_id - 1] : nullptr;
}

ZEKDocument* DocumentOf(IUnknown* object) {
  if (auto* document = ZEKSysDynamicCast<ZEKDocument>(object)) return document;
  const ZEKILinkableObject_var linkable = object;
  return linkable ? linkable->GetDocument() : nullptr;
}

HRESULT ZEKGetApplicativeContainer(void** container, ZEKDocument* document, const IID& iid, std::string_view name) {
  const ZEKBaseUnknown_var found = document != nullptr ? document->FindContainer(name) : nullptr;
  return found ? found->QueryInterface(iid, container) : E_FAIL;
}

HRESULT ZEKWkbRestrictedServicesForNOL::RelationIdToPointedPLMID(ZEKBaseUnknown* context, unsigned int relation_id,
                                                                 ZEKPLMID& target) {
  const ZEKDocument* document = DocumentOf(context);
  const ZEKPLMID* pointed = document != nullptr ? document->FindRelation(relation_id) : nullptr;
  return pointed != nullptr ? Give(*pointed, &target) : E_FAIL;
}

HRESULT ZEKWkbRestrictedServicesForNOL::RelationIdToPointedPLMID(ZEKBaseUnknown* document, std::string_view workspace,
                                                                 unsigned int relation_id, ZEKPLMID& target) {
  return workspace == kTransitionWorkspace ? RelationIdToPointedPLMID(document, relation_id, target) : E_FAIL;
}

HRESULT ZEKWkbRestrictedServicesForNOL::AttributeToRelationId(const ZEKISpecAttrAccess* feature,
                                                              const ZEKISpecAttrKey* key, unsigned int& relation_id,
                                                              int index) {
  if (feature == nullptr || !feature->HasValue(key)) return E_FAIL;
  relation_id = feature->GetRelationId(key, index);
  return S_OK;
}
