// The "ANX" element of each annotation.
#include "interfaces/annotation.h"
#include "module/annotation/attribute_cut.h"
#include "module/document/light_util.h"
#include "module/generator/generation_run.h"
#include "module/generator/object_texts.h"
#include "platform/foundation/environment.h"
#include "platform/object/boundary.h"

namespace {

using Text = ZEKUnicodeString;
using Texts = ZEKListValZEKUnicodeString;
using Builder = ZEKANXLightModelBuilderBase;

// Stands for a number or position that the object does not give, which keeps it apart from a real
// 0. The consumable, the free state and the unequally disposed value start from it and keep it
// unless a query sets them.
constexpr int kAbsent = -1;

// An annotation whose features or modifiers cannot all be read gets no element: half a tolerance would mislead.
struct Features {
  Text movable_direction, contact_feature;
  // Each text lists positions within one collection: the first two count among the annotations,
  // the last two among the geometries. A 3 in `dimensioned_annotations` and a 3 in
  // `dimensioned_geometries` therefore name unrelated objects.
  Text basic_dimensions, dimensioned_annotations, dimensioned_geometries, external_geometries;
  ZEKBoolean projection_feature = 0, projection_frame_shown = 0, size_feature = 0, size_torus_feature = 0;
  int unequally_disposed = kAbsent;
};

struct Modifiers {
  // Messages and criticities are filled by one query and handed on as two separate lists.
  Texts failure_messages, failure_criticities;
  Text complementary_features;
  Texts auxiliary_features, restricted_area;
};

// DisplayOf does not stop at a query that fails, so a member that its query leaves alone reaches
// the element with the default given here.
struct Display {
  ZEKBoolean blanking = 0;
  int blank_mode = 0;
  float background_color[3] = {};
  ZEKBoolean parallel_on_screen = 0, zoomable = 0;
  Text shifted_zone_thumbnail, surface_normal_rep;
};

// A flag that is not set gives an empty text and not "0".
Text FlagText(ZEKBoolean flag) { return flag != 0 ? u"1" : u""; }

Text ExportedPositionsText(const ZEKRawCollint& positions) {
  Text text;
  for (const int position : positions) AppendPositionText(text, position);
  return text;
}

// Leaves `value` alone when the annotation lacks the interface, which counts as success, so the
// caller's -1 stands for "does not apply". With the interface the result is 0 or 1; a query that
// fails is passed on to the caller.
HRESULT ReadConsumable(IUnknown* annotation, int& value) {
  const ZEKINOLConsumable_var consumable(annotation);
  if (!consumable) return S_OK;
  ZEKBoolean flag = 0;
  ZEK_REQUIRE_SUCCESS(consumable->GetConsumable(&flag));
  value = flag != 0 ? 1 : 0;
  return S_OK;
}

}  // namespace

// Writes the elements of one generation run, one annotation per call of Write. Everything is read
// from the object first and the node is created last, so an annotation skipped on the way leaves
// no half-filled node behind. The generator, run and parent are held by reference and must outlive
// the writer.
class ZEKANXLightServicesAdapt::AnnotationWriter {
 public:
  AnnotationWriter(ZEKANXLightServicesAdapt& generator, const GenerationRun& run, const ZEKIDOMNode_var& parent)
      : generator_(generator), builder_(*generator.model_builder_), run_(run), all_(run.objects), parent_(parent) {
    // An empty bag is turned into text once, for the target release of the run, and then serves
    // each annotation that has no 2D representation of its own.
    generator_.BufferizeRep(Make<ZEK2DBagRep>(), empty_2d_rep_, run_.target_release);
  }

