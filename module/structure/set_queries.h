// The queries on a light set, shared by the set extension and the result-set services.
//
// A list query answers E_FAIL for a null set or output. An object that is no light set adds nothing, and that is no
// failure. A query during which memory ran out answers E_OUTOFMEMORY, and leaves the output as it was.
#pragma once

#include <vector>

#include "module/annotation/light_access.h"
#include "platform/object/allocator.h"

/// What a query does with a list that its output already holds.
enum class GivenList {
  Refuse,  ///< releases it, clears the output and answers E_FAIL
  Keep,    ///< inserts ahead of its elements
};

/// Makes sure that the output holds a list to fill; false when there is no output, its list was refused, or no list
/// could be made.
template <class List>
bool OpenList(List** list, GivenList given) {
  if (list == nullptr) return false;
  const ListOutput output = EnsureList(list);
  if (output == ListOutput::Failed) return false;
  if (output == ListOutput::Created || given == GivenList::Keep) return true;
  DropList(list);
  return false;
}

/// What a query gathers for a list output before it hands anything out.
template <class List>
using ListElements = std::vector<Var<typename List::ElementType>>;

/// Hands the elements out: in a new list when the output holds none, else into the caller's list. Nothing is handed
/// out when an allocation failed since the watch began, since the elements would then be fewer than the set's.
template <class List>
HRESULT GiveElements(List** list, const ListElements<List>& elements, Insert where, const ZEKAllocationWatch& watch) {
  Var<List> made;
  if (*list == nullptr) made = NewList<List>();
  if (watch.Failed()) return E_OUTOFMEMORY;
  if (!made && *list == nullptr) return E_FAIL;
  ListFiller(made ? made.Get() : *list, where).AddAll(elements);
  if (made) *list = made.Detach();
  return S_OK;
}

/// The technological attributes, then the reference frames, then the annotations.
HRESULT GetSetComponents(IUnknown* set, ZEKIANXList** list, GivenList given);
HRESULT GetSetGeometries(IUnknown* set, ZEKIANXGeometryList** list, GivenList given);
HRESULT GetSetAttributes(IUnknown* set, ZEKIANXAttributeList** list, GivenList given);
HRESULT GetSetTTRS(IUnknown* set, ZEKITTRSList** list, GivenList given);
HRESULT GetSetViews(IUnknown* set, ZEKIANXViewList** list, GivenList given);
HRESULT GetSetCaptures(IUnknown* set, ZEKINOLCaptureList** list, GivenList given);

/// Replaces `answering` by those of its elements that answer the interface, and adds the rest to `others`. An empty
/// first list stands for all components of the set. A failure leaves the caller's lists as they were, and keeps none
/// that it made.
HRESULT SplitSetComponents(IUnknown* set, ZEKIANXList** answering, const IID& iid, ZEKIANXList** others);

/// The light set's own answer; E_FAIL for a null output or an object that is no light set.
HRESULT GetSetStandard(IUnknown* set, wchar_t** standard);
HRESULT GetSetParentStandard(IUnknown* set, wchar_t** standard);
/// S_FALSE for an empty name. Reports, and answers E_UNEXPECTED, when it cannot be read.
HRESULT GetSetThumbnailImageName(IUnknown* set, ZEKUnicodeString& name);
