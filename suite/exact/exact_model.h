// The exact annotation model, in memory. A set is described as plain data and then built:
//
//   const ZEKBaseUnknown_var set = exact::Build({
//       .name = "Plate",
//       .annotations = {{.name = "Datum A", .type = TypeCode::kDatumSimple, .values = exact::Datum{.label = "A"}},
//                       {.name = "A", .type = TypeCode::kReferenceFrame, .values = exact::Frame{.datums = {"Datum
//                       A"}}},
//                       {.name = "Parallelism.1",
//                        .type = TypeCode::kParallelism,
//                        .values = exact::Tolerance{.value = 0.1, .frame = "A"},
//                        .ttrs = {"Top"}}},
//       .ttrs = {{.name = "Top", .paths = {{1, 7}}}},
//   });
//   ZEKIANXToleranceZone_var zone{exact::Find(set, "Parallelism.1")};
//
// Objects name each other in any order. A two-way relation is stated on one side only: a target names its datum, a
// basic dimension what it refers to. The set owns its objects and every other link is weak.
//
// An exact object answers the interfaces of the light object of its type, and any other that its description gives
// a value for.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "interfaces/default_specifications.h"
#include "platform/math/geometry.h"
#include "platform/plm/feature.h"
#include "platform/visu/rep.h"
#include "suite/services/type_mapping.h"

class ZEKDocument;

namespace exact {

using Text = ZEKUnicodeString;
using Texts = std::vector<Text>;
using Image = _SEQUENCE_octet;
/// The ids that lead from the root of a product's representation to a face or a body.
using Path = ZEKRawCollint;

/// Another object: one of the same set by its key, or an existing one of anywhere. The default one is no link.
struct Link {
  Link() = default;
  Link(const char* name) : key(name) {}
  Link(const std::string& name) : key(name) {}
  Link(Text name) : key(std::move(name)) {}
  Link(const ZEKBaseUnknown_var& existing) : object(ObjectOf(existing)) {}

  /// The object, not counted; null before the set is built and once the object has ended.
  ZEKBaseUnknown* Get() const { return object.Get(); }

