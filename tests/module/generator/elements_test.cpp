// The values that exact objects get in their elements.
#include "interfaces/light_view.h"
#include "platform/foundation/level_info.h"
#include "platform/foundation/settings.h"
#include "platform/plm/feature.h"
#include "suite/services/components.h"
#include "suite/services/import_manager.h"
#include "suite/services/product_set_services.h"
#include "tests/module/generator/written_model.h"

namespace {

using exact::Build;
using exact::Label;
using testing::ElementsAre;
using testing::EndsWith;

TEST(SetElement, HoldsTheValuesOfTheSet) {
  const auto document = Make<ZEKDocument>();
  const WrittenModel model(Build({
      .name = "Housing",
      .standard = "DIN",
      .parent_standard = "ASME",
      .annotations = {{.name = "Profile",
                       .type = TypeCode::kProfileOfASurface,
                       .values = exact::Tolerance{.shift = exact::Shift{.value = 1, .surface_normal = Label("n")}}}},
      .reference_standards = {{"ISO 8015", "2011", "Fundamentals"}},
      .iso_defaults = exact::IsoDefaults{.form_filtering = "G0.8", .location_filtering = "S2.5"},
      .web = {.hidden_text = "hidden", .hyperlinks = {{"Drawing", "http://d"}}},
      .shifted_zone_image_name = "shift.png",
      .context_type = 2,
      .specification_type = 3,
      .uncut_support = true,
      .up_to_date = false,
      .document = document,
      .favorite_context = 12,
      .uuid = "set-id",
  }));
  // DefaultSpec has five Value elements, of which the first two have no text of their own; the
  // linear and angular defaults are looked up below them in AlternativeTextBuf. The Status of 0
  // goes with a set that is not up to date.
  model.Expect({
      {"AnnotationSet@Standard", "DIN"},
      {"AnnotationSet@ParentStandard", "ASME"},
      {"AnnotationSet@ContextType", "2"},
      {"AnnotationSet@SpecificationType", "3"},
      {"AnnotationSet@UncutSupport", "1"},
      {"AnnotationSet/ANXId@Uuid", "set-id"},
      {"AnnotationSet/ANXLoc@Type", "0"},
      {"AnnotationSet/ANXLoc@Status", "0"},
      {"AnnotationSet/FCRelId", "12"},
      {"AnnotationSet/Standards/Standard@Code", "ISO 8015"},
      {"AnnotationSet/Hyperlinks/Hyperlink@Address", "http://d"},
      {"AnnotationSet/Hyperlinks/HiddenText@Text", "hidden"},
      {"AnnotationSet/ShiftTolZoneThumbnail/*", "shift.png"},
      {"AnnotationSet/StandardNorms/DefaultSpec/Value", "||C|G0.8|S2.5"},
  });
  EXPECT_THAT(model.Reps("AnnotationSet/StandardNorms/DefaultSpec/Value/AlternativeTextBuf"),
              testing::MatchesRegex(".Linear.*Angular.*"));

  // The image name alone writes nothing. The set above also holds an annotation with a shifted
  // zone, and only there does the thumbnail element appear.
  WrittenModel(Build({.shifted_zone_image_name = "shift.png"})).Expect({{"AnnotationSet/*@", "ANXId|ANXLoc"}});
}

// A set that gives no alias and a set whose specification cannot be read are both left out, and
// the run still returns S_OK. Only one of the two omissions is logged. The two sets that remain
// differ in type: 1 for the loose set and 0 for the exact one.
TEST(SetElement, IsLeftOutForASetThatCannotBeRead) {
  const auto nameless = Make<LooseSet>();
  nameless->unanswered = ZEKIAlias::kIID;
  const auto unreadable = Make<LooseSet>();
  unreadable->specification_result = E_FAIL;
  const LogCapture log;
  Generation run;
  ASSERT_EQ(run.Run({nameless, unreadable, Make<LooseSet>(), Build({.name = "Plain"})}), S_OK);
  EXPECT_EQ(log.Count(), 1);
  WrittenModel(run.text).Expect({{"AnnotationSet/ANXId@Name", "Loose|Plain"}, {"AnnotationSet/ANXLoc@Type", "1|0"}});
}

// Positions count from 1 within each root element, in the order of writing. The frame goes to
// RootRefs, so Datum, Position, Basic and Target are annotations 1 to 4, and the frame is number 1
// of its own list. TTRS are numbered as the annotations reach them and not as the set declares
// them: Datum comes first and needs Side, so Side is 1 and Top is 2.
TEST(AnnotationElement, NamesRelatedObjectsByPosition) {
  const WrittenModel model(Build({
      .annotations = {{.name = "Datum",
                       .type = TypeCode::kDatumSimple,
                       .values = exact::Datum{.label = "A",
                                              .contact = true,
                                              .contact_feature = "Side",
                                              .theoretical_size = true,
                                              .projected_extent_in_frame = true,
                                              .geometries = {"Axis", "Plane"}}},
                      {.name = "A",
                       .type = TypeCode::kReferenceFrame,
                       .values = exact::Frame{.datums = {"Datum"}},
                       .ttrs = {"Top"}},
                      {.name = "Position",
                       .type = TypeCode::kTruePosition,
                       .values = exact::Tolerance{.value = 0.25, .frame = "A"},
                       .ttrs = {"Side", "Top"},
                       .consumable = true,
                       .complementary_features = {"Target", "Datum"},
                       .failures = {{"Lost face", 2}}},
                      {.name = "Basic",
                       .type = TypeCode::kBasicDim,
                       .values = exact::Dimension{.subtype = 2, .refers_to = {"Position", "Datum", "Plane", "A"}},
                       .status = 0,
                       .consumable = false},
                      {.name = "Target", .type = TypeCode::kDatumTarget, .values = exact::Target{.movable = true}}},
      .ttrs = {{.name = "Top"}, {.name = "Side"}},
      .geometries = {{.name = "Plane", .ttrs = {"Side", "Top"}, .represented_ttrs = {"Top"}, .rep = Label("P")},
                     {.name = "Axis", .type = TypeCode::kExtendedCylinder, .reference_plane = "Top"}},
      .order_groups = {{"Basic", "Datum", "Target"}},
  }));
  // The contact feature is a feature attribute too, so the TTRS are: Side, Top, Side.
  model.Expect({
      {"RootTTRSs/TTRS/ANXId@Name", "Side|Top|Side"},
      {"RootANXs/ANX/ANXId@Name", "Datum|Position|Basic|Target"},
      {"RootANXs/ANX/ANXLoc@Type", "5|21|16|6"},
      {"RootANXs/ANX/ANXLoc@SubType", "-|-|2|-"},
      {"RootANXs/ANX/ANXLoc@Status", "1|1|0|1"},
      {"RootANXs/ANX@Val", "0|0.25|0|0"},
      {"RootANXs/ANX@Ref", "0|1|0|0"},
      {"RootANXs/ANX@Consumable", "-1|1|0|-1"},
      {"RootANXs/ANX/TTRS", "1 |1 2 ||"},
      {"RootANXs/ANX/Grou", "3 |||3 1 "},
      {"RootANXs/ANX/BasicDimANX", "3|3|2 1"},
      {"RootANXs/ANX/BasicDimCG", "1"},
      {"RootANXs/ANX/ExtCG", "2 1"},
      {"RootANXs/ANX/Contact@Feature", "1"},
      {"RootANXs/ANX/Movable@Direction", "-1"},
      {"RootANXs/ANX/TheoSize@Feat", "1"},
      {"RootANXs/ANX/ProjExt@DRFShow", "1"},
      {"RootANXs/ANX/ComplementaryFeatures", "4 1 "},
      {"RootANXs/ANX/Failures/Failure@Criticity", "2"},
      {"RootRefs/RefFrame/Datum", "1 "},
      {"RootRefs/RefFrame/TTRS", "2 "},
      {"RootRefs/RefFrame/BasicDimANX", "3"},
      {"RootCGs/ANXCG/TTRS", "1 2 |"},
      {"RootCGs/ANXCG/TRep", "2 |"},
      {"RootCGs/ANXCG/RefPlane@Id", "2"},
      {"RootCGs/ANXCG/BasicDimANX", "3"},
  });
  // The attribute text repeats the list of BasicDimANX as a trailer, with a colon after every
  // number: ":3:" for Datum and Position, ":2:1:" for Basic. Target is related to no dimension and
  // gets no trailer.
  EXPECT_THAT(model.All("RootANXs/ANX@Att"),
              ElementsAre(EndsWith(":3:"), EndsWith(":3:"), EndsWith(":2:1:"), testing::Not(EndsWith(":"))));
  EXPECT_EQ(model.Reps("RootCGs/ANXCG/Rep/Buf"), "[P]|[]");
}

TEST(AnnotationElement, EndsWithRelatedAnnotationsOnlyWhereTheReaderTakesThemOff) {
  // In a text or a dimension the list would be read as part of the text or of the last value.
  const WrittenModel model(Build({
      .annotations = {{.name = "Note", .values = exact::Note{.text = "See:"}},
                      {.name = "Length", .type = TypeCode::kLinearDimension, .values = exact::Dimension{.upper = 1}},
                      {.name = "Cylinder", .type = TypeCode::kExtendedCylinder, .web = {.urls = {"http://u"}}},
                      {.name = "Basic",
                       .type = TypeCode::kBasicDim,
                       .values = exact::Dimension{.refers_to = {"Note", "Length", "Cylinder"}}},
                      {.name = "Datum", .type = TypeCode::kDatumSimple, .values = exact::Datum{.label = "A:1:"}}},
  }));
  // The element is written for every related annotation, whatever happens to the attribute text.
  // Note names dimension 4 here although its text stays "See:" with no trailer.
  model.Expect({{"RootANXs/ANX/BasicDimANX", "4|4|4|1 2 3"}});
  // Where no trailer follows, an end that looks like one is closed by an empty item.
  EXPECT_THAT(model.All("RootANXs/ANX@Att"),
              ElementsAre("See:", testing::Not(EndsWith(":")), " #x&http://u:4:", EndsWith(":1:2:3:"), "0^0^A:1:#x&"));
}

/// Without `ZEKIEarlySpec` nothing says whether they have a reframe area.
struct UnreadableAnnotation : Object<ZEKIANXComponent, ZEKIANX> {};
struct UnreadableView : Object<ZEKIANXView> {};
// Offers no ZEKIAlias, so there is no name to write for it.
struct NamelessTTRS : Object<ZEKITTRS> {};

// An object that is left out keeps its number. Each kind has its unreadable object in the first
// set and its sound one in the second, so a generator that closed the gap would give the sound one
// the id 1 and every reference would move with it.
TEST(SkippedObject, ShiftsNoIdAndNoIndex) {
  const auto first = Make<LooseSet>();
  first->components = {Make<UnreadableAnnotation>()};
  first->views = {Make<UnreadableView>()};
  first->ttrs = {Make<NamelessTTRS>()};
  const auto second = Build({
      .annotations = {{.name = "Note", .ttrs = {"Top"}, .rep = Label("N")}},
      .ttrs = {{.name = "Top"}},
      .views = {{.name = "Front", .annotations = {"Note"}, .rep = Label("F")}},
      .captures = {{.name = "Overview", .annotations = {"Note"}, .views = {"Front"}, .active_view = "Front"}},
  });
  const LogCapture log;
  Generation run;
  ASSERT_EQ(run.Run({first, second}), S_OK);
  EXPECT_EQ(log.Count("BOOL IS FALSE:  [File: ZEKANXLightServicesAdapt:"), 2);
  const WrittenModel model(run.text);
  // The sizes count the skipped objects too: RootANXs, RootViews and RootTTRSs say 2 while each
  // holds a single element with the id 2. The capture, the view and the annotation refer to that
  // same 2.
  model.Expect({{"*@Size", "-|-|2|2|2|0|0|1|3|0"},
                {"RootANXs/ANX/ANXLoc@Id", "2"},
                {"RootANXs/ANX/TTRS", "2 "},
                {"RootViews/ANXView/ANXLoc@Id", "2"},
                {"RootViews/ANXView/ANXs", "2 "},
                {"RootTTRSs/TTRS/ANXLoc@Id", "2"},
                {"RootCaps/ANXCap@ActVie", "2"},
                {"RootCaps/ANXCap/ANXs", "2 "}});
  EXPECT_EQ(model.Reps("RootANXs/ANX/Rep/Buf"), "[N]|[]");
  EXPECT_EQ(model.Reps("RootViews/ANXView/Rep/Buf"), "[F]|[]");
}

// Unlisted and Gone are not in the lists of the set, which shows what becomes of a reference
// without a target: it is dropped from the annotations of a view, but written as 0 among the views
// of a section.
TEST(ViewElement, HoldsPlaneClippingAndSection) {
  const WrittenModel model(Build({
      .annotations = {{.name = "One"}, {.name = "Two"}, {.name = "Unlisted", .identity = {.listed = false}}},
      .views = {{.name = "Cut",
                 .type = 1,
                 .section = exact::Section{.views = {"Side", "Gone"},
                                           .plane = {{0, 0, 5}, {1, 0, 0}, {0, 1, 0}},
                                           .profile = {{1, 2, 1e-7}, {4, 5, 6}},
                                           .inverted = true,
                                           .hatch = Label("H")},
                 .clipping = exact::Clipping{{{0, 0}, {10, 0}, {1e-7, 10}}},
                 .version = 2},
                {.name = "Side",
                 .plane = {{10, 4e-6, 2.5}, {0, 2, 0}, {0, 0, 1}},
                 .annotations = {"Two", "Unlisted", "One"},
                 .clipping = exact::Clipping{{{1.5, -2}}, 10},
                 .reframe = exact::Reframe{{1e-6, 2}, 30, 40}},
                {.name = "Gone", .identity = {.listed = false}}},
  }));
  // Cut has no plane or annotations of its own here and shows those of Side, the first view of its
  // section, so both entries are alike. MultiClipping holds the origin, then the normal, which is
  // the cross product of the axes 1 0 0 and 0 1 0, then the points and the views. Noise is removed
  // from planes and the reframe corner, where 4e-6 and 1e-6 become 0, but 1e-7 survives in the
  // polygon and the profile.
  model.Expect({
      {"RootViews/ANXView@Version", "2|1"},
      {"RootViews/ANXView/ANXLoc@Type", "2|1"},
      {"RootViews/ANXView/ANXs", "2 1 |2 1 "},
      {"RootViews/ANXView/Math/*", "10 0 2.5|2 0 0|0 0 1|10 0 2.5|2 0 0|0 0 1"},
      {"RootViews/ANXView/CircularClipping/*", "1.5 -2|10"},
      {"RootViews/ANXView/PolygonalClipping/*", "0 0|10 0|1e-07 10"},
      {"RootViews/ANXView/MultiClipping@Inverted", "1"},
      {"RootViews/ANXView/MultiClipping/*", "0 0 5 |0 0 1 ||2 0 "},
      {"RootViews/ANXView/MultiClipping/PointsDef/*", "1 2 1e-07 |4 5 6 "},
      {"RootViews/ANXView/ReframeArea@CornerX", "0"},
      {"RootViews/ANXView/ReframeArea@Length", "40"},
  });
  EXPECT_EQ(model.Reps("RootViews/ANXView/Rep/Buf"), "[]|[H]|[]|[]");
}

// A missing alias does not make a view unreadable. It is written with an empty name, whereas a
// TTRS without an alias is left out. ZEKIEarlySpec is needed here, since a view without it is
// skipped.
TEST(ViewElement, HasAnEmptyNameForAViewWithoutAlias) {
  const auto set = Make<LooseSet>();
  set->views = {Make<Object<ZEKIANXView, ZEKIEarlySpec>>()};
  WrittenModel(set).Expect({{"RootViews/ANXView/ANXId@Name", ""}, {"RootViews/ANXView/ANXLoc@Id", "1"}});
}

TEST(ViewValues, DropAnIncompleteLastProfilePoint) {
  struct Section : Object<ZEKIANXLightView> {
    // Points are read as triples, so five numbers make one point, 1 2 3, and a rest of two that
    // must not be written or read past its end.
    ZEKRawColldouble profile{1, 2, 3, 4, 5};
    HRESULT IsExtractionView(ZEKBoolean* flag) override { return Give(ZEKBoolean{1}, flag); }
    const ZEKRawColldouble* GetSectionProfilePoints() override { return &profile; }
  };
  ZEKListValZEKUnicodeString texts;
  EXPECT_EQ(ZEKANXLightServicesAdapt::BufferizeMultiPlaneSection(Make<Section>()->GetImpl(), {}, texts), S_OK);
  // The texts are the inverted flag, the origin, the normal and then one text for each point.
  // Origin and normal are zero because this view answers with no plane.
  EXPECT_THAT(texts, ElementsAre("0", "0 0 0", "0 0 0", "1 2 3 "));
}

// S_FALSE says that a view has no clipping, while E_UNEXPECTED says that it has one of the wrong
// shape: a radius with two centres, or a polygon of only two points. Asking a view without a
// section for its section gives E_FAIL. The same list serves as both outputs of the clipping, so
// one check for emptiness covers them.
TEST(ViewValues, TellNothingToWriteFromDataOfTheWrongShape) {
  const auto set = Build({.views = {{.name = "Plain"},
                                    {.name = "Two centres", .clipping = exact::Clipping{{{0, 0}, {1, 1}}, 5}},
                                    {.name = "Line", .clipping = exact::Clipping{{{0, 0}, {1, 1}}}},
                                    {.name = "Cut", .section = exact::Section{.views = {"Plain"}}}}});
  using Generator = ZEKANXLightServicesAdapt;
  const LogCapture log;
  Generator::Texts texts;
  EXPECT_EQ(Generator::BufferizeViewClipping(exact::Find(set, "Plain"), texts, texts), S_FALSE);
  EXPECT_EQ(Generator::BufferizeViewClipping(exact::Find(set, "Two centres"), texts, texts), E_UNEXPECTED);
  EXPECT_EQ(Generator::BufferizeViewClipping(exact::Find(set, "Line"), texts, texts), E_UNEXPECTED);
  EXPECT_EQ(Generator::BufferizeMultiPlaneSection(exact::Find(set, "Plain"), {}, texts), E_FAIL);
  EXPECT_TRUE(texts.IsEmpty());
  EXPECT_EQ(log.Count(), 2);

  const ScopedComponent missing(ComponentName(kExtractionViewServices), nullptr);
  EXPECT_EQ(Generator::BufferizeMultiPlaneSection(exact::Find(set, "Cut"), {}, texts), E_FAIL);
  // The view list is written before the extraction services are needed, and it is not taken back
  // when they are missing. The one entry is 0 because the views passed in are empty and Plain has
  // no position in them. A caller must therefore not use the texts after a failure.
  EXPECT_THAT(texts, ElementsAre("0 "));
}

// Three captures stand for three sources of data: Detail is complete, Old is of the older kind
// with an equivalent camera, and Bare has nothing to tell. An unlisted geometry is placed between
// two listed ones to show that it is dropped together with its cut value.
TEST(CaptureElement, HoldsCameraViewsAndWhatItShows) {
  const WrittenModel model(Build({
      .geometries = {{.name = "First"}, {.name = "Second"}, {.name = "Gone", .identity = {.listed = false}}},
      .views = {{.name = "Side"}, {.name = "Cut", .section = exact::Section{.views = {"Side"}, .hatch = Label("H")}}},
      .captures = {{.name = "Detail",
                    .views = {"Cut", "Side"},
                    .captures = {"Bare", "Old"},
                    .active_view = "Side",
                    .active_view_state = true,
                    .clipping_plane = true,
                    .camera = exact::Camera{.origin = {1e-6, 2.5, -1e-5}, .target = {7, 8, 9}, .view_angle = 1e-6},
                    .internal_camera = exact::InternalCamera{.mode = 2, .origin = {1, 2, 3}, .target = {4, 5, 6}},
                    .view_mode = 3,
                    .geometries = {{"Second", 0}, {"Gone"}, {"First"}},
                    .visible_bodies = {{{12, 7, 3}, 0}},
                    .hidden_bodies = {{5}},
                    .instance_management = 1,
                    .rep_management = 2,
                    .favorite_context_management = 256,
                    .rep = Label("D")},
                   {.name = "Old",
                    .active_view = "Side",
                    .camera = exact::Camera{.name = "Its camera", .equivalent = true},
                    .hidden_bodies = {{6}},
                    .has_management_modes = false,
                    .instance_management = 1,
                    .older_kind = true},
                   {.name = "Bare", .older_kind = true}},
      .uncut_support = true,
  }));
  // Old takes its name from its camera, and Bare, which has none, is called "Capture". Old also
  // sets an instance management of 1 but reports no management modes, so 0 is written, and its
  // hidden body 6 does not appear. The favorite context value 256 is reduced to 1. Camera origins
  // lose their noise, so 1e-6 and -1e-5 become 0, while the view angle keeps 1e-06. The twelve
  // camera vectors are four each for the real, the internal and the equivalent camera.
  model.Expect({
      {"RootCaps/ANXCap/ANXId@Name", "Detail|Its camera|Capture"},
      {"RootCaps/ANXCap@ActVie", "2|2|0"},
      {"RootCaps/ANXCap@ActVieSt", "1|0|0"},
      {"RootCaps/ANXCap@ClipPla", "1|0|0"},
      {"RootCaps/ANXCap@ViewMode", "3|-|-"},
      {"RootCaps/ANXCap@InstMngt", "1|0|0"},
      {"RootCaps/ANXCap@RepMngt", "2|0|0"},
      {"RootCaps/ANXCap@FavCtxMngt", "1|0|0"},
      {"RootCaps/ANXCap/Views", "2 1 ||"},
      {"RootCaps/ANXCap/Caps", "3 2 ||"},
      {"RootCaps/ANXCap/CGs", "2 1 ||"},
      {"RootCaps/ANXCap/VisibleCG@Cut", "0|-"},
      {"RootCaps/ANXCap/Cam@Nature", "RealCamera|EquivalentCamera"},
      {"RootCaps/ANXCap/Cam@Angle", "1e-06|15"},
      {"RootCaps/ANXCap/Cam@Mode", "2|-"},
      {"RootCaps/ANXCap/Cam/*", "0 2.5 0|0 0 -1|0 1 0|7 8 9|1 2 3|0 0 -1|0 1 0|4 5 6|0 0 0|0 0 -1|0 1 0|0 0 0"},
      {"RootCaps/ANXCap/HiddenBodyInst", "5 "},
      {"RootCaps/ANXCap/VisibleBodyInst", "12 7 3 "},
      {"RootCaps/ANXCap/VisibleBodyInst@Cut", "0"},
  });
  // The hatch of the view Cut is written with the capture that shows it, right after the capture's
  // own representation.
  EXPECT_EQ(model.Reps("RootCaps/ANXCap/Rep/Buf"), "[D]|[H]|[]|[]|[]|[]");
}

/// A set only lists captures, so this one stops being one once it has been collected.
class FleetingCapture : public Object<ZEKINOLCapture> {
  // Collecting asks for this flag, which makes it the moment to change: the object is still
  // accepted into the list but no longer answers as a capture when its element is written.
  HRESULT GetClippingPlaneFlag(ZEKBoolean*) override {
    collected_ = true;
    return S_OK;
  }
  IUnknown* FindOwnInterface(const IID& iid) override {
    return collected_ ? nullptr : Implements::FindOwnInterface(iid);
  }

