// Cross-highlighting for light annotations, light TTRS and the constructed geometries they stand on.

#include <memory>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "interfaces/geometry.h"
#include "interfaces/light_geometry.h"
#include "interfaces/related_annotations.h"
#include "platform/foundation/assertion.h"
#include "platform/object/allocator.h"
#include "platform/object/binding.h"
#include "platform/object/boundary.h"
#include "platform/plm/navigation.h"
#include "platform/visu/frame.h"
#include "suite/services/components.h"
#include "suite/services/cross_highlight_adapt.h"
#include "suite/services/lists.h"

ZEK_ASSERTIONS_OF(ZEKANXLXRCrossHighlight)

namespace {

ZEKBaseUnknown* SelectedElementOf(ZEKPathElement& path) {
  path.InitToLeafElement();
  return path.NextFatherElement();
}

/// What is left to do on the way from a TTRS through its geometries. A document may chain these without end, so they
/// wait on a stack of their own.
struct PendingObject {
  enum Kind { Geometry, ElementsOfTTRS } kind;
  ZEKBaseUnknown_var object;
};

void PushGeometriesOf(const ZEKIANXLightTTRS_var& ttrs, std::vector<PendingObject>& pending) {
  ZEKListValZEKBaseUnknown_var geometries;
  if (ttrs) ttrs->GetRelatedObjects(geometries);
  for (int position = geometries.Size(); position > 0; --position) {
    pending.push_back({PendingObject::Geometry, geometries[position]});
  }
}

class ZEKANXLXRCrossHighlight : public ZEKANXNOLLXRCrossHighlightAdapt {
  ZEK_CLASS(ZEKANXLXRCrossHighlight, ZEKANXNOLLXRCrossHighlightAdapt)

  // The walk asks for the geometry of one TTRS after the other, with one list of results that only grows. What that
  // list holds is known for the whole walk, rather than gathered again at each TTRS, which would make the cost grow
  // with the square of the result; nothing of it is kept after the walk.
  HRESULT GetRelatedEltFromElt(const Paths& selected, ZEKPathElement* context, const double& tolerance,
                               ZEKBoolean& found, Paths& related) override try {
    ZEK_CALL;
    auto outer = std::exchange(walk_, std::make_unique<ListedPaths>());
    const HRESULT result =
        ZEKANXNOLLXRCrossHighlightAdapt::GetRelatedEltFromElt(selected, context, tolerance, found, related);
    walk_ = std::move(outer);
    return result;
  }
  ZEK_BOUNDARY

  HRESULT GetRelatedEltFromRepPath(const Paths& selected, ZEKPathElement* context, const double& /*tolerance*/,
                                   ZEKBoolean& /*found*/, Paths& related) override try {
    ZEK_CALL;
    ZEK_REQUIRE_HANDLE(context);
    for (const ZEKBaseUnknown_var& entry : selected) {
      auto* path = ZEKSysDynamicCast<ZEKPathElement>(entry);
      if (!ZEK_CHECK_POINTER(path)) continue;
      const auto occurrence = path->FindElement<ZEKIPLMNavRepOccurrence>();
      if (!occurrence || context->Contains(occurrence)) continue;
      if (ZEKBaseUnknown* element = SelectedElementOf(*path); ZEK_CHECK_HANDLE(element))
        AddAnnotationsOfSelection(*path, *element, context, related);
    }
    return S_OK;
  }
  ZEK_BOUNDARY

  ZEKINOLTTRSServices_var GetApplicationServiceComponent() override try {
    ZEK_CALL;
    ZEKINOLTTRSServices_var services;
    ZEK_CHECK_SUCCESS(ZEKNOLInstantiateComponentBase(kApplicationTTRSServices, services));
    return ZEK_ANSWER(std::move(services));
  }
  ZEK_BOUNDARY_AS({})

  ZEKIANXTTRSServices_var GetModelServiceComponent() override try {
    ZEK_CALL;
    ZEKIANXTTRSServices_var services;
    ZEK_CHECK_SUCCESS(ZEKANXInstantiateComponentBase(kModelTTRSServices, services));
    return ZEK_ANSWER(std::move(services));
  }
  ZEK_BOUNDARY_AS({})

