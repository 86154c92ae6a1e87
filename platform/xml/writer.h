// Building a large document without a handle per node.
//
//   ZEKXmlWriter view = ZEKXmlWriter(document, parent).Child("View");
//   view.Child("ANXId").Attribute("Name", name).Attribute("Uuid", uuid);
#pragma once

#include <string_view>

#include "platform/xml/dom.h"

namespace qrv::xml {
class Tree;
}

/// An ASCII name of an element or attribute. An illegal one does not compile.
class ZEKXmlName {
 public:
  consteval ZEKXmlName(const char* literal) : text_(literal) {
    if (text_.empty()) RefuseName();
    for (std::size_t i = 0; i < text_.size(); ++i) {
      const char c = text_[i];
      const bool starts = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
      if (!starts && (i == 0 || c < '0' || c > '9')) RefuseName();
    }
  }
  constexpr const char* Text() const { return text_.data(); }
  constexpr std::size_t Length() const { return text_.size(); }

 private:
  static void RefuseName();

  std::string_view text_;
};

/// A plain value that adds to one element; it is valid while the document lives. Characters that XML 1.0 forbids
/// are dropped. A writer that is false adds nothing, and answers writers that are false, with the same result.
class ZEK_PLATFORM_API ZEKXmlWriter {
 public:
  /// False unless the node is an element of that document.
  ZEKXmlWriter(ZEKIDOMDocument* document, ZEKIDOMNode* element);
  explicit operator bool() const { return node_ != nullptr; }
  /// S_OK while the writer adds. E_FAIL when it was made on a node that is no element of the document,
  /// E_INVALIDARG once it has been refused an attribute, and E_OUTOFMEMORY once memory ran out for a step.
  HRESULT Result() const { return result_; }

  /// Appends a child element and answers its writer.
  ZEKXmlWriter Child(ZEKXmlName name) const;
  /// Adds, after the others, an attribute that the element does not have yet. A repeated one is refused with a logged
  /// reason: the element keeps the value it has, and the answer is false.
  ZEKXmlWriter Attribute(ZEKXmlName name, std::u16string_view value) const;
  /// Appends a text node; a text that is empty once its forbidden characters are dropped adds nothing.
  ZEKXmlWriter Text(std::u16string_view text) const;

  /// A handle on the element, which keeps the document alive.
  ZEKIDOMNode_var Node() const;
  /// The element's name; empty for a writer that is false.
  const char* Name() const;
  /// Takes the element out of the document, with all it holds, and frees it. Only for an element that this writer
  /// began and that no handle shows: a handle on it, or on anything in it, must not be used afterwards.
  void Remove() const noexcept;

 private:
  ZEKXmlWriter(qrv::xml::Tree* tree, void* node) : tree_(tree), node_(node), result_(S_OK) {}
  explicit ZEKXmlWriter(HRESULT refusal) : result_(refusal) {}

  qrv::xml::Tree* tree_ = nullptr;
  void* node_ = nullptr;
  HRESULT result_ = E_FAIL;
};
