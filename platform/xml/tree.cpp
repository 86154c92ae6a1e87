/*
 * Builds and serialises a pugixml document while keeping a running estimate of its written length.
 * The operations that append text or attributes convert to UTF-8, add the item, take it back when
 * its value cannot be stored, and then raise the estimate. Write reserves by that estimate and
 * streams the top-level nodes through a sink that widens them. Nodes not placed yet hang under a
 * hidden first child of the document, so walks from the top have to start with FirstChild.
 */
#include "platform/xml/tree.h"

#include <pugixml.hpp>
#include <string>

#include "platform/foundation/heap.h"
#include "platform/foundation/log.h"
#include "platform/xml/characters.h"

namespace qrv::xml {
namespace {

/// Widens pugixml's blocks, which end between characters, straight into the result.
class TextSink final : public pugi::xml_writer {
 public:
  explicit TextSink(ZEKUnicodeString& text) : text_(text) {}

  // For a block of a, carriage return, b the text gains a, then the character reference, then b. A
  // block without a carriage return goes straight to the last append.
  void write(const void* data, std::size_t size) override {
    std::string_view block(static_cast<const char*>(data), size);
    // pugixml leaves a carriage return in a text node raw, where a parser would turn it into a line feed.
    for (std::size_t at = 0; (at = block.find('\r')) != std::string_view::npos; block.remove_prefix(at + 1)) {
      text_.AppendUtf8(block.substr(0, at));
      text_.Append(u"&#13;");
    }
    text_.AppendUtf8(block);
  }

 private:
  ZEKUnicodeString& text_;
};

/// pugixml's pages come from the platform's heap. Set once, before the first document exists.
bool DrawOnPlatformHeap() {
  static const bool drawn = (pugi::set_memory_management_functions(ZEKHeapAllocate, ZEKHeapFree), true);
  return drawn;
}

}  // namespace

// The comma operator sets the heap functions before the document is made, so its pages are
// allocated and freed by the same pair.
Tree::Tree() : document_((DrawOnPlatformHeap(), std::make_unique<pugi::xml_document>())) {}
Tree::~Tree() = default;

ZEKUnicodeString Tree::Write(ZEKIXMLDOMDocumentBuilder::Layout layout) const {
  constexpr std::u16string_view kDeclaration = uR"(<?xml version="1.0" encoding="UTF-8"?>)";
  const bool indented = layout == ZEKIXMLDOMDocumentBuilder::Layout::Indented;
  ZEKUnicodeString text;
  // Growing would hold the largest thing in memory twice.
  text.Reserve(kDeclaration.size() + expected_length_ + expected_length_ / 8);
  text.Append(kDeclaration);
  if (indented) text += u'\n';
  TextSink sink(text);
  for (pugi::xml_node node = FirstChild(Top()); node; node = node.next_sibling()) {
    node.print(sink, "  ", indented ? pugi::format_indent : pugi::format_raw, pugi::encoding_utf8);
  }
  return text;
}

pugi::xml_node Tree::Top() const { return document_->root(); }

pugi::xml_node Tree::Root() const {
  pugi::xml_node node = FirstChild(Top());
  while (node && node.type() != pugi::node_element) node = node.next_sibling();
  return node;
}

// pugixml has no nodes without a parent, so they wait under a first child of the document that nothing else sees.
pugi::xml_node Tree::Unattached() {
  if (!has_unattached_) {
    // The flag is set after success, so a failed attempt can be repeated and FirstChild does not
    // skip a real node meanwhile. Prepending matters because FirstChild steps over exactly one
    // node.
    if (!Top().prepend_child(pugi::node_element)) return {};
    has_unattached_ = true;
  }
  return Top().first_child();
}

pugi::xml_node Tree::FirstChild(pugi::xml_node parent) const {
  return has_unattached_ && parent == Top() ? parent.first_child().next_sibling() : parent.first_child();
}

pugi::xml_node Tree::AppendElement(pugi::xml_node parent, const char* name, std::size_t name_length) {
  // For the name View this adds 2 * 4 + 5 = 13, the length of an empty View element with both its
  // tags.
  expected_length_ += 2 * name_length + std::string_view("<></>").size();
  return parent.append_child(name);
}

HRESULT Tree::AppendText(pugi::xml_node parent, std::u16string_view text, pugi::xml_node& node) {
  const std::string_view allowed = ToAllowedUtf8(text, utf8_, parent.name(), nullptr);
  // A reader would find no text there.
  if (allowed.empty()) return S_FALSE;
  pugi::xml_node added = parent.append_child(pugi::node_pcdata);
  if (!added) return E_OUTOFMEMORY;
  if (!added.set_value(allowed.data(), allowed.size())) {
    parent.remove_child(added);
    return E_OUTOFMEMORY;
  }
  expected_length_ += text.size();
  node = added;
  return S_OK;
}

HRESULT Tree::AppendAttribute(pugi::xml_node element, const char* name, std::size_t name_length,
                              std::u16string_view value) {
  // Pugixml itself would append a second attribute of the same name, which XML does not allow.
  if (element.attribute(name)) {
    ZEKErrorLog(std::string("The attribute ") + name + " is repeated in the element " + element.name() +
                ", and is not written again\n");
    return E_INVALIDARG;
  }
  const std::string_view allowed = ToAllowedUtf8(value, utf8_, element.name(), name);
  pugi::xml_attribute attribute = element.append_attribute(name);
  if (!attribute) return E_OUTOFMEMORY;
  if (!attribute.set_value(allowed.data(), allowed.size())) {
    element.remove_attribute(attribute);
    return E_OUTOFMEMORY;
  }
  expected_length_ += name_length + value.size() + std::string_view(R"( ="")").size();
  return S_OK;
}

HRESULT Tree::SetAttribute(pugi::xml_node element, const char* name, std::size_t name_length,
                           std::u16string_view value) {
  pugi::xml_attribute attribute = element.attribute(name);
  if (!attribute) return AppendAttribute(element, name, name_length, value);
  const std::string_view allowed = ToAllowedUtf8(value, utf8_, element.name(), name);
  if (!attribute.set_value(allowed.data(), allowed.size())) return E_OUTOFMEMORY;
  expected_length_ += value.size();
  return S_OK;
}

// Walks in pre-order without a stack: first child, else next sibling, else the next sibling of the
// nearest ancestor that has one. With b and d under a, and c under b, the order from a is b, c, d,
// none. The node must be top or lie below it, because the climb ends on reaching top.
pugi::xml_node NextWithin(pugi::xml_node top, pugi::xml_node node) {
  if (const pugi::xml_node child = node.first_child()) return child;
  for (; node != top; node = node.parent()) {
    if (const pugi::xml_node sibling = node.next_sibling()) return sibling;
  }
  return {};
}

pugi::xml_node NodeAt(void* node) { return pugi::xml_node(static_cast<pugi::xml_node_struct*>(node)); }

}  // namespace qrv::xml
