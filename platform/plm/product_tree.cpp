/*
 * Holds the product structure in memory and presents it as a tree of occurrences. Every entity
 * registers itself on construction, which gives it its physical id and makes it resolvable.
 * References own the lists of instances and representations; occurrences are made from these on
 * demand, starting at ZEKPLMReference::Occurrence, and are then cached, so the same path yields
 * the same object each time.
 */
#include "platform/plm/product_tree.h"

ZEK_DEFINE_CLASS(ZEKPLMEntity, ZEKObject)
ZEK_DEFINE_CLASS(ZEKPLMReference, ZEKPLMEntity)
ZEK_DEFINE_CLASS(ZEKPLMInstance, ZEKPLMEntity)
ZEK_DEFINE_CLASS(QWDMemKSMRepReference, ZEKPLMEntity)
ZEK_DEFINE_CLASS(QWDMemKSMRepInstance, ZEKPLMEntity)
ZEK_DEFINE_CLASS(ZEKPLMOccurrence, ZEKObject)
ZEK_DEFINE_CLASS(ZEKPLMRepOccurrence, ZEKObject)

ZEKPLMEntity::ZEKPLMEntity(ZEKPLMCoreType core_type, ZEKUnicodeString name, const ZEKUnicodeString& xml_id)
    : core_type_(core_type), name_(std::move(name)), registration_(ZEKObject::GetImpl(), xml_id) {}

// The order of the arguments is the order of the id, from the context down to the target. One
// component gives a simple id, none an empty one. No pointer may be null.
ZEKPLMID PLMIDOfPath(std::initializer_list<const ZEKPLMEntity*> path) {
  ZEKPLMID id;
  for (const ZEKPLMEntity* component : path) id.Append(component->GetPLMID());
  return id;
}

// Without a document given, a new one is made, so document_ is set either way.
QWDMemKSMRepReference::QWDMemKSMRepReference(const ZEKUnicodeString& name, const ZEKUnicodeString& xml_id,
                                             const Ref<ZEKDocument>& document)
    : Implements(ZEKPLMCoreType::RepReference, name, xml_id), document_(document ? document : Make<ZEKDocument>()) {}

QWDMemKSMRepInstance::QWDMemKSMRepInstance(Ref<ZEKPLMRepReference> reference, const ZEKUnicodeString& name,
                                           const ZEKUnicodeString& xml_id)
    : Implements(ZEKPLMCoreType::RepInstance, name, xml_id), reference_(std::move(reference)) {}

HRESULT QWDMemKSMRepInstance::GetRepReference(ZEKIPLMNavRepReference** reference) {
  return GiveInterface(reference_, reference);
}

ZEKPLMInstance::ZEKPLMInstance(ZEKPLMReference& owner, Ref<ZEKPLMReference> reference, const ZEKUnicodeString& name,
                               const ZEKUnicodeString& xml_id)
    : ZEKPLMEntity(ZEKPLMCoreType::Instance, name, xml_id), owner_(&owner), reference_(std::move(reference)) {}

ZEKPLMReference* ZEKPLMInstance::Owner() const { return owner_.Get(); }

ZEKPLMReference::ZEKPLMReference(const ZEKUnicodeString& name, const ZEKUnicodeString& xml_id)
    : ZEKPLMEntity(ZEKPLMCoreType::Reference, name, xml_id) {}

// Each call makes a new instance, even for a reference already used here: a wheel added four times
// gives four instances, and later four occurrences, of one reference.
Ref<ZEKPLMInstance> ZEKPLMReference::AddInstance(const Ref<ZEKPLMReference>& reference, const ZEKUnicodeString& name,
                                                 const ZEKUnicodeString& xml_id) {
  auto instance = Make<ZEKPLMInstance>(*this, reference, name, xml_id);
  instances_.Append(instance);
  return instance;
}

