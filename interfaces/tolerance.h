// Geometric tolerances and their modifiers.
#pragma once

#include "platform/object/interface.h"

// Declares what a geometric tolerance can be asked. The marker interfaces sort it into families
// and kinds by whether it answers them, and the interfaces with methods read its zone, values and
// modifiers. A tolerance is queried for one interface at a time, and failing to get one is a
// normal outcome that callers must handle. The held slot numbers fix the place of the methods
// after them, so the order of declarations is part of the contract.
ZEK_HANDLES(ZEKIANXToleranceZone, ZEKINOLToleranceZone, ZEKIANXCompositeTolerance, ZEKIANXProjectedToleranceZone,
            ZEKIANXShiftedProfileTolerance, ZEKIANXToleranceUnitBasisValue, ZEKIANXMaterialCondition, ZEKIANXFreeState,
            ZEKIANXStatisticalTolerancing, ZEKIANXReciprocity, ZEKIANXThreadGeometrySpecification,
            ZEKIANXIndividualElementControl, ZEKIANXToleranceAuxFeatIndicator)

ZEK_MARKER_INTERFACE(ZEKIANXForm)
ZEK_MARKER_INTERFACE(ZEKIANXStraightness)
ZEK_MARKER_INTERFACE(ZEKIANXFlatness)
ZEK_MARKER_INTERFACE(ZEKIANXCircularity)
ZEK_MARKER_INTERFACE(ZEKIANXCylindricity)
ZEK_MARKER_INTERFACE(ZEKIANXProfileOfAnyLine)
ZEK_MARKER_INTERFACE(ZEKIANXProfileOfASurface)

ZEK_MARKER_INTERFACE(ZEKIANXOrientation)
ZEK_MARKER_INTERFACE(ZEKIANXParallelism)
ZEK_MARKER_INTERFACE(ZEKIANXPerpendicularity)
ZEK_MARKER_INTERFACE(ZEKIANXAngularity)

ZEK_MARKER_INTERFACE(ZEKIANXPosition)
ZEK_MARKER_INTERFACE(ZEKIANXTruePosition)
ZEK_MARKER_INTERFACE(ZEKIANXPatternTruePos)
ZEK_MARKER_INTERFACE(ZEKIANXConcentricity)
ZEK_MARKER_INTERFACE(ZEKIANXSymmetry)
ZEK_MARKER_INTERFACE(ZEKIANXPositionOfAnyLine)
ZEK_MARKER_INTERFACE(ZEKIANXPositionOfASurface)

ZEK_MARKER_INTERFACE(ZEKIANXRunOut)
ZEK_MARKER_INTERFACE(ZEKIANXCircularRunOut)
ZEK_MARKER_INTERFACE(ZEKIANXTotalRunOut)

class ZEKIANXToleranceZone : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIANXToleranceZone)
  ZEK_UNNAMED_SLOTS(16)
  virtual HRESULT SetValue(double value) { return E_NOTIMPL; }
  // Holding 18 puts GetValue at 19. Its default mode of 1 is taken from the static type at the
  // call, so a default declared on an override has no effect on calls made through this interface.
  ZEK_UNNAMED_SLOTS(18)
  virtual HRESULT GetValue(double* value, int mode = 1) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(20)
  virtual HRESULT GetZoneInteger(int* value) { return E_NOTIMPL; }
  // Six places, 22 to 27, are held, which puts GetAnyCrossSection at 28.
  ZEK_UNNAMED_SLOTS(22, 23, 24, 25, 26, 27)
  virtual HRESULT GetAnyCrossSection(ZEKBoolean* flag) { return E_NOTIMPL; }
};

// Offers nearly the same queries as ZEKIANXToleranceZone, but in other places: slot 17 is GetValue
// here and SetValue there. Calling through the wrong interface could therefore change a tolerance
// that was only meant to be read.
class ZEKINOLToleranceZone : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKINOLToleranceZone)
  virtual HRESULT SetValue(double value) { return E_NOTIMPL; }
  virtual HRESULT GetValue(double* value) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(18)
  virtual HRESULT GetZoneInteger(int* value) { return E_NOTIMPL; }
  // GetAnyCrossSection follows at 26, two places earlier than in ZEKIANXToleranceZone.
  ZEK_UNNAMED_SLOTS(20, 21, 22, 23, 24, 25)
  virtual HRESULT GetAnyCrossSection(ZEKBoolean* flag) { return E_NOTIMPL; }
  // Keeps Slot28 at the place that its name states.
  ZEK_UNNAMED_SLOTS(27)
  virtual HRESULT Slot28(ZEKBaseUnknown_var object) { return E_NOTIMPL; }
};

