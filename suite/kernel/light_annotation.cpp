/*
 * Implements the out-of-line part of the shared annotation base and the methods that reference
 * frames add. Rare values sit in a separately allocated record: reads go through Details(), which
 * falls back to shared defaults, or test the pointer themselves, while edits go through
 * EditDetails(), which allocates the record on first use. Objects are held as links and turned
 * back into interfaces when asked for. An absent value is reported as S_FALSE, E_FAIL, an empty
 * result or a default, depending on the method, so a change of result code changes what callers
 * see.
 */
#include "suite/kernel/light_annotation.h"

#include <algorithm>

ZEK_DEFINE_CLASS(ZEKANXLightANX, ZEKANXLightObject)
ZEK_DEFINE_CLASS(ZEKANXLightRefFrame, ZEKANXLightObject)

namespace {

// Given out by address to annotations without a list, so it has to outlive the call that returns
// it.
const ZEKLightCollection kNoObjects;

}  // namespace

// Lets readers skip the null test: an annotation without a record answers from one shared set of
// defaults and allocates nothing. A reference taken before the first EditDetails() points at that
// shared set and does not show later edits.
const AnnotationDetails& LightAnnotationBase::Details() const {
  static const AnnotationDetails kNone;
  return details_ ? *details_ : kNone;
}

// The one place that creates the record, so calling it just to read would give up the saving that
// the separate record brings.
AnnotationDetails& LightAnnotationBase::EditDetails() {
  if (!details_) details_ = std::make_unique<AnnotationDetails>();
  return *details_;
}

HRESULT LightAnnotationBase::AddTTRSId(int id) {
  ttrs_ids.Append(id);
  return S_OK;
}

HRESULT LightAnnotationBase::AddBasicDimANXId(int id) {
  EditDetails().basic_dimension_ids.Append(id);
  return S_OK;
}

// Undoes the latest AddBasicDimANXId and nothing older. With 5 and 8 in the list, taking back 8
// leaves 5, whereas taking back 5 gives E_FAIL and changes nothing.
HRESULT LightAnnotationBase::TakeBackBasicDimANXId(int id) {
  if (!details_ || details_->basic_dimension_ids.IsEmpty()) return E_FAIL;
  ZEKRawCollint& ids = details_->basic_dimension_ids;
  // This collection counts from 1, so Size() is the index of the last entry. The test for an empty
  // list has to come first, or the index would be 0.
  if (ids[ids.Size()] != id) return E_FAIL;
  ids.RemoveLast();
  return S_OK;
}

// An annotation outside a group answers with the empty collection instead of a failure.
HRESULT LightAnnotationBase::GetGroupComponents(const ZEKLightCollection** members) {
  return group ? group->Give(members) : Give(&kNoObjects, members);
}

HRESULT LightAnnotationBase::GetAssociatedComponents(const ZEKLightCollection** components) {
  return details_ ? details_->associated_components.Give(components) : Give(&kNoObjects, components);
}

HRESULT LightAnnotationBase::GetComplementaryFeatures(ZEKListValZEKBaseUnknown_var& features) {
  return Details().complementary_features.AppendTo(features);
}

HRESULT LightAnnotationBase::GetPrincipalFeature(ZEKBaseUnknown_var& feature) {
  return GiveLinked(Details().principal_feature, feature);
}

HRESULT LightAnnotationBase::GetISOSizesModifiers(int limit, ZEKListValZEKBaseUnknown_var& modifiers) {
  // The cast also catches negative limits: -1 becomes a huge unsigned number and fails the same
  // bounds test as 2 does. 0 and 1 are valid.
  const auto at = static_cast<std::size_t>(limit);
  return at < Details().size_modifiers.size() ? Details().size_modifiers[at].AppendTo(modifiers) : E_INVALIDARG;
}

HRESULT LightAnnotationBase::SetOrientationPlaneDF(const ZEKBaseUnknown_var& datum) {
  return Keep(EditDetails().orientation_plane_datum, ObjectOf(datum));
}

HRESULT LightAnnotationBase::SetOrientationPlaneAngleCGIndex(int geometry_id) {
  // Resolved before EditDetails() is called, so an id that leads to no geometry neither allocates
  // the record nor disturbs the link already kept.
  const ZEKBaseUnknown_var geometry = Resolve(geometry_id, ZEKLightKind::Geometry);
  return geometry ? Keep(EditDetails().orientation_plane_angle_geometry, ObjectOf(geometry)) : E_FAIL;
}

