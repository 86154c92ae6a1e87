#include "module/annotation/attribute_fields.h"

#include <algorithm>

#include "platform/foundation/number_text.h"
#include "platform/foundation/split.h"
#include "suite/services/type_mapping.h"

namespace {

using Text = std::u16string_view;

constexpr std::size_t kNowhere = Text::npos;
constexpr Text kHeadSeparator = u"^";
constexpr Text kSectionSeparator = u"@#";
constexpr Text kFieldSeparator = u";";
constexpr int kCircleArea = 2;
constexpr int kRectangleArea = 3;

void Convert(Text token, int& field) { ReadNumber(token, field); }
void Convert(Text token, double& field) { ReadNumber(token, field); }
void Convert(Text token, ZEKBoolean& field) { field = static_cast<ZEKBoolean>(NumberOr(token, int{field})); }

Text Before(Text text, char16_t separator) { return text.substr(0, text.find(separator)); }

/// Empty when there is no separator.
Text After(Text text, char16_t separator) {
  const std::size_t at = text.find(separator);
  return at != kNowhere ? text.substr(at + 1) : Text();
}

/// Walks a body from field to field.
class Cursor {
 public:
  explicit Cursor(Text body) : body_(body) {}

  Text Rest() const { return body_.substr(at_); }

  /// The text up to the next separator, which is passed; nothing, and no move, when none follows. A separator that
  /// opens the body closes no field.
  std::optional<Text> Until(Text separator) {
    const std::size_t end = body_.find(separator, at_);
    if (end == kNowhere || end == 0) return std::nullopt;
    const Text token = body_.substr(at_, end - at_);
    at_ = end + separator.size();
    return token;
  }

  /// Reads numbers that each end with the separator. False when it stopped at one that does not.
  template <class... Field>
  bool Read(Text separator, Field&... fields) {
    return (ReadOne(separator, fields) && ...);
  }

  /// A point that is cut short is not stored.
  bool ReadPoint(PointCoordinates& point, Text last_separator = kSectionSeparator) {
    PointCoordinates read{};
    if (!Read(kSectionSeparator, read[0], read[1]) || !Read(last_separator, read[2])) return false;
    point = read;
    return true;
  }

 private:
  template <class Field>
  bool ReadOne(Text separator, Field& field) {
    const std::optional<Text> token = Until(separator);
    if (token) Convert(*token, field);
    return token.has_value();
  }

