// The annotations that go with a light annotation: the members of its order group, and those that a special text
// points to.

#include "interfaces/light_annotation.h"
#include "interfaces/text.h"
#include "module/annotation/light_access.h"
#include "platform/object/binding.h"

namespace {

class ZEKEANXOrderGroupLight : public StatelessExtension<> {
  ZEK_CLASS(ZEKEANXOrderGroupLight, ZEKBaseUnknown, "ZEKANXLightANX")
  static constexpr ENUMTypeOfClass kBindingKind = ENUMTypeOfClass::ChainedTie;
  using Extension::Extension;
};

struct OrderGroup : Tie<ZEKIANXOrderGroup, ZEKEANXOrderGroupLight> {
  HRESULT GetGroupComponents(ZEKIANXList** list, int /*mode*/) override {
    if (list == nullptr) return E_FAIL;
    const ZEKLightCollection* members = CollectionOf(Self(), &ZEKIANXLightAnnotation::GetGroupComponents);
    return GiveInterface(members != nullptr ? ListOf<ZEKIANXList>(*members) : NewList<ZEKIANXList>(), list);
  }
};

class ZEKEANXSpecialTextANXLight : public CodeExtension {
  ZEK_CLASS(ZEKEANXSpecialTextANXLight, ZEKBaseUnknown, "ZEKANXLightANX")
  using Extension::Extension;

  /// All or nothing: a failure drops the list, also one that the caller supplied.
  HRESULT GetAssociatedComponents(ZEKIANXList** list) {
    if (list == nullptr) return E_INVALIDARG;
    if (EnsureList(list) == ListOutput::Failed) return E_FAIL;
    const ZEKLightCollection* components = CollectionOf(this, &ZEKIANXLightAnnotation::GetAssociatedComponents);
    if (components != nullptr && ListFiller(*list, Insert::AtFront).AddAll(*components)) return S_OK;
    DropList(list);
    return E_FAIL;
  }
};

struct SpecialText : Tie<ZEKIANXSpecialText, ZEKEANXSpecialTextANXLight> {
  HRESULT GetAssociatedComponents(ZEKIANXList** list) override { return Target().GetAssociatedComponents(list); }
  bool HasAssociatedComponents() override { return true; }
};

}  // namespace

ZEK_EXPORT_TIE(ZEKIANXOrderGroup, ZEKEANXOrderGroupLight, OrderGroup)
ZEK_EXPORT_TIE(ZEKIANXSpecialText, ZEKEANXSpecialTextANXLight, SpecialText)
