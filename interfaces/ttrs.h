// TTRS, the groups of surfaces that annotations rest on, and their geometric elements (RGE).
#pragma once

#include "platform/object/interface.h"

ZEK_HANDLES(ZEKITTRS, ZEKINOLTTRS, ZEKIRGE)

class ZEKITTRS : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKITTRS)
  virtual HRESULT GetTTRSClass(int* ttrs_class) { return E_NOTIMPL; }
  /// Not 0 when the components are TTRS; else they are RGE.
  virtual int IsComposite() { return 0; }
  /// Appends.
  virtual HRESULT GetComponents(ZEKListValZEKBaseUnknown_var& components) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(19, 20, 21, 22, 23, 24, 25, 26)
  virtual int Slot27() { return 0; }
  ZEK_UNNAMED_SLOTS(28)
};

class ZEKINOLTTRS : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKINOLTTRS)
  virtual HRESULT GetTTRSClass(int* ttrs_class) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(17, 18)
  virtual int IsComposite() { return 0; }
  virtual HRESULT GetComponents(ZEKListValZEKBaseUnknown_var& components) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35)
  virtual int Slot36() { return 0; }
  virtual int Slot37() { return 0; }
  virtual int Slot38() { return 0; }
  ZEK_UNNAMED_SLOTS(39)
  /// Appends one `ZEKRawCollint` per path, which the caller deletes.
  virtual HRESULT GetGeometricPathIds(ZEKRawCollPV& paths) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(41, 42, 43, 44, 45, 46, 47)
  virtual bool Slot48() { return false; }
  virtual bool Slot49() { return false; }
  ZEK_UNNAMED_SLOTS(50)
  /// Per linked path, the physical ids that lead to its component, and the `ZEKRawCollint` inside it, which stays the
  /// TTRS's.
  virtual HRESULT GetExtLinkPhysicalIdPaths(ZEKListValZEKListValZEKUnicodeString& components, ZEKRawCollPV& paths) {
    return E_NOTIMPL;
  }
};

class ZEKIRGE : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIRGE)
  virtual HRESULT GetGeometry(ZEKBaseUnknown_var& geometry) { return E_NOTIMPL; }
};
