// Light annotations and reference frames.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <utility>

#include "interfaces/light_annotation.h"
#include "interfaces/links.h"
#include "suite/kernel/light_object.h"

/// What few annotations have, and which is therefore kept out of line. An id of 0 names nothing.
struct AnnotationDetails {
  Links associated_components;
  // Optional as a whole: either four strings are there or none, which is what lets GetRepPositions
  // tell an absent set from four empty strings.
  std::optional<std::array<ZEKUnicodeString, 4>> rep_positions;

  bool movable = false;
  // Has its own getter, and neither that getter nor GetMovable looks at the other field. Code that
  // fills the record has to keep the pair consistent; the same goes for contact and its feature
  // id.
  int movable_direction_id = 0;
  bool contact = false;
  int contact_feature_id = 0;
  bool projected_extent = false;
  bool projected_extent_shown = false;
  bool theoretical_size = false;
  bool theoretical_torus_size = false;

  // The order counts: AddBasicDimANXId appends here and TakeBackBasicDimANXId accepts nothing but
  // the last entry.
  ZEKRawCollint basic_dimension_ids;
  ZEKRawCollint basic_dimension_geometry_ids;
  ZEKRawCollint extent_geometry_ids;

  StoredImage shifted_zone_thumbnail;
  StoredRep surface_normal_rep;

  // Optional because 0 could not otherwise be told from no mode at all; GetBlankingMode answers
  // S_FALSE for the latter.
  std::optional<int> blanking_mode;
  // The braces set the three components to 0. Without them a new record would hold indeterminate
  // floats, and GetBackgroundColor would pass them on.
  std::array<float, 3> background_color{};
  bool parallel_on_screen = false;
  bool zoomable = false;

  Links complementary_features;
  // A link whose target may be absent, so it is read through GiveLinked and not used directly.
  Weak<> principal_feature;
  /// Those of the upper limit, then those of the lower.
  std::array<Links, 2> size_modifiers;

  // These five links are set one by one and do not depend on each other. The angle of the
  // orientation plane may come from a geometry, from a dimension, or from both, as setting one
  // does not clear the other.
  Weak<> orientation_plane_datum;
  Weak<> orientation_plane_angle_geometry;
  Weak<> orientation_plane_angle_dimension;
  Weak<> intersection_plane_datum;
  Weak<> collection_plane_datum;
};

