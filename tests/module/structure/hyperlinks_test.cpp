/*
 * Checks how hyperlinks and hidden texts are read from light documents, resolved to components and
 * written out again. The information has two sources, the attribute string of an object and the
 * Hyperlinks element beside it, and many cases settle which of them counts. Objects are rebuilt
 * from markup or from a generated document and then asked through the hyperlink interfaces. The
 * fixture keeps the rebuilt set as a member and registers two relations whose ids the markup
 * refers to. The last part reads a second document into the same set to see that nothing of the
 * first remains.
 */
#include "interfaces/light_services.h"
#include "interfaces/links.h"
#include "platform/xml/dom.h"
#include "suite/exact/exact_model.h"
#include "tests/module/structure/refilled.h"
#include "tests/support/assembly.h"
#include "tests/support/light_model.h"

namespace {

using testing::ElementsAre;

// An object without hyperlinks also answers S_OK, with an empty list.
ZEKVltList<ZEKINOLHyperlink> HyperlinksOf(const ZEKINOLHyperlinksManager_var& manager) {
  ZEKVltList<ZEKINOLHyperlink> hyperlinks;
  EXPECT_EQ(manager->GetHyperlinks(hyperlinks), S_OK);
  return hyperlinks;
}

std::string TargetOf(ZEKINOLHyperlink* hyperlink) {
  // The component is returned with a reference that the caller owns; adopting it avoids a leak.
  return LinkTarget(ZEKBaseUnknown_var::Adopt(hyperlink->GetTargetComponent()));
}

struct Hyperlinks : testing::Test, Assembly {
  // The markup in the tests refers to these relations as 1 and 2, numbers that come from the order
  // of the two declarations. Swapping them would send AddressRelId="1" to the wheel shape.
  const unsigned int to_wheel = Relate({rear, wheel_instance});
  const unsigned int to_shape = Relate({wheel_shape});
  ZEKBaseUnknown* document = car_shape->GetDocument()->GetImpl();
  ZEKIANXLightSet_var set;

  /// A note of the car with one hyperlink of these attributes.
  ZEKBaseUnknown_var NoteLinkedBy(const std::string& attributes) {
    const std::string children = R"(<Hyperlinks><Hyperlink AnchorText="See" )" + attributes + "/></Hyperlinks>";
    // Stored in the fixture, since the note returned below does not keep its set going. The car
    // shape as the container lets the relation ids be resolved.
    set = Rebuild({.annotations = Anx(1, TypeCode::kText, "Note", children)}, car_shape->GetImpl());
    return Find(set, "ANX.1");
  }

