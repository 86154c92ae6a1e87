// The readers of an annotation's attribute string: pure functions from its text to values. No text, however cut or
// garbled, makes them fail: a field that is missing, or does not begin with a number, keeps its initial value.
//
//   tolerance   thread^reciprocity^statistical^any section^individual^zone{@#value, 20 times};free state[!unit;unit]
//   dimension   independency^statistical^radius^envelope^limit;limit;third[;text][#standard#class][!pattern]
//   datum       thread^type^label{;target id}
//   target      form{^size}^label[;datum id]                          one size for a circle, two for a rectangle
//   roughness   integer;integer{;text}
//   note        text#x&own URL{#x&URL}, and on a NOA [#x&;trailing text]
//
// Head fields are told apart by position only, and older strings have shorter heads.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "module/annotation/attribute_cut.h"

using PointCoordinates = std::array<double, 3>;

struct ToleranceFields {
  int zone_integer = 1;
  int material_condition = 0;
  int individual_element_control = 0;
  int free_state = -1;
  int composite_integer = 0;
  ZEKBoolean reciprocity = 0;
  ZEKBoolean any_cross_section = 0;
  bool has_unit_basis = false;
  double first_unit_basis = 0;
  double second_unit_basis = 0;
  double composite_value = 0;
  double projected_value = 0;
  PointCoordinates projected_first{};
  PointCoordinates projected_second{};
  double shifted_value = 0;
  PointCoordinates shifted_point{};
  PointCoordinates shifted_first{};
  PointCoordinates shifted_second{};
};

struct DimensionFields {
  int pattern = 0;
  int controlled_radius = 0;
  int envelope_condition = 0;
  ZEKBoolean independency = 0;
  double first_limit = 0;
  double second_limit = 0;
  double third_value = 0;
  ZEKUnicodeString limits_text;
  ZEKUnicodeString standard_name;  ///< with its general value, if any: "ISO 2768#m"
};

struct DatumFields {
  int datum_type = 0;
  int area_form = 0;  ///< 1 a point, 2 a circle, 3 a rectangle; 0 when not set
  double first_size = 0;
  double second_size = 0;
  ZEKUnicodeString label;
};

/// What an annotation keeps of its string. The fields of the other kinds of annotation have their initial values.
struct AttributeFields {
  int thread_specification = 0;            ///< of tolerances and datums
  ZEKBoolean statistical_tolerancing = 0;  ///< of tolerances and dimensions
  ToleranceFields tolerance;
  DimensionFields dimension;
  DatumFields datum;
  ZEKUnicodeString text;
};

/// The types whose string holds limits.
bool IsDimensionCode(unsigned short type_code);
/// The types whose string is a text: texts, flag notes and NOAs.
bool IsTextCode(unsigned short type_code);

/// The fields of a dimension's head as the body holds them, without the "^" that closes it: " ^1" in " ^1^1;2;1.5",
/// which is an independency, one modifier, then the limits. Empty when there is no head.
std::u16string_view DimensionHead(std::u16string_view body);

/// Reads the body of an attribute string by the layout of the type code.
AttributeFields ReadAttributeFields(unsigned short type_code, std::u16string_view body);

/// The ids behind the label: the targets of a datum, or the datum of a target. 0 stands for a piece that is no number.
std::vector<int> IdsAfterLabel(std::u16string_view body);

/// The three labels of a reference frame from "A;B;C". Older documents hold one: alone, or behind the two head fields
/// of a datum.
std::vector<std::u16string_view> ReadFrameLabels(std::u16string_view body);

/// Notes hold their own URL first in the tail, and a NOA its trailing text last.
enum class NoteKind { None, FlagNote, Noa };

/// The URLs of the tail, empty ones left out. A note's own URL and a NOA's trailing text are none. Nor is the hidden
/// text of any other object, which stands first: `hidden_text` is that text as the object answers it, whole when its
/// document holds it beside the string, and nothing when the object has none.
std::vector<std::u16string_view> URLsOf(NoteKind kind, const AttributeCut& cut,
                                        std::optional<std::u16string_view> hidden_text);

/// The own URL of a flag note or NOA; empty when it has none.
std::u16string_view OwnURLOf(unsigned short type_code, const AttributeCut& cut);
/// The trailing text of a NOA; nothing when it has none.
std::optional<std::u16string_view> TrailingTextOf(const AttributeCut& cut);

/// Nothing when the piece is empty; 0 when it is no number.
std::optional<int> FirstRoughnessInteger(std::u16string_view body);
int SecondRoughnessInteger(std::u16string_view body);
/// The texts count from 1; the two integers stand before them, at -1 and 0.
std::optional<std::u16string_view> RoughnessText(std::u16string_view body, int index);
