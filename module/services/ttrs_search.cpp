#include "module/services/ttrs_search.h"

#include <algorithm>
#include <unordered_set>

#include "interfaces/geometry.h"
#include "interfaces/light_geometry.h"
#include "module/annotation/light_access.h"
#include "module/structure/comp_ext_links_toolbox.h"
#include "platform/foundation/assertion.h"
#include "platform/plm/descriptor.h"
#include "platform/visu/path.h"
#include "suite/services/lists.h"
#include "suite/services/set_navigation.h"

ZEK_ASSERTIONS_OF(ZEKANXLightTTRSServicesImpl)

namespace {

constexpr int kRecursionLevel = 14;

ZEKIPLMNavOccurrence_var GetContextOccurrence(ZEKBaseUnknown* context) {
  const auto* path = ZEKSysDynamicCast<ZEKPathElement>(context);
  if (path == nullptr) return context;
  ZEKIPLMNavOccurrence_var occurrence = path->FindElement<ZEKIPLMNavOccurrence>();
  if (occurrence) return occurrence;
  if (const auto shown = path->FindElement<ZEKIPLMNavRepOccurrence>()) shown->GetOccurrence(occurrence.Out());
  return occurrence;
}

/// Gathers TTRS for a list, each only when the list does not hold it yet.
class DistinctTTRS {
 public:
  explicit DistinctTTRS(ZEKITTRSList* list) {
    for (const auto& ttrs : ItemsOf(list)) listed_.insert(IdentityOf(ttrs));
  }
  void Add(ZEKITTRS* ttrs) {
    if (listed_.insert(IdentityOf(ttrs)).second) found_.emplace_back(ttrs);
  }
  /// Appends them to the list, which is made when there is none.
  HRESULT HandOut(ZEKITTRSList** list, const ZEKAllocationWatch& watch) const {
    return GiveElements(list, found_, Insert::AtEnd, watch);
  }

