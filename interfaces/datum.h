// Datums, datum targets, reference frames and restricted areas.
#pragma once

#include "interfaces/lists.h"
#include "interfaces/ttrs.h"
#include "platform/object/interface.h"

// Declares what datums, datum targets, reference frames and restricted areas answer, mostly in
// pairs of a `ZEKIANX` and a `ZEKINOL` interface that do not derive from each other. The objects
// lead to one another: a frame lists its datums, a datum lists its targets, and a target leads
// back to its datum. Surfaces and directions travel as `ZEKITTRS_var` handles, while objects and
// lists handed out through `T**` are the caller's to release. Operations count from 16 in order of
// declaration, and the two interfaces of a pair may differ in places, signatures and codes.
ZEK_HANDLES(ZEKIANXDatumSimple, ZEKINOLDatumSimple, ZEKIANXDatumTarget, ZEKINOLDatumTarget, ZEKIANXReferenceFrame,
            ZEKIANXAssociatedRefFrame, ZEKIANXRestrictedArea, ZEKINOLRestrictedArea)

ZEK_MARKER_INTERFACE(ZEKIANXDatum)

class ZEKIANXDatumSimple : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIANXDatumSimple)
  ZEK_UNNAMED_SLOTS(16)
  virtual HRESULT GetLabel(wchar_t** label) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(18)
  virtual HRESULT GetDatumTargets(ZEKIANXList** list) { return E_NOTIMPL; }
  // The default bodies leave a flag or handle unwritten, so read it only after the call has
  // succeeded.
  ZEK_UNNAMED_SLOTS(20, 21, 22)
  virtual HRESULT GetContact(ZEKBoolean* flag) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(24)
  virtual HRESULT GetContactFeature(ZEKITTRS_var& ttrs) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(26)
  virtual HRESULT GetTheoSizeFeat(ZEKBoolean* flag) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(28)
  virtual HRESULT GetTheoSizeTorusFeat(ZEKBoolean* flag) { return E_NOTIMPL; }
};

// Agrees with `ZEKIANXDatumSimple` up to `GetDatumTargets`, 19 in both, and then departs from it:
// `GetContact` is 28 here and 23 there.
class ZEKINOLDatumSimple : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKINOLDatumSimple)
  ZEK_UNNAMED_SLOTS(16)
  virtual HRESULT GetLabel(wchar_t** label) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(18)
  virtual HRESULT GetDatumTargets(ZEKIANXList** list) { return E_NOTIMPL; }
  // Takes the same argument as `GetDatumTargets`, so swapping the two would still compile.
  virtual HRESULT GetDatumTargetList(ZEKIANXList** list) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(21, 22, 23, 24, 25)
  virtual HRESULT GetDatumType(int* type) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(27)
  virtual HRESULT GetContact(ZEKBoolean* flag) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(29)
  virtual HRESULT GetContactFeature(ZEKITTRS_var& ttrs) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(31)
  virtual HRESULT GetTheoSizeFeat(ZEKBoolean* flag) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(33)
  virtual HRESULT GetTheoSizeTorusFeat(ZEKBoolean* flag) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(35)
  virtual HRESULT GetProjExtFeat(ZEKBoolean* flag) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(37)
  virtual HRESULT GetProjExtDRFShow(ZEKBoolean* flag) { return E_NOTIMPL; }
  // `GetExtCG` keeps what the list already holds: one list passed to several datums in turn
  // collects the geometries of them all.
  ZEK_UNNAMED_SLOTS(39)
  /// Appends the datum's constructed geometries.
  virtual HRESULT GetExtCG(ZEKListValZEKBaseUnknown_var& geometries) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(41)
};

