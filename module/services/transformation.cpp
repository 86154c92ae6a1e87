#include "module/services/transformation.h"

#include <unordered_set>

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

class Mover {
 public:
  explicit Mover(const ZEKMathTransformation& transformation)
      : transformation_(transformation), matrix_(transformation) {}

  HRESULT MoveRep(IUnknown* object) {
    ZEKRep* rep = nullptr;
    ZEK_REQUIRE_SUCCESS(Forward(object, &ZEKIANXLight::GetRep, &rep));
    auto* group = ZEKSysDynamicCast<ZEK3DBagRep>(rep);
    ZEK_REQUIRE_POINTER(group);
    // Objects made by the factory may have been given the same representation.
    if (!moved_.insert(group).second) return S_OK;
    ZEK4x4Matrix matrix = matrix_;
    if (const ZEK4x4Matrix* current = group->GetMatrix()) (matrix = *current) *= matrix_;
    group->SetMatrix(matrix);
    return S_OK;
  }

  HRESULT MoveView(IUnknown* object) {
    using View = ZEKIANXLightView;
    ZEK_RETURN_IF_FAILED(MoveRep(object));
    const ZEKIANXLightView_var view{object};
    ZEK_RETURN_IF_FAILED(Move<ZEKMathPoint>(view, &View::GetOrigin, &View::SetOrigin));
    ZEK_RETURN_IF_FAILED(Move<ZEKMathVector>(view, &View::GetNormal, &View::SetNormal));
    return Move<ZEKMathVector>(view, &View::GetDirection, &View::SetDirection);
  }

  HRESULT MoveCapture(IUnknown* object) {
    using Capture = ZEKIANXLightCapture;
    ZEK_RETURN_IF_FAILED(MoveRep(object));
    const ZEKIANXLightCapture_var capture{object};
    ZEK_RETURN_IF_FAILED(
        Move<ZEKMathPoint>(capture, &Capture::GetInternalCameraOrigin, &Capture::SetInternalCameraOrigin));
    ZEK_RETURN_IF_FAILED(Move<ZEKMathVector>(capture, &Capture::GetInternalCameraSightDirection,
                                             &Capture::SetInternalCameraSightDirection));
    ZEK_RETURN_IF_FAILED(
        Move<ZEKMathVector>(capture, &Capture::GetInternalCameraUpDirection, &Capture::SetInternalCameraUpDirection));
    return Move<ZEKMathPoint>(capture, &Capture::GetInternalCameraTarget, &Capture::SetInternalCameraTarget);
  }

  /// Applies `move` to each object of a list.
  template <class List>
  void MoveAll(const Var<List>& objects, HRESULT (Mover::*move)(IUnknown*)) {
    for (const auto& object : ItemsOf(objects)) ZEK_CHECK_SUCCESS((this->*move)(object));
  }

 private:
  template <class Triple, class Data>
  HRESULT Move(const Ref<Data>& data, HRESULT (Data::*get)(double*, double*, double*),
               HRESULT (Data::*set)(double, double, double)) {
    Triple value;
    ZEK_RETURN_IF_FAILED(ReadTriple(data, get, value));
    return WriteTriple(data, set, transformation_ * value);
  }

  ZEKMathTransformation transformation_;
  ZEK4x4Matrix matrix_;
  std::unordered_set<const ZEKRep*> moved_;
};

}  // namespace

HRESULT TransformLightSet(const ZEKBaseUnknown_var& set, const ZEKMathTransformation& transformation) {
  ZEK_REQUIRE_HANDLE(set);
  // It would leave in every object numbers that no document can hold.
  if (!AreFinite(transformation.GetCoef())) return E_INVALIDARG;
  // Every list is had before anything moves, so that a set is moved whole or, when memory runs out, not at all.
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
  mover.MoveAll(views, &Mover::MoveView);
  mover.MoveAll(components, &Mover::MoveRep);
  mover.MoveAll(geometries, &Mover::MoveRep);
  mover.MoveAll(captures, &Mover::MoveCapture);
  return S_OK;
}
