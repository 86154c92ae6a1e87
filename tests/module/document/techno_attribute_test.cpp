/*
 * Builds trees of technological attributes from stub providers, writes them as XML and compares
 * the text. `ZEKTANodeFactoryImpl` asks a `Provider` for its data, its own content and its
 * children, and those calls come back to the factory to append nodes. `Store` then writes the
 * finished tree into a document with the two containers `RootAttributes` and `RootTTRSs`. Stub
 * services make uuids and path ids predictable, so a name such as "Coat" always appears as
 * `u-Coat`. The last tests work on nodes directly, to check how fathers and children hold one
 * another.
 */
#include <algorithm>
#include <functional>

#include "interfaces/light_object.h"
#include "interfaces/light_services.h"
#include "module/document/light_util.h"
#include "module/document/techno_attribute_nodes.h"
#include "platform/foundation/wide_text.h"
#include "platform/object/alias.h"
#include "platform/visu/path.h"
#include "suite/services/components.h"
#include "suite/services/lists.h"
#include "tests/support/attribute_tree.h"
#include "tests/support/testing.h"

namespace {

using testing::HasSubstr;
using testing::Not;
using Node = Ref<ZEKTANode>;
using Content = std::function<void(ZEKTANodeFactory&, ZEKTANode*)>;

// What a `Provider` answers. `content` runs while its node is being filled and may add elements,
// links or parameters below it; `children` are offered to the factory afterwards as providers.
struct Description {
  ZEKUnicodeString name;
  Content content;
  std::vector<ZEKITechnoAttributeProvider_var> children;
  std::optional<ZEKTTRSAttributeCategory> level;  ///< puts the children under a level of that category
  bool is_attribute = true;
  bool valid = true;
};

/// An attribute of category 3 and type 12, which is its own exact object.
class Provider : public Object<ZEKITechnoAttributeProvider, ZEKILinkableObject, ZEKIAlias, ZEKIParmPublisher> {
 public:
  explicit Provider(Description given) : description(std::move(given)) {}

  bool IsValid() override { return description.valid; }
  bool IsAttribute() override { return description.is_attribute; }
  HRESULT GetCategory(ZEKTTRSAttributeCategory& category) override { return Give(3, &category); }
  HRESULT GetAttributeType(int& type) override { return Give(12, &type); }
  HRESULT GetAttributeName(ZEKUnicodeString& name) override { return Give(description.name, &name); }
  HRESULT GetAttributeObject(ZEKBaseUnknown_var& object) override { return Give(GetImpl(), &object); }
  HRESULT FillNode(ZEKTANodeFactory* factory, ZEKTANode* node) override {
    if (description.content) description.content(*factory, node);
    return S_OK;
  }
  HRESULT ComputeChildren(ZEKTAFilter* filter, ZEKTANodeFactory* factory, ZEKTANode* node) override {
    // `Adopt` takes over the reference that the factory hands out, whereas `Node(node)` adds one
    // to a node that belongs to the caller.
    const Node parent =
        description.level ? Node::Adopt(factory->AppendNewElement(*description.level, node)) : Node(node);
    // The reference is dropped at once, as the father keeps its child.
    for (const auto& child : description.children) Node::Adopt(factory->AppendNewElement(child, filter, parent));
    return S_OK;
  }
  // Gives a plain pointer, so the `document` member has to keep the object alive. A test sets that
  // member to null to get an attribute without a document.
  ZEKDocument* GetDocument() override { return document; }
  ZEKUnicodeString GetAlias() override { return description.name; }
  // Parameter names are shortened by this path: for the attribute "A", `Part\A\Gap` is written as
  // `Gap`. `Part\AB\N` keeps its full name, because no backslash follows `Part\A` there.
  ZEKUnicodeString GetParmPath() const override { return "Part\\" + description.name; }

