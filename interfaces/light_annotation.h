// The data of light annotations, reference frames and technological attributes.
#pragma once

#include "interfaces/light_object.h"
#include "interfaces/ttrs.h"
#include "platform/object/interface.h"

ZEK_HANDLES(ZEKIANXLightAnnotation, ZEKIANXLightRefFrame, ZEKIANXLightAttribute)

/// Answered by light annotations and reference frames. An id that the object lacks is left unwritten.
class ZEKIANXLightAnnotation : public IUnknown {
  ZEK_INTERFACE(ZEKIANXLightAnnotation, "{9120ACFC-CC9A-4BD8-BB5F-3BB9A75946A1}")
  virtual HRESULT GetValue(double* value) { return E_NOTIMPL; }
  virtual HRESULT SetValue(double value) { return E_NOTIMPL; }
  /// 0 for an ordinary annotation; 10 + kind for a default annotation.
  virtual HRESULT GetDefAnnotCode(int* code) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(6)
  virtual HRESULT AddTTRSId(int id) { return E_NOTIMPL; }
  /// A list that the caller deletes.
  virtual HRESULT GetTTRSIds(ZEKRawCollint** ids) { return E_NOTIMPL; }
  /// Counted.
  virtual HRESULT GetRefFrame(ZEKIANXLightRefFrame** frame) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(10)
  virtual HRESULT GetAttributes(wchar_t** attribute_string) { return E_NOTIMPL; }
  virtual HRESULT SetAttributes(const wchar_t* attribute_string) { return E_NOTIMPL; }
  /// The whole order group, in group order.
  virtual HRESULT GetGroupComponents(const ZEKLightCollection** members) { return E_NOTIMPL; }
  virtual HRESULT GetAssociatedComponents(const ZEKLightCollection** components) { return E_NOTIMPL; }
  virtual HRESULT GetAssociatedTextId(int* id) { return E_NOTIMPL; }
  virtual HRESULT GetBackgroundColor(float color[3]) { return E_NOTIMPL; }
  /// The free state of a dimension.
  virtual HRESULT GetFreeState(int* value) { return E_NOTIMPL; }
  virtual HRESULT GetConsumable(int* value) { return E_NOTIMPL; }
  /// 1 a dimension with a pattern, 0 a tolerance with unit-basis values, else -1.
  virtual HRESULT GetPatternFlag(int* flag) { return E_NOTIMPL; }
  virtual HRESULT SetPatternFlag(int flag) { return E_NOTIMPL; }
  virtual HRESULT GetContact(ZEKBoolean* flag) { return E_NOTIMPL; }
  virtual HRESULT GetContactFeatureId(int* ttrs_id) { return E_NOTIMPL; }
  virtual HRESULT GetMovable(ZEKBoolean* flag) { return E_NOTIMPL; }
  virtual HRESULT GetMovableDirectionId(int* ttrs_id) { return E_NOTIMPL; }
  virtual HRESULT GetTheoSizeFeat(ZEKBoolean* flag) { return E_NOTIMPL; }
  virtual HRESULT GetTheoSizeTorusFeat(ZEKBoolean* flag) { return E_NOTIMPL; }
  virtual HRESULT GetProjExtFeat(ZEKBoolean* flag) { return E_NOTIMPL; }
  virtual HRESULT GetProjExtDRFShow(ZEKBoolean* flag) { return E_NOTIMPL; }
  /// The annotation's basic dimensions, or what a basic dimension refers to.
  virtual HRESULT GetBasicDimANXIds(ZEKRawCollint& annotation_ids) { return E_NOTIMPL; }
  virtual HRESULT GetBasicDimCGIds(ZEKRawCollint& geometry_ids) { return E_NOTIMPL; }
  virtual HRESULT GetExtCGIds(ZEKRawCollint& geometry_ids) { return E_NOTIMPL; }
  virtual HRESULT GetShiftTolZoneThumbnail(_SEQUENCE_octet& image) { return E_NOTIMPL; }
  /// Not counted.
  virtual HRESULT GetSurfaceNormalRep(ZEKRep** rep) { return E_NOTIMPL; }
  /// Appends to the ids of `GetBasicDimANXIds`.
  virtual HRESULT AddBasicDimANXId(int annotation_id) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59,
                    60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71)
  /// 1 for a profile tolerance whose zone is unequally disposed.
  virtual HRESULT GetBehavior(int* value) { return E_NOTIMPL; }
  /// Appends.
  virtual HRESULT GetComplementaryFeatures(ZEKListValZEKBaseUnknown_var& features) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(74)
  virtual HRESULT GetPrincipalFeature(ZEKBaseUnknown_var& feature) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(76)
  virtual HRESULT SetOrientationPlaneDF(const ZEKBaseUnknown_var& datum) { return E_NOTIMPL; }
  virtual HRESULT SetOrientationPlaneAngleCGIndex(int geometry_id) { return E_NOTIMPL; }
  virtual HRESULT SetOrientationPlaneAngleTED(const ZEKBaseUnknown_var& basic_dimension) { return E_NOTIMPL; }
  virtual HRESULT SetIntersectionPlaneDF(const ZEKBaseUnknown_var& datum) { return E_NOTIMPL; }
  virtual HRESULT SetCollectionPlaneDF(const ZEKBaseUnknown_var& datum) { return E_NOTIMPL; }
  /// This and the next four succeed, the handle untouched, when there is no such feature.
  virtual HRESULT GetOrientationPlaneDF(ZEKBaseUnknown_var& datum) { return E_NOTIMPL; }
  virtual HRESULT GetOrientationPlaneAngleCG(ZEKBaseUnknown_var& geometry) { return E_NOTIMPL; }
  virtual HRESULT GetOrientationPlaneAngleTED(ZEKBaseUnknown_var& basic_dimension) { return E_NOTIMPL; }
  virtual HRESULT GetIntersectionPlaneDF(ZEKBaseUnknown_var& datum) { return E_NOTIMPL; }
  virtual HRESULT GetCollectionPlaneDF(ZEKBaseUnknown_var& datum) { return E_NOTIMPL; }
  /// Appends.
  virtual HRESULT GetISOSizesModifiers(int group, ZEKListValZEKBaseUnknown_var& modifiers) { return E_NOTIMPL; }
  /// Drops the last id of `GetBasicDimANXIds` when it is this one, for a creation that failed after it added it. It
  /// cannot fail. E_FAIL, with nothing done, for any other.
  virtual HRESULT TakeBackBasicDimANXId(int annotation_id) { return E_NOTIMPL; }
  /// Swaps the attribute string with `attribute_string`, so that a change can be undone without asking for memory.
  /// It cannot fail.
  virtual HRESULT ExchangeAttributes(ZEKUnicodeString& attribute_string) { return E_NOTIMPL; }
};

