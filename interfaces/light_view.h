// The data of light views.
#pragma once

#include "interfaces/light_object.h"
#include "platform/object/interface.h"

// Declares the interface through which a light view's plane, annotations, section data and
// clipping are read and, in part, written. Each named method has a default body that gives
// E_NOTIMPL or null and leaves its output arguments untouched, so callers must check the result
// before they use an output. S_FALSE counts as success for SUCCEEDED, so only a comparison with
// S_OK tells that a reframe area or clipping is there.
ZEK_HANDLES(ZEKIANXLightView)

class ZEKIANXLightView : public ZEKBaseUnknown {
  ZEK_MODULE_INTERFACE(ZEKIANXLightView, "{75C87788-2A96-439D-A4AA-EECCC9FBF036}")
  virtual HRESULT GetOrigin(double* x, double* y, double* z) { return E_NOTIMPL; }
  virtual HRESULT GetNormal(double* x, double* y, double* z) { return E_NOTIMPL; }
  // The numbers are positions in the virtual table: GetOrigin is 16, GetNormal 17, this gap 18 and
  // GetDirection 19. Adding, removing or reordering a virtual method shifts all that follow and
  // breaks callers built against the old layout.
  ZEK_UNNAMED_SLOTS(18)
  /// The second, vertical direction of the plane.
  virtual HRESULT GetDirection(double* x, double* y, double* z) { return E_NOTIMPL; }
  virtual HRESULT SetOrigin(double x, double y, double z) { return E_NOTIMPL; }
  virtual HRESULT SetNormal(double x, double y, double z) { return E_NOTIMPL; }
  virtual HRESULT SetDirection(double x, double y, double z) { return E_NOTIMPL; }
  // There is no HRESULT here, so null is the only sign that no list is available.
  virtual const ZEKLightCollection* GetANXList() { return nullptr; }
  virtual HRESULT AddANX(IUnknown* annotation) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(25, 26, 27, 28, 29, 30)
  /// The views of an extraction view.
  virtual HRESULT GetViewList(const ZEKLightCollection** views) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(32)
  virtual HRESULT IsExtractionView(ZEKBoolean* flag) { return E_NOTIMPL; }
  virtual HRESULT SetExtractionView(ZEKBoolean flag) { return E_NOTIMPL; }
  virtual HRESULT GetSectionType(int* type) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(36)
  virtual HRESULT GetSectionPlaneOrigin(double* x, double* y, double* z) { return E_NOTIMPL; }
  virtual HRESULT SetSectionPlaneOrigin(double x, double y, double z) { return E_NOTIMPL; }
  virtual HRESULT GetSectionPlaneNormal(double* x, double* y, double* z) { return E_NOTIMPL; }
  virtual HRESULT SetSectionPlaneNormal(double x, double y, double z) { return E_NOTIMPL; }
  /// Three coordinates per point.
  virtual const ZEKRawColldouble* GetSectionProfilePoints() { return nullptr; }
  // One call stands for one point, so two points make six values in GetSectionProfilePoints.
  virtual HRESULT AddSectionProfilePoint(double x, double y, double z) { return E_NOTIMPL; }
  /// The view's one hatch representation, not counted.
  virtual HRESULT GetRepList(ZEKRep** hatch) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(44)
  virtual HRESULT GetAttributes(wchar_t** attribute_string) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(46, 47, 48)
  /// S_FALSE when the view has none.
  virtual HRESULT GetReframeArea(double corner[2], double* width, double* length) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(50)
  /// As `ZEKINOLClippingView`; S_FALSE when the view is not clipped.
  virtual HRESULT GetClippingData(ZEKBoolean& circular, ZEKRawCollPV& points, double& radius) { return E_NOTIMPL; }
  // Keeps GetVersion at position 54, after GetClippingData at 51.
  ZEK_UNNAMED_SLOTS(52, 53)
  virtual HRESULT GetVersion(int& version) { return E_NOTIMPL; }
};
