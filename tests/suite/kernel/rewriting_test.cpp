// A rebuilt set, written out again, loses nothing that its document held.
#include "platform/visu/rep.h"
#include "suite/exact/exact_model.h"
#include "tests/support/light_model.h"
#include "tests/support/log_capture.h"

namespace {

using exact::Label;

/// One line per element, so that a difference between two documents is easy to find. The plane of a section ends
/// with a blank only when it comes from an exact view, which is no difference.
std::string Lines(const ZEKUnicodeString& document) {
  // The text grows one byte at a time, so both adjustments look at what stands at its end so far.
  // A tag that directly follows another tag starts a new line, while a tag after text stays on the
  // line of that text.
  std::string lines;
  for (const char c : document.ToUtf8()) {
    if (c == '<' && lines.ends_with('>')) lines += '\n';
    lines += c;
    // The test succeeds as soon as the h arrives, whatever the rest of the tag name is. The
    // matched ending has a single blank, its first character, so the backward search finds exactly
    // that one. A second blank before it would stay.
    if (lines.ends_with(" </Sketch")) lines.erase(lines.rfind(' '), 1);
  }
  return lines;
}

// The address holds an ampersand, which XML cannot carry as it is, so escaping and reading back
// are put to the test too.
exact::Web WebOf(const char* hidden_text) {
  return {.hidden_text = hidden_text, .hyperlinks = {{"Drawing", "http://example.com/a?b&c"}}};
}

Ref<ZEKRep> FlatRep() {
  const auto flat = Make<ZEK2DBagRep>();
  flat->AddChild(Make<ZEK2DCustomRep>(std::vector<ZEKMathPoint2Df>{{1, 2}, {3, 4}}));
  return flat;
}

// The names tie the descriptions together. Entries point to others by name, also to later ones, as
// Position does to Basic, and in a circle, as Basic points back to Position. Renaming an entry
// means changing its mentions here and in the views, captures and order groups. The places count
// as well: Position, Profile and Length stand at 4, 5 and 6, counted from zero, and a test below
// expects these numbers in the document.
std::vector<exact::Annotation> Annotations() {
  return {
      {.name = "Datum A",
       .type = TypeCode::kDatumSimple,
       .values = exact::Datum{.label = "A",
                              .contact = true,
                              .contact_feature = "Side",
                              .theoretical_size = true,
                              .projected_extent_in_frame = true,
                              .geometries = {"Bore"}},
       .ttrs = {"Top"},
       .status = 0},
      {.name = "Datum B",
       .type = TypeCode::kDatumSimple,
       .values = exact::Datum{.label = "B", .theoretical_size_torus = true, .projected_extent = true}},
      {.name = "Target A1",
       .type = TypeCode::kDatumTarget,
       .values = exact::Target{.label = "A1", .datum = "Datum A", .movable = true, .movable_direction = "Top"}},
      {.name = "A|B",
       .type = TypeCode::kReferenceFrame,
       .values = exact::Frame{.datums = {"Datum B", "Datum A"}, .axis_system = "Side"},
       .ttrs = {"Top"},
       .web = WebOf("of the frame")},
      {.name = "Position",
       .type = TypeCode::kTruePosition,
       .values = exact::Tolerance{.value = 0.25,
                                  .frame = "A|B",
                                  .material_condition = 1,
                                  .auxiliary = {"Datum A", "Plane", "Basic", "Datum B", "Target A1"}},
       .ttrs = {"Side", "Top"},
       .rep = Label("⌖ 0.25"),
       .web = WebOf("of the tolerance"),
       .consumable = false,
       .complementary_features = {"Profile", "Note"},
       .failures = {{"Two\nlines", 2}, {"", 1}},
       .display = {.blanking_mode = 0,
                   .parallel_on_screen = true,
                   .alternative_text_rep = Label("0.25"),
                   .rep_2d = FlatRep()}},
      {.name = "Profile",
       .type = TypeCode::kProfileOfASurface,
       .values = exact::Tolerance{.value = 0.5, .shift = exact::Shift{.value = 0.1, .surface_normal = Label("n")}},
       .default_kind = 2,
       .display = {.blanking_mode = 3, .zoomable = true}},
      {.name = "Length",
       .type = TypeCode::kLinearDimension,
       .values = exact::Dimension{.lower = 9.8,
                                  .upper = 10.2,
                                  .subtype = 2,
                                  .envelope = 1,
                                  .free_state = 1,
                                  .upper_modifiers = {"Note"},
                                  .lower_modifiers = {"Weld", "Note"}},
       .rep = Label("10"),
       .consumable = true,
       .display = {.associated_text = "Shown with length"}},
      {.name = "Shown with length",
       .rep = Label("2x"),
       .display = {.shown_only_as = exact::ShownOnlyAs::AssociatedText}},
      {.name = "Basic",
       .type = TypeCode::kBasicDim,
       .values = exact::Dimension{.refers_to = {"Position", "A|B", "Plane", "Bore"}}},
      {.name = "Note", .values = exact::Note{.text = "Ébavurer <2> & 𝄞", .points_to = {"Weld", "Length"}}},
      {.name = "Weld", .type = TypeCode::kWeld},
  };
}

// Two shapes of clipping are covered: Front has one point with a radius, Detail has three points
// and no radius. Section takes in both views by name.
std::vector<exact::View> Views() {
  const ZEKMathPlane plane{{1, 2, 3}, {0, 1, 0}, {0, 0, 1}};
  return {
      {.name = "Front",
       .type = 1,
       .plane = plane,
       .annotations = {"Position", "Datum A"},
       .clipping = exact::Clipping{.points = {{4, 5}}, .radius = 6},
       .reframe = exact::Reframe{{7, 8}, 9, 10},
       .rep = Label("Front"),
       .thumbnail = {1, 2, 3},
       .web = WebOf("of the view"),
       .version = 4},
      {.name = "Detail", .clipping = exact::Clipping{.points = {{0, 0}, {1, 0}, {0, 2}}}, .version = 0},
      {.name = "Section",
       .type = 3,
       .section = exact::Section{.views = {"Front", "Detail"},
                                 .plane = plane,
                                 .profile = {{1, 1, 0}, {2, 3, 4}},
                                 .inverted = true,
                                 .hatch = Label("///")}},
  };
}

// The cameras differ on purpose of coverage: Overview has a full one and an internal one with
// other values, Close-up an equivalent one, and the last capture none. Overview also names
// Close-up, which comes later in the list, so references have to work forwards.
std::vector<exact::Capture> Captures() {
  return {
      {.name = "Overview",
       .text = "All of it",
       .annotations = {"Length", "Datum B"},
       .views = {"Detail", "Front"},
       .captures = {"Close-up"},
       .active_view = "Section",
       .clipping_plane = true,
       .camera = exact::Camera{.origin = {1, 2, 3}, .target = {1, 2, -7}, .view_angle = 20, .zoom = 0.5, .type = 1},
       .internal_camera =
           exact::InternalCamera{
               .mode = 2, .origin = {4, 5, 6}, .sight = {1, 0, 0}, .up = {0, 0, 1}, .target = {7, 8, 9}},
       .view_mode = 0,
       .geometries = {{"Bore", 0}, {"Plane", 1}},
       .visible_bodies = {{{1, 2}, 0}, {{1, 3}, 1}},
       .hidden_bodies = {{1, 4}},
       .components = {{5, 0}, {6, 1}},
       .instance_management = 2,
       .rep_management = 3,
       .rep = Label("Overview"),
       .alternative_text_rep = Label("O"),
       .thumbnail = {4, 5},
       .web = WebOf("All of it"),
       .version = 3},
      {.name = "Close-up",
       .active_view_state = true,
       .camera = exact::Camera{.equivalent = true},
       .favorite_context_management = 1},
      {.name = "Without camera"},
  };
}

// Joins the parts into one set whose names resolve across its lists. The middle thumbnail is
// empty, so the place of the third has to survive as well. Hardness must stay second among the
// attributes, because a test below reaches it by index 1.
exact::Set Everything() {
  return {
      .name = "Bracket",
      .standard = "ASME",
      .parent_standard = "ANSI",
      .annotations = Annotations(),
      .ttrs = {{.name = "Top", .paths = {{1, 7}, {1, 8}}, .linked_paths = {{5, {2, 9}}}},
               {.name = "Side", .elements = {{.geometry = "Plane"}}}},
      .geometries = {{.name = "Plane",
                      .ttrs = {"Top"},
                      .represented_ttrs = {"Side"},
                      .rep = Label("Plane"),
                      .web = WebOf("of the plane")},
                     {.name = "Bore", .type = TypeCode::kExtendedCylinder, .reference_plane = "Side", .status = 0}},
      .views = Views(),
      .captures = Captures(),
      .attributes = {{.name = "Coating",
                      .category = 3,
                      .type = 12,
                      .parameters = {{"Thickness", 0.5, "Length"}, {.name = "Painted", .value = true, .hidden = true}},
                      .ttrs = {"Side"},
                      .related = {"Hardness"},
                      .children = {{.name = "Primer", .category = 3, .ttrs = {"Top"}}}},
                     {.name = "Hardness", .category = 4, .parameters = {{"Scale", exact::Text("HRC 🔩"), "String"}}}},
      .reference_standards = {{"ISO 1101", "2017", "Tolerances"}},
      .iso_defaults = exact::IsoDefaults{.linear = ZEKANXLinearSizeOperatorISO::Envelope,
                                         .angular = ZEKANXAngularSizeOperatorISO::GlobalMinimax,
                                         .form_association = ZEKANXISO1101CapitalizedSymb::GE,
                                         .form_filtering = "G0.8-"},
      .web = WebOf("of the set"),
      .thumbnails = {{{6}, {}, {7, 8}}},
      .shifted_zone_image_name = "zone.png",
      .context_type = 1,
      .specification_type = 2,
      .uncut_support = true,
      .up_to_date = false,
  };
}

// Builds the set, writes it, rebuilds it from the text and writes it again; the two texts must
// agree. A part lost in rebuilding shows up as a differing line, but a part that both writings
// omit does not.
TEST(Rewriting, GivesTheDocumentThatTheSetWasRebuiltFrom) {
  for (const bool by_category : {true, false}) {
    exact::Set description = Everything();
    description.attributes_by_category = by_category;
    const GenerateOptions options{.links_as_xml_ids = false};
    const LogCapture log;
    // The same options go to both writings; with different ones the texts could differ without any
    // loss.
    const ZEKUnicodeString first = Generate(exact::Build(description), options);
    // The note's character beyond U+FFFF is lost, with a line, at the first writing only.
    EXPECT_EQ(log.Count("Note: a light document cannot hold 1 character(s) of the attribute string"), 1);
    // A technological value keeps it.
    EXPECT_THAT(first.ToUtf8(), testing::HasSubstr(R"(Value="HRC 🔩")"));
    // The same text is rebuilt into a light set and into a result set, and either one has to write
    // the first document again.
    for (const auto make : {NewLightSet, NewResultSet}) {
      EXPECT_EQ(Lines(Generate(Rebuild(first, nullptr, make()), options)), Lines(first));
    }
  }
}

// The first writing of a light set spells order groups out, and counts the TTRS that attributes had added.
TEST(Rewriting, ChangesNoByteFromTheSecondWritingOn) {
  exact::Set description = Everything();
  description.order_groups = {{"Profile", "Position", "Length"}};
  // Index 1 is Hardness, which names no TTRS, so the path 1, 11 has to be written without the help
  // of one.
  description.attributes[1].paths = {{1, 11}};
  const LogCapture log;
  // RoundTrip writes the set and reads it back, so this text is already the second writing and
  // serves as the reference for the third.
  const ZEKUnicodeString second = Generate(RoundTrip(exact::Build(description)));
  // Two writings have happened by now, yet one message is expected: what the first dropped is no
  // longer there for the second to drop.
  EXPECT_EQ(log.Count("Note: a light document cannot hold 1 character(s) of the attribute string"), 1);
  EXPECT_EQ(Lines(Generate(Rebuild(second))), Lines(second));
  // The group keeps its given order: Profile, Position and Length are 5, 4 and 6 by their places
  // in the annotation list, counted from zero.
  EXPECT_THAT(second.ToUtf8(), testing::HasSubstr("<Grou>5 4 6 </Grou>"));
  EXPECT_THAT(second.ToUtf8(), testing::HasSubstr("<GeoP>1 11 </GeoP>"));
}

TEST(Rewriting, KeepsWhatOnlyALightSetCanHold) {
  // The guard must outlive both the reading and the writing below, so it has a name; an unnamed
  // one would end at once.
  const ScopedEnv with_positions("ZEK_NOL_LIGHT_REP_POSITION");
  const std::string positions =
      R"(<RepPos FirstQuadrantPos="a" SecondQuadrantPos="b" ThirdQuadrantPos="c" FourthQuadrantPos="d"/>)";
  const std::string thumbnail = "<ShiftTolZoneThumbnail><Buf>AQID</Buf></ShiftTolZoneThumbnail>";
  const auto set = Rebuild({.annotations = Element("ANX",
                                                   {.type = TypeCode::kProfileOfAnyLine,
                                                    .attributes = R"(UnequallyDisposedTolZone="1")",
                                                    .location = R"(ValStr="checked")"},
                                                   positions + thumbnail)});
  const std::string written = Generate(set).ToUtf8();
  // Each piece is looked for as exact text, so its place in the document is free but its spelling
  // and the order of its attributes are not.
  for (const std::string& kept : {positions, thumbnail, std::string(R"(ValStr="checked")")}) {
    EXPECT_THAT(written, testing::HasSubstr(kept));
  }
}

TEST(Rewriting, KeepsAnyElementOfAnAttributeAndRenumbersItsSurfaces) {
  // Builds both the input and the expected output, with the number of the TTRS as their one
  // difference. The element names, the text between the elements and the nested attribute
  // therefore have to come back character by character.
  const auto tree = [](const std::string& ttrs_id) {
    // Its values keep the characters beyond U+FFFF, as its texts do.
    return R"(<Process Step="2">milling 🔩<Tool Size="6 🔩"/><ANXAttribute Categ="7" Owner="shop">by hand)"
           R"(<ANXId Name="Deburr" Uuid="u"/><ANXLoc Type="47" Id="1" Status="1"/>)"
           "<Edges>sharp<TTRS>" +
           ttrs_id + " </TTRS></Edges></ANXAttribute></Process>";
  };
  // The one TTRS of the set comes in as 40 and is written as 1, and its mention deep inside the
  // nested attribute has to follow.
  const auto set = Rebuild({.ttrs = Element("TTRS", {.id = 40}), .attributes = tree("40")});
  EXPECT_THAT(Generate(set).ToUtf8(),
              testing::HasSubstr(R"(<RootAttributes Size="1">)" + tree("1") + "</RootAttributes>"));
}

}  // namespace
