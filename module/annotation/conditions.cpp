// The module binds every annotation interface to every light annotation. These functions, which the suite's dictionary
// data attaches by name, decide which of them one annotation really offers. Each answers 1 or 0.

#include "interfaces/annotation.h"
#include "interfaces/datum.h"
#include "interfaces/dimension.h"
#include "interfaces/light_annotation.h"
#include "interfaces/text.h"
#include "interfaces/tolerance.h"
#include "module/annotation/classification.h"
#include "platform/foundation/assertion.h"
#include "platform/object/boundary.h"

namespace {

ZEK_ASSERTIONS_OF(ZEKANXLightCondBehavior)

bool HasUnequallyDisposedZone(ZEKBaseUnknown* object) {
  const Classification kind = ClassificationOf(object);
  if (!kind.IsOfFamily<ZEKIANXForm>() || !kind.IsOfType<ZEKIANXProfileOfAnyLine, ZEKIANXProfileOfASurface>()) {
    return false;
  }
  const ZEKIANXLightAnnotation_var data{object};
  int behavior = -1;
  return data && ZEK_CHECK_SUCCESS(data->GetBehavior(&behavior)) && behavior == 1;
}

}  // namespace

extern "C" {

/// The interface is one of the object's valid modifiers.
ZEK_EXPORT int ZEKANXLightCondBehavior(ZEKBaseUnknown* object, const IID& iid) try {
  ZEK_CALL;
  if (!IsValidModifier(object, iid)) return 0;
  return iid != ZEKIANXShiftedProfileTolerance::kIID || HasUnequallyDisposedZone(object);
}
ZEK_BOUNDARY_AS({})

/// The object is a restricted area.
ZEK_EXPORT int ZEKANXLightCondBehaviorForRA(ZEKBaseUnknown* object, const IID& /*iid*/) try {
  ZEK_CALL;
  const Classification kind = ClassificationOf(object);
  return kind.IsOfFamily<ZEKIANXRestrictedArea>() || kind.IsOfType<ZEKIANXRestrictedArea>();
}
ZEK_BOUNDARY_AS({})

/// Auxiliary features are for geometric tolerances, and ISO size modifiers for dimensions.
ZEK_EXPORT int ZEKANXLightCondBehaviorForANX(ZEKBaseUnknown* object, const IID& iid) try {
  ZEK_CALL;
  const Classification kind = ClassificationOf(object);
  if (iid == ZEKIANXToleranceAuxFeatIndicator::kIID) {
    return kind.IsOfFamily<ZEKIANXForm, ZEKIANXOrientation, ZEKIANXRunOut, ZEKIANXPosition>();
  }
  return IsOneOf<ZEKIANXISOSizesModifiers, ZEKINOLISOSizesModifiers>(&iid) && kind.IsOfFamily<ZEKIANXDimension>();
}
ZEK_BOUNDARY_AS({})

/// The interface is the object's type or family.
ZEK_EXPORT int ZEKANXLightCondType(ZEKBaseUnknown* object, const IID& iid) try {
  ZEK_CALL;
  const Classification kind = ClassificationOf(object);
  return kind.type != nullptr && (iid == *kind.family || iid == *kind.type);
}
ZEK_BOUNDARY_AS({})

/// The annotation has a creation code.
ZEK_EXPORT int ZEKANXLightCondTypeDefAnnot(ZEKBaseUnknown* object, const IID& /*iid*/) try {
  ZEK_CALL;
  int code = 0;
  if (const ZEKIANXLightAnnotation_var data{object}) data->GetDefAnnotCode(&code);
  return code != 0;
}
ZEK_BOUNDARY_AS({})

/// The annotation is a text.
ZEK_EXPORT int ZEKEANXSpecialTextLightCond(ZEKBaseUnknown* object, const IID& /*iid*/) try {
  ZEK_CALL;
  return Answers<ZEKIANXText>(object);
}
ZEK_BOUNDARY_AS({})

}  // extern "C"
