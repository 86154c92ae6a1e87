// Writes the technological-attribute tree into the light document.
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "module/document/light_util.h"
#include "module/document/techno_attribute_nodes.h"
#include "platform/foundation/assertion.h"
#include "platform/foundation/number_text.h"
#include "platform/foundation/split.h"
#include "platform/object/boundary.h"
#include "suite/services/lists.h"

ZEK_ASSERTIONS_OF(ZEKTANodeFactoryImpl)

namespace {

void AppendText(ZEKIDOMDocument& document, ZEKIDOMElement& element, const ZEKUnicodeString& text) {
  ZEKIDOMText_var node;
  if (document.createTextNode(text, node) == S_OK) element.appendChild(node);
}

/// A TTRS that exists only in the document, to carry a path. It has no identity, so its UUID is one blank.
void WriteTTRSOfPath(ZEKANXLightUtil& util, const ZEKIDOMNode_var& root_ttrs, const ZEKUnicodeString& name, int id,
                     const ZEKUnicodeString& path) {
  const ZEKListValZEKUnicodeString none;
  ZEKListValZEKUnicodeString values = MakeValueList(TTRSValue::kCount);
  values[TTRSValue::kName] = name;
  values[TTRSValue::kId] = NumberText(id);
  values[TTRSValue::kUuid] = u" ";
  ZEKIDOMNode_var written;
  util.CreateTTRSNewNode(root_ttrs, values, {path}, none, none, none, none, {}, written);
}

/// The first blank-separated number of the text, whole, that is not finite: "inf" or "nan", or one beyond a double.
std::optional<double> NonFiniteNumberIn(std::u16string_view text) {
  for (const std::u16string_view token : Split(text, u" ")) {
    const std::string narrow = ZEKUnicodeString(token).ToUtf8();
    char* end = nullptr;
    const double number = std::strtod(narrow.c_str(), &end);
    if (!narrow.empty() && end == narrow.c_str() + narrow.size() && !std::isfinite(number)) return number;
  }
  return std::nullopt;
}

/// The value of the attribute of that name among those of a node; null when it has none.
template <class Attributes>
const ZEKUnicodeString* ValueOf(const Attributes& attributes, std::u16string_view name) {
  for (const auto& attribute : attributes) {
    if (attribute.name.View() == name) return &attribute.value;
  }
  return nullptr;
}

/// Whether a node is a parameter whose value is a number that is not finite, which another writer's document may
/// hold; the error log then says that it is left out.
template <class Attributes>
bool IsUnwritableParameter(const ZEKUnicodeString& node_name, const Attributes& attributes) {
  if (node_name.View() != u"Param") return false;
  // Texts and flags are no numbers, whatever they read like.
  const ZEKUnicodeString* const magnitude = ValueOf(attributes, u"Magnitude");
  if (magnitude == nullptr || magnitude->IsEmpty() || magnitude->View() == u"String" ||
      magnitude->View() == u"Boolean") {
    return false;
  }
  const ZEKUnicodeString* const value = ValueOf(attributes, u"Value");
  const std::optional<double> number = value != nullptr ? NonFiniteNumberIn(value->View()) : std::nullopt;
  if (!number) return false;
  const ZEKUnicodeString* const name = ValueOf(attributes, u"Name");
  ZEKLogUnwritable("value", name != nullptr ? name->ToUtf8() : std::string(), {*number});
  return true;
}

}  // namespace

HRESULT ZEKTANodeFactoryImpl::StoreDOM(const ZEKIDOMDocument_var& document, const ZEKIDOMNode_var& root_attributes,
                                       const ZEKIDOMNode_var& root_ttrs, const ZEKRawCollPV* ttrs,
                                       ZEKANXLightUtil* util) try {
  ZEK_CALL;
  if (!ZEK_CHECK_POINTER(root_)) return S_OK;
  int last_ttrs_position = ttrs != nullptr ? ttrs->Size() : 0;
  return root_->StoreDOM(document, root_attributes, root_ttrs, ttrs, last_ttrs_position, util, written_uuids_);
}
ZEK_BOUNDARY