  /// S_FALSE, after a report, when the annotation is skipped.
  HRESULT Write(int id) try {
    ZEK_CALL;
    // `id` is the position in the annotation collection, counted from 1. It is also the id written
    // into the element, and the number by which other elements refer to this annotation.
    const ZEKBaseUnknown_var annotation = all_.annotations[id];
    const Texts values = Values(annotation, id);
    Features features;
    // S_FALSE is a success code, so the loop in GenerateNewXMLAnnotation goes on with the next
    // annotation. Returning the failure itself would end the loop and leave out all annotations
    // after this one.
    if (FAILED(ReadFeatures(annotation, features))) return S_FALSE;
    int consumable = kAbsent;
    // Unlike features and modifiers, a failure here is returned as it is, and so ends the writing
    // of annotations.
    ZEK_RETURN_IF_FAILED(ReadConsumable(annotation, consumable));
    Modifiers modifiers;
    if (FAILED(ReadModifiers(annotation, modifiers))) return S_FALSE;

    Text validation;
    builder_.GetValidationString(annotation, validation);
    int free_state = kAbsent;
    builder_.ExtractFreeState(annotation, free_state);
    const Display display = DisplayOf(annotation);
    const ObjectHyperlinks links = ExtractHyperlinks(annotation, run_.context);
    // The representation lists count from 0 and ids from 1, so annotation 1 has its entry at index
    // 0. The entry itself is tested, not the text made from it, to choose between `rep_2d` and the
    // shared text of an empty bag.
    const bool has_2d_rep = all_.annotation_2d_reps[static_cast<std::size_t>(id - 1)] != nullptr;
    const Text rep_2d = RepText(all_.annotation_2d_reps, id);

    ZEKIDOMNode_var element;
    generator_.light_document_->CreateANXAnnotNewNode(
        parent_, values, TTRSText(annotation), GroupText(annotation), RepText(all_.annotation_reps, id),
        RepText(all_.annotation_text_reps, id), has_2d_rep ? rep_2d : empty_2d_rep_, validation,
        features.movable_direction, features.contact_feature, features.basic_dimensions,
        features.dimensioned_annotations, features.dimensioned_geometries, features.external_geometries,
        FlagText(features.projection_feature), FlagText(features.projection_frame_shown),
        FlagText(features.size_feature), FlagText(features.size_torus_feature), display.shifted_zone_thumbnail,
        links.records, links.hidden_text, element, display.blanking, display.blank_mode, display.background_color,
        display.parallel_on_screen, display.zoomable, free_state, consumable, modifiers.failure_messages,
        modifiers.failure_criticities, features.unequally_disposed, modifiers.complementary_features,
        modifiers.auxiliary_features, modifiers.restricted_area, display.surface_normal_rep);
    return S_OK;
  }
  ZEK_BOUNDARY

 private:
  Texts Values(ZEKBaseUnknown* annotation, int id) const try {
    ZEK_CALL;
    using At = AnnotationValue;
    // The results of the queries below are not checked. What a query does not set stays 0, and the
    // default code and the reference frame are then written as that 0.
    unsigned short type = 0;
    unsigned short subtype = 0;
    double value = 0;
    int default_code = 0;
    int frame = 0;
    builder_.ExtractType(annotation, type);
    builder_.ExtractSubType(annotation, subtype);
    builder_.ExtractValue(annotation, &value);
    builder_.ExtractDefAnnot(annotation, &default_code);
    builder_.ExtractRefFrame(annotation, all_.frames, &frame);

    // The list has the longer size only with the setting that also guards the representation
    // positions further down. Both places must test the same flag, or those positions would be
    // written to slots that the list does not have.
    Texts values = MakeValueList(with_rep_positions_ ? At::kCountWithRepPositions : At::kCount);
    values[At::kType] = NumberText(type);
    // Subtype 0 leaves its slot as MakeValueList made it, while the other numbers are written even
    // when they are 0.
    if (subtype != 0) values[At::kSubType] = NumberText(subtype);
    values[At::kStatus] = StatusOf(builder_, annotation);
    // The number goes in only if IsWritable accepts it; otherwise the slot keeps its initial
    // content and the annotation is still written.
    if (IsWritable(annotation, "value", {value})) values[At::kValue] = ZEKDoubleToString(value);
    values[At::kId] = NumberText(id);
    values[At::kDefault] = NumberText(default_code);
    values[At::kReferenceFrame] = NumberText(frame);
    values[At::kName] = NodeNameOf(builder_, annotation);
    values[At::kUuid] = UuidOf(builder_, annotation);
    values[At::kAttributes] = AttributesWithTrailer(annotation, type);
    builder_.ExtractAssociated(annotation, all_.annotations, values[At::kAssociated]);
    if (with_rep_positions_) {
      builder_.ExtractRepPositions(annotation, values[At::kHasRepPositions], values[At::kFirstQuadrant],
                                   values[At::kSecondQuadrant], values[At::kThirdQuadrant],
                                   values[At::kFourthQuadrant]);
    }
    return ZEK_ANSWER(std::move(values));
  }
  ZEK_BOUNDARY_AS({})

