// The hyperlinks of light objects: an anchor text, and a plain address or a link to a component.

#include <memory>
#include <optional>
#include <vector>

#include "interfaces/links.h"
#include "module/annotation/attribute_cut.h"
#include "module/structure/comp_ext_links_toolbox.h"
#include "platform/foundation/assertion.h"
#include "platform/foundation/number_text.h"
#include "platform/object/alias.h"
#include "platform/object/binding.h"
#include "platform/object/boundary.h"
#include "platform/xml/dom.h"

namespace {

using Toolbox = ZEKANXCompExtLinksToolbox;
using Record = HyperlinkCompExtLinks;

bool HasType(const Record& record, int flags) { return (record.type & flags) != 0; }

/// One hyperlink, independent of the manager that made it. It cannot be created by name.
class ZEKENOLLightHyperlink : public Object<ZEKINOLHyperlink> {
  ZEK_CLASS(ZEKENOLLightHyperlink, ZEKINOLHyperlink, "ZEKNull")
  ZEKENOLLightHyperlink(ZEKBaseUnknown_var owner, Record record)
      : owner_(std::move(owner)), record_(std::move(record)) {}

  ZEKUnicodeString GetTargetName() override try {
    ZEK_CALL;
    if (!HasLinkType()) return ZEK_ANSWER(record_.address);
    const ZEKIAlias_var target = FindTarget();
    return ZEK_ANSWER(target ? target->GetAlias() : ZEKUnicodeString());
  }
  ZEK_BOUNDARY_AS({})
  ZEKUnicodeString GetAnchorText() override try {
    ZEK_CALL;
    return ZEK_ANSWER(record_.anchor_text);
  }
  ZEK_BOUNDARY_AS({})
  HRESULT Slot18() override try {
    ZEK_CALL;
    return E_FAIL;
  }
  ZEK_BOUNDARY
  HRESULT Slot19() override try {
    ZEK_CALL;
    return E_FAIL;
  }
  ZEK_BOUNDARY
  bool HasLinkType() override try {
    ZEK_CALL;
    return record_.type != Record::kPlainAddress;
  }
  ZEK_BOUNDARY_AS({})
  HRESULT GetAddress(ZEKUnicodeString& address) override try {
    ZEK_CALL;
    return HasLinkType() ? S_FALSE : Give(record_.address, &address);
  }
  ZEK_BOUNDARY
  ZEKBaseUnknown* GetTargetComponent() override try {
    ZEK_CALL;
    return ZEK_ANSWER(FindTarget()).Detach();
  }
  ZEK_BOUNDARY_AS({})
  HRESULT GetLinkType(unsigned int& type) override try {
    ZEK_CALL;
    return Give(record_.type, &type);
  }
  ZEK_BOUNDARY

 private:
  ZEK_ASSERTIONS_OF(ZEKENOLLightHyperlink)

  ZEKBaseUnknown_var FindTarget() {
    if (!HasLinkType() || HasType(record_, Record::kLostRelationId)) return {};
    if (HasType(record_, Record::kRelationId)) return FollowRelation();
    if (HasType(record_, Record::kLostXmlIdPath)) return {};
    if (HasType(record_, Record::kXmlIdPath)) return ComponentOfXmlIdPath(record_.address);
    ZEK_REPORT("Unexpected HyperlinkType");
    return {};
  }

  ZEKBaseUnknown_var FollowRelation() const {
    ZEKBaseUnknown_var rep_reference;
    ZEKBaseUnknown_var component;
    Toolbox::GetRepRefFromLightObj(owner_, rep_reference);
    if (ZEK_CHECK_HANDLE(rep_reference)) {
      Toolbox::GetCompFromRelId(rep_reference, NumberOr(record_.address.View(), 0U), component);
    }
    return component;
  }

  ZEKBaseUnknown_var owner_;
  Record record_;
};

/// What a manager held, kept apart from it. It has no metaobject of its own, so that making one allocates only itself.
struct HeldHyperlinks : ZEKObject {
  std::vector<Record> records;
  std::optional<ZEKUnicodeString> hidden_text;
};

class ZEKENOLLightHyperlinksManager : public DataExtension<ZEKINOLHyperlinksManager> {
  ZEK_CLASS(ZEKENOLLightHyperlinksManager, ZEKINOLHyperlinksManager, "ZEKANXLightANX", "ZEKANXLightCapture",
            "ZEKANXLightView", "ZEKANXLightCG", "ZEKANXLightSet", "ZEKANXResultSet")
  using Extension::Extension;

