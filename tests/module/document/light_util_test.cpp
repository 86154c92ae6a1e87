/*
 * Takes one document helper, `util_`, through its life: a document is started with `Init` or
 * loaded from text, nodes are added below `root_`, and the generated text is compared. `Written()`
 * gives the content below the root and moves the fixture on to a fresh document, so some tests
 * call it merely to start over. Result codes matter here: `S_FALSE` says that nothing was added or
 * found, while `E_FAIL` and its like report a refusal. Several tests also check what a refused
 * call leaves behind.
 */
#include "platform/xml/reader.h"
#include "tests/module/document/document_fixture.h"
#include "tests/support/scratch_file.h"

namespace {

using namespace std::string_literals;
using LightUtil = DocumentFixture;

TEST_F(LightUtil, StartsEveryDocumentWithTheSameRoot) {
  ZEKUnicodeString stream;
  ASSERT_EQ(util_.Init("Other", "52803", "1"), S_OK);
  // This call is refused and changes nothing: the stream below still carries 52803 and 1 from the
  // first `Init`. The name "Other" does not reach the root either, which stays `Nolvane`.
  EXPECT_EQ(util_.Init("", "2", "2"), E_FAIL);
  ASSERT_EQ(util_.GetRootNode(root_), S_OK);
  ASSERT_EQ(util_.CreateNodeWithAttr(root_, "RootViews", "Size", "0", node_), S_OK);
  EXPECT_EQ(util_.GenerateStream(&stream), S_OK);
  EXPECT_EQ(stream, OneLine(R"(<?xml version="1.0" encoding="UTF-8"?>
    <Nolvane Version="52803" StreamVersion="1"><RootViews Size="0"/></Nolvane>)"));
  EXPECT_EQ(util_.GenerateStream(&stream, true), S_OK);
  EXPECT_THAT(stream.ToUtf8(), testing::HasSubstr(">\n  <RootViews"));
}

TEST_F(LightUtil, CanOnlyLoadATextWhileItHasNoDocument) {
  // `LoadFile` fails here although the file holds well-formed XML, while `LoadStream` accepts the
  // same text and so gives the helper a document again.
  util_.Clear();
  ZEKUnicodeString stream = "old";
  ZEKIDOMDocument_var document;
  const ScratchFile file("<a/>");
  for (const HRESULT result :
       {util_.GetDocument(document), util_.GetRootNode(node_), util_.CreateNode(root_, "a", node_),
        util_.CreateTextNode(root_, "a"), util_.GenerateStream(&stream), util_.GenerateFile(file.Path()),
        util_.LoadFile(file.Path()), util_.GetUniqueNodeByName("a", node_)}) {
    EXPECT_EQ(result, E_FAIL);
  }
  EXPECT_EQ(stream, "old");
  EXPECT_EQ(util_.LoadStream("<a/>"), S_OK);
}

TEST_F(LightUtil, ReadsBackWhatItWroteButForTheCleaning) {
  // Attributes and text are cleaned differently. In the fifth row `\1` is lost from both, but
  // U+1F529 is lost from the attribute alone. In the last row the `s` suffix keeps the string from
  // ending at `\0`; the control characters, the lone surrogate and the two noncharacters go, which
  // leaves "ab ".
  const struct {
    std::u16string written;
    const char *attribute, *text;
  } cases[] = {
      {u"<a b=\"c\">&amp;']]>", "<a b=\"c\">&amp;']]>", "<a b=\"c\">&amp;']]>"},
      {u" ", " ", " "},
      {u"a\tb\r\nc\r", "a\tb\r\nc\r", "a\tb\r\nc\r"},
      {u"⌀ 12 µm 面", "⌀ 12 µm 面", "⌀ 12 µm 面"},
      {u"a\1b\U0001F529c", "abc", "ab\U0001F529c"},
      {u"a\0b\x0B\x1F\xD800 \xFFFE\xFFFF"s, "ab ", "ab "},
  };
  for (const auto& [written, attribute, text] : cases) {
    // Once node by node, once through an element writer. Each says what it drops.
    const LogCapture log;
    ASSERT_EQ(util_.CreateNodeWithAttr(root_, "Plain", "Name", written, node_), S_OK);
    ASSERT_EQ(util_.CreateTextNode(node_, written), S_OK);
    ASSERT_EQ(util_.CreateANXFakeNewNode(root_, {written, "1", "1"}, written, node_), S_OK);
    // A value that loses anything is reported once per place it is written to: two attributes and
    // two texts make four messages, however many characters each one lost.
    EXPECT_EQ(log.Count(" document cannot hold "), ZEKUnicodeString(written).ToUtf8() == attribute ? 0 : 4);
    ZEKUnicodeString stream;
    ASSERT_EQ(util_.GenerateStream(&stream), S_OK);

    ZEKANXLightUtil loaded;
    ASSERT_EQ(loaded.LoadStream(stream), S_OK);
    ASSERT_EQ(loaded.GetRootNode(node_), S_OK);
    const ZEKXmlElement plain = ZEKXmlElement(node_).Child("Plain"), entry = plain.NextSibling();
    EXPECT_EQ(plain.Attribute("Name"), attribute);
    EXPECT_EQ(plain.Text(), text);
    EXPECT_EQ(entry.Child("ANXId").Attribute("Name"), attribute);
    EXPECT_EQ(entry.Child("Thumbnail").Child("Buf").Text(), text);
    // Starts a fresh root, as otherwise `Child("Plain")` would find the element of the previous
    // case.
    Written();
  }
}

TEST_F(LightUtil, AddsNoTextNodeForAnEmptyText) {
  const LogCapture log;
  EXPECT_EQ(util_.CreateTextNode(root_, ""), S_FALSE);
  // The text is not empty until it has been cleaned, so the check for emptiness has to follow the
  // cleaning.
  EXPECT_EQ(util_.CreateTextNode(root_, u"\1"), S_FALSE);
  ZEKIDOMNode_var child;
  EXPECT_EQ(root_->getFirstChild(child), S_FALSE);
  EXPECT_EQ(Written(), "");
}

TEST_F(LightUtil, RefusesIllegalNamesAndNodesOfAnEarlierDocument) {
  // Kept across `Written()`, this node belongs to a document that `util_` no longer works on.
  const ZEKIDOMNode_var earlier = root_;
  Written();
  ZEKIDOMDocument_var document;
  util_.GetDocument(document);
  EXPECT_EQ(util_.CreateNode(nullptr, "a", node_), E_FAIL);
  EXPECT_EQ(util_.AddNodeAttr(document, "a", "1"), E_FAIL);

  const LogCapture log;
  EXPECT_EQ(util_.CreateNode(root_, "a b", node_), E_FAIL);
  EXPECT_EQ(util_.CreateNode(earlier, "a", node_), E_FAIL);
  EXPECT_EQ(util_.CreateTextNode(earlier, "a"), E_FAIL);
  EXPECT_FALSE(node_);
  // The element is added before its attribute name is refused, so `<Kept/>` remains in the
  // document despite the failure.
  EXPECT_EQ(util_.CreateNodeWithAttr(root_, "Kept", "1st", "v", node_), E_INVALIDARG);
  // One message for each of the four refusals since `log` began; the null node is tried after the
  // count.
  EXPECT_EQ(log.Count("ANX Abend"), 4);
  EXPECT_EQ(util_.SetAttribute(nullptr, "a", "1"), E_UNEXPECTED);
  EXPECT_EQ(Written(), "<Kept/>");
}

TEST_F(LightUtil, KeepsItsDocumentWhenALoadFails) {
  util_.CreateNode(root_, "Kept", node_);
  // Empty text, an unclosed element, two roots and an external entity are refused alike from
  // memory and from a file.
  for (const char* text : {"", "<a>", "<a/><b/>", "<!DOCTYPE a [<!ENTITY x SYSTEM '/etc/hostname'>]><a>&x;</a>"}) {
    EXPECT_EQ(util_.LoadStream(text), E_FAIL) << text;
    EXPECT_EQ(util_.LoadFile(ScratchFile(text).Path()), E_FAIL) << text;
  }
  EXPECT_EQ(Written(), "<Kept/>");
}

TEST_F(LightUtil, LoadsARootAfterACommentButAnswersAFailure) {
  EXPECT_EQ(util_.LoadStream("<?xml version='1.0'?>\n<!DOCTYPE a>\n<a/><!-- after -->"), S_OK);
  // Unlike a text that cannot be parsed, this one replaces the document although the answer is a
  // failure: the root is now `b`.
  EXPECT_EQ(util_.LoadStream("<!-- before --><b/>"), E_FAIL);
  ASSERT_EQ(util_.GetRootNode(root_), S_OK);
  EXPECT_EQ(ZEKXmlElement(root_).Name(), "b");
}

TEST_F(LightUtil, WritesAndLoadsUtf8Files) {
  const ScratchFile file;
  util_.CreateTextNode(root_, u"⌀");
  ASSERT_EQ(util_.GenerateFile(file.Path()), S_OK);
  EXPECT_THAT(file.Content(), testing::EndsWith(">\xE2\x8C\x80</Nolvane>"));
  // This device can be opened but refuses the bytes, so the failure has to be noticed while
  // writing or closing. The next path lies below a regular file and cannot be opened at all.
  EXPECT_EQ(util_.GenerateFile("/dev/full"), E_FAIL);
  EXPECT_EQ(util_.GenerateFile(file.Path() + "/below"), E_FAIL);
  // Empties the document, so that the sign found at the end can only come from the file.
  Written();
  EXPECT_EQ(util_.LoadFile(file.Path()), S_OK);
  EXPECT_EQ(Written(), "⌀");
}

TEST_F(LightUtil, FindsAnElementOnlyWhenItIsUnique) {
  ASSERT_EQ(util_.LoadStream("<r><twice><once n='1'/></twice><twice/></r>"), S_OK);
  EXPECT_EQ(util_.GetUniqueNodeByName("never", node_), S_FALSE);
  EXPECT_EQ(util_.GetUniqueNodeByName("twice", node_), E_FAIL);
  EXPECT_FALSE(node_);
  EXPECT_EQ(util_.GetUniqueNodeByName("once", node_), S_OK);
  EXPECT_EQ(ZEKXmlElement(node_).Attribute("n"), "1");
}

TEST_F(LightUtil, ExtractsTypedValues) {
  // The value 4294967295 wraps to -1 as a 32-bit integer, while 4294967296 no longer fits and
  // gives an empty value in its place. An `A` without `V` is skipped even if its type is unknown,
  // and an `A` inside `B` is not visited. An unknown type with a value ends the walk: 1 is kept
  // and 3 is never reached.
  const struct {
    const char* children;
    _SEQUENCE_CORBAAny values;
    HRESULT result = S_OK;
  } cases[] = {
      {"<A N='I' V='12'/><A N='S' V='é b'/><B N='I' V='1'/><A N='D' V='-2.5e-1'/>",
       {12, ZEKUnicodeString("é b"), -0.25}},
      {"<A N='B' V=''/><A N='B' V='0'/><A N='B' V='false'/><A N='B' V='1'/>", {false, false, false, true}},
      {"<A N='I' V='4294967295'/><A N='I' V='-3'/>", {-1, -3}},
      {"<A N='I' V='x'/><A N='I' V='4294967296'/><A N='D' V=''/>", {CORBAAny(), CORBAAny(), CORBAAny()}},
      {"<A N='I'/><A N='?'/><B><A N='I' V='1'/></B>", {}},
      {"<A N='I' V='1'/><A N='?' V='2'/><A N='I' V='3'/>", {CORBAAny(1)}, E_FAIL},
      {"<A V='2'/>", {}, E_FAIL},
  };
  for (const auto& [children, expected, result] : cases) {
    ASSERT_EQ(util_.LoadStream("<r>"s + children + "</r>"), S_OK);
    util_.GetRootNode(root_);
    // The list starts with one element to show that values are appended; the comparison skips it.
    _SEQUENCE_CORBAAny values(1, 0.5);
    EXPECT_EQ(util_.ExtractAttributes(root_, {}, values), result) << children;
    EXPECT_EQ(_SEQUENCE_CORBAAny(values.begin() + 1, values.end()), expected) << children;
  }
}

}  // namespace
