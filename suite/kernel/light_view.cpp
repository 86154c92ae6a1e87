/*
 * Hands a view's section profile, reframe area and clipping across the interface; the two optional
 * ones answer S_FALSE, with the outputs untouched, when the view has none.
 */
#include "suite/kernel/light_view.h"

ZEK_DEFINE_CLASS(ZEKANXLightView, ZEKANXLightObject)

HRESULT ZEKANXLightView::AddSectionProfilePoint(double x, double y, double z) {
  // The profile is one flat list: the point of index 2 fills elements 6 to 8.
  section.profile.AppendAll({x, y, z});
  return S_OK;
}

HRESULT ZEKANXLightView::GetReframeArea(double corner[2], double* width, double* length) {
  if (corner == nullptr || width == nullptr || length == nullptr) return E_INVALIDARG;
  if (!reframe_area) return S_FALSE;
  corner[0] = reframe_area->corner.x;
  corner[1] = reframe_area->corner.y;
  *width = reframe_area->width;
  *length = reframe_area->length;
  return S_OK;
}

HRESULT ZEKANXLightView::GetClippingData(ZEKBoolean& circular, ZEKRawCollPV& points, double& radius) {
  if (!clipping) return S_FALSE;
  circular = clipping->radius.has_value();
  // A polygon stores no radius and answers 0.
  radius = clipping->radius.value_or(0);
  for (const ZEKMathPoint2D& point : clipping->points) AppendCopy(points, point);
  return S_OK;
}
