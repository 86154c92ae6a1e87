#include "module/structure/set_queries.h"

#include <utility>
#include <vector>

#include "module/structure/forward.h"

ZEK_ASSERTIONS_OF(ZEKEANXSetLight)

namespace {

using CollectionGetter = HRESULT (ZEKIANXLightSet::*)(const ZEKLightCollection**);

template <class List>
HRESULT GetCollection(IUnknown* set, CollectionGetter get, List** list, GivenList given) {
  if (set == nullptr || !CanFill(list, given)) return E_FAIL;
  const ZEKAllocationWatch watch;
  ListElements<List> elements;
  Gather<List>(elements, CollectionOf(set, get));
  return GiveElements(list, elements, Insert::AtFront, watch);
}

HRESULT GetText(IUnknown* set, HRESULT (ZEKIANXLightSet::*get)(wchar_t**), wchar_t** text) {
  return text != nullptr ? Forward(set, get, text) : E_FAIL;
}

}  // namespace

HRESULT GetSetComponents(IUnknown* set, ZEKIANXList** list, GivenList given) {
  if (set == nullptr || !CanFill(list, given)) return E_FAIL;
  const ZEKAllocationWatch watch;
  ListElements<ZEKIANXList> elements;
  const ZEKIANXLightSet_var light_set{set};
  // A set that hands out no annotations lists nothing else either.
  if (const ZEKLightCollection* annotations = light_set ? light_set->GetANXList() : nullptr) {
    Gather<ZEKIANXList>(elements, CollectionOf(set, &ZEKIANXLightSet::GetAttributeList));
    Gather<ZEKIANXList>(elements, CollectionOf(set, &ZEKIANXLightSet::GetRefFrameList));
    Gather<ZEKIANXList>(elements, annotations);
  }
  return GiveElements(list, elements, Insert::AtFront, watch);
}

HRESULT GetSetGeometries(IUnknown* set, ZEKIANXGeometryList** list, GivenList given) {
  return GetCollection(set, &ZEKIANXLightSet::GetCGList, list, given);
}

HRESULT GetSetAttributes(IUnknown* set, ZEKIANXAttributeList** list, GivenList given) {
  return GetCollection(set, &ZEKIANXLightSet::GetAttributeList, list, given);
}

HRESULT GetSetTTRS(IUnknown* set, ZEKITTRSList** list, GivenList given) {
  return GetCollection(set, &ZEKIANXLightSet::GetTTRSList, list, given);
}

HRESULT GetSetViews(IUnknown* set, ZEKIANXViewList** list, GivenList given) {
  return GetCollection(set, &ZEKIANXLightSet::GetViewList, list, given);
}

HRESULT GetSetCaptures(IUnknown* set, ZEKINOLCaptureList** list, GivenList given) {
  return GetCollection(set, &ZEKIANXLightSet::GetCaptureList, list, given);
}

HRESULT SplitSetComponents(IUnknown* set, ZEKIANXList** answering, const IID& iid, ZEKIANXList** others) {
  if (set == nullptr || answering == nullptr || others == nullptr) return E_FAIL;
  // Both parts are made apart from the caller's lists, which change only once nothing can fail any more.
  const ZEKAllocationWatch watch;
  ZEKIANXList_var input = NewList(*answering);
  if (input && CountOf(input) == 0) GetSetComponents(set, input.InOut(), GivenList::Keep);
  ZEKIANXList_var matching = NewList<ZEKIANXList>();
  ZEKIANXList_var made_others = *others == nullptr ? NewList<ZEKIANXList>() : nullptr;
  struct Placed {
    unsigned int rank;
    Ref<ZEKIANXComponent> component;
  };
  std::vector<Placed> rest;
  unsigned int rank = 0;
  for (const auto& component : ItemsOf(input)) {
    if (!component) continue;
    if (Answers(component, iid)) {
      if (matching) matching->Add(rank, component);
    } else {
      rest.push_back({rank, component});
    }
    ++rank;
  }
  if (watch.Failed()) return E_OUTOFMEMORY;
  if (!input || !matching || (*others == nullptr && !made_others)) return E_FAIL;

  ZEKIANXList* rest_list = made_others ? made_others.Get() : *others;
  for (const Placed& placed : rest) rest_list->Add(placed.rank, placed.component);
  if (made_others) *others = made_others.Detach();
  DropList(answering);
  *answering = matching.Detach();
  return S_OK;
}

HRESULT GetSetStandard(IUnknown* set, wchar_t** standard) {
  return GetText(set, &ZEKIANXLightSet::GetStandard, standard);
}

HRESULT GetSetParentStandard(IUnknown* set, wchar_t** standard) {
  return GetText(set, &ZEKIANXLightSet::GetParentStandard, standard);
}

HRESULT GetSetThumbnailImageName(IUnknown* set, ZEKUnicodeString& name) {
  const ZEKIANXLightSet_var light_set{set};
  ZEK_REQUIRE_HANDLE(light_set);
  ZEK_REQUIRE_SUCCESS(light_set->GetShiftTolZoneThumbnailImageName(name));
  return name.IsEmpty() ? S_FALSE : S_OK;
}
