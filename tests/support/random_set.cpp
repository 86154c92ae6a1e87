/*
 * Builds a random exact set from a seed, and rewrites such a set into the form that its light
 * model keeps. Describer first names all objects, then fills them in kind by kind, and last hands
 * annotations to views and order groups and describes the set itself. Its values come from one
 * engine, so an added or moved draw changes everything drawn after it. AsItsLightModelKeepsIt
 * splits texts at the marks that Describer planted in them, so a change to which marks a field may
 * hold must be made in both.
 */
#include "tests/support/random_set.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace {

using exact::Link;
using exact::Links;
using exact::Text;

// Describe takes these in turn by the geometry's index, so with at least six geometries each type
// occurs: index 7 gives 7 % 6 = 1, a line.
constexpr TypeCode::Value kGeometryTypes[] = {TypeCode::kPoint,  TypeCode::kLine,     TypeCode::kPlane,
                                              TypeCode::kCircle, TypeCode::kCylinder, TypeCode::kExtendedCylinder};

// Compares codes by their numeric order, so a code added between the two ends counts as a form.
// Tolerance() gives forms no reference frame, individual control or composite values.
bool IsForm(TypeCode::Value type) {
  return (type >= TypeCode::kStraightness && type <= TypeCode::kProfileOfAnyLine) ||
         type == TypeCode::kProfileOfASurface;
}
// Only these two may get a shifted zone.
bool IsProfile(TypeCode::Value type) {
  return type == TypeCode::kProfileOfAnyLine || type == TypeCode::kProfileOfASurface;
}
bool IsTolerance(TypeCode::Value type) {
  return IsForm(type) || (type >= TypeCode::kParallelism && type <= TypeCode::kTotalRunOut);
}
bool IsDimension(TypeCode::Value type) {
  return (type >= TypeCode::kLinearDimension && type <= TypeCode::kBasicDim) ||
         type == TypeCode::kOrientedLinearDimension || type == TypeCode::kOrientedAngularDimension;
}

/// What the attribute string tells its fields apart by, and what looks like a pattern count or an index trailer.
constexpr std::initializer_list<const char*> kSeparators = {"#x&", "#x&$)", "^", ";", ":12:", "!4", "#", "@#"};
/// Those that open the items of the string's tail.
constexpr std::initializer_list<const char*> kItemMarks = {"#x&", "#x&$)"};
// The one mark at which AsItsLightModelKeepsIt splits URLs and note texts, and so the only one
// drawn for them.
constexpr std::initializer_list<const char*> kItemMark = {"#x&"};
// With no marks, Prose and Url skip the draw that would decide on one.
constexpr std::initializer_list<const char*> kNone = {};

/// Random values. Braces evaluate from left to right, so the order of the draws is the order of the source.
class Dice {
 public:
  explicit Dice(unsigned int seed) : engine_(seed) {}

  // Gives 0 to limit - 1. A limit of 0 would divide by zero, so OneOf must not be given an empty
  // range.
  int Below(std::size_t limit) { return static_cast<int>(engine_() % limit); }
  // Both ends are included: Between(-1, 6) is -1 plus one of 0 to 7.
  int Between(int first, int last) { return first + Below(last - first + 1); }
  bool Flag() { return Below(2) == 0; }
  // True once in four draws.
  bool Seldom() { return Below(4) == 0; }

  /// Nine digits, more than the format keeps, between a thousandth and ten thousand.
  double Size() {
    const double digits = Between(100'000'000, 999'999'999);
    // The digits 123456789 become 1234.56789 when divided by 10^5 and 0.00123456789 when divided
    // by 10^11. The result is never zero.
    return digits / std::pow(10, Between(5, 11));
  }
  double Signed() { return Flag() ? Size() : -Size(); }
  /// For the attribute string, which also holds zeros and exponents.
  double AnyNumber() { return Seldom() ? Scaled(Signed()) : Signed(); }
  ZEKMathPoint Point() { return {Signed(), Signed(), Signed()}; }
  ZEKMathPoint2D Point2D() { return {Signed(), Signed()}; }

