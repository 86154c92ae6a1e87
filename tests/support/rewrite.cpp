#include "tests/support/rewrite.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <optional>
#include <sstream>

#include "platform/xml/reader.h"
#include "suite/services/type_mapping.h"
#include "tests/support/testing.h"

namespace {

constexpr std::size_t kNowhere = std::string_view::npos;
/// Opens each item of an attribute string's tail.
constexpr std::string_view kItemMark = "#x&";
/// Follows the item mark of a hidden hyperlink text, or of a capture's text.
constexpr std::string_view kHiddenTextOpening = "$)";

/// What a first rewrite changes on purpose. Everything else that the first document holds, the second holds alike.
enum class Planned {
  NoaTrailer,        ///< a NOA without a trailing text gains an empty one, "#x&;", at the end of its string
  HyperlinksOfUrls,  ///< an object with URLs and no hyperlinks gets one record of each URL, in order
  AllGroupMembers,   ///< an order group that listed a member's predecessors lists all its members, each once
  NoTrailingBlank,   ///< a light section's sketch origin and normal
};

struct PlannedDifference {
  const char* element;  ///< where it may appear
  Planned difference;
};

constexpr PlannedDifference kPlannedDifferences[] = {
    {"ANX", Planned::NoaTrailer},
    // The objects that have URLs; sets and frames have none.
    {"ANX", Planned::HyperlinksOfUrls},
    {"ANXCap", Planned::HyperlinksOfUrls},
    {"ANXView", Planned::HyperlinksOfUrls},
    {"ANXCG", Planned::HyperlinksOfUrls},
    {"Grou", Planned::AllGroupMembers},
    {"SketchOrigin", Planned::NoTrailingBlank},
    {"SketchNormal", Planned::NoTrailingBlank},
};

bool IsPlanned(std::string_view element, Planned difference) {
  return std::ranges::any_of(kPlannedDifferences, [&](const PlannedDifference& planned) {
    return planned.element == element && planned.difference == difference;
  });
}

// ---- Texts

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t at = 0;;) {
    const std::size_t end = text.find(separator, at);
    pieces.push_back(text.substr(at, end - at));
    if (end == kNowhere) return pieces;
    at = end + separator.size();
  }
}

std::vector<std::string> Words(std::string_view text) {
  std::istringstream in{std::string(text)};
  return {std::istream_iterator<std::string>(in), {}};
}

std::optional<long long> WholeNumber(std::string_view token) {
  long long number = 0;
  const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), number);
  if (error != std::errc() || end != token.data() + token.size()) return std::nullopt;
  return number;
}

std::string Quoted(const std::vector<std::pair<std::string_view, std::string_view>>& attributes) {
  std::string text;
  for (const auto& [name, value] : attributes) text += " " + std::string(name) + "=\"" + std::string(value) + "\"";
  return text.empty() ? " none" : text;
}

std::string Quoted(const std::vector<std::string>& texts) {
  std::string text;
  for (const std::string& each : texts) text += " \"" + each + "\"";
  return text.empty() ? " none" : text;
}

/// The element's text nodes in order, also those that follow a child element.
std::vector<std::string> TextsOf(ZEKXmlElement element) {
  std::vector<std::string> texts;
  ZEKIDOMNode_var node;
  if (element) element.Node()->getFirstChild(node);
  while (node) {
    ZEKIDOMNode::NodeType type{};
    if (SUCCEEDED(node->getNodeType(type)) && type == ZEKIDOMNode::NodeType::Text) {
      ZEKUnicodeString text;
      node->getTextContent(text);
      texts.push_back(text.ToUtf8());
    }
    ZEKIDOMNode_var next;
    node->getNextSibling(next);
    node = next;
  }
  return texts;
}

/// Where a child stands: its name, and its place among the children of that name, counted from 1 in `seen`.
std::string PathOf(const std::string& parent, ZEKXmlElement child, std::map<std::string_view, int>& seen) {
  return parent + "/" + std::string(child.Name()) + "[" + std::to_string(++seen[child.Name()]) + "]";
}

// ---- Attribute strings

