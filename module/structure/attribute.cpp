// Makes light technological attributes answer as attributes, and pass for annotations of their set.

#include "interfaces/light_annotation.h"
#include "module/annotation/light_access.h"
#include "module/structure/forward.h"
#include "platform/object/binding.h"

namespace {

class ZEKEANXLightAttribute : public StatelessExtension<> {
  ZEK_CLASS(ZEKEANXLightAttribute, ZEKBaseUnknown, "ZEKANXLightAttribute", "ZEKANXLightAttributeStructuralNode")
  using Extension::Extension;
};

struct Attribute : Tie<ZEKIANXAttribute, ZEKEANXLightAttribute> {
  HRESULT SetCategory(ZEKTTRSAttributeCategory category) override {
    return Forward(this, &ZEKIANXLightAttribute::SetCategory, category);
  }
  HRESULT GetCategory(unsigned int* category) override {
    ZEKTTRSAttributeCategory stored = 2;
    return SUCCEEDED(Forward(this, &ZEKIANXLightAttribute::GetCategory, &stored)) ? Give(stored, category) : E_FAIL;
  }
  HRESULT Slot18() override { return E_FAIL; }
  HRESULT GetTTRSList(ZEKITTRSList** list) override {
    return GiveTTRSList(this, &ZEKIANXLightAttribute::GetTTRSIds, Insert::AtFront, list);
  }
  HRESULT GetSet(ZEKIANXSet** set) override {
    return Answers<ZEKIANXLightAttribute>(this) ? GiveOwningSet(this, set) : E_FAIL;
  }
};

class ZEKEANXLightAttributeANX : public StatelessExtension<> {
  ZEK_CLASS(ZEKEANXLightAttributeANX, ZEKBaseUnknown, "ZEKANXLightAttribute")
  using Extension::Extension;
};

struct AttributeAsAnnotation : Tie<ZEKIANX, ZEKEANXLightAttributeANX> {
  HRESULT Slot16() override { return Forward(this, &ZEKIANXAttribute::Slot18); }
  HRESULT GetTTRSList(ZEKITTRSList** list) override { return Forward(this, &ZEKIANXAttribute::GetTTRSList, list); }
  HRESULT GetSet(ZEKIANXSet** set) override { return Forward(this, &ZEKIANXAttribute::GetSet, set); }
};

}  // namespace

ZEK_EXPORT_TIE(ZEKIANXAttribute, ZEKEANXLightAttribute, Attribute)
ZEK_MARKER_TIE(ZEKIANXComponent, ZEKEANXLightAttributeANX)
ZEK_EXPORT_TIE(ZEKIANX, ZEKEANXLightAttributeANX, AttributeAsAnnotation)
