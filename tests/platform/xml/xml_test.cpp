/*
 * Checks the XML layer from both ends: building and writing a document through nodes or the write
 * cursor, and parsing text into nodes or read elements. The fixture holds a builder, a document
 * with the root r and a handle to that root; most tests change the document and compare its
 * written text. Refused calls must leave the document as it was, so several tests end by finding
 * it unchanged. S_FALSE stands for an answer with nothing in it, such as a missing sibling, while
 * the E_ codes stand for a refusal. Losses of characters are reported in the log, which LogCapture
 * counts.
 */
#include "platform/xml/characters.h"
#include "platform/xml/dom.h"
#include "platform/xml/reader.h"
#include "platform/xml/writer.h"
#include "tests/support/scratch_file.h"
#include "tests/support/testing.h"

namespace {

using namespace std::string_literals;
using Layout = ZEKIXMLDOMDocumentBuilder::Layout;
using testing::ElementsAre;
using testing::HasSubstr;

std::string Repeat(const std::string& piece, int times) {
  std::string text;
  while (times-- > 0) text += piece;
  return text;
}

/// A document with the root "r".
class Xml : public testing::Test {
 protected:
  // Each step needs the one before it. A test that parses into document_ replaces the document,
  // but root_ keeps pointing into the earlier one until it is fetched again.
  Xml() {
    CreateZEKIXMLDOMDocumentBuilder(builder_);
    builder_->createDocument("r", document_);
    document_->getDocumentElement(root_);
  }

  ZEKUnicodeString Text(Layout layout = Layout::Compact) {
    // Starts with content so that a write that appends or does nothing is noticed.
    ZEKUnicodeString text = "old";
    EXPECT_EQ(builder_->write(document_, text, layout), S_OK);
    return text;
  }
  /// The text after its declaration.
  std::string Body() {
    const std::string text = Text().ToUtf8();
    return text.substr(text.find("?>") + 2);
  }
  ZEKIDOMElement_var Element(const char* name) {
    ZEKIDOMElement_var element;
    EXPECT_EQ(document_->createElement(name, element), S_OK);
    return element;
  }