Ref<ZEKPLMRepInstance> ZEKPLMReference::AddRepresentation(const Ref<ZEKPLMRepReference>& reference,
                                                          const ZEKUnicodeString& name,
                                                          const ZEKUnicodeString& xml_id) {
  auto instance = Make<ZEKPLMRepInstance>(reference, name, xml_id);
  representations_.Append(instance);
  return instance;
}

// The root occurrence is made at the first request and kept, since the children cached below it
// would otherwise be lost between calls.
ZEKPLMOccurrence& ZEKPLMReference::Occurrence() {
  if (!occurrence_) occurrence_ = Make<ZEKPLMOccurrence>(*this);
  return *occurrence_;
}

ZEKPLMOccurrence::ZEKPLMOccurrence(ZEKPLMReference& reference) : reference_(&reference) {}

ZEKPLMOccurrence* ZEKPLMOccurrence::Child(const ZEKPLMInstance* instance) {
  // An instance is accepted only from the reference that this occurrence shows. The null test of
  // reference_ has to precede the comparison, or a null owner would match a null reference.
  if (instance == nullptr || reference_.Get() == nullptr || instance->Owner() != reference_.Get()) return nullptr;
  // The lookup adds an empty slot for a new instance, which the next line fills. Keying by
  // instance and not by reference keeps two uses of one reference apart.
  Ref<ZEKPLMOccurrence>& child = children_[instance];
  if (!child) child = Make<ZEKPLMOccurrence>(instance->Reference());
  return child;
}

ZEKPLMRepOccurrence* ZEKPLMOccurrence::RepOccurrence(ZEKPLMRepInstance* instance) {
  // Locate gives 0 for an instance that is not in the list, so one that belongs to another
  // reference gets null and leaves no slot in the cache.
  if (reference_.Get() == nullptr || reference_.Get()->Representations().Locate(instance) == 0) return nullptr;
  Ref<ZEKPLMRepOccurrence>& representation = representations_[instance];
  if (!representation) representation = Make<ZEKPLMRepOccurrence>(*this, instance);
  return representation;
}

HRESULT ZEKPLMOccurrence::ListChildren(ZEKListVal<ZEKIPLMNavOccurrence_var>& children) {
  if (reference_.Get() == nullptr) return E_FAIL;
  // Makes one level only; deeper occurrences come into being as a caller walks down. Child accepts
  // each of these instances because AddInstance made this reference their owner.
  for (const Ref<ZEKPLMInstance>& instance : reference_.Get()->Instances()) children.Append(Child(instance));
  return S_OK;
}

HRESULT ZEKPLMOccurrence::ListRepOccurrences(ZEKListVal<ZEKIPLMNavRepOccurrence_var>& representations) {
  if (reference_.Get() == nullptr) return E_FAIL;
  // Goes through RepOccurrence, so a second listing hands out the same objects as the first.
  for (const Ref<ZEKPLMRepInstance>& instance : reference_.Get()->Representations()) {
    representations.Append(RepOccurrence(instance));
  }
  return S_OK;
}

ZEKPLMRepOccurrence::ZEKPLMRepOccurrence(ZEKPLMOccurrence& occurrence, Ref<ZEKPLMRepInstance> instance)
    : occurrence_(&occurrence), instance_(std::move(instance)) {}

HRESULT ZEKPLMRepOccurrence::GetOccurrence(ZEKIPLMNavOccurrence** occurrence) {
  return GiveInterface(occurrence_.Get(), occurrence);
}

HRESULT ZEKPLMRepOccurrence::GetRepOccurrenceData(ZEKIPLMNavRepReference** reference,
                                                  ZEKIPLMNavRepInstance** instance) {
  // The reference is always fetched, the instance only when the caller passed a place for it. If
  // the first step fails, its error is returned and the instance output is not touched.
  const HRESULT result = instance_->GetRepReference(reference);
  return SUCCEEDED(result) && instance != nullptr ? GiveInterface(instance_, instance) : result;
}
