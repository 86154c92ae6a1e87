/*
 * Turns a list of links and a hidden text into one "Hyperlinks" element, through a shared routine
 * that serves both the element writers, which skip an element with nothing in it, and the public
 * call, which writes it even then.
 */
#include "module/document/light_element.h"
#include "platform/foundation/number_text.h"
#include "platform/object/boundary.h"

namespace {

// The plain address is matched by the whole type value, the other two by a bit, so a type with
// both bits set is written as a relation id.
void WriteHyperlink(LightElement element, const HyperlinkCompExtLinks& link) {
  element.AttributeUnlessEmpty("AnchorText", link.anchor_text);
  // The types of a lost target have no address attribute.
  if (link.type == HyperlinkCompExtLinks::kPlainAddress) {
    element.AttributeUnlessEmpty("Address", link.address);
  } else if ((link.type & HyperlinkCompExtLinks::kRelationId) != 0) {
    element.AttributeUnlessEmpty("AddressRelId", link.address);
  } else if ((link.type & HyperlinkCompExtLinks::kXmlIdPath) != 0) {
    element.AttributeUnlessEmpty("AddressXmlId", link.address);
  }
  // Written in every case, so a link without an address attribute still shows its type.
  element.Attribute("Type", NumberText(link.type));
}

void WriteHyperlinks(LightElement element, const ZEKANXLightUtil::Hyperlinks& hyperlinks, TextView hidden_text) {
  for (const Ref<HyperlinkCompExtLinks>& link : hyperlinks) {
    // The entry is made before the pointer is tested: a null link leaves an empty "Hyperlink" in
    // its place.
    const LightElement entry = element.Child("Hyperlink");
    if (ZEK_CHECK_POINTER(link)) WriteHyperlink(entry, *link);
  }
  element.ChildWithAttributeUnlessEmpty("HiddenText", "Text", hidden_text);
}

}  // namespace

void LightElement::HyperlinksIfAny(const ZEKANXLightUtil::Hyperlinks& hyperlinks, TextView hidden_text) const {
  // The text is tested here only when there are no links, and then nothing more is written if it
  // fails, so a hidden text that is left out is logged once, not twice.
  if (!hyperlinks.empty() || IsWritten(hidden_text, HeldAs::kAttribute, "HiddenText", "Text")) {
    WriteHyperlinks(Child("Hyperlinks"), hyperlinks, hidden_text);
  }
}

HRESULT ZEKANXLightUtil::CreateNodeHyperlinksNode(const ZEKIDOMNode_var& parent, const Hyperlinks& hyperlinks,
                                                  const Text& hidden_text) try {
  ZEK_CALL;
  return LightElement::Append(document_, parent, "Hyperlinks", E_UNEXPECTED, nullptr,
                              [&](const LightElement& element) -> HRESULT {
                                WriteHyperlinks(element, hyperlinks, hidden_text);
                                return S_OK;
                              });
}
ZEK_BOUNDARY
