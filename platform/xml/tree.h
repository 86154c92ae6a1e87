// The document behind handles and cursors. Only the sources of this folder include it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/object/object.h"
#include "platform/xml/dom.h"

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

namespace qrv::xml {

/// Every change goes through these operations, which keep the document well-formed; names are checked by the caller.
/// pugixml answers a null node where its heap gave no memory; such a step adds nothing and answers E_OUTOFMEMORY, or
/// no node, and the heap has noted the failure.
class Tree final : public ZEKObject {
 public:
  Tree();
  ~Tree() override;

  /// Fills an empty tree. Answers why the text is not well-formed, or nothing.
  std::string Parse(const ZEKUnicodeString& text);
  ZEKUnicodeString Write(ZEKIXMLDOMDocumentBuilder::Layout layout) const;

  pugi::xml_node Top() const;
  pugi::xml_node Root() const;
  /// The parent of the nodes that have been created and not appended yet. It is no part of the document. None when
  /// it cannot be made.
  pugi::xml_node Unattached();
  pugi::xml_node FirstChild(pugi::xml_node parent) const;

  /// None when memory ran out.
  pugi::xml_node AppendElement(pugi::xml_node parent, const char* name, std::size_t name_length);
  /// S_FALSE, and nothing appended, for a text that is empty once its forbidden characters are dropped.
  HRESULT AppendText(pugi::xml_node parent, std::u16string_view text, pugi::xml_node& node);
  /// Refuses an attribute that the element has already, with a logged reason and E_INVALIDARG.
  HRESULT AppendAttribute(pugi::xml_node element, const char* name, std::size_t name_length, std::u16string_view value);
  /// Replaces the value of an attribute, or appends it. A value that cannot be stored leaves the one it had.
  HRESULT SetAttribute(pugi::xml_node element, const char* name, std::size_t name_length, std::u16string_view value);

 private:
  std::unique_ptr<char[]> source_;  // parsed in place: the nodes point into it
  std::unique_ptr<pugi::xml_document> document_;
  bool has_unattached_ = false;
  std::size_t expected_length_ = 0;  // of the written text, escapes apart
  std::string utf8_;
};

/// The node after `node` in document order, within `top`; none after the last.
pugi::xml_node NextWithin(pugi::xml_node top, pugi::xml_node node);

/// A node as cursors hold it.
struct Position {
  Tree* tree = nullptr;
  void* node = nullptr;
};

pugi::xml_node NodeAt(void* node);
/// Empty for null and for a node of another library.
Position PositionOf(ZEKIDOMNode* handle);
/// Empty for no node.
ZEKIDOMNode_var HandleOf(Tree* tree, pugi::xml_node node);

}  // namespace qrv::xml
