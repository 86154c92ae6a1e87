// The annotations that go with a light annotation: the members of its order group, and those that a special text
// points to.

#include "interfaces/light_annotation.h"
#include "interfaces/text.h"
#include "module/annotation/light_access.h"
#include "platform/object/binding.h"
#include "platform/object/boundary.h"

namespace {

class ZEKEANXOrderGroupLight : public StatelessExtension<> {
  ZEK_CLASS(ZEKEANXOrderGroupLight, ZEKBaseUnknown, "ZEKANXLightANX")
  static constexpr ENUMTypeOfClass kBindingKind = ENUMTypeOfClass::ChainedTie;
  using Extension::Extension;
};

struct OrderGroup : Tie<ZEKIANXOrderGroup, ZEKEANXOrderGroupLight> {
  HRESULT GetGroupComponents(ZEKIANXList** list, int /*mode*/) override try {
    ZEK_CALL;
    if (list == nullptr) return E_FAIL;
    const ZEKAllocationWatch watch;
    ListElements<ZEKIANXList> members;
    Gather<ZEKIANXList>(members, CollectionOf(Self(), &ZEKIANXLightAnnotation::GetGroupComponents));
    const Var<ZEKIANXList> made = NewList<ZEKIANXList>();
    if (made) ListFiller(made, Insert::AtEnd).AddAll(members);
    return watch.HandOut([&] { return GiveInterface(made, list); });
  }
  ZEK_BOUNDARY
};

class ZEKEANXSpecialTextANXLight : public CodeExtension {
  ZEK_CLASS(ZEKEANXSpecialTextANXLight, ZEKBaseUnknown, "ZEKANXLightANX")
  using Extension::Extension;

  /// All or nothing: a failure drops the list, also one that the caller supplied. When memory runs out, the list stays
  /// as it was.
  HRESULT GetAssociatedComponents(ZEKIANXList** list) {
    if (list == nullptr) return E_INVALIDARG;
    const ZEKAllocationWatch watch;
    const ZEKLightCollection* components = CollectionOf(this, &ZEKIANXLightAnnotation::GetAssociatedComponents);
    ListElements<ZEKIANXList> elements;
    Gather<ZEKIANXList>(elements, components);
    if (watch.Failed()) return E_OUTOFMEMORY;
    if (components == nullptr || elements.size() != components->size()) {
      DropList(list);
      return E_FAIL;
    }
    return GiveElements(list, elements, Insert::AtFront, watch);
  }
};

struct SpecialText : Tie<ZEKIANXSpecialText, ZEKEANXSpecialTextANXLight> {
  HRESULT GetAssociatedComponents(ZEKIANXList** list) override try {
    ZEK_CALL;
    return Target().GetAssociatedComponents(list);
  }
  ZEK_BOUNDARY
  bool HasAssociatedComponents() override try {
    ZEK_CALL;
    return true;
  }
  ZEK_BOUNDARY_AS({})
};

}  // namespace

ZEK_EXPORT_TIE(ZEKIANXOrderGroup, ZEKEANXOrderGroupLight, OrderGroup)
ZEK_EXPORT_TIE(ZEKIANXSpecialText, ZEKEANXSpecialTextANXLight, SpecialText)
