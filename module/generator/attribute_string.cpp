// Writes the attribute string: a body that depends on the kind of object, then a tail of links. Nothing is escaped,
// and the readers find the fields by their position.
//
//   tolerance        thread [^reciprocity] [^statistical] ^cross-section ^individual ^zone, twenty "@#" fields,
//                    [;free state] [!unit;unit]
//   dimension        independency [^statistical] [^controlled radius] [^envelope] ^limit;limit;third [;text]
//                    [#standard[#general value]] [!pattern]
//   datum            thread ^type [^label] {;target}
//   datum target     form {^size} [^label] [;datum]
//   reference frame  label;label;label
//   roughness        integer;integer {;text}
//   text, note       the text
//   capture          #x&$)text
//
//   tail             [#x&$)hidden text] {#x&URL}
//   tail of a note   [#x&own URL] {#x&URL}, and on a NOA [#x&;trailing text]
#include <array>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <memory>
#include <optional>

#include "interfaces/capture.h"
#include "interfaces/datum.h"
#include "interfaces/dimension.h"
#include "interfaces/light_annotation.h"
#include "interfaces/light_object.h"
#include "interfaces/links.h"
#include "interfaces/set.h"
#include "interfaces/text.h"
#include "interfaces/tolerance.h"
#include "module/annotation/attribute_fields.h"
#include "module/document/held_values.h"
#include "module/generator/attribute_read_back.h"
#include "module/generator/generation_run.h"
#include "module/generator/getter_value.h"
#include "module/generator/model_builder.h"
#include "platform/foundation/log.h"
#include "platform/foundation/number_text.h"
#include "platform/foundation/wide_text.h"
#include "platform/object/boundary.h"
#include "platform/plm/feature.h"
#include "platform/xml/characters.h"
#include "suite/services/lists.h"

