// How a view is clipped, and how an extraction view cuts the part. These numbers keep their noise around zero.
#include <array>

#include "interfaces/light_view.h"
#include "module/generator/generation_run.h"
#include "platform/object/boundary.h"
#include "suite/services/components.h"

namespace {

using Texts = ZEKListValZEKUnicodeString;

// A clipping that is not a circle needs this many points, the fewest that enclose an area.
constexpr int kLeastPolygonSize = 3;

// Joins the coordinates in the order x, y, z. The caller picks the blanks because the texts of a
// light view's origin and normal end differently from those of an exact view.
template <class Triple>
ZEKUnicodeString TripleText(const Triple& triple, Blanks blanks) {
  return JoinNumbers<double>(std::array{triple.x, triple.y, triple.z}, blanks);
}

/// The text of a point or vector of the view's section; empty when it cannot be written, which a reader takes for none.
template <class Triple>
ZEKUnicodeString SectionText(IUnknown* view, std::string_view value, const Triple& triple, Blanks blanks) {
  // An empty text keeps the place of the value, so the texts that follow in the section do not
  // move up by one.
  return IsWritable(view, value, triple) ? TripleText(triple, blanks) : ZEKUnicodeString();
}

/// Appends the points of a section's profile that can be written.
template <class Triple>
void AppendProfilePoint(IUnknown* view, const Triple& point, Texts& section) {
  // A point that cannot be written is dropped and the rest of the profile stays, unlike a
  // clipping, which is given up as a whole.
  if (IsWritable(view, "section profile point", point)) section.Append(TripleText(point, Blanks::AfterEach));
}

// Appends the section type, the origin, the normal and then one text for each profile point. A
// view that is no extraction view appends nothing and still succeeds.
HRESULT AppendLightSection(ZEKIANXLightView& view, Texts& section) {
  // Starts at 0, so that a call that leaves it untouched reads as no section.
  ZEKBoolean is_section = 0;
  view.IsExtractionView(&is_section);
  if (is_section == 0) return S_OK;
  int type = 0;
  view.GetSectionType(&type);
  section.Append(NumberText(type));
  ZEKMathPoint origin;
  view.GetSectionPlaneOrigin(&origin.x, &origin.y, &origin.z);
  section.Append(SectionText(&view, "section origin", origin, Blanks::Between));
  ZEKMathVector normal;
  view.GetSectionPlaneNormal(&normal.x, &normal.y, &normal.z);
  section.Append(SectionText(&view, "section normal", normal, Blanks::Between));
  if (const ZEKRawColldouble* profile = view.GetSectionProfilePoints()) {
    // The profile is a flat list of coordinates counted from 1, three to a point. The bound drops
    // an incomplete point at the end: of 7 numbers, the points at 1 and 4 are taken, and at 7 the
    // loop ends because 9 is past the size.
    for (int i = 1; i + 2 <= profile->Size(); i += 3) {
      AppendProfilePoint(&view, ZEKMathPoint{(*profile)[i], (*profile)[i + 1], (*profile)[i + 2]}, section);
    }
  }
  return S_OK;
}

// Opens with the inversion flag where a light view's section has its type. A null view, which is
// what an object without the extraction interface comes in as, gives `E_FAIL`.
HRESULT AppendExactSection(ZEKIANXExtractionView* view, Texts& section) {
  ZEKIANXExtractionViewServices_var services;
  if (view == nullptr || FAILED(ZEKANXInstantiateComponentBase(kExtractionViewServices, services))) return E_FAIL;
  ZEKBoolean inverted = 0;
  OwnedCollection<ZEKMathPoint> profile;
  ZEKMathPlane plane;
  // Everything is read before the first text is appended, so a failure leaves `section` as it was.
  if (FAILED(services->GetSectionData(view, inverted, profile, plane))) return E_FAIL;
  section.Append(inverted != 0 ? u"1" : u"0");
  section.Append(SectionText(view, "section origin", plane.GetOrigin(), Blanks::AfterEach));
  section.Append(SectionText(view, "section normal", plane.GetNormal(), Blanks::AfterEach));
  for (const ZEKMathPoint* point : profile) {
    if (point != nullptr) AppendProfilePoint(view, *point, section);
  }
  return S_OK;
}

}  // namespace

