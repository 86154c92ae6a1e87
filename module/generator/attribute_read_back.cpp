/*
 * Checks that the texts put into an attribute string come back unchanged when the string is read
 * as the readers of light objects read it. MayBeMisread is a quick scan for marks that could end a
 * field early, and HoldAsTheDocumentDoes reduces the texts to what a document keeps of them.
 * ReportTextsReadBackOtherwise adds the index trailer, cuts the string, reads its fields and
 * compares each with the text written. Differences only go to the error log; the string is not
 * changed and the caller gets no result.
 */
#include "module/generator/attribute_read_back.h"

#include <algorithm>
#include <string>

#include "interfaces/light_object.h"
#include "module/document/held_values.h"
#include "platform/foundation/log.h"
#include "platform/foundation/number_text.h"
#include "suite/services/type_mapping.h"

namespace {

using Text = std::u16string_view;

/// Where one field or another of the string ends, somewhere in a text.
constexpr Text kFieldEnds = u"#;^!";

/// A text that has none of these is read back as it is, wherever it stands. A URL usually has none.
bool MayEndAField(const ZEKUnicodeString& text) {
  const Text view = text.View();
  // The start is tested because a text that follows an item mark and begins with the rest of the
  // hidden text mark would complete that mark. A final colon counts too, since colons also delimit
  // the index trailer. So "Ra 3;2" may end a field, while "ISO 2768" does not.
  return view.find_first_of(kFieldEnds) != Text::npos || view.starts_with(kHiddenTextMark.substr(kItemMark.size())) ||
         view.ends_with(u':');
}
bool MayEndAField(const std::optional<ZEKUnicodeString>& text) { return text && MayEndAField(*text); }

std::string Quoted(Text text) {
  // The quotes make an empty text visible in the log line.
  std::string quoted(1, '"');
  quoted.append(ZEKUnicodeString(text).ToUtf8()).push_back('"');
  return quoted;
}

std::string Joined(const std::vector<Text>& texts) {
  std::string joined(1, '[');
  // A size above 1 means that something already follows the bracket. Two texts a and b give ["a",
  // "b"], and no texts give [].
  for (const Text text : texts) joined.append(joined.size() > 1 ? ", " : "").append(Quoted(text));
  joined.push_back(']');
  return joined;
}

class Report {
 public:
  explicit Report(Text name) : name_(name) {}

  void Compare(const char* field, const std::optional<ZEKUnicodeString>& written, Text read) {
    // A text that was not written is not compared at all, whereas one written as empty is, and is
    // reported if something is read in its place.
    if (written && written->View() != read) Write(field, Quoted(written->View()), Quoted(read));
  }

  void Compare(const char* field, const std::vector<ZEKUnicodeString>& written, const std::vector<Text>& read) {
    std::vector<Text> expected;
    expected.reserve(written.size());
    for (const ZEKUnicodeString& text : written) expected.push_back(text.View());
    // Lists must agree in number and order as well as in content, and a difference is reported
    // once with both lists in full.
    if (expected != read) Write(field, Joined(expected), Joined(read));
  }

 private:
  void Write(const char* field, const std::string& written, const std::string& read) const {
    std::string line = "ZEKANXLightModelBuilderBase::ExtractAttributes ";
    line.append(ZEKUnicodeString(name_).ToUtf8()).append(": the attribute string cannot hold the ").append(field);
    line.append(" ").append(written).append(", which is read back as ").append(read).append("\n");
    ZEKErrorLog(line);
  }

  Text name_;
};

/// The hidden text as a light object answers it, which tells where its URLs begin.
std::optional<Text> HiddenTextAsRead(const AttributeCut& cut, const WrittenTexts& written) {
  // The order of the cases matters. A capture has its text in the string; a hidden text beside the
  // string is taken whole; hyperlinks without one mean that there is none, whatever the string
  // seems to hold.
  if (written.capture_text) return cut.HiddenText();
  if (!written.hidden_text.IsEmpty()) return written.hidden_text.View();
  if (written.has_hyperlinks) return std::nullopt;
  // Without hyperlinks beside it, the string tells, also of an empty one.
  return cut.HiddenText();
}

}  // namespace

