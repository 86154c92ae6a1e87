// Views: the planes in which annotations are placed.
#pragma once

#include "interfaces/lists.h"
#include "platform/math/geometry.h"
#include "platform/object/interface.h"

class ZEKRep;
class ZEK3DViewpoint;
ZEK_HANDLES(ZEKIANXSet, ZEKINOLSet)
ZEK_HANDLES(ZEKIANXView, ZEKIANXExtractionView, ZEKINOLClippingView, ZEKINOLClippingForLightModel)

class ZEKIANXView : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIANXView)
  virtual HRESULT GetSet(ZEKIANXSet** set) { return E_NOTIMPL; }
  /// The view's annotations, and those of the views of an extraction view.
  virtual HRESULT GetComponents(ZEKIANXList** list) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(18)
  /// Writes 1 for the current view of the set; the caller presets the flag.
  virtual HRESULT IsCurrentView(ZEKBoolean* flag) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(20, 21, 22, 23)
  /// A plane that the caller deletes.
  virtual HRESULT GetViewPlane(ZEKMathPlane** plane) { return E_NOTIMPL; }
  /// 0 to 3.
  virtual HRESULT GetViewType(int* type) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(26, 27, 28)
  /// The box that the shown annotations cover on the plane.
  virtual HRESULT Get2DBox(double lower[2], double upper[2]) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(30, 31)
};

/// A section view: it holds other views and cuts the part along a profile.
class ZEKIANXExtractionView : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIANXExtractionView)
  virtual HRESULT GetViews(ZEKIANXViewList** list) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(17, 18, 19, 20, 21)
  virtual HRESULT GetSectionFlag(ZEKBoolean* flag, ZEKRawCollPV* unused_points = nullptr,
                                 ZEKMathPlane* unused_plane = nullptr) {
    return E_NOTIMPL;
  }
  /// Appends one array of three doubles per point, which the caller deletes as an array.
  virtual HRESULT GetSectionPlaneAndProfile(ZEKBoolean* flag, ZEKRawCollPV* points, ZEKMathPlane* plane) {
    return E_NOTIMPL;
  }
  ZEK_UNNAMED_SLOTS(24, 25, 26)
};

class ZEKINOLClippingView : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKINOLClippingView)
  ZEK_UNNAMED_SLOTS(16, 17)
  /// Exactly S_OK for a clipped view. Appends the centre or the vertices, each a `ZEKMathPoint2D` that the caller
  /// deletes.
  virtual HRESULT GetClippingData(ZEKBoolean& circular, ZEKRawCollPV& points, double& radius, ZEKMathPlane& plane) {
    return E_NOTIMPL;
  }
};

class ZEKINOLClippingForLightModel : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKINOLClippingForLightModel)
  /// Hands the representation out counted.
  virtual HRESULT ComputeHatchRep(const ZEKINOLSet_var& set, ZEK3DViewpoint* viewpoint, ZEKRep*& hatch) {
    return E_NOTIMPL;
  }
};