namespace {

using Builder = ZEKANXLightModelBuilderBase;
using Mark = std::u16string_view;
using Point = std::array<double, 3>;

constexpr Mark kHeadField = u"^";
constexpr Mark kZoneField = u"@#";
constexpr Mark kField = u";";
constexpr Mark kRepetitionField = u"!";
constexpr Mark kStandardField = u"#";

constexpr int kLastThreadGeometry = 3;
constexpr int kLastIndividualControl = 2;
constexpr int kRoughnessTextCount = 9;
enum AreaForm { kPoint = 1, kCircle, kRectangle };

/// Room for a tolerance with a few values that are not 0.
constexpr std::size_t kUsualToleranceLength = 112;

template <std::integral Number>
void AppendField(ZEKUnicodeString& text, Mark mark, Number value) {
  AppendNumber(text.Append(mark), value);
}

/// Where a number stands, for the line that says it cannot be written.
struct Place {
  IUnknown* object;
  const char* field;
};

/// A number that is not finite leaves its field empty, and the error log names the object and the field.
void AppendField(ZEKUnicodeString& text, Mark mark, double value, Place place) {
  text.Append(mark);
  if (IsWritable(place.object, place.field, {value})) AppendNumber(text, value);
}

void AppendField(ZEKUnicodeString& text, Mark mark, const ZEKUnicodeString& value) { text.Append(mark) += value; }

void AppendField(ZEKUnicodeString& text, Mark mark, const Point& point, Place place) {
  const bool writable = IsWritable(place.object, place.field, {point[0], point[1], point[2]});
  for (const double coordinate : point) {
    text.Append(mark);
    if (writable || std::isfinite(coordinate)) AppendNumber(text, coordinate);
  }
}

/// Appends the value of a modifier, or nothing when the object does not have that modifier.
template <class Interface, class Value>
void AppendModifier(ZEKUnicodeString& text, Mark mark, ZEKBaseUnknown* object, HRESULT (Interface::*getter)(Value*),
                    std::type_identity_t<Value> preset = {}) {
  if (const Var<Interface> modifier{object}) AppendField(text, mark, GetterValue(modifier, getter, preset));
}

/// Whether an optional item holds something in the document; one that would be read back as absent is left out, and
/// its characters are counted with those that the string loses.
bool IsItemWritten(const ZEKUnicodeString& item, WrittenTexts& written) {
  if (HoldsSomethingOf(item.View(), HeldAs::kAttribute)) return true;
  std::size_t lost = 0;
  HeldValue(item.View(), HeldAs::kAttribute, &lost);
  written.lost_with_left_out += lost;
  return false;
}

/// Separates what follows from the head, if there is one.
void CloseHead(ZEKUnicodeString& text) {
  if (!text.IsEmpty()) text.Append(kHeadField);
}

int CodeOrZero(int code, int last) { return code >= 1 && code <= last ? code : 0; }

Point PointOrOrigin(const double* point) { return point != nullptr ? Point{point[0], point[1], point[2]} : Point{}; }

template <class Interface>
void AppendLabel(Interface& labelled, ZEKUnicodeString& text, WrittenTexts& written) {
  WideText label;
  labelled.GetLabel(label.Out());
  if (!label) return;
  CloseHead(text);
  written.label = label.Text();
  text += *written.label;
}

void AppendPositionIfExported(IUnknown* object, const ZEKRawCollPV& annotations, ZEKUnicodeString& text) {
  if (const int position = PositionOf(object, annotations)) AppendField(text, kField, position);
}

/// The text that replaced the string, if any.
template <class Interface>
std::optional<ZEKUnicodeString> ReplaceByText(Interface& source, ZEKUnicodeString& text) {
  WideText own;
  if (FAILED(source.GetText(own.Out()))) return std::nullopt;
  text = own.Text();
  return text;
}

void WriteCapture(ZEKIANXCapture& capture, ZEKUnicodeString& text, WrittenTexts& written) {
  ZEKUnicodeString own;
  ReplaceByText(capture, own);
  text = ZEKUnicodeString(kHiddenTextMark) + own;
  written.capture_text = std::move(own);
}

void WriteTolerance(const Builder& builder, ZEKBaseUnknown* object, const ZEKIANXToleranceZone_var& zone,
                    ZEKUnicodeString& text) {
  builder.ExtractThreadGeomSpec(object, text);
  text.Reserve(kUsualToleranceLength);
  builder.ExtractReciprocity(object, text);
  builder.ExtractStatisticalTolerancing(object, text);
  builder.ExtractAnyCrossSection(object, text);
  builder.ExtractIndividualControl(object, text);
  AppendField(text, kHeadField, GetterValue(zone, &ZEKIANXToleranceZone::GetZoneInteger));

  builder.ExtractMaterialCondition(object, text);
  builder.ExtractCompositeTolerance(object, text);
  builder.ExtractProjectedToleranceZone(object, text);
  builder.ExtractShiftedProfileTolerance(object, text);

  AppendModifier(text, kField, object, &ZEKIANXFreeState::GetFreeState, 1);
  if (const ZEKIANXToleranceUnitBasisValue_var unit_basis{object}) {
    double first = 0;
    double second = 0;
    unit_basis->GetUnitBasisValues(&first, &second);
    AppendField(text, kRepetitionField, first, {object, "unit basis value of the attribute string"});
    AppendField(text, kField, second, {object, "unit basis value of the attribute string"});
  }
}

void AppendLimits(const ZEKIANXDimensionLimits_var& limits, ZEKUnicodeString& text, WrittenTexts& written) {
  double first = 0;
  double second = 0;
  limits->GetLimits(&first, &second);
  constexpr const char* kLimitsField = "limits of the attribute string";
  if (IsWritable(limits, kLimitsField, {first})) AppendNumber(text, first);
  AppendField(text, kField, second, {limits, kLimitsField});
  AppendField(text, kField, GetterValue(limits, &ZEKIANXDimensionLimits::GetValueAt24), {limits, kLimitsField});

  WideText given;
  limits->GetLimitsText(given.Out());
  if (ZEKUnicodeString limits_text = given.Text(); IsItemWritten(limits_text, written)) {
    AppendField(text, kField, limits_text);
    written.limits_text = std::move(limits_text);
  }
}

void AppendToleranceStandard(ZEKBaseUnknown* object, ZEKIANXDimensionLimits& limits, ZEKUnicodeString& text,
                             WrittenTexts& written) {
  ZEKUnicodeString name;
  limits.GetToleranceStandardName(name);
  if (!IsItemWritten(name, written) || name.View() == u"Standard Undefined") return;

  // The name that a light dimension has read back already ends with the general value.
  if (!Answers<ZEKIANXLight>(object)) {
    const ZEKIANXToleranceGeneralValue_var general{object};
    WideText general_value;
    if (!general || FAILED(general->GetGeneralValueText(general_value.Out()))) return;
    AppendField(name, kStandardField, general_value.Text());
  }
  AppendField(text, kStandardField, name);
  written.standard = std::move(name);
}

/// A light dimension that answers none of its head's interfaces, as a non-semantic one, still holds the head in its
/// string, and it is written as it stands there; otherwise its fields would be lost with every writing.
std::optional<ZEKUnicodeString> HeldHead(ZEKBaseUnknown* object) {
  if (!Answers<ZEKIANXLightAnnotation>(object) || Answers<ZEKIANXIndependency>(object) ||
      Answers<ZEKIANXStatisticalTolerancing>(object) || Answers<ZEKIANXControledRadius>(object) ||
      Answers<ZEKIANXEnvelopCondition>(object)) {
    return std::nullopt;
  }
  const AttributeString attributes(object);
  const std::u16string_view head = DimensionHead(attributes.body);
  if (head.empty()) return std::nullopt;
  return ZEKUnicodeString(head);
}

void WriteDimension(const Builder& builder, ZEKBaseUnknown* object, const ZEKIANXDimensionLimits_var& limits,
                    ZEKUnicodeString& text, WrittenTexts& written) {
  if (std::optional<ZEKUnicodeString> held = HeldHead(object)) {
    text = std::move(*held);
  } else {
    if (const ZEKIANXIndependency_var independency{object}) {
      text = NumberText(GetterValue(independency, &ZEKIANXIndependency::GetIndependency));
    }
    builder.ExtractStatisticalTolerancing(object, text);
    builder.ExtractControledRadius(object, text);
    AppendModifier(text, kHeadField, object, &ZEKIANXEnvelopCondition::GetEnvelopCondition);
  }
  CloseHead(text);

  AppendLimits(limits, text, written);
  AppendToleranceStandard(object, *limits, text, written);
  AppendModifier(text, kRepetitionField, object, &ZEKIANXDimensionPattern::GetDimensionPattern);
}

void WriteDatum(const Builder& builder, ZEKBaseUnknown* object, ZEKINOLDatumSimple& datum,
                const ZEKRawCollPV& annotations, ZEKUnicodeString& text, WrittenTexts& written) {
  builder.ExtractThreadGeomSpec(object, text);
  builder.ExtractDatumType(object, text);
  AppendLabel(datum, text, written);
  ZEKIANXList_var targets;
  if (FAILED(datum.GetDatumTargetList(targets.Out()))) return;
  for (const auto& target : ItemsOf(targets)) AppendPositionIfExported(target, annotations, text);
}

void WriteDatumTarget(const Builder& builder, ZEKBaseUnknown* object, ZEKIANXDatumTarget& target,
                      const ZEKRawCollPV& annotations, ZEKUnicodeString& text, WrittenTexts& written) {
  builder.ExtractAreaForm(object, text);
  AppendLabel(target, text, written);
  ZEKIANXDatumSimple_var datum;
  if (SUCCEEDED(target.GetDatum(datum.Out()))) AppendPositionIfExported(datum, annotations, text);
}

void WriteReferenceFrame(ZEKIANXReferenceFrame& frame, ZEKUnicodeString& text, WrittenTexts& written) {
  WideText primary;
  WideText secondary;
  WideText tertiary;
  frame.GetLabels(primary.Out(), secondary.Out(), tertiary.Out());
  written.frame_labels = {primary.Text(), secondary.Text(), tertiary.Text()};
  text = (*written.frame_labels)[0];
  AppendField(text, kField, (*written.frame_labels)[1]);
  AppendField(text, kField, (*written.frame_labels)[2]);
}

void WriteRoughness(const ZEKIANXRoughness_var& roughness, ZEKUnicodeString& text, WrittenTexts& written) {
  text = NumberText(GetterValue(roughness, &ZEKIANXRoughness::GetFirstInteger));
  int second = -1;
  AppendField(text, kField, SUCCEEDED(roughness->GetSecondInteger(&second)) ? second : -1);
  int written_count = 0;
  for (int index = 1; index <= kRoughnessTextCount; ++index) {
    WideText field;
    roughness->GetText(index, field.Out());
    if (!field) continue;
    // A text means what its place says, so those missing before it leave empty fields.
    while (++written_count < index) text.Append(kField);
    AppendField(text, kField, field.Text());
    written.roughness_texts.emplace_back(index, field.Text());
  }
}

/// The body of the first kind that the object is of, notes apart.
void WriteBodyOfKind(const Builder& builder, ZEKBaseUnknown* object, const ZEKRawCollPV& annotations,
                     ZEKUnicodeString& text, WrittenTexts& written) {
  if (const ZEKIANXDimensionLimits_var limits{object}) return WriteDimension(builder, object, limits, text, written);
  if (const ZEKINOLDatumSimple_var datum{object}) {
    return WriteDatum(builder, object, *datum, annotations, text, written);
  }
  if (const ZEKIANXDatumTarget_var target{object}) {
    return WriteDatumTarget(builder, object, *target, annotations, text, written);
  }
  if (const ZEKIANXReferenceFrame_var frame{object}) return WriteReferenceFrame(*frame, text, written);
  if (const ZEKIANXRoughness_var roughness{object}) return WriteRoughness(roughness, text, written);
}

void AppendHiddenText(ZEKBaseUnknown* object, ZEKUnicodeString& text, WrittenTexts& written) {
  ZEKUnicodeString hidden;
  GetHiddenHyperlinkText(object, hidden);
  // A hidden text that the document holds nothing of is none: the check then reads what follows as the string holds it.
  if (!IsItemWritten(hidden, written)) return;
  AppendField(text, kHiddenTextMark, hidden);
  written.hidden_text = std::move(hidden);
}

/// Appends one item per URL. Answers false for an object that has URL links but hands out no list of them.
bool AppendURLs(ZEKBaseUnknown* object, ZEKUnicodeString& text, WrittenTexts& written) {
  const ZEKIDMUURLLink_var links{object};
  if (!links) return true;
  const std::unique_ptr<ZEKListValZEKUnicodeString> urls(links->GetURLs());
  if (!urls) return false;
  for (const ZEKUnicodeString& url : *urls) {
    if (!IsItemWritten(url, written)) continue;
    AppendField(text, kItemMark, url);
    written.urls.push_back(url);
  }
  return true;
}

/// Whether the element of the object will hold hyperlinks: its own records, or, for a light object without any, its
/// URLs as records.
bool HasHyperlinksBeside(ZEKBaseUnknown* object, const WrittenTexts& written) {
  return !written.hidden_text.IsEmpty() || HasHyperlinkRecords(object) ||
         (Answers<ZEKIANXLight>(object) && !written.urls.empty());
}

/// Body and tail of a flag note or a NOA; `noa` is empty unless the object is one.
template <class Note>
void WriteNote(ZEKBaseUnknown* object, Note& note, const ZEKIANXNoa_var& noa, ZEKUnicodeString& text,
               WrittenTexts& written) {
  written.note = noa ? NoteKind::Noa : NoteKind::FlagNote;
  written.text = ReplaceByText(note, text);

  ZEKUnicodeString items;
  const bool has_url_list = AppendURLs(object, items, written);
  if (!has_url_list) items.Append(kItemMark);
  if (WideText trailing; noa && SUCCEEDED(noa->GetTrailingText(trailing.Out()))) {
    written.trailing_text = trailing.Text();
    AppendField(items.Append(kItemMark), kField, *written.trailing_text);
  }

  if (WideText own_url; SUCCEEDED(note.GetURL(own_url.Out()))) {
    written.own_url = own_url.Text();
    AppendField(text, kItemMark, *written.own_url);
  } else if (has_url_list && !items.IsEmpty()) {
    // The first item is read back as the note's own URL, so an empty one has to stand in its place.
    text.Append(kItemMark);
  }
  text += items;
}

/// The attribute string as the document will hold it, with the texts that it holds; answers how many characters the
/// document cannot hold.
std::size_t ComposeAttributes(const Builder& builder, ZEKBaseUnknown* object, const ZEKRawCollPV& annotations,
                              ZEKUnicodeString& text, WrittenTexts& written) {
  text = u" ";
  const ZEKIANXCapture_var capture{object};
  if (capture) WriteCapture(*capture, text, written);
  if (const ZEKIANXText_var plain_text{object}) {
    if (std::optional<ZEKUnicodeString> own = ReplaceByText(*plain_text, text)) {
      written.text = std::move(own);
      written.capture_text.reset();
    }
  }
  if (const ZEKIANXToleranceZone_var zone{object}) WriteTolerance(builder, object, zone, text);

  const ZEKIANXNoa_var noa{object};
  if (const ZEKIANXFlagNote_var flag_note{object}) {
    WriteNote(object, *flag_note, noa, text, written);
  } else if (noa) {
    WriteNote(object, *noa, noa, text, written);
  } else {
    WriteBodyOfKind(builder, object, annotations, text, written);
    // A capture's own text takes the place of the hidden text.
    if (!capture) AppendHiddenText(object, text, written);
    AppendURLs(object, text, written);
  }
  // The string is read back as the document holds it, which is what the check and the index trailer go by. Dropping
  // characters that each stand alone drops them from each text, so the texts are held in the same way.
  if (!LosesCharactersInAttribute(text.View())) return written.lost_with_left_out;
  std::size_t lost = 0;
  text = HeldValue(text.View(), HeldAs::kAttribute, &lost);
  written.HoldAsTheDocumentDoes();
  return lost + written.lost_with_left_out;
}

}  // namespace

