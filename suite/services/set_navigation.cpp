/*
 * Links annotation sets to the product structure in both directions: from a light set up to its
 * representation reference, and from an occurrence down to the sets found in and below it. The
 * downward search goes breadth first and passes the occurrences of the wanted levels to a
 * collector, which appends to the caller's list. One collector serves the whole walk, so its
 * record of sets already seen spans all the levels.
 */
#include "suite/services/set_navigation.h"

#include <unordered_set>

#include "interfaces/light_set.h"
#include "interfaces/set.h"
#include "platform/foundation/assertion.h"
#include "platform/plm/document.h"
#include "suite/services/lists.h"

namespace {

class SetCollector {
 public:
  explicit SetCollector(ZEKVltList<AnnotSetInContext>& sets) : sets_(sets) {}

  HRESULT AddSetsShownIn(ZEKIPLMNavOccurrence& occurrence) {
    ZEKListVal<ZEKIPLMNavRepOccurrence_var> shown;
    ZEK_RETURN_IF_FAILED(occurrence.ListRepOccurrences(shown));
    for (const ZEKIPLMNavRepOccurrence_var& representation : shown) {
      ZEKIPLMNavRepReference_var reference;
      ZEKIPLMNavRepInstance_var instance;
      ZEK_RETURN_IF_FAILED(representation->GetRepOccurrenceData(reference.Out(), instance.Out()));
      // Either of the two may be no light model handler; it then converts to an empty one, which
      // AddKeptSet skips. A set that both keep is dropped the second time by Add.
      AddKeptSet(instance);
      AddKeptSet(reference);
      if (ZEKDocument* document = DocumentOf(reference)) AddManagedSets(*document);
    }
    return S_OK;
  }

 private:
  void AddKeptSet(const ZEKIANXLightModelHandler_var& handler) {
    IUnknown_var set;
    if (handler && SUCCEEDED(handler->GetLightSet(set.Out()))) Add(set);
  }

  void AddManagedSets(ZEKDocument& document) {
    const auto roots = document.GetRoots();
    for (const ZEKBaseUnknown_var& root : *roots) {
      ZEKIANXList_var sets;
      if (const ZEKIANXSetManager_var manager{root}) manager->GetSets(sets.Out());
      for (const auto& set : ItemsOf(sets)) Add(set);
    }
  }

  // Sets are told apart by address. The record starts empty, so a set that the caller's list held
  // before the walk can be appended again.
  void Add(const ZEKBaseUnknown_var& set) {
    if (set && seen_.insert(set).second) sets_.push_back(Make<AnnotSetInContext>(set));
  }

  ZEKVltList<AnnotSetInContext>& sets_;
  std::unordered_set<const ZEKBaseUnknown*> seen_;
};

}  // namespace

HRESULT ZEKANXAnnotSetNavToolbox::GetRepRefOfLightSet(const ZEKBaseUnknown_var& set,
                                                      ZEKBaseUnknown_var& rep_reference) {
  const ZEKIANXLightSet_var light_set = set;
  ZEKIANXLightModelHandler_var handler;
  if (!light_set || FAILED(light_set->GetLightModelHandler(handler.Out()))) return E_FAIL;
  // The handler is either the reference itself or an instance of it. For an instance this
  // conversion gives nothing, and the next line asks the instance instead.
  ZEKIPLMNavRepReference_var reference = handler;
  if (const ZEKIPLMNavRepInstance_var instance{handler}) instance->GetRepReference(reference.Out());
  if (!reference) return E_FAIL;
  rep_reference = reference;
  return S_OK;
}

// A failure midway returns at once and leaves the sets appended so far in the list.
HRESULT ZEKANXAnnotSetNavToolbox::GetAnnotSetsFromCtx(const ZEKIPLMNavOccurrence_var& context,
                                                      const ASTB_Filter& filter, ZEKVltList<AnnotSetInContext>& sets) {
  if (!context || filter.Format() != ASTB_Filter::kAnyFormat) return E_INVALIDARG;
  SetCollector collector(sets);
  ZEKListVal<ZEKIPLMNavOccurrence_var> occurrences{context};
  for (int level = 0; level <= filter.Deepest() && !occurrences.IsEmpty(); ++level) {
    // Takes the current level out of the list, so that the list can gather the children while the
    // loop runs over their parents.
    for (const ZEKIPLMNavOccurrence_var& occurrence : std::exchange(occurrences, {})) {
      // Levels above the shallowest are still expanded, or the walk could not reach those below.
      // With shallowest 1 and deepest 2, level 0 only yields its children, and levels 1 and 2 are
      // searched.
      if (level >= filter.Shallowest()) ZEK_RETURN_IF_FAILED(collector.AddSetsShownIn(*occurrence));
      ZEK_RETURN_IF_FAILED(occurrence->ListChildren(occurrences));
    }
  }
  return S_OK;
}
