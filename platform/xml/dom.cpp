/*
 * Wraps pugixml nodes in counted handles that share one `Tree`. The builder makes or reads a tree
 * and gives out its document; from there navigation goes through `HandleOf`, which makes a fresh
 * `ZEKDOMNode`, and handles that come in are turned back into nodes by `PositionOf`. New elements
 * and texts wait under the tree's unattached holder until `appendChild` moves them, so navigation
 * and searches have to leave that holder out.
 */
#include "platform/xml/dom.h"

#include <pugixml.hpp>
#include <vector>

#include "platform/foundation/file.h"
#include "platform/xml/characters.h"
#include "platform/xml/reader.h"
#include "platform/xml/tree.h"

namespace qrv::xml {
namespace {

// A snapshot: nodes appended to the tree later do not show up in it. It holds the tree because
// pugixml nodes are bare pointers that own nothing.
class ZEKDOMNodeList final : public Object<ZEKIDOMNodeList> {
  ZEK_CLASS(ZEKDOMNodeList, ZEKObject)
  explicit ZEKDOMNodeList(Tree* tree) : tree_(tree) {}
  void Append(pugi::xml_node node) { nodes_.push_back(node); }

  HRESULT getLength(unsigned int& length) override { return Give(nodes_.size(), &length); }
  HRESULT item(unsigned int index, ZEKIDOMNode_var& node) override {
    return index < nodes_.size() ? Give(HandleOf(tree_, nodes_[index]), &node) : E_INVALIDARG;
  }

 private:
  Ref<Tree> tree_;
  std::vector<pugi::xml_node> nodes_;
};

/// A node of any type. It answers only the interfaces of its type.
class ZEKDOMNode final : public Object<ZEKIDOMElement, ZEKIDOMText, ZEKIDOMDocument> {
  ZEK_CLASS(ZEKDOMNode, ZEKObject)
  ZEKDOMNode(Tree* tree, pugi::xml_node node) : tree_(tree), node_(node) {}
  // Three interfaces bring in `ZEKIDOMNode`, so the cast has to name one way up; using the same
  // one everywhere gives one pointer per object.
  ZEKIDOMNode* AsNode() { return static_cast<ZEKIDOMElement*>(this); }
  Position GetPosition() const { return {tree_, node_.internal_object()}; }

  HRESULT getNodeName(ZEKUnicodeString& name) override {
    const NodeType type = Type();
    name = type == NodeType::Element   ? node_.name()
           : type == NodeType::Text    ? "#text"
           : type == NodeType::Comment ? "#comment"
                                       : "#document";
    return S_OK;
  }
  HRESULT getNodeType(NodeType& type) override { return Give(Type(), &type); }
  HRESULT getFirstChild(ZEKIDOMNode_var& child) override { return GiveIfAny(tree_->FirstChild(node_), child); }
  HRESULT getNextSibling(ZEKIDOMNode_var& sibling) override {
    // Nodes not yet appended lie side by side in the holder, but are no siblings to a caller. The
    // holder shows itself by its place right under the top without being the root.
    const bool unattached = node_.parent().parent() == tree_->Top() && node_.parent() != tree_->Root();
    return GiveIfAny(unattached ? pugi::xml_node() : node_.next_sibling(), sibling);
  }

  HRESULT getChildNodes(ZEKIDOMNodeList_var& children) override {
    const auto list = Make<ZEKDOMNodeList>(tree_);
    for (pugi::xml_node child = tree_->FirstChild(node_); child; child = child.next_sibling()) list->Append(child);
    children = list;
    return S_OK;
  }

  HRESULT getTextContent(ZEKUnicodeString& text) override {
    // A document starts from its root, which keeps out texts not yet appended. Elements add
    // nothing, since pugixml gives them an empty value.
    const pugi::xml_node top = Type() == NodeType::Document ? tree_->Root() : node_;
    text = {};
    for (pugi::xml_node node = top; node; node = NextWithin(top, node)) text.AppendUtf8(node.value());
    return S_OK;
  }

  HRESULT appendChild(const ZEKIDOMNode_var& child) override {
    const Position moved = PositionOf(child);
    // The root may not move, as the document would be left without one.
    if (moved.tree != tree_ || Type() != NodeType::Element || NodeAt(moved.node) == tree_->Root()) return E_FAIL;
    const pugi::xml_node_type type = NodeAt(moved.node).type();
    if (type != pugi::node_element && type != pugi::node_pcdata) return E_FAIL;
    // pugixml refuses to move a node into itself or below itself and answers a null node, which
    // becomes E_FAIL.
    return node_.append_move(NodeAt(moved.node)) ? S_OK : E_FAIL;
  }

  HRESULT getAttribute(const ZEKUnicodeString& name, ZEKUnicodeString& value) override {
    const pugi::xml_attribute attribute = node_.attribute(name.ToUtf8().c_str());
    value = attribute.value();
    return attribute ? S_OK : S_FALSE;
  }

  HRESULT setAttribute(const ZEKUnicodeString& name, const ZEKUnicodeString& value) override {
    if (!IsName(name.View())) return E_INVALIDARG;
    return tree_->SetAttribute(node_, name.ToUtf8().c_str(), name.GetLengthInChar(), value.View());
  }

  HRESULT getDocumentElement(ZEKIDOMElement_var& root) override { return GiveIfAny(tree_->Root(), root); }