  /// The attribute string, and after it the annotations related through basic dimensions: ":2:5:9:". Only the kinds
  /// whose reader takes the trailer off get one; in any other string it would be read as part of the last value.
  Text AttributesWithTrailer(ZEKBaseUnknown* annotation, unsigned short type) const try {
    ZEK_CALL;
    Text text = AttributesOf(builder_, annotation, all_.annotations);
    // ReportTextsReadBackOtherwise makes the same test before it adds the trailer to its copy of
    // the string. The two must agree, or the check would read a string other than the one written
    // here.
    if (!CanCarryIndexTrailer(type)) return ZEK_ANSWER(std::move(text));
    ZEKRawCollint related;
    builder_.ExtractPointingANX(annotation, all_.annotations, related);
    AppendIndexTrailer(text, related);
    return ZEK_ANSWER(std::move(text));
  }
  ZEK_BOUNDARY_AS({})

  HRESULT ReadFeatures(ZEKBaseUnknown* annotation, Features& to) const try {
    ZEK_CALL;
    // Each check ends the method at the first failure, and Write then drops the whole annotation,
    // so it does not matter that `to` may be partly filled by then.
    ZEK_REQUIRE_SUCCESS(
        ReadFlaggedTTRS(annotation, &Builder::ExtractMovable, &Builder::ExtractMovableDirection, to.movable_direction));
    ZEK_REQUIRE_SUCCESS(
        ReadFlaggedTTRS(annotation, &Builder::ExtractContact, &Builder::ExtractContactFeature, to.contact_feature));
    const auto read = [&](PositionsQuery query, const ZEKRawCollPV& collection, Text& text) {
      return ReadPositions(builder_, query, annotation, collection, text);
    };
    ZEK_REQUIRE_SUCCESS(read(&Builder::ExtractBasicDimFromANX, all_.annotations, to.basic_dimensions));
    // The same query runs twice with different collections: first for the annotations that this
    // basic dimension belongs to, then for the geometries. Each text holds positions in the
    // collection passed with it.
    ZEK_REQUIRE_SUCCESS(read(&Builder::ExtractANXFromBasicDim, all_.annotations, to.dimensioned_annotations));
    ZEK_REQUIRE_SUCCESS(read(&Builder::ExtractANXFromBasicDim, all_.geometries, to.dimensioned_geometries));
    ZEK_REQUIRE_SUCCESS(read(&Builder::ExtractExtCG, all_.geometries, to.external_geometries));
    ZEK_REQUIRE_SUCCESS(builder_.ExtractProjExt(annotation, to.projection_feature, to.projection_frame_shown));
    ZEK_REQUIRE_SUCCESS(builder_.ExtractTheoSize(annotation, to.size_feature, to.size_torus_feature));
    // The element has no place for the area, but an object that fails to say whether it has one is not trusted.
    Texts area;
    ZEK_REQUIRE_SUCCESS(ReadReframeArea(builder_, annotation, area));
    ZEK_REQUIRE_SUCCESS(builder_.ExtractUnequallyDisposedTolZone(annotation, to.unequally_disposed));
    return S_OK;
  }
  ZEK_BOUNDARY

  /// The position of the TTRS that goes with a flag, "-1" when there is none; no text unless the flag is set.
  template <class FlagQuery, class TTRSQuery>
  HRESULT ReadFlaggedTTRS(ZEKBaseUnknown* annotation, FlagQuery flag_query, TTRSQuery ttrs_query, Text& text) const
      try {
    ZEK_CALL;
    ZEKBoolean flag = 0;
    ZEK_RETURN_IF_FAILED((builder_.*flag_query)(annotation, flag));
    // Three outcomes are kept apart: a flag that is not set leaves the text empty, a set flag
    // whose TTRS is not found gives "-1", and a TTRS found at position 4 gives "4".
    if (flag == 0) return S_OK;
    int position = kAbsent;
    ZEK_RETURN_IF_FAILED((builder_.*ttrs_query)(annotation, all_.ttrs, position));
    text = NumberText(position);
    return S_OK;
  }
  ZEK_BOUNDARY

  HRESULT ReadModifiers(const ZEKBaseUnknown_var& annotation, Modifiers& to) const try {
    ZEK_CALL;
    ZEK_REQUIRE_SUCCESS(builder_.ExtractFailures(annotation, to.failure_messages, to.failure_criticities));
    ZEKRawCollint complementary;
    ZEK_REQUIRE_SUCCESS(builder_.ExtractComplementaryFeatures(annotation, all_.annotations, complementary));
    // The query answers numbers, which are joined into one text in the order given; the two
    // queries after it fill their lists of texts directly.
    to.complementary_features = ExportedPositionsText(complementary);
    ZEK_REQUIRE_SUCCESS(
        builder_.ExtractAuxiliaryFeatures(annotation, all_.annotations, all_.geometries, to.auxiliary_features));
    ZEK_REQUIRE_SUCCESS(builder_.ExtractISOSizesModifiers(annotation, all_.annotations, to.restricted_area));
    return S_OK;
  }
  ZEK_BOUNDARY

