/*
 * Holds one XML document with its root and builds, loads, writes out and searches it through the
 * DOM builder. `Init` or `LoadStream` has to come first, since the other calls that work on the
 * held document answer E_FAIL without one. The document and the root are members that belong
 * together, so whatever replaces one must bring the other in line. Failures of the XML library are
 * often narrowed to one code for the caller, and `Refusal` keeps running out of memory apart where
 * that matters.
 */
#include "module/document/light_util.h"

#include <new>
#include <optional>

#include "module/document/light_element.h"
#include "platform/foundation/environment.h"
#include "platform/foundation/file.h"
#include "platform/foundation/number_text.h"
#include "platform/object/boundary.h"
#include "platform/xml/reader.h"

namespace {

using Layout = ZEKIXMLDOMDocumentBuilder::Layout;

// Hands the result back unchanged, so that it can be wrapped around a call whose failure is to be
// reported.
HRESULT Abend(HRESULT result) {
  if (FAILED(result)) ZEK_REPORT("ANX Abend");
  return result;
}

/// A failure of the XML library as this wrapper answers it: running out of memory stays what it is.
HRESULT Refusal(HRESULT result, HRESULT otherwise) { return result == E_OUTOFMEMORY ? result : otherwise; }

// The unsigned reading comes first: "4294967295" does not fit an int, but its 32 bits give -1.
CORBAAny ReadInteger(std::string_view text) {
  // Integers are stored unsigned: a negative one may stand there as its 32 bits.
  if (unsigned int bits = 0; ReadNumber(text, bits)) return static_cast<int>(bits);
  // A text that the unsigned reading refuses gets a second try as signed; one that both refuse
  // gives an empty value, not an error.
  if (int number = 0; ReadNumber(text, number)) return number;
  return {};
}

/// Nothing for an unknown type code.
std::optional<CORBAAny> ReadTypedValue(std::string_view type, std::string_view text) {
  // Anything but an empty text, "0" and "false" counts as true, and the comparison minds case.
  if (type == "B") return CORBAAny(!text.empty() && text != "0" && text != "false");
  if (type == "I") return ReadInteger(text);
  if (type == "S") return CORBAAny(ZEKUnicodeString(text));
  // Unknown codes are sorted out before the number is read, so that no value at all (unknown type)
  // stays distinct from an empty one (unreadable number).
  if (type != "D") return std::nullopt;
  double number = 0;
  return ReadNumber(text, number) ? CORBAAny(number) : CORBAAny();
}

}  // namespace

// A wrapper whose builder could not be made has none, and answers E_FAIL where it would need it; a constructor has no
// result code to say more, so the shortage is noted for the call that made the wrapper.
ZEKANXLightUtil::ZEKANXLightUtil() {
  try {
    CreateZEKIXMLDOMDocumentBuilder(builder_);
  } catch (const std::bad_alloc&) {
    ZEKNoteAllocationFailure();
    // Leaves the handle null, which is what the later calls test for.
    builder_ = {};
  }
}

ZEKANXLightUtil::~ZEKANXLightUtil() = default;

unsigned char ZEKANXLightUtil::CheckLightUtilTraces() try {
  ZEK_CALL;
  return ZEKIsEnvSet("ZEK_NOL_ASSY_COMP_LINKS_TRACES") ? 1 : 0;
}
ZEK_BOUNDARY_AS({})

HRESULT ZEKANXLightUtil::Init(const Text& root_name, const Text& version, const Text& stream_version) try {
  ZEK_CALL;
  if (root_name.IsEmpty() || !builder_) return E_FAIL;
  // Built in locals and moved into the members after the last step that can fail, so a refused
  // call leaves the earlier document and root in place.
  ZEKIDOMDocument_var document;
  ZEKIDOMElement_var root;
  const HRESULT created = builder_->createDocument("Nolvane", document);
  if (!ZEK_CHECK_SUCCESS(created)) return Refusal(created, E_UNEXPECTED);
  ZEK_REQUIRE_SUCCESS(document->getDocumentElement(root));
  for (const auto& [name, value] : {std::pair{"Version", &version}, std::pair{"StreamVersion", &stream_version}}) {
    const HRESULT set = SetAttribute(root, name, *value);
    if (!ZEK_CHECK_SUCCESS(set)) return Refusal(set, E_UNEXPECTED);
  }
  // A document whose root could not take its versions would pass for one of the oldest format.
  document_ = std::move(document);
  root_ = std::move(root);
  return S_OK;
}
ZEK_BOUNDARY