/// What annotations and reference frames have in common. It is no late type: neither gets the other's extensions.
class LightAnnotationBase : public Implements<ShownLightObject, ZEKIANXLightAnnotation, ZEKINOLAnnotationTextProperties,
                                              ZEKINOLParallelOnScreen> {
 public:
  /// What the document writes for a value that the annotation does not have.
  static constexpr int kAbsent = -1;

  HRESULT GetValue(double* output) override { return Give(value, output); }
  HRESULT SetValue(double number) override { return Keep(value, number); }
  HRESULT GetDefAnnotCode(int* code) override { return Give(default_code, code); }
  HRESULT AddTTRSId(int id) override;
  HRESULT GetTTRSIds(ZEKRawCollint** ids) override { return GiveIds(ttrs_ids, ids); }
  // The frame is linked as a plain object, so the interface has to be obtained from it on each
  // call.
  HRESULT GetRefFrame(ZEKIANXLightRefFrame** output) override { return GiveInterface(frame.Get(), output); }
  HRESULT GetAttributes(wchar_t** text) override { return GiveKernelText(attribute_string, text); }
  HRESULT SetAttributes(const wchar_t* text) override { return KeepText(attribute_string, text); }
  HRESULT GetFreeState(int* output) override { return Give(free_state, output); }
  HRESULT GetConsumable(int* output) override { return Give(consumable, output); }
  HRESULT GetPatternFlag(int* flag) override { return Give(pattern_flag_, flag); }
  HRESULT SetPatternFlag(int flag) override { return Keep(pattern_flag_, flag); }
  // Answers from unequally_disposed, which is kAbsent, or -1, until something is assigned to it.
  HRESULT GetBehavior(int* output) override { return Give(unequally_disposed, output); }
  /// There never is one: the document holds an associated text as part of its annotation's representation.
  HRESULT GetAssociatedTextId(int* id) override { return GiveId(0, id); }

  HRESULT GetGroupComponents(const ZEKLightCollection** members) override;
  HRESULT GetAssociatedComponents(const ZEKLightCollection** components) override;
  HRESULT GetComplementaryFeatures(ZEKListValZEKBaseUnknown_var& features) override;
  HRESULT GetPrincipalFeature(ZEKBaseUnknown_var& feature) override;
  HRESULT GetISOSizesModifiers(int limit, ZEKListValZEKBaseUnknown_var& modifiers) override;

  // The flags and ids from here on are read through Details(), so asking for them never allocates
  // the record. An annotation without one answers from the defaults, false and 0.
  HRESULT GetContact(ZEKBoolean* flag) override { return Give(Details().contact, flag); }
  HRESULT GetContactFeatureId(int* id) override { return GiveId(Details().contact_feature_id, id); }
  HRESULT GetMovable(ZEKBoolean* flag) override { return Give(Details().movable, flag); }
  HRESULT GetMovableDirectionId(int* id) override { return GiveId(Details().movable_direction_id, id); }
  HRESULT GetTheoSizeFeat(ZEKBoolean* flag) override { return Give(Details().theoretical_size, flag); }
  HRESULT GetTheoSizeTorusFeat(ZEKBoolean* flag) override { return Give(Details().theoretical_torus_size, flag); }
  HRESULT GetProjExtFeat(ZEKBoolean* flag) override { return Give(Details().projected_extent, flag); }
  HRESULT GetProjExtDRFShow(ZEKBoolean* flag) override { return Give(Details().projected_extent_shown, flag); }
  // Gives the whole list in its current order, including ids added by AddBasicDimANXId since the
  // annotation was filled.
  HRESULT GetBasicDimANXIds(ZEKRawCollint& ids) override { return Give(Details().basic_dimension_ids, &ids); }
  HRESULT AddBasicDimANXId(int id) override;
  HRESULT TakeBackBasicDimANXId(int id) override;
  // Swaps instead of assigning: the caller's string receives the old attributes, and a second call
  // with the same string restores them.
  HRESULT ExchangeAttributes(ZEKUnicodeString& text) override {
    std::swap(attribute_string, text);
    return S_OK;
  }
  HRESULT GetBasicDimCGIds(ZEKRawCollint& ids) override { return Give(Details().basic_dimension_geometry_ids, &ids); }
  HRESULT GetExtCGIds(ZEKRawCollint& ids) override { return Give(Details().extent_geometry_ids, &ids); }

  // The plane setters take the object itself, except SetOrientationPlaneAngleCGIndex, which takes
  // an id and fails if it does not resolve to a geometry.
  HRESULT SetOrientationPlaneDF(const ZEKBaseUnknown_var& datum) override;
  HRESULT SetOrientationPlaneAngleCGIndex(int geometry_id) override;
  HRESULT SetOrientationPlaneAngleTED(const ZEKBaseUnknown_var& basic_dimension) override;
  HRESULT SetIntersectionPlaneDF(const ZEKBaseUnknown_var& datum) override;
  HRESULT SetCollectionPlaneDF(const ZEKBaseUnknown_var& datum) override;
  HRESULT GetOrientationPlaneDF(ZEKBaseUnknown_var& datum) override;
  HRESULT GetOrientationPlaneAngleCG(ZEKBaseUnknown_var& geometry) override;
  HRESULT GetOrientationPlaneAngleTED(ZEKBaseUnknown_var& basic_dimension) override;
  HRESULT GetIntersectionPlaneDF(ZEKBaseUnknown_var& datum) override;
  HRESULT GetCollectionPlaneDF(ZEKBaseUnknown_var& datum) override;

  /// S_FALSE and an empty image when there is none.
  HRESULT GetShiftTolZoneThumbnail(_SEQUENCE_octet& image) override;
  HRESULT GetSurfaceNormalRep(ZEKRep** output) override;
  /// E_FAIL when the document gave none.
  HRESULT GetRepPositions(ZEKUnicodeString& first, ZEKUnicodeString& second, ZEKUnicodeString& third,
                          ZEKUnicodeString& fourth) override;
  HRESULT GetBlankingMode(int& mode) override;
  HRESULT GetBackgroundColor(float color[3]) override;
  HRESULT GetIsParallel(ZEKBoolean& flag) override { return Give(Details().parallel_on_screen, &flag); }
  HRESULT GetIsZoomable(ZEKBoolean& flag) override { return Give(Details().zoomable, &flag); }

  // For reading. The result may be a set of defaults shared by annotations without a record, hence
  // the const.
  const AnnotationDetails& Details() const;
  // For writing. Creates the record if there is none yet, so it should be called once it is
  // certain that something will be stored.
  AnnotationDetails& EditDetails();

  double value = 0;
  int default_code = 0;
  // Starts at kAbsent and not at 0, so that a 0 given by the document remains distinguishable from
  // no value. The same holds for consumable, unequally_disposed and the pattern flag.
  int free_state = kAbsent;
  int consumable = kAbsent;
  int unequally_disposed = kAbsent;
  // Grows through AddTTRSId, which does not look for duplicates: adding 7 twice puts 7 in the list
  // twice.
  ZEKRawCollint ttrs_ids;
  Weak<> frame;
  /// The members of an order group share one list.
  std::shared_ptr<Links> group;

 private:
  // Private, unlike the values above, so outside code changes it through SetPatternFlag.
  int pattern_flag_ = kAbsent;
  // Null until the first EditDetails(). Code in this class must test it or go through Details().
  std::unique_ptr<AnnotationDetails> details_;
};