  /// Two directions at a right angle: along axes, or oblique.
  std::pair<ZEKMathVector, ZEKMathVector> Directions() {
    // The angles are in radians. Both vectors have length one and their product is zero for any
    // turn and tilt; with both at 0 they are the x and y axes.
    const double turn = Flag() ? 0 : Size();
    const double tilt = Flag() ? 0 : Size();
    return {{std::cos(turn), std::sin(turn), 0},
            {-std::sin(turn) * std::cos(tilt), std::cos(turn) * std::cos(tilt), std::sin(tilt)}};
  }
  ZEKMathPlane Plane() {
    const auto [first, second] = Directions();
    return {Point(), first, second};
  }

  template <class Range>
  auto OneOf(const Range& range) {
    return std::data(range)[Below(std::size(range))];
  }
  /// Up to `most` different ones, in a random order.
  Links SomeOf(Links links, std::size_t most, std::size_t least = 0) {
    // When there are fewer links than `least`, all of them are taken. With two links and a range
    // of 2 to 3 the count is therefore always 2.
    const std::size_t count = std::min(links.size(), least + Below(most - least + 1));
    // Swaps a link from the part not yet chosen into each of the first `count` places, so none is
    // taken twice. The list is the function's own copy, and the caller's keeps its order.
    for (std::size_t at = 0; at < count; ++at) std::swap(links[at], links[at + Below(links.size() - at)]);
    links.resize(count);
    return links;
  }
  // The test for an empty list comes first, so OneOf never sees one and no draw is spent on it.
  Link MaybeOneOf(const Links& links) { return links.empty() || Flag() ? Link() : OneOf(links); }

  template <class Draw>
  auto Several(int least, int most, Draw draw) {
    // The count is drawn before the values, even when `least` equals `most`. The element type
    // needs a default constructor, as the values are assigned afterwards.
    std::vector<decltype(draw())> drawn(Between(least, most));
    std::generate(drawn.begin(), drawn.end(), draw);
    return drawn;
  }
  template <class Draw>
  auto Maybe(Draw draw) {
    // `draw` runs only when a value is wanted, so an absent one costs a single draw.
    return Flag() ? std::optional(draw()) : std::nullopt;
  }

  /// A text for a field of the attribute string, which has no way to hold its separators.
  Text Word() {
    // None of these holds a separator, and no joining of them makes one. A piece with a ";" or "^"
    // would break the fields that rely on this.
    static constexpr const char* kPieces[] = {"A", "H7", "Ra 1,6", "⌀12", "µm", "±0.1", "公差", "<b>", "&", "\"'", "é"};
    return Join(kPieces);
  }
  /// The same, seldom with one of the separators that the field at hand can hold: those of `anywhere` at its start,
  /// between two words or at its end, those of `inside` only between two words.
  Text WordWith(std::initializer_list<const char*> anywhere, std::initializer_list<const char*> inside = {}) {
    Text text = Word();
    if (!Seldom()) return Flag() ? text + Word() : text;
    // One number picks from both lists as if they were one. With two marks in `anywhere` and two
    // in `inside`, 0 and 1 pick from the first, and 3 picks the second mark of `inside`.
    const std::size_t pick = Below(anywhere.size() + inside.size());
    const bool only_inside = pick >= anywhere.size();
    const Text separator = only_inside ? std::data(inside)[pick - anywhere.size()] : std::data(anywhere)[pick];
    // A mark of `inside` always takes the middle place, without a draw for the position.
    switch (only_inside ? 1 : Below(3)) {
      case 0:
        return separator + text;
      case 1:
        return text + separator + Word();
      default:
        return text + separator;
    }
  }
  /// For a text outside the attribute string, which holds any of them.
  Text AnyWord() { return WordWith(kSeparators); }

  /// With one of `marks` seldom, and a text after it.
  Text Prose(std::initializer_list<const char*> marks = {}) {
    // Single separators are welcome here, but no joining of these pieces gives "#x&". That mark
    // stands in a text only where the line below puts it.
    static constexpr const char* kPieces[] = {"Deburr", " all ", "⌀12", "公差", "<&>", "]]>", "\"'",  "a;b", ";",   "!",
                                              "!4",     "^",     "#",   "@#",   "a:",  ":3",  ":12:", "\t",  "x\ny"};
    Text text = Join(kPieces);
    return marks.size() != 0 && Seldom() ? text + OneOf(marks) + Join(kPieces) : text;
  }
  /// The same.
  Text Url(std::initializer_list<const char*> marks = {}) {
    static constexpr const char* kPieces[] = {"/a",   ";v=1",     "!b",     "!4", ":8080", ":12:/", "^c",
                                              "#top", "?x=1&y=2", "/größe", ":d", "@#",    ":12:"};
    Text url = "http://host" + Join(kPieces);
    return marks.size() != 0 && Seldom() ? url + OneOf(marks) + Join(kPieces) : url;
  }