int TypeCodeOf(ZEKXmlElement object) {
  return static_cast<int>(WholeNumber(object.Child("ANXLoc").Attribute("Type")).value_or(0));
}

/// Views and sets keep theirs in their identification.
std::string_view AttributeStringOf(ZEKXmlElement object) {
  return object.FindAttribute("Att").value_or(object.Child("ANXId").Attribute("Att"));
}

bool IsTolerance(int type) {
  return (type >= TypeCode::kStraightness && type <= TypeCode::kProfileOfAnyLine) ||
         (type >= TypeCode::kProfileOfASurface && type <= TypeCode::kTotalRunOut);
}
bool IsDimension(int type) {
  return (type >= TypeCode::kLinearDimension && type <= TypeCode::kBasicDim) ||
         type == TypeCode::kNonSemanticDimension || type == TypeCode::kOrientedLinearDimension ||
         type == TypeCode::kOrientedAngularDimension;
}

/// Where the index trailer of an annotation's string begins: ":" and then "id:" for each id. Only tolerances, datums,
/// datum targets, basic dimensions and extended cylinders have one. The ids of the annotation's `BasicDimANX` tell it
/// from a URL that ends like one; without them the trailer is the longest end of that form.
std::size_t TrailerStart(std::string_view att, ZEKXmlElement annotation) {
  const int type = TypeCodeOf(annotation);
  if (!IsTolerance(type) && type != TypeCode::kDatumSimple && type != TypeCode::kDatumTarget &&
      type != TypeCode::kBasicDim && type != TypeCode::kExtendedCylinder) {
    return att.size();
  }
  std::string known = ":";
  for (const std::string& id : Words(annotation.Child("BasicDimANX").Text())) known += id + ":";
  if (known.size() > 1 && att.ends_with(known)) return att.size() - known.size();

  std::size_t start = att.size();
  for (std::size_t end = att.size(); end > 0 && att[end - 1] == ':';) {
    std::size_t digits = end - 1;
    while (digits > 0 && att[digits - 1] >= '0' && att[digits - 1] <= '9') --digits;
    if (digits == end - 1 || digits == 0 || att[digits - 1] != ':') break;
    // The ":" before the digits closes the piece before, or opens the trailer.
    start = digits - 1;
    end = digits;
  }
  return start;
}

/// The URLs of an object, as the items of its attribute string's tail list them.
std::vector<std::string> UrlsOf(ZEKXmlElement object) {
  const bool annotation = object.Name() == "ANX";
  std::string_view att = AttributeStringOf(object);
  if (annotation) att = att.substr(0, TrailerStart(att, object));
  const std::size_t tail = att.find(kItemMark);
  if (tail == kNowhere) return {};
  std::string_view rest = att.substr(tail + kItemMark.size());

  const int type = annotation ? TypeCodeOf(object) : 0;
  const bool is_note = type == TypeCode::kFlagNote || type == TypeCode::kNoa;
  const ZEKXmlElement hyperlinks = object.Child("Hyperlinks");
  const std::string_view hidden_text = hyperlinks.Child("HiddenText").Attribute("Text");
  // The first item is the hidden text, or a capture's text, when it opens with its mark; hyperlinks beside the string
  // that hold no hidden text make it a URL. A hidden text that they hold is passed whole, marks within it included.
  bool first_is_url = !is_note;
  if (!is_note && rest.starts_with(kHiddenTextOpening)) {
    const std::string_view after = rest.substr(kHiddenTextOpening.size());
    const bool is_capture = object.Name() == "ANXCap";
    if (is_capture || !hyperlinks || !hidden_text.empty()) first_is_url = false;
    if (!is_capture && !hidden_text.empty() && after.starts_with(hidden_text) &&
        (after.size() == hidden_text.size() || after.substr(hidden_text.size()).starts_with(kItemMark))) {
      rest = after.substr(hidden_text.size());
      rest = rest.empty() ? rest : rest.substr(kItemMark.size());
      first_is_url = true;
      if (rest.empty()) return {};
    }
  }
  std::vector<std::string_view> items = Split(rest, kItemMark);
  if (!first_is_url) items.erase(items.begin());
  if (type == TypeCode::kNoa && !items.empty() && items.back().starts_with(';')) items.pop_back();

  std::vector<std::string> urls;
  for (const std::string_view item : items) {
    if (!item.empty()) urls.emplace_back(item);
  }
  return urls;
}

