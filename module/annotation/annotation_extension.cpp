/*
 * Builds the extension that caches an annotation's parsed attributes and passes the pattern flag
 * they imply to the light annotation.
 */
#include "module/annotation/annotation_extension.h"

ZEK_DEFINE_CLASS(ZEKEANXLightModelItf, ZEKBaseUnknown, "ZEKANXLightANX")

ZEKEANXLightModelItf::ZEKEANXLightModelItf(ZEKObject* annotation)
    : ZEKEANXLightModelItf(annotation, AttributeString(annotation)) {}

ZEKEANXLightModelItf::ZEKEANXLightModelItf(ZEKObject* annotation, const AttributeString& attributes)
    : Extension(annotation), fields_(ReadAttributeFields(attributes.TypeCode(), attributes.body)) {
  // With neither a pattern nor a unit basis, the annotation's existing flag stays untouched.
  if (fields_.dimension.pattern == 0 && !fields_.tolerance.has_unit_basis) return;
  if (const ZEKIANXLightAnnotation_var data{annotation}) {
    // Unit basis wins when both are present: pattern 2 with a unit basis gives 0, not 1.
    data->SetPatternFlag(fields_.tolerance.has_unit_basis ? PatternFlag::kUnitBasis : PatternFlag::kPattern);
  }
}

int MakeExtensionAndReadPatternFlag(ZEKBaseUnknown* light_object) {
  int flag = PatternFlag::kNeither;
  if (const ZEKIANXLightAnnotation_var data{light_object}) {
    // Has to precede the read, because constructing the extension may set the flag.
    ExtensionOf<ZEKEANXLightModelItf>(*static_cast<ZEKObject*>(light_object->GetImpl()));
    data->GetPatternFlag(&flag);
  }
  return flag;
}
