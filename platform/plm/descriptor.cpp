#include "platform/plm/descriptor.h"

#include <iterator>

#include "platform/object/dictionary.h"
#include "platform/object/module.h"
#include "platform/plm/product_tree.h"

namespace {

class Descriptor final : public Object<PLMIWkbVirtualObjectDescriptor> {
  ZEKListPtrZEKIPLMComponent GetInstances() override { return instances_; }
  HRESULT LoadInstances(const ZEKListPtrZEKIPLMComponent& instances) override {
    if (instances.IsEmpty() || instances.Locate(nullptr) != 0) return E_INVALIDARG;
    instances_ = instances;
    return S_OK;
  }
  HRESULT SetRepInstance(ZEKIPLMComponent* instance) override {
    rep_instance_ = instance;
    return S_OK;
  }
  HRESULT GetLeafComponent(ZEKIPLMComponent** leaf) override {
    return GiveInterface(rep_instance_ || instances_.IsEmpty() ? rep_instance_ : instances_[instances_.Size()], leaf);
  }
  HRESULT GetRepInstance(ZEKIPLMComponent** instance) override { return GiveInterface(rep_instance_, instance); }

  ZEKListPtrZEKIPLMComponent instances_;
  ZEKIPLMComponent_var rep_instance_;
};

class DescriptorFactory final : public Object<PLMIWkbVirtualObjectDescriptorFactory> {
  HRESULT CreateDescriptor(PLMIWkbVirtualObjectDescriptor** descriptor) override {
    return GiveInterface(Make<Descriptor>(), descriptor);
  }
};

const ZEKOMModule* RegisterFactory();
constexpr ZEKOMRegistration kRegistrations[] = {RegisterFactory};
const ZEKOMModule kModule({std::begin(kRegistrations), std::end(kRegistrations)});

const ZEKOMModule* RegisterFactory() {
  ZEKFillDictionary::RegisterFunctionCreation(DescriptorFactory::kComponentName, CreateInstanceOf<DescriptorFactory>);
  return &kModule;
}

}  // namespace

ZEKIPLMNavOccurrence_var ZEKPLMOccurrenceWrapper::GetPLMNavOccurrenceObject() const {
  ZEKIPLMComponent_var rep_instance;
  if (!descriptor_ || SUCCEEDED(descriptor_->GetRepInstance(rep_instance.Out()))) return {};
  ZEKPLMOccurrence* occurrence = nullptr;
  for (const ZEKIPLMComponent_var& component : descriptor_->GetInstances()) {
    const auto* instance = ZEKSysDynamicCast<ZEKPLMInstance>(component);
    if (instance == nullptr || instance->Owner() == nullptr) return {};
    if (occurrence == nullptr) occurrence = &instance->Owner()->Occurrence();
    occurrence = occurrence->Child(instance);
    if (occurrence == nullptr) return {};
  }
  return occurrence;
}
