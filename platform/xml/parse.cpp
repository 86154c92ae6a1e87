// pugixml parses; what it lets through that is not well-formed is refused here.
#include <algorithm>
#include <pugixml.hpp>
#include <vector>

#include "platform/xml/characters.h"
#include "platform/xml/tree.h"

namespace qrv::xml {
namespace {

// As a fragment, so that text outside the root shows up instead of being passed over.
constexpr unsigned kOptions = pugi::parse_full | pugi::parse_ws_pcdata | pugi::parse_fragment;

bool IsText(pugi::xml_node node) { return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata; }

/// What one pass over the nodes finds.
class Survey {
 public:
  explicit Survey(pugi::xml_node top) {
    for (pugi::xml_node node = top.first_child(); node && fault.empty(); node = NextWithin(top, node)) Visit(node);
  }

  std::string fault;
  /// Comments, CDATA sections and their like, in which "&" is no reference.
  std::vector<pugi::xml_node> literals;

 private:
  void Visit(pugi::xml_node node) {
    const pugi::xml_node_type type = node.type();
    if (type == pugi::node_pcdata) return;
    if (type != pugi::node_element) literals.push_back(node);
    if (RepeatsAnAttribute(node)) fault = std::string("an attribute is repeated in ") + node.name();
  }

  bool RepeatsAnAttribute(pugi::xml_node element) {
    constexpr std::size_t kFew = 16;
    names_.clear();
    for (pugi::xml_attribute at = element.first_attribute(); at; at = at.next_attribute()) {
      names_.emplace_back(at.name());
    }
    if (names_.size() > kFew) {
      std::sort(names_.begin(), names_.end());
      return std::adjacent_find(names_.begin(), names_.end()) != names_.end();
    }
    for (auto name = names_.begin(); name != names_.end(); ++name) {
      if (std::find(names_.begin(), name, *name) != name) return true;
    }
    return false;
  }

  std::vector<std::string_view> names_;
};

/// Leaves the root and the comments around it.
std::string TrimTopLevel(pugi::xml_node top) {
  int roots = 0;
  for (pugi::xml_node next = top.first_child(); const pugi::xml_node node = next;) {
    next = node.next_sibling();
    const std::string_view value = node.value();
    if (node.type() == pugi::node_element) {
      ++roots;
    } else if (node.type() == pugi::node_comment) {
      if (value.find("--") != std::string_view::npos || value.ends_with('-')) return "a comment holds \"--\"";
    } else if (IsText(node) && value.find_first_not_of(" \t\r\n") != std::string_view::npos) {
      return "there is text outside the root element";
    } else {
      top.remove_child(node);
    }
  }
  return roots == 1 ? "" : roots == 0 ? "there is no root element" : "there are several root elements";
}

/// Makes one text node of each run of texts, CDATA sections, comments and instructions, so that no reader takes the
/// first piece of a value for all of it.
void JoinTexts(pugi::xml_node element) {
  for (pugi::xml_node node = element.first_child(); node; node = node.next_sibling()) {
    if (node.type() == pugi::node_element) continue;
    std::string text;
    pugi::xml_node joined = element.insert_child_before(pugi::node_pcdata, node);
    for (; node && node.type() != pugi::node_element; node = joined.next_sibling()) {
      if (IsText(node)) text += node.value();
      element.remove_child(node);
    }
    joined.set_value(text.data(), text.size());
    if (text.empty()) element.remove_child(joined);
  }
}

void JoinTextsAround(const std::vector<pugi::xml_node>& literals) {
  std::vector<pugi::xml_node> elements;
  for (const pugi::xml_node literal : literals) {
    if (literal.parent().type() == pugi::node_element) elements.push_back(literal.parent());
  }
  std::sort(elements.begin(), elements.end());
  std::for_each(elements.begin(), std::unique(elements.begin(), elements.end()), JoinTexts);
}

}  // namespace

std::string Tree::Parse(const ZEKUnicodeString& text) {
  if (const std::size_t at = FindForbidden(text.View()); at != std::u16string_view::npos) {
    return "a forbidden character at position " + std::to_string(at);
  }
  const std::size_t length = text.GetLengthInByte();
  source_ = std::make_unique_for_overwrite<char[]>(length + 1);
  text.ConvertToUTF8(source_.get());
  // pugixml overwrites the last byte of its buffer with a terminator.
  source_[length] = '\0';
  expected_length_ = length;

  const std::size_t bad_references = CountBadReferences({source_.get(), length});
  const auto parsed = document_->load_buffer_inplace(source_.get(), length + 1, kOptions, pugi::encoding_utf8);
  if (!parsed) return std::string(parsed.description()) + " at byte " + std::to_string(parsed.offset);

  const Survey survey(Top());
  if (!survey.fault.empty()) return survey.fault;
  std::size_t harmless = 0;
  for (const pugi::xml_node literal : survey.literals) harmless += CountBadReferences(literal.value());
  if (bad_references > harmless) return "a reference names neither an allowed character nor a predefined entity";

  JoinTextsAround(survey.literals);
  return TrimTopLevel(Top());
}

}  // namespace qrv::xml