HRESULT ZEKANXLightModelBuilderBase::ExtractAttributes(ZEKBaseUnknown* object, const ZEKRawCollPV& annotations,
                                                       ZEKUnicodeString& text) const try {
  ZEK_CALL;
  if (object == nullptr) return E_FAIL;
  ZEKUnicodeString composed;
  WrittenTexts written;
  if (const std::size_t lost = ComposeAttributes(*this, object, annotations, composed, written); lost != 0) {
    ReportLostCharacters(object, lost, composed);
  }
  if (written.MayBeMisread()) ReportMisreadTexts(object, annotations, composed, written);
  text = std::move(composed);
  return S_OK;
}
ZEK_BOUNDARY

void ZEKANXLightModelBuilderBase::ReportLostCharacters(ZEKBaseUnknown* object, std::size_t lost,
                                                       const ZEKUnicodeString& held) const try {
  ZEK_CALL;
  ZEKUnicodeString name;
  ExtractNodeName(object, name);
  ZEKErrorLog("ZEKANXLightModelBuilderBase::ExtractAttributes " + name.ToUtf8() + ": a light document cannot hold " +
              std::to_string(lost) + " character(s) of the attribute string, which is written as \"" + held.ToUtf8() +
              "\"\n");
}
ZEK_BOUNDARY_AS()

