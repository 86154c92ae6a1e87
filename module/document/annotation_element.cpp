/*
 * Writes one annotation as an "ANX" element of a light document. CreateANXAnnotNewNode checks its
 * arguments and then fills the element inside the callback given to LightElement::Append,
 * attributes of the element first and its children after them. Most texts arrive in one list whose
 * positions, counted from 1, are named by AnnotationValue; the helpers write the parts that need a
 * decision of their own. Optional parts are left out when they hold nothing, and the helpers use
 * IsWritten where a text that cannot be held at all should leave a line in the log.
 */
#include <algorithm>
#include <utility>

#include "module/document/light_element.h"
#include "platform/foundation/environment.h"
#include "platform/foundation/number_text.h"
#include "platform/foundation/split.h"
#include "platform/object/boundary.h"

namespace {

using Texts = ZEKANXLightUtil::Texts;
using Value = AnnotationValue;

// The one value for which UnequallyDisposedTolZone is omitted. Any other number is written, 0
// included.
constexpr int kNotUnequallyDisposed = -1;

// WriteGroup pairs the text at position i with the name at index i - 1, so the order here must
// follow the positions of AuxiliaryFeatureValue. Swapping two names would file their texts under
// each other's element.
constexpr ZEKXmlName kAuxiliaryFeatures[AuxiliaryFeatureValue::kCount] = {
    "OrientationPlaneDF", "OrientationPlaneAngleCG", "OrientationPlaneAngleTED", "IntersectionPlaneDF",
    "CollectionPlaneDF"};
// Upper before lower, matching the order of the texts in the restricted area list.
constexpr ZEKXmlName kRestrictedAreaLimits[RestrictedAreaValue::kCount] = {"UpperLimit", "LowerLimit"};

// For positions that a shorter list may not reach. In a list of 20 texts, position 20 gives the
// last one and position 21 gives an empty text instead of reading past the end.
TextView OptionalValue(const Texts& values, int position) {
  return position <= values.Size() ? TextView(values[position]) : u"";
}

/// The four positions, when each holds something: an empty one makes no positions.
void WriteRepPositions(LightElement annotation, const Texts& values) {
  // The size is tested first because it guards the indexing that follows. The flag has to be
  // exactly "1"; any other text means no positions.
  if (values.Size() < Value::kCountWithRepPositions || values[Value::kHasRepPositions].View() != u"1") return;
  // The positions are written only where this environment variable is set.
  if (!ZEKIsEnvSet("ZEK_NOL_LIGHT_REP_POSITION")) return;
  constexpr std::pair<int, const char*> kPositions[] = {{Value::kFirstQuadrant, "FirstQuadrantPos"},
                                                        {Value::kSecondQuadrant, "SecondQuadrantPos"},
                                                        {Value::kThirdQuadrant, "ThirdQuadrantPos"},
                                                        {Value::kFourthQuadrant, "FourthQuadrantPos"}};
  bool all_held = true;
  for (const auto& [position, name] : kPositions) {
    // IsWritten stands to the left of `&&` on purpose: it logs, and must run for all four
    // positions. With the operands swapped, the first text that holds nothing would stop the
    // others from being examined and logged.
    all_held = IsWritten(values[position].View(), HeldAs::kAttribute, "RepPos", name) && all_held;
  }
  if (!all_held) return;
  annotation.Child("RepPos")
      .Attribute("FirstQuadrantPos", values[Value::kFirstQuadrant])
      .Attribute("SecondQuadrantPos", values[Value::kSecondQuadrant])
      .Attribute("ThirdQuadrantPos", values[Value::kThirdQuadrant])
      .Attribute("FourthQuadrantPos", values[Value::kFourthQuadrant]);
}

void WriteFeature(LightElement annotation, ZEKXmlName name, TextView feature, ZEKXmlName detail_name, TextView detail) {
  // Both texts are examined before the decision, so that a loss in either is logged. Testing them
  // inside one condition could skip the second.
  const bool has_feature = IsWritten(feature, HeldAs::kAttribute, name.Text(), "Feat");
  const bool has_detail = IsWritten(detail, HeldAs::kAttribute, name.Text(), detail_name.Text());
  // One of the two is enough: an empty feature with a detail of "1" gives an element that has the
  // detail attribute alone.
  if (!has_feature && !has_detail) return;
  const LightElement element = annotation.Child(name);
  if (has_feature) element.Attribute("Feat", feature);
  if (has_detail) element.Attribute(detail_name, detail);
}

// `color` must point to at least three floats, in the order red, green, blue. The caller has
// checked that it is not null.
void WriteDisplay(LightElement annotation, int blank_mode, const float* color, ZEKBoolean parallel,
                  ZEKBoolean zoomable) {
  const LightElement blanking = annotation.Child("BlankingProperties").Attribute("BlankMode", NumberText(blank_mode));
  blanking.Child("BackGroundColor")
      .Attribute("R", NumberText<double>(color[0]))
      .Attribute("G", NumberText<double>(color[1]))
      .Attribute("B", NumberText<double>(color[2]));
  annotation.Child("ParallelOnScreen")
      .Attribute("IsParallel", FlagText(parallel))
      .Attribute("IsZoomable", FlagText(zoomable));
}

void WriteFailures(LightElement annotation, const Texts& messages, const Texts& criticities) {
  // Messages and criticities belong together by position. With 3 messages and 2 criticities the
  // pairing is unknown, so no Failures element is written at all.
  if (messages.IsEmpty() || messages.Size() != criticities.Size()) return;
  const LightElement failures = annotation.Child("Failures");
  for (int i = 1; i <= messages.Size(); ++i) {
    const LightElement failure = failures.Child("Failure").Attribute("Criticity", criticities[i]);
    bool described = false;
    // Each line of a message becomes its own Description. "a\n\nb" gives two of them, since an
    // empty line is passed over without a log entry.
    for (const TextView line : Split(messages[i].View(), u"\n")) {
      if (!IsWritten(line, HeldAs::kText, "Description")) continue;
      failure.Child("Description", line);
      described = true;
    }
    // A failure without a description is read as one with an empty description, and written so the next time.
    if (!described) failure.Child("Description");
  }
}

/// An element with a child for each text that is not empty, when there is one. The list is empty or has a text for
/// each name.
template <std::size_t kCount>
HRESULT WriteGroup(LightElement annotation, ZEKXmlName name, const ZEKXmlName (&children)[kCount], const Texts& texts) {
  ZEK_REQUIRE(texts.IsEmpty() || texts.Size() == kCount);
  const auto holds_something = [](const ZEKUnicodeString& text) {
    return HoldsSomethingOf(text.View(), HeldAs::kText);
  };
  if (std::none_of(texts.begin(), texts.end(), holds_something)) {
    // Runs for its logging only, and the results are dropped on purpose. No child will be written
    // in this branch, so a text made up solely of characters the document cannot hold would
    // otherwise disappear without a trace.
    for (int i = 1; i <= texts.Size(); ++i) IsWritten(texts[i].View(), HeldAs::kText, children[i - 1].Text());
    return S_OK;
  }
  // Created only now that at least one text is known to hold something, so the group is never left
  // without a child.
  const LightElement group = annotation.Child(name);
  for (int i = 1; i <= texts.Size(); ++i) group.ChildUnlessEmpty(children[i - 1], texts[i]);
  return S_OK;
}

}  // namespace

