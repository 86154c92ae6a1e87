#include "module/services/transformation.h"

#include <type_traits>
#include <unordered_set>
#include <vector>

#include "interfaces/light_capture.h"
#include "interfaces/light_view.h"
#include "module/structure/forward.h"
#include "module/structure/set_queries.h"
#include "module/structure/triple.h"
#include "platform/foundation/number_text.h"
#include "platform/object/allocator.h"
#include "platform/visu/rep.h"

ZEK_ASSERTIONS_OF(ZEKNOLResultSetServices)

namespace {

/// Reads where each object is and works out where it goes, and only then moves them all: a set is moved whole or,
/// when memory runs out, not at all.
class Mover {
 public:
  explicit Mover(const ZEKMathTransformation& transformation)
      : transformation_(transformation), matrix_(transformation) {}

  HRESULT PlanRep(IUnknown* object) {
    ZEKRep* rep = nullptr;
    ZEK_REQUIRE_SUCCESS(Forward(object, &ZEKIANXLight::GetRep, &rep));
    auto* group = ZEKSysDynamicCast<ZEK3DBagRep>(rep);
    ZEK_REQUIRE_POINTER(group);
    // Objects made by the factory may have been given the same representation.
    if (!planned_.insert(group).second) return S_OK;
    ZEK4x4Matrix matrix = matrix_;
    if (const ZEK4x4Matrix* current = group->GetMatrix()) (matrix = *current) *= matrix_;
    reps_.push_back({group, matrix});
    return S_OK;
  }

  HRESULT PlanView(IUnknown* object) {
    using View = ZEKIANXLightView;
    ZEK_RETURN_IF_FAILED(PlanRep(object));
    const ZEKIANXLightView_var view{object};
    ZEK_RETURN_IF_FAILED(Plan<ZEKMathPoint>(view, &View::GetOrigin, &View::SetOrigin));
    ZEK_RETURN_IF_FAILED(Plan<ZEKMathVector>(view, &View::GetNormal, &View::SetNormal));
    return Plan<ZEKMathVector>(view, &View::GetDirection, &View::SetDirection);
  }

  HRESULT PlanCapture(IUnknown* object) {
    using Capture = ZEKIANXLightCapture;
    ZEK_RETURN_IF_FAILED(PlanRep(object));
    const ZEKIANXLightCapture_var capture{object};
    ZEK_RETURN_IF_FAILED(
        Plan<ZEKMathPoint>(capture, &Capture::GetInternalCameraOrigin, &Capture::SetInternalCameraOrigin));
    ZEK_RETURN_IF_FAILED(Plan<ZEKMathVector>(capture, &Capture::GetInternalCameraSightDirection,
                                             &Capture::SetInternalCameraSightDirection));
    ZEK_RETURN_IF_FAILED(
        Plan<ZEKMathVector>(capture, &Capture::GetInternalCameraUpDirection, &Capture::SetInternalCameraUpDirection));
    return Plan<ZEKMathPoint>(capture, &Capture::GetInternalCameraTarget, &Capture::SetInternalCameraTarget);
  }

  /// Plans `plan` for each object of a list. An object that cannot be read is reported, and moved only as far as it
  /// could be read.
  template <class List>
  void PlanAll(const Var<List>& objects, HRESULT (Mover::*plan)(IUnknown*)) {
    for (const auto& object : ItemsOf(objects)) ZEK_CHECK_SUCCESS((this->*plan)(object));
  }

  /// Moves everything planned. The kernel keeps a new point as it keeps a number, so none of these steps can fail.
  void Apply() const {
    for (const auto& [group, matrix] : reps_) group->SetMatrix(matrix);
    for (const auto& step : views_) ZEK_CHECK_SUCCESS(step.Write());
    for (const auto& step : captures_) ZEK_CHECK_SUCCESS(step.Write());
  }

 private:
  struct RepStep {
    ZEK3DBagRep* group;
    ZEK4x4Matrix matrix;
  };
  /// A point or vector of an object, where it goes.
  template <class Data>
  struct TripleStep {
    HRESULT Write() const { return WriteTriple(data, set, value); }

    Ref<Data> data;
    HRESULT (Data::*set)(double, double, double);
    ZEKMathVector value;
  };

  template <class Triple, class Data>
  HRESULT Plan(const Ref<Data>& data, HRESULT (Data::*get)(double*, double*, double*),
               HRESULT (Data::*set)(double, double, double)) {
    Triple value;
    ZEK_RETURN_IF_FAILED(ReadTriple(data, get, value));
    const Triple moved = transformation_ * value;
    StepsOf<Data>().push_back({data, set, {moved.x, moved.y, moved.z}});
    return S_OK;
  }

  template <class Data>
  std::vector<TripleStep<Data>>& StepsOf() {
    if constexpr (std::is_same_v<Data, ZEKIANXLightView>) {
      return views_;
    } else {
      return captures_;
    }
  }

  ZEKMathTransformation transformation_;
  ZEK4x4Matrix matrix_;
  std::unordered_set<const ZEKRep*> planned_;
  std::vector<RepStep> reps_;
  std::vector<TripleStep<ZEKIANXLightView>> views_;
  std::vector<TripleStep<ZEKIANXLightCapture>> captures_;
};

}  // namespace

HRESULT TransformLightSet(const ZEKBaseUnknown_var& set, const ZEKMathTransformation& transformation) {
  ZEK_REQUIRE_HANDLE(set);
  // It would leave in every object numbers that no document can hold.
  if (!AreFinite(transformation.GetCoef())) return E_INVALIDARG;
  const ZEKAllocationWatch watch;
  ZEKIANXViewList_var views;
  ZEKIANXList_var components;
  ZEKIANXGeometryList_var geometries;
  ZEKINOLCaptureList_var captures;
  const bool listed = SUCCEEDED(GetSetViews(set, views.Out(), GivenList::Keep)) &&
                      SUCCEEDED(GetSetComponents(set, components.Out(), GivenList::Keep)) &&
                      SUCCEEDED(GetSetGeometries(set, geometries.Out(), GivenList::Keep)) &&
                      SUCCEEDED(GetSetCaptures(set, captures.Out(), GivenList::Keep));
  if (watch.Failed()) return E_OUTOFMEMORY;
  ZEK_REQUIRE(listed);

  Mover mover(transformation);
  mover.PlanAll(views, &Mover::PlanView);
  mover.PlanAll(components, &Mover::PlanRep);
  mover.PlanAll(geometries, &Mover::PlanRep);
  mover.PlanAll(captures, &Mover::PlanCapture);
  if (watch.Failed()) return E_OUTOFMEMORY;
  mover.Apply();
  return S_OK;
}
