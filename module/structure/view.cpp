// Makes a light view answer the view interface.

#include <memory>
#include <unordered_set>

#include "interfaces/light_view.h"
#include "module/annotation/light_access.h"
#include "module/structure/set_queries.h"
#include "module/structure/triple.h"
#include "module/structure/type_code.h"
#include "platform/object/binding.h"
#include "platform/object/boundary.h"
#include "platform/visu/interfaces.h"
#include "platform/visu/rep.h"

// Calls arrive at the tie, which passes them to an extension that computes each answer afresh from
// the light view and stores nothing between calls. The plane is made from the view's origin,
// normal and vertical; the components are gathered from the annotation lists of the view and of
// the views nested in it. The 2D box needs both: it gets the plane first, then the components, and
// joins the boxes of the shown ones on that plane.
ZEK_ASSERTIONS_OF(ZEKEANXLightView)

namespace {

using Identities = std::unordered_set<const ZEKBaseUnknown*>;

/// The view and every view that it holds as an extraction view, each once, and each after those that it holds. The
/// views come from a document, so they may list one another and nest to any depth.
std::vector<ZEKBaseUnknown_var> HeldViewsFirst(ZEKBaseUnknown* outermost) {
  // One view on the way down, with the index of the next held view to enter. A stack of these
  // replaces recursion, so deep nesting does not use up the call stack.
  struct Level {
    ZEKBaseUnknown_var view;
    ZEKIANXViewList_var held;
    unsigned int next = 0;
  };
  Identities visited;
  std::vector<Level> open;
  // A view is marked as visited before its held views are looked at, which ends cycles: if A lists
  // B and B lists A, the second A is dropped. A view that is no extraction view gets no held list.
  // A failed GetViews is only logged, and the view itself stays in the walk.
  const auto enter = [&](const ZEKBaseUnknown_var& view) {
    if (!ZEK_CHECK_POINTER(view) || !visited.insert(view).second) return;
    open.push_back({view});
    if (const ZEKIANXExtractionView_var extraction{view})
      ZEK_CHECK_SUCCESS(extraction->GetViews(open.back().held.Out()));
  };

  std::vector<ZEKBaseUnknown_var> views;
  // If A holds B and C, and B holds C, the walk enters A, B and C and gives C, B, A; the C that A
  // lists is met later and skipped.
  for (enter(outermost); !open.empty();) {
    if (Level& level = open.back(); level.next < CountOf(level.held)) {
      // The item is fetched and the index advanced before the call, because a push onto the stack
      // may move its levels and leave the reference dangling. Nothing may use it after this line.
      enter(ItemOf(level.held, level.next++));
    } else {
      views.push_back(std::move(level.view));
      open.pop_back();
    }
  }
  return views;
}

/// The square that a shown annotation covers on the plane; empty for a hidden one.
ZEK2DBoundingBox BoxOnPlane(IUnknown* annotation, const ZEKMathPlane& plane) {
  const ZEKIVisProperties_var properties{annotation};
  ZEKVisPropertiesValues values;
  if (!ZEK_CHECK_POINTER(properties)) return {};
  if (!ZEK_CHECK_SUCCESS(properties->GetProperties(values, ZEKIVisProperties::kShowProperty, 0, 0, 0))) return {};
  if (values.GetShowAttr() == ZEKVisPropertiesValues::kHidden) return {};

  const ZEKI3DGeoVisu_var visu{annotation};
  const auto* group = visu ? ZEKSysDynamicCast<ZEK3DBagRep>(visu->GetRep()) : nullptr;
  if (!ZEK_CHECK_POINTER(group)) return {};
  const ZEK3DBoundingSphere sphere = group->GetBoundingSphere();
  // The box is the projected centre widened by the radius on both axes: a centre at (10, 5) with
  // radius 2 gives u from 8 to 12 and v from 3 to 7.
  const auto [u, v] = plane.Project(sphere.GetCenter().ToPoint());
  const double radius = sphere.GetRadius();
  return {static_cast<float>(u - radius), static_cast<float>(u + radius), static_cast<float>(v - radius),
          static_cast<float>(v + radius)};
}

class ZEKEANXLightView : public CodeExtension {
  ZEK_CLASS(ZEKEANXLightView, ZEKBaseUnknown, "ZEKANXLightView")
  using Extension::Extension;

  // The list is read before it is written, so the caller must set it beforehand, as Get2DBox does
  // with an empty handle. Entries already in it are not added again, and an annotation found in
  // several views counts once, at its first place.
  HRESULT GetComponents(ZEKIANXList** list) {
    ZEK_REQUIRE_POINTER(list);
    const ZEKAllocationWatch watch;
    Identities listed;
    for (const auto& component : ItemsOf(*list)) listed.insert(IdentityOf(component));

    ListElements<ZEKIANXList> found;
    for (const ZEKBaseUnknown_var& view : HeldViewsFirst(GetImpl())) {
      const ZEKIANXLightView_var light_view{view};
      const ZEKLightCollection* annotations = light_view ? light_view->GetANXList() : nullptr;
      if (!ZEK_CHECK_POINTER(annotations)) {
        // The outermost view comes last in the walk, yet failing here loses nothing of the
        // caller's, as the list is handed on only at the end. A nested view without annotations is
        // passed over.
        if (view == GetImpl()) return watch.Answer(E_UNEXPECTED);
        continue;
      }
      for (ZEKBaseUnknown* annotation : *annotations) {
        if (!ZEK_CHECK_POINTER(annotation) || !listed.insert(annotation).second) continue;
        // An annotation that is no component is a fault, unless memory ran out while it was asked.
        ZEKIANXComponent_var component{annotation};
        ZEK_CHECK(component || watch.Failed());
        if (component) found.push_back(std::move(component));
      }
    }
    return GiveElements(list, found, Insert::AtFront, watch);
  }