void ZEKANXLightUtil::Clear() try {
  ZEK_CALL;
  root_.Reset();
  document_.Reset();
}
ZEK_BOUNDARY_AS()

HRESULT ZEKANXLightUtil::GetDocument(ZEKIDOMDocument_var& document) const try {
  ZEK_CALL;
  return document_ ? Give(document_, &document) : E_FAIL;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightUtil::GetRootNode(ZEKIDOMNode_var& root) const try {
  ZEK_CALL;
  return root_ ? Give(root_, &root) : E_FAIL;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightUtil::CreateNode(const ZEKIDOMNode_var& parent, const Text& name, ZEKIDOMNode_var& node) try {
  ZEK_CALL;
  if (!parent || !document_) return E_FAIL;
  ZEKIDOMElement_var element;
  if (const HRESULT created = Abend(document_->createElement(name, element)); FAILED(created)) {
    return Refusal(created, E_FAIL);
  }
  // The new element belongs to the held document, so a parent from an earlier one is refused here.
  // `node` is set only afterwards and stays as it was on failure.
  ZEK_RETURN_IF_FAILED(Abend(parent->appendChild(element)));
  node = element;
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightUtil::CreateNodeWithAttr(const ZEKIDOMNode_var& parent, const Text& name, const Text& attribute,
                                            const Text& value, ZEKIDOMNode_var& node) try {
  ZEK_CALL;
  if (!parent) return E_FAIL;
  // Started before the element is made, so that it sees the allocations of both steps.
  const ZEKAllocationWatch watch;
  ZEKIDOMNode_var element;
  if (const HRESULT created = Abend(CreateNode(parent, name, element)); FAILED(created)) {
    return watch.Answer(Refusal(created, E_FAIL));
  }
  // From here on the element leaves the parent again unless `Keep` decides otherwise.
  AppendedElement appended(ZEKXmlWriter(document_, element));
  const HRESULT added = AddNodeAttr(element, attribute, value);
  // With an illegal attribute name, `added` is E_INVALIDARG: the element stays, `node` receives
  // it, and the caller gets E_INVALIDARG. `node` is not touched before this point.
  return appended.Keep(watch, added, std::move(element), &node);
}
ZEK_BOUNDARY

HRESULT ZEKANXLightUtil::AddNodeAttr(const ZEKIDOMNode_var& node, const Text& name, const Text& value) try {
  ZEK_CALL;
  // The handle is null when the node is no element, which the next line answers with E_FAIL.
  const ZEKIDOMElement_var element(node);
  return element ? Abend(SetAttribute(element, name, value)) : E_FAIL;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightUtil::SetAttribute(const ZEKIDOMElement_var& element, const Text& name, const Text& value) try {
  ZEK_CALL;
  ZEK_REQUIRE_HANDLE(element);
  if (!LosesCharactersInAttribute(value.View())) return element->setAttribute(name, value);
  // The element's name serves only the log, so it is fetched only for a value that loses
  // characters.
  ZEKUnicodeString element_name;
  element->getNodeName(element_name);
  return element->setAttribute(name,
                               HeldAttributeValue(value.View(), element_name.ToUtf8().c_str(), name.ToUtf8().c_str()));
}
ZEK_BOUNDARY

HRESULT ZEKANXLightUtil::CreateTextNode(const ZEKIDOMNode_var& parent, const Text& text) try {
  ZEK_CALL;
  if (!parent || !document_) return E_FAIL;
  ZEKIDOMText_var node;
  // A text of which nothing is left succeeds without a node. That success code goes back
  // unchanged, so that the caller can tell it from a text that was appended.
  const HRESULT created = Abend(document_->createTextNode(text, node));
  if (FAILED(created)) return Refusal(created, E_FAIL);
  // An empty text makes no node: there is nothing to append.
  return node ? Abend(parent->appendChild(node)) : created;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightUtil::GenerateStream(Text* stream, bool indented) const try {
  ZEK_CALL;
  if (stream == nullptr || !document_ || !builder_) return E_FAIL;
  // Any failure of the builder becomes E_FAIL here, running out of memory included.
  return SUCCEEDED(builder_->write(document_, *stream, indented ? Layout::Indented : Layout::Compact)) ? S_OK : E_FAIL;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightUtil::GenerateFile(const Text& path) const try {
  ZEK_CALL;
  Text stream;
  // The whole text is made before the file is opened, because "w+" empties an existing file: a
  // document that cannot be written out leaves the old file alone.
  ZEK_RETURN_IF_FAILED(GenerateStream(&stream));
  return ZEKWriteFile(path, "w+", stream.ToUtf8());
}
ZEK_BOUNDARY

HRESULT ZEKANXLightUtil::LoadStream(const Text& stream) try {
  ZEK_CALL;
  // The parser fills `document_` directly, so `root_` still belongs to the earlier document until
  // `SetAppropriateRoot` has run.
  return builder_ && SUCCEEDED(builder_->parseText(stream, document_)) ? SetAppropriateRoot() : E_FAIL;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightUtil::LoadFile(const Text& path) try {
  ZEK_CALL;
  // Needs a document already held, unlike `LoadStream`: after `Clear` it answers E_FAIL without
  // reading the file.
  return document_ && builder_ && SUCCEEDED(builder_->parse(path, document_)) ? SetAppropriateRoot() : E_FAIL;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightUtil::SetAppropriateRoot() try {
  ZEK_CALL;
  ZEKIDOMNode_var first;
  // The root is taken before the first child is judged, so a leading comment gives E_FAIL with the
  // new document and its root already in place.
  ZEK_RETURN_IF_FAILED(document_->getDocumentElement(root_));
  ZEK_RETURN_IF_FAILED(document_->getFirstChild(first));
  // Only a comment can come before the root.
  return Answers<ZEKIDOMElement>(first) ? S_OK : E_FAIL;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightUtil::GetUniqueNodeByName(const Text& name, ZEKIDOMNode_var& node) const try {
  ZEK_CALL;
  ZEKIDOMNodeList_var found;
  unsigned int count = 0;
  // The order matters: the list may be asked for its length only once the search has succeeded.
  if (!document_ || FAILED(document_->getElementsByTagName(name, found)) || FAILED(found->getLength(count))) {
    return E_FAIL;
  }
  // S_FALSE passes `SUCCEEDED`, so a caller must compare with S_OK before using `node`, which is
  // not set here.
  if (count == 0) return S_FALSE;
  return count == 1 ? found->item(0, node) : E_FAIL;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightUtil::ExtractAttributes(const ZEKIDOMNode_var& node, const Texts& /*names*/,
                                           _SEQUENCE_CORBAAny& values) const try {
  ZEK_CALL;
  if (!node) return E_FAIL;
  // Entries without "V" are skipped, so the values need not line up with the children. An "I" of
  // "7", an entry without "V" and a "D" of "x" append 7 and an empty value. A following unknown
  // code ends with E_FAIL, and those two stay in `values`.
  for (const ZEKXmlElement entry : ZEKXmlElement(node).Children("A")) {
    const std::optional<std::string_view> text = entry.FindAttribute("V");
    if (!text) continue;
    std::optional<CORBAAny> value = ReadTypedValue(entry.Attribute("N"), *text);
    if (!value) return E_FAIL;
    values.push_back(std::move(*value));
  }
  return S_OK;
}
ZEK_BOUNDARY