bool WrittenTexts::MayBeMisread() const {
  // True only means that a misreading is possible, as the marks are looked for without regard to
  // the field a text stands in.
  return MayEndAField(text) || MayEndAField(capture_text) || MayEndAField(label) || MayEndAField(limits_text) ||
         MayEndAField(standard) || MayEndAField(own_url) || MayEndAField(trailing_text) || MayEndAField(hidden_text) ||
         std::ranges::any_of(urls, [](const auto& url) { return MayEndAField(url); }) ||
         std::ranges::any_of(roughness_texts, [](const auto& entry) { return MayEndAField(entry.second); }) ||
         (frame_labels && std::ranges::any_of(*frame_labels, [](const auto& label) { return MayEndAField(label); }));
}

void WrittenTexts::HoldAsTheDocumentDoes() {
  const auto hold = [](ZEKUnicodeString& text) { text = HeldValue(text.View(), HeldAs::kAttribute); };
  const auto hold_optional = [&](std::optional<ZEKUnicodeString>& text) {
    if (text) hold(*text);
  };
  for (std::optional<ZEKUnicodeString>* text :
       {&this->text, &capture_text, &label, &limits_text, &standard, &own_url, &trailing_text}) {
    hold_optional(*text);
  }
  // The entries are taken by reference, since `hold` replaces each text in place; the index beside
  // it stays.
  for (auto& entry : roughness_texts) hold(entry.second);
  if (frame_labels) std::ranges::for_each(*frame_labels, hold);
  hold(hidden_text);
  std::ranges::for_each(urls, hold);
}

void ReportTextsReadBackOtherwise(std::u16string_view name, unsigned short type_code, std::u16string_view attributes,
                                  const ZEKRawCollint& related, const WrittenTexts& written) {
  // `whole` must outlive the cut and the views that the comparisons below take from it.
  ZEKUnicodeString whole(attributes);
  if (CanCarryIndexTrailer(type_code)) AppendIndexTrailer(whole, related);
  const AttributeCut cut = AttributeCut::Of(whole.View(), type_code, related);
  const AttributeFields fields = ReadAttributeFields(type_code, cut.body);
  Report report(name);

  // The type decides which fields the string has, so only those are compared.
  if (IsTextCode(type_code)) report.Compare("text", written.text, fields.text.View());
  if (type_code == TypeCode::kDatumSimple || type_code == TypeCode::kDatumTarget) {
    report.Compare("label", written.label, fields.datum.label.View());
  }
  if (IsDimensionCode(type_code)) {
    report.Compare("limits text", written.limits_text, fields.dimension.limits_text.View());
    report.Compare("tolerance standard", written.standard, fields.dimension.standard_name.View());
  }
  for (const auto& [index, text] : written.roughness_texts) {
    // A roughness text that is not found counts as empty, and is thus reported unless it was
    // written empty.
    report.Compare("roughness text", text, RoughnessText(cut.body, index).value_or(u""));
  }
  if (written.frame_labels) {
    const std::vector<Text> read = ReadFrameLabels(cut.body);
    const std::vector<ZEKUnicodeString> labels(written.frame_labels->begin(), written.frame_labels->end());
    report.Compare("labels", labels, read);
  }
  if (written.capture_text) report.Compare("text", written.capture_text, cut.HiddenText().value_or(u""));
  if (written.note != NoteKind::None) {
    // For notes a missing URL is compared as an empty one, so that a URL read where none was
    // written is reported too.
    report.Compare("URL", written.own_url.value_or(ZEKUnicodeString()), OwnURLOf(type_code, cut));
  }
  if (written.note == NoteKind::Noa) {
    report.Compare("trailing text", written.trailing_text.value_or(ZEKUnicodeString()),
                   TrailingTextOf(cut).value_or(u""));
  }
  // Only an empty hidden text needs this check, for the reader might find one in the string. One
  // that is not empty is taken from beside the string and would be compared with itself.
  if (written.note == NoteKind::None && !written.capture_text && written.hidden_text.IsEmpty()) {
    report.Compare("hidden text", written.hidden_text, HiddenTextAsRead(cut, written).value_or(u""));
  }
  if (written.has_url_reader) {
    // Where the hidden text is read to begin affects which URLs are found, so it is worked out by
    // the same rule as above.
    report.Compare("URLs", written.urls, URLsOf(written.note, cut, HiddenTextAsRead(cut, written)));
  }
}