// Fills one of the two lists: `circle` with the centre and then the radius, or `polygon` with one
// text per point. A circle around (1, 2) with radius 5 gives two texts, one for 1 and 2 and one
// for 5.
HRESULT ZEKANXLightServicesAdapt::BufferizeViewClipping(ZEKBaseUnknown* view, Texts& circle, Texts& polygon) try {
  ZEK_CALL;
  ZEK_REQUIRE_POINTER(view);
  const ZEKINOLClippingView_var clipping(view);
  ZEKBoolean circular = 0;
  OwnedCollection<ZEKMathPoint2D> points;
  double radius = 0;
  ZEKMathPlane plane;
  // Compared with `S_OK` itself, so another success code also counts as no clipping.
  if (!clipping || clipping->GetClippingData(circular, points, radius, plane) != S_OK) return S_FALSE;

  // The one point of a circle is its centre.
  ZEK_REQUIRE(circular != 0 ? points.Size() == 1 : points.Size() >= kLeastPolygonSize);
  // Gathered apart, so that a point or radius refused further on leaves neither list half filled.
  Texts texts;
  for (const ZEKMathPoint2D* point : points) {
    ZEK_REQUIRE_POINTER(point);
    // A clipping with a point left out would clip something else.
    if (!IsWritable(view, "clipping point", {point->x, point->y}, "clipping")) return S_FALSE;
    texts.Append(JoinNumbers<double>(std::array{point->x, point->y}, Blanks::Between));
  }
  if (circular != 0) {
    if (!IsWritable(view, "clipping radius", {radius}, "clipping")) return S_FALSE;
    texts.Append(NumberText(radius));
  }
  (circular != 0 ? circle : polygon).AppendAll(texts);
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightServicesAdapt::BufferizeMultiPlaneSection(ZEKBaseUnknown* view, const ZEKRawCollPV& views,
                                                             Texts& section) try {
  ZEK_CALL;
  // Without memory for its views the section would seem to hold none.
  const ZEKAllocationWatch watch;
  const ZEKIANXLightView_var light(view);
  const ZEKIANXExtractionView_var extraction(view);
  Texts written;
  // The result is kept rather than returned at once: the member views below are listed even when
  // the section's own data could not be read.
  const HRESULT result = light ? AppendLightSection(*light, written) : AppendExactSection(extraction, written);
  if (const ZEKIANXViewList_var members = QueryList(extraction, &ZEKIANXExtractionView::GetViews)) {
    // The members become a single text, the last of the section, with their positions in `views`.
    ZEKRawCollint positions;
    for (const auto& member : ItemsOf(members)) positions.Append(PositionOf(member, views));
    written.Append(JoinNumbers(positions, Blanks::AfterEach));
  }
  // `section` is touched only here, once all its texts are complete.
  return watch.HandOut([&] {
    section.AppendAll(written);
    return result;
  });
}
ZEK_BOUNDARY

ZEKBoolean ZEKANXLightServicesAdapt::CheckExtractionView(ZEKIANXView* view,
                                                         ZEKIANXExtractionView** extraction_view) try {
  ZEK_CALL;
  ZEKIANXExtractionViewServices_var services;
  // Each test guards the next: the services are used only once they have been instantiated, and
  // both pointers are checked before that.
  return view != nullptr && extraction_view != nullptr &&
         SUCCEEDED(ZEKANXInstantiateComponentBase(kExtractionViewServices, services)) &&
         SUCCEEDED(services->GetExtractionView(view, extraction_view));
}
ZEK_BOUNDARY_AS({})

ZEKIANXView_var ZEKANXLightServicesAdapt::OwningView(ZEKIANXView* view) try {
  ZEK_CALL;
  ZEKIANXExtractionView_var owner;
  // A view that no extraction view is found for is its own answer, also when the call succeeds but
  // hands out nothing.
  return ZEK_ANSWER(CheckExtractionView(view, owner.Out()) && owner ? ZEKIANXView_var(owner) : ZEKIANXView_var(view));
}
ZEK_BOUNDARY_AS({})

HRESULT ZEKANXLightServicesAdapt::GetFirstViewOfExtView(ZEKIANXExtractionView* extraction_view,
                                                        ZEKIANXView** view) try {
  ZEK_CALL;
  // `GenerateNewXMLANXView` passes the interface of any exact view, null for a plain one, and
  // takes this failure as the sign to use the view's own plane.
  if (extraction_view == nullptr || view == nullptr) return E_FAIL;
  ZEKIANXViewList_var members;
  extraction_view->GetViews(members.Out());
  // This list counts from 0, unlike the raw collections, whose first entry is 1.
  return CountOf(members) == 0 ? E_FAIL : members->Item(0, view);
}
ZEK_BOUNDARY