  Text body_;
  std::size_t at_ = 0;
};

/// The twenty values behind the zone integer, as far as they go.
bool ParseToleranceSection(Cursor& cursor, Text section_end, ToleranceFields& fields) {
  return cursor.Read(kSectionSeparator, fields.material_condition, fields.composite_value, fields.composite_integer) &&
         cursor.ReadPoint(fields.projected_first) && cursor.ReadPoint(fields.projected_second) &&
         cursor.Read(kSectionSeparator, fields.projected_value, fields.shifted_value) &&
         cursor.ReadPoint(fields.shifted_point) && cursor.ReadPoint(fields.shifted_first) &&
         cursor.ReadPoint(fields.shifted_second, section_end);
}

/// The factory writes a value v as "-v;v;0", whatever the type.
bool IsFactoryValue(Text body) { return body.find_first_of(u"^@!") == kNowhere && std::ranges::count(body, u';') == 2; }

void ReadTolerance(Text body, AttributeFields& fields) {
  ToleranceFields& tolerance = fields.tolerance;
  if (IsFactoryValue(body)) {
    // Read by position, a value of 2.5 would give the zone -2 and a free state.
    tolerance.zone_integer = tolerance.free_state = 0;
    return;
  }
  const std::size_t unit_mark = body.find(u'!');
  tolerance.has_unit_basis = unit_mark != kNowhere;
  const Text modifiers = tolerance.has_unit_basis ? body.substr(0, unit_mark + 1) : body;
  // Without a free state, the unit basis follows the section at once.
  const Text section_end = modifiers.find(u';') != kNowhere ? kFieldSeparator : u"!";

  Cursor cursor(modifiers);
  cursor.Read(kHeadSeparator, fields.thread_specification, tolerance.reciprocity, fields.statistical_tolerancing,
              tolerance.any_cross_section, tolerance.individual_element_control);
  if (cursor.Read(kSectionSeparator, tolerance.zone_integer)) {
    ParseToleranceSection(cursor, section_end, tolerance);
    Convert(cursor.Rest(), tolerance.free_state);
  } else if (cursor.Read(section_end, tolerance.zone_integer)) {
    Convert(cursor.Rest(), tolerance.free_state);
  }

  if (Cursor units(body.substr(modifiers.size())); units.Read(kFieldSeparator, tolerance.first_unit_basis)) {
    Convert(units.Rest(), tolerance.second_unit_basis);
  }
}

/// Takes a final "!" and whole number off the text.
std::optional<int> TakePatternCount(Text& text) {
  const std::size_t mark = text.rfind(u'!');
  if (mark == kNowhere) return std::nullopt;
  const Text count = text.substr(mark + 1);
  int value = 0;
  if (count.find_first_not_of(u"0123456789", count.starts_with(u'-') ? 1 : 0) != kNowhere) return std::nullopt;
  if (!ReadNumber(count, value)) return std::nullopt;
  text = text.substr(0, mark);
  return value;
}

/// Where "#standard#class" begins behind a limits text. A single "#", as in "#10-32 UNF", belongs to the text.
std::size_t StandardBehindLimitsText(Text text) {
  const std::size_t last = text.rfind(u'#');
  return last != kNowhere && last > 0 ? text.rfind(u'#', last - 1) : kNowhere;
}

/// Reads what follows the second limit.
void ReadLimitDetails(Text details, DimensionFields& dimension) {
  const std::optional<int> final_count = TakePatternCount(details);
  const std::size_t mark = details.find_first_of(u";#!");
  Convert(details.substr(0, mark), dimension.third_value);
  if (mark != kNowhere) {
    const Text rest = details.substr(mark + 1);
    const Text words = Before(rest, u';');
    if (details[mark] == u';') {
      const std::size_t standard = StandardBehindLimitsText(words);
      dimension.limits_text = words.substr(0, standard);
      if (standard != kNowhere) dimension.standard_name = words.substr(standard + 1);
    } else if (details[mark] == u'#') {
      dimension.standard_name = words;
    }
    // Older strings put ";" before the count.
    Convert(details[mark] == u'!' ? rest : After(rest, u';'), dimension.pattern);
  }
  if (final_count) dimension.pattern = *final_count;
}

}  // namespace

Text DimensionHead(Text body) {
  const Text up_to_limits = Before(body, u';');
  const std::size_t closing = up_to_limits.rfind(kHeadSeparator);
  return closing == kNowhere || closing == 0 ? Text() : up_to_limits.substr(0, closing);
}

namespace {

void ReadDimension(Text body, AttributeFields& fields) {
  DimensionFields& dimension = fields.dimension;
  // The head ends before the limits, whatever the texts behind them hold.
  const Text up_to_limits = Before(body, u';');
  Cursor head(up_to_limits);
  head.Read(kHeadSeparator, dimension.independency, fields.statistical_tolerancing, dimension.controlled_radius,
            dimension.envelope_condition);
  if (up_to_limits.size() == body.size()) return;
  Convert(head.Rest(), dimension.first_limit);

  const Text behind_first = After(body, u';');
  const std::size_t second_end = behind_first.find(u';');
  if (second_end == kNowhere) return;
  Convert(behind_first.substr(0, second_end), dimension.second_limit);
  ReadLimitDetails(behind_first.substr(second_end + 1), dimension);
}

void ReadDatum(unsigned short type_code, Text body, AttributeFields& fields) {
  DatumFields& datum = fields.datum;
  Cursor cursor(body);
  if (type_code == TypeCode::kDatumSimple) {
    cursor.Read(kHeadSeparator, fields.thread_specification, datum.datum_type);
  } else if (type_code == TypeCode::kDatumTarget && cursor.Read(kHeadSeparator, datum.area_form)) {
    // Only a circle and a rectangle have sizes; whatever follows the form of any other target is its label, "^"
    // included.
    if (datum.area_form == kCircleArea) {
      cursor.Read(kHeadSeparator, datum.first_size);
    } else if (datum.area_form == kRectangleArea) {
      cursor.Read(kHeadSeparator, datum.first_size, datum.second_size);
    }
  }
  const Text rest = cursor.Rest();
  // A ";" ends the label wherever it stands, also first: that is how a label is written, behind its head.
  datum.label = Before(rest, u';');
}

bool IsLabelledCode(unsigned short code) {
  return code == TypeCode::kDatumSimple || code == TypeCode::kDatumTarget || code == TypeCode::kRestrictedArea;
}

}  // namespace

