// Makes light technological attributes answer as attributes, and pass for annotations of their set.

#include "interfaces/light_annotation.h"
#include "module/annotation/light_access.h"
#include "module/structure/forward.h"
#include "platform/object/binding.h"
#include "platform/object/boundary.h"

namespace {

class ZEKEANXLightAttribute : public StatelessExtension<> {
  ZEK_CLASS(ZEKEANXLightAttribute, ZEKBaseUnknown, "ZEKANXLightAttribute", "ZEKANXLightAttributeStructuralNode")
  using Extension::Extension;
};

// Answers from the `ZEKIANXLightAttribute` of the same object, so no value is stored here. Both
// classes named above get this interface.
struct Attribute : Tie<ZEKIANXAttribute, ZEKEANXLightAttribute> {
  HRESULT SetCategory(ZEKTTRSAttributeCategory category) override try {
    ZEK_CALL;
    return Forward(this, &ZEKIANXLightAttribute::SetCategory, category);
  }
  ZEK_BOUNDARY
  HRESULT GetCategory(unsigned int* category) override try {
    ZEK_CALL;
    // The preset 2 reaches the caller only when the light attribute reports success without
    // writing a category. After a failed read `category` is left untouched.
    ZEKTTRSAttributeCategory stored = 2;
    return SUCCEEDED(Forward(this, &ZEKIANXLightAttribute::GetCategory, &stored)) ? Give(stored, category) : E_FAIL;
  }
  ZEK_BOUNDARY
  HRESULT Slot18() override try {
    ZEK_CALL;
    return E_FAIL;
  }
  ZEK_BOUNDARY
  HRESULT GetTTRSList(ZEKITTRSList** list) override try {
    ZEK_CALL;
    return GiveTTRSList(this, &ZEKIANXLightAttribute::GetTTRSIds, Insert::AtFront, list);
  }
  ZEK_BOUNDARY
  HRESULT GetSet(ZEKIANXSet** set) override try {
    ZEK_CALL;
    // An object that does not answer `ZEKIANXLightAttribute` fails here, before its set is looked
    // for.
    return Answers<ZEKIANXLightAttribute>(this) ? GiveOwningSet(this, set) : E_FAIL;
  }
  ZEK_BOUNDARY
};

class ZEKEANXLightAttributeANX : public StatelessExtension<> {
  ZEK_CLASS(ZEKEANXLightAttributeANX, ZEKBaseUnknown, "ZEKANXLightAttribute")
  using Extension::Extension;
};

// Each call goes to `ZEKIANXAttribute` on the same object and so ends in `Attribute` above, which
// works from the stored TTRS ids. The extension names only `ZEKANXLightAttribute`, so the
// structural node does not become an annotation through it.
struct AttributeAsAnnotation : Tie<ZEKIANX, ZEKEANXLightAttributeANX> {
  HRESULT Slot16() override try {
    ZEK_CALL;
    // `Attribute::Slot18` answers E_FAIL, so this does too.
    return Forward(this, &ZEKIANXAttribute::Slot18);
  }
  ZEK_BOUNDARY
  HRESULT GetTTRSList(ZEKITTRSList** list) override try {
    ZEK_CALL;
    return Forward(this, &ZEKIANXAttribute::GetTTRSList, list);
  }
  ZEK_BOUNDARY
  HRESULT GetSet(ZEKIANXSet** set) override try {
    ZEK_CALL;
    return Forward(this, &ZEKIANXAttribute::GetSet, set);
  }
  ZEK_BOUNDARY
};

}  // namespace

ZEK_EXPORT_TIE(ZEKIANXAttribute, ZEKEANXLightAttribute, Attribute)
ZEK_MARKER_TIE(ZEKIANXComponent, ZEKEANXLightAttributeANX)
ZEK_EXPORT_TIE(ZEKIANX, ZEKEANXLightAttributeANX, AttributeAsAnnotation)
