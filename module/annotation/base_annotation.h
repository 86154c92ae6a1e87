// What `ZEKIANX` answers alike on light annotations and light reference frames.
#pragma once

#include "interfaces/annotation.h"
#include "module/annotation/attribute_cut.h"
#include "module/annotation/light_access.h"
#include "platform/object/binding.h"

/// The operations on the object's URL links. Each answers E_FAIL for a null argument or an object without links.
HRESULT GetURLCountOf(ZEKBaseUnknown* light_object, int* count);
/// The position counts from 1; E_FAIL when there is no URL there.
HRESULT GetURLOf(ZEKBaseUnknown* light_object, int position, wchar_t** url);
HRESULT AddURLTo(ZEKBaseUnknown* light_object, const wchar_t* url);

template <class Class>
struct BaseAnnotationTie : Tie<ZEKIANX, Class> {
  HRESULT GetSet(ZEKIANXSet** set) override { return GiveOwningSet(this->Self(), set); }
  HRESULT GetURL(ZEKUnicodeString& text) override { return GetHiddenHyperlinkText(this->Self(), text); }
  HRESULT GetURLCount(int* count) override { return GetURLCountOf(this->Self(), count); }
  HRESULT GetURLAt(int index, wchar_t** url) override { return GetURLOf(this->Self(), index, url); }
  HRESULT AddURL(const wchar_t* url) override {
    return this->Self()->IsAKindOf("ZEKEarlySpecAttr") ? AddURLTo(this->Self(), url) : E_FAIL;
  }
};
