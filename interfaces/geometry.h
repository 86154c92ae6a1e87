// Constructed geometries.
#pragma once

#include "interfaces/lists.h"
#include "platform/object/interface.h"

// Gives access to constructed geometries: the TTRS they rest on or represent, their validity,
// their type and the set that holds them. Unless overridden, the HRESULT methods fail with
// E_NOTIMPL and leave the output as it was, so a pointer should start as null and be used only
// after success.
ZEK_HANDLES(ZEKIANXSet)
ZEK_HANDLES(ZEKIANXGeometry, ZEKINOLGeometry, ZEKINOLExtendedCylinder, ZEKIANXCylinder, ZEKIANXPlane)

ZEK_MARKER_INTERFACE(ZEKIANXPoint)
ZEK_MARKER_INTERFACE(ZEKIANXLine)
ZEK_MARKER_INTERFACE(ZEKIANXCircle)

class ZEKIANXGeometry : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIANXGeometry)
  virtual HRESULT GetTTRSList(ZEKITTRSList** list) { return E_NOTIMPL; }
  virtual HRESULT GetRepresentedTTRSList(ZEKITTRSList** list) { return E_NOTIMPL; }
  virtual HRESULT GetValidityValue(int* status) { return E_NOTIMPL; }
  virtual HRESULT GetGeometryTypeChecked(unsigned int* type) { return E_NOTIMPL; }
  virtual HRESULT GetSet(ZEKIANXSet** set) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(21)
};

// Held slots separate the getters, which puts GetTTRSList at 17, GetRepresentedTTRSList at 19 and
// GetValidityValue at 21, against 16, 17 and 18 in ZEKIANXGeometry. The signatures match, the
// tables don't.
class ZEKINOLGeometry : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKINOLGeometry)
  ZEK_UNNAMED_SLOTS(16)
  virtual HRESULT GetTTRSList(ZEKITTRSList** list) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(18)
  virtual HRESULT GetRepresentedTTRSList(ZEKITTRSList** list) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(20)
  virtual HRESULT GetValidityValue(int* status) { return E_NOTIMPL; }
  /// The light type code.
  virtual HRESULT GetGeometryType(unsigned int* type) { return E_NOTIMPL; }
  virtual HRESULT GetSet(ZEKIANXSet** set) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(24, 25, 26)
};

class ZEKINOLExtendedCylinder : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKINOLExtendedCylinder)
  ZEK_UNNAMED_SLOTS(16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28)
  virtual HRESULT GetRefPlaneTTRS(ZEKITTRS** ttrs) { return E_NOTIMPL; }
  // With GetRefPlaneTTRS at 29, these four places bring Slot34 to the number in its name.
  ZEK_UNNAMED_SLOTS(30, 31, 32, 33)
  virtual bool Slot34() { return false; }
  ZEK_UNNAMED_SLOTS(35)
};

class ZEKIANXCylinder : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIANXCylinder)
  /// The geometry that stands for this one in its set.
  virtual HRESULT GetRelatedGeometry(ZEKBaseUnknown_var& geometry) { return E_NOTIMPL; }
};

class ZEKIANXPlane : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIANXPlane)
  /// The geometry that stands for this one in its set.
  virtual HRESULT GetRelatedGeometry(ZEKBaseUnknown_var& geometry) { return E_NOTIMPL; }
};
