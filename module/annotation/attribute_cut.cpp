#include "module/annotation/attribute_cut.h"

#include <algorithm>

#include "interfaces/light_annotation.h"
#include "interfaces/light_capture.h"
#include "interfaces/light_geometry.h"
#include "interfaces/light_set.h"
#include "interfaces/light_view.h"
#include "interfaces/links.h"
#include "platform/foundation/number_text.h"
#include "platform/foundation/split.h"
#include "platform/foundation/wide_text.h"
#include "platform/xml/characters.h"
#include "suite/services/type_mapping.h"

namespace {

constexpr std::size_t kNowhere = std::u16string_view::npos;

/// Where the longest trailer that the text can end with begins; the end of the text when there is none.
std::size_t LongestTrailerStart(std::u16string_view text) {
  std::size_t start = text.size();
  if (!text.ends_with(u':')) return start;
  for (std::size_t closing = text.size() - 1; closing > 0; closing = start) {
    const std::size_t opening = text.find_last_not_of(u"0123456789", closing - 1);
    if (opening == kNowhere || opening == closing - 1 || text[opening] != u':') break;
    start = opening;
  }
  return start;
}

std::size_t TrailerStart(std::u16string_view text, const ZEKRawCollint& related) {
  if (!related.IsEmpty()) {
    ZEKUnicodeString known = u":";
    for (const int id : related) known += NumberText(id) + u":";
    if (text.ends_with(known.View())) return text.size() - known.GetLengthInChar();
  }
  return LongestTrailerStart(text);
}

template <class Data>
bool ReadThrough(IUnknown* object, KernelText& text) {
  const Var<Data> data{object};
  if (data) data->GetAttributes(text.Out());
  return data != nullptr;
}

}  // namespace

bool IsToleranceCode(unsigned short type_code) {
  return (type_code >= TypeCode::kStraightness && type_code <= TypeCode::kProfileOfAnyLine) ||
         (type_code >= TypeCode::kProfileOfASurface && type_code <= TypeCode::kTotalRunOut);
}

bool CanCarryIndexTrailer(unsigned short type_code) {
  // The light kinds that answer the basic dimensions linked to them.
  return IsToleranceCode(type_code) || type_code == TypeCode::kDatumSimple || type_code == TypeCode::kDatumTarget ||
         type_code == TypeCode::kBasicDim || type_code == TypeCode::kExtendedCylinder;
}

void AppendIndexTrailer(ZEKUnicodeString& text, const ZEKRawCollint& related) {
  if (related.IsEmpty()) {
    if (LongestTrailerStart(text.View()) != text.GetLengthInChar()) text.Append(kItemMark);
    return;
  }
  text += u':';
  for (const int position : related) text += NumberText(position) + u":";
}

AttributeCut AttributeCut::Of(std::u16string_view text, unsigned short type_code, const ZEKRawCollint& related) {
  const std::size_t trailer = CanCarryIndexTrailer(type_code) ? TrailerStart(text, related) : text.size();
  const std::size_t tail = std::min(text.find(kItemMark), trailer);
  return {text.substr(0, tail), text.substr(tail, trailer - tail), text.substr(trailer)};
}

std::vector<std::u16string_view> AttributeCut::TailItems() const {
  if (tail.empty()) return {};
  return Split(tail.substr(kItemMark.size()), kItemMark);
}

std::optional<std::u16string_view> AttributeCut::HiddenText() const {
  // Only the first item can be the hidden text: a later URL that begins with "$)" stays a URL.
  if (!tail.starts_with(kHiddenTextMark)) return std::nullopt;
  const std::u16string_view rest = tail.substr(kHiddenTextMark.size());
  return rest.substr(0, rest.find(kItemMark));
}

std::vector<std::u16string_view> AttributeCut::ItemsAfterHiddenText(std::u16string_view whole) const {
  const std::optional<std::u16string_view> cut = HiddenText();
  if (!cut) return TailItems();
  std::u16string_view rest = tail.substr(kHiddenTextMark.size());
  // A hidden text that holds the item mark is known whole only from beside the string.
  const bool is_whole = whole.size() > cut->size() && rest.starts_with(whole) &&
                        (rest.size() == whole.size() || rest.substr(whole.size()).starts_with(kItemMark));
  rest.remove_prefix(is_whole ? whole.size() : cut->size());
  if (rest.empty()) return {};
  return Split(rest.substr(kItemMark.size()), kItemMark);
}

ZEKUnicodeString AttributeTextAsHeld(ZEKUnicodeString text, std::size_t* lost) {
  if (!LosesCharactersInAttribute(text.View())) return text;
  return HeldInAttribute(text.View(), lost);
}

AttributeString::AttributeString(IUnknown* light_object) {
  KernelText text;
  ZEKRawCollint related;
  if (const ZEKIANXLightAnnotation_var annotation{light_object}) {
    annotation->GetAttributes(text.Out());
    annotation->GetBasicDimANXIds(related);
    if (const ZEKIANXLight_var light{light_object}) light->GetType(&type_code_);
  } else {
    (void)(ReadThrough<ZEKIANXLightView>(light_object, text) || ReadThrough<ZEKIANXLightCG>(light_object, text) ||
           ReadThrough<ZEKIANXLightCapture>(light_object, text) || ReadThrough<ZEKIANXLightSet>(light_object, text));
  }
  present_ = static_cast<bool>(text);
  text_ = AttributeTextAsHeld(text.Text(), &lost_);
  static_cast<AttributeCut&>(*this) = Of(text_.View(), type_code_, related);
}

bool HasHyperlinkRecords(IUnknown* object) {
  ZEKVltList<ZEKINOLHyperlink> records;
  if (const ZEKINOLHyperlinksManager_var manager{object}) manager->GetHyperlinks(records);
  return !records.empty();
}

namespace {

/// Whether a light frame holds hyperlink records, which it hands out only in their light form.
bool HoldsFrameRecords(IUnknown* frame) {
  ZEKVltList<HyperlinkCompExtLinks> records;
  const ZEKINOLHyperlinksCompExtLinks_var links{frame};
  return links && links->GetHyperlinksLightForm(nullptr, records) == S_OK && !records.empty();
}

}  // namespace

HRESULT GetHiddenHyperlinkText(IUnknown* light_object, ZEKUnicodeString& text) {
  const ZEKINOLHyperlinksManager_var hyperlinks{light_object};
  if (!hyperlinks) return GetHiddenTextOf(light_object, text);
  const HRESULT answer = hyperlinks->GetHiddenText(text);
  // A light frame keeps its hyperlinks itself, and knows only a hidden text that stood beside them: without any, its
  // string tells, as the strings of the other kinds do.
  if (FAILED(answer) && Answers<ZEKIANXLightRefFrame>(light_object) && !HoldsFrameRecords(light_object)) {
    return GetHiddenTextOf(light_object, text);
  }
  return answer;
}

HRESULT GetHiddenTextOf(IUnknown* light_object, ZEKUnicodeString& text) {
  // The strings of these kinds hold other texts where others hold the hidden one.
  if (Answers<ZEKIANXLightCapture>(light_object)) return E_FAIL;
  const AttributeString attributes(light_object);
  if (attributes.TypeCode() == TypeCode::kFlagNote || attributes.TypeCode() == TypeCode::kNoa) return E_FAIL;
  const std::u16string_view hidden = attributes.HiddenText().value_or(u"");
  return hidden.empty() ? E_FAIL : Give(hidden, &text);
}
