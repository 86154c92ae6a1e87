// The value extractor's life, and the identity and scalar values of an object.
#include "module/generator/model_builder.h"
#include "platform/object/boundary.h"

#include <cmath>
#include <memory>

#include "interfaces/annotation.h"
#include "interfaces/dimension.h"
#include "interfaces/interaction.h"
#include "interfaces/light_annotation.h"
#include "interfaces/light_capture.h"
#include "interfaces/light_view.h"
#include "interfaces/tolerance.h"
#include "interfaces/view.h"
#include "module/generator/getter_value.h"
#include "platform/foundation/assertion.h"
#include "platform/object/alias.h"
#include "suite/services/components.h"
#include "suite/services/type_mapping.h"

ZEK_ASSERTIONS_OF(ZEKANXLightModelBuilderBase)

namespace {

/// The value of an annotation that has neither a tolerance zone nor limits: small enough to be written as 0.
constexpr double kUnmeasuredValue = 1e-5;
// View types run from 0 to this value and are handed out one higher, as 1 to 4.
constexpr int kLastViewType = 3;
constexpr int kFirstDefaultAnnotationCode = 10;

}  // namespace

// The outcome is not examined and the extractor is built in any case, so code that uses
// `geometric_paths_` must be ready for an empty handle.
ZEKANXLightModelBuilderBase::ZEKANXLightModelBuilderBase() {
  ZEKNOLInstantiateComponentBase(kGeomPathIdServices, geometric_paths_);
}

ZEKANXLightModelBuilderBase::~ZEKANXLightModelBuilderBase() = default;