HRESULT ZEKANXLightUtil::CreateANXAnnotNewNode(
    const ZEKIDOMNode_var& parent, const Texts& values, const Text& ttrs, const Text& group, const Text& rep_3d,
    const Text& alternative_rep, const Text& rep_2d, const Text& validation, const Text& movable_direction,
    const Text& contact_feature, const Text& basic_dimensions, const Text& dimensioned_annotations,
    const Text& dimensioned_geometries, const Text& external_geometries, const Text& projection_feature,
    const Text& projection_frame_shown, const Text& size_feature, const Text& size_torus_feature,
    const Text& shifted_zone_thumbnail, const Hyperlinks& hyperlinks, const Text& hidden_text, ZEKIDOMNode_var& node,
    ZEKBoolean blanking, int blank_mode, const float* background_color, ZEKBoolean parallel_on_screen,
    ZEKBoolean zoomable, int free_state, int consumable, const Texts& failure_messages,
    const Texts& failure_criticities, int unequally_disposed, const Text& complementary_features,
    const Texts& auxiliary_features, const Texts& restricted_area, const Text& surface_normal_rep) try {
  ZEK_CALL;
  if (!parent) return E_FAIL;
  // Positions within this count are indexed directly below. The ones that may lie beyond it go
  // through OptionalValue or, for the four quadrant positions, a size test of their own.
  ZEK_REQUIRE(values.Size() >= Value::kLeastCount);
  if (blanking != 0) ZEK_REQUIRE_POINTER(background_color);
  return LightElement::Append(document_, parent, "ANX", E_FAIL, &node, [&](const LightElement& annotation) -> HRESULT {
    annotation.Attribute("Val", values[Value::kValue])
        .Attribute("Def", values[Value::kDefault])
        .Attribute("Ref", values[Value::kReferenceFrame])
        .Attribute("Att", values[Value::kAttributes])
        .Attribute("Consumable", NumberText(consumable));
    if (unequally_disposed != kNotUnequallyDisposed) {
      annotation.Attribute("UnequallyDisposedTolZone", NumberText(unequally_disposed));
    }

    annotation.Identification(values[Value::kName], values[Value::kUuid]);
    annotation
        .Location(values[Value::kType], values[Value::kId], values[Value::kStatus],
                  OptionalValue(values, Value::kSubType))
        .AttributeUnlessEmpty("ValStr", validation);
    annotation.Child("TTRS", ttrs);
    annotation.Child("Grou", group);
    annotation.Representation(u"3", rep_3d, alternative_rep);
    annotation.Representation(u"2", rep_2d);
    annotation.ChildUnlessEmpty("AssociatedANXs", OptionalValue(values, Value::kAssociated));
    WriteRepPositions(annotation, values);

    annotation.ChildWithAttributeUnlessEmpty("Movable", "Direction", movable_direction);
    annotation.ChildWithAttributeUnlessEmpty("Contact", "Feature", contact_feature);
    // Two sources share this child name, so an element may have none, one or two BasicDimANX
    // children. When both are there, `basic_dimensions` comes first.
    annotation.ChildUnlessEmpty("BasicDimANX", basic_dimensions);
    annotation.ChildUnlessEmpty("BasicDimANX", dimensioned_annotations);
    annotation.ChildUnlessEmpty("BasicDimCG", dimensioned_geometries);
    annotation.ChildUnlessEmpty("ExtCG", external_geometries);
    WriteFeature(annotation, "ProjExt", projection_feature, "DRFShow", projection_frame_shown);
    WriteFeature(annotation, "TheoSize", size_feature, "TorusFeat", size_torus_feature);
    annotation.BufferUnlessEmpty("ShiftTolZoneThumbnail", shifted_zone_thumbnail);

    // The screen flags depend on blanking too: with `blanking` 0, `parallel_on_screen` and
    // `zoomable` are not written.
    if (blanking != 0) WriteDisplay(annotation, blank_mode, background_color, parallel_on_screen, zoomable);
    // Only 0 and 1 are states to record; with any other number, such as -1, the element is absent.
    if (free_state == 0 || free_state == 1) {
      annotation.Child("FreeStateProperty").Attribute("FreeState", NumberText(free_state));
    }
    annotation.HyperlinksIfAny(hyperlinks, hidden_text);
    WriteFailures(annotation, failure_messages, failure_criticities);
    annotation.ChildUnlessEmpty("ComplementaryFeatures", complementary_features);
    // A list that is neither empty nor complete fails here, and the callback passes that failure
    // on without writing the remaining parts.
    ZEK_RETURN_IF_FAILED(WriteGroup(annotation, "AuxFeatIndicator", kAuxiliaryFeatures, auxiliary_features));
    ZEK_RETURN_IF_FAILED(WriteGroup(annotation, "SCSRestrictedArea", kRestrictedAreaLimits, restricted_area));
    annotation.BufferUnlessEmpty("SurfaceNormalRep", surface_normal_rep);
    return S_OK;
  });
}
ZEK_BOUNDARY
