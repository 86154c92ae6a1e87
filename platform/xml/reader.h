// Reading a large document without allocating: cursors are plain values, and texts are UTF-8 views into the document.
//
//   const ZEKXmlReader reader(text);
//   if (!reader) return Refuse(reader.Reason());
//   for (const ZEKXmlElement view : reader.Root().Child("RootViews").Children()) Use(view.Attribute("Name"));
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/xml/dom.h"

namespace qrv::xml {
class Tree;
}

/// An element of a document, or none. It and the views it gives are valid while the document lives unchanged.
/// Every operation may be used on none, and then answers none or an empty text.
class ZEK_PLATFORM_API ZEKXmlElement {
 public:
  class Range;

  ZEKXmlElement() = default;
  /// None when the node is not an element.
  explicit ZEKXmlElement(ZEKIDOMNode* node);

  explicit operator bool() const { return node_ != nullptr; }
  std::string_view Name() const;
  /// The value of an attribute; empty when it is absent.
  std::string_view Attribute(const char* name) const { return FindAttribute(name).value_or(std::string_view()); }
  std::optional<std::string_view> FindAttribute(const char* name) const;
  /// The name and value of every attribute, in order.
  std::vector<std::pair<std::string_view, std::string_view>> Attributes() const;
  /// The element's own text, up to its first child element.
  std::string_view Text() const;

  /// The first child element of that name.
  ZEKXmlElement Child(const char* name) const;
  ZEKXmlElement FirstChild() const;
  ZEKXmlElement NextSibling(const char* name = nullptr) const;
  /// The child elements in order: all, or those of one name.
  Range Children(const char* name = nullptr) const;

  /// A handle on the element, which keeps the document alive.
  ZEKIDOMNode_var Node() const;

 private:
  friend class ZEKXmlReader;
  ZEKXmlElement(qrv::xml::Tree* tree, void* node) : tree_(tree), node_(node) {}

  qrv::xml::Tree* tree_ = nullptr;
  void* node_ = nullptr;
};

class ZEKXmlElement::Range {
 public:
  struct End {};

  Range(ZEKXmlElement first, const char* name) : at_(first), name_(name) {}
  Range begin() const { return *this; }
  End end() const { return {}; }
  ZEKXmlElement operator*() const { return at_; }
  void operator++() { at_ = at_.NextSibling(name_); }
  bool operator!=(End) const { return static_cast<bool>(at_); }

 private:
  ZEKXmlElement at_;
  const char* name_;
};

inline ZEKXmlElement::Range ZEKXmlElement::Children(const char* name) const {
  return {name != nullptr ? Child(name) : FirstChild(), name};
}

/// Parses an untrusted text and keeps the document. It opens nothing outside the text.
class ZEK_PLATFORM_API ZEKXmlReader {
 public:
  explicit ZEKXmlReader(const ZEKUnicodeString& text);

  /// Whether the text was well-formed.
  explicit operator bool() const { return document_ != nullptr; }
  /// Why it was not.
  const std::string& Reason() const { return reason_; }
  ZEKXmlElement Root() const { return root_; }
  const ZEKIDOMDocument_var& Document() const { return document_; }

 private:
  ZEKIDOMDocument_var document_;
  ZEKXmlElement root_;
  std::string reason_;
};
