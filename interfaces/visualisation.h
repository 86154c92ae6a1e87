// How annotation objects are shown.
#pragma once

#include "interfaces/lists.h"
#include "platform/object/interface.h"

class ZEKRep;
ZEK_HANDLES(ZEKIANXText)
ZEK_HANDLES(ZEKIANXAssociatedTextVisu, ZEKIANXAssociatedDimVisu, ZEKIANXVisuSource, ZEKINOLAnnotationTextProperties,
            ZEKINOLParallelOnScreen, ZEKINOLThumbnail, ZEKINOLSetVisuManagement)

/// Only shown inside the group of another annotation.
ZEK_MARKER_INTERFACE(ZEKIANXDimVisu)
ZEK_MARKER_INTERFACE(ZEKIANXTextVisu)

class ZEKIANXAssociatedTextVisu : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIANXAssociatedTextVisu)
  virtual HRESULT Slot16(ZEKUnicodeString text) { return E_NOTIMPL; }
  virtual HRESULT GetAssociatedComponent(ZEKIANXComponent** component, ZEKUnicodeString& text) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(18)
  virtual HRESULT GetAssociatedText(ZEKIANXText** text) { return E_NOTIMPL; }
};

class ZEKIANXAssociatedDimVisu : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIANXAssociatedDimVisu)
  virtual HRESULT GetAssociatedDimensions(ZEKIANXList** list) { return E_NOTIMPL; }
};

/// The representations that an object holds beside its 3D one. They stay the object's, and may be null.
class ZEKIANXVisuSource : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIANXVisuSource)
  virtual ZEKRep* GetAlternativeTextRep() { return nullptr; }
  virtual ZEKRep* Get2DRep() { return nullptr; }
};

class ZEKINOLAnnotationTextProperties : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKINOLAnnotationTextProperties)
  /// Exactly S_OK when the annotation is blanked.
  virtual HRESULT GetBlankingMode(int& mode) { return E_NOTIMPL; }
};

class ZEKINOLParallelOnScreen : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKINOLParallelOnScreen)
  virtual HRESULT GetIsParallel(ZEKBoolean& flag) { return E_NOTIMPL; }
  virtual HRESULT GetIsZoomable(ZEKBoolean& flag) { return E_NOTIMPL; }
};

class ZEKINOLThumbnail : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKINOLThumbnail)
  /// Image 1 of a view or capture; images 2, 3 and 4 of a set.
  virtual HRESULT GetImage(_SEQUENCE_octet& image, int number) { return E_NOTIMPL; }
};

class ZEKINOLSetVisuManagement : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKINOLSetVisuManagement)
  /// A set is told 17 before its objects are visualised, and 18 after.
  virtual HRESULT SetVisuState(int state, int mode) { return E_NOTIMPL; }
};