HRESULT ZEKANXLightModelBuilderBase::ExtractViewType(ZEKBaseUnknown* object, unsigned short& type) try {
  ZEK_CALL;
  if (object == nullptr) return E_FAIL;
  if (const ZEKIANXView_var view{object}) {
    const int view_type = GetterValue(view, &ZEKIANXView::GetViewType);
    // Type 3 becomes 4. A value outside the range, such as 5, leaves `type` as the caller set it,
    // and so does an object that is no view; the answer is S_OK in both cases, so the caller needs
    // a preset.
    if (view_type >= 0 && view_type <= kLastViewType) type = static_cast<unsigned short>(view_type + 1);
  }
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightModelBuilderBase::ExtractContUUID(ZEKBaseUnknown* /*object*/, ZEKUnicodeString& /*uuid*/) try {
  ZEK_CALL;
  return E_NOTIMPL;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightModelBuilderBase::ExtractType(ZEKBaseUnknown* object, unsigned short& type) const try {
  ZEK_CALL;
  const ZEKIANXSemanticValidity_var validity{object};
  const IID* family = nullptr;
  const IID* specific = nullptr;
  // An object that cannot name both its family and its specific type keeps the caller's `type`.
  // Only a pair that was read but has no mapping becomes `kUnknown`.
  if (!validity || FAILED(validity->GetSuperType(&family)) || FAILED(validity->GetType(&specific))) return S_OK;
  if (FAILED(ZEKANXTypeMappingToolbox::GetTypeMapping(specific, family, type))) type = TypeCode::kUnknown;
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightModelBuilderBase::ExtractSubType(ZEKBaseUnknown* object, unsigned short& subtype) const try {
  ZEK_CALL;
  // Set before the first return, so that S_FALSE comes with 0, a value that no dimension gets.
  subtype = 0;
  const ZEKINOLDimensionValues_var dimension{object};
  if (!dimension) return S_FALSE;
  // Only 2 is passed on as 2. Any other value, say 7, becomes 1, as does a getter that writes
  // nothing, because of the preset.
  subtype = GetterValue(dimension, &ZEKINOLDimensionValues::GetSubType, 1) == 2 ? 2 : 1;
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightModelBuilderBase::ExtractStatus(ZEKBaseUnknown* object, unsigned short& status) const try {
  ZEK_CALL;
  const ZEKIANXSemanticValidity_var validity{object};
  int value = 0;
  // The local variable keeps a failed getter from changing `status`, which then holds the caller's
  // value under S_OK.
  if (validity && SUCCEEDED(validity->GetStatus(&value))) status = static_cast<unsigned short>(value);
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightModelBuilderBase::ExtractUUID(ZEKBaseUnknown* object, ZEKUnicodeString& uuid) const try {
  ZEK_CALL;
  ZEKBaseUnknown* const identity = IdentityOf(object);
  if (identity == nullptr) return E_FAIL;
  // Needed for light objects too: without this component the method fails before the light
  // services are tried.
  const auto exact_services = CreateComponent<ZEKINOLIDServices>("ZEKNOLIDServices");
  if (!exact_services) return E_FAIL;

  const HRESULT result = exact_services->GetUUID(identity, uuid);
  // The exact services have the first word. Their failure is final for an exact object, while a
  // light one gets a second attempt; if the light services cannot be created, the first failure is
  // what the caller sees.
  if (SUCCEEDED(result) || !Answers<ZEKIANXLight>(object)) return result;
  const auto light_services = CreateComponent<ZEKINOLIDServices>("ZEKLightNOLIDServices");
  return light_services ? light_services->GetUUID(identity, uuid) : result;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightModelBuilderBase::ExtractAlias(ZEKBaseUnknown* object, ZEKUnicodeString& name) const try {
  ZEK_CALL;
  if (object == nullptr) return E_FAIL;
  // An object without an alias is no failure: `name` keeps what the caller put there.
  if (const ZEKIAlias_var alias{object}) name = alias->GetAlias();
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightModelBuilderBase::ExtractNodeName(ZEKBaseUnknown* object, ZEKUnicodeString& name) const try {
  ZEK_CALL;
  if (object == nullptr) return E_FAIL;
  if (const ZEKINavigateObject_var node{object}) {
    // The list belongs to the caller of `GetNames`, so the smart pointer deletes it on every way
    // out.
    const std::unique_ptr<ZEKListValZEKUnicodeString> names(node->GetNames());
    // Positions count from 1, so this is the first name and further ones are ignored. It can be
    // moved out because the list is about to be deleted.
    if (names && !names->IsEmpty()) name = std::move((*names)[1]);
  }
  return S_OK;
}
ZEK_BOUNDARY

namespace {

/// The most that writing a number with six significant digits changes it by.
double RoundingOf(double number) {
  // For 123.456 the exponent is 2, so the last of six digits is worth 0.001 and the result is
  // 0.0005. Zero has no logarithm and is answered separately.
  return number == 0 ? 0 : 0.5 * std::pow(10.0, std::floor(std::log10(std::abs(number))) - 5);
}

/// A light dimension holds the value that its document gave it, to more digits than the limits stored beside it.
/// While its limits still give that value, it is written again as it was, not recomputed from the rounded limits.
void KeepHeldValue(ZEKBaseUnknown* object, double first, double second, double& value) {
  const ZEKIANXLightAnnotation_var light{object};
  double held = 0;
  if (!light || FAILED(light->GetValue(&held))) return;
  // Each of the three was written with six digits.
  const double tolerance = RoundingOf(first) + RoundingOf(second) + RoundingOf(held);
  // Limits of 10.1235 and 10.0235 give 0.1 with a tolerance of about 0.0001. A held 0.10004 is
  // therefore kept, whereas 0.1002 no longer fits the limits and gives way to the computed value.
  // The tiny factor absorbs floating-point error right at the boundary.
  if (std::abs(held - value) <= tolerance * (1 + 1e-9)) value = held;
}

}  // namespace

HRESULT ZEKANXLightModelBuilderBase::ExtractValue(ZEKBaseUnknown* object, double* value) const try {
  ZEK_CALL;
  if (object == nullptr || value == nullptr) return E_FAIL;
  *value = kUnmeasuredValue;
  // The zone wins for an object that offers both interfaces; limits are read only without one.
  if (const ZEKIANXToleranceZone_var zone{object}) {
    zone->GetValue(value, 1);
  } else if (const ZEKIANXDimensionLimits_var limits{object}) {
    double first = 0;
    double second = 0;
    // The order of the limits does not matter: 0.2 and -0.1 give 0.3 either way round.
    limits->GetLimits(&first, &second);
    *value = std::abs(first - second);
    KeepHeldValue(object, first, second, *value);
  }
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightModelBuilderBase::ExtractVersion(ZEKBaseUnknown* object, int& version) const try {
  ZEK_CALL;
  ZEK_REQUIRE_POINTER(object);
  if (const ZEKIANXLightView_var view{object}) {
    view->GetVersion(version);
  } else if (const ZEKIANXLightCapture_var capture{object}) {
    // Preset for a capture whose getter writes nothing. A view has no such preset and keeps the
    // caller's value.
    version = 1;
    capture->GetVersion(version);
  } else {
    ZEKITTRSVersionningServices_var services;
    CreateZEKITTRSVersionningServices(services);
    ZEK_REQUIRE_POINTER(services);
    int created = 0;
    int current = 0;
    // The version in force is wanted, not the one at creation. If the services fail, `version`
    // stays as it was and the answer is still S_OK.
    if (SUCCEEDED(services->GetObjectVersions(object, created, current))) version = current;
  }
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightModelBuilderBase::GetValidationString(ZEKBaseUnknown* object, ZEKUnicodeString& text) const try {
  ZEK_CALL;
  ZEK_REQUIRE_POINTER(object);
  // An exact object gets S_FALSE even if it has text content, and `text` is left alone.
  if (!Answers<ZEKIANXLight>(object)) return S_FALSE;
  const ZEKIANXTextContent_var content{object};
  if (!content) return S_FALSE;
  content->GetTextContent(text);
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightModelBuilderBase::ExtractDefAnnot(ZEKBaseUnknown* object, int* code) const try {
  ZEK_CALL;
  if (object == nullptr || code == nullptr) return E_FAIL;
  *code = 0;
  const ZEKIANXDefaultAnnotation_var annotation{object};
  if (!annotation) return E_FAIL;

  *code = 1;
  // The preset of -1 keeps a getter that writes nothing from passing for a default annotation; the
  // code then stays 1.
  if (GetterValue(annotation, &ZEKIANXDefaultAnnotation::IsDefaultAnnotation, -1) == 1) {
    // Kind 2 gives code 12. If no kind is written, the -1 gives 9, just below the codes of the
    // known kinds.
    int kind = -1;
    annotation->GetDefaultAnnotationKind(&kind, 0);
    *code = kFirstDefaultAnnotationCode + kind;
  }
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightModelBuilderBase::ExtractFreeState(ZEKBaseUnknown* object, int& value) const try {
  ZEK_CALL;
  value = -1;
  // The free state of a tolerance travels in its attribute string instead.
  if (!Answers<ZEKIANXDimension>(object)) return S_OK;
  const ZEKIANXFreeState_var free_state{object};
  int state = -1;
  // So -1 stands for an object that is no dimension, one without the interface, and a getter that
  // failed; the answer is S_OK for all three.
  if (free_state && SUCCEEDED(free_state->GetFreeState(&state))) value = state;
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightModelBuilderBase::ExtractUnequallyDisposedTolZone(ZEKBaseUnknown* object, int& value) const try {
  ZEK_CALL;
  ZEK_REQUIRE_POINTER(object);
  // Tested first, because a shifted profile may also answer the interfaces below and would then
  // get 0. The result is 1 for a shifted zone, 0 for a form profile without shift, and -1 where
  // the question does not arise.
  if (Answers<ZEKIANXShiftedProfileTolerance>(object)) {
    value = 1;
  } else {
    const bool is_form_profile = Answers<ZEKIANXForm>(object) && (Answers<ZEKIANXProfileOfAnyLine>(object) ||
                                                                  Answers<ZEKIANXProfileOfASurface>(object));
    value = is_form_profile ? 0 : -1;
  }
  return S_OK;
}
ZEK_BOUNDARY
