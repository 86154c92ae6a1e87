/*
 * Cursors pair a tree with a raw pugixml node pointer, and a lookup rebuilds the pugixml node from
 * that pointer. Pugixml answers empty results on a null node, so chained lookups need no check
 * between steps. The reader parses a text into a new tree and, on success, takes a document handle
 * and the root cursor from it.
 */
#include "platform/xml/reader.h"

#include <pugixml.hpp>

#include "platform/xml/tree.h"

using qrv::xml::NodeAt;

namespace {

pugi::xml_node FirstElementFrom(pugi::xml_node node) {
  while (node && node.type() != pugi::node_element) node = node.next_sibling();
  return node;
}

}  // namespace

ZEKXmlElement::ZEKXmlElement(ZEKIDOMNode* node) {
  const qrv::xml::Position position = qrv::xml::PositionOf(node);
  if (NodeAt(position.node).type() == pugi::node_element) *this = {position.tree, position.node};
}

std::string_view ZEKXmlElement::Name() const { return NodeAt(node_).name(); }

std::optional<std::string_view> ZEKXmlElement::FindAttribute(const char* name) const {
  const pugi::xml_attribute attribute = NodeAt(node_).attribute(name);
  if (!attribute) return std::nullopt;
  return attribute.value();
}

std::vector<std::pair<std::string_view, std::string_view>> ZEKXmlElement::Attributes() const {
  std::vector<std::pair<std::string_view, std::string_view>> all;
  for (const pugi::xml_attribute attribute : NodeAt(node_).attributes())
    all.emplace_back(attribute.name(), attribute.value());
  return all;
}

// An element node has no value, so an element that opens with a child element answers an empty
// text.
std::string_view ZEKXmlElement::Text() const { return NodeAt(node_).first_child().value(); }

ZEKXmlElement ZEKXmlElement::Child(const char* name) const {
  return {tree_, NodeAt(node_).child(name).internal_object()};
}

ZEKXmlElement ZEKXmlElement::FirstChild() const {
  return {tree_, FirstElementFrom(NodeAt(node_).first_child()).internal_object()};
}

ZEKXmlElement ZEKXmlElement::NextSibling(const char* name) const {
  const pugi::xml_node node = NodeAt(node_);
  return {tree_, (name != nullptr ? node.next_sibling(name) : FirstElementFrom(node.next_sibling())).internal_object()};
}

ZEKIDOMNode_var ZEKXmlElement::Node() const { return qrv::xml::HandleOf(tree_, NodeAt(node_)); }

ZEKXmlReader::ZEKXmlReader(const ZEKUnicodeString& text) {
  const auto tree = Make<qrv::xml::Tree>();
  reason_ = tree->Parse(text);
  if (!reason_.empty()) return;
  // The root cursor holds a bare pointer; this handle keeps the tree alive once the local
  // reference goes.
  document_ = qrv::xml::HandleOf(tree, tree->Top());
  root_ = {tree, tree->Root().internal_object()};
}