  /// Each record as "anchor|address|type".
  std::vector<std::string> LightFormOf(const ZEKINOLHyperlinksCompExtLinks_var& object, HRESULT result = S_OK) const {
    ZEKVltList<HyperlinkCompExtLinks> records;
    // The document is handed in because relation ids have to be turned into paths of XML ids,
    // which are what the records contain.
    EXPECT_EQ(object->GetHyperlinksLightForm(document, records), result);
    std::vector<std::string> texts;
    for (const auto& record : records) {
      texts.push_back((record->anchor_text + "|" + record->address + "|" + std::to_string(record->type)).ToUtf8());
    }
    return texts;
  }
};

// Type 0 takes the address as it is. Type 2 uses the relation id and is written out as type 4 with
// XML ids: id 1 becomes "rear wheel.1". A target inside a chain of instances has no name, while a
// single component gives its own.
TEST_F(Hyperlinks, TheTypeSaysHowTheAddressIsResolvedAndWrittenOut) {
  const struct {
    const char *attributes, *target, *name, *light_form;
    bool reports = false;
  } cases[] = {
      {R"(Address="http://a/b")", "none", "http://a/b", "See|http://a/b|0"},
      {R"(AddressRelId="1" Type="2")", "[Rear axle/Wheel.1]", "", "See|rear wheel.1|4"},
      {R"(AddressRelId="2" Type="2")", "Wheel shape", "Wheel shape", "See|wheel-shape|4"},
      {R"(Address="" AddressXmlId="front" Type="4")", "Front axle", "Front axle", "See|front|4"},
      {R"(AddressXmlId="front wheel.1" Type="4")", "[Front axle/Wheel.1]", "", "See|front wheel.1|4"},
      {R"(AddressRelId="1" Type="10")", "none", "", "See||16"},
      {R"(AddressXmlId="front" Type="20")", "none", "", "See|front|20"},
      {R"(AddressRelId="99" Type="2")", "none", "", "See||16", true},
      {R"(AddressRelId="0" Type="2")", "none", "", "See||4", true},
      {R"(AddressXmlId="gone" Type="4")", "none", "", "See|gone|4", true},
      {R"(Address="front" Type="1")", "none", "", "See||0", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.attributes);
    // Capturing starts before the note is built, so reports made while reading count as well as
    // those made while resolving.
    const LogCapture log;
    const ZEKBaseUnknown_var note = NoteLinkedBy(c.attributes);
    const auto hyperlinks = HyperlinksOf(note);
    ASSERT_EQ(hyperlinks.size(), 1U);
    EXPECT_EQ(TargetOf(hyperlinks[0]), c.target);
    // The name is the address itself for a plain link and empty wherever a component link does not
    // resolve.
    EXPECT_EQ(hyperlinks[0]->GetTargetName(), c.name);
    EXPECT_THAT(LightFormOf(note), ElementsAre(c.light_form));
    // Whether something was logged matters here, not how often, as several of the calls above may
    // report the same bad link.
    EXPECT_EQ(log.Count() > 0, c.reports);
  }
}

TEST_F(Hyperlinks, EveryKindOfObjectKeepsItsLinksOnTheRoundTrip) {
  // The second link holds "1" with type 2, the relation to the wheel that the fixture made; the
  // first has a semicolon in its address that must survive.
  const exact::Web web{.hidden_text = "hidden", .hyperlinks = {{"Site", "http://a/b;c", 0}, {"Wheel", "1", 2}}};
  const auto source = exact::Build({.annotations = {{.name = "Note", .web = web}},
                                    .geometries = {{.name = "Plane", .web = web}},
                                    .views = {{.name = "Front", .web = web}},
                                    .captures = {{.name = "Overview", .text = "Shown", .web = web}},
                                    .web = web,
                                    .document = car_shape->GetDocument()});
  // Generating needs the document as context and rebuilding needs the car shape, or the link by
  // relation could not be carried over and resolved again.
  set = Rebuild(Generate(source, {.context = document}), car_shape->GetImpl());
  // The set comes last in the list, because it has links of its own and answers through the same
  // interfaces as its members.
  for (const ZEKBaseUnknown_var& object :
       {Find(set, "Note"), Find(set, "Plane"), Find(set, "Front"), Find(set, "Overview"), ZEKBaseUnknown_var(set)}) {
    SCOPED_TRACE(LightNameOf(object));
    const auto hyperlinks = HyperlinksOf(object);
    ASSERT_EQ(hyperlinks.size(), 2U);
    ZEKUnicodeString address, hidden;
    EXPECT_EQ(hyperlinks[0]->GetAddress(address), S_OK);
    // A link to a component has no address: the call answers S_FALSE and leaves the string alone,
    // so the next check still sees the address of the first link.
    EXPECT_EQ(hyperlinks[1]->GetAddress(address), S_FALSE);
    EXPECT_EQ(address, "http://a/b;c");
    EXPECT_EQ(hyperlinks[1]->GetAnchorText(), "Wheel");
    EXPECT_EQ(TargetOf(hyperlinks[1]), "[Rear axle/Wheel.1]");
    EXPECT_EQ(ZEKINOLHyperlinksManager_var(object)->GetHiddenText(hidden), S_OK);
    EXPECT_EQ(hidden, "hidden");
  }
}

TEST_F(Hyperlinks, TheHiddenTextIsTheOneThatTheDocumentHoldsBesideTheLinks) {
  // A capture's string holds its own text where others hold the hidden one, and a note's none.
  const auto source = exact::Build({
      .annotations = {{.name = "Flag",
                       .type = TypeCode::kFlagNote,
                       .values = exact::Note{.text = "F"},
                       .web = {.hidden_text = "flag hidden"}},
                      {.name = "Noa",
                       .type = TypeCode::kNoa,
                       .values = exact::Note{.text = "N"},
                       .web = {.hidden_text = "noa hidden"}},
                      {.name = "Bare flag", .type = TypeCode::kFlagNote, .values = exact::Note{.text = "F"}},
                      {.name = "Note", .web = {.hidden_text = "note hidden"}}},
      .captures = {{.name = "Hidden", .text = "Shown", .web = {.hidden_text = "capture hidden"}},
                   {.name = "Plain", .text = "Shown"}},
  });
  set = Rebuild(Generate(source));
  const struct {
    // A null means that no hidden text is expected; the call then fails and the output keeps
    // "before". The capture named Plain shows that its own text "Shown" is not mistaken for a
    // hidden one.
    const char *name, *hidden;
  } cases[] = {{"Flag", "flag hidden"}, {"Noa", "noa hidden"},        {"Bare flag", nullptr},
               {"Note", "note hidden"}, {"Hidden", "capture hidden"}, {"Plain", nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ZEKBaseUnknown_var object = Find(set, c.name);
    ZEKUnicodeString hidden = "before";
    EXPECT_EQ(ZEKINOLHyperlinksManager_var(object)->GetHiddenText(hidden), c.hidden ? S_OK : E_FAIL);
    EXPECT_EQ(hidden, c.hidden ? c.hidden : "before");
    // Captures do not offer this interface and skip the block. For an annotation the URL is the
    // same text as the hidden one, and it fails in the same cases.
    if (const ZEKIANX_var annotation{object}) {
      ZEKUnicodeString url = "before";
      EXPECT_EQ(annotation->GetURL(url), c.hidden ? S_OK : E_FAIL);
      EXPECT_EQ(url, hidden);
    }
  }
}

TEST_F(Hyperlinks, TheHiddenTextOfTheDocumentKeepsAnEndThatLooksLikeATrailer) {
  const std::string children = R"(<Hyperlinks><HiddenText Text="see:12:"/></Hyperlinks>)";
  // The end ":12:" has the form of an index trailer and could be cut off if the string stood
  // alone. The HiddenText element gives the whole text and so decides that it belongs to it.
  set = Rebuild({.annotations = Anx(1, TypeCode::kFlatness, "0^0^0^1@#0;1#x&$)see:12:", children)});
  ZEKUnicodeString hidden;
  EXPECT_EQ(ZEKINOLHyperlinksManager_var(Find(set, "ANX.1"))->GetHiddenText(hidden), S_OK);
  EXPECT_EQ(hidden, "see:12:");
}

// There is no Hyperlinks element here, so the string must be cut by its own marks. After "#x&$)"
// the hidden text runs to the next "#x&" or to the trailer: "see:2:5:" of the datum gives "see",
// while "scale:2:" of the text note is kept whole. An empty hidden text counts as none.
TEST_F(Hyperlinks, TheHiddenTextEndsBeforeAnUrlAndBeforeTheIndexTrailer) {
  const struct {
    int type;
    const char *att, *hidden;
  } cases[] = {{TypeCode::kText, "Note#x&$)see#x&http://a", "see"},
               {TypeCode::kDatumSimple, "0^1^A#x&$)see:2:5:", "see"},
               {TypeCode::kText, "Note#x&$)scale:2:", "scale:2:"},
               {TypeCode::kText, "Note#x&$)", nullptr},
               {TypeCode::kText, "Note", nullptr}};
  for (const auto& c : cases) {
    ZEKUnicodeString text = "before";
    const LoneAnnotation annotation(c.type, c.att);
    EXPECT_EQ(annotation.As<ZEKINOLHyperlinksManager>()->GetHiddenText(text), c.hidden ? S_OK : E_FAIL) << c.att;
    EXPECT_EQ(text, c.hidden ? c.hidden : "before");
  }
}

TEST_F(Hyperlinks, TheHyperlinksBesideTheStringTellWhereItsUrlsBegin) {
  // A hyperlink without a HiddenText beside it, which states that the object has no hidden text.
  const std::string record = R"(<Hyperlink AnchorText="b" Address="b" Type="0"/>)";
  // The text is placed in the markup as it is, so the callers have to write the ampersand as an
  // entity.
  const auto hidden = [](const char* text) { return std::string(R"(<HiddenText Text=")") + text + R"("/>)"; };
  const struct {
    const char* att;
    std::string hyperlinks;
    // With the hidden text "a#x&b" the separator inside it does not start a URL, and only what
    // follows the whole text is one. In the third row "bc" goes on after that text without a
    // separator, so the string does not match it and is cut at each separator. Without a hidden
    // text even the piece that starts with "$)" is a URL.
    std::vector<std::string> urls;
  } cases[] = {{"t#x&$)a#x&b", hidden("a#x&amp;b"), {}},
               {"t#x&$)a#x&b#x&http://c", hidden("a#x&amp;b"), {"http://c"}},
               // The string tells otherwise, so it is cut as usual.
               {"t#x&$)a#x&bc#x&http://c", hidden("a#x&amp;b"), {"bc", "http://c"}},
               // Hyperlinks without a hidden text, or with an empty one, say that there is none.
               {"t#x&$)a#x&b", hidden(""), {"$)a", "b"}},
               {"t#x&$)a#x&b", record, {"$)a", "b"}},
               {"t#x&$)#x&b", record, {"$)", "b"}},
               // Without hyperlinks the string alone tells.
               {"t#x&$)a#x&b", "", {"b"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.att + c.hyperlinks);
    // No element at all differs from an element without a hidden text: the first leaves the
    // decision to the string, the second says that there is none.
    const std::string children = c.hyperlinks.empty() ? "" : "<Hyperlinks>" + c.hyperlinks + "</Hyperlinks>";
    set = Rebuild({.annotations = Anx(1, TypeCode::kText, c.att, children)});
    // GetURLs returns a list that the caller has to delete, which the pointer does at the end of
    // each round.
    const std::unique_ptr<ZEKListValZEKUnicodeString> urls(ZEKIDMUURLLink_var(Find(set, "ANX.1"))->GetURLs());
    std::vector<std::string> texts;
    for (const ZEKUnicodeString& url : *urls) texts.push_back(url.ToUtf8());
    EXPECT_EQ(texts, c.urls);
  }
}

// Each URL of the string becomes a record of type 0 that has the URL as its anchor text and as its
// address. With neither a hyperlink nor a URL the list stays empty and the result is S_FALSE,
// which a test for mere success would miss.
TEST_F(Hyperlinks, UrlsStandInWhenThereIsNoHyperlink) {
  const LoneAnnotation with_urls(TypeCode::kText, "Note#x&http://a#x&http://b");
  EXPECT_THAT(LightFormOf(with_urls.object), ElementsAre("http://a|http://a|0", "http://b|http://b|0"));
  EXPECT_THAT(LightFormOf(LoneAnnotation(TypeCode::kText, "Note").object, S_FALSE), ElementsAre());
}

TEST_F(Hyperlinks, AnotherElementAddsToTheRecordsAndAWrongOneIsRefused) {
  // Parses a fragment and gives its root, since the setter takes the Hyperlinks element itself and
  // not the document.
  const auto element = [](const char* xml) {
    ZEKIXMLDOMDocumentBuilder_var builder;
    ZEKIDOMDocument_var parsed;
    ZEKIDOMElement_var root;
    CreateZEKIXMLDOMDocumentBuilder(builder);
    builder->parseText(xml, parsed);
    parsed->getDocumentElement(root);
    return ZEKIDOMNode_var(root);
  };
  const ZEKINOLHyperlinksSetCompExtLinks_var note = NoteLinkedBy(R"(Address="a")");
  // Loose text and the HiddenText are no records and are passed over. The bare Hyperlink becomes
  // one, with empty texts and with the unreadable type "x" taken as 0.
  EXPECT_EQ(note->SetHyperlinksLightForm(element(R"(<Hyperlinks>x<HiddenText/><Hyperlink Type="x"/></Hyperlinks>)")),
            S_OK);
  const LogCapture log;
  EXPECT_EQ(note->SetHyperlinksLightForm(element("<Links><Hyperlink/></Links>")), E_UNEXPECTED);
  EXPECT_EQ(note->SetHyperlinksLightForm(nullptr), E_UNEXPECTED);
  // The new record stands behind "See|a|0", so setting adds and does not replace. Neither refused
  // call has changed the list, although the wrong root also contained a Hyperlink.
  EXPECT_THAT(LightFormOf(note), ElementsAre("See|a|0", "||0"));
}

/// A set's document: its attribute string and the content of its `Hyperlinks`.
ZEKUnicodeString SetDocument(const std::string& att, const std::string& hyperlinks) {
  // An empty content leaves the element out altogether, which is how a document without any
  // hyperlinks looks.
  return LightDocument{.set = Element("AnnotationSet", {.name = "S", .att = att},
                                      hyperlinks.empty() ? "" : "<Hyperlinks>" + hyperlinks + "</Hyperlinks>")}
      .Text();
}

/// What the next document writes of the set itself, from its identification on.
std::string SetElementOf(const ZEKIANXLightSet_var& set) {
  const std::string document = Generate(ListOf<ZEKIANXList>({set})).ToUtf8();
  // The first ANXId is that of the set, as its members, if there were any, would follow it. Should
  // the mark be missing, substr throws and the test fails there.
  const std::size_t from = document.find("<ANXId");
  return document.substr(from, document.find("</AnnotationSet>") - from);
}

// A first document is read into a set, then a second step is applied to the same set. What the set
// answers and writes afterwards must stem from that step alone: reading the same link again leaves
// one hyperlink and not two, and a document without a hidden text removes the "Former" of the
// first.
TEST(SetHyperlinks, BelongToTheDocumentLastReadAndGoWithAReset) {
  const ZEKUnicodeString former = SetDocument(
      "#x&$)Former", R"(<Hyperlink AnchorText="Shop" Address="http://shop" Type="0"/><HiddenText Text="Former"/>)");
  const ZEKUnicodeString plain = SetDocument("", "");
  const ZEKUnicodeString own_link = SetDocument("", R"(<Hyperlink AnchorText="Own" Address="http://own" Type="0"/>)");
  // The attribute string is written with a blank in front that the document read did not have; a
  // wholly empty one becomes a single blank too.
  const std::string former_element =
      R"(<ANXId Name="S" Uuid="uuid-S" Att=" #x&amp;$)Former"/><ANXLoc Type="0" Id="" Status="1"/>)"
      R"(<Hyperlinks><Hyperlink AnchorText="Shop" Address="http://shop" Type="0"/><HiddenText Text="Former"/>)"
      R"(</Hyperlinks>)";
  const std::string plain_element = R"(<ANXId Name="S" Uuid="uuid-S" Att=" "/><ANXLoc Type="0" Id="" Status="1"/>)";
  const std::string own_link_element =
      plain_element + R"(<Hyperlinks><Hyperlink AnchorText="Own" Address="http://own" Type="0"/></Hyperlinks>)";
  const struct {
    const char* road;
    // A reference to one of the documents above, which therefore have to outlive the table.
    const ZEKUnicodeString& first;
    Step then;
    const char* hidden;
    std::size_t hyperlinks;
    std::string set_element;
  } cases[] = {
      {"parser, neither", former, Parsed(plain), nullptr, 0, plain_element},
      {"parser, a hyperlink only", former, Parsed(own_link), nullptr, 1, own_link_element},
      {"parser, the same document", own_link, Parsed(own_link), nullptr, 1, own_link_element},
      {"parser, the same hidden text", former, Parsed(former), "Former", 1, former_element},
      {"services, neither", former, Streamed(plain), nullptr, 0, plain_element},
      {"services, a hyperlink only", former, Streamed(own_link), nullptr, 1, own_link_element},
      {"services, the same document", own_link, Streamed(own_link), nullptr, 1, own_link_element},
      {"reset", former, Reset(), nullptr, 0, R"(<ANXId Name="" Uuid="" Att=" "/><ANXLoc Type="0" Id="" Status="1"/>)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.road);
    // A new set for each row, so that the rows do not influence one another.
    ZEKIANXLightSet_var set = Rebuild(c.first, nullptr, NewResultSet());
    ASSERT_EQ(c.then(set), S_OK);
    const ZEKINOLHyperlinksManager_var manager{set};
    ZEKUnicodeString hidden = "none";
    EXPECT_EQ(manager->GetHiddenText(hidden), c.hidden ? S_OK : E_FAIL);
    EXPECT_EQ(hidden, c.hidden ? c.hidden : "none");
    EXPECT_EQ(HyperlinksOf(manager).size(), c.hyperlinks);
    // Comparing the written markup catches remains that the two getters would not show, such as an
    // attribute string left over from the first document.
    EXPECT_EQ(SetElementOf(set), c.set_element);
  }
}

}  // namespace
