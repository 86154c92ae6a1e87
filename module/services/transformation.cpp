#include "module/services/transformation.h"

#include <unordered_set>

#include "interfaces/light_capture.h"
#include "interfaces/light_view.h"
#include "module/structure/forward.h"
#include "module/structure/set_queries.h"
#include "module/structure/triple.h"
#include "platform/foundation/number_text.h"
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

  /// Applies `move` to each object that a query lists for the set.
  template <class List>
  HRESULT MoveAll(IUnknown* set, HRESULT (*query)(IUnknown*, List**, GivenList), HRESULT (Mover::*move)(IUnknown*)) {
    Var<List> objects;
    ZEK_REQUIRE_SUCCESS(query(set, objects.Out(), GivenList::Keep));
    for (const auto& object : ItemsOf(objects)) ZEK_CHECK_SUCCESS((this->*move)(object));
    return S_OK;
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
  Mover mover(transformation);
  ZEK_RETURN_IF_FAILED(mover.MoveAll(set, GetSetViews, &Mover::MoveView));
  ZEK_RETURN_IF_FAILED(mover.MoveAll(set, GetSetComponents, &Mover::MoveRep));
  ZEK_RETURN_IF_FAILED(mover.MoveAll(set, GetSetGeometries, &Mover::MoveRep));
  return mover.MoveAll(set, GetSetCaptures, &Mover::MoveCapture);
}
