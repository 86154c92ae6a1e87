// The document object model. Every handle keeps its whole document alive; two handles on one node need not be the
// same object. A document is well-formed at all times: characters that XML 1.0 forbids are dropped from values and
// texts, and an illegal name is refused. On failure the outputs are untouched, and a step for which memory ran out
// adds nothing and answers E_OUTOFMEMORY.
//
// For large documents, "reader.h" and "writer.h" reach the same nodes without a handle for each.
#pragma once

#include <string>

#include "platform/foundation/unicode_string.h"
#include "platform/object/interface.h"

ZEK_HANDLES(ZEKIDOMNode, ZEKIDOMElement, ZEKIDOMText, ZEKIDOMDocument, ZEKIDOMNodeList, ZEKIXMLDOMDocumentBuilder)
using ZEKListValZEKIDOMNode_var = ZEKListVal<ZEKIDOMNode_var>;

class ZEKIDOMNode : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIDOMNode)
  enum class NodeType { Element = 1, Text = 3, Comment = 8, Document = 9 };

  /// The name of an element; "#text", "#comment" or "#document" for the others.
  virtual HRESULT getNodeName(ZEKUnicodeString&) { return E_NOTIMPL; }
  virtual HRESULT getNodeType(NodeType&) { return E_NOTIMPL; }
  /// S_FALSE and an empty handle when there is none.
  virtual HRESULT getFirstChild(ZEKIDOMNode_var&) { return E_NOTIMPL; }
  virtual HRESULT getNextSibling(ZEKIDOMNode_var&) { return E_NOTIMPL; }
  /// The children as they are now, texts included.
  virtual HRESULT getChildNodes(ZEKIDOMNodeList_var&) { return E_NOTIMPL; }
  /// The texts in and below the node, joined.
  virtual HRESULT getTextContent(ZEKUnicodeString&) { return E_NOTIMPL; }
  /// Makes a node the last child of this element. E_FAIL for a node of another document, the root or an ancestor.
  virtual HRESULT appendChild(const ZEKIDOMNode_var&) { return E_NOTIMPL; }
};

class ZEKIDOMElement : public ZEKIDOMNode {
  ZEK_INTERFACE(ZEKIDOMElement)
  /// S_FALSE and an empty text when the element has no such attribute.
  virtual HRESULT getAttribute(const ZEKUnicodeString& /*name*/, ZEKUnicodeString& /*value*/) { return E_NOTIMPL; }
  /// Adds the attribute after the others, or replaces its value. E_INVALIDARG for an illegal name.
  virtual HRESULT setAttribute(const ZEKUnicodeString& /*name*/, const ZEKUnicodeString& /*value*/) {
    return E_NOTIMPL;
  }
};

class ZEKIDOMText : public ZEKIDOMNode {
  ZEK_INTERFACE(ZEKIDOMText)
};

class ZEKIDOMDocument : public ZEKIDOMNode {
  ZEK_INTERFACE(ZEKIDOMDocument)
  virtual HRESULT getDocumentElement(ZEKIDOMElement_var&) { return E_NOTIMPL; }
  /// A new node, outside the tree until it is appended. E_INVALIDARG for an illegal name.
  virtual HRESULT createElement(const ZEKUnicodeString& /*name*/, ZEKIDOMElement_var&) { return E_NOTIMPL; }
  /// S_FALSE and an empty handle for a text that is empty once its forbidden characters are dropped: no document
  /// holds an empty text node.
  virtual HRESULT createTextNode(const ZEKUnicodeString& /*text*/, ZEKIDOMText_var&) { return E_NOTIMPL; }
  /// The elements of that name as they are now, in document order.
  virtual HRESULT getElementsByTagName(const ZEKUnicodeString& /*name*/, ZEKIDOMNodeList_var&) { return E_NOTIMPL; }
};

class ZEKIDOMNodeList : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIDOMNodeList)
  virtual HRESULT getLength(unsigned int&) { return E_NOTIMPL; }
  /// Counted from 0; E_INVALIDARG past the end.
  virtual HRESULT item(unsigned int /*index*/, ZEKIDOMNode_var&) { return E_NOTIMPL; }
};

/// Makes, reads and writes documents. Reading never opens an external entity or DTD and expands no declared entity.
class ZEKIXMLDOMDocumentBuilder : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIXMLDOMDocumentBuilder)
  enum class Layout { Compact, Indented };

  /// A document that holds its root alone. E_INVALIDARG for an illegal name.
  virtual HRESULT createDocument(const ZEKUnicodeString& /*root_name*/, ZEKIDOMDocument_var&) { return E_NOTIMPL; }
  /// E_FAIL for a text that is not well-formed.
  virtual HRESULT parseText(const ZEKUnicodeString& /*text*/, ZEKIDOMDocument_var&) { return E_NOTIMPL; }
  /// E_FAIL for a file that cannot be read or is not well-formed UTF-8 XML.
  virtual HRESULT parse(const ZEKUnicodeString& /*path*/, ZEKIDOMDocument_var&) { return E_NOTIMPL; }
  /// Replaces the text by the document, declared as UTF-8. Indentation is two blanks per level.
  virtual HRESULT write(const ZEKIDOMDocument_var&, ZEKUnicodeString& /*text*/, Layout) { return E_NOTIMPL; }
};

ZEK_PLATFORM_API HRESULT CreateZEKIXMLDOMDocumentBuilder(ZEKIXMLDOMDocumentBuilder_var& builder);