bool IsTextCode(unsigned short type_code) {
  return type_code == TypeCode::kText || type_code == TypeCode::kFlagNote || type_code == TypeCode::kNoa;
}

bool IsDimensionCode(unsigned short type_code) {
  return (type_code >= TypeCode::kLinearDimension && type_code <= TypeCode::kBasicDim) ||
         type_code == TypeCode::kNonSemanticDimension || type_code == TypeCode::kOrientedLinearDimension ||
         type_code == TypeCode::kOrientedAngularDimension;
}

AttributeFields ReadAttributeFields(unsigned short type_code, std::u16string_view body) {
  AttributeFields fields;
  if (IsDimensionCode(type_code)) {
    ReadDimension(body, fields);
  } else if (IsTextCode(type_code)) {
    fields.text = body;
  } else if (IsLabelledCode(type_code)) {
    ReadDatum(type_code, body, fields);
  } else if (IsToleranceCode(type_code)) {
    ReadTolerance(body, fields);
  }
  return fields;
}

std::vector<int> IdsAfterLabel(std::u16string_view body) {
  std::vector<int> ids;
  const std::size_t label_end = body.find(u';');
  if (label_end == kNowhere) return ids;
  for (const Text piece : Split(body.substr(label_end + 1), kFieldSeparator)) ids.push_back(NumberOr(piece, 0));
  return ids;
}

std::u16string_view OwnURLOf(unsigned short type_code, const AttributeCut& cut) {
  const std::vector<Text> items = cut.TailItems();
  const bool only_trailing_text = type_code == TypeCode::kNoa && items.size() == 1 && TrailingTextOf(cut);
  return items.empty() || only_trailing_text ? Text() : items.front();
}

std::optional<std::u16string_view> TrailingTextOf(const AttributeCut& cut) {
  const std::vector<Text> items = cut.TailItems();
  if (items.empty() || !items.back().starts_with(u';')) return std::nullopt;
  return items.back().substr(1);
}

namespace {

/// Takes the text up to the next ";" off the front.
Text TakeLabel(Text& rest) {
  const Text label = rest.substr(0, rest.find(u';'));
  rest.remove_prefix(std::min(label.size() + 1, rest.size()));
  return label;
}

}  // namespace

std::vector<std::u16string_view> ReadFrameLabels(std::u16string_view body) {
  if (body.find(u';') != kNowhere) {
    const Text first = TakeLabel(body);
    const Text second = TakeLabel(body);
    return {first, second, body};
  }
  const std::size_t first_field_end = body.find(u'^');
  if (first_field_end == kNowhere || first_field_end == 0) return {body};
  const std::size_t second_field_end = body.find(u'^', first_field_end + 1);
  if (second_field_end == kNowhere) return {};
  return {body.substr(second_field_end + 1)};
}

std::vector<std::u16string_view> URLsOf(NoteKind kind, const AttributeCut& cut,
                                        std::optional<std::u16string_view> hidden_text) {
  std::vector<Text> items;
  if (kind == NoteKind::None && hidden_text) {
    items = cut.ItemsAfterHiddenText(*hidden_text);
  } else if (kind == NoteKind::None) {
    // Without a hidden text, a first item that begins with its mark is a URL.
    items = cut.TailItems();
  } else if (!cut.tail.empty()) {
    items = cut.TailItems();
    items.erase(items.begin());
    if (kind == NoteKind::Noa && !items.empty() && items.back().starts_with(u';')) items.pop_back();
  }
  std::erase_if(items, [](Text item) { return item.empty(); });
  return items;
}

std::optional<int> FirstRoughnessInteger(std::u16string_view body) {
  const Text piece = Before(body, u';');
  if (piece.empty()) return std::nullopt;
  return NumberOr(piece, 0);
}

int SecondRoughnessInteger(std::u16string_view body) {
  return NumberOr(body.find(u';') != kNowhere ? After(body, u';') : body, 0);
}

std::optional<std::u16string_view> RoughnessText(std::u16string_view body, int index) {
  if (body.starts_with(u';')) body.remove_prefix(1);
  const std::vector<Text> pieces = Split(body, kFieldSeparator);
  const long long position = index + 1LL;
  if (position < 0 || position >= std::ssize(pieces)) return std::nullopt;
  return pieces[static_cast<std::size_t>(position)];
}