/// A NOA's trailing text is its last item, opened by ";". One without gains an empty one at the end, and a string
/// without items gains the lone one of its URLs before it.
std::string WithNoaTrailer(std::string att) {
  const std::size_t last = att.rfind(kItemMark);
  if (last != kNowhere && att.compare(last + kItemMark.size(), 1, ";") == 0) return att;
  return att + (last != kNowhere ? "#x&;" : "#x&#x&;");
}

// ---- Order groups

/// The order groups of a document's annotations, as their `Grou` elements tell them: an annotation is in one group with
/// those that it lists. Ids that name no annotation are no members.
class Groups {
 public:
  explicit Groups(ZEKXmlElement root) {
    for (const ZEKXmlElement annotation : root.Child("RootANXs").Children("ANX")) {
      if (const auto id = WholeNumber(annotation.Child("ANXLoc").Attribute("Id"))) leaders_.emplace(*id, *id);
    }
    for (const ZEKXmlElement annotation : root.Child("RootANXs").Children("ANX")) {
      const auto id = WholeNumber(annotation.Child("ANXLoc").Attribute("Id"));
      if (!id) continue;
      for (const std::string& word : Words(annotation.Child("Grou").Text())) {
        const auto member = WholeNumber(word);
        if (!member || !leaders_.contains(*member)) continue;
        grouped_.push_back(*id);
        grouped_.push_back(*member);
        leaders_[Leader(*member)] = Leader(*id);
      }
    }
  }

  /// The ids of the members of the annotation's group, itself included, in ascending order; none when it is in no
  /// group.
  std::vector<long long> MembersOf(long long id) {
    if (std::ranges::find(grouped_, id) == grouped_.end()) return {};
    std::vector<long long> members;
    for (const auto& [member, leader] : leaders_) {
      if (Leader(member) == Leader(id)) members.push_back(member);
    }
    return members;
  }

 private:
  long long Leader(long long id) {
    while (leaders_.at(id) != id) id = leaders_[id] = leaders_.at(leaders_.at(id));
    return id;
  }

  std::map<long long, long long> leaders_;
  std::vector<long long> grouped_;
};

// ---- The comparison

class Comparison {
 public:
  explicit Comparison(ZEKXmlElement first_root) : groups_(first_root) {}

  std::vector<std::string> Of(ZEKXmlElement first, ZEKXmlElement second) && {
    Element(first, second, "/" + std::string(first.Name()), {});
    return std::move(differences_);
  }

 private:
  void Report(const std::string& path, const std::string& what) { differences_.push_back(path + ": " + what); }

  /// `owner` is the object that the element belongs to, if any.
  void Element(ZEKXmlElement first, ZEKXmlElement second, const std::string& path, ZEKXmlElement owner) {
    if (first.Name() != second.Name()) {
      Report(path, "the rewrite has " + std::string(second.Name()));
      return;
    }
    if (first.Child("ANXLoc")) owner = first;
    Attributes(first, second, path);
    Texts(first, second, path, owner);
    Children(first, second, path, owner);
  }

  void Attributes(ZEKXmlElement first, ZEKXmlElement second, const std::string& path) {
    auto expected = first.Attributes();
    std::string with_trailer;
    if (first.Name() == "ANX" && TypeCodeOf(first) == TypeCode::kNoa && IsPlanned("ANX", Planned::NoaTrailer)) {
      for (auto& [name, value] : expected) {
        if (name != "Att") continue;
        with_trailer = WithNoaTrailer(std::string(value));
        value = with_trailer;
      }
    }
    const auto given = second.Attributes();
    if (given != expected) Report(path, "attributes" + Quoted(given) + " for" + Quoted(expected));
  }

