// What views and captures answer.
#include <memory>

#include <unordered_set>

#include "platform/foundation/number_text.h"
#include "platform/foundation/wide_text.h"
#include "platform/visu/camera.h"
#include "suite/exact/objects.h"

namespace exact {
namespace {

template <class Interface>
struct WithSection : Tie<Interface, ExactView> {
  // A view without a section must be turned away here, because Cut() dereferences the optional
  // without testing it.
  static bool Applies(const ExactView& view) { return view.description.section.has_value(); }

 protected:
  const Section& Cut() const { return *this->Target().description.section; }
};

struct ExtractionView : WithSection<ZEKIANXExtractionView> {
  HRESULT GetViews(ZEKIANXViewList** list) override { return GiveList(Cut().views, list); }
  // Only the flag is answered. The points and the plane are neither read nor written, so null is
  // acceptable for both; GetSectionPlaneAndProfile is the call that fills them.
  HRESULT GetSectionFlag(ZEKBoolean* flag, ZEKRawCollPV* /*points*/, ZEKMathPlane* /*plane*/) override {
    return Give(Cut().inverted, flag);
  }
  HRESULT GetSectionPlaneAndProfile(ZEKBoolean* flag, ZEKRawCollPV* points, ZEKMathPlane* plane) override {
    // All outputs are checked before the first Append, so a refused call adds no points to the
    // collection.
    if (flag == nullptr || points == nullptr || plane == nullptr) return E_INVALIDARG;
    for (const ZEKMathPoint& point : Cut().profile) {
      // The collection stores bare pointers. The unique_ptr owns the array until Append has
      // returned, so it is freed if Append throws; release() then leaves it to whoever empties the
      // collection.
      auto coordinates = std::make_unique<double[]>(3);
      coordinates[0] = point.x;
      coordinates[1] = point.y;
      coordinates[2] = point.z;
      points->Append(coordinates.get());
      static_cast<void>(coordinates.release());
    }
    *plane = Cut().plane;
    return Give(Cut().inverted, flag);
  }
};

struct Hatch : WithSection<ZEKINOLClippingForLightModel> {
  HRESULT ComputeHatchRep(const ZEKINOLSet_var& /*set*/, ZEK3DViewpoint* /*viewpoint*/, ZEKRep*& hatch) override {
    // S_FALSE is a success code, so SUCCEEDED() passes although `hatch` was not written. Callers
    // have to compare with S_OK.
    if (!Cut().hatch) return S_FALSE;
    // The temporary Ref is detached instead of the section's own member, so the caller gets a
    // counted reference and the section keeps its hatch.
    hatch = Ref<ZEKRep>(Cut().hatch).Detach();
    return S_OK;
  }
};

const Offer<ExtractionView, Hatch> bindings;

/// Those of the views of a section first. `seen` holds views and annotations alike, so each comes once.
void CollectAnnotations(const ExactView& view, std::unordered_set<const ZEKBaseUnknown*>& seen, Links& annotations) {
  // Marking the view before descending also ends cycles: if A's section lists B and B's lists A,
  // the second visit to A returns here.
  if (!seen.insert(view.GetImpl()).second) return;
  if (view.description.section) {
    for (const Link& link : view.description.section->views) {
      if (const auto* inner = ZEKSysDynamicCast<ExactView>(link.Get())) CollectAnnotations(*inner, seen, annotations);
    }
  }
  // Runs after the recursion, which decides the order. With a and b on this view and b and c on an
  // inner one, the result is b, c, a.
  for (const Link& link : view.description.annotations) {
    if (seen.insert(link.Get()).second) annotations.push_back(link);
  }
}

}  // namespace

ZEK_DEFINE_CLASS(ExactView, ExactObject)
ZEK_DEFINE_CLASS(ExactCapture, ExactObject)
ZEK_DEFINE_CLASS(ZEKANXCaptureW4, ExactCapture)

HRESULT ExactView::GetComponents(ZEKIANXList** list) {
  // Without a section the stored list is given as it is, in its own order and with any duplicates
  // it holds. Only section views go through the merge below.
  if (!description.section) return GiveList(description.annotations, list);
  std::unordered_set<const ZEKBaseUnknown*> seen;
  Links annotations;
  CollectAnnotations(*this, seen, annotations);
  return GiveList(annotations, list);
}

HRESULT ExactView::GetViewPlane(ZEKMathPlane** plane) {
  if (plane == nullptr) return E_INVALIDARG;
  *plane = new ZEKMathPlane(description.plane);
  // The plane is a fresh copy that the caller has to delete.
  return S_OK;
}

HRESULT ExactView::GetClippingData(ZEKBoolean& circular, ZEKRawCollPV& points, double& radius, ZEKMathPlane& plane) {
  // Without clipping none of the four outputs is touched, yet the result still counts as a
  // success.
  if (!description.clipping) return S_FALSE;
  // It is the presence of a radius that makes the clipping circular, not its size. A stored radius
  // of 0 gives circular 1, a missing one gives circular 0, and both report a radius of 0.
  circular = description.clipping->radius ? 1 : 0;
  radius = description.clipping->radius.value_or(0);
  plane = description.plane;
  return GiveCopies(description.clipping->points, points);
}

HRESULT ExactCapture::GetText(wchar_t** text) { return GiveText(description.text, text); }

HRESULT ExactCapture::GiveCamera(bool equivalent, ZEKI3DCamera** camera) const {
  // A capture holds at most one camera, so of the two kinds at most one can be answered; asking
  // for the other fails.
  if (!description.camera || description.camera->equivalent != equivalent) return E_FAIL;
  const Camera& values = *description.camera;
  // Each call builds a new camera, so what a caller changes on it does not reach the capture's
  // description.
  const auto made = Make<ZEKFrm3DCamera>(values.name, values.origin, values.direction, values.zenith);
  made->SetTarget(values.target);
  made->SetViewAngle(values.view_angle);
  made->SetZoom(values.zoom);
  made->SetType(values.type);
  return GiveInterface(made, camera);
}

HRESULT ExactCapture::GetCutFlag(IUnknown* object, int& cut) {
  // Entries are found by IdentityOf, not by the pointer passed in, so whoever fills cut_flags must
  // use the same key.
  const auto found = cut_flags.find(IdentityOf(object));
  return found != cut_flags.end() ? Give(found->second, &cut) : S_FALSE;
}

HRESULT ExactCapture::GetCompExtLinksLightForm(ZEKBaseUnknown* /*document*/, ZEKBoolean as_xml_ids,
                                               ZEKVltList<FilteringInfo>& records,
                                               GenerateXmlNOLLightModelStatus* /*status*/) {
  // Refused before `records` is touched. Only the form with relation ids is produced, where id 12
  // becomes the text "12".
  if (as_xml_ids != 0) return E_NOTIMPL;
  constexpr int kVisible = 1;
  for (const ShownComponent& component : description.components) {
    records.push_back(Make<FilteringInfo>(NumberText(component.relation_id), kVisible, component.cut));
  }
  return S_OK;
}

}  // namespace exact