ZEKIDOMElement_var ZEKTANodeImpl::AppendElement(const ZEKIDOMDocument_var& document,
                                                const ZEKIDOMNode_var& parent) const try {
  ZEK_CALL;
  ZEKIDOMElement_var element;
  document->createElement(name_, element);
  if (!ZEK_CHECK_HANDLE(element) || !ZEK_CHECK_SUCCESS(parent->appendChild(element))) return nullptr;
  return ZEK_ANSWER(std::move(element));
}
ZEK_BOUNDARY_AS({})

HRESULT ZEKTANodeImpl::StoreDOM(const ZEKIDOMDocument_var& document, const ZEKIDOMNode_var& parent,
                                const ZEKIDOMNode_var& root_ttrs, const ZEKRawCollPV* ttrs, int& last_ttrs_position,
                                ZEKANXLightUtil* util, const WrittenUUIDs& written_uuids) try {
  ZEK_CALL;
  if (!has_content_) return S_FALSE;
  ZEK_REQUIRE_HANDLE(document);
  ZEK_REQUIRE_HANDLE(parent);
  // As a parameter of an exact set would be, it is left out whole.
  if (IsUnwritableParameter(name_, attributes_)) return S_FALSE;

  ZEKIDOMNode_var target = parent;
  if (type_ != Transparent) {
    const ZEKIDOMElement_var element = AppendElement(document, parent);
    if (!element) return E_UNEXPECTED;
    for (const Attribute& attribute : attributes_) {
      ZEK_CHECK_SUCCESS(element->setAttribute(attribute.name, attribute.value));
    }
    AppendText(*document, *element, text_);
    target = element;
  }
  // A child that fails has been reported, and does not keep its siblings out of the document.
  for (const Ref<ZEKTANodeImpl>& child : children_) {
    child->StoreDOM(document, target, root_ttrs, ttrs, last_ttrs_position, util, written_uuids);
  }
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKTATTRSNodeImpl::StoreDOM(const ZEKIDOMDocument_var& document, const ZEKIDOMNode_var& parent,
                                    const ZEKIDOMNode_var& root_ttrs, const ZEKRawCollPV* ttrs, int& last_ttrs_position,
                                    ZEKANXLightUtil* util, const WrittenUUIDs& /*written_uuids*/) try {
  ZEK_CALL;
  ZEK_REQUIRE_HANDLE(document && parent && root_ttrs);
  if (!ZEK_CHECK_POINTER(ttrs) || !ZEK_CHECK_POINTER(util)) return S_OK;
  const ZEKIDOMElement_var element = AppendElement(document, parent);
  if (!element) return E_UNEXPECTED;

  ZEKRawCollint positions;
  for (const auto& linked : ItemsOf(ttrs_)) {
    const int position = PositionOf(linked, *ttrs);
    if (ZEK_CHECK_POINTER(linked) && ZEK_CHECK(position != 0)) positions.Append(position);
  }
  for (const ZEKUnicodeString& path : paths_) {
    if (!ZEK_CHECK(!path.IsEmpty())) continue;
    positions.Append(++last_ttrs_position);
    WriteTTRSOfPath(*util, root_ttrs, GetText(), last_ttrs_position, path);
  }
  AppendText(*document, *element, JoinNumbers(positions, Blanks::AfterEach));
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKTAInternalLinksNodeImpl::StoreDOM(const ZEKIDOMDocument_var& document, const ZEKIDOMNode_var& parent,
                                             const ZEKIDOMNode_var& /*root_ttrs*/, const ZEKRawCollPV* /*ttrs*/,
                                             int& /*last_ttrs_position*/, ZEKANXLightUtil* /*util*/,
                                             const WrittenUUIDs& written_uuids) try {
  ZEK_CALL;
  ZEK_REQUIRE_HANDLE(document);
  ZEK_REQUIRE_HANDLE(parent);
  if (uuids_.IsEmpty()) return S_FALSE;

  ZEKUnicodeString uuids;
  for (const ZEKUnicodeString& uuid : uuids_) {
    if (ZEK_CHECK(written_uuids.contains(uuid))) AppendUUID(uuid, uuids);
  }
  const ZEKIDOMElement_var element = AppendElement(document, parent);
  if (!element) return E_UNEXPECTED;
  element->setAttribute(u"Name", GetText());
  element->setAttribute(u"Uuids", uuids);
  return S_OK;
}
ZEK_BOUNDARY
