#include "platform/object/meta_class.h"

#include <algorithm>
#include <vector>

#include "platform/object/modeler.h"

using qrv::internal::Modeler;

bool ZEKMetaClass::IsAKindOf(std::string_view name) const {
  return name_ == name || (base_ != nullptr && base_->IsAKindOf(name));
}

bool ZEKMetaClass::IsAKindOf(const ZEKMetaClass* other) const {
  return this == other || (base_ != nullptr && base_->IsAKindOf(other));
}

void ZEKMetaClass::SetExtensionOf(const ZEKMetaClass* late_type) {
  const qrv::internal::om_guard guard;
  late_types_.push_back(late_type);
  if (kind_ != ENUMTypeOfClass::Component) Modeler::Instance().ForgetBindingTables();
}

namespace qrv::internal {

om_guard::om_guard() { Modeler::Instance().lock.lock(); }
om_guard::~om_guard() { Modeler::Instance().lock.unlock(); }

ZEKMetaClass* MetaObjectCache::DefineOnce(ZEKMetaClass* (*define)()) {
  const om_guard guard;
  if (meta_.load() == nullptr) meta_.store(define(), std::memory_order_release);
  return meta_.load();
}

ZEKMetaClass* fct_FindMetaObject(std::string_view name) {
  const om_guard guard;
  return &Modeler::Instance().Find(name);
}

ZEKMetaClass* fct_RetrieveMetaObject(const char* name, ENUMTypeOfClass kind, const ZEKMetaClass* base,
                                     std::initializer_list<const char*> late_types, const char* module,
                                     std::size_t size) {
  const om_guard guard;
  ZEKMetaClass* meta = fct_FindMetaObject(name);
  if (meta->GetTypeOfClass() != ENUMTypeOfClass::Undefined) return meta;
  // All that can fail comes first: a metaobject that ran out of memory stays undefined, and is defined whole by the
  // next call.
  std::vector<const ZEKMetaClass*> extended;
  extended.reserve(std::max<std::size_t>(late_types.size(), 1));
  for (const char* late_type : late_types) extended.push_back(fct_FindMetaObject(late_type));
  if (extended.empty()) extended.push_back(meta);
  Modeler::ReserveLateTypes(*meta, extended.size());
  Modeler::Define(*meta, meta->GetClassId(), kind, base, module, size);
  for (const ZEKMetaClass* late_type : extended) meta->SetExtensionOf(late_type);
  return meta;
}

ZEKMetaClass* fct_InitMetaObjectItf(const IID& iid, const ZEKMetaClass* base, const char* name, const char* framework) {
  const om_guard guard;
  ZEKMetaClass* meta = fct_FindMetaObject(name);
  Modeler::Define(*meta, iid, ENUMTypeOfClass::Interface, base, framework, 0);
  return meta;
}

ZEKMetaClass* Tie_InitMetaObject(const ZEKMetaClass* interface, const ZEKMetaClass* bound_class, ENUMTypeOfClass kind) {
  const om_guard guard;
  ZEKMetaClass* meta = fct_FindMetaObject(std::string("TIE") + interface->IsA() + bound_class->IsA());
  Modeler::Define(*meta, interface->GetClassId(), kind, interface, bound_class->GetFramework(), 0);
  return meta;
}

}  // namespace qrv::internal
