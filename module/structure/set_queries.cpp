#include "module/structure/set_queries.h"

#include "module/structure/forward.h"

ZEK_ASSERTIONS_OF(ZEKEANXSetLight)

namespace {

using CollectionGetter = HRESULT (ZEKIANXLightSet::*)(const ZEKLightCollection**);

template <class List>
void InsertAtFront(List* list, const ZEKLightCollection* collection) {
  if (collection != nullptr) ListFiller(list, Insert::AtFront).AddAll(*collection);
}

template <class List>
HRESULT GetCollection(IUnknown* set, CollectionGetter get, List** list, GivenList given) {
  if (set == nullptr || !OpenList(list, given)) return E_FAIL;
  InsertAtFront(*list, CollectionOf(set, get));
  return S_OK;
}

HRESULT GetText(IUnknown* set, HRESULT (ZEKIANXLightSet::*get)(wchar_t**), wchar_t** text) {
  return text != nullptr ? Forward(set, get, text) : E_FAIL;
}

}  // namespace

HRESULT GetSetComponents(IUnknown* set, ZEKIANXList** list, GivenList given) {
  if (set == nullptr || !OpenList(list, given)) return E_FAIL;
  const ZEKIANXLightSet_var light_set{set};
  const ZEKLightCollection* annotations = light_set ? light_set->GetANXList() : nullptr;
  if (annotations == nullptr) return S_OK;
  InsertAtFront(*list, annotations);
  InsertAtFront(*list, CollectionOf(set, &ZEKIANXLightSet::GetRefFrameList));
  InsertAtFront(*list, CollectionOf(set, &ZEKIANXLightSet::GetAttributeList));
  return S_OK;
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
  // A failure takes back the lists that this call made, and leaves the caller's own as they were.
  const ListOutput first = EnsureList(answering);
  if (first == ListOutput::Failed) return E_FAIL;
  ListOutput second = ListOutput::Failed;
  const auto fail = [&] {
    if (first == ListOutput::Created) DropList(answering);
    if (second == ListOutput::Created) DropList(others);
    return E_FAIL;
  };
  second = EnsureList(others);
  if (second == ListOutput::Failed) return fail();

  ZEKIANXList_var input = NewList(*answering);
  ZEKIANXList_var matching = NewList<ZEKIANXList>();
  if (!input || !matching) return fail();
  if (CountOf(input) == 0) GetSetComponents(set, input.InOut(), GivenList::Keep);
  DropList(answering);
  *answering = matching.Detach();

  unsigned int rank = 0;
  for (const auto& component : ItemsOf(input)) {
    if (component) (Answers(component, iid) ? *answering : *others)->Add(rank++, component);
  }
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