class ZEKIANXCompositeTolerance : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIANXCompositeTolerance)
  ZEK_UNNAMED_SLOTS(16)
  virtual HRESULT GetValue(double* value) { return E_NOTIMPL; }
  // Separates the double at 17 from the integer at 19; the two are read by separate calls and can
  // fail independently.
  ZEK_UNNAMED_SLOTS(18)
  virtual HRESULT GetIntegerValue(int* value) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(20, 21, 22, 23)
};

// GetPoints fills memory that the caller supplies. The 3 in its parameters is not enforced by the
// language, since they are really pointers, so both arrays need room for three doubles.
class ZEKIANXProjectedToleranceZone : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIANXProjectedToleranceZone)
  /// Fills the caller's arrays.
  virtual HRESULT GetPoints(double first[3], double second[3]) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(17)
  virtual HRESULT GetValue(double* value) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(19)
};

// Unlike ZEKIANXProjectedToleranceZone, hands out arrays that become the caller's. Preset the
// pointers to null, because the default bodies leave them unwritten and deleting an unset pointer
// is undefined.
class ZEKIANXShiftedProfileTolerance : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIANXShiftedProfileTolerance)
  ZEK_UNNAMED_SLOTS(16)
  virtual HRESULT GetValue(double* value, int mode = 1) { return E_NOTIMPL; }
  /// An array of three that the caller deletes.
  virtual HRESULT GetPoint(double** point) { return E_NOTIMPL; }
  /// Two arrays of three that the caller deletes.
  virtual HRESULT GetPoints(double** first, double** second) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(20, 21)
};

class ZEKIANXToleranceUnitBasisValue : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIANXToleranceUnitBasisValue)
  ZEK_UNNAMED_SLOTS(16)
  virtual HRESULT GetUnitBasisValues(double* first, double* second) { return E_NOTIMPL; }
};

class ZEKIANXMaterialCondition : public ZEKBaseUnknown {
  // Slots 16 to 18 are held, so GetMaterialCondition is at 19. Its mode defaults to 0, whereas
  // GetValue of ZEKIANXToleranceZone defaults to 1.
  ZEK_INTERFACE(ZEKIANXMaterialCondition)
  ZEK_UNNAMED_SLOTS(16, 17, 18)
  virtual HRESULT GetMaterialCondition(int* value, int mode = 0) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(20, 21, 22, 23, 24, 25)
};

class ZEKIANXFreeState : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIANXFreeState)
  ZEK_UNNAMED_SLOTS(16)
  virtual HRESULT GetFreeState(int* value) { return E_NOTIMPL; }
};

class ZEKIANXStatisticalTolerancing : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIANXStatisticalTolerancing)
  ZEK_UNNAMED_SLOTS(16)
  virtual HRESULT GetStatisticalTolerancing(ZEKBoolean* flag) { return E_NOTIMPL; }
};

class ZEKIANXReciprocity : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIANXReciprocity)
  ZEK_UNNAMED_SLOTS(16)
  virtual HRESULT GetReciprocity(ZEKBoolean* flag) { return E_NOTIMPL; }
};

// A value of 0 is an answer and not a failure, so callers test the HRESULT first and the value
// second.
class ZEKIANXThreadGeometrySpecification : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIANXThreadGeometrySpecification)
  ZEK_UNNAMED_SLOTS(16)
  /// 0 for none, else 1 to 3.
  virtual HRESULT GetThreadGeometrySpecification(int* value) { return E_NOTIMPL; }
};

class ZEKIANXIndividualElementControl : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIANXIndividualElementControl)
  ZEK_UNNAMED_SLOTS(16)
  /// 0 for none, else 1 or 2.
  virtual HRESULT GetIndividualElementControl(int* value) { return E_NOTIMPL; }
};

/// The features that orient, intersect or collect the toleranced feature.
class ZEKIANXToleranceAuxFeatIndicator : public ZEKBaseUnknown {
  // The outputs are handles to the base interface, so a caller queries them for the datum,
  // geometry or dimension interface that it needs. Orientation planes have three queries, at 17,
  // 21 and 23; intersection and collection planes have one each, at 25 and 29.
  ZEK_INTERFACE(ZEKIANXToleranceAuxFeatIndicator)
  ZEK_UNNAMED_SLOTS(16)
  virtual HRESULT GetOrientationPlaneDF(ZEKBaseUnknown_var& datum) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(18, 19, 20)
  virtual HRESULT GetOrientationPlaneAngleCG(ZEKBaseUnknown_var& geometry) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(22)
  virtual HRESULT GetOrientationPlaneAngleTED(ZEKBaseUnknown_var& basic_dimension) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(24)
  virtual HRESULT GetIntersectionPlaneDF(ZEKBaseUnknown_var& datum) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(26, 27, 28)
  virtual HRESULT GetCollectionPlaneDF(ZEKBaseUnknown_var& datum) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(30, 31)
};