// `GetAreaSize` writes one number and `GetAreaSizes` two; `GetAreaForm` tells which kind of area
// they measure.
class ZEKIANXDatumTarget : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIANXDatumTarget)
  ZEK_UNNAMED_SLOTS(16)
  virtual HRESULT GetLabel(wchar_t** label) { return E_NOTIMPL; }
  virtual HRESULT GetDatum(ZEKIANXDatumSimple** datum) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(19)
  /// 0 a point, 1 a circle, 2 a rectangle.
  virtual HRESULT GetAreaForm(int* form) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(21)
  virtual HRESULT GetAreaSize(double* size) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(23)
  virtual HRESULT GetAreaSizes(double* first, double* second) { return E_NOTIMPL; }
  // The setter comes first here, at 25, and the getter at 26; `ZEKINOLDatumTarget` has them the
  // other way round. Keep both orders as they are.
  virtual HRESULT SetMovableDirection(ZEKITTRS_var ttrs) { return E_NOTIMPL; }
  virtual HRESULT GetMovableDirection(ZEKITTRS_var& ttrs) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(27)
  virtual HRESULT GetMovable(ZEKBoolean* flag) { return E_NOTIMPL; }
};

// Numbers the area forms one higher than `ZEKIANXDatumTarget`, so a form passed between the two
// has to be converted. A rectangle is 2 there and 3 here; taken over unchanged, the 2 would read
// as a circle.
class ZEKINOLDatumTarget : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKINOLDatumTarget)
  ZEK_UNNAMED_SLOTS(16)
  virtual HRESULT GetLabel(wchar_t** label) { return E_NOTIMPL; }
  virtual HRESULT GetDatum(ZEKIANXDatumSimple** datum) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(19)
  /// 1 a point, 2 a circle, 3 a rectangle.
  virtual HRESULT GetAreaForm(int* form) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(21)
  virtual HRESULT GetAreaSize(double* size) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(23)
  virtual HRESULT GetAreaSizes(double* first, double* second) { return E_NOTIMPL; }
  virtual HRESULT GetMovableDirection(ZEKITTRS_var& ttrs) { return E_NOTIMPL; }
  virtual HRESULT SetMovableDirection(ZEKITTRS_var ttrs) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(27, 28, 29, 30, 31, 32, 33, 34)
};

// Preset all three label pointers to null before `GetLabels`. A frame with only a first label may
// leave the other two as they were, and deleting an uninitialized pointer is undefined, while
// deleting null does nothing.
class ZEKIANXReferenceFrame : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIANXReferenceFrame)
  ZEK_UNNAMED_SLOTS(16)
  /// A label that the frame does not have may be left unwritten.
  virtual HRESULT GetLabels(wchar_t** first, wchar_t** second, wchar_t** third) { return E_NOTIMPL; }
  /// The frame's datums.
  virtual HRESULT GetComponents(ZEKIANXList** list) { return E_NOTIMPL; }
  virtual HRESULT SetTTRS(const ZEKITTRS_var& ttrs) { return E_NOTIMPL; }
  virtual HRESULT GetAxisSystem(ZEKITTRS_var& ttrs) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(21, 22, 23, 24)
};

// Leads from an object to its frame. The frame comes counted, so the caller releases it.
class ZEKIANXAssociatedRefFrame : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIANXAssociatedRefFrame)
  ZEK_UNNAMED_SLOTS(16)
  virtual HRESULT GetReferenceFrame(ZEKIANXReferenceFrame** frame) { return E_NOTIMPL; }
};

// The label is 17 in the count, and the two TTRS are 18 and 19.
class ZEKIANXRestrictedArea : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIANXRestrictedArea)
  ZEK_UNNAMED_SLOTS(16)
  virtual HRESULT GetLabel(wchar_t** label) { return E_NOTIMPL; }
  virtual HRESULT GetFirstTTRS(ZEKITTRS_var& ttrs) { return E_NOTIMPL; }
  virtual HRESULT GetSecondTTRS(ZEKITTRS_var& ttrs) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(20)
};

// Puts the two TTRS first, at 16 and 17, and the label at 20, so code written against the order of
// `ZEKIANXRestrictedArea` does not carry over.
class ZEKINOLRestrictedArea : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKINOLRestrictedArea)
  virtual HRESULT GetFirstTTRS(ZEKITTRS_var& ttrs) { return E_NOTIMPL; }
  virtual HRESULT GetSecondTTRS(ZEKITTRS_var& ttrs) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(18, 19)
  virtual HRESULT GetLabel(wchar_t** label) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(21, 22, 23)
  virtual double Slot24() { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(25)
};
