// The anchor by which a PLM representation keeps its light set.

#include "interfaces/light_set.h"
#include "platform/object/binding.h"
#include "platform/object/boundary.h"

namespace {

// Holds one reference to a light set on behalf of a PLM representation. SetLightSet stores it in
// the extension's field, and GetLightSet hands the same field out again as a counted reference,
// which the caller then has to release.
class ZEKEANXLightModelHandleKWBInstance : public DataExtension<> {
  ZEK_CLASS(ZEKEANXLightModelHandleKWBInstance, ZEKBaseUnknown, "ORBMLKWBInstance", "QWDMemKSMRepInstance",
            "QWDMemKSMRepReference", "ZEKQWDPLMSpecializedEntity", "ZEKQWDMemPLMSpecializedEntity_PLMComponent")
  static constexpr ENUMTypeOfClass kBindingKind = ENUMTypeOfClass::ChainedTie;
  using Extension::Extension;

  Ref<IUnknown> light_set;
};

struct ModelHandler : Tie<ZEKIANXLightModelHandler, ZEKEANXLightModelHandleKWBInstance> {
  HRESULT SetLightSet(IUnknown* set) override try {
    ZEK_CALL;
    return Give(set, &Target().light_set);
  }
  ZEK_BOUNDARY
  HRESULT GetLightSet(IUnknown** set) override try {
    ZEK_CALL;
    return GiveInterface(Target().light_set, set);
  }
  ZEK_BOUNDARY
  HRESULT Slot20(void* first, void* second) override try {
    ZEK_CALL;
    // Both branches answer with a failure and neither pointer is written: two non-null arguments
    // give E_NOTIMPL, a null one E_FAIL.
    return first != nullptr && second != nullptr ? E_NOTIMPL : E_FAIL;
  }
  ZEK_BOUNDARY
};

}  // namespace

ZEK_EXPORT_TIE(ZEKIANXLightModelHandler, ZEKEANXLightModelHandleKWBInstance, ModelHandler)
