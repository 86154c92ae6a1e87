// Dimensions and their modifiers.
#pragma once

#include "interfaces/lists.h"
#include "platform/object/interface.h"

// Lays out the virtual method tables through which dimensions give their limits, tolerance texts,
// modifiers and basic dimensions. Each named method returns E_NOTIMPL until a derived class
// overrides it, and that default leaves the outputs unwritten, so a caller must test the HRESULT
// before it reads a value. Position counts as much as name: the unnamed slots hold places in the
// table, so the order of the declarations is part of the contract.
ZEK_HANDLES(ZEKIANXLinearDimension, ZEKIANXDimensionLimits, ZEKINOLDimensionValues, ZEKIANXToleranceGeneralValue,
            ZEKIANXDimensionPattern, ZEKIANXEnvelopCondition, ZEKIANXControledRadius, ZEKIANXIndependency,
            ZEKIANXBasicDim, ZEKIANXAssociatedBasicDim, ZEKINOLISOSizesModifiers, ZEKIANXISOSizesModifiers)

ZEK_MARKER_INTERFACE(ZEKIANXDimension)
ZEK_MARKER_INTERFACE(ZEKIANXNonSemanticDimension)
ZEK_MARKER_INTERFACE(ZEKIANXAngularDimension)
ZEK_MARKER_INTERFACE(ZEKIANXSecondLinearDim)
ZEK_MARKER_INTERFACE(ZEKIANXChamferDimension)
ZEK_MARKER_INTERFACE(ZEKIANXOrientedLinearDimension)
ZEK_MARKER_INTERFACE(ZEKIANXOrientedAngularDimension)

class ZEKIANXLinearDimension : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIANXLinearDimension)
  ZEK_UNNAMED_SLOTS(16)
};

// Slots are counted from 16, right after those of ZEKBaseUnknown: 16 and 17 are held, SetLimits is
// 18, GetLimits 19, 20 is held, and so GetValueAt21 lands on 21. A method added or removed in the
// middle would shift all that follow, and callers built against the old table would reach the
// wrong one.
class ZEKIANXDimensionLimits : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIANXDimensionLimits)
  ZEK_UNNAMED_SLOTS(16, 17)
  virtual HRESULT SetLimits(double first, double second) { return E_NOTIMPL; }
  virtual HRESULT GetLimits(double* first, double* second) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(20)
  virtual HRESULT GetValueAt21(double* value) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(22)
  virtual HRESULT GetLimitsText(wchar_t** text) { return E_NOTIMPL; }
  /// The third value that goes with the two limits.
  virtual HRESULT GetValueAt24(double* value) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(25, 26, 27, 28)
  virtual HRESULT GetToleranceStandardName(ZEKUnicodeString& name) { return E_NOTIMPL; }
};

// GetLimits has the same signature as in ZEKIANXDimensionLimits but sits at slot 16 instead of 19,
// so a pointer to one interface can't stand in for the other.
class ZEKINOLDimensionValues : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKINOLDimensionValues)
  virtual HRESULT GetLimits(double* first, double* second) { return E_NOTIMPL; }
  /// 1 or 2.
  virtual HRESULT GetSubType(int* subtype) { return E_NOTIMPL; }
};

class ZEKIANXToleranceGeneralValue : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIANXToleranceGeneralValue)
  /// The class of the general tolerance, within the tolerance standard.
  virtual HRESULT GetGeneralValueText(wchar_t** text) { return E_NOTIMPL; }
};

class ZEKIANXDimensionPattern : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIANXDimensionPattern)
  virtual HRESULT GetDimensionPattern(int* count) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(17)
};

class ZEKIANXEnvelopCondition : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIANXEnvelopCondition)
  ZEK_UNNAMED_SLOTS(16)
  virtual HRESULT GetEnvelopCondition(int* value) { return E_NOTIMPL; }
};

class ZEKIANXControledRadius : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIANXControledRadius)
  ZEK_UNNAMED_SLOTS(16)
  virtual HRESULT GetControledRadius(int* value) { return E_NOTIMPL; }
};

// The getter sits at slot 17, as in ZEKIANXEnvelopCondition and ZEKIANXControledRadius, but writes
// a ZEKBoolean where those write an int.
class ZEKIANXIndependency : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIANXIndependency)
  ZEK_UNNAMED_SLOTS(16)
  virtual HRESULT GetIndependency(ZEKBoolean* flag) { return E_NOTIMPL; }
};

class ZEKIANXBasicDim : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIANXBasicDim)
  /// The annotations, reference frames and geometries that the basic dimension refers to.
  virtual HRESULT GetAssociatedANXs(ZEKIANXList** list) { return E_NOTIMPL; }
};

class ZEKIANXAssociatedBasicDim : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIANXAssociatedBasicDim)
  ZEK_UNNAMED_SLOTS(16)
  virtual HRESULT GetBasicDimensions(ZEKIANXList** list) { return E_NOTIMPL; }
};

class ZEKINOLISOSizesModifiers : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKINOLISOSizesModifiers)
  ZEK_UNNAMED_SLOTS(16, 17, 18, 19, 20, 21)
  /// Appends those of the upper limit (group 0) or the lower limit (group 1).
  virtual HRESULT GetModifiers(int group, ZEKListValZEKBaseUnknown_var& modifiers) { return E_NOTIMPL; }
  // Holds 51 places, 23 to 73, behind GetModifiers at 22.
  ZEK_UNNAMED_SLOTS(23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47,
                    48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72,
                    73)
};

class ZEKIANXISOSizesModifiers : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIANXISOSizesModifiers)
  ZEK_UNNAMED_SLOTS(16, 17, 18, 19, 20, 21)
  virtual HRESULT GetModifiers(int group, ZEKListValZEKBaseUnknown_var& modifiers) { return E_NOTIMPL; }
  /// Appends group 0, then group 1.
  virtual HRESULT GetAllModifiers(ZEKListValZEKBaseUnknown_var& modifiers) { return E_NOTIMPL; }
  // Differs from GetAllModifiers in position only, as far as the signature goes: that one is slot
  // 23, this one 24.
  virtual HRESULT GetAllModifiersAt24(ZEKListValZEKBaseUnknown_var& modifiers) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(25)
};
