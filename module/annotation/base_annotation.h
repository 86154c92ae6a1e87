// What `ZEKIANX` answers alike on light annotations and light reference frames.
#pragma once

#include "interfaces/annotation.h"
#include "module/annotation/attribute_cut.h"
#include "module/annotation/light_access.h"
#include "platform/object/binding.h"
#include "platform/object/boundary.h"

/// The operations on the object's URL links. Each answers E_FAIL for a null argument or an object without links.
HRESULT GetURLCountOf(ZEKBaseUnknown* light_object, int* count);
/// The position counts from 1; E_FAIL when there is no URL there.
HRESULT GetURLOf(ZEKBaseUnknown* light_object, int position, wchar_t** url);
HRESULT AddURLTo(ZEKBaseUnknown* light_object, const wchar_t* url);

template <class Class>
struct BaseAnnotationTie : Tie<ZEKIANX, Class> {
  HRESULT GetSet(ZEKIANXSet** set) override try {
    ZEK_CALL;
    return GiveOwningSet(this->Self(), set);
  }
  ZEK_BOUNDARY
  HRESULT GetURL(ZEKUnicodeString& text) override try {
    ZEK_CALL;
    return GetHiddenHyperlinkText(this->Self(), text);
  }
  ZEK_BOUNDARY
  HRESULT GetURLCount(int* count) override try {
    ZEK_CALL;
    return GetURLCountOf(this->Self(), count);
  }
  ZEK_BOUNDARY
  HRESULT GetURLAt(int index, wchar_t** url) override try {
    ZEK_CALL;
    return GetURLOf(this->Self(), index, url);
  }
  ZEK_BOUNDARY
  HRESULT AddURL(const wchar_t* url) override try {
    ZEK_CALL;
    return this->Self()->IsAKindOf("ZEKEarlySpecAttr") ? AddURLTo(this->Self(), url) : E_FAIL;
  }
  ZEK_BOUNDARY
};