  void Texts(ZEKXmlElement first, ZEKXmlElement second, const std::string& path, ZEKXmlElement owner) {
    std::vector<std::string> expected = TextsOf(first);
    const std::vector<std::string> given = TextsOf(second);
    if (IsPlanned(first.Name(), Planned::AllGroupMembers)) {
      GroupMembers(owner, given, path);
      return;
    }
    if (IsPlanned(first.Name(), Planned::NoTrailingBlank) && expected.size() == 1 && expected[0].ends_with(' ')) {
      expected[0].pop_back();
    }
    if (given != expected) Report(path, "texts" + Quoted(given) + " for" + Quoted(expected));
  }

  void GroupMembers(ZEKXmlElement annotation, const std::vector<std::string>& texts, const std::string& path) {
    std::vector<long long> expected;
    if (const auto id = WholeNumber(annotation.Child("ANXLoc").Attribute("Id"))) expected = groups_.MembersOf(*id);
    std::vector<long long> given;
    std::string words;
    for (const std::string& text : texts) {
      for (const std::string& word : Words(text)) {
        given.push_back(WholeNumber(word).value_or(0));
        words += word + " ";
      }
    }
    std::ranges::sort(given);
    if (given == expected) return;
    std::string members;
    for (const long long member : expected) members += std::to_string(member) + " ";
    Report(path, "the group lists \"" + words + "\" for its members \"" + members + "\", each once");
  }

  void Children(ZEKXmlElement first, ZEKXmlElement second, const std::string& path, ZEKXmlElement owner) {
    // An object without hyperlinks gains an element for those of its URLs, once.
    bool may_gain_hyperlinks = !first.Child("Hyperlinks") && IsPlanned(first.Name(), Planned::HyperlinksOfUrls);
    ZEKXmlElement theirs = second.FirstChild();
    const auto skip_gained_hyperlinks = [&] {
      if (!may_gain_hyperlinks || !theirs || theirs.Name() != "Hyperlinks") return;
      const std::string here = path + "/Hyperlinks";
      const std::vector<std::string> urls = UrlsOf(first);
      if (urls.empty()) Report(here, "the rewrite adds hyperlinks to an object without URLs");
      if (!theirs.Attributes().empty()) Report(here, "attributes" + Quoted(theirs.Attributes()) + " for none");
      if (const ZEKXmlElement more = UrlRecords(theirs.FirstChild(), urls, here)) {
        Report(here, "the rewrite adds " + std::string(more.Name()));
      }
      if (!TextsOf(theirs).empty()) Report(here, "texts" + Quoted(TextsOf(theirs)) + " for none");
      may_gain_hyperlinks = false;
      theirs = theirs.NextSibling();
    };

    std::map<std::string_view, int> seen;
    for (const ZEKXmlElement mine : first.Children()) {
      skip_gained_hyperlinks();
      const std::string here = PathOf(path, mine, seen);
      if (!theirs || theirs.Name() != mine.Name()) {
        Report(here, "the rewrite has " + (theirs ? std::string(theirs.Name()) : std::string("nothing")));
        return;
      }
      if (mine.Name() == "Hyperlinks" && !mine.Child("Hyperlink")) {
        Hyperlinks(mine, theirs, here, owner);
      } else {
        Element(mine, theirs, here, owner);
      }
      theirs = theirs.NextSibling();
    }
    skip_gained_hyperlinks();
    if (theirs) Report(path, "the rewrite adds " + std::string(theirs.Name()));
  }

  /// A `Hyperlinks` element without records, which gains those of the object's URLs before its other children.
  void Hyperlinks(ZEKXmlElement first, ZEKXmlElement second, const std::string& path, ZEKXmlElement owner) {
    Attributes(first, second, path);
    Texts(first, second, path, owner);
    const std::vector<std::string> urls =
        owner && IsPlanned(owner.Name(), Planned::HyperlinksOfUrls) ? UrlsOf(owner) : std::vector<std::string>();
    ZEKXmlElement theirs = UrlRecords(second.FirstChild(), urls, path);
    std::map<std::string_view, int> seen;
    for (const ZEKXmlElement mine : first.Children()) {
      const std::string here = PathOf(path, mine, seen);
      if (!theirs) {
        Report(here, "the rewrite has nothing");
        return;
      }
      Element(mine, theirs, here, owner);
      theirs = theirs.NextSibling();
    }
    if (theirs) Report(path, "the rewrite adds " + std::string(theirs.Name()));
  }