class ZEKIANXLightRefFrame : public IUnknown {
  ZEK_INTERFACE(ZEKIANXLightRefFrame, "{98FC1100-1F48-4787-94CC-7A4B7CA3FED6}")
  virtual HRESULT GetAttributes(wchar_t** attribute_string) { return E_NOTIMPL; }
  virtual HRESULT GetComponentList(const ZEKLightCollection** datums) { return E_NOTIMPL; }
  /// A list that the caller deletes.
  virtual HRESULT GetTTRSIds(ZEKRawCollint** ids) { return E_NOTIMPL; }
  virtual HRESULT GetBasicDimList(const ZEKLightCollection** basic_dimensions) { return E_NOTIMPL; }
  /// Succeeds, the handle untouched, when there is none.
  virtual HRESULT GetAxisSystem(ZEKITTRS_var& ttrs) { return E_NOTIMPL; }
};

class ZEKIANXLightAttribute : public IUnknown {
  ZEK_INTERFACE(ZEKIANXLightAttribute, "{B96EFD11-F0D8-40E4-A63F-8FC495A7C762}")
  ZEK_UNNAMED_SLOTS(3)
  /// A list that the caller deletes.
  virtual HRESULT GetTTRSIds(ZEKRawCollint** ids) { return E_NOTIMPL; }
  virtual HRESULT GetCategory(unsigned short* category) { return E_NOTIMPL; }
  virtual HRESULT SetCategory(unsigned int category) { return E_NOTIMPL; }
};
