/*
 * Writers are plain pairs of tree and node, and the adding steps hand their work to the tree. A
 * step that fails answers a writer without a node that carries the failure code, and later steps
 * pass that writer on unchanged. A chain can therefore run to its end and be checked once, on its
 * last answer.
 */
#include "platform/xml/writer.h"

#include <pugixml.hpp>

#include "platform/xml/tree.h"

using qrv::xml::NodeAt;

ZEKXmlWriter::ZEKXmlWriter(ZEKIDOMDocument* document, ZEKIDOMNode* element) {
  const qrv::xml::Position position = qrv::xml::PositionOf(element);
  if (NodeAt(position.node).type() == pugi::node_element && position.tree == qrv::xml::PositionOf(document).tree) {
    *this = {position.tree, position.node};
  }
}

ZEKXmlWriter ZEKXmlWriter::Child(ZEKXmlName name) const {
  if (!*this) return *this;
  const pugi::xml_node child = tree_->AppendElement(NodeAt(node_), name.Text(), name.Length());
  return child ? ZEKXmlWriter(tree_, child.internal_object()) : ZEKXmlWriter(E_OUTOFMEMORY);
}

ZEKXmlWriter ZEKXmlWriter::Attribute(ZEKXmlName name, std::u16string_view value) const {
  if (!*this) return *this;
  const HRESULT result = tree_->AppendAttribute(NodeAt(node_), name.Text(), name.Length(), value);
  return SUCCEEDED(result) ? *this : ZEKXmlWriter(result);
}

ZEKXmlWriter ZEKXmlWriter::Text(std::u16string_view text) const {
  if (!*this) return *this;
  pugi::xml_node node;
  // S_FALSE counts as success, so a text with nothing left to store answers this same writer.
  return SUCCEEDED(tree_->AppendText(NodeAt(node_), text, node)) ? *this : ZEKXmlWriter(E_OUTOFMEMORY);
}

const char* ZEKXmlWriter::Name() const { return *this ? NodeAt(node_).name() : ""; }

ZEKIDOMNode_var ZEKXmlWriter::Node() const { return qrv::xml::HandleOf(tree_, NodeAt(node_)); }

void ZEKXmlWriter::Remove() const noexcept {
  if (!*this) return;
  const pugi::xml_node element = NodeAt(node_);
  element.parent().remove_child(element);
}