  /// Expects one record of each URL, in order, from `record` on; answers the element that follows them.
  ZEKXmlElement UrlRecords(ZEKXmlElement record, const std::vector<std::string>& urls, const std::string& path) {
    for (std::size_t at = 0; at < urls.size(); ++at, record = record.NextSibling()) {
      const std::string here = path + "/Hyperlink[" + std::to_string(at + 1) + "]";
      if (!record || record.Name() != "Hyperlink") {
        Report(here, "no record of the URL \"" + urls[at] + "\"");
        return record;
      }
      const std::vector<std::pair<std::string_view, std::string_view>> expected = {
          {"AnchorText", urls[at]}, {"Address", urls[at]}, {"Type", "0"}};
      if (record.Attributes() != expected) {
        Report(here, "attributes" + Quoted(record.Attributes()) + " for" + Quoted(expected));
      }
      if (record.FirstChild() || !TextsOf(record).empty()) Report(here, "a record of a URL holds more");
    }
    // Any further record is one that the object did not have.
    while (record && record.Name() == "Hyperlink") {
      Report(path, "the rewrite adds the record" + Quoted(record.Attributes()));
      record = record.NextSibling();
    }
    return record;
  }

  Groups groups_;
  std::vector<std::string> differences_;
};

// ---- Numbers

/// Attributes whose values are texts.
constexpr std::string_view kTextAttributes[] = {"Name",      "Uuid",         "Uuids",          "Code",   "Title",
                                                "Year",      "Standard",     "ParentStandard", "Text",   "AnchorText",
                                                "Address",   "AddressRelId", "AddressXmlId",   "Nature", "Font",
                                                "Magnitude", "Att"};
/// Elements whose texts are texts, or Base64.
constexpr std::string_view kTextElements[] = {
    "Buf", "AlternativeTextBuf", "Description", "Value", "ShiftTolZoneThumbnailImage", "OccId", "FCXmlId", "CompXmlId"};

/// What the number formatting makes of infinities and NaN, in any case and with any sign.
bool IsNonFinite(std::string_view token) {
  if (token.starts_with('-') || token.starts_with('+')) token.remove_prefix(1);
  std::string lower(token);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower == "inf" || lower == "infinity" || lower == "nan" || (lower.starts_with("nan(") && lower.ends_with(')'));
}

bool IsNumberLike(std::string_view token) {
  if (IsNonFinite(token)) return true;
  double number = 0;
  const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), number);
  return !token.empty() && end == token.data() + token.size() && error != std::errc::invalid_argument;
}

/// The blank-separated tokens of a value that holds numbers only; none for any other.
std::vector<std::string> NumbersIn(std::string_view value) {
  std::vector<std::string> tokens = Words(value);
  return std::ranges::all_of(tokens, IsNumberLike) ? tokens : std::vector<std::string>();
}

/// The fields of an annotation's attribute string that the generator writes as numbers: all those of a tolerance,
/// the head and the limits of a dimension, the sizes of a datum target.
std::vector<std::string_view> NumericFields(std::string_view att, int type) {
  const std::string_view body = att.substr(0, att.find(kItemMark));
  std::vector<std::string_view> fields;
  if (IsTolerance(type)) {
    for (const std::string_view part : Split(body, "@#")) {
      for (const std::string_view head : Split(part, "^")) {
        for (const std::string_view field : Split(head.substr(0, head.find(':')), ";")) {
          for (const std::string_view value : Split(field, "!")) fields.push_back(value);
        }
      }
    }
  } else if (IsDimension(type)) {
    const std::vector<std::string_view> head = Split(body, "^");
    fields.assign(head.begin(), head.end() - 1);
    const std::vector<std::string_view> limits = Split(head.back(), ";");
    for (std::size_t at = 0; at < std::min<std::size_t>(limits.size(), 3); ++at) {
      fields.push_back(limits[at].substr(0, limits[at].find_first_of("#!:")));
    }
  } else if (type == TypeCode::kDatumTarget) {
    const std::vector<std::string_view> head = Split(body, "^");
    const long long form = WholeNumber(head.front()).value_or(0);
    const std::size_t sizes = form == 2 ? 1 : form == 3 ? 2 : 0;
    // A size is read only when a "^" closes it; the last piece is the label.
    for (std::size_t at = 1; at <= sizes && at + 1 < head.size(); ++at) fields.push_back(head[at]);
  }
  return fields;
}

