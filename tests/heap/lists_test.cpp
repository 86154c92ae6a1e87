// The lists that light objects hand out, with each allocation of the call failing in turn.

#include <functional>

#include "interfaces/capture.h"
#include "interfaces/light_set.h"
#include "interfaces/tolerance.h"
#include "interfaces/view.h"
#include "suite/services/lists.h"
#include "tests/heap/roads.h"
#include "tests/support/light_model.h"

namespace {

/// The first object of a kind in the bracket's light set, its interfaces already asked for once.
template <class Interface, class List>
Var<Interface> FirstOf(const ZEKIANXLightSet_var& set, HRESULT (ZEKIANXSet::*get)(List**)) {
  // The handle made from `set` is a temporary that lives to the end of the call's full expression,
  // so the object is held while its getter runs.
  Var<List> objects;
  (*ZEKIANXSet_var(set).*get)(objects.Out());
  // Index 0 needs a list with at least one object, so a caller may only ask for a kind that the
  // bracket has.
  return ItemOf(objects, 0);
}

/// A call that hands out one list, and the object that it asks.
template <class List>
struct ListRoad : Road {
  // Declared first because `ListCase` makes `get` from it once the road exists; the road's own set
  // also keeps one row's calls away from another's.
  ZEKIANXLightSet_var set = LightBracket();
  // Empty until `ListCase` fills it. The callable already owns a handle of the right interface, so
  // the walk sees no query.
  std::function<HRESULT(List**)> get;
  Var<List> handed;

  HRESULT Call() override {
    // The list of the call before is dropped first, so a call that fails without handing anything
    // out shows "none" and not an older list.
    handed = {};
    return get(handed.Out());
  }
  std::string State() override { return NamesOf(handed.Get()); }
};

// `call` works in two stages: given the set, it does the preparation (the queries, the first view
// or capture) and returns the callable that the walk repeats. Work moved into the inner callable
// would have its allocations failed as well.
template <class List>
RoadCase ListCase(std::string name, std::function<std::function<HRESULT(List**)>(const ZEKIANXLightSet_var&)> call) {
  return {std::move(name), [call] {
            auto road = std::make_unique<ListRoad<List>>();
            road->get = call(road->set);
            return road;
          }};
}

using Components = ZEKIANXList;

/// `GetSectionPlaneAndProfile` of the bracket's section view, which appends to a list that already holds a point.
struct SectionProfile : Road {
  ZEKIANXLightSet_var set = LightBracket();
  ZEKIANXExtractionView_var section = Find(set, "Section D-D");
  double held[3] = {1, 2, 3};
  // The collection stores the address of the member array `held`, not a copy of its numbers, which
  // is why `DeleteMade` must leave that one pointer alone.
  ZEKRawCollPV points{held};
  ZEKBoolean flag = 7;
  ZEKMathPlane plane;

  ~SectionProfile() override { DeleteMade(); }
  HRESULT Call() override {
    // Points made by the call before stay until now, so that `State` can read them between two
    // calls.
    DeleteMade();
    return section->GetSectionPlaneAndProfile(&flag, &points, &plane);
  }
  std::string State() override {
    std::string state = std::to_string(flag);
    // The normal is a vector; adding it to a default point turns it into a point, so one loop
    // prints both.
    for (const ZEKMathPoint& at : {plane.GetOrigin(), ZEKMathPoint{} + plane.GetNormal()}) {
      state += " (" + std::to_string(at.x) + " " + std::to_string(at.y) + " " + std::to_string(at.z) + ")";
    }
    // The held point {1, 2, 3} prints as " [1.000000 2.000000 3.000000]" and stays visible beside
    // whatever the call appended.
    for (const double* point : points.As<double>()) {
      state += " [" + std::to_string(point[0]) + " " + std::to_string(point[1]) + " " + std::to_string(point[2]) + "]";
    }
    return state;
  }
  /// Nothing to do, and nothing allocated, while the list holds only its own point.
  void DeleteMade() {
    if (points.Size() == 1) return;
    for (const double* point : points.As<double>()) {
      // `held` is no heap array, so deleting it would be undefined; the other entries are arrays
      // that the call made and left to its caller. This also covers points appended before a
      // failure.
      if (point != held) delete[] point;
    }
    points = ZEKRawCollPV{held};
  }
};

TEST(HeapWalk, ListsOfLightObjects) {
  ExpectWalks(ListCase<Components>("GetComponents of a set", [](const ZEKIANXLightSet_var& set) {
    return [answering = ZEKIANXSet_var(set)](Components** list) { return answering->GetComponents(list); };
  }));
  ExpectWalks(ListCase<ZEKIANXViewList>("GetViews of a set", [](const ZEKIANXLightSet_var& set) {
    return [answering = ZEKIANXSet_var(set)](ZEKIANXViewList** list) { return answering->GetViews(list); };
  }));
  ExpectWalks(ListCase<ZEKIANXCaptureList>("GetCaptures of a set", [](const ZEKIANXLightSet_var& set) {
    return [answering = ZEKIANXSet_var(set)](ZEKIANXCaptureList** list) { return answering->GetCaptures(list); };
  }));
  ExpectWalks(ListCase<ZEKIANXGeometryList>("GetGeometries of a set", [](const ZEKIANXLightSet_var& set) {
    return [answering = ZEKIANXSet_var(set)](ZEKIANXGeometryList** list) { return answering->GetGeometries(list); };
  }));
  ExpectWalks(ListCase<ZEKITTRSList>("GetTTRSList of a set", [](const ZEKIANXLightSet_var& set) {
    return [answering = ZEKIANXSet_var(set)](ZEKITTRSList** list) { return answering->GetTTRSList(list); };
  }));
  ExpectWalks(ListCase<ZEKIANXAttributeList>("GetAttributes of a set", [](const ZEKIANXLightSet_var& set) {
    return [answering = ZEKINOLSet_var(set)](ZEKIANXAttributeList** list) { return answering->GetAttributes(list); };
  }));
  ExpectWalks(ListCase<Components>("GetComponents of a view", [](const ZEKIANXLightSet_var& set) {
    // The view is fetched in the outer stage, so the allocations of `GetViews` are over before the
    // walk of `GetComponents` starts.
    const auto view = FirstOf<ZEKIANXView>(set, &ZEKIANXSet::GetViews);
    return [view](Components** list) { return view->GetComponents(list); };
  }));
  ExpectWalks(ListCase<Components>("GetComponents of a capture", [](const ZEKIANXLightSet_var& set) {
    const auto capture = FirstOf<ZEKIANXCapture>(set, &ZEKIANXSet::GetCaptures);
    return [capture](Components** list) { return capture->GetComponents(list); };
  }));
  ExpectWalks(ListCase<ZEKIANXViewList>("GetViews of a capture", [](const ZEKIANXLightSet_var& set) {
    const auto capture = FirstOf<ZEKIANXCapture>(set, &ZEKIANXSet::GetCaptures);
    return [capture](ZEKIANXViewList** list) { return capture->GetViews(list); };
  }));
  ExpectWalks({"GetSectionPlaneAndProfile of a view", [] { return std::make_unique<SectionProfile>(); }});
}

}  // namespace
