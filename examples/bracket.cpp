/*
 * Describes a small mounting bracket as one exact set: datums, tolerances, dimensions and notes,
 * with the surfaces, views, capture and attribute around them. Annotations supplies the annotation
 * list, and DescribeBracket adds the objects that point into it. The links are plain names matched
 * by spelling, so renaming an object means changing each place that mentions it, in both
 * functions. Nothing here is computed from the geometry; coordinates and label texts are written
 * by hand and must be kept in step with the values.
 */
#include "examples/bracket.h"

namespace {

using exact::Label;

constexpr int kDiametralZone = 1;
constexpr int kMaximumMaterial = 1;

// The name A|B|C is that of the reference frame, not a list: the hole position finds its frame
// through it, and the frame in turn names the three datums. Labels repeat values as text, so a
// change to one needs the other: 2x 6.6 H13 stands for the pattern of 2, the nominal 6.6 and the
// limits text H13, with limits 6.6 and 6.82. The frame has neither a surface nor a drawing, and
// the edge note has a drawing but no surface.
std::vector<exact::Annotation> Annotations() {
  return {
      {.name = "Datum A",
       .type = TypeCode::kDatumSimple,
       .values = exact::Datum{.label = "A"},
       .ttrs = {"Base"},
       .rep = Label("A", {40, 25, -10})},
      {.name = "Target A1",
       .type = TypeCode::kDatumTarget,
       .values = exact::Target{.label = "A1", .datum = "Datum A", .area = exact::Area::Circle, .size = 6},
       .ttrs = {"Base"},
       .rep = Label("A1", {10, 10, -10})},
      {.name = "Datum B",
       .type = TypeCode::kDatumSimple,
       .values = exact::Datum{.label = "B"},
       .ttrs = {"Back"},
       .rep = Label("B", {40, 60, 0})},
      {.name = "Datum C",
       .type = TypeCode::kDatumSimple,
       .values = exact::Datum{.label = "C"},
       .ttrs = {"Side"},
       .rep = Label("C", {-10, 25, 0})},
      {.name = "A|B|C",
       .type = TypeCode::kReferenceFrame,
       .values = exact::Frame{.datums = {"Datum A", "Datum B", "Datum C"}}},
      {.name = "Base flatness",
       .type = TypeCode::kFlatness,
       .values = exact::Tolerance{.value = 0.05},
       .ttrs = {"Base"},
       .rep = Label("0.05", {60, 25, -10})},
      {.name = "Hole diameter",
       .type = TypeCode::kLinearDimension,
       .values = exact::Dimension{.lower = 6.6, .upper = 6.82, .nominal = 6.6, .limits_text = "H13", .pattern = 2},
       .ttrs = {"Holes"},
       .rep = Label("2x 6.6 H13", {15, -10, 8})},
      {.name = "Hole position",
       .type = TypeCode::kTruePosition,
       .values =
           exact::Tolerance{
               .value = 0.2, .frame = "A|B|C", .zone = kDiametralZone, .material_condition = kMaximumMaterial},
       .ttrs = {"Holes"},
       .rep = Label("0.2 M A B C", {15, -16, 8})},
      {.name = "Hole spacing",
       .type = TypeCode::kBasicDim,
       .values = exact::Dimension{.lower = 50, .upper = 50, .nominal = 50, .refers_to = {"Hole position"}},
       .ttrs = {"Holes"},
       .rep = Label("50", {40, -5, 8})},
      {.name = "Bore diameter",
       .type = TypeCode::kLinearDimension,
       .values = exact::Dimension{.lower = 20, .upper = 20.021, .nominal = 20, .limits_text = "H7", .envelope = 1},
       .ttrs = {"Bore"},
       .rep = Label("20 H7 E", {40, 40, 55})},
      {.name = "Bore finish",
       .type = TypeCode::kRoughness,
       .values = exact::Roughness{.first = 1, .second = 2, .texts = {"Ra 1.6", "reamed"}},
       .ttrs = {"Bore"},
       .rep = Label("Ra 1.6", {40, 40, 62})},
      {.name = "Edge note",
       .type = TypeCode::kText,
       .values = exact::Note{.text = "Burrs at most 50 µm"},
       .rep = Label("Burrs at most 50 µm", {0, -25, 0}),
       .web = {.urls = {"https://example.com/shop/edges"}}},
  };
}

// A polyline of just two points, used for both the bore axis and the hatch of the section.
Ref<ZEKRep> Line(const ZEKMathPointf& from, const ZEKMathPointf& to) {
  return Make<ZEKPolylineRep>(std::vector<ZEKMathPointf>{from, to});
}

}  // namespace

exact::Set DescribeBracket() {
  // The plane lies at x = 40 and runs along y and z. The section view and its section share it, so
  // the two cannot drift apart. The profile, the hatch and the bore axis are given as separate
  // points that also have x = 40; moving the plane means moving them too.
  const ZEKMathPlane through_bore({40, 0, 0}, {0, 1, 0}, {0, 0, 1});
  // Holes has two paths, to faces 7 and 8 of body 1, which agrees with the pattern of 2 in the
  // hole diameter. The capture takes annotations from both views: the flatness and the position
  // from Top, the bore diameter from Section D-D. Its active view is one of the views it lists.
  // Its camera stands at z = 200 straight above the target, with the same x and y, and so looks
  // down along z. The order group puts the hole diameter before the hole position.
  return {
      .name = "Mounting bracket",
      .annotations = Annotations(),
      // A path names the body, then the face.
      .ttrs = {{.name = "Base", .paths = {{1, 1}}},
               {.name = "Back", .paths = {{1, 2}}},
               {.name = "Side", .paths = {{1, 3}}},
               {.name = "Holes", .paths = {{1, 7}, {1, 8}}},
               {.name = "Bore", .paths = {{1, 9}}}},
      .geometries = {{.name = "Bore axis",
                      .type = TypeCode::kLine,
                      .represented_ttrs = {"Bore"},
                      .rep = Line({40, 38, 35}, {40, 54, 35})}},
      .views = {{.name = "Top",
                 .annotations = {"Datum A", "Target A1", "Datum B", "Datum C", "Base flatness", "Hole diameter",
                                 "Hole position", "Hole spacing", "Edge note"}},
                {.name = "Section D-D",
                 .type = 1,
                 .plane = through_bore,
                 .annotations = {"Bore diameter", "Bore finish"},
                 .section = exact::Section{.plane = through_bore,
                                           .profile = {{40, -5, 0}, {40, 55, 0}},
                                           .hatch = Line({40, 0, 0}, {40, 8, 8})}}},
      .captures = {{.name = "Inspection",
                    .text = "First article",
                    .annotations = {"Base flatness", "Hole position", "Bore diameter"},
                    .views = {"Top", "Section D-D"},
                    .active_view = "Top",
                    .camera = exact::Camera{.origin = {40, 25, 200}, .target = {40, 25, 0}},
                    .geometries = {{"Bore axis"}}}},
      .attributes = {{.name = "Anodising",
                      .category = 3,
                      .type = 1,
                      .parameters = {{.name = "Thickness", .value = 0.025, .magnitude = "Length"},
                                     {.name = "Sealed", .value = true}},
                      .ttrs = {"Back"}}},
      .order_groups = {{"Hole diameter", "Hole position"}},
      .reference_standards = {{"ISO 1101", "2017", "Geometrical tolerancing"}},
  };
}