/// `in_attribute_tree` below the root of the technological attributes, which carries its values as texts: there only
/// a parameter's value of a magnitude is a number.
void CollectNonFinite(ZEKXmlElement element, const std::string& path, bool in_attribute_tree,
                      std::vector<std::string>& found) {
  const std::string_view name = element.Name();
  const auto report = [&](const std::string& where, std::string_view value) {
    found.push_back(path + where + ": \"" + std::string(value) + "\"");
  };
  in_attribute_tree = in_attribute_tree || name == "RootAttributes";
  if (in_attribute_tree) {
    const std::string_view magnitude = element.Attribute("Magnitude");
    if (name == "Param" && !magnitude.empty() && magnitude != "String" && magnitude != "Boolean" &&
        std::ranges::any_of(NumbersIn(element.Attribute("Value")), IsNonFinite)) {
      report("@Value", element.Attribute("Value"));
    }
  } else {
    for (const auto& [attribute, value] : element.Attributes()) {
      if (std::ranges::find(kTextAttributes, attribute) != std::end(kTextAttributes)) continue;
      if (std::ranges::any_of(NumbersIn(value), IsNonFinite)) report("@" + std::string(attribute), value);
    }
    if (name == "ANX" &&
        std::ranges::any_of(NumericFields(element.Attribute("Att"), TypeCodeOf(element)), IsNonFinite)) {
      report("@Att", element.Attribute("Att"));
    }
    if (std::ranges::find(kTextElements, name) == std::end(kTextElements)) {
      for (const std::string& text : TextsOf(element)) {
        if (std::ranges::any_of(NumbersIn(text), IsNonFinite)) report("", text);
      }
    }
  }
  std::map<std::string_view, int> seen;
  for (const ZEKXmlElement child : element.Children()) {
    CollectNonFinite(child, PathOf(path, child, seen), in_attribute_tree, found);
  }
}

}  // namespace

std::vector<std::string> UnplannedDifferences(const ZEKUnicodeString& first, const ZEKUnicodeString& second) {
  const ZEKXmlReader mine(first);
  const ZEKXmlReader theirs(second);
  if (!mine) return {"the first document cannot be read: " + mine.Reason()};
  if (!theirs) return {"the rewrite cannot be read: " + theirs.Reason()};
  return Comparison(mine.Root()).Of(mine.Root(), theirs.Root());
}

void ExpectPlannedDifferencesOnly(const ZEKUnicodeString& first, const ZEKUnicodeString& second) {
  for (const std::string& difference : UnplannedDifferences(first, second)) {
    ADD_FAILURE() << "the first document written out again: " << difference;
  }
}

std::vector<std::string> NonFiniteNumbers(const ZEKUnicodeString& document) {
  const ZEKXmlReader reader(document);
  if (!reader) return {"the document cannot be read: " + reader.Reason()};
  std::vector<std::string> found;
  CollectNonFinite(reader.Root(), "/" + std::string(reader.Root().Name()), false, found);
  return found;
}

std::string FirstDifference(std::string_view expected, std::string_view actual) {
  const std::size_t same = std::ranges::mismatch(expected, actual).in1 - expected.begin();
  if (same == expected.size() && same == actual.size()) return {};
  constexpr std::size_t kAround = 100;
  const std::size_t from = same - std::min(same, kAround);
  return "at character " + std::to_string(same) + ", \"" + std::string(expected.substr(from, 2 * kAround)) +
         "\" became \"" + std::string(actual.substr(from, 2 * kAround)) + "\"";
}