  HRESULT createElement(const ZEKUnicodeString& name, ZEKIDOMElement_var& element) override {
    if (!IsName(name.View())) return E_INVALIDARG;
    const pugi::xml_node unattached = tree_->Unattached();
    // A null holder passes through as a null node, so both failures end in E_OUTOFMEMORY.
    const pugi::xml_node created =
        unattached ? tree_->AppendElement(unattached, name.ToUtf8().c_str(), name.GetLengthInChar()) : unattached;
    return created ? GiveIfAny(created, element) : E_OUTOFMEMORY;
  }

  HRESULT createTextNode(const ZEKUnicodeString& text, ZEKIDOMText_var& node) override {
    const pugi::xml_node unattached = tree_->Unattached();
    if (!unattached) return E_OUTOFMEMORY;
    pugi::xml_node created;
    const HRESULT result = tree_->AppendText(unattached, text.View(), created);
    if (FAILED(result)) return result;
    // An empty text empties the handle too.
    GiveIfAny(created, node);
    return result;
  }

  HRESULT getElementsByTagName(const ZEKUnicodeString& name, ZEKIDOMNodeList_var& elements) override {
    const std::string wanted = name.ToUtf8();
    const auto list = Make<ZEKDOMNodeList>(tree_);
    const pugi::xml_node root = tree_->Root();
    for (pugi::xml_node node = root; node; node = NextWithin(root, node)) {
      if (node.type() == pugi::node_element && wanted == node.name()) list->Append(node);
    }
    elements = list;
    return S_OK;
  }

 private:
  IUnknown* FindOwnInterface(const IID& iid) override {
    if (iid == ZEKIDOMNode::kIID) return AsNode();
    const NodeType type = Type();
    // The class derives from all three interfaces, so the node type has to decide: a text handle
    // asked for `ZEKIDOMElement` gets null.
    const bool of_its_type = (type == NodeType::Element && iid == ZEKIDOMElement::kIID) ||
                             (type == NodeType::Text && iid == ZEKIDOMText::kIID) ||
                             (type == NodeType::Document && iid == ZEKIDOMDocument::kIID);
    return of_its_type ? Implements::FindOwnInterface(iid) : nullptr;
  }

  NodeType Type() const {
    switch (node_.type()) {
      case pugi::node_element:
        return NodeType::Element;
      case pugi::node_document:
        return NodeType::Document;
      case pugi::node_comment:
        return NodeType::Comment;
      default:
        return NodeType::Text;
    }
  }

  template <class Interface>
  HRESULT GiveIfAny(pugi::xml_node node, Var<Interface>& handle) {
    // The output may be the last handle on this object.
    handle = HandleOf(tree_, node);
    // The assignment can destroy this object, so only the parameters are used after it.
    return node ? S_OK : S_FALSE;
  }

  Ref<Tree> tree_;
  pugi::xml_node node_;
};

class ZEKDOMDocumentBuilder final : public Object<ZEKIXMLDOMDocumentBuilder> {
  ZEK_CLASS(ZEKDOMDocumentBuilder, ZEKObject)

  HRESULT createDocument(const ZEKUnicodeString& root_name, ZEKIDOMDocument_var& document) override {
    if (!IsName(root_name.View())) return E_INVALIDARG;
    const auto tree = Make<Tree>();
    if (!tree->AppendElement(tree->Top(), root_name.ToUtf8().c_str(), root_name.GetLengthInChar())) {
      return E_OUTOFMEMORY;
    }
    // The local reference ends with the call; from then on the handle keeps the tree alive.
    document = HandleOf(tree, tree->Top());
    return S_OK;
  }

  HRESULT parseText(const ZEKUnicodeString& text, ZEKIDOMDocument_var& document) override {
    const ZEKXmlReader reader(text);
    return reader ? Give(reader.Document(), &document) : E_FAIL;
  }

  HRESULT parse(const ZEKUnicodeString& path, ZEKIDOMDocument_var& document) override {
    std::string bytes;
    if (FAILED(ZEKReadFile(path, bytes))) return E_FAIL;
    const ZEKUnicodeString text(bytes);
    // Malformed UTF-8 does not survive decoding and encoding: a lone byte E9 cannot come back as
    // it was, so the comparison refuses the file.
    const bool is_utf8 = text.ToUtf8() == bytes;
    return is_utf8 ? parseText(text, document) : E_FAIL;
  }

  HRESULT write(const ZEKIDOMDocument_var& document, ZEKUnicodeString& text, Layout layout) override {
    const Tree* tree = PositionOf(document).tree;
    if (tree == nullptr) return E_INVALIDARG;
    text = tree->Write(layout);
    return S_OK;
  }
};

}  // namespace

Position PositionOf(ZEKIDOMNode* handle) {
  // An object of another class yields an empty position, which `appendChild` and `write` refuse
  // for its missing tree.
  const auto* node = ZEKSysDynamicCast<ZEKDOMNode>(handle);
  return node != nullptr ? node->GetPosition() : Position{};
}

ZEKIDOMNode_var HandleOf(Tree* tree, pugi::xml_node node) {
  // `Detach` gives up the reference that `Make` holds and `Adopt` takes it over, so the count
  // stays right. A null node gives an empty handle, and so no `ZEKDOMNode` made here wraps one.
  return node ? ZEKIDOMNode_var::Adopt(Make<ZEKDOMNode>(tree, node).Detach()->AsNode()) : nullptr;
}

}  // namespace qrv::xml

HRESULT CreateZEKIXMLDOMDocumentBuilder(ZEKIXMLDOMDocumentBuilder_var& builder) {
  // The builder has no fields, so one can make and read many documents.
  builder = Make<qrv::xml::ZEKDOMDocumentBuilder>();
  return S_OK;
}
