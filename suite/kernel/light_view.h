/*
 * Holds one view of a light set as plain fields and answers the view interface from them, mostly
 * by one-line getters and setters over shared helpers. The reader of view elements fills the same
 * fields directly, so a default given here is what a view shows when its element says nothing.
 * What a view may lack altogether is an optional, and the getter then answers S_FALSE.
 */
#pragma once

#include <optional>
#include <vector>

#include "interfaces/light_view.h"
#include "suite/kernel/light_object.h"

/// A new view lies in the xy plane.
class ZEKANXLightView final : public Implements<WithThumbnail<ShownLightObject>, ZEKIANXLightView> {
  ZEK_DECLARE_CLASS(ZEKANXLightView)

  struct Section {
    int type = 0;
    ZEKMathPoint origin;
    // ReadSection passes this value as the fallback for the normal that it reads.
    ZEKMathPoint normal{0, 0, 1};
    // Three doubles for each point, in the order x, y, z.
    ZEKRawColldouble profile;
    Links views;
  };
  /// A circle around its one point, or a polygon of at least three.
  struct Clipping {
    std::vector<ZEKMathPoint2D> points;
    // Its presence, not the number of points, tells a circle from a polygon.
    std::optional<double> radius;
  };
  struct ReframeArea {
    ZEKMathPoint2D corner;
    double width = 0;
    double length = 0;
  };

  HRESULT GetOrigin(double* x, double* y, double* z) override { return GiveTriple(origin, x, y, z); }
  HRESULT GetNormal(double* x, double* y, double* z) override { return GiveTriple(normal, x, y, z); }
  HRESULT GetDirection(double* x, double* y, double* z) override { return GiveTriple(direction, x, y, z); }
  HRESULT SetOrigin(double x, double y, double z) override { return Keep(origin, {x, y, z}); }
  HRESULT SetNormal(double x, double y, double z) override { return Keep(normal, {x, y, z}); }
  HRESULT SetDirection(double x, double y, double z) override { return Keep(direction, {x, y, z}); }
  const ZEKLightCollection* GetANXList() override { return annotations.Collection(); }
  HRESULT AddANX(IUnknown* annotation) override { return annotations.Add(annotation); }

  HRESULT GetViewList(const ZEKLightCollection** views) override { return section.views.Give(views); }
  HRESULT IsExtractionView(ZEKBoolean* flag) override { return Give(is_extraction, flag); }
  // Whatever is not 0 counts as true.
  HRESULT SetExtractionView(ZEKBoolean flag) override { return Keep(is_extraction, flag != 0); }
  HRESULT GetSectionType(int* output) override { return Give(section.type, output); }
  HRESULT GetSectionPlaneOrigin(double* x, double* y, double* z) override {
    return GiveTriple(section.origin, x, y, z);
  }
  HRESULT SetSectionPlaneOrigin(double x, double y, double z) override { return Keep(section.origin, {x, y, z}); }
  HRESULT GetSectionPlaneNormal(double* x, double* y, double* z) override {
    return GiveTriple(section.normal, x, y, z);
  }
  HRESULT SetSectionPlaneNormal(double x, double y, double z) override { return Keep(section.normal, {x, y, z}); }
  // Points into the view itself: it is valid only while the view lives, and points added later
  // show through it.
  const ZEKRawColldouble* GetSectionProfilePoints() override { return &section.profile; }
  HRESULT AddSectionProfilePoint(double x, double y, double z) override;

  HRESULT GetRepList(ZEKRep** hatch) override { return Give(hatch_rep.Get(), hatch); }
  HRESULT GetAttributes(wchar_t** text) override { return GiveKernelText(attribute_string, text); }
  HRESULT GetReframeArea(double corner[2], double* width, double* length) override;
  HRESULT GetClippingData(ZEKBoolean& circular, ZEKRawCollPV& points, double& radius) override;
  HRESULT GetVersion(int& output) override { return Give(version, &output); }

  int version = 0;
  ZEKMathPoint origin;
  ZEKMathPoint normal{0, 0, 1};
  ZEKMathPoint direction{0, 1, 0};
  Links annotations;
  bool is_extraction = false;
  Section section;
  // The read fills it from a Rep child whose Type is 4.
  StoredRep hatch_rep;
  // Empty when nothing is clipped; the read also leaves it empty for a polygon of fewer than three
  // points.
  std::optional<Clipping> clipping;
  std::optional<ReframeArea> reframe_area;
};
