// Annotation sets. The second argument of the list queries is always 0.
#pragma once

#include "interfaces/lists.h"
#include "platform/object/interface.h"

// Declares the interfaces through which callers query an annotation set for its members, views,
// captures, standards and attributes. ZEKINOLSet and ZEKIANXSet offer many of the same queries,
// but at different places in the method table and partly with other arguments, so a pointer to one
// must not be cast to the other. The slot numbers count virtual methods, and the first one after
// the base is 16. A method added, removed or moved shifts those after it, and callers would then
// reach the wrong method.
ZEK_HANDLES(ZEKIANXText)
ZEK_HANDLES(ZEKINOLSet, ZEKIANXSet, ZEKINOLSemanticStandards, ZEKINOLTechnoAttributesProvider, ZEKINOLResultSet,
            ZEKIANXSetManager)

class ZEKINOLSet : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKINOLSet)
  ZEK_UNNAMED_SLOTS(16)
  /// Splits the first list, or all components when it is empty.
  virtual HRESULT SplitComponentsByInterface(ZEKIANXList** answering, const IID& iid, ZEKIANXList** others) {
    // The default writes neither output, so callers preset their pointers and test the result
    // before they read them.
    return E_NOTIMPL;
  }
  /// Annotations, reference frames and technological attributes.
  virtual HRESULT GetComponents(ZEKIANXList** list, int mode) { return E_NOTIMPL; }
  // Overloads share one name: a derived class that overrides just one of them hides the other from
  // calls made through the derived type.
  virtual HRESULT GetComponents(ZEKIANXList** list) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(20)
  virtual HRESULT GetGeometries(ZEKIANXGeometryList** list, int mode = 0) { return E_NOTIMPL; }
  virtual HRESULT GetAttributes(ZEKIANXAttributeList** list) { return E_NOTIMPL; }
  virtual HRESULT GetTTRSList(ZEKITTRSList** list) { return E_NOTIMPL; }
  virtual HRESULT GetTTRSList(ZEKITTRSList** list, int mode) { return E_NOTIMPL; }
  /// The caller frees the text (`KernelText`).
  virtual HRESULT GetParentStandard(wchar_t** standard) { return E_NOTIMPL; }
  /// The caller frees the text (`KernelText`).
  virtual HRESULT GetStandard(wchar_t** standard) { return E_NOTIMPL; }
  virtual HRESULT GetViews(ZEKIANXViewList** list, int mode = 0) { return E_NOTIMPL; }
  virtual HRESULT GetExtractionViews(ZEKIANXViewList** list) { return E_NOTIMPL; }
  // The view comes out as a plain IUnknown, so a caller has to query it for a view interface
  // before using it as one.
  virtual HRESULT GetCurrentView(IUnknown** view) { return E_NOTIMPL; }
  virtual HRESULT SetCurrentView(IUnknown* view, ZEKBoolean flag) { return E_NOTIMPL; }
  virtual HRESULT GetCaptures(ZEKINOLCaptureList** list, int mode = 0) { return E_NOTIMPL; }
  /// The product object that the set annotates.
  virtual HRESULT GetObjectAt49(IUnknown** product) { return E_NOTIMPL; }
  virtual HRESULT GetSetType(int* type) { return E_NOTIMPL; }
  virtual HRESULT GetBodyInfoFlagA(ZEKBoolean* flag) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(35)
  virtual HRESULT GetValueAt36(int* value) { return E_NOTIMPL; }
  // Sixteen places, 37 to 52, are held here, which puts GetBodyInfoFlagB at 53.
  ZEK_UNNAMED_SLOTS(37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52)
  virtual HRESULT GetBodyInfoFlagB(ZEKBoolean* flag) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(54, 55)
  /// Appends code, year and title of each.
  virtual HRESULT GetReferenceStandards(ZEKListValZEKUnicodeString& texts) { return E_NOTIMPL; }
  virtual HRESULT GetContextType(int& type) { return E_NOTIMPL; }
  virtual HRESULT SetContextType(int type) { return E_NOTIMPL; }
  virtual HRESULT GetShiftTolZoneThumbnailImageName(ZEKUnicodeString& name) { return E_NOTIMPL; }
  // With 60 to 67 held, GetValueAt70 lands on 68 and GetUncutSupport on 69. The number in a
  // method's name is therefore no guide to its slot; count from the nearest held number instead.
  ZEK_UNNAMED_SLOTS(60, 61, 62, 63, 64, 65, 66, 67)
  virtual HRESULT GetValueAt70() { return E_NOTIMPL; }
  virtual HRESULT GetUncutSupport(ZEKBoolean& flag) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(70)
};

// Shares query names with ZEKINOLSet but not its layout: GetCurrentView is at 26 here and at 29
// there, and SetCurrentView takes no flag. Callers that handle both kinds of set need a separate
// branch for each interface.
class ZEKIANXSet : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIANXSet)
  virtual bool QueryAt16() { return false; }
  ZEK_UNNAMED_SLOTS(17)
  virtual HRESULT GetComponents(ZEKIANXList** list) { return E_NOTIMPL; }
  virtual HRESULT GetGeometries(ZEKIANXGeometryList** list) { return E_NOTIMPL; }
  virtual HRESULT GetTTRSList(ZEKITTRSList** list) { return E_NOTIMPL; }
  /// The caller frees the text (`KernelText`).
  virtual HRESULT GetParentStandard(wchar_t** standard) { return E_NOTIMPL; }
  /// The caller frees the text (`KernelText`).
  virtual HRESULT GetStandard(wchar_t** standard) { return E_NOTIMPL; }
  virtual HRESULT GetSpecificationType(int* type) { return E_NOTIMPL; }
  // Returns its answer directly rather than through an HRESULT, so the default 0 cannot be told
  // from a real answer of 0.
  virtual int QueryAt24() { return 0; }
  virtual HRESULT GetViews(ZEKIANXViewList** list) { return E_NOTIMPL; }
  virtual HRESULT GetCurrentView(IUnknown** view) { return E_NOTIMPL; }
  virtual HRESULT SetCurrentView(IUnknown* view) { return E_NOTIMPL; }
  virtual HRESULT GetCaptures(ZEKIANXCaptureList** list) { return E_NOTIMPL; }
  // Sits at 29, against 32 for the method of the same name in ZEKINOLSet.
  virtual HRESULT GetObjectAt49(IUnknown** product) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(30, 31, 32, 33)
};

class ZEKINOLSemanticStandards : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKINOLSemanticStandards)
  virtual HRESULT GetReferenceStandards(ZEKListValZEKUnicodeString& texts) { return E_NOTIMPL; }
};

class ZEKINOLTechnoAttributesProvider : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKINOLTechnoAttributesProvider)
  /// The root of the attribute tree, which answers `ZEKITechnoAttributeProvider`.
  virtual HRESULT GetTechnoAttributes(ZEKBaseUnknown_var& root) { return E_NOTIMPL; }
};

/// A light set produced for a target.
class ZEKINOLResultSet : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKINOLResultSet)
  virtual HRESULT SetResultFlag(const ZEKBoolean* flag) { return E_NOTIMPL; }
  virtual HRESULT Reset() { return E_NOTIMPL; }
};

class ZEKIANXSetManager : public ZEKBaseUnknown {
  // The four integers after the output are unnamed and default to 0, so a call that passes the
  // list alone sends four zeros.
  ZEK_INTERFACE(ZEKIANXSetManager)
  virtual HRESULT GetSets(ZEKIANXList** sets, int = 0, int = 0, int = 0, int = 0) { return E_NOTIMPL; }
};
