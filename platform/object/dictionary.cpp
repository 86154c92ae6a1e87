#include "platform/object/dictionary.h"

#include "platform/object/modeler.h"

using qrv::internal::Modeler;
using qrv::internal::om_guard;

namespace {

/// The modeler once every loaded module is registered, so that nothing overtakes a module's own entries.
Modeler& CurrentModeler() {
  Modeler::RegisterNewModules();
  return Modeler::Instance();
}

}  // namespace

HRESULT ZEKFillDictionary::Register(const ZEKMetaClass* bound_class, const ZEKMetaClass* interface,
                                    ZEKBindingCreator creator, ZEKConditionFunction condition, int authorised) {
  if (bound_class == nullptr || interface == nullptr || creator == nullptr || authorised == 0) return E_INVALIDARG;
  const om_guard guard;
  Modeler& modeler = CurrentModeler();
  modeler.bindings.push_back({bound_class, interface, creator, condition});
  modeler.ForgetBindingTables();
  return S_OK;
}

HRESULT ZEKFillDictionary::Register(const IID& iid, const ZEKMetaClass* interface) {
  if (interface == nullptr) return E_INVALIDARG;
  const om_guard guard;
  CurrentModeler().interfaces.emplace_back(iid, interface);
  return S_OK;
}

HRESULT ZEKFillDictionary::RegisterFunctionCreation(std::string_view name, ZEKComponentCreator creator) {
  const om_guard guard;
  CurrentModeler().creators.insert_or_assign(std::string(name), creator);
  return S_OK;
}

HRESULT ZEKFillDictionary::AttachCondition(std::string_view late_type, const IID& iid, std::string_view module,
                                           std::string_view function) {
  const om_guard guard;
  Modeler& modeler = CurrentModeler();
  modeler.conditions.push_back({&modeler.Find(late_type), iid, std::string(module), std::string(function)});
  modeler.ForgetBindingTables();
  return S_OK;
}

const ZEKMetaClass* ZEKDictionary::FindInterface(const IID& iid) {
  const om_guard guard;
  for (const auto& [known, interface] : CurrentModeler().interfaces) {
    if (known == iid) return interface;
  }
  return nullptr;
}

ZEKComponentCreator ZEKDictionary::FindCreator(std::string_view name) {
  const om_guard guard;
  const auto& creators = CurrentModeler().creators;
  const auto found = creators.find(name);
  return found != creators.end() ? found->second : nullptr;
}

std::vector<ZEKBindingEntry> ZEKDictionary::Bindings() {
  const om_guard guard;
  return CurrentModeler().bindings;
}

HRESULT ZEKInstantiateComponent(std::string_view name, const IID& iid, void** component) {
  if (component == nullptr) return E_INVALIDARG;
  const ZEKComponentCreator create = ZEKDictionary::FindCreator(name);
  if (create == nullptr) return E_FAIL;
  const ZEKAllocationWatch watch;
  const auto created = Ref<ZEKBaseUnknown>::Adopt(create());
  if (!created) return watch.Answer(E_FAIL);
  return created->QueryInterface(iid, component);
}