  ZEKIXMLDOMDocumentBuilder_var builder_;
  ZEKIDOMDocument_var document_;
  ZEKIDOMElement_var root_;
};

TEST_F(Xml, WritesOnlyWhatIsAttached) {
  const auto outer = Element("outer"), inner = Element("é-1.x"), loose = Element("loose");
  ZEKIDOMText_var text;
  ASSERT_EQ(document_->createTextNode("t", text), S_OK);
  EXPECT_EQ(inner->appendChild(text), S_OK);
  EXPECT_EQ(outer->appendChild(inner), S_OK);
  // The text and both elements are joined to each other but not yet to the root, so none of them
  // is written.
  EXPECT_EQ(Body(), "<r/>");
  ZEKIDOMNode_var sibling;
  EXPECT_EQ(outer->getNextSibling(sibling), S_FALSE);

  EXPECT_EQ(root_->appendChild(outer), S_OK);
  // Setting b again replaces its value and keeps its place, which gives b="3" before a="2".
  for (const auto& [name, value] : {std::pair{"b", "1"}, {"a", "2"}, {"b", "3"}}) inner->setAttribute(name, value);
  EXPECT_EQ(Body(), R"(<r><outer><é-1.x b="3" a="2">t</é-1.x></outer></r>)");
  // An element with text stays on one line, because line breaks added inside it would become part
  // of its text.
  EXPECT_EQ(Text(Layout::Indented), R"(<?xml version="1.0" encoding="UTF-8"?>
<r>
  <outer>
    <é-1.x b="3" a="2">t</é-1.x>
  </outer>
</r>
)");
  ZEKIDOMNodeList_var found;
  // Set to a value that the call has to overwrite with 0.
  unsigned int length = 9;
  document_->getElementsByTagName("loose", found);
  found->getLength(length);
  EXPECT_EQ(length, 0);
}

TEST_F(Xml, RefusesChangesThatWouldBreakTheDocument) {
  // Each name breaks a rule of XML names, such as a digit in front, a space inside or half a
  // surrogate pair. The failed createDocument gets document_ as its target and must not touch it,
  // as the last check of this test shows.
  for (const ZEKUnicodeString name : {u"", u"1a", u"-a", u"a b", u"a>", u"a\1", u"a×", u"a\xD800", u"a\xFFFE"}) {
    ZEKIDOMElement_var element;
    EXPECT_EQ(document_->createElement(name, element), E_INVALIDARG);
    EXPECT_EQ(root_->setAttribute(name, "v"), E_INVALIDARG);
    EXPECT_EQ(builder_->createDocument(name, document_), E_INVALIDARG);
  }
  const auto outer = Element("outer"), inner = Element("inner");
  outer->appendChild(inner);
  // Inner already lies in outer, so this would close a cycle. The next two calls would move the
  // root below another element and give the document a second root.
  EXPECT_EQ(inner->appendChild(outer), E_FAIL);
  EXPECT_EQ(outer->appendChild(root_), E_FAIL);
  EXPECT_EQ(document_->appendChild(outer), E_FAIL);
  EXPECT_EQ(root_->appendChild(nullptr), E_FAIL);

  // The reader is gone after this statement, but the handle keeps its node usable. The node
  // belongs to another document, so neither appendChild nor the write cursor takes it.
  const ZEKIDOMNode_var foreign = ZEKXmlReader("<a><b/></a>").Root().FirstChild().Node();
  EXPECT_EQ(root_->appendChild(foreign), E_FAIL);
  EXPECT_FALSE(ZEKXmlWriter(document_, foreign));
  EXPECT_FALSE(ZEKXmlWriter(document_, document_));
  EXPECT_EQ(Body(), "<r/>");
}

TEST_F(Xml, TheWriteCursorRefusesARepeatedAttributeAndAddsNothingAfterIt) {
  const ZEKXmlWriter root(document_, root_);
  const LogCapture log;
  // Unlike setAttribute, the cursor does not replace an existing value. The refusal stays in the
  // returned cursor: later calls on it add nothing and give the first error again, while root
  // itself stays usable.
  const ZEKXmlWriter refused = root.Attribute("a", u"1").Attribute("a", u"2");
  EXPECT_FALSE(refused);
  EXPECT_EQ(refused.Result(), E_INVALIDARG);
  EXPECT_EQ(refused.Attribute("b", u"3").Child("c").Text(u"t").Result(), E_INVALIDARG);
  EXPECT_FALSE(refused.Node());
  EXPECT_EQ(log.Count("The attribute a is repeated in the element r"), 1);
  EXPECT_EQ(Body(), R"(<r a="1"/>)");

  EXPECT_EQ(root.Result(), S_OK);
  EXPECT_EQ(ZEKXmlWriter(document_, document_).Result(), E_FAIL);
}

TEST_F(Xml, NoRoadAddsAnEmptyText) {
  const LogCapture log;
  // The second text consists of two forbidden characters, so nothing is left of it once they are
  // dropped.
  for (const ZEKUnicodeString text : {u"", u"\1\xFFFE"}) {
    ZEKIDOMText_var node;
    EXPECT_EQ(document_->createTextNode(text, node), S_FALSE);
    EXPECT_FALSE(node);
    ZEKXmlWriter(document_, root_).Text(text.View());
  }
  ZEKIDOMNode_var child;
  EXPECT_EQ(root_->getFirstChild(child), S_FALSE);
  EXPECT_EQ(Body(), "<r/>");
  // The message comes once from createTextNode and once from the cursor, both for the second text;
  // the empty one loses nothing.
  EXPECT_EQ(log.Count("An XML document cannot hold 2 character(s) of a text"), 2);
}

TEST_F(Xml, EscapesMarkupAndDropsForbiddenCharacters) {
  // Seven characters are forbidden: three controls, U+FFFE, U+FFFF and two surrogates, which stand
  // in the wrong order and so form no pair. The s suffix keeps what follows the \0.
  const std::u16string value = u"<&>\"'\t\n\r\0\1\x1F\xFFFE\xFFFF\xDC00\xD800é\U0001F529"s;
  const LogCapture log;
  ZEKXmlWriter(document_, root_).Attribute("a", value).Text(value);
  // Both keep the character beyond U+FFFF.
  EXPECT_EQ(log.Count("An XML document cannot hold 7 character(s) of r@a, which is written as \"<&>"), 1);
  EXPECT_EQ(log.Count("An XML document cannot hold 7 character(s) of a text of r"), 1);
  // Tabs and line feeds are written as references only in the attribute, where a parser would turn
  // them into spaces. A carriage return needs one in both places, since parsers change line ends.
  EXPECT_EQ(Body(), "<r a=\"&lt;&amp;>&quot;'&#09;&#10;&#13;é\U0001F529\">&lt;&amp;&gt;\"'\t\n&#13;é\U0001F529</r>");
  // The answer here also lacks the character beyond U+FFFF, although the cursor writes it.
  EXPECT_EQ(HeldInAttribute(value), u"<&>\"'\t\n\ré");
  EXPECT_FALSE(LosesCharactersInAttribute(u"<&>\"'\t\n\ré"));
}

TEST_F(Xml, ReadsBackValuesAndTextsAsWritten) {
  // The values include what parsers tend to alter: outer spaces, line ends and "]]>". The two long
  // ones have 108,000 and 63,000 bytes, with characters of several bytes that can fall across the
  // edge of a buffer.
  const std::string cases[] = {
      "",
      " ",
      "  a  b ",
      "\r\n",
      "a\rb\tc\n",
      "]]>",
      "&amp;",
      "\u0085\u2028\uFFFD",
      Repeat("é⌀\U0001F529\r<a", 9000),
      Repeat("⌀\U0001F529", 9000),
  };
  const LogCapture log;
  for (const std::string& value : cases) {
    const ZEKUnicodeString text(value);
    ZEKXmlWriter(document_, root_).Child("e").Attribute("a", text.View()).Text(text.View());
  }
  EXPECT_EQ(log.Count("An XML document cannot hold"), 0);
  for (const Layout layout : {Layout::Compact, Layout::Indented}) {
    const ZEKXmlReader reader(Text(layout));
    // The elements were added in the order of the cases, so one step to the next sibling goes with
    // each case.
    ZEKXmlElement element = reader.Root().FirstChild();
    for (const std::string& value : cases) {
      EXPECT_EQ(element.FindAttribute("a"), value);
      EXPECT_EQ(element.Text(), value);
      element = element.NextSibling();
    }
  }
}

TEST_F(Xml, RefusesIllFormedTextWithAReason) {
  std::string many_attributes;
  // The names run from a0 to a38, and the last pass gives a0 again, so only the fortieth attribute
  // is a repetition.
  for (int i = 0; i < 40; ++i) many_attributes += " a" + std::to_string(i % 39) + "=''";
  // Each text comes with a part of the expected reason. Position 103 counts from 0: 3 bytes of the
  // tag and 100 letters precede the control character. The reference 4294967361 is 2^32 + 65 and
  // would pass as the letter A if it were cut to 32 bits.
  const std::pair<std::string, const char*> cases[] = {
      {"", "no root"},
      {"<!-- c -->", "no root"},
      {"<a/><b/>", "several root"},
      {"x<a/>", "outside the root"},
      {"<a/>x", "outside the root"},
      {"<a>", "at byte"},
      {"<a></b>", "at byte"},
      {"<a b=c/>", "at byte"},
      {"<a><b x='1' y='2' x='3'/></a>", "repeated in b"},
      {"<a" + many_attributes + "/>", "repeated in a"},
      {"<a/>\0<b/>"s, "forbidden character"},
      {"<a>" + Repeat("x", 100) + "\1" + Repeat("x", 100) + "</a>", "position 103"},
      {"<a>\uFFFF</a>", "forbidden character"},
      {"<a>1&#0;2</a>", "reference"},
      {"<a b='&#xD800;'/>", "reference"},
      {"<a>&#4294967361;</a>", "reference"},
      {"<a>R&D<!-- & --></a>", "reference"},
      {"<!-- a--b --><a/>", "comment"},
  };
  for (const auto& [text, reason] : cases) {
    const ZEKXmlReader reader(text);
    EXPECT_FALSE(reader || reader.Root()) << text;
    EXPECT_THAT(reader.Reason(), HasSubstr(reason)) << text;
    EXPECT_EQ(builder_->parseText(text, document_), E_FAIL);
  }
  // None of the failed parses has replaced the document of the fixture.
  EXPECT_EQ(Body(), "<r/>");
}

TEST_F(Xml, JoinsTheTextAroundCommentsAndCData) {
  ASSERT_EQ(builder_->parseText("\uFEFF<?xml version='1.0'?>\n<!DOCTYPE a><!--&-->\n"
                                "<a>0.<!-- & -->0<![CDATA[5&]]>&#xB5;<?pi &?><b><!----></b><!---->z<c/></a>\n",
                                document_),
            S_OK);
  // Comments, CDATA borders and processing instructions inside the root vanish and the pieces join
  // to one text; the comment before the root is kept.
  EXPECT_EQ(Body(), "<!--&--><a>0.05&amp;µ<b/>z<c/></a>");
  document_->getDocumentElement(root_);
  // Only the text before the first child element counts, so the z after b is not part of it.
  EXPECT_EQ(ZEKXmlElement(root_).Text(), "0.05&µ");
}

TEST_F(Xml, NeverOpensAnExternalEntity) {
  // Both files must exist while the documents that name them are parsed; otherwise a failure to
  // open them could look like a refusal.
  const ScratchFile secret("secret"), dtd("<!ATTLIST a b CDATA 'secret'>");
  const ScratchFile entity("<!DOCTYPE a [<!ENTITY x SYSTEM '" + secret.Path() + "'>]><a>&x;</a>");
  EXPECT_EQ(builder_->parse(entity.Path(), document_), E_FAIL);
  // An external DTD is passed over without an error. Had it been read, its default would have
  // added the attribute b to the written element.
  EXPECT_EQ(builder_->parse(ScratchFile("<!DOCTYPE a SYSTEM '" + dtd.Path() + "'><a/>").Path(), document_), S_OK);
  EXPECT_EQ(Body(), "<a/>");
}

TEST_F(Xml, RefusesAFileThatIsNotUtf8) {
  // The byte B5 cannot stand alone in UTF-8, and the text declares no other encoding.
  EXPECT_EQ(builder_->parse(ScratchFile("<a>\xB5m</a>").Path(), document_), E_FAIL);
}

TEST_F(Xml, TakesAnyDepth) {
  // Code that calls itself once for each level could exhaust the stack here, in parsing,
  // searching, collecting text or writing.
  const std::string text = Repeat("<a>", 200'000) + "x" + Repeat("</a>", 200'000);
  ASSERT_EQ(builder_->parseText(text, document_), S_OK);
  ZEKIDOMNodeList_var found;
  unsigned int length = 0;
  ZEKUnicodeString content;
  document_->getElementsByTagName("a", found);
  found->getLength(length);
  document_->getTextContent(content);
  EXPECT_EQ(length, 200'000);
  EXPECT_EQ(content, "x");
  // Compared inside EXPECT_TRUE, so a failure does not print two texts of 1.4 million bytes.
  EXPECT_TRUE(Body() == text);
}

TEST(XmlReader, WalksElementsAndPassesOverTexts) {
  const ZEKXmlReader reader("<r> <a n='1'/> <b n='2'><a n='3'/></b> <a n=''/> </r>");
  // Only direct children are visited: the a with n 3 lies inside b and is left out. A null name
  // stands for all elements.
  const auto numbers = [&](const char* name) {
    std::vector<std::string_view> found;
    for (const ZEKXmlElement child : reader.Root().Children(name)) found.push_back(child.Attribute("n"));
    return found;
  };
  EXPECT_THAT(numbers(nullptr), ElementsAre("1", "2", ""));
  EXPECT_THAT(numbers("a"), ElementsAre("1", ""));
  EXPECT_THAT(numbers("c"), ElementsAre());
  EXPECT_EQ(reader.Root().Child("b").Text(), "");

  // A missing child gives an empty element on which further calls are allowed, so a chain needs
  // one check at its end.
  const ZEKXmlElement none = reader.Root().Child("c").Child("d");
  EXPECT_FALSE(none || none.FirstChild() || none.NextSibling() || none.FindAttribute("n") || none.Node());
  EXPECT_EQ(none.Name(), "");
}

TEST(XmlReader, GivesHandlesThatOutliveIt) {
  // The reader lives only until the end of this statement; from here the handle alone keeps the
  // tree in being.
  ZEKIDOMNode_var node = ZEKXmlReader("<r><links>t<link to='é'/></links></r>").Root().Child("links").Node();
  ZEKIDOMNodeList_var children;
  ZEKUnicodeString name, value;
  ASSERT_EQ(node->getChildNodes(children), S_OK);
  // The list counts from 0 and holds the text and the link, so 2 is just past its end.
  EXPECT_EQ(children->item(2, node), E_INVALIDARG);
  ASSERT_EQ(children->item(0, node), S_OK);
  children.Reset();
  EXPECT_TRUE(Answers<ZEKIDOMText>(node) && !Answers<ZEKIDOMElement>(node) && !Answers<ZEKIDOMDocument>(node));

  // The same handle is source and target, so the sibling must be found before the old node is let
  // go.
  ASSERT_EQ(node->getNextSibling(node), S_OK);
  const ZEKIDOMElement_var link(node);
  link->getNodeName(name);
  EXPECT_EQ(name, "link");
  EXPECT_EQ(link->getAttribute("to", value), S_OK);
  EXPECT_EQ(value, "é");
  EXPECT_EQ(link->getAttribute("from", value), S_FALSE);
  // A missing attribute empties the target, which still held é from the call before.
  EXPECT_EQ(value, "");
}

}  // namespace
