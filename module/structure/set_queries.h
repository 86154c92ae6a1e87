// The queries on a light set, shared by the set extension and the result-set services.
//
// A list query answers E_FAIL for a null set or output. An object that is no light set adds nothing, and that is no
// failure. A query during which memory ran out answers E_OUTOFMEMORY, and leaves the output as it was.
#pragma once

#include "module/annotation/light_access.h"
#include "platform/object/allocator.h"

/// What a query does with a list that its output already holds.
enum class GivenList {
  Refuse,  ///< releases it, clears the output and answers E_FAIL
  Keep,    ///< inserts ahead of its elements
};

/// Whether a query may fill the output: false when there is none, or when it holds a list that the query refuses,
/// which is then released.
template <class List>
bool CanFill(List** list, GivenList given) {
  if (list == nullptr) return false;
  if (*list == nullptr || given == GivenList::Keep) return true;
  DropList(list);
  return false;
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