 private:
  // One in four becomes 0. The others move far enough to need an exponent: 1234.56789 turns into
  // about 1.23e-6 or 1.23e12.
  double Scaled(double number) {
    static constexpr double kScales[] = {1e-9, 1e9};
    return Seldom() ? 0 : number * OneOf(kScales);
  }

  template <class Pieces>
  Text Join(const Pieces& pieces) {
    Text text;
    for (int count = Between(1, 4); count > 0; --count) text += Text(OneOf(pieces));
    return text;
  }

  std::mt19937 engine_;
};

// Wraps an expression so that Several and Maybe can draw it anew for each value. It takes any
// number of arguments because commas within braces would otherwise split the expression.
#define DRAW(...) [&] { return __VA_ARGS__; }

/// Names every object first, so that any can refer to any other, and then describes each.
class Describer : Dice {
 public:
  using Dice::Dice;

  // Moves the set out at the end, so it can be called only on a Describer that is given up.
  exact::Set Run() && {
    NameAnnotations();
    ttrs_ = Name(set_.ttrs, "Surface", Between(4, 12));
    geometries_ = Name(set_.geometries, "Geometry", Between(6, 9));
    // All views can be active at first; describing an extraction view takes out the two it is made
    // of.
    active_views_ = views_ = Name(set_.views, "View", Between(3, 5));
    captures_ = Name(set_.captures, "Capture", Between(1, 4));
    attributes_ = Name(set_.attributes, "Attribute", Between(1, 3));

    DescribeEach(set_.annotations);
    DescribeEach(set_.ttrs);
    DescribeEach(set_.geometries);
    DescribeEach(set_.views);
    // Must follow the views, since a capture picks its active view from what they leave in
    // `active_views_`.
    DescribeEach(set_.captures);
    DescribeEach(set_.attributes);
    ShareOutAnnotations();
    // Needs the annotations described, because they decide whether the set names a shifted zone
    // image.
    DescribeSet();
    return std::move(set_);
  }

 private:
  template <class Object>
  Links Name(std::vector<Object>& objects, const char* kind, int count) {
    Links names;
    for (int number = 1; number <= count; ++number) {
      // The kind and number at the end keep names apart whatever word comes before them, as in
      // "H7Surface.3". Links are made from these names, so two equal names would make a link
      // ambiguous.
      names.emplace_back(objects.emplace_back().name = AnyWord() + Text(kind + ("." + std::to_string(number))));
    }
    return names;
  }

  void NameAnnotations() {
    std::vector<TypeCode::Value> types;
    // Every mapped type below kCapture occurs at least once.
    for (const auto& mapping : ZEKANXTypeMappingToolbox::All()) {
      if (mapping.code < TypeCode::kCapture) types.push_back(mapping.code);
    }
    // The types that others link to get one to three more each, so looking for a simple datum
    // never comes back empty.
    for (const auto type : {TypeCode::kDatumSimple, TypeCode::kDatumTarget, TypeCode::kReferenceFrame,
                            TypeCode::kBasicDim, TypeCode::kText}) {
      types.insert(types.end(), Between(1, 3), type);
    }
    // Shuffles from the back, so that an annotation's type does not follow from its place.
    for (std::size_t at = types.size(); at > 1; --at) std::swap(types[at - 1], types[Below(at)]);
    Name(set_.annotations, "Annotation", static_cast<int>(types.size()));
    // All types are set before any annotation is described, as Annotations() looks through the
    // whole set by type, including those whose turn has not come.
    for (std::size_t at = 0; at < types.size(); ++at) set_.annotations[at].type = types[at];
  }

  template <class Predicate>
  Links Annotations(Predicate wanted) const {
    Links names;
    for (const exact::Annotation& annotation : set_.annotations) {
      if (wanted(annotation.type)) names.emplace_back(annotation.name);
    }
    return names;
  }
  Links Annotations(TypeCode::Value type) const {
    return Annotations([&](auto other) { return other == type; });
  }
  Links AllButFrames() const {
    return Annotations([](auto type) { return type != TypeCode::kReferenceFrame; });
  }