  HRESULT IsCurrentView(ZEKBoolean* flag) {
    if (flag == nullptr) return E_INVALIDARG;
    // A set that cannot be asked for want of memory does not tell that the view is not its current one.
    const ZEKAllocationWatch watch;
    Ref<IUnknown> current;
    if (const ZEKIANXSet_var set{LightSetOf(this)}) set->GetCurrentView(current.Out());
    // The flag is written only on a match; otherwise it keeps the value it came with.
    return watch.HandOut([&] {
      if (ZEKComCmp(current, this)) *flag = 1;
      return S_OK;
    });
  }

  // The plane is allocated with new and belongs to the caller.
  HRESULT GetViewPlane(ZEKMathPlane** plane) {
    const ZEKIANXLightView_var view{this};
    if (plane == nullptr || !view) return E_FAIL;
    const auto normal = TripleOf<ZEKMathVector>(view, &ZEKIANXLightView::GetNormal);
    // A zero vertical gives no axis, so the plane then rests on origin and normal alone. Otherwise
    // vertical x normal is the first axis and the vertical the second: (0,1,0) and (0,0,1) give
    // (1,0,0) as the first.
    const auto vertical = TripleOf<ZEKMathVector>(view, &ZEKIANXLightView::GetDirection);
    const auto origin = TripleOf<ZEKMathPoint>(view, &ZEKIANXLightView::GetOrigin);
    *plane = Dot(vertical, vertical) == 0.0 ? new ZEKMathPlane(origin, normal)
                                            : new ZEKMathPlane(origin, Cross(vertical, normal), vertical);
    return S_OK;
  }

  HRESULT GetViewType(int* type) {
    // Starting at 0 makes a query that leaves the code alone end as type 0.
    int code = 0;
    GiveTypeCode(this, &code);
    // Codes 1 to 4 become 0 to 3, and others become 0: code 3 gives 2, code 7 gives 0.
    return Give(code >= 1 && code <= 4 ? code - 1 : 0, type, E_FAIL);
  }

  HRESULT Get2DBox(double lower[2], double upper[2]) {
    if (lower == nullptr || upper == nullptr) return E_INVALIDARG;
    const ZEKAllocationWatch watch;
    ZEKMathPlane* handed_out = nullptr;
    ZEK_REQUIRE_SUCCESS(GetViewPlane(&handed_out));
    // Owned from here on, so that every return below frees the plane.
    const std::unique_ptr<ZEKMathPlane> plane{handed_out};
    ZEKIANXList_var annotations;
    const HRESULT listed = GetComponents(annotations.Out());
    // Asked before the result is checked, since the check would turn a lack of memory into
    // E_UNEXPECTED.
    if (watch.Failed()) return E_OUTOFMEMORY;
    ZEK_REQUIRE_SUCCESS(listed);

    ZEK2DBoundingBox total;
    for (const auto& annotation : ItemsOf(annotations)) total += BoxOnPlane(annotation, *plane);
    float u_min = 0, u_max = 0, v_min = 0, v_max = 0;
    total.GetParameter(u_min, u_max, v_min, v_max);
    // The box reports by axis, the caller expects corners: u 8 to 12 and v 3 to 7 become lower (8,
    // 3) and upper (12, 7).
    lower[0] = u_min;
    lower[1] = v_min;
    upper[0] = u_max;
    upper[1] = v_max;
    return S_OK;
  }
};

// Each override is a function try block that ZEK_BOUNDARY closes, so a method added here needs the
// same pair.
struct View : Tie<ZEKIANXView, ZEKEANXLightView> {
  HRESULT GetSet(ZEKIANXSet** set) override try {
    ZEK_CALL;
    return GiveOwningSet(this, set);
  }
  ZEK_BOUNDARY
  HRESULT GetComponents(ZEKIANXList** list) override try {
    ZEK_CALL;
    return Target().GetComponents(list);
  }
  ZEK_BOUNDARY
  HRESULT IsCurrentView(ZEKBoolean* flag) override try {
    ZEK_CALL;
    return Target().IsCurrentView(flag);
  }
  ZEK_BOUNDARY
  HRESULT GetViewPlane(ZEKMathPlane** plane) override try {
    ZEK_CALL;
    return Target().GetViewPlane(plane);
  }
  ZEK_BOUNDARY
  HRESULT GetViewType(int* type) override try {
    ZEK_CALL;
    return Target().GetViewType(type);
  }
  ZEK_BOUNDARY
  HRESULT Get2DBox(double lower[2], double upper[2]) override try {
    ZEK_CALL;
    return Target().Get2DBox(lower, upper);
  }
  ZEK_BOUNDARY
  HRESULT Slot21() override try {
    ZEK_CALL;
    return E_FAIL;
  }
  ZEK_BOUNDARY
  HRESULT Slot26() override try {
    ZEK_CALL;
    return E_FAIL;
  }
  ZEK_BOUNDARY
  HRESULT Slot27() override try {
    ZEK_CALL;
    return E_FAIL;
  }
  ZEK_BOUNDARY
  HRESULT Slot28() override try {
    ZEK_CALL;
    return E_FAIL;
  }
  ZEK_BOUNDARY
};

}  // namespace

ZEK_EXPORT_TIE(ZEKIANXView, ZEKEANXLightView, View)
