/*
 * Describes annotation sets of any size for the benchmarks, as plain data in which objects refer
 * to each other by name. Describer adds the annotations first, then the frames, order groups,
 * views and captures that name ranges of them. An annotation's number alone decides its kind, its
 * surface and the frame it uses, while sizes and outlines come from one random generator. The
 * order of the draws is therefore part of the result: an added or moved draw changes the values
 * after it.
 */
#include "bench/model.h"

#include <random>

namespace {

constexpr int kPerFrame = 50;
constexpr int kPerView = 100;
constexpr int kPerGroup = 10;
constexpr int kDatumsPerFrame = 3;

std::string Name(const char* kind, int number) { return std::string(kind) + "." + std::to_string(number); }

class Describer {
 public:
  exact::Set Describe(int count, const std::string& name) {
    set_.name = name;
    for (int number = 0; number < count; ++number) AddAnnotation(number);
    for (int first = 0; first < count; first += kPerFrame) AddFrame(first);
    // Annotations 6, 7 and 8 of each full ten form a group: a position, a perpendicularity and a
    // flatness. A shorter tail gets none, so 25 annotations give groups at 6 to 8 and 16 to 18.
    for (int first = 0; first + kPerGroup <= count; first += kPerGroup)
      set_.order_groups.push_back(Range(first + 6, first + 9));
    // The last view may be short: with 250 annotations it starts at 200 and ends before 250.
    for (int first = 0; first < count; first += kPerView) AddViewAndCapture(first, std::min(first + kPerView, count));
    return std::move(set_);
  }

 private:
  /// A number with three decimals, below `limit`.
  double Value(unsigned int limit) { return static_cast<double>(random_() % (limit * 1000)) / 1000; }

  Ref<ZEKRep> Drawing(const std::string& text) {
    std::vector<ZEKMathPointf> outline(30);
    // Braces evaluate the three draws from left to right; as arguments in parentheses their order
    // would be left to the compiler, and the model could differ between builds.
    for (ZEKMathPointf& point : outline) point = ZEKMathPointf(ZEKMathVector{Value(500), Value(500), Value(500)});
    const auto group = Make<ZEK3DBagRep>();
    // The text takes its position from the outline, so it must be made before the next line moves
    // the outline away.
    group->AddChild(Make<ZEKTextRep>(text, outline.front()));
    group->AddChild(Make<ZEKPolylineRep>(std::move(outline)));
    return group;
  }

  // The end is excluded: Range(6, 9) names Annotation.6, Annotation.7 and Annotation.8.
  static exact::Links Range(int first, int end) {
    exact::Links links;
    for (int number = first; number < end; ++number) links.emplace_back(Name("Annotation", number));
    return links;
  }

  void ChooseKind(int number, exact::Annotation& annotation) {
    const auto is = [&](TypeCode::Value type, auto values) {
      annotation.type = type;
      annotation.values = std::move(values);
    };
    const int place = number % kPerFrame;
    // The frame of the block of 50 that holds the annotation: number 137 has place 37 and uses
    // Frame.100. Frames are added after all annotations, so this name refers ahead.
    const std::string frame = Name("Frame", number - place);
    // Drawn before the kind is known, so kinds that have no size use up a random number too.
    const double size = Value(200);
    if (place < kDatumsPerFrame) return is(TypeCode::kDatumSimple, exact::Datum{.label = std::string(1, 'A' + place)});
    // The target belongs to the first annotation of its block, the datum labelled A, which is why
    // its own label is A1.
    if (place == kDatumsPerFrame) {
      return is(
          TypeCode::kDatumTarget,
          exact::Target{
              .label = "A1", .datum = Name("Annotation", number - place), .area = exact::Area::Circle, .size = 5});
    }
    // Places 0 to 3 have returned above, so a block of 50 has notes only at places 10, 20, 30 and
    // 40.
    switch (place % 10) {
      case 0:
        return is(TypeCode::kText, exact::Note{.text = "Break sharp edges, at most 50 µm"});
      case 1:
        return is(TypeCode::kRoughness, exact::Roughness{.first = 1, .second = 2, .texts = {"Ra 1.6"}});
      case 2:
        return is(TypeCode::kAngularDimension, exact::Dimension{.lower = 44.5, .upper = 45.5, .nominal = 45});
      case 3:
      case 4:
      case 5:
        return is(TypeCode::kLinearDimension,
                  exact::Dimension{.lower = size, .upper = size + Value(1), .nominal = size, .limits_text = "H7"});
      case 6:
        return is(TypeCode::kTruePosition,
                  exact::Tolerance{.value = Value(1), .frame = frame, .zone = 1, .material_condition = 1});
      case 7:
        return is(TypeCode::kPerpendicularity, exact::Tolerance{.value = Value(1), .frame = frame});
      case 8:
        return is(TypeCode::kFlatness, exact::Tolerance{.value = Value(1)});
      // Only places ending in 9 come here. The range holds one name, the position three numbers
      // back: annotation 19 refers to annotation 16.
      default:
        return is(TypeCode::kBasicDim,
                  exact::Dimension{
                      .lower = size, .upper = size, .nominal = size, .refers_to = Range(number - 3, number - 2)});
    }
  }

  void AddAnnotation(int number) {
    const std::string name = Name("Annotation", number);
    const std::string surface = Name("Surface", number);
    // The middle part changes every 100 annotations and the last with each one: number 250 gets
    // the path 1, 3, 251.
    set_.ttrs.push_back({.name = surface, .paths = {{1, 1 + number / kPerView, 1 + number}}});
    // ChooseKind fills the element just appended through a reference, so it must not itself append
    // to the annotations, which could move them. The drawing takes its random numbers before
    // ChooseKind takes its own.
    ChooseKind(number,
               set_.annotations.emplace_back(exact::Annotation{.name = name, .ttrs = {surface}, .rep = Drawing(name)}));
  }

  void AddFrame(int first) {
    set_.annotations.push_back({.name = Name("Frame", first),
                                .type = TypeCode::kReferenceFrame,
                                .values = exact::Frame{.datums = Range(first, first + kDatumsPerFrame)}});
  }

  void AddViewAndCapture(int first, int end) {
    const std::string view = Name("View", first);
    set_.views.push_back({.name = view, .annotations = Range(first, end), .rep = Drawing(view)});
    set_.captures.push_back({.name = Name("Capture", first),
                             .annotations = Range(first, end),
                             .views = {view},
                             .active_view = view,
                             .camera = exact::Camera{.origin = {Value(500), Value(500), 800}}});
  }

  std::mt19937 random_;
  exact::Set set_;
};

}  // namespace

// A new Describer starts its generator from the default seed, which makes equal arguments give
// equal sets; a shared one would carry on from the call before.
exact::Set DescribeModel(int annotations, const std::string& name) { return Describer().Describe(annotations, name); }

exact::Set DescribeSurfaces(int annotations) {
  exact::Set set{.name = "Surfaces"};
  for (int number = 0; number < annotations; ++number) {
    const std::string surface = Name("Surface", number);
    const std::string line = Name("Line", number);
    set.annotations.push_back({.name = Name("Annotation", number),
                               .type = TypeCode::kFlatness,
                               .values = exact::Tolerance{.value = 0.1},
                               .ttrs = {surface}});
    // The surface reaches its line through the name in elements, so both must use the same number.
    set.ttrs.push_back({.name = surface, .paths = {{1, 1 + number}}, .elements = {{.geometry = line}}});
    set.geometries.push_back({.name = line, .type = TypeCode::kLine});
  }
  return set;
}