  Display DisplayOf(const ZEKBaseUnknown_var& annotation) const try {
    ZEK_CALL;
    Display display;
    builder_.ExtractAnnotBlankingData(annotation, display.blanking, display.blank_mode, display.background_color);
    builder_.ExtractParallelOnScreen(annotation, display.parallel_on_screen, display.zoomable);
    // The image is turned into text only if the query succeeds; otherwise the thumbnail text stays
    // empty and the annotation is written without it.
    if (_SEQUENCE_octet image; SUCCEEDED(builder_.ExtractShifTolZoneThumbnail(annotation, image))) {
      BufferizeThumbnail(&image, display.shifted_zone_thumbnail);
    }
    Ref<ZEKRep> normal;
    builder_.ExtractSurfaceNormalRep(annotation, normal.Out());
    generator_.BufferizeRep(normal, display.surface_normal_rep, run_.target_release);
    return ZEK_ANSWER(std::move(display));
  }
  ZEK_BOUNDARY_AS({})

  Text TTRSText(ZEKBaseUnknown* annotation) const try {
    ZEK_CALL;
    // Without a list of its own the annotation gets an empty text, and its secondary TTRS are not
    // looked up either.
    const ZEKITTRSList_var own = QueryList(ZEKIANX_var(annotation), &ZEKIANX::GetTTRSList);
    if (!own) return {};
    // The annotation's own TTRS come first and the secondary ones behind them, both as positions
    // in the TTRS collection of the run.
    return ZEK_ANSWER(PositionsText(ItemsOf(own), all_.ttrs) + PositionsText(SecondaryTTRSOf(annotation), all_.ttrs));
  }
  ZEK_BOUNDARY_AS({})

  Text GroupText(ZEKBaseUnknown* annotation) try {
    ZEK_CALL;
    ZEKRawCollint members;
    // `groups_` is handed to each call and kept by the writer from one annotation to the next,
    // which is why this method is not const.
    builder_.ExtractGroup(annotation, all_.annotations, members, groups_);
    return ZEK_ANSWER(ExportedPositionsText(members));
  }
  ZEK_BOUNDARY_AS({})

  Text RepText(const RepList& reps, int id) const try {
    ZEK_CALL;
    return ZEK_ANSWER(generator_.RepText(reps, id, run_.target_release));
  }
  ZEK_BOUNDARY_AS({})

  ZEKANXLightServicesAdapt& generator_;
  const Builder& builder_;
  const GenerationRun& run_;
  const CollectedObjects& all_;
  const ZEKIDOMNode_var& parent_;
  // Read once for each writer, so all elements of a run have value lists of the same length, even
  // if the environment changes meanwhile.
  bool with_rep_positions_ = ZEKIsEnvSet("ZEK_NOL_LIGHT_REP_POSITION");
  Text empty_2d_rep_;
  OrderGroupCache groups_;
};

HRESULT ZEKANXLightServicesAdapt::GenerateNewXMLAnnotation(const GenerationRun& run,
                                                           const ZEKIDOMNode_var& parent) try {
  ZEK_CALL;
  if (!CanWrite()) return E_FAIL;
  // A collection fills the lists together, so one that does not line up is a fault of the generator: rather than
  // give annotations the representations of others, nothing is written.
  if (!ZEK_CHECK(run.objects.AnnotationListsLineUp(IsTessRepRequired(run.target_release)))) return S_OK;
  // One writer serves the whole run, since it holds the text of the empty 2D bag and the group
  // cache that the annotations share.
  AnnotationWriter writer(*this, run, parent);
  // The loop includes Size(), as positions start at 1. A skipped annotation leaves a gap and the
  // others are not renumbered: if the second of three is skipped, the elements have ids 1 and 3,
  // and a position of 3 in another element still means the same object.
  for (int id = 1; id <= run.objects.annotations.Size(); ++id) ZEK_RETURN_IF_FAILED(writer.Write(id));
  return S_OK;
}
ZEK_BOUNDARY