  HRESULT AddTTRSRGEPaths(ZEKITTRS* ttrs, ZEKPathElement* context, Paths& related) override try {
    ZEK_CALL;
    if (context == nullptr || !Answers<ZEKIANXLight>(ttrs)) return E_INVALIDARG;
    ZEKListValZEKBaseUnknown_var elements;
    if (FAILED(ttrs->GetComponents(elements))) return S_OK;
    for (const ZEKBaseUnknown_var& element : elements) {
      const ZEKIBuildPath_var builder{ZEKIRGE_var(element)};
      Ref<ZEKPathElement> path;
      if (ZEK_CHECK_HANDLE(builder)) builder->BuildPath(context, path.Out());
      if (path) related.Append(path);
    }
    return S_OK;
  }
  ZEK_BOUNDARY

  HRESULT AddLightAnnotationRelated(const ZEKBaseUnknown_var& object, ZEKPathElement* context, Paths& related) override
      try {
    ZEK_CALL;
    ZEK_REQUIRE_HANDLE(object);
    ZEK_REQUIRE_POINTER(context);
    const ZEKIANX_var annotation(object);
    ZEK_REQUIRE_HANDLE(annotation);
    ZEKINOLRelatedAnnotationServices_var services;
    ZEKIANXList_var others;
    if (Answers<ZEKIANXLight>(object) &&
        SUCCEEDED(ZEKNOLInstantiateComponentBase(kRelatedAnnotationServices, services)) &&
        SUCCEEDED(services->GetRelatedAnnotations(annotation, others.Out()))) {
      for (const auto& other : ItemsOf(others)) BuildPathElementAndAppend(other, context, related);
    }
    return S_OK;
  }
  ZEK_BOUNDARY

  HRESULT GetPathsViaServiceComponent(ZEKPathElement* selected, ZEKBaseUnknown* context,
                                      ZEKIANXList** annotations) override try {
    ZEK_CALL;
    if (selected == nullptr || annotations == nullptr) return E_FAIL;
    ZEKCreateZEKIANXList(nullptr, annotations);
    ZEKBaseUnknown* element = SelectedElementOf(*selected);
    ZEK_REQUIRE_POINTER(element);
    const ZEKINOLTTRSServices_var services = GetApplicationServiceComponent();
    if (!services) return E_UNEXPECTED;
    services->GetAnnotationsOfSelectedElement(element, annotations, context, nullptr);
    return S_OK;
  }
  ZEK_BOUNDARY

  ZEKBaseUnknown_var GetPLMOccurrence(ZEKPathElement* path) override try {
    ZEK_CALL;
    if (!ZEK_CHECK_POINTER(path)) return {};
    if (auto shown = path->FindElement<ZEKIPLMNavRepOccurrence>()) return ZEK_ANSWER(std::move(shown));
    return ZEK_ANSWER(path->FindElement<ZEKIPLMNavOccurrence>());
  }
  ZEK_BOUNDARY_AS({})

  HRESULT AddLightGeometryPaths(ZEKBaseUnknown_var ttrs, ZEKPathElement* context, Paths& related) override try {
    ZEK_CALL;
    ZEK_REQUIRE_HANDLE(ttrs);
    std::vector<PendingObject> pending;
    PushGeometriesOf(ttrs, pending);
    if (pending.empty()) return S_OK;
    ListedPaths own;
    ListedPaths& listed = walk_ ? *walk_ : own;
    std::unordered_set<const ZEKBaseUnknown*> followed;
    while (!pending.empty()) {
      const PendingObject next = std::move(pending.back());
      pending.pop_back();
      if (next.kind == PendingObject::ElementsOfTTRS) {
        AddTTRSRGEPaths(ZEKITTRS_var(next.object), context, related);
      } else if (const Ref<ZEKITTRS> represented = AddGeometry(next.object, context, listed, related);
                 represented && followed.insert(IdentityOf(represented)).second) {
        pending.push_back({PendingObject::ElementsOfTTRS, represented});
        PushGeometriesOf(represented, pending);
      }
    }
    return S_OK;
  }
  ZEK_BOUNDARY

  HRESULT GetRepPathFromPathElement(ZEKPathElement* path, ZEKRepPath& reps) override try {
    ZEK_CALL;
    const ZEKFrmLayout* layout = ZEKFrmLayout::GetCurrentLayout();
    const ZEKFrmWindow* window = layout != nullptr ? layout->GetCurrentWindow() : nullptr;
    const ZEKViewer* viewer = window != nullptr ? window->GetViewer() : nullptr;
    if (path == nullptr || viewer == nullptr) return E_FAIL;
    return ZEKVisManager::GetVisManager()->GenerateRepPathFromPathElement(*path, &viewer->GetMain3DViewpoint(), reps);
  }
  ZEK_BOUNDARY