  HRESULT GetHyperlinks(ZEKVltList<ZEKINOLHyperlink>& hyperlinks) override try {
    ZEK_CALL;
    ZEKVltList<ZEKINOLHyperlink> made;
    made.reserve(records_.size());
    for (const Record& record : records_) made.emplace_back(Make<ZEKENOLLightHyperlink>(this, record));
    if (!ZEK_HELD()) return E_OUTOFMEMORY;
    return AppendAll(hyperlinks, std::move(made));
  }
  ZEK_BOUNDARY

  HRESULT GetHiddenText(ZEKUnicodeString& text) override try {
    ZEK_CALL;
    if (!hidden_text_) return GetHiddenTextOf(this, text);
    return hidden_text_->IsEmpty() ? E_FAIL : Give(*hidden_text_, &text);
  }
  ZEK_BOUNDARY

  /// Appends the records to the caller's list, all of them or none.
  HRESULT GetLightForm(ZEKBaseUnknown* document, ZEKVltList<Record>& written) {
    const ZEKAllocationWatch watch;
    ZEKVltList<Record> made;
    HRESULT result = S_OK;
    if (records_.empty()) {
      result = GetURLsAsRecords(made);
    } else {
      made.reserve(records_.size());
      for (const Record& record : records_) made.push_back(Make<Record>(LightFormOf(record, document)));
    }
    return watch.Failed() ? E_OUTOFMEMORY : AppendAll(written, std::move(made), result);
  }

  /// Adds the `Hyperlink` children to the records that are already there, and keeps the hidden text beside them.
  /// The manager changes only once the whole element has been read.
  HRESULT Read(const ZEKIDOMNode_var& hyperlinks) {
    const ZEKAllocationWatch watch;
    std::vector<Record> records = records_;
    std::optional<ZEKUnicodeString> hidden_text = hidden_text_;
    const HRESULT result = ReadInto(hyperlinks, records, hidden_text);
    if (watch.Failed()) return E_OUTOFMEMORY;
    records_.swap(records);
    hidden_text_.swap(hidden_text);
    return result;
  }

  /// Making the keeper is all that can fail, so it comes before anything changes.
  HRESULT Exchange(ZEKBaseUnknown_var& held) {
    if (!held) held = Make<HeldHyperlinks>();
    auto* const kept = dynamic_cast<HeldHyperlinks*>(ObjectOf(held));
    if (kept == nullptr) return E_INVALIDARG;
    records_.swap(kept->records);
    hidden_text_.swap(kept->hidden_text);
    return S_OK;
  }

 private:
  ZEK_ASSERTIONS_OF(ZEKENOLLightHyperlinksManager)

  /// Appends what a call made to a list of its caller's, all of it or nothing.
  template <class Item>
  static HRESULT AppendAll(ZEKVltList<Item>& caller, ZEKVltList<Item>&& made, HRESULT answer = S_OK) {
    caller.reserve(caller.size() + made.size());  // throws before anything is appended
    for (auto& item : made) caller.push_back(std::move(item));
    return answer;
  }

  static HRESULT ReadInto(const ZEKIDOMNode_var& hyperlinks, std::vector<Record>& records,
                          std::optional<ZEKUnicodeString>& hidden_text) {
    ZEK_REQUIRE_HANDLE(hyperlinks);
    ZEK_REQUIRE(IsNamed(*hyperlinks, u"Hyperlinks"));
    ZEKIDOMNodeList_var children;
    hyperlinks->getChildNodes(children);
    ZEK_REQUIRE_HANDLE(children);
    unsigned int count = 0;
    children->getLength(count);
    for (unsigned int index = 0; index < count; ++index) {
      ZEKIDOMNode_var child;
      if (!ZEK_CHECK_SUCCESS(children->item(index, child)) || !ZEK_CHECK_HANDLE(child)) continue;
      if (IsNamed(*child, u"HiddenText")) {
        if (const ZEKIDOMElement_var element = child; ZEK_CHECK_HANDLE(element)) hidden_text = HiddenTextOf(*element);
      } else if (IsNamed(*child, u"Hyperlink")) {
        if (const ZEKIDOMElement_var element = child; ZEK_CHECK_HANDLE(element)) records.push_back(RecordOf(*element));
      }
    }
    // A document holds the hidden text beside the records whenever there is one, so their element without it says
    // that there is none.
    if (!hidden_text) hidden_text.emplace();
    return S_OK;
  }