// Adds no behaviour to the base. It exists as a class of its own so that annotations and reference
// frames have separate types.
class ZEKANXLightANX final : public LightAnnotationBase {
  ZEK_DECLARE_CLASS(ZEKANXLightANX)
};

/// No extension keeps the hyperlinks of a frame, so it keeps them itself, to be written out again.
class ZEKANXLightRefFrame final : public Implements<LightAnnotationBase, ZEKIANXLightRefFrame,
                                                    ZEKINOLHyperlinksCompExtLinks, ZEKINOLHyperlinksManager> {
  ZEK_DECLARE_CLASS(ZEKANXLightRefFrame)

  HRESULT GetAttributes(wchar_t** text) override { return LightAnnotationBase::GetAttributes(text); }
  // The base has to be named here: an unqualified call would find this same override and recurse
  // without end.
  HRESULT GetTTRSIds(ZEKRawCollint** ids) override { return LightAnnotationBase::GetTTRSIds(ids); }
  // Goes straight to the list, so a frame without datums is handled by Links and not by the shared
  // empty collection that the base uses.
  HRESULT GetComponentList(const ZEKLightCollection** output) override { return datums.Give(output); }
  HRESULT GetBasicDimList(const ZEKLightCollection** output) override { return basic_dimensions.Give(output); }
  HRESULT GetAxisSystem(ZEKITTRS_var& ttrs) override;

  // Returns S_FALSE when the frame has no hyperlinks, and then leaves records unchanged.
  HRESULT GetHyperlinksLightForm(ZEKBaseUnknown* document, ZEKVltList<HyperlinkCompExtLinks>& records) override;
  HRESULT GetHiddenText(ZEKUnicodeString& text) override;

  Links datums;
  Links basic_dimensions;
  // May be empty; GetAxisSystem tests it before handing it out.
  Weak<> axis_system;
  std::vector<HyperlinkCompExtLinks> hyperlinks;
  // An empty string stands for no hidden text, and GetHiddenText then answers E_FAIL.
  ZEKUnicodeString hidden_text;
};