 private:
  ListElements<ZEKITTRSList> found_;
  std::unordered_set<const ZEKBaseUnknown*> listed_;
};

/// Empty when the set cannot give them.
ZEKITTRSList_var TTRSOf(const ZEKINOLSet_var& set) {
  ZEKITTRSList_var list;
  return set && SUCCEEDED(set->GetTTRSList(list.Out())) ? list : nullptr;
}

HRESULT FindTTRSOnGeometry(const ZEKBaseUnknown_var& geometry, ZEKBaseUnknown* context, ZEKITTRSList** list,
                           const ZEKAllocationWatch& watch) {
  DistinctTTRS found(*list);
  for (const ZEKINOLSet_var& set : GetAnnotationSetsOfContext(context).value_or(ContextSets())) {
    for (const auto& ttrs : ItemsOf(TTRSOf(set))) {
      ZEKListValZEKBaseUnknown_var related;
      if (const ZEKIANXLightTTRS_var light{ttrs}) light->GetRelatedObjects(related);
      if (related.Locate(geometry) != 0) found.Add(ttrs);
    }
  }
  return found.HandOut(list, watch);
}

/// The geometric ids of what was picked; 0 stands for a piece without one.
struct PickedIds {
  /// Those of the children, when a group was picked.
  std::vector<int> members;
  int own = 0;
};

int IdOf(IVisSGCell& cell) {
  int id = 0;
  cell.GetId(IVisSGCell::kGeometricIds, id);
  return id;
}

PickedIds IdsOfGroup(IVisSGCell& group) {
  PickedIds ids{.own = IdOf(group)};
  ZEKSGCellIterator iterator;
  group.BeginChildren(iterator);
  for (IVisSGCell_var child; SUCCEEDED(group.NextChild(iterator, child.Out())) && child;) {
    ids.members.push_back(IdOf(*child));
  }
  group.EndChildren(iterator);
  return ids;
}

IVisSGCell_var CellOf(ZEKRep& rep) {
  void* cell = nullptr;
  rep.OpenCellAccess();
  rep.QueryCell(IVisSGCell::kIID, &cell);
  rep.CloseCellAccess();
  return IVisSGCell_var::Adopt(static_cast<IVisSGCell*>(cell));
}

/// Nothing when the element shows no geometry.
std::optional<PickedIds> IdsOf(const ZEKModelForSubElement& element) {
  ZEKGraphicPrimitive* primitive = element.GetGraphicPrimitive();
  if (primitive == nullptr && !element.GetRep()) return std::nullopt;
  const IVisSGCell_var cell = primitive != nullptr ? IVisSGCell_var(primitive) : CellOf(*element.GetRep());
  if (!cell) return PickedIds{.own = primitive != nullptr ? primitive->GetJRMId() : 0};
  if (cell->GetKind() == IVisSGCell::kGroup) return IdsOfGroup(*cell);
  if (cell->GetKind() == IVisSGCell::kElementary) return PickedIds{.own = IdOf(*cell)};
  if (primitive != nullptr && (primitive->IsAKindOf("ZEK3DFixedPlanGP") || primitive->IsAKindOf("ZEK3DFixedArrowGP"))) {
    return PickedIds{.own = primitive->GetJRMId()};
  }
  return std::nullopt;
}

/// Whether a path of a TTRS ends where the picked one does, or lies wholly on it.
bool Matches(const ZEKRawCollint& path, const ZEKRawCollint& picked) {
  if (path.IsEmpty() || picked.IsEmpty()) return false;
  return path[path.Size()] == picked[picked.Size()] ||
         std::all_of(path.begin(), path.end(), [&](int id) { return picked.Locate(id) != 0; });
}

bool AnyMatches(const std::vector<ZEKRawCollint>& paths, const ZEKRawCollint& picked) {
  return std::any_of(paths.begin(), paths.end(), [&](const ZEKRawCollint& path) { return Matches(path, picked); });
}

/// The representation that a light geometric element lies in, by the relation of its set's document.
HRESULT GetLinkedRepresentation(const ZEKBaseUnknown_var& element, unsigned int relation_id,
                                ZEKIPLMNavRepReference_var& linked) {
  ZEKBaseUnknown_var own;
  ZEKBaseUnknown_var component;
  ZEK_RETURN_IF_FAILED(ZEKANXCompExtLinksToolbox::GetRepRefFromLightObj(element, own));
  ZEK_RETURN_IF_FAILED(ZEKANXCompExtLinksToolbox::GetCompFromRelId(own, relation_id, component));
  const PLMIWkbVirtualObjectDescriptor_var descriptor = component;
  ZEK_REQUIRE_HANDLE(descriptor);
  ZEKIPLMComponent_var end;
  ZEK_REQUIRE_SUCCESS(descriptor->GetRepInstance(end.Out()));
  const ZEKIPLMNavRepInstance_var instance = end;
  ZEK_REQUIRE_HANDLE(instance);
  ZEK_REQUIRE_SUCCESS(instance->GetRepReference(linked.Out()));
  return S_OK;
}

/// The paths of a light TTRS that lie inside one linked representation.
std::vector<ZEKRawCollint> PathsInside(ZEKITTRS& ttrs, const ZEKIPLMNavRepReference& representation) {
  std::vector<ZEKRawCollint> inside;
  ZEKListValZEKBaseUnknown_var elements;
  ttrs.GetComponents(elements);
  for (const ZEKBaseUnknown_var& element : elements) {
    const ZEKIANXLightRGE_var light = element;
    ZEKRawCollint relation_ids;
    ZEKRawCollPV paths;
    if (!ZEK_CHECK_HANDLE(element) || !light || FAILED(light->GetExtGeomPathId(relation_ids, &paths))) continue;
    if (relation_ids.IsEmpty()) continue;
    ZEKIPLMNavRepReference_var linked;
    GetLinkedRepresentation(element, static_cast<unsigned int>(relation_ids[1]), linked);
    if (!linked || representation.IsEqual(linked) == 0) continue;
    for (const auto* path : paths.As<ZEKRawCollint>()) {
      if (path != nullptr) inside.push_back(*path);
    }
  }
  return inside;
}

/// The geometric paths of every TTRS of some sets, read once for all the ids of a pick.
class PathSearch {
 public:
  PathSearch(const ContextSets& sets, const Pick& pick) {
    if (pick.path_ids != nullptr) known_ids_ = *pick.path_ids;
    const auto shown = pick.selection != nullptr ? pick.selection->FindElement<ZEKIPLMNavRepOccurrence>() : nullptr;
    if (shown) shown->GetRepOccurrenceData(picked_representation_.Out());
    for (const ZEKINOLSet_var& set : sets) {
      const ZEKITTRSList_var list = TTRSOf(set);
      if (!list) is_complete_ = false;
      for (const auto& ttrs : ItemsOf(list)) Read(ttrs);
    }
  }