  static bool IsNamed(ZEKIDOMNode& node, std::u16string_view expected) {
    ZEKUnicodeString name;
    return SUCCEEDED(node.getNodeName(name)) && name.View() == expected;
  }

  static ZEKUnicodeString HiddenTextOf(ZEKIDOMElement& element) {
    ZEKUnicodeString text;
    element.getAttribute(u"Text", text);
    return text;
  }

  /// The type is taken as it is written, whichever attribute gives the address.
  static Record RecordOf(ZEKIDOMElement& element) {
    Record record;
    element.getAttribute(u"AnchorText", record.anchor_text);
    for (const char16_t* name : {u"Address", u"AddressRelId", u"AddressXmlId"}) {
      if (record.address.IsEmpty()) element.getAttribute(name, record.address);
    }
    ZEKUnicodeString type;
    element.getAttribute(u"Type", type);
    ReadNumber(type.View(), record.type);
    return record;
  }

  /// A relation id means nothing outside its document, so it is written as an XmlId path, or as a lost one.
  static Record LightFormOf(const Record& record, ZEKBaseUnknown* document) {
    if (record.type == Record::kPlainAddress || HasType(record, Record::kXmlIdPath | Record::kLostXmlIdPath)) {
      return record;
    }
    const int other_flags = record.type & ~(Record::kRelationId | Record::kLostRelationId);
    if (HasType(record, Record::kLostRelationId)) return {record.anchor_text, {}, other_flags | Record::kLostXmlIdPath};
    if (!HasType(record, Record::kRelationId)) {
      ZEK_REPORT("Unknown hyperlink type");
      return {record.anchor_text, {}, Record::kPlainAddress};
    }
    const int relation_id = NumberOr(record.address.View(), 0);
    ZEKUnicodeString path;
    Toolbox::GetXmlIdPathFromRelId(document, relation_id, path, nullptr);
    const bool is_lost = relation_id >= 1 && path.IsEmpty();
    return {record.anchor_text, path, other_flags | (is_lost ? Record::kLostXmlIdPath : Record::kXmlIdPath)};
  }

  /// S_FALSE when the object has no URL either.
  HRESULT GetURLsAsRecords(ZEKVltList<Record>& written) {
    const ZEKIDMUURLLink_var links = this;
    const std::unique_ptr<ZEKListValZEKUnicodeString> urls{links ? links->GetURLs() : nullptr};
    if (!urls || urls->IsEmpty()) return S_FALSE;
    for (const ZEKUnicodeString& url : *urls) written.push_back(Make<Record>(url, url, Record::kPlainAddress));
    return S_OK;
  }

  std::vector<Record> records_;
  /// What the document held beside the records. Without it, the attribute string tells, for those kinds whose string
  /// carries the text.
  std::optional<ZEKUnicodeString> hidden_text_;
};

struct HyperlinksWriter : Tie<ZEKINOLHyperlinksCompExtLinks, ZEKENOLLightHyperlinksManager> {
  HRESULT GetHyperlinksLightForm(ZEKBaseUnknown* document, ZEKVltList<Record>& records) override try {
    ZEK_CALL;
    return Target().GetLightForm(document, records);
  }
  ZEK_BOUNDARY
};

struct HyperlinksReader : Tie<ZEKINOLHyperlinksSetCompExtLinks, ZEKENOLLightHyperlinksManager> {
  HRESULT SetHyperlinksLightForm(const ZEKIDOMNode_var& hyperlinks) override try {
    ZEK_CALL;
    return Target().Read(hyperlinks);
  }
  ZEK_BOUNDARY
  HRESULT ExchangeHyperlinksLightForm(ZEKBaseUnknown_var& held) override try {
    ZEK_CALL;
    return Target().Exchange(held);
  }
  ZEK_BOUNDARY
};

}  // namespace

ZEK_EXPORT_BOA(ZEKINOLHyperlink, ZEKENOLLightHyperlink)
ZEK_EXPORT_TIE(ZEKINOLHyperlinksCompExtLinks, ZEKENOLLightHyperlinksManager, HyperlinksWriter)
ZEK_EXPORT_TIE(ZEKINOLHyperlinksSetCompExtLinks, ZEKENOLLightHyperlinksManager, HyperlinksReader)
ZEK_EXPORT_BOA(ZEKINOLHyperlinksManager, ZEKENOLLightHyperlinksManager)