  Description description;
  Ref<ZEKDocument> document = Make<ZEKDocument>();
};

Ref<Provider> Attribute(Description description) { return Make<Provider>(std::move(description)); }

// A provider that is no attribute itself: it gets no element and no id, and merely passes on its
// children, under a level if one is given.
Ref<Provider> Group(std::vector<ZEKITechnoAttributeProvider_var> children,
                    std::optional<ZEKTTRSAttributeCategory> level = {}) {
  return Make<Provider>(Description{.children = std::move(children), .level = level, .is_attribute = false});
}

struct IdsByAlias : Object<ZEKINOLIDServices> {
  HRESULT GetUUID(IUnknown* object, ZEKUnicodeString& uuid) override {
    return Give("u-" + ZEKIAlias_var(object)->GetAlias(), &uuid);
  }
};

/// A path of three elements has the ids 1, 2 and 3.
struct IdsByLength : Object<ZEKNOLGeomPathIdComponent> {
  HRESULT GetGeomPathIdFromPath(ZEKPathElement* path, ZEKRawCollint& ids) override {
    for (int id = 1; id <= path->GetSize(); ++id) ids.Append(id);
    return S_OK;
  }
};

ZEKBaseUnknown_var PathOfLength(int length) {
  const auto path = Make<ZEKPathElement>();
  for (int i = 0; i < length; ++i) path->AddChildElement(Make<ZEKObject>());
  return path;
}

// Stands for a TTRS whose geometry has the path ids 8 and 9, which a link gives as "8 9 ".
struct Surface : Object<ZEKITTRS, ZEKINOLTTRS> {
  HRESULT GetGeometricPathIds(ZEKRawCollPV& paths) override {
    AppendCopy(paths, ZEKRawCollint{8, 9});
    return S_OK;
  }
};

std::vector<std::string> ChildNames(const ZEKTANodeImpl& node) {
  ZEKVltList<ZEKTANodeImpl> children;
  node.GetChildren(children);
  std::vector<std::string> names;
  names.reserve(children.size());
  for (const auto& child : children) names.push_back(child->GetName().ToUtf8());
  return names;
}

class TechnoAttributeTree : public testing::Test {
 protected:
  /// Builds and writes the tree; answers the content of `RootAttributes`.
  std::string Write(ZEKITechnoAttributeProvider* provider, HRESULT expected = S_OK) {
    ZEKTANodeFactoryImpl factory(provider);
    EXPECT_EQ(factory.ComputeStructure(), expected);
    return Store(factory);
  }

  // Separate from `Write`, so that a test can walk a provider more than once before the tree is
  // written.
  std::string Store(ZEKTANodeFactoryImpl& factory) {
    ZEKANXLightUtil util;
    ZEKIDOMDocument_var document;
    ZEKIDOMNode_var root;
    ZEKIDOMNode_var root_attributes;
    ZEKIDOMNode_var root_ttrs;
    util.Init("Nolvane", "1", "1");
    util.GetDocument(document);
    util.GetRootNode(root);
    util.CreateNode(root, "RootTTRSs", root_ttrs);
    util.CreateNode(root, "RootAttributes", root_attributes);

    // Comes before the count and the writing, so that both see the checked tree.
    factory.CheckContent();
    size_ = factory.GetFirstLevelNodeNumber();
    // Accepts `S_FALSE` too, since a tree without content is no failure here.
    EXPECT_TRUE(SUCCEEDED(factory.StoreDOM(document, root_attributes, root_ttrs, &exported_ttrs_, &util)));
    util.GenerateStream(&document_text_);
    return ContentOf("RootAttributes");
  }

  /// With single quotes around the values.
  std::string ContentOf(const std::string& container) const {
    // Lets the expected texts do without escapes. A double quote inside a text would be changed as
    // well.
    std::string text = document_text_.ToUtf8();
    std::ranges::replace(text, '"', '\'');
    const std::size_t end = text.find("</" + container + ">");
    // A container without content has no closing tag, so its absence means empty.
    if (end == std::string::npos) return "";
    // The 2 stands for the angle brackets: for `RootTTRSs`, the content begins 9 + 2 = 11
    // characters after the start of the tag.
    const std::size_t begin = text.find("<" + container + ">") + container.size() + 2;
    return text.substr(begin, end - begin);
  }

  /// What the content of one attribute named "A" becomes.
  std::string Written(const Content& content) {
    const std::string text = Write(Attribute({.name = "A", .content = content}));
    // The first `Status` belongs to the location of the attribute itself, which is written ahead
    // of what the provider adds. Searching for the closing tag from the end keeps nested
    // attributes in the result.
    const std::string_view last_of_header = "Status='1'/>";
    const std::size_t begin = text.find(last_of_header) + last_of_header.size();
    return text.substr(begin, text.rfind("</ANXAttribute>") - begin);
  }