  /// False when a set, a TTRS or a path could not be read, so that a search may miss something.
  bool IsComplete() const { return is_complete_; }

  void Find(int id, DistinctTTRS& found) const {
    ZEKRawCollint picked = known_ids_;
    if (id != 0) picked.Append(id);
    for (const Candidate& candidate : candidates_) {
      if (AnyMatches(candidate.own_paths, known_ids_) || AnyMatches(candidate.own_paths, picked) ||
          AnyMatches(candidate.linked_paths, picked)) {
        found.Add(candidate.ttrs);
      }
    }
  }

 private:
  struct Candidate {
    Ref<ZEKITTRS> ttrs;
    std::vector<ZEKRawCollint> own_paths;
    std::vector<ZEKRawCollint> linked_paths;
  };

  void Read(const Ref<ZEKITTRS>& ttrs) {
    const ZEKINOLTTRS_var surfaces = ttrs;
    if (!surfaces) {
      is_complete_ = false;
      return;
    }
    Candidate& candidate = candidates_.emplace_back(Candidate{ttrs});
    OwnedCollection<ZEKRawCollint> paths;
    surfaces->GetGeometricPathIds(paths);
    for (ZEKRawCollint* path : paths) {
      if (path != nullptr) {
        candidate.own_paths.push_back(std::move(*path));
      } else {
        is_complete_ = false;
      }
    }
    if (picked_representation_ && Answers<ZEKIANXLight>(ttrs)) {
      candidate.linked_paths = PathsInside(*ttrs, *picked_representation_);
    }
  }

  ZEKRawCollint known_ids_;
  ZEKIPLMNavRepReference_var picked_representation_;
  std::vector<Candidate> candidates_;
  bool is_complete_ = true;
};

HRESULT FindTTRSOfIds(const PickedIds& ids, const Pick& pick, ZEKITTRSList** list, const ZEKAllocationWatch& watch) {
  const std::optional<ContextSets> sets = GetAnnotationSetsOfContext(pick.context);
  if (!sets) return watch.Answer(E_FAIL);
  const PathSearch search(*sets, pick);
  if (!search.IsComplete() && *list == nullptr) return watch.Answer(E_FAIL);

  DistinctTTRS found(*list);
  for (const int id : ids.members) search.Find(id, found);
  // A group is searched for itself only when the searches for its members have succeeded.
  if (search.IsComplete() || ids.members.empty()) search.Find(ids.own, found);
  const HRESULT handed = found.HandOut(list, watch);
  return FAILED(handed) || search.IsComplete() ? handed : E_FAIL;
}

}  // namespace

std::optional<ContextSets> GetAnnotationSetsOfContext(ZEKBaseUnknown* context) {
  const ZEKIPLMNavOccurrence_var occurrence = GetContextOccurrence(context);
  if (!occurrence) return std::nullopt;
  ASTB_Filter filter(ASTB_Filter::kAnyFormat);
  filter.SetRecursionLevel(kRecursionLevel, 0);
  ZEKVltList<AnnotSetInContext> found;
  if (!ZEK_CHECK_SUCCESS(ZEKANXAnnotSetNavToolbox::GetAnnotSetsFromCtx(occurrence, filter, found))) return std::nullopt;

  ContextSets sets;
  for (const Ref<AnnotSetInContext>& entry : found) {
    if (ZEK_CHECK(Answers<ZEKIANXComponent>(entry->GetAnnotSet()))) sets.emplace_back(entry->GetAnnotSet());
  }
  return sets;
}

HRESULT FindTTRSOfPick(const Pick& pick, ZEKITTRSList** list) {
  if (pick.element == nullptr || pick.context == nullptr || list == nullptr) return E_FAIL;
  // A set or a TTRS that could not be read for want of memory would leave a TTRS out.
  const ZEKAllocationWatch watch;
  const ZEKSGCompatibilitySection section(1);
  if (const auto* sub_element = ZEKSysDynamicCast<ZEKModelForSubElement>(pick.element)) {
    const std::optional<PickedIds> ids = IdsOf(*sub_element);
    return ids ? FindTTRSOfIds(*ids, pick, list, watch) : watch.Answer(E_FAIL);
  }
  return Answers<ZEKINOLGeometry>(pick.element) ? FindTTRSOnGeometry(pick.element, pick.context, list, watch)
                                                : watch.Answer(E_FAIL);
}
