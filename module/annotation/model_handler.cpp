// The anchor by which a PLM representation keeps its light set.

#include "interfaces/light_set.h"
#include "platform/object/binding.h"

namespace {

class ZEKEANXLightModelHandleKWBInstance : public DataExtension<> {
  ZEK_CLASS(ZEKEANXLightModelHandleKWBInstance, ZEKBaseUnknown, "ORBMLKWBInstance", "QWDMemKSMRepInstance",
            "QWDMemKSMRepReference", "ZEKQWDPLMSpecializedEntity", "ZEKQWDMemPLMSpecializedEntity_PLMComponent")
  static constexpr ENUMTypeOfClass kBindingKind = ENUMTypeOfClass::ChainedTie;
  using Extension::Extension;

  Ref<IUnknown> light_set;
};

struct ModelHandler : Tie<ZEKIANXLightModelHandler, ZEKEANXLightModelHandleKWBInstance> {
  HRESULT SetLightSet(IUnknown* set) override { return Give(set, &Target().light_set); }
  HRESULT GetLightSet(IUnknown** set) override { return GiveInterface(Target().light_set, set); }
  HRESULT Slot20(void* first, void* second) override {
    return first != nullptr && second != nullptr ? E_NOTIMPL : E_FAIL;
  }
};

}  // namespace

ZEK_EXPORT_TIE(ZEKIANXLightModelHandler, ZEKEANXLightModelHandleKWBInstance, ModelHandler)