  bool collected_ = false;
};

// By the time of writing the capture already has its number, so the size stays 2 and Overview
// keeps the id 2. The run succeeds with one report, unlike a capture that fails while it is being
// collected, which ends the whole run.
TEST(CaptureElement, IsLeftOutForAnObjectThatIsNoCapture) {
  const auto first = Make<LooseSet>();
  first->captures = {Make<FleetingCapture>()};
  const LogCapture log;
  Generation run;
  ASSERT_EQ(run.Run({first, Build({.captures = {{.name = "Overview", .rep = Label("O")}}})}), S_OK);
  EXPECT_EQ(log.Count("NULL handler"), 1);
  const WrittenModel model(run.text);
  model.Expect(
      {{"RootCaps@Size", "2"}, {"RootCaps/ANXCap/ANXId@Name", "Overview"}, {"RootCaps/ANXCap/ANXLoc@Id", "2"}});
  EXPECT_EQ(model.Reps("RootCaps/ANXCap/Rep/Buf"), "[O]|[]");
}

TEST(CaptureElement, LeavesBodiesOutOnlyWhereAnEarlierVersionAsksForIt) {
  // The variable selects the flag that decides. Without it the first two rows follow flag A, and
  // with it the next two follow flag B; a false flag leaves the body out. The flags are set to
  // opposite values in these rows, so that reading the wrong one would turn the result round.
  const struct {
    int setting;
    bool earlier_version;
    const char* new_check;
    bool flag_a, flag_b;
    const char* hidden;
  } kCases[] = {
      {0, true, nullptr, false, true, "none"}, {0, true, nullptr, true, false, "5 "},
      {0, true, "1", true, false, "none"},     {0, true, "1", false, true, "5 "},
      {1, true, nullptr, true, true, "5 "},    {0, false, nullptr, true, true, "5 "},
  };
  for (const auto& row : kCases) {
    // The setting and the version switch belong to the process and not to the set, so every row
    // has to write both, and before the model is generated.
    ZEKSysSettingRepository::GetRepository("ZEKANXEditor")->WriteAttr("ZEKHQT_NOL_ARM_OPTION", row.setting);
    VersionManagement::SetZekback(row.earlier_version);
    const ScopedEnv check("ZEK_NOL_NEW_ASSY_SET_CHECK", row.new_check);
    const auto set = Build({.captures = {{.name = "C", .hidden_bodies = {{5}}}},
                            .body_info_flag_a = row.flag_a,
                            .body_info_flag_b = row.flag_b});
    // The row is a reference into the array, so the difference of the addresses is its index,
    // which a failure then prints.
    EXPECT_EQ(WrittenModel(set)["RootCaps/ANXCap/HiddenBodyInst"], row.hidden) << &row - kCases;
  }
}

// Loop contains itself directly and again through Inner, so the walk must not enter a TTRS that it
// is already inside. Faces is still reached twice, once directly and once through Inner, and its
// two paths are written each time: once for Faces and twice for Loop. The path element -1 appears
// as the unsigned 4294967295. Twin is not listed, so its related geometry Other, number 1, stands
// in for it after Plane, number 2.
TEST(TTRSElement, HoldsThePathsOfItsElementsAndParts) {
  WrittenModel(Build({
                   .ttrs = {{.name = "Faces", .paths = {{1, 2}, {-1}}, .linked_paths = {{4, {5, 6}}}},
                            {.name = "Built", .elements = {{.geometry = "Plane"}, {.geometry = "Twin"}}},
                            {.name = "Loop", .parts = {"Faces", "Inner", "Loop"}},
                            {.name = "Inner", .parts = {"Loop", "Faces"}, .identity = {.listed = false}}},
                   .geometries = {{.name = "Other"},
                                  {.name = "Plane"},
                                  {.name = "Twin", .related = "Other", .identity = {.listed = false}}},
               }))
      .Expect({{"RootTTRSs/TTRS/GeoP", "1 2 |4294967295 |1 2 |4294967295 |1 2 |4294967295 "},
               {"RootTTRSs/TTRS/GeomLink/*", "4|5 6 "},
               {"RootTTRSs/TTRS/ReferencedCGs", "2 1 "}});
}

struct CompositeWithHole : Object<ZEKITTRS, ZEKIAlias> {
  ZEKBaseUnknown_var part;
  int IsComposite() override { return 1; }
  HRESULT GetComponents(ZEKListValZEKBaseUnknown_var& components) override {
    // The empty entry comes first, so that a walk which gives up at it would also miss the real
    // part behind it.
    return Give(Parts{{}, part}, &components);
  }
  using Parts = ZEKListValZEKBaseUnknown_var;
};

TEST(TTRSElement, ReportsAMissingPartAndKeepsTheOthers) {
  const auto owner = Build({.ttrs = {{.name = "Top", .paths = {{1, 7}}}}});
  const auto composite = Make<CompositeWithHole>();
  // Top belongs to a set that is not written, so its path can reach the document only through the
  // composite.
  composite->part = exact::Find(owner, "Top");
  const auto set = Make<LooseSet>();
  set->ttrs = {composite};
  const LogCapture log;
  EXPECT_EQ(WrittenModel(set)["RootTTRSs/TTRS/GeoP"], "1 7 ");
  EXPECT_EQ(log.Count("NULL handler"), 1);
}

// Both paths and the visible body start with 1, the prefix that the import manager below replaces.
// The relation id 12 and the component 7 matter only where links are written instead of paths.
ZEKBaseUnknown_var Mounted() {
  return Build({.ttrs = {{.name = "Bore", .elements = {{.paths = {{1, 2}, {1, 3}}, .relation_id = 12}}}},
                .captures = {{.name = "C", .visible_bodies = {{{1, 4}}}, .components = {{7}}}}});
}

// Takes the generator from outside, because a stored import manager must last over several runs.
WrittenModel WrittenThrough(ZEKANXLightServicesBase& generator, const ZEKBaseUnknown_var& set) {
  Generation run;
  EXPECT_EQ(run.Run(generator, {set}), S_OK);
  return WrittenModel(run.text);
}

TEST(ImportManager, TranslatesPathsOncePerElement) {
  const auto set = Mounted();
  const auto manager = Make<ZEKImportManager>();
  // Only the prefix is exchanged: 1 2 becomes 8 9 2, and the body path 1 4 becomes 8 9 4.
  manager->AddImport({1}, {8, 9});
  ZEKANXLightServicesBase generator;
  EXPECT_EQ(generator.StoreGlobalImportManager(manager), S_OK);
  {
    const ScopedComponent missing(ComponentName(kImportPathIdServices), nullptr);
    const LogCapture log;
    // With a manager stored but no services to translate, the paths are left out rather than
    // written untranslated. The failure is not remembered: the next run, with the services back,
    // translates as usual.
    WrittenThrough(generator, set).Expect({{"RootTTRSs/TTRS/GeoP", "none"}, {"RootCaps/*/VisibleBodyInst", "none"}});
    EXPECT_EQ(log.Count("BOOL IS FALSE"), 2);
  }
  WrittenThrough(generator, set)
      .Expect({{"RootTTRSs/TTRS/GeoP", "8 9 2 |8 9 3 "}, {"RootCaps/*/VisibleBodyInst", "8 9 4 "}});
  // Without the manager the TTRS paths stay translated, since the first translation is kept, and a
  // second one would have to start from 8 9 2. The capture translates anew in each run and so
  // returns to 1 4.
  generator.StoreGlobalImportManager(nullptr);
  WrittenThrough(generator, set)
      .Expect({{"RootTTRSs/TTRS/GeoP", "8 9 2 |8 9 3 "}, {"RootCaps/*/VisibleBodyInst", "1 4 "}});
}

TEST(ProductSet, TurnsPathsIntoComponentLinks) {
  ZEKANXLightServicesBase generator;
  // The kind of manager changes the form of the output. Each path becomes a link made of the
  // relation id 12 and the path as it stands, no GeoP is left, and the capture names its component
  // 7.
  generator.StoreGlobalImportManager(Make<ZEKANXResultSetFromW5PrdSetServices>());
  WrittenThrough(generator, Mounted())
      .Expect({{"RootTTRSs/TTRS/GeoP", "none"},
               {"RootTTRSs/TTRS/GeomLink/*", "12|1 2 |12|1 3 "},
               {"RootCaps/ANXCap/VisibleCompRelId", "7"}});
}

TEST(CaptureElement, HasTheLinksOfAnExactCaptureOnlyAsRelationIds) {
  // Unset and 1 both give no link at all: an exact capture knows its components only by relation
  // id, so the request for XML ids finds nothing to write and does not fall back to the 7.
  const std::pair<std::optional<ZEKBoolean>, const char*> kCases[] = {{{}, "none"}, {0, "7"}, {1, "none"}};
  for (const auto& [form, links] : kCases) {
    WrittenModel(Mounted(), {.links_as_xml_ids = form})
        .Expect({{"RootCaps/ANXCap/VisibleCompRelId", links}, {"RootCaps/ANXCap/VisibleCompXmlId", "none"}});
  }
}

}  // namespace
