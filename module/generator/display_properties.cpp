// How an annotation or a view is shown.
#include <algorithm>
#include <array>

#include "interfaces/annotation.h"
#include "interfaces/datum.h"
#include "interfaces/light_annotation.h"
#include "interfaces/light_view.h"
#include "interfaces/tolerance.h"
#include "interfaces/visualisation.h"
#include "module/generator/getter_value.h"
#include "module/generator/model_builder.h"
#include "platform/foundation/assertion.h"
#include "platform/object/boundary.h"
#include "platform/object/dictionary.h"
#include "platform/plm/feature.h"
#include "platform/visu/frame.h"
#include "platform/visu/rep.h"

// Reads how an annotation or a view is shown and hands each property to the model builder's
// callers as plain values. Light objects answer from what they store; for the others the value
// comes from their features, a service or the current window. The helpers hide that choice, and
// the Extract methods check the arguments, call them and fill the outputs. A property that an
// object lacks is often a success with a zero or untouched output, so callers must look at the
// flags as well as at the result.
ZEK_ASSERTIONS_OF(ZEKANXLightModelBuilderBase)

namespace {

using Color = std::array<float, 3>;

// On the scale from 0 to 255, like every color that BlankingColor returns from a viewer.
constexpr Color kDefaultBackground = {34, 29, 96};
constexpr float kFullIntensity = 255;

/// The viewer of the current window, or of the only one; null in a batch program.
ZEKViewer* CurrentViewer() {
  const ZEKFrmLayout* layout = ZEKFrmLayout::GetCurrentLayout();
  if (layout == nullptr) return nullptr;
  const ZEKFrmWindow* window = layout->GetCurrentWindow();
  // With several windows and none of them current there is no telling which is meant, so the
  // viewer is null.
  if (window == nullptr && layout->GetWindowList().size() == 1) window = layout->GetWindowList().front().get();
  return window != nullptr ? window->GetViewer() : nullptr;
}

/// An exact annotation is blanked with whatever lies behind it.
Color BlankingColor(ZEKBaseUnknown* annotation) {
  Color color{};
  if (const ZEKIANXLightAnnotation_var light{annotation}) {
    light->GetBackgroundColor(color.data());
  } else if (ZEKViewer* viewer = CurrentViewer()) {
    viewer->GetSupport().GetBackgroundColor(color[0], color[1], color[2]);
    // The viewer gives intensities from 0 to 1, so 0.2 becomes 51. The default needs no such step.
    for (float& component : color) component *= kFullIntensity;
  } else {
    color = kDefaultBackground;
  }
  return color;
}

// All zeros mean that there is no area; ExtractReframeArea tells this from the width and length.
struct ReframeArea {
  double corner[2] = {};
  double width = 0;
  double length = 0;
};

// A light object that is no view has no area, which is a success.
HRESULT ReadLightArea(ZEKBaseUnknown* object, ReframeArea& area) {
  const ZEKIANXLightView_var view{object};
  if (!view) return S_OK;
  ReframeArea stored;
  const HRESULT result = view->GetReframeArea(stored.corner, &stored.width, &stored.length);
  ZEK_REQUIRE_SUCCESS(result);
  // Only S_OK brings an area. Any other success code leaves the zeros, whatever the getter put
  // into its outputs.
  if (result == S_OK) area = stored;
  return S_OK;
}

// The key and a value for it must both exist; the output is written only after both tests.
HRESULT ReadDouble(const ZEKISpecAttrAccess& feature, std::string_view name, double& value) {
  const ZEKISpecAttrKey_var key = feature.GetAttrKey(name);
  ZEK_REQUIRE_POINTER(key);
  ZEK_REQUIRE(feature.HasValue(key));
  value = feature.GetDouble(key, 0);
  return S_OK;
}

HRESULT ReadExactArea(ZEKBaseUnknown* object, ReframeArea& area) {
  const ZEKIEarlySpec_var definition{object};
  ZEK_REQUIRE_HANDLE(definition);
  // Without the attribute there is simply no area. Once it is there, all four numbers are
  // required, and the first one missing is a failure.
  if (definition->HasAttribute("ReframeArea") == 0) return S_OK;
  const ZEKISpecAttrAccess_var feature{object};
  ZEK_REQUIRE_HANDLE(feature);
  ZEK_RETURN_IF_FAILED(ReadDouble(*feature, "CornerX", area.corner[0]));
  ZEK_RETURN_IF_FAILED(ReadDouble(*feature, "CornerY", area.corner[1]));
  ZEK_RETURN_IF_FAILED(ReadDouble(*feature, "Width", area.width));
  // Read last, so a failure at any of the four leaves the length at 0 and the area counts as
  // absent.
  return ReadDouble(*feature, "Length", area.length);
}

// A light annotation gives the representation it stores. For the others only a shifted profile
// tolerance has one, and the service works it out. Null means none.
Ref<ZEKRep> SurfaceNormalRepOf(const ZEKBaseUnknown_var& object) {
  if (const ZEKIANXLightAnnotation_var light{object}) {
    return GetterValue(light, &ZEKIANXLightAnnotation::GetSurfaceNormalRep);
  }
  Ref<ZEKRep> rep;
  if (!Answers<ZEKIANXShiftedProfileTolerance>(object)) return rep;
  const auto services = CreateComponent<ZEKIANXAnnotationServicesBase>("ZEKANXAnnotationServices");
  const ZEKIANX_var annotation{object};
  if (services && annotation) services->GetSurfaceNormalRep(annotation, rep.Out(), nullptr);
  return rep;
}

}  // namespace