  template <class Object>
  void DescribeEach(std::vector<Object>& objects) {
    // The index is a member because Earlier() and several Describe overloads read it.
    for (number_ = 0; number_ < objects.size(); ++number_) Describe(objects[number_]);
  }
  /// Those of a kind that come before the object being described: links to them form no cycle.
  Links Earlier(const Links& names) const {
    // At index 2 these are the first two names, at index 0 there are none.
    return {names.begin(), names.begin() + static_cast<std::ptrdiff_t>(number_)};
  }

  Ref<ZEKRep> Drawing() {
    const Text text = Word();
    return exact::Label(text, ZEKMathPointf(Directions().second));
  }
  Ref<ZEKRep> Drawing2D() {
    const auto group = Make<ZEK2DBagRep>();
    group->AddChild(Make<ZEK2DBagRep>());
    return group;
  }
  exact::Image Image() { return Several(0, 40, DRAW(static_cast<unsigned char>(Below(256)))); }
  exact::Path Path() { return {1, Between(1, 9), Between(1, 100'000)}; }

  /// A note's URLs follow its own, which leaves them no item mark.
  exact::Web Web(bool of_note = false) {
    // Marks in hyperlinks stay as they are: AsItsLightModelKeepsIt splits only `urls`.
    return {.hidden_text = Seldom() ? Prose() : Text(),
            .urls = Several(0, 2, DRAW(Url(of_note ? kNone : kItemMark))),
            .hyperlinks = Several(0, Seldom() ? 2 : 0, DRAW(exact::Hyperlink{Prose(kItemMarks), Url(kItemMarks)}))};
  }

  // ---- Annotations

  void Describe(exact::Annotation& annotation) {
    const TypeCode::Value type = annotation.type;
    // A restricted area gets exactly two surfaces, which is always possible as at least four are
    // named. Other types get up to three.
    annotation.ttrs = type == TypeCode::kRestrictedArea ? SomeOf(ttrs_, 2, 2) : SomeOf(ttrs_, 3);
    // Drawn before the values, because a note's text depends on whether there is a hidden text.
    annotation.web = Web(type == TypeCode::kFlagNote || type == TypeCode::kNoa);
    annotation.status = Seldom() ? 0 : 1;
    // A reference frame has neither URLs nor a drawing, and leaves before any of the options below
    // are drawn.
    if (type == TypeCode::kReferenceFrame) {
      annotation.web.urls.clear();
      annotation.values = Frame();
      return;
    }
    DescribeValues(annotation);
    annotation.rep = Drawing();
    if (Seldom()) annotation.consumable = Flag();
    if (Seldom()) annotation.failures = Several(1, 2, DRAW(exact::Failure{Prose(kItemMarks), Between(0, 2)}));
    if (Flag()) annotation.display = {.blanking_mode = Between(0, 2), .parallel_on_screen = Flag(), .zoomable = Flag()};
    if (Seldom()) annotation.display.alternative_text_rep = Drawing();
    if (Seldom()) annotation.display.rep_2d = Drawing2D();
    if (Seldom()) annotation.default_kind = Between(0, 3);
    if (type != TypeCode::kRestrictedArea && Seldom()) annotation.secondary_ttrs = {{"DirectionTTRS", OneOf(ttrs_)}};
    if (type == TypeCode::kTruePosition) annotation.complementary_features = SomeOf(Annotations(TypeCode::kText), 2);
  }

  void DescribeValues(exact::Annotation& annotation) {
    const TypeCode::Value type = annotation.type;
    // A type that none of these tests matches keeps the values it was made with.
    if (IsTolerance(type)) annotation.values = Tolerance(type);
    if (IsDimension(type)) annotation.values = Dimension(type);
    if (type == TypeCode::kNonSemanticDimension) {
      exact::Dimension limits = Limits();
      limits.controlled_radius = Flag();
      annotation.values = limits;
    }
    if (type == TypeCode::kDatumSimple) annotation.values = Datum();
    if (type == TypeCode::kDatumTarget) annotation.values = Target();
    if (type == TypeCode::kText || type == TypeCode::kFlagNote || type == TypeCode::kNoa)
      annotation.values = Note(type, annotation.web.hidden_text.IsEmpty());
    if (type == TypeCode::kRoughness) annotation.values = Roughness();
  }

  exact::Tolerance Tolerance(TypeCode::Value type) {
    exact::Tolerance tolerance{.value = Size(),
                               .zone = Between(0, 4),
                               .material_condition = Between(0, 3),
                               .free_state = Between(0, 1),
                               .statistical = Flag(),
                               .reciprocity = Flag(),
                               .any_cross_section = Flag(),
                               .thread = Between(0, 3)};
    if (Flag()) tolerance.projected = {AnyNumber(), Point(), Point()};
    if (IsProfile(type) && Flag()) tolerance.shift = {AnyNumber(), Point(), Point(), Point(), Drawing()};
    // Collected over all tolerances: one shifted zone is enough for the set to get an image name.
    has_shifted_zone_ |= tolerance.shift.has_value();
    if (Flag()) tolerance.unit_basis = {AnyNumber(), AnyNumber()};
    if (!IsForm(type)) {
      tolerance.frame = MaybeOneOf(Annotations(TypeCode::kReferenceFrame));
      tolerance.individual_control = Between(0, 2);
      tolerance.composite_value = AnyNumber();
      tolerance.composite_integer = Between(0, 2);
    }
    const Links datums = Annotations(TypeCode::kDatumSimple);
    // Each of the five links may still be empty, and the same datum may stand in several.
    if (Flag())
      tolerance.auxiliary = {MaybeOneOf(datums), MaybeOneOf(geometries_), MaybeOneOf(Annotations(TypeCode::kBasicDim)),
                             MaybeOneOf(datums), MaybeOneOf(datums)};
    return tolerance;
  }

  exact::Dimension Limits() {
    // A "#" or "!4" may stand only between two words here, while the first five marks may also
    // open or end the text.
    exact::Dimension dimension{.lower = AnyNumber(),
                               .upper = AnyNumber(),
                               .nominal = AnyNumber(),
                               .limits_text = Flag() ? WordWith({"^", "@#", "!x", ":", ":12:"}, {"#", "!4"}) : Text(),
                               .subtype = Between(1, 2)};
    // A general value comes only with a standard, and may be empty even then.
    if (Flag()) {
      dimension.standard = WordWith({"^", ":2010"}, {":12:", "!4"});
      dimension.general_value = Seldom() ? Text() : Word();
    }
    return dimension;
  }

  exact::Dimension Dimension(TypeCode::Value type) {
    exact::Dimension dimension = Limits();
    dimension.independency = Flag();
    dimension.statistical = Flag();
    dimension.controlled_radius = Flag();
    dimension.envelope = Between(0, 2);
    dimension.free_state = Between(0, 1);
    if (type == TypeCode::kBasicDim) {
      // A basic dimension may refer to tolerances, datums, targets, reference frames and
      // geometries alike, up to four in all.
      Links subjects = Annotations([](auto other) {
        return IsTolerance(other) || other == TypeCode::kDatumSimple || other == TypeCode::kDatumTarget ||
               other == TypeCode::kReferenceFrame;
      });
      subjects.insert(subjects.end(), geometries_.begin(), geometries_.end());
      dimension.refers_to = SomeOf(subjects, 4);
    }
    dimension.pattern = Maybe(DRAW(Between(1, 12)));
    dimension.upper_modifiers = SomeOf(Annotations(TypeCode::kText), 2);
    dimension.lower_modifiers = SomeOf(Annotations(TypeCode::kText), 2);
    return dimension;
  }

  exact::Datum Datum() {
    exact::Datum datum{.label = Seldom() ? Text() : WordWith({"^", "!4", "#", "@#", ":", ":12:"}),
                       .datum_type = Between(0, 3),
                       .thread = Between(0, 3),
                       .contact = Flag(),
                       .theoretical_size = Flag(),
                       .theoretical_size_torus = Flag(),
                       .projected_extent = Flag(),
                       .projected_extent_in_frame = Flag(),
                       .geometries = SomeOf(geometries_, 2)};
    // The feature is set only for a contact datum, so the flag and the link always agree.
    if (datum.contact) datum.contact_feature = OneOf(ttrs_);
    return datum;
  }

  exact::Target Target() {
    exact::Target target{.label = Seldom() ? Text() : WordWith({"^", "!4", "#", "@#", ":", ":12:"}),
                         .datum = Seldom() ? Link() : OneOf(Annotations(TypeCode::kDatumSimple)),
                         .area = static_cast<exact::Area>(Between(1, 3)),
                         .movable = Flag()};
    // A point has no size, only a rectangle has a second one, and only a movable target has a
    // direction.
    if (target.area != exact::Area::Point) target.size = Size();
    if (target.area == exact::Area::Rectangle) target.second_size = Size();
    if (target.movable) target.movable_direction = OneOf(ttrs_);
    return target;
  }

  exact::Frame Frame() {
    exact::Frame frame{.datums = SomeOf(Annotations(TypeCode::kDatumSimple), 3), .axis_system = MaybeOneOf(ttrs_)};
    // Either every label is drawn, some of them empty, or all keep their initial value.
    if (Flag()) std::ranges::generate(frame.labels, DRAW(Seldom() ? Text() : WordWith({"^", ":12:", "!4", "#", "@#"})));
    return frame;
  }

  /// Up to nine places. A ";" parts a text in two, so it stands in a few only.
  exact::Roughness Roughness() {
    const int places = Between(0, 9);
    const auto text = [&]() -> Text {
      if (Seldom()) return {};
      // A text with ";" later takes two places. Four such texts take eight, within the nine
      // allowed, while five would take ten.
      if (places <= 4 && Seldom()) return Word() + ";" + Word();
      return WordWith({"^", ":12:", "!4", "#", "@#"});
    };
    return {Between(0, 9), Between(0, 9), Several(places, places, DRAW(Maybe(text)))};
  }

  /// What follows an item mark in a text's text is its first URL, unless a hidden text takes its place.
  exact::Note Note(TypeCode::Value type, bool without_hidden_text) {
    // Only here may the text hold "#x&", at which AsItsLightModelKeepsIt cuts it and turns the
    // rest into URLs.
    const bool may_hold_urls = type == TypeCode::kText && without_hidden_text;
    exact::Note note{.text = Seldom() ? Text() : Prose(may_hold_urls ? kItemMark : kNone)};
    if (type != TypeCode::kText) note.url = Maybe(DRAW(Url()));
    if (type == TypeCode::kNoa) note.trailing_text = Maybe(DRAW(Prose()));
    if (type == TypeCode::kText && Flag()) note.points_to = SomeOf(Annotations(IsTolerance), 2, 1);
    return note;
  }

  // ---- Geometry, views, captures and attributes

  void Describe(exact::Ttrs& ttrs) {
    // Parts need two earlier surfaces, hence the test of the index. A surface is given by its
    // parts, by one geometry or by paths, never by two of these.
    if (number_ >= 2 && Seldom()) {
      ttrs.parts = SomeOf(Earlier(ttrs_), 3, 2);
    } else if (Seldom()) {
      ttrs.elements = {{.geometry = OneOf(geometries_)}};
    } else {
      ttrs.paths = Several(1, 3, DRAW(Path()));
    }
  }

  void Describe(exact::Geometry& geometry) {
    geometry.type = kGeometryTypes[number_ % std::size(kGeometryTypes)];
    geometry.ttrs = SomeOf(ttrs_, 2);
    geometry.represented_ttrs = SomeOf(ttrs_, 2);
    if (geometry.type == TypeCode::kExtendedCylinder) geometry.reference_plane = OneOf(ttrs_);
    if (geometry.type == TypeCode::kPlane || geometry.type == TypeCode::kCylinder)
      geometry.related = MaybeOneOf(geometries_);
    geometry.rep = Drawing();
    geometry.web = Web();
    geometry.status = Seldom() ? 0 : 1;
  }

  void Describe(exact::View& view) {
    view.type = Between(0, 3);
    view.plane = Plane();
    // Only the last of at least three views can be an extraction view, so its two views are
    // others, and the plane copied from the first is already drawn. Taking two out of
    // `active_views_` leaves at least one.
    if (number_ + 1 == views_.size() && Flag()) {
      // An extraction view lies in the plane of its first view, and stands for its views in a capture.
      view.section = {{views_[0], views_[1]}, Plane(), Several(2, 4, DRAW(Point())), Flag(), Drawing()};
      view.plane = set_.views[0].plane;
      active_views_.erase(active_views_.begin(), active_views_.begin() + 2);
    }
    // A clipping is either one point with a size, or three to five points without one.
    if (Seldom())
      view.clipping = Flag() ? exact::Clipping{{Point2D()}, Size()} : exact::Clipping{Several(3, 5, DRAW(Point2D()))};
    if (Seldom()) view.reframe = {Point2D(), Size(), Size()};
    view.version = Between(1, 3);
    view.rep = Drawing();
    view.thumbnail = Image();
    view.web = Web();
  }

  void Describe(exact::Capture& capture) {
    capture.text = Flag() ? Prose() : Text();
    capture.annotations = SomeOf(AllButFrames(), 8);
    capture.views = SomeOf(views_, 3);
    capture.captures = SomeOf(Earlier(captures_), 2);
    capture.active_view = MaybeOneOf(active_views_);
    capture.active_view_state = Flag();
    capture.clipping_plane = Flag();
    // Drawn once and used by both cameras, so they look the same way.
    const auto [sight, up] = Directions();
    if (!Seldom()) capture.camera = {capture.name, Point(), sight, up, Point(), Size(), Size(), Between(0, 1)};
    // Only a camera of type 0 says whether it is equivalent; for others the field keeps its
    // initial value.
    if (capture.camera && capture.camera->type == 0) capture.camera->equivalent = Flag();
    if (capture.camera && Flag()) capture.internal_camera = {Between(1, 2), Point(), sight, up, Point()};
    capture.view_mode = Maybe(DRAW(Between(0, 9)));
    for (const Link& geometry : SomeOf(geometries_, 2)) capture.geometries.push_back({geometry, Between(0, 1)});
    capture.visible_bodies = Several(0, 2, DRAW(exact::ShownBody{Path(), Between(0, 1)}));
    capture.hidden_bodies = Several(0, 2, DRAW(Path()));
    capture.instance_management = Between(0, 1);
    capture.rep_management = Between(0, 1);
    capture.favorite_context_management = Between(0, 1);
    capture.version = Between(1, 3);
    capture.older_kind = capture.camera && Seldom();
    capture.rep = Drawing();
    if (Seldom()) capture.alternative_text_rep = Drawing();
    capture.thumbnail = Image();
    capture.web = Web();
  }

  void Describe(exact::Attribute& attribute) {
    attribute.parameters = {{"Checked", Flag()},
                            {"Count", Between(-5, 5)},
                            {"Depth", Signed()},
                            {"Remark", Prose()},
                            {"Finish", exact::Choice{{Word(), Word()}, Between(1, 2)}},
                            {"Steps", Several(0, 3, DRAW(Size())), "Length", Seldom()}};
    attribute.category = static_cast<unsigned short>(Between(1, 3));
    attribute.type = Between(0, 3);
    attribute.ttrs = SomeOf(ttrs_, 2);
    attribute.related = SomeOf(Earlier(attributes_), 1);
    // The child takes its name from its parent, whose own name is unique, so it needs no number.
    if (Flag()) attribute.children = {{.name = attribute.name + " detail", .parameters = {{"Pitch", Size()}}}};
  }

  /// An annotation lies in one view and in one order group at most.
  void ShareOutAnnotations() {
    set_.order_groups.resize(3);
    for (const Link& annotation : AllButFrames()) {
      // Three in four annotations land in a view and one in four in an order group, independently
      // of each other.
      if (!Seldom()) set_.views[Below(set_.views.size())].annotations.push_back(annotation);
      if (Seldom()) set_.order_groups[Below(3)].push_back(annotation);
    }
    // Groups of fewer than two are dropped: sizes 4, 1 and 0 leave a single group.
    std::erase_if(set_.order_groups, [](const Links& group) { return group.size() < 2; });
  }

  void DescribeSet() {
    set_.name = AnyWord();
    set_.standard = Word();
    set_.parent_standard = Flag() ? "ISO" : "ASME";
    set_.reference_standards = Several(0, 2, DRAW(exact::ReferenceStandard{Word(), "2017", Word()}));
    if (Flag()) {
      // Overrides the parent standard drawn above, so that ISO defaults never stand beside "ASME".
      set_.parent_standard = "ISO";
      set_.iso_defaults = {static_cast<ZEKANXLinearSizeOperatorISO>(Between(-1, 6)),
                           static_cast<ZEKANXAngularSizeOperatorISO>(Between(-1, 3)),
                           static_cast<ZEKANXISO1101CapitalizedSymb>(Between(-1, 7))};
      exact::IsoDefaults& defaults = *set_.iso_defaults;
      // Either one filter stands for all, or form, orientation and location each may have their
      // own; the two ways are never mixed.
      if (Seldom()) {
        defaults.all_filtering = Word();
      } else {
        defaults.form_filtering = Maybe(DRAW(Word()));
        defaults.orientation_filtering = Maybe(DRAW(Word()));
        defaults.location_filtering = Maybe(DRAW(Word()));
      }
    }
    set_.web = Web();
    // The set keeps its hidden text and hyperlinks but no URLs, which is why
    // AsItsLightModelKeepsIt leaves its web alone.
    set_.web.urls.clear();
    set_.thumbnails = {Image(), Image(), Image()};
    if (has_shifted_zone_) set_.shifted_zone_image_name = Word();
    set_.up_to_date = !Seldom();
    set_.context_type = Between(0, 2);
    set_.specification_type = Between(0, 2);
    set_.uncut_support = Flag();
    set_.body_info_flag_a = Flag();
    set_.body_info_flag_b = Flag();
    set_.attributes_by_category = Flag();
  }

  exact::Set set_;
  // Names in the order of the set's lists. Earlier() relies on that order, so these must not be
  // shuffled in place.
  Links ttrs_, geometries_, views_, active_views_, captures_, attributes_;
  std::size_t number_ = 0;
  bool has_shifted_zone_ = false;
};

}  // namespace

exact::Set RandomSet(unsigned int seed) { return Describer(seed).Run(); }

namespace {

// Keeps empty pieces: "a;;b" gives "a", "" and "b", and an empty text gives one empty piece. The
// pieces are views into `text`, which must outlive them. The separator must not be empty, or the
// loop would never end.
std::vector<std::u16string_view> Split(std::u16string_view text, std::u16string_view separator) {
  std::vector<std::u16string_view> pieces;
  for (std::size_t end = text.find(separator); end != std::u16string_view::npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.push_back(text);
  return pieces;
}

/// The URLs that a text holds between item marks.
exact::Texts UrlsIn(std::u16string_view text) {
  exact::Texts urls;
  for (const std::u16string_view url : Split(text, u"#x&")) {
    // Drops the empty pieces, such as the one before a leading mark: "#x&u1#x&u2" gives just "u1"
    // and "u2".
    if (!url.empty()) urls.emplace_back(url);
  }
  return urls;
}

void SplitUrls(exact::Web& web) {
  exact::Texts urls;
  for (const Text& url : web.urls) {
    // The pieces take the place of the URL they came from, so the order is kept.
    for (Text& piece : UrlsIn(url.View())) urls.push_back(std::move(piece));
  }
  web.urls = std::move(urls);
}

}  // namespace

// Works on its own copy, so a caller can still compare with the set it passed.
exact::Set AsItsLightModelKeepsIt(exact::Set set) {
  for (exact::Annotation& annotation : set.annotations) {
    // The URLs of these two note types are drawn without marks and stay whole.
    if (annotation.type != TypeCode::kFlagNote && annotation.type != TypeCode::kNoa) SplitUrls(annotation.web);
    if (auto* note = std::get_if<exact::Note>(&annotation.values); note && annotation.type == TypeCode::kText) {
      const std::u16string_view text = note->text.View();
      // "Deburr#x&a:" keeps "Deburr" as its text, and "a:" becomes the first URL, ahead of those
      // the annotation already has.
      if (const std::size_t mark = text.find(u"#x&"); mark != std::u16string_view::npos) {
        exact::Texts urls = UrlsIn(text.substr(mark));
        urls.insert(urls.end(), annotation.web.urls.begin(), annotation.web.urls.end());
        annotation.web.urls = std::move(urls);
        // Comes last because `text` views the very string that is replaced here; the URLs were
        // copied out of it before.
        note->text = Text(text.substr(0, mark));
      }
    }
    if (auto* roughness = std::get_if<exact::Roughness>(&annotation.values)) {
      std::vector<std::optional<Text>> places;
      for (const std::optional<Text>& text : roughness->texts) {
        // An absent text still takes its place. An absent one followed by "a;b" thus gives three
        // places: absent, "a" and "b".
        if (!text) places.emplace_back();
        for (const std::u16string_view piece : text ? Split(text->View(), u";") : std::vector<std::u16string_view>()) {
          places.emplace_back(Text(piece));
        }
      }
      roughness->texts = std::move(places);
    }
  }
  for (exact::Geometry& geometry : set.geometries) SplitUrls(geometry.web);
  for (exact::View& view : set.views) SplitUrls(view.web);
  for (exact::Capture& capture : set.captures) SplitUrls(capture.web);
  return set;
}