 private:
  /// The distinct paths of a list that only grows, each taken in once, also those that others append to it.
  class ListedPaths {
   public:
    /// Appends the path to the list, unless the list holds an equal one.
    bool Add(Paths& list, ZEKPathElement& path) {
      if (&list != list_ || taken_ > list.Size() || (taken_ > 0 && list[taken_].Get() != last_.Get())) Restart(list);
      for (; taken_ < list.Size(); ++taken_) {
        if (auto* held = ZEKSysDynamicCast<ZEKPathElement>(list[taken_ + 1])) distinct_->Add(*held);
      }
      if (!distinct_->Add(path)) return false;
      list.Append(&path);
      taken_ = list.Size();
      last_ = list[taken_];
      return true;
    }

   private:
    void Restart(const Paths& list) {
      list_ = &list;
      taken_ = 0;
      last_ = nullptr;
      distinct_.reset();
      paths_.RemoveAll();
      distinct_.emplace(paths_);
    }

    const Paths* list_ = nullptr;
    int taken_ = 0;
    /// Held, so that another list in the same place is told apart.
    ZEKBaseUnknown_var last_;
    Paths paths_;
    std::optional<DistinctPaths> distinct_;
  };

  void AddAnnotationsOfSelection(ZEKPathElement& path, ZEKBaseUnknown& element, ZEKPathElement* context,
                                 Paths& related) {
    ZEKRepPath reps;
    const bool shown = SUCCEEDED(GetRepPathFromPathElement(&path, reps));
    ZEKRawCollint ids = GenerateIdList(reps);
    ZEKINOLTTRSServices_var services;
    ZEKIANXList_var annotations;
    if (SUCCEEDED(ZEKNOLInstantiateComponentBase(kApplicationTTRSServices, services)) &&
        SUCCEEDED(
            services->GetAnnotationsOfSelection(&path, &element, annotations.Out(), context, shown ? &ids : nullptr))) {
      BuildPathElementAndAppendAANXList(annotations, context, related, Repeats::Skip);
    }
  }

  /// Answers the TTRS that the geometry represents, to be followed next. A geometry whose path is listed already
  /// answers none, which ends the walk where geometries refer back to their TTRS.
  static Ref<ZEKITTRS> AddGeometry(const ZEKINOLGeometry_var& geometry, ZEKPathElement* context, ListedPaths& listed,
                                   Paths& related) {
    if (!ZEK_CHECK_HANDLE(geometry) || !listed.Add(related, *ZEKPathElement::Of(IdentityOf(geometry), context)))
      return nullptr;
    ZEKITTRSList_var represented;
    if (FAILED(geometry->GetRepresentedTTRSList(represented.Out()))) return nullptr;
    return ItemOf(represented, 0);
  }

  /// What the list of the walk under way holds; none outside a walk.
  std::unique_ptr<ListedPaths> walk_;
};

struct CrossHighlight : Tie<ZEKINOLCrossHighlightMngt, ZEKANXLXRCrossHighlight> {
  /// The walk works on a copy of the caller's list, which it gets back only when memory held out: an object that could
  /// not be asked would leave out what is related to it.
  HRESULT GetRelatedEltFromElt(const ZEKListValZEKBaseUnknown_var& selected, ZEKPathElement* context,
                               const double& tolerance, ZEKBoolean& found,
                               ZEKListValZEKBaseUnknown_var& related) override try {
    ZEK_CALL;
    const ZEKAllocationWatch watch;
    ZEKListValZEKBaseUnknown_var walked = related;
    ZEKBoolean found_any = found;
    const HRESULT result = Target().GetRelatedEltFromElt(selected, context, tolerance, found_any, walked);
    return watch.HandOut([&] {
      related = std::move(walked);
      found = found_any;
      return result;
    });
  }
  ZEK_BOUNDARY
};

}  // namespace

ZEK_EXPORT_COMPONENT(ZEKANXLXRCrossHighlight)
ZEK_EXPORT_TIE(ZEKINOLCrossHighlightMngt, ZEKANXLXRCrossHighlight, CrossHighlight)