  Text key;
  Weak<> object;
};
using Links = std::vector<Link>;

struct Identity {
  Text key;            ///< what links call the object, unique in the set; its name when empty
  Text uuid;           ///< derived from the set's name and the key when empty
  bool listed = true;  ///< false: the set owns the object but leaves it out of its lists
};

struct Hyperlink {
  Text anchor_text;
  Text address;
  int type = 0;  ///< the flags of `HyperlinkCompExtLinks`
};

struct Web {
  Text hidden_text;
  Texts urls;
  std::vector<Hyperlink> hyperlinks;
};

// ---- Annotations

struct ProjectedZone {
  double length = 0;
  ZEKMathPoint first, second;
  Link first_dimension, second_dimension;  ///< shown with the tolerance
};

/// An unequally disposed profile zone.
struct Shift {
  double value = 0;
  ZEKMathPoint point, first, second;
  Ref<ZEKRep> surface_normal;
};

struct UnitBasis {
  double first = 0, second = 0;
};

struct AuxiliaryFeatures {
  Link orientation_plane, orientation_geometry, orientation_angle, intersection_plane, collection_plane;
};

/// The values of the form, orientation, position and run-out types.
struct Tolerance {
  double value = 0;
  Link frame;
  int zone = 0;
  int material_condition = 0;
  int free_state = 0;
  bool statistical = false;
  bool reciprocity = false;
  bool any_cross_section = false;
  int thread = 0;
  int individual_control = 0;
  double composite_value = 0;
  int composite_integer = 0;
  ProjectedZone projected;
  std::optional<Shift> shift;
  std::optional<UnitBasis> unit_basis;
  AuxiliaryFeatures auxiliary;
};

/// The values of the dimension types, the non-semantic one included.
struct Dimension {
  double lower = 0, upper = 0, nominal = 0;  ///< the two limits, and the third value that goes with them
  Text limits_text;
  Text standard;
  std::optional<Text> general_value;  ///< the light model keeps the standard only with one
  std::optional<int> pattern;
  int subtype = 1;
  bool independency = false;
  bool statistical = false;
  bool controlled_radius = false;
  int envelope = 0;
  int free_state = 0;
  Links upper_modifiers, lower_modifiers;
  Links refers_to;  ///< of a basic dimension: annotations, reference frames and geometries
};

struct Datum {
  Text label;
  int datum_type = 0;
  int thread = 0;
  bool contact = false;
  Link contact_feature;  ///< a TTRS
  bool theoretical_size = false, theoretical_size_torus = false;
  bool projected_extent = false, projected_extent_in_frame = false;
  Links geometries;
};

enum class Area { Point = 1, Circle = 2, Rectangle = 3 };

struct Target {
  Text label;
  Link datum;
  Area area = Area::Point;
  double size = 0, second_size = 0;
  bool movable = false;
  Link movable_direction;  ///< a TTRS
};

struct Frame {
  Links datums;
  std::array<Text, 3> labels;  ///< those of the first three datums when all are empty
  Link axis_system;            ///< a TTRS
};

/// The values of a text, a flag note or a NOA.
struct Note {
  Text text;
  std::optional<Text> url;            ///< the own URL of a flag note or NOA
  std::optional<Text> trailing_text;  ///< of a NOA
  Links points_to;                    ///< makes it a special text
};

struct Roughness {
  int first = 0, second = 0;
  std::vector<std::optional<Text>> texts;  ///< up to nine places, of which any may be vacant
};

struct Failure {
  Text description;
  int criticity = 0;
};

/// A TTRS that an annotation holds in a feature attribute, such as "DirectionTTRS".
struct SecondaryTtrs {
  std::string attribute;
  Link ttrs;
};

/// Marks an annotation that is only shown inside the group of another.
enum class ShownOnlyAs { Itself, AssociatedDimension, AssociatedText };

struct Display {
  std::optional<int> blanking_mode;
  bool parallel_on_screen = false, zoomable = false;
  Ref<ZEKRep> alternative_text_rep, rep_2d;
  /// The annotations shown in one group with this one. It and they then need a representation.
  Link associated_component, associated_text;
  Links associated_dimensions;
  ShownOnlyAs shown_only_as = ShownOnlyAs::Itself;
};

struct Annotation {
  Text name;
  TypeCode::Value type = TypeCode::kText;  ///< `kUnknown` gives a type that the mapping does not know
  /// Those that go with the type; their defaults when left out. The other types have none.
  std::variant<std::monostate, Tolerance, Dimension, Datum, Target, Frame, Note, Roughness> values;
  Links ttrs;
  Ref<ZEKRep> rep;
  Web web;
  int status = 1;
  std::optional<int> default_kind;  ///< makes it a default annotation
  std::optional<bool> consumable;
  Links complementary_features;
  std::vector<SecondaryTtrs> secondary_ttrs;
  std::vector<Failure> failures;
  Display display;
  Identity identity;
};

// ---- Geometry

/// A geometric element (RGE).
struct Element {
  std::vector<Path> paths;
  Link geometry;                 ///< the constructed geometry that it is, if any
  unsigned int relation_id = 0;  ///< in the set of a product: the component that holds it
  Text key;                      ///< elements of one key are one object, described by the first
};

/// A path inside another component.
struct LinkedPath {
  unsigned int relation_id = 0;
  Path path;
};

struct Ttrs {
  Text name;
  std::vector<Path> paths;        ///< one element each
  std::vector<Element> elements;  ///< further elements
  Links parts;                    ///< makes it a composite of those TTRS instead
  std::vector<LinkedPath> linked_paths;
  Identity identity;
};

/// A constructed geometry.
struct Geometry {
  Text name;
  TypeCode::Value type = TypeCode::kPlane;
  Links ttrs, represented_ttrs;
  Link reference_plane;  ///< of an extended cylinder: a TTRS
  Link related;          ///< of a plane or a cylinder: the geometry that stands for it
  Ref<ZEKRep> rep;
  Web web;
  int status = 1;
  Identity identity;
};

// ---- Views and captures

struct Section {
  Links views;
  ZEKMathPlane plane;
  std::vector<ZEKMathPoint> profile;
  bool inverted = false;
  Ref<ZEKRep> hatch;
};

/// A circle around one point when there is a radius, else a polygon.
struct Clipping {
  std::vector<ZEKMathPoint2D> points;
  std::optional<double> radius;
};

struct Reframe {
  ZEKMathPoint2D corner;
  double width = 0, length = 0;
};

struct View {
  Text name;
  int type = 0;  ///< 0 to 3
  ZEKMathPlane plane;
  Links annotations;
  std::optional<Section> section;  ///< makes it an extraction view
  std::optional<Clipping> clipping;
  std::optional<Reframe> reframe;
  Ref<ZEKRep> rep;
  Image thumbnail;
  Web web;
  int version = 1;
  Identity identity;
};

struct Camera {
  Text name = "Camera";
  ZEKMathPoint origin;
  ZEKMathVector direction{0, 0, -1}, zenith{0, 1, 0};
  ZEKMathPoint target;
  double view_angle = 15, zoom = 1;
  int type = 0;
  bool equivalent = false;
};

struct InternalCamera {
  int mode = 1;
  ZEKMathPoint origin;
  ZEKMathVector sight{0, 0, -1}, up{0, 1, 0};
  ZEKMathPoint target;
};

/// In the three kinds of thing that a capture shows, `cut` is 0 when the clipping plane leaves it whole.
struct ShownGeometry {
  Link geometry;
  int cut = 1;
};
struct ShownBody {
  Path path;
  int cut = 1;
};
struct ShownComponent {
  unsigned int relation_id = 0;
  int cut = 1;
};

struct Capture {
  Text name;
  Text text;
  Links annotations, views, captures;
  Link active_view;
  bool active_view_state = false;
  bool clipping_plane = false;
  std::optional<Camera> camera;
  std::optional<InternalCamera> internal_camera;
  std::optional<int> view_mode;
  std::vector<ShownGeometry> geometries;
  std::vector<ShownBody> visible_bodies;
  std::vector<Path> hidden_bodies;
  std::vector<ShownComponent> components;
  bool has_management_modes = true;  ///< the light model keeps bodies and components only with them
  unsigned int instance_management = 0, rep_management = 0, favorite_context_management = 0;
  Ref<ZEKRep> rep, alternative_text_rep;
  Image thumbnail;
  Web web;
  int version = 1;
  bool older_kind = false;  ///< a "ZEKANXCaptureW4", which goes by the name of its camera
  Identity identity;
};

// ---- Technological attributes

/// One of several named values, counted from 1.
struct Choice {
  Texts names;
  int index = 1;
};

struct Parameter {
  Text name;
  std::variant<bool, int, double, Text, Choice, std::vector<double>> value;
  Text magnitude = "Real";  ///< of a real, or a list of them
  bool hidden = false;
};

struct Attribute {
  Text name;
  unsigned short category = 2;
  int type = 0;
  std::vector<Parameter> parameters;
  Links ttrs;
  std::vector<Path> paths;  ///< geometry that no TTRS stands for
  Links related;            ///< other attributes
  std::vector<Attribute> children;
  bool valid = true;
  Identity identity;
};

// ---- The set

struct ReferenceStandard {
  Text code, year, title;
};

struct IsoDefaults {
  ZEKANXLinearSizeOperatorISO linear = ZEKANXLinearSizeOperatorISO::TwoPoint;
  ZEKANXAngularSizeOperatorISO angular = ZEKANXAngularSizeOperatorISO::TwoLineMinimax;
  ZEKANXISO1101CapitalizedSymb form_association = ZEKANXISO1101CapitalizedSymb::C;
  std::optional<Text> all_filtering, form_filtering, orientation_filtering, location_filtering;
};

struct Set {
  Text name = "Annotation Set.1";
  Text standard = "ISO", parent_standard = "ISO";
  std::vector<Annotation> annotations;  ///< reference frames among them
  std::vector<Ttrs> ttrs;
  std::vector<Geometry> geometries;
  std::vector<View> views;
  std::vector<Capture> captures;
  std::vector<Attribute> attributes;
  std::vector<Links> order_groups;
  std::vector<ReferenceStandard> reference_standards;
  std::optional<IsoDefaults> iso_defaults;
  Web web;
  std::array<Image, 3> thumbnails;  ///< images 2, 3 and 4
  Text shifted_zone_image_name;
  int context_type = 0, specification_type = 0;
  bool uncut_support = false;
  bool up_to_date = true;
  bool body_info_flag_a = false, body_info_flag_b = false;
  bool attributes_by_category = true;  ///< false puts the attributes directly under the root of their tree
  ZEKDocument* document = nullptr;     ///< which the set does not keep alive; without one it has its own
  unsigned int favorite_context = 0;   ///< a relation of the document
  Text uuid;
};

/// The set, built in linear time. Empty, with the reason in the error log, when a link names nothing, two objects
/// share a key, or an annotation has values that do not go with its type.
ZEK_SUITE_API ZEKBaseUnknown_var Build(Set description);

/// The object of a built set that goes by a key; empty when there is none.
ZEK_SUITE_API ZEKBaseUnknown_var Find(IUnknown* set, const Text& key);

/// The root of a set's technological attributes: the attribute source of a generation.
ZEK_SUITE_API ZEKBaseUnknown_var AttributeRootOf(IUnknown* set);

/// The feature attributes of an exact object, to change; null for any other object.
ZEK_SUITE_API ZEKSpecAttributes* FeatureAttributesOf(IUnknown* object);

/// A plain representation for an annotation: a leader from the origin, and a text at its end.
ZEK_SUITE_API Ref<ZEKRep> Label(const Text& text, const ZEKMathPointf& at = {});

}  // namespace exact
