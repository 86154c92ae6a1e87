// Annotations that carry words or symbols rather than values.
#pragma once

#include "interfaces/lists.h"
#include "platform/object/interface.h"

// Declares the interfaces for annotations made of text, together with markers that only classify
// an annotation by whether it answers them. Text comes out through a wchar_t pointer that the
// default bodies leave unwritten, so callers preset it to null and check the result. Held slots
// keep the named methods at fixed places in the table.
ZEK_HANDLES(ZEKIANXText, ZEKIANXFlagNote, ZEKIANXNoa, ZEKINOLNoa, ZEKIANXRoughness, ZEKIANXSpecialText)

ZEK_MARKER_INTERFACE(ZEKIANXNonSemantic)
ZEK_MARKER_INTERFACE(ZEKIANXNonSemanticTarget)
ZEK_MARKER_INTERFACE(ZEKIANXNonSemanticDatum)
ZEK_MARKER_INTERFACE(ZEKIANXNonSemanticGDT)
ZEK_MARKER_INTERFACE(ZEKIANXCoordDim)
ZEK_MARKER_INTERFACE(ZEKIANXEdgeOfUndefinedShape)
ZEK_MARKER_INTERFACE(ZEKIANXTransitionSpecification)
ZEK_MARKER_INTERFACE(ZEKIANXWeld)

class ZEKIANXText : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIANXText)
  ZEK_UNNAMED_SLOTS(16)
  virtual HRESULT GetText(wchar_t** text) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(18, 19)
};

class ZEKIANXFlagNote : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIANXFlagNote)
  ZEK_UNNAMED_SLOTS(16)
  virtual HRESULT GetText(wchar_t** text) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(18)
  /// The note's own URL, which is not one of its URL links.
  virtual HRESULT GetURL(wchar_t** url) { return E_NOTIMPL; }
};

// Matches ZEKINOLNoa from slot 16 to 21 and then parts from it: 22 is AddURL here but GetURLCount
// there. A call through the wrong interface would therefore run a different method with different
// arguments.
class ZEKIANXNoa : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIANXNoa)
  ZEK_UNNAMED_SLOTS(16)
  virtual HRESULT GetTrailingText(wchar_t** text) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(18)
  virtual HRESULT GetText(wchar_t** text) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(20)
  virtual HRESULT GetURL(wchar_t** url) { return E_NOTIMPL; }
  virtual HRESULT AddURL(const wchar_t* url) { return E_NOTIMPL; }
};

class ZEKINOLNoa : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKINOLNoa)
  ZEK_UNNAMED_SLOTS(16)
  virtual HRESULT GetTrailingText(wchar_t** text) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(18)
  virtual HRESULT GetText(wchar_t** text) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(20)
  virtual HRESULT GetURL(wchar_t** url) { return E_NOTIMPL; }
  // Gives the bound for GetURLAt: with a count of 3, the valid indexes are 0, 1 and 2.
  virtual HRESULT GetURLCount(int* count) { return E_NOTIMPL; }
  /// The index counts from 0.
  virtual HRESULT GetURLAt(int index, wchar_t** url) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(24, 25)
};

class ZEKIANXRoughness : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIANXRoughness)
  ZEK_UNNAMED_SLOTS(16)
  virtual HRESULT GetFirstInteger(int* value) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(18)
  virtual HRESULT GetSecondInteger(int* value) { return E_NOTIMPL; }
  // Holding 20 puts GetText at 21. Its index starts at 1, unlike the index of GetURLAt in
  // ZEKINOLNoa, which starts at 0.
  ZEK_UNNAMED_SLOTS(20)
  /// The index runs from 1 to 9; the output stays untouched when there is no such text.
  virtual HRESULT GetText(int index, wchar_t** text) { return E_NOTIMPL; }
};

/// A text that points to other annotations.
class ZEKIANXSpecialText : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIANXSpecialText)
  ZEK_UNNAMED_SLOTS(16)
  virtual HRESULT GetAssociatedComponents(ZEKIANXList** list) { return E_NOTIMPL; }
  // Holding 18 puts HasAssociatedComponents at 19. That method returns a plain bool, so false
  // covers both an empty answer and an object that does not implement it.
  ZEK_UNNAMED_SLOTS(18)
  virtual bool HasAssociatedComponents() { return false; }
  ZEK_UNNAMED_SLOTS(20)
};