HRESULT LightAnnotationBase::SetOrientationPlaneAngleTED(const ZEKBaseUnknown_var& basic_dimension) {
  return Keep(EditDetails().orientation_plane_angle_dimension, ObjectOf(basic_dimension));
}

HRESULT LightAnnotationBase::SetIntersectionPlaneDF(const ZEKBaseUnknown_var& datum) {
  return Keep(EditDetails().intersection_plane_datum, ObjectOf(datum));
}

HRESULT LightAnnotationBase::SetCollectionPlaneDF(const ZEKBaseUnknown_var& datum) {
  return Keep(EditDetails().collection_plane_datum, ObjectOf(datum));
}

HRESULT LightAnnotationBase::GetOrientationPlaneDF(ZEKBaseUnknown_var& datum) {
  return GiveLinked(Details().orientation_plane_datum, datum);
}

HRESULT LightAnnotationBase::GetOrientationPlaneAngleCG(ZEKBaseUnknown_var& geometry) {
  return GiveLinked(Details().orientation_plane_angle_geometry, geometry);
}

HRESULT LightAnnotationBase::GetOrientationPlaneAngleTED(ZEKBaseUnknown_var& basic_dimension) {
  return GiveLinked(Details().orientation_plane_angle_dimension, basic_dimension);
}

HRESULT LightAnnotationBase::GetIntersectionPlaneDF(ZEKBaseUnknown_var& datum) {
  return GiveLinked(Details().intersection_plane_datum, datum);
}

HRESULT LightAnnotationBase::GetCollectionPlaneDF(ZEKBaseUnknown_var& datum) {
  return GiveLinked(Details().collection_plane_datum, datum);
}

HRESULT LightAnnotationBase::GetShiftTolZoneThumbnail(_SEQUENCE_octet& image) {
  // Cleared before the read, so that bytes from an earlier call cannot pass for this annotation's
  // thumbnail. Whatever failure Get reports becomes S_FALSE.
  image.clear();
  return SUCCEEDED(Details().shifted_zone_thumbnail.Get(image)) ? S_OK : S_FALSE;
}

HRESULT LightAnnotationBase::GetSurfaceNormalRep(ZEKRep** output) {
  return Give(details_ ? details_->surface_normal_rep.Get() : nullptr, output);
}

HRESULT LightAnnotationBase::GetRepPositions(ZEKUnicodeString& first, ZEKUnicodeString& second, ZEKUnicodeString& third,
                                             ZEKUnicodeString& fourth) {
  const auto& positions = Details().rep_positions;
  // The four strings come together or not at all. On failure the caller's strings stay as they
  // were.
  if (!positions) return E_FAIL;
  first = (*positions)[0];
  second = (*positions)[1];
  third = (*positions)[2];
  fourth = (*positions)[3];
  return S_OK;
}

HRESULT LightAnnotationBase::GetBlankingMode(int& mode) {
  // When no mode is set, the caller's variable is left untouched, so S_FALSE has to be checked
  // before mode is read.
  return Details().blanking_mode ? Give(*Details().blanking_mode, &mode) : S_FALSE;
}

HRESULT LightAnnotationBase::GetBackgroundColor(float color[3]) {
  if (color == nullptr) return E_INVALIDARG;
  // Writes three floats, and the language does not enforce the size in the parameter, so the
  // caller must provide room for three. Without details the result is 0, 0, 0.
  std::copy(Details().background_color.begin(), Details().background_color.end(), color);
  return S_OK;
}

HRESULT ZEKANXLightRefFrame::GetAxisSystem(ZEKITTRS_var& ttrs) {
  // Without an axis system the result is still S_OK and ttrs keeps what the caller passed in. The
  // result code alone does not tell the two cases apart.
  if (ZEKObject* object = axis_system.Get()) ttrs = object;
  return S_OK;
}

HRESULT ZEKANXLightRefFrame::GetHyperlinksLightForm(ZEKBaseUnknown* /*document*/,
                                                    ZEKVltList<HyperlinkCompExtLinks>& records) {
  // Adds to whatever the list already holds and makes a new record for each hyperlink kept here.
  for (const HyperlinkCompExtLinks& record : hyperlinks) records.push_back(Make<HyperlinkCompExtLinks>(record));
  return hyperlinks.empty() ? S_FALSE : S_OK;
}

HRESULT ZEKANXLightRefFrame::GetHiddenText(ZEKUnicodeString& text) {
  return hidden_text.IsEmpty() ? E_FAIL : Give(hidden_text, &text);
}
