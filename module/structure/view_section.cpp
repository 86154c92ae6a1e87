// What a light view cuts away: the section of an extraction view, and the clipping of any view.

#include <memory>
#include <vector>

#include "interfaces/light_view.h"
#include "module/annotation/light_access.h"
#include "module/structure/forward.h"
#include "module/structure/set_queries.h"
#include "module/structure/triple.h"
#include "platform/object/binding.h"
#include "platform/object/boundary.h"

ZEK_ASSERTIONS_OF(ZEKENOLLightClippingView)

namespace {

/// It asks for its light view at each call: a counted pointer kept here would keep the view, which owns it, alive.
class ZEKEANXExtractionViewLight : public DataExtension<> {
  ZEK_CLASS(ZEKEANXExtractionViewLight, ZEKBaseUnknown, "ZEKANXLightView")
  using Extension::Extension;

  HRESULT GetViews(ZEKIANXViewList** list) {
    if (list == nullptr || !Answers<ZEKIANXLightView>(this)) return E_FAIL;
    const ZEKAllocationWatch watch;
    ListElements<ZEKIANXViewList> views;
    Gather<ZEKIANXViewList>(views, CollectionOf(this, &ZEKIANXLightView::GetViewList));
    return GiveElements(list, views, Insert::AtFront, watch);
  }

  HRESULT GetSectionFlag(ZEKBoolean* flag) {
    int type = 0;
    return SUCCEEDED(Forward(this, &ZEKIANXLightView::GetSectionType, &type)) ? Give(type == 1, flag, E_FAIL) : E_FAIL;
  }

  /// The profile points are appended, each a new array of three that the caller deletes. The flag is answered
  /// whatever else is missing; when memory runs out, nothing is.
  HRESULT GetSectionPlaneAndProfile(ZEKBoolean* flag, ZEKRawCollPV* points, ZEKMathPlane* plane) {
    ZEKBoolean is_section = 0;
    if (flag == nullptr || points == nullptr || FAILED(GetSectionFlag(&is_section))) return E_FAIL;
    const auto answer = [&](HRESULT result) {
      *flag = is_section;
      return result;
    };
    const ZEKIANXLightView_var view{this};
    ZEKMathPoint origin;
    ZEKMathVector normal;
    if (FAILED(ReadTriple(view, &ZEKIANXLightView::GetSectionPlaneOrigin, origin)) ||
        FAILED(ReadTriple(view, &ZEKIANXLightView::GetSectionPlaneNormal, normal))) {
      return answer(E_FAIL);
    }
    if (plane == nullptr) return answer(E_INVALIDARG);

    const ZEKRawColldouble* profile = view->GetSectionProfilePoints();
    if (profile == nullptr) return answer(E_FAIL);
    std::vector<std::unique_ptr<double[]>> made;
    made.reserve(static_cast<std::size_t>(profile->Size() / 3));
    for (int z = 3; z <= profile->Size(); z += 3) {
      made.emplace_back(new double[3]{(*profile)[z - 2], (*profile)[z - 1], (*profile)[z]});
    }
    ZEKRawCollPV joined = *points;
    for (const auto& point : made) joined.Append(point.get());

    // Nothing below can fail.
    *plane = ZEKMathPlane(origin, normal);
    *points = std::move(joined);
    for (auto& point : made) static_cast<void>(point.release());
    return answer(profile->Size() % 3 == 0 ? S_OK : E_FAIL);
  }
};

struct ExtractionView : Tie<ZEKIANXExtractionView, ZEKEANXExtractionViewLight> {
  HRESULT GetViews(ZEKIANXViewList** list) override try {
    ZEK_CALL;
    return Target().GetViews(list);
  }
  ZEK_BOUNDARY
  HRESULT GetSectionFlag(ZEKBoolean* flag, ZEKRawCollPV*, ZEKMathPlane*) override try {
    ZEK_CALL;
    return Target().GetSectionFlag(flag);
  }
  ZEK_BOUNDARY
  HRESULT GetSectionPlaneAndProfile(ZEKBoolean* flag, ZEKRawCollPV* points, ZEKMathPlane* plane) override try {
    ZEK_CALL;
    return Target().GetSectionPlaneAndProfile(flag, points, plane);
  }
  ZEK_BOUNDARY
};

class ZEKENOLLightClippingView : public StatelessExtension<ZEKINOLClippingView> {
  ZEK_CLASS(ZEKENOLLightClippingView, ZEKINOLClippingView, "ZEKANXLightView")
  using Extension::Extension;

  HRESULT GetClippingData(ZEKBoolean& circular, ZEKRawCollPV& points, double& radius, ZEKMathPlane&) override try {
    ZEK_CALL;
    const ZEKIANXLightView_var view{this};
    ZEK_REQUIRE_HANDLE(view);
    // The light view fills copies, which reach the caller only once nothing can fail any more.
    ZEKBoolean is_circular = circular;
    double value = radius;
    OwnedCollection<ZEKMathPoint2D> made;
    const HRESULT result = view->GetClippingData(is_circular, made, value);
    if (!ZEK_HELD()) return E_OUTOFMEMORY;
    ZEKRawCollPV joined = points;
    for (int at = 1; at <= made.Size(); ++at) joined.Append(made[at]);
    // Nothing below can fail.
    points = std::move(joined);
    made.RemoveAll();
    circular = is_circular;
    radius = value;
    return result;
  }
  ZEK_BOUNDARY
};

}  // namespace

/// 1 for a light view that is an extraction view.
extern "C" ZEK_EXPORT int ZEKEANXExtractionViewLightCond(ZEKBaseUnknown* view, const IID&) try {
  ZEK_CALL;
  ZEKBoolean is_extraction = 0;
  return SUCCEEDED(Forward(view, &ZEKIANXLightView::IsExtractionView, &is_extraction)) && is_extraction != 0 ? 1 : 0;
}
ZEK_BOUNDARY_AS({})

ZEK_EXPORT_TIE(ZEKIANXExtractionView, ZEKEANXExtractionViewLight, ExtractionView)
ZEK_EXPORT_BOA(ZEKINOLClippingView, ZEKENOLLightClippingView)