void ZEKANXLightModelBuilderBase::ReportMisreadTexts(ZEKBaseUnknown* object, const ZEKRawCollPV& annotations,
                                                     const ZEKUnicodeString& text, WrittenTexts& written) const try {
  ZEK_CALL;
  written.has_hyperlinks = HasHyperlinksBeside(object, written);
  written.has_url_reader = !Answers<ZEKIANXReferenceFrame>(object) && !Answers<ZEKIANXSet>(object);
  unsigned short type = 0;
  ExtractType(object, type);
  ZEKRawCollint related;
  if (CanCarryIndexTrailer(type)) ExtractPointingANX(object, annotations, related);
  ZEKUnicodeString name;
  ExtractNodeName(object, name);
  ReportTextsReadBackOtherwise(name.View(), type, text.View(), related, written);
}
ZEK_BOUNDARY_AS()

HRESULT ZEKANXLightModelBuilderBase::ExtractThreadGeomSpec(ZEKBaseUnknown* object, ZEKUnicodeString& text) const try {
  ZEK_CALL;
  if (object == nullptr) return E_INVALIDARG;
  const int geometry = GetterValue(object, &ZEKIANXThreadGeometrySpecification::GetThreadGeometrySpecification);
  text = NumberText(CodeOrZero(geometry, kLastThreadGeometry));
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightModelBuilderBase::ExtractAreaForm(ZEKBaseUnknown* object, ZEKUnicodeString& text) const try {
  ZEK_CALL;
  if (object == nullptr) return E_INVALIDARG;
  const ZEKINOLDatumTarget_var target{object};
  if (!target) return S_OK;

  const int form = CodeOrZero(GetterValue(target, &ZEKINOLDatumTarget::GetAreaForm), kRectangle);
  text = NumberText(form);
  double first = 0;
  double second = 0;
  const Place size{object, "target size of the attribute string"};
  if (form == kCircle && SUCCEEDED(target->GetAreaSize(&first))) AppendField(text, kHeadField, first, size);
  if (form == kRectangle && SUCCEEDED(target->GetAreaSizes(&first, &second))) {
    AppendField(text, kHeadField, first, size);
    AppendField(text, kHeadField, second, size);
  }
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightModelBuilderBase::ExtractReciprocity(ZEKBaseUnknown* object, ZEKUnicodeString& text) const try {
  ZEK_CALL;
  if (object == nullptr) return E_INVALIDARG;
  AppendModifier(text, kHeadField, object, &ZEKIANXReciprocity::GetReciprocity);
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightModelBuilderBase::ExtractStatisticalTolerancing(ZEKBaseUnknown* object, ZEKUnicodeString& text) const
    try {
  ZEK_CALL;
  if (object == nullptr) return E_INVALIDARG;
  AppendModifier(text, kHeadField, object, &ZEKIANXStatisticalTolerancing::GetStatisticalTolerancing);
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightModelBuilderBase::ExtractAnyCrossSection(ZEKBaseUnknown* object, ZEKUnicodeString& text) const try {
  ZEK_CALL;
  if (object == nullptr) return E_INVALIDARG;
  AppendModifier(text, kHeadField, object, &ZEKIANXToleranceZone::GetAnyCrossSection);
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightModelBuilderBase::ExtractControledRadius(ZEKBaseUnknown* object, ZEKUnicodeString& text) const try {
  ZEK_CALL;
  if (object == nullptr) return E_INVALIDARG;
  if (const ZEKISpecAttrAccess_var feature{object}) {
    const ZEKISpecAttrKey_var key = feature->GetAttrKey("ControlRadius");
    AppendField(text, kHeadField, key && feature->HasValue(key) && feature->GetBoolean(key, 0) ? 1 : 0);
  } else {
    // A light dimension is no feature. Without this field its envelope condition would be read in its place.
    AppendModifier(text, kHeadField, object, &ZEKIANXControledRadius::GetControledRadius);
  }
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightModelBuilderBase::ExtractIndividualControl(ZEKBaseUnknown* object, ZEKUnicodeString& text) const
    try {
  ZEK_CALL;
  if (object == nullptr) return E_INVALIDARG;
  const int control = GetterValue(object, &ZEKIANXIndividualElementControl::GetIndividualElementControl);
  AppendField(text, kHeadField, CodeOrZero(control, kLastIndividualControl));
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightModelBuilderBase::ExtractDatumType(ZEKBaseUnknown* object, ZEKUnicodeString& text) const try {
  ZEK_CALL;
  if (object == nullptr) return E_INVALIDARG;
  AppendField(text, kHeadField, GetterValue(object, &ZEKINOLDatumSimple::GetDatumType));
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightModelBuilderBase::ExtractMaterialCondition(ZEKBaseUnknown* object, ZEKUnicodeString& text) const
    try {
  ZEK_CALL;
  if (object == nullptr) return E_INVALIDARG;
  int value = 0;
  if (const ZEKIANXMaterialCondition_var condition{object}) condition->GetMaterialCondition(&value, 0);
  AppendField(text, kZoneField, value);
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightModelBuilderBase::ExtractCompositeTolerance(ZEKBaseUnknown* object, ZEKUnicodeString& text) const
    try {
  ZEK_CALL;
  if (object == nullptr) return E_INVALIDARG;
  const ZEKIANXCompositeTolerance_var composite{object};
  AppendField(text, kZoneField, GetterValue(composite, &ZEKIANXCompositeTolerance::GetValue),
              {object, "composite value of the attribute string"});
  AppendField(text, kZoneField, GetterValue(composite, &ZEKIANXCompositeTolerance::GetIntegerValue));
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightModelBuilderBase::ExtractProjectedToleranceZone(ZEKBaseUnknown* object, ZEKUnicodeString& text) const
    try {
  ZEK_CALL;
  if (object == nullptr) return E_INVALIDARG;
  const ZEKIANXProjectedToleranceZone_var zone{object};
  Point first{};
  Point second{};
  if (zone && FAILED(zone->GetPoints(first.data(), second.data()))) first = second = Point{};
  const Place projected{object, "projected zone of the attribute string"};
  AppendField(text, kZoneField, first, projected);
  AppendField(text, kZoneField, second, projected);
  AppendField(text, kZoneField, GetterValue(zone, &ZEKIANXProjectedToleranceZone::GetValue), projected);
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightModelBuilderBase::ExtractShiftedProfileTolerance(ZEKBaseUnknown* object,
                                                                    ZEKUnicodeString& text) const try {
  ZEK_CALL;
  if (object == nullptr) return E_INVALIDARG;
  double value = 0;
  double* point = nullptr;
  double* first = nullptr;
  double* second = nullptr;
  if (const ZEKIANXShiftedProfileTolerance_var shifted{object}) {
    shifted->GetValue(&value, 1);
    shifted->GetPoint(&point);
    shifted->GetPoints(&first, &second);
  }
  using OwnedPoint = std::unique_ptr<double[]>;
  const OwnedPoint owned[] = {OwnedPoint(point), OwnedPoint(first), OwnedPoint(second)};

  const bool has_both_ends = first != nullptr && second != nullptr;
  const Place shifted{object, "shifted profile of the attribute string"};
  AppendField(text, kZoneField, value, shifted);
  AppendField(text, kZoneField, PointOrOrigin(point), shifted);
  AppendField(text, kZoneField, PointOrOrigin(has_both_ends ? first : nullptr), shifted);
  AppendField(text, kZoneField, PointOrOrigin(has_both_ends ? second : nullptr), shifted);
  return S_OK;
}
ZEK_BOUNDARY
