/*
 * Creates a light view, places it in space and adds its annotations. Once the view is stamped, the
 * request decides the placement: exactly one profile makes it a section view on the plane, and
 * otherwise a plane, if given, supplies origin, normal and direction. The annotations are added
 * even when the stamp fails or the section is incomplete.
 */
#include <cmath>

#include "interfaces/light_view.h"
#include "module/services/creation.h"
#include "module/structure/triple.h"
#include "platform/foundation/log.h"
#include "platform/visu/rep.h"

namespace {

using View = ZEKIANXLightView;
using Profile = std::vector<const ZEKMathPoint2D*>;

// The normal is the cross product of the two directions, so their order matters: horizontal (1, 0,
// 0) and vertical (0, 1, 0) give (0, 0, 1), and swapping them would reverse it.
void SetPlane(const Ref<View>& view, const ZEKMathPlane& plane) {
  ZEKMathVector horizontal, vertical;
  plane.GetDirections(horizontal, vertical);
  WriteTriple(view, &View::SetOrigin, plane.GetOrigin());
  WriteTriple(view, &View::SetNormal, Cross(horizontal, vertical));
  WriteTriple(view, &View::SetDirection, vertical);
}

// Compares each pair once and dereferences both points, so nulls must be erased from the profile
// beforehand. The limit is inclusive: (0, 0) and (0, 5e-7) coincide, as their distance is below
// 1e-6.
bool HasCoincidentPoints(const Profile& profile) {
  constexpr double kResolution = 1e-6;
  for (std::size_t i = 0; i < profile.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (std::hypot(profile[i]->x - profile[j]->x, profile[i]->y - profile[j]->y) <= kResolution) return true;
    }
  }
  return false;
}

/// What is wrong with a profile is logged, and the view gets the points that there are.
void SetSection(const Ref<View>& view, const ZEKMathPlane* plane, const ZEKRawCollPV* points) {
  // Set ahead of the checks below, so the view is marked for extraction even when the plane or the
  // points are missing.
  view->SetExtractionView(1);
  if (plane == nullptr) return ZEKAbendLog("CreateANXLightView: Clipping Profile: No plane support");
  WriteTriple(view, &View::SetSectionPlaneOrigin, plane->GetOrigin());
  WriteTriple(view, &View::SetSectionPlaneNormal, plane->GetNormal());
  if (points == nullptr) return;

  Profile profile = EntriesOf<ZEKMathPoint2D>(points);
  if (profile.size() < 3) ZEKAbendLog("CreateANXLightView: Clipping Profile: Points number must be greater than 3");
  const bool had_gaps = std::erase(profile, nullptr) > 0;
  if (HasCoincidentPoints(profile)) ZEKAbendLog("CreateANXLightView: Clipping Profile: Points must be distant");
  for (const ZEKMathPoint2D* point : profile)
    WriteTriple(view, &View::AddSectionProfilePoint, plane->EvalPoint(*point));
  if (had_gaps) ZEKAbendLog("CreateANXLightView: Clipping Profile: Points process problem");
}

}  // namespace

ZEKBaseUnknown_var Creation::CreateANXLightView() {
  ZEKIANXLightView_var view;
  if (FAILED(factory_.CreateView(view.Out(), &set_))) return nullptr;
  Made(view);
  const Ref<ZEKRep> rep = request_.rep != nullptr ? Ref(request_.rep) : ZEKRep::CreateRep();
  if (Stamp(view, Numbering::Kind::View, request_.name, rep)) {
    if (const auto profiles = EntriesOf<ZEKRawCollPV>(request_.camera_or_profile); profiles.size() == 1) {
      SetSection(view, request_.plane, profiles.front());
    } else if (request_.plane != nullptr) {
      SetPlane(view, *request_.plane);
    }
  }
  if (request_.objects != nullptr) {
    for (ZEKBaseUnknown* annotation : *request_.objects) {
      if (annotation != nullptr) view->AddANX(annotation);
    }
  }
  return view;
}
