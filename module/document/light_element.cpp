/*
 * Puts the pieces that the element writers share into the DOM through an XML writer, which a
 * `LightElement` wraps. A writer gets its element from `Under`, mostly by way of `Append`, and
 * then chains calls that answer either the element or a new child. Values pass the tests of what
 * the document can hold before a node is made for them, so optional parts leave no empty shells.
 * `AppendedElement` takes the whole element back when memory runs out.
 */
#include "module/document/light_element.h"

#include <cstdio>
#include <string>

#include "module/document/light_util.h"
#include "platform/foundation/environment.h"
#include "platform/foundation/split.h"
#include "suite/services/thumbnail_switch.h"

namespace {

void TraceOccId(std::u16string_view identifier) {
  if (ZEKANXLightUtil::CheckLightUtilTraces() == 0) return;
  std::fprintf(stderr, "ZEKANXLightUtil::CreateANXCaptureNewNode OccId created with value: %s\n",
               ZEKUnicodeString(identifier).ToUtf8().c_str());
}

}  // namespace

// A missing parent gives a false element without a report; only a parent that is there and cannot
// take a child is reported.
LightElement LightElement::Under(ZEKIDOMDocument* document, ZEKIDOMNode* parent, ZEKXmlName name) {
  const LightElement container(ZEKXmlWriter(document, parent));
  if (container) return container.Child(name);
  if (parent != nullptr) ZEK_REPORT("ANX Abend");
  return container;
}

HRESULT LightElement::Refused(HRESULT refusal) {
  // A parent that cannot take the element is the caller's mistake where the writer answers so.
  if (refusal == E_UNEXPECTED) ZEK_REPORT("The parent cannot take the element");
  return refusal;
}

// The watch is asked as well as the result, because a writer may answer S_OK although an
// allocation failed beneath it. On that path `kept_` stays false, so the destructor removes the
// element, and `*node` is not touched. A result such as E_UNEXPECTED with no failed allocation
// keeps the element and hands it over.
HRESULT AppendedElement::Keep(const ZEKAllocationWatch& watch, HRESULT result, ZEKIDOMNode_var handle,
                              ZEKIDOMNode_var* node) noexcept {
  if (result == E_OUTOFMEMORY || watch.Failed()) return E_OUTOFMEMORY;
  kept_ = true;
  if (node != nullptr) *node = std::move(handle);
  return result;
}

LightElement LightElement::Attribute(ZEKXmlName name, TextView value) const {
  // A value that loses nothing goes through as it is; only the other path builds a filtered copy
  // and logs the loss.
  if (!LosesCharactersInAttribute(value)) return LightElement(writer_.Attribute(name, value));
  return LightElement(writer_.Attribute(name, HeldAttributeValue(value, writer_.Name(), name.Text()).View()));
}

LightElement LightElement::AttributeUnlessEmpty(ZEKXmlName name, TextView value) const {
  return IsWritten(value, HeldAs::kAttribute, writer_.Name(), name.Text()) ? Attribute(name, value) : *this;
}

void LightElement::ChildWithAttributeUnlessEmpty(ZEKXmlName child, ZEKXmlName attribute, TextView value) const {
  // Tested before the child is made, since otherwise a value that is left out would leave a child
  // without its attribute.
  if (IsWritten(value, HeldAs::kAttribute, child.Text(), attribute.Text())) Child(child).Attribute(attribute, value);
}

void LightElement::ChildUnlessEmpty(ZEKXmlName name, TextView text) const {
  // Tested as a text, not as an attribute value: a lone character beyond U+FFFF is kept here, but
  // would be left out as an attribute.
  if (IsWritten(text, HeldAs::kText, name.Text())) Child(name, text);
}

LightElement LightElement::Identification(TextView name, TextView uuid) const {
  return Child("ANXId").Attribute("Name", name).Attribute("Uuid", uuid);
}

LightElement LightElement::Location(TextView type, TextView id, TextView status, TextView sub_type) const {
  const LightElement location = Child("ANXLoc").Attribute("Type", type).AttributeUnlessEmpty("SubType", sub_type);
  return location.Attribute("Id", id).Attribute("Status", status);
}

LightElement LightElement::Representation(TextView type, TextView rep, TextView alternative_rep) const {
  return Child("Rep").Attribute("Type", type).Buffers(rep, alternative_rep);
}

LightElement LightElement::Buffers(TextView rep, TextView alternative_rep) const {
  // "Buf" is written even when empty; only the alternative text is optional.
  Child("Buf", rep);
  ChildUnlessEmpty("AlternativeTextBuf", alternative_rep);
  return *this;
}

bool ThumbnailsArePermitted() { return ThumbnailSwitchIsOn() && !ZEKIsEnvSet("ZEK_NOL_K507_ORBML_HPR_NO_THUMBNAILS"); }

void LightElement::ThumbnailIfAllowed(TextView thumbnail) const {
  if (!thumbnail.empty() && ThumbnailsArePermitted()) BufferUnlessEmpty("Thumbnail", thumbnail);
}

void LightElement::CreateOccIdNode(TextView path) const {
  const std::vector<std::u16string_view> identifiers = Split(path, u" ");
  // The loop variable must stay a reference, since the test below knows the last entry by its
  // address. With a doubled blank, "a  b" gives "a", then an empty element, and stops before "b";
  // "a " gives "a" alone, as the empty entry is the last. Both are reported.
  for (const std::u16string_view& identifier : identifiers) {
    // An empty element tells a reader that the path breaks off there.
    if (!identifier.empty() || &identifier != &identifiers.back()) Child("OccId", identifier);
    if (!ZEK_CHECK(!identifier.empty())) return;
    TraceOccId(identifier);
  }
}