HRESULT ZEKANXLightModelBuilderBase::ExtractAnnotBlankingData(ZEKBaseUnknown* object, ZEKBoolean& blanked, int& mode,
                                                              float* color) const try {
  ZEK_CALL;
  if (object == nullptr || color == nullptr) return E_INVALIDARG;
  mode = 0;
  const ZEKINOLAnnotationTextProperties_var properties{object};
  // Only S_OK from the getter counts as blanked. The color, three floats, is written just in that
  // case, so callers must not read it otherwise.
  blanked = properties && properties->GetBlankingMode(mode) == S_OK ? 1 : 0;
  if (blanked != 0) std::ranges::copy(BlankingColor(object), color);
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightModelBuilderBase::ExtractParallelOnScreen(ZEKBaseUnknown* object, ZEKBoolean& parallel,
                                                             ZEKBoolean& zoomable) const try {
  ZEK_CALL;
  const ZEKINOLParallelOnScreen_var display{object};
  if (!display) return E_INVALIDARG;
  // Both start from 0, as the results of the two getters are not tested. An object without the
  // interface was refused above with its outputs untouched.
  parallel = zoomable = 0;
  display->GetIsParallel(parallel);
  display->GetIsZoomable(zoomable);
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightModelBuilderBase::ExtractProjExt(ZEKBaseUnknown* object, ZEKBoolean& feature,
                                                    ZEKBoolean& show_frame) const try {
  ZEK_CALL;
  ZEK_REQUIRE_POINTER(object);
  const ZEKINOLDatumSimple_var datum{object};
  feature = GetterValue(datum, &ZEKINOLDatumSimple::GetProjExtFeat);
  show_frame = GetterValue(datum, &ZEKINOLDatumSimple::GetProjExtDRFShow);
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightModelBuilderBase::ExtractTheoSize(ZEKBaseUnknown* object, ZEKBoolean& feature,
                                                     ZEKBoolean& torus_feature) const try {
  ZEK_CALL;
  ZEK_REQUIRE_POINTER(object);
  const ZEKIANXDatumSimple_var datum{object};
  feature = GetterValue(datum, &ZEKIANXDatumSimple::GetTheoSizeFeat);
  torus_feature = GetterValue(datum, &ZEKIANXDatumSimple::GetTheoSizeTorusFeat);
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightModelBuilderBase::ExtractMovable(ZEKBaseUnknown* object, ZEKBoolean& movable) const try {
  ZEK_CALL;
  ZEK_REQUIRE_POINTER(object);
  // The object itself is passed, without first being asked for the datum target interface; the
  // same holds for the contact flag below.
  movable = GetterValue(object, &ZEKIANXDatumTarget::GetMovable);
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightModelBuilderBase::ExtractContact(ZEKBaseUnknown* object, ZEKBoolean& contact) const try {
  ZEK_CALL;
  ZEK_REQUIRE_POINTER(object);
  contact = GetterValue(object, &ZEKIANXDatumSimple::GetContact);
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightModelBuilderBase::ExtractReframeArea(ZEKBaseUnknown* object, ZEKBoolean& has_area, double& corner_x,
                                                        double& corner_y, double& width, double& length) const try {
  ZEK_CALL;
  ZEK_REQUIRE_POINTER(object);
  ReframeArea area;
  // The outputs are filled even when the read fails, and the failure is returned after them.
  const HRESULT result = Answers<ZEKIANXLight>(object) ? ReadLightArea(object, area) : ReadExactArea(object, area);
  corner_x = area.corner[0];
  corner_y = area.corner[1];
  width = area.width;
  length = area.length;
  // Both sides must be positive: a width of 40 with a length of 0 is still handed out, but
  // has_area is 0.
  has_area = width > 0 && length > 0 ? 1 : 0;
  return result;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightModelBuilderBase::ExtractRepPositions(ZEKBaseUnknown* object, ZEKUnicodeString& flag,
                                                         ZEKUnicodeString& first, ZEKUnicodeString& second,
                                                         ZEKUnicodeString& third, ZEKUnicodeString& fourth) const try {
  ZEK_CALL;
  if (object == nullptr) return E_INVALIDARG;
  const ZEKIANXLight_var light{object};
  // Other objects keep no such positions; the flag and the four texts stay as the caller gave
  // them.
  if (!light) return S_OK;
  // One whose document held none has none to write, which is no fault.
  if (FAILED(light->GetRepPositions(first, second, third, fourth))) return S_OK;
  // The four positions belong together, so one empty text is a failure. The flag is set only after
  // this test and so vouches for all four.
  ZEK_REQUIRE(!first.IsEmpty() && !second.IsEmpty() && !third.IsEmpty() && !fourth.IsEmpty());
  flag = u"1";
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightModelBuilderBase::ExtractShifTolZoneThumbnail(ZEKBaseUnknown* object, _SEQUENCE_octet& image) const
    try {
  ZEK_CALL;
  ZEK_REQUIRE_POINTER(object);
  // Two refusals that a caller can tell apart: E_NOTIMPL for an object of another kind,
  // E_NOINTERFACE for a tolerance that is not light.
  if (!Answers<ZEKIANXShiftedProfileTolerance>(object)) return E_NOTIMPL;
  const ZEKIANXLightAnnotation_var light{object};
  if (!light) return E_NOINTERFACE;
  const HRESULT result = light->GetShiftTolZoneThumbnail(image);
  ZEK_REQUIRE_SUCCESS(result);
  // The getter's own result goes back rather than S_OK, so other success codes reach the caller.
  return result;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightModelBuilderBase::ExtractSurfaceNormalRep(const ZEKBaseUnknown_var& object, ZEKRep** rep) const try {
  ZEK_CALL;
  if (!object || rep == nullptr) return E_INVALIDARG;
  // Finding none is also S_OK and leaves *rep as it was. A representation that was found is
  // detached, so the caller owns that reference.
  if (Ref<ZEKRep> found = SurfaceNormalRepOf(object)) *rep = found.Detach();
  return S_OK;
}
ZEK_BOUNDARY
