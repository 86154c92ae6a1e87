// What the element writers share. Only the sources of this folder include it.
#pragma once

#include <string_view>

#include "module/document/held_values.h"
#include "module/document/light_util.h"
#include "platform/foundation/assertion.h"
#include "platform/object/allocator.h"
#include "platform/xml/characters.h"
#include "platform/xml/writer.h"

ZEK_ASSERTIONS_OF(ZEKANXLightUtil)

/// A text or a literal, not copied.
struct TextView : std::u16string_view {
  TextView(const ZEKUnicodeString& text) : std::u16string_view(text.View()) {}
  TextView(const char16_t* literal) : std::u16string_view(literal) {}
  TextView(std::u16string_view units) : std::u16string_view(units) {}
};

/// An element that a public call has appended. Unless the call keeps it, it leaves its parent again, with all it
/// holds, when this object ends, exceptions included; nothing but the call may have a handle on it until then.
class AppendedElement {
 public:
  explicit AppendedElement(ZEKXmlWriter element) noexcept : element_(element) {}
  AppendedElement(const AppendedElement&) = delete;
  AppendedElement& operator=(const AppendedElement&) = delete;
  ~AppendedElement() {
    if (!kept_) element_.Remove();
  }

  /// E_OUTOFMEMORY, the element left to go, when the watch saw an allocation fail or the call ran out of memory.
  /// Else `result`: the element stays, whatever `result` is, and `*node`, where given, receives `handle`.
  HRESULT Keep(const ZEKAllocationWatch& watch, HRESULT result, ZEKIDOMNode_var handle = {},
               ZEKIDOMNode_var* node = nullptr) noexcept;

 private:
  ZEKXmlWriter element_;
  bool kept_ = false;
};

/// An element being written. Operations that make a child answer the child; the others answer the element itself.
class LightElement {
 public:
  /// Appends a new element. False when the parent is missing, and, with a report, when it cannot take one.
  static LightElement Under(ZEKIDOMDocument* document, ZEKIDOMNode* parent, ZEKXmlName name);
  /// The writers' way to write their element: appends it and has `write` fill it; the answer of `write` is the
  /// writer's. When memory runs out meanwhile, the element leaves the parent again, `*node` stays as it was, and the
  /// answer is E_OUTOFMEMORY; else `*node`, where given, receives the element. `refusal`, reported when it is
  /// E_UNEXPECTED, answers a parent that cannot take the element.
  template <class Write>
  static HRESULT Append(ZEKIDOMDocument* document, ZEKIDOMNode* parent, ZEKXmlName name, HRESULT refusal,
                        ZEKIDOMNode_var* node, const Write& write);

  explicit operator bool() const { return static_cast<bool>(writer_); }
  ZEKIDOMNode_var Node() const { return writer_.Node(); }

  /// The document holds the value without the characters that the wrapper's attribute values lose
  /// (`HeldAttributeValue`), which the error log counts.
  LightElement Attribute(ZEKXmlName name, TextView value) const;
  /// Here and below, a text counts as empty when the document holds nothing of it (`IsWritten`), so that it is left
  /// out in the same way when it is written again; the error log names a text so left out that is not empty.
  LightElement AttributeUnlessEmpty(ZEKXmlName name, TextView value) const;
  /// A child with one attribute, unless the value is empty.
  void ChildWithAttributeUnlessEmpty(ZEKXmlName child, ZEKXmlName attribute, TextView value) const;
  LightElement Text(TextView text) const { return LightElement(writer_.Text(text)); }

  LightElement Child(ZEKXmlName name) const { return LightElement(writer_.Child(name)); }
  LightElement Child(ZEKXmlName name, TextView text) const { return Child(name).Text(text); }
  void ChildUnlessEmpty(ZEKXmlName name, TextView text) const;
  /// A child that holds Base64 text in a "Buf".
  void BufferUnlessEmpty(ZEKXmlName name, TextView base64) const {
    if (!base64.empty()) Child(name).Child("Buf", base64);
  }

  /// "ANXId".
  LightElement Identification(TextView name, TextView uuid) const;
  /// "ANXLoc".
  LightElement Location(TextView type, TextView id, TextView status, TextView sub_type = u"") const;
  /// "Rep" of a type, with its buffers.
  LightElement Representation(TextView type, TextView rep, TextView alternative_rep = u"") const;
  /// "Buf", then "AlternativeTextBuf" unless it is empty.
  LightElement Buffers(TextView rep, TextView alternative_rep) const;
  /// "Thumbnail", when there is one and the thumbnail switch is on.
  void ThumbnailIfAllowed(TextView thumbnail) const;

  /// "Hyperlinks", when there is a link or a hidden text.
  void HyperlinksIfAny(const ZEKANXLightUtil::Hyperlinks& hyperlinks, TextView hidden_text) const;
  /// One "OccId" per blank-separated identifier, up to the first empty one, which is reported.
  void CreateOccIdNode(TextView path) const;

 private:
  explicit LightElement(ZEKXmlWriter writer) : writer_(writer) {}
  static HRESULT Refused(HRESULT refusal);

  ZEKXmlWriter writer_;
};

template <class Write>
HRESULT LightElement::Append(ZEKIDOMDocument* document, ZEKIDOMNode* parent, ZEKXmlName name, HRESULT refusal,
                             ZEKIDOMNode_var* node, const Write& write) {
  const ZEKAllocationWatch watch;
  const LightElement element = Under(document, parent, name);
  if (!element) return watch.Failed() ? E_OUTOFMEMORY : Refused(refusal);
  AppendedElement appended(element.writer_);
  const HRESULT result = write(element);
  return appended.Keep(watch, result, node != nullptr ? element.Node() : nullptr, node);
}

inline TextView FlagText(ZEKBoolean flag) { return flag != 0 ? u"1" : u"0"; }