  // Unsets the pattern, as one set outside the tests would drop attributes from these trees.
  ScopedEnv no_filter_{"ZEK_VOMRT_QE", nullptr};
  ScopedComponent ids_{"ZEKNOLIDServices", CreateInstanceOf<IdsByAlias>};
  ScopedComponent paths_{ComponentName(kGeomPathIdServices), CreateInstanceOf<IdsByLength>};
  // Handed to `StoreDOM`; links refer to its entries by their place, counted from 1.
  ZEKRawCollPV exported_ttrs_;
  ZEKUnicodeString document_text_;
  // Stays -1 until `Store` has run, which tells "not counted" from "empty".
  int size_ = -1;
};

TEST_F(TechnoAttributeTree, NumbersAttributesInWalkOrderAndWritesOnlyLevelsThatHoldOne) {
  // An invalid provider takes everything below it along, so "Old" and "X" use up no id and "Loose"
  // follows "Primer" with 3. Level 8 then holds nothing and disappears, which leaves level 7 and
  // "Loose" at the first level, hence the size of 2. Right below the container an attribute shows
  // its category alone; further down it shows category and type, as in 3.12.
  const auto top =
      Group({Group({Attribute({.name = "Coat", .children = {Attribute({.name = "Primer"})}})}, 7),
             Group({Attribute({.name = "Old", .children = {Attribute({.name = "X"})}, .valid = false})}, 8),
             Attribute({.name = "Loose"})});
  EXPECT_EQ(Write(top),
            "<ANXAttributes Categ='7'>"
            "<ANXAttribute AttrType='3.12'><ANXId Name='Coat' Uuid='u-Coat'/><ANXLoc Type='47' Id='1' Status='1'/>"
            "<ANXAttribute AttrType='3.12'><ANXId Name='Primer' Uuid='u-Primer'/><ANXLoc Type='47' Id='2' Status='1'/>"
            "</ANXAttribute></ANXAttribute></ANXAttributes>"
            "<ANXAttribute Categ='3'><ANXId Name='Loose' Uuid='u-Loose'/><ANXLoc Type='47' Id='3' Status='1'/>"
            "</ANXAttribute>");
  EXPECT_EQ(size_, 2);
}

TEST_F(TechnoAttributeTree, ASecondWalkAddsATreeWhoseIdsStartAgain) {
  ZEKTANodeFactoryImpl factory(Attribute({.name = "A"}));
  factory.ComputeStructure();
  // A copy shares the tree, and its end takes nothing from the original.
  EXPECT_EQ(Make<ZEKTANodeFactoryImpl>(factory)->ComputeStructureForDebug(5), S_OK);
  // Both walks give the same header with id 1. The second tree hangs under a level of category 5,
  // the argument of the debug walk.
  const std::string header = "<ANXId Name='A' Uuid='u-A'/><ANXLoc Type='47' Id='1' Status='1'/></ANXAttribute>";
  EXPECT_EQ(Store(factory), "<ANXAttribute Categ='3'>" + header +
                                "<ANXAttributes Categ='5'><ANXAttribute AttrType='3.12'>" + header +
                                "</ANXAttributes>");
}

TEST_F(TechnoAttributeTree, ALightAttributeGivesItsOwnUuidAndHasNoLocationWithoutOne) {
  struct Light : Object<ZEKITechnoAttributeProvider, ZEKIANXLight> {
    bool IsValid() override { return true; }
    bool IsAttribute() override { return true; }
    // Fails until a uuid is set. The attribute is then written without uuid or location, and the
    // failure is logged once.
    HRESULT GetUUId(wchar_t** output) override { return uuid ? GiveKernelText(*uuid, output) : E_FAIL; }
    std::optional<ZEKUnicodeString> uuid;
  };
  const auto light = Make<Light>();
  {
    const LogCapture log;
    EXPECT_EQ(Write(light), "<ANXAttribute Categ='2'><ANXId Name=''/></ANXAttribute>");
    EXPECT_EQ(log.Count("ON POINTER"), 1);
  }
  light->uuid = "stored";
  EXPECT_THAT(Write(light), HasSubstr("<ANXId Name='' Uuid='stored'/><ANXLoc Type='47' Id='1'"));
}

TEST_F(TechnoAttributeTree, AProviderPlacesElementsOfItsOwn) {
  const LogCapture dropped;
  EXPECT_EQ(Written([](ZEKTANodeFactory& factory, ZEKTANode* header) {
              const Node last = Node::Adopt(factory.AppendNewElement("Last", header));
              const Node first = Node::Adopt(factory.InsertNewElement("First", header, last));
              // An element without a name is not written, and its children take its place: "Inner"
              // ends up right below "First".
              const Node nameless = Node::Adopt(factory.AppendNewElement("", first));
              Node::Adopt(factory.AppendNewElement("Inner", nameless));
              first->SetAttribute("b", "1\x01<");
              first->SetAttribute("a", "2 \U0001F529");
              first->AddTextNode("replaced");
              // A second text replaces the first. The text is written ahead of the child elements,
              // even though "Inner" was added earlier, and the attributes keep the order in which
              // they were set.
              first->AddTextNode("text\x02");

              const LogCapture log;
              // A nameless node will not appear in the document, so it refuses attributes and text
              // instead of losing them silently.
              EXPECT_EQ(nameless->SetAttribute("a", "1"), E_UNEXPECTED);
              EXPECT_EQ(nameless->AddTextNode("lost"), E_UNEXPECTED);
            }),
            "<First b='1&lt;' a='2 \U0001F529'>text<Inner/></First><Last/>");
  // One message for `\x01` in the attribute and one for `\x02` in the text.
  EXPECT_EQ(dropped.Count("An XML document cannot hold 1 character(s) of "), 2);
}

TEST_F(TechnoAttributeTree, AnIllegalNameIsReportedAndSparesItsSiblings) {
  const LogCapture log;
  EXPECT_EQ(Written([](ZEKTANodeFactory& factory, ZEKTANode* header) {
              Node::Adopt(factory.AppendNewElement("two words", header));
              // Here the attribute alone is dropped, not the element that should carry it.
              Node::Adopt(factory.AppendNewElement("Kept", header))->SetAttribute("1st", "x");
            }),
            "<Kept/>");
  EXPECT_EQ(log.Count("ZEKTANodeFactoryImpl"), 2);
}

TEST_F(TechnoAttributeTree, WritesParametersByType) {
  // Enumeration values count from 1: 2 picks "Gloss" out of two, while 0, and 2 with a single
  // value, are refused. A list gets no element itself; its members are written in its place,
  // through nested lists too. A parameter without a name fails quietly with `E_FAIL`, the other
  // refusals with one message each.
  const struct {
    ZEKICkeParm_var parameter;
    const char* written;
    HRESULT result = S_OK;
  } cases[] = {
      {MakeRealParm({"Part\\A\\Gap"}, 0.5, "Length"), "<Param Name='Gap' Magnitude='Length' Value='0.5'/>"},
      {MakeIntegerParm({"Part\\AB\\N"}, -4), "<Param Name='Part\\AB\\N' Magnitude='Integer' Value='-4'/>"},
      {MakeBooleanParm({"On"}, true), "<Param Name='On' Magnitude='Boolean' Value='1'/>"},
      {MakeBooleanParm({.name = "On", .hidden = true}, false),
       "<Param Name='On' Magnitude='Boolean' Value='0' Hidden='1'/>"},
      {MakeStringParm({"By"}, "Zoë"), "<Param Name='By' Magnitude='String' Value='Zoë'/>"},
      {MakeEnumParm({"Finish"}, {"Matt", "Gloss"}, 2), "<Param Name='Finish' Magnitude='' Value='Gloss'/>"},
      {MakeListParm({"L"}, {MakeRealParm({"a"}, 1e-7), MakeListParm({"M"}, {MakeRealParm({"b"}, 2)})}),
       "<Param Name='a' Magnitude='Real' Value='1e-07'/><Param Name='b' Magnitude='Real' Value='2'/>"},
      {MakeEnumParm({"Finish"}, {"Matt"}, 0), "", E_UNEXPECTED},
      {MakeEnumParm({"Finish"}, {"Matt"}, 2), "", E_UNEXPECTED},
      {MakeRealParm({""}, 1), "", E_FAIL},
      {Make<Object<ZEKICkeParm>>(), "", E_UNEXPECTED},
      {nullptr, "", E_UNEXPECTED},
  };
  for (const auto& c : cases) {
    const LogCapture log;
    // Runs inside `FillNode`, so the result has to be checked here; `Written` never sees it.
    const auto add = [&](ZEKTANodeFactory& factory, ZEKTANode* header) {
      // A node below the header names its parameters relative to the same publisher.
      EXPECT_EQ(factory.AddParmNode(c.parameter, Node::Adopt(factory.AppendNewElement("", header))), c.result);
    };
    EXPECT_EQ(Written(add), c.written);
    EXPECT_EQ(log.Count(), c.result == E_UNEXPECTED ? 1 : 0);
  }
}

TEST_F(TechnoAttributeTree, GeometryLinksNumberTheirPathsAfterTheExportedTtrs) {
  std::vector<ZEKBaseUnknown_var> ttrs;
  // Nine exported entries take the numbers 1 to 9, so the first path gets 10.
  for (int i = 0; i < 9; ++i) exported_ttrs_.Append(ttrs.emplace_back(Make<Surface>()));
  EXPECT_EQ(Written([&](ZEKTANodeFactory& factory, ZEKTANode* header) {
              // Written as "3 7 10 ": `ttrs[2]` and `ttrs[6]` give 3 and 7, and the path gets the
              // next free number although it stands between them. The null entry is skipped.
              // `GetGeomLinks` also lists the path first, followed by the ids of the two surfaces.
              const Node link =
                  Node::Adopt(factory.AppendGeomLinks("Faces", {ttrs[2], PathOfLength(2), nullptr, ttrs[6]}, header));
              ZEKListValZEKUnicodeString paths;
              ZEKSysDynamicCast<ZEKTATTRSNodeImpl>(link)->GetGeomLinks(paths);
              EXPECT_EQ(paths, (ZEKListValZEKUnicodeString{"1 2 ", "8 9 ", "8 9 "}));
              // An empty path leaves nothing to link, so there is no node and no number is used:
              // "Edge" gets 11.
              EXPECT_EQ(factory.AppendGeomLinks("None", {PathOfLength(0)}, header), nullptr);
              Node::Adopt(factory.AppendGeomLinks("Edge", {PathOfLength(3)}, header));
            }),
            "<TTRS>3 7 10 </TTRS><TTRS>11 </TTRS>");
  EXPECT_THAT(
      ContentOf("RootTTRSs"),
      testing::MatchesRegex("<TTRS><ANXId Name='Faces' Uuid=' '/><ANXLoc [^>]*Id='10'[^>]*><GeoP>1 2 </GeoP></TTRS>"
                            "<TTRS><ANXId Name='Edge' Uuid=' '/><ANXLoc [^>]*Id='11'[^>]*><GeoP>1 2 3 </GeoP></TTRS>"));
}

TEST_F(TechnoAttributeTree, AGeometryLinkReportsWhatIsNoExportedTtrs) {
  const LogCapture log;
  EXPECT_EQ(Written([](ZEKTANodeFactory& factory, ZEKTANode* header) {
              // The first object is a TTRS that was not exported, the second neither a TTRS nor a
              // path. Each is reported and left out, but the empty link element is still written.
              Node::Adopt(factory.AppendGeomLinks("Faces", {Make<Surface>(), Make<ZEKObject>()}, header));
            }),
            "<TTRS/>");
  EXPECT_EQ(log.Count("NULL handler"), 1);
  EXPECT_EQ(log.Count("BOOL IS FALSE"), 1);
}

TEST_F(TechnoAttributeTree, LinksNameOnlyAttributesThatAreWritten) {
  const auto first = Attribute({.name = "Drop", .children = {Attribute({.name = "KeepBelow"})}});
  const auto second = Attribute({.name = "Keep2"});
  // "Keep1" is visited before the attributes it names, so which of them are written can be decided
  // only after the walk. The link without targets leaves no trace: the closing tag directly
  // follows "Uses".
  const auto link = [&](ZEKTANodeFactory& factory, ZEKTANode* header) {
    Node::Adopt(factory.AppendInternalLinks("Uses", {first, second}, header));
    Node::Adopt(factory.AppendInternalLinks("Empty", {}, header));
  };
  const auto top = Group({Attribute({.name = "Keep1", .content = link}), first, second});
  EXPECT_THAT(Write(top), HasSubstr("<AttrLink Name='Uses' Uuids='u-Drop u-Keep2'/></ANXAttribute>"));

  const ScopedEnv filter("ZEK_VOMRT_QE", "Keep.*");
  const LogCapture log;
  const std::string filtered = Write(top);
  EXPECT_THAT(filtered, HasSubstr("<AttrLink Name='Uses' Uuids='u-Keep2'/>"));
  // "KeepBelow" matches the pattern itself but goes with its father, whose children are not
  // visited once it is dropped.
  EXPECT_THAT(filtered, Not(HasSubstr("KeepBelow")));
  EXPECT_EQ(size_, 2);
  EXPECT_EQ(log.Count("BOOL IS FALSE"), 1);
}

TEST(TechnoAttributeFilter, DropsNamesThatDoNotMatchAValidPattern) {
  // A pattern that is missing, empty or cannot be compiled drops nothing, and neither does any
  // pattern for an empty name. One pair of enclosing marks is taken off first, either two double
  // quotes or `\x1C` with `\x1D`. A mixed pair stays part of the pattern, so "Weld" no longer
  // matches it, and a lone quote is a pattern too.
  const struct {
    const char* pattern;
    const char* name;
    int dropped;
  } cases[] = {{nullptr, "Weld", 0},        {"", "Weld", 0},           {"(", "Weld", 0},        {"Coat.*", "Weld", 1},
               {"Coat.*", "", 0},           {"Coat.*", "Coating", 0},  {"\"Cö.t\"", "Cöat", 0}, {"\"Coat\"", "Weld", 1},
               {"\x1CWeld\x1D", "Weld", 0}, {"\x1CWeld\"", "Weld", 1}, {"\"", "\"", 0}};
  for (const auto& c : cases) {
    const ScopedEnv pattern("ZEK_VOMRT_QE", c.pattern);
    const LogCapture log;
    EXPECT_EQ(ZEKTAFilterImpl().IsAFilteredElement(c.name, nullptr), c.dropped) << c.pattern << " on " << c.name;
    // Only the pattern that cannot be compiled is said to be one.
    const bool refused = c.pattern != nullptr && std::string_view(c.pattern) == "(";
    EXPECT_EQ(log.Count("ZEK_VOMRT_QE holds a pattern that cannot be compiled, \"(\""), refused ? 1 : 0);
    EXPECT_EQ(log.Count(), refused ? 1 : 0);
  }
}

TEST_F(TechnoAttributeTree, WritesNothingWithoutProviderOrDocument) {
  EXPECT_EQ(Write(nullptr, S_FALSE), "");
  EXPECT_EQ(size_, 0);

  const auto homeless = Attribute({.name = "A"});
  // Without a document the walk fails, whereas a missing provider is merely `S_FALSE`; neither
  // leaves a node behind.
  homeless->document = nullptr;
  const LogCapture log;
  EXPECT_EQ(Write(homeless, E_UNEXPECTED), "");
  EXPECT_EQ(size_, 0);
}

TEST_F(TechnoAttributeTree, AProviderIsFollowedEachTimeItIsMetButNotInsideItself) {
  const auto shared = Attribute({.name = "Shared"});
  const auto loop = Attribute({.name = "Loop"});
  // "Loop" gets 1, is refused with one message inside itself, and "Shared" gets 2 below it. Met
  // again beside "Loop", "Shared" is written once more, with 3.
  loop->description.children = {loop, shared};
  const LogCapture log;
  EXPECT_THAT(
      Write(Group({loop, shared})),
      testing::EndsWith("<ANXId Name='Shared' Uuid='u-Shared'/><ANXLoc Type='47' Id='3' Status='1'/></ANXAttribute>"));
  EXPECT_EQ(log.Count(), 1);
  // The provider holds a reference to itself, which would keep it alive for good.
  loop->description.children.clear();
}

TEST_F(TechnoAttributeTree, IsBuiltAsDeepAsTheDocumentsGoAndNoDeeper) {
  // The attribute lies at the first level below the container, its details below it.
  const auto details = [](int levels) {
    return [levels](ZEKTANodeFactory& factory, ZEKTANode* header) {
      Node node = header;
      for (int level = 0; level < levels; ++level) node = Node::Adopt(factory.AppendNewElement("Deep", node));
      // Marks the deepest element, so that finding "Last" proves the whole chain was written.
      node->SetAttribute("Last", "1");
    };
  };
  // The attribute itself takes one level, so one less than the limit fits below it; the full
  // number, tried further down, goes one too deep.
  EXPECT_THAT(Write(Attribute({.name = "A", .content = details(kMaxAttributeTreeDepth - 1)})), HasSubstr("Last"));
  EXPECT_EQ(AttributeTreeDepth(document_text_), kMaxAttributeTreeDepth);

  const LogCapture log;
  Write(Attribute({.name = "A", .content = details(kMaxAttributeTreeDepth)}), E_UNEXPECTED);
  EXPECT_EQ(log.Count("nested too deeply"), 1);
}

TEST_F(TechnoAttributeTree, AnEndlessTreeIsCutShortAndAnswersAFailure) {
  struct Endless : Object<ZEKITechnoAttributeProvider> {
    bool IsValid() override { return true; }
    HRESULT ComputeChildren(ZEKTAFilter* filter, ZEKTANodeFactory* factory, ZEKTANode* node) override {
      // Each call makes new providers, so the check for a provider inside itself never applies.
      // The number also doubles at each level, with 2^20 = 1,048,576 at the twentieth, so the walk
      // has to end as a whole, and with a single message.
      for (int branch = 0; branch < 2; ++branch) Node::Adopt(factory->AppendNewElement(Make<Endless>(), filter, node));
      return S_OK;
    }
  };
  const auto deep_content = [](ZEKTANodeFactory& factory, ZEKTANode* header) {
    // The same without providers: one `FillNode` call asks for a chain of 100,000 elements.
    Node node = header;
    for (int depth = 0; depth < 100'000; ++depth) node = Node::Adopt(factory.AppendNewElement("Deep", node));
  };
  const LogCapture log;
  Write(Make<Endless>(), E_UNEXPECTED);
  EXPECT_EQ(log.Count(), 1);
  Write(Attribute({.name = "A", .content = deep_content}), E_UNEXPECTED);

  int version = 0;
  ZEKUnicodeString text;
  const auto generator = CreateComponent<ZEKINOLLightServices>("ZEKANXLightServicesBase");
  // The failure must also pass through the service that generates the whole model, not just
  // through the factory.
  EXPECT_EQ(
      generator->GenerateXmlNOLLightModel(NewList<ZEKIANXList>(), ZEKANXXMLMode{2}, version, text, nullptr, nullptr,
                                          nullptr, nullptr, nullptr, nullptr, Make<Endless>()->GetImpl()),
      E_UNEXPECTED);
}

// Creating a node with a father also appends it there, so callers need not keep the result to
// build a tree.
Ref<ZEKTANodeImpl> Level(ZEKTANode* father, const char* category) {
  auto level = Make<ZEKTANodeImpl>("ANXAttributes", father, nullptr, ZEKTANodeImpl::Structural);
  level->SetAttribute("Categ", category);
  return level;
}

TEST(TechnoAttributeNode, ARepeatedLevelGivesItsPlaceToItsChildAndKeepsItsSiblings) {
  const auto root = Make<ZEKTANodeImpl>();
  Make<ZEKTANodeImpl>("Before", root, nullptr, ZEKTANodeImpl::Element);
  // The tree alone owns this node, so the pointer must not be used once the removal below has
  // taken the node out.
  ZEKTANodeImpl* const outer = Level(root, "3");
  const auto inner = Level(outer, "3");
  Make<ZEKTANodeImpl>("After", root, nullptr, ZEKTANodeImpl::Element);
  const auto other = Level(inner, "4");

  outer->RemoveWhenDuplicatedChild();
  // Changes nothing, as the level below `inner` has category 4 rather than 3.
  inner->RemoveWhenDuplicatedChild();
  EXPECT_THAT(ChildNames(*root), testing::ElementsAre("Before", "ANXAttributes", "After"));
  // `GetFather` hands out a reference of its own, which has to be adopted to be released again.
  EXPECT_EQ(Node::Adopt(inner->GetFather()).Get(), root.Get());
  EXPECT_EQ(Node::Adopt(other->GetFather()).Get(), inner.Get());
}

TEST(TechnoAttributeNode, ANodeThatOutlivesItsTreeHasNoFather) {
  auto root = Make<ZEKTANodeImpl>();
  const auto child = Level(root, "3");
  const auto grandchild = Level(child, "4");
  // Ends the tree while `child` is still held. Its link to the father has to be cleared, or
  // `GetFather` would reach a destroyed node.
  root = nullptr;
  EXPECT_EQ(child->GetFather(), nullptr);
  // Children removed this way lose their father too, even though both nodes live on.
  child->RemoveAll();
  EXPECT_EQ(grandchild->GetFather(), nullptr);
  EXPECT_THAT(ChildNames(*child), testing::IsEmpty());
}

}  // namespace
