// The comparison of a document with its rewrite lets through what a first rewrite changes on purpose, and nothing
// else: each other value lost or invented is a difference, found at its path.

#include "tests/support/light_model.h"
#include "tests/support/rewrite.h"

namespace {

// The children go in as raw XML, so a caller escapes them itself, and the attributes must begin
// with a blank, as in ' Kind="k"', because they follow the tag name directly. Without children the
// element is still written, which the row of the lost empty hyperlinks needs.
std::string Hyperlinks(const std::string& children, const std::string& attributes = {}) {
  return "<Hyperlinks" + attributes + ">" + children + "</Hyperlinks>";
}
std::string Record(const std::string& anchor_text, const std::string& address) {
  return R"(<Hyperlink AnchorText=")" + anchor_text + R"(" Address=")" + address + R"(" Type="0"/>)";
}
// The text is raw XML too, so an item mark in it is written "a#x&amp;b", while the attribute
// string passed to Anx has a plain "&". The two must agree for the comparison to see where the
// hidden text ends: in "t#x&$)a#x&b#x&u" the hidden text is "a#x&b", so u is the one URL and b is
// none.
std::string HiddenText(const std::string& text) { return R"(<HiddenText Text=")" + text + R"("/>)"; }
// Members are the numbers given to Anx, each followed by a blank. Being named by another member is
// enough to belong: when 2 lists "1 " and 1 lists nothing, both may come back as "1 2 ". Object 3,
// which lists nothing and is listed nowhere, must stay empty and may not turn up in their lists.
std::string Group(const std::string& members) { return "<Grou>" + members + "</Grou>"; }

// Takes one or more Anx elements joined together. The paths count them from 1 by their place, so
// the second one is ANX[2].
std::string Annotations(const std::string& annotations) {
  // All other parts keep their defaults, so the two documents of a row differ only in what the row
  // passes.
  return LightDocument{.annotations = annotations}.Text().ToUtf8();
}
std::string Set(const std::string& att, const std::string& children = {}) {
  return LightDocument{.set = Element("AnnotationSet", {.name = "Set", .att = att}, children)}.Text().ToUtf8();
}
// Wraps the children in a single view without attributes. Its two rows drop the same trailing
// blank, from "1 2 3 " to "1 2 3": in a SketchOrigin that is planned, in the Or of a Math it is a
// difference.
std::string Views(const std::string& children) {
  return LightDocument{.views = Element("ANXView", {}, children)}.Text().ToUtf8();
}

struct Case {
  const char* name;
  // The document before and after the rewrite. Their order counts, since a planned change is
  // planned in one direction only.
  std::string first, second;
  /// The path of the first difference found; none when the second document holds only planned differences.
  const char* where;
};

constexpr const char* kNone = "";
// Used as a prefix, this also covers whatever lies below the annotation, so a row with it leaves
// open whether the string or a child is reported. The closing bracket keeps ANX[10] from matching.
constexpr const char* kAnnotation = "/Nolvane/RootANXs[1]/ANX[1]";

const Case kCases[] = {
    {"the same document",
     Annotations(Anx(1, TypeCode::kText, "t#x&$)h", Hyperlinks(Record("a", "b") + HiddenText("h")))),
     Annotations(Anx(1, TypeCode::kText, "t#x&$)h", Hyperlinks(Record("a", "b") + HiddenText("h")))), kNone},
    {"a NOA gains an empty trailing text", Annotations(Anx(1, TypeCode::kNoa, "n#x&")),
     Annotations(Anx(1, TypeCode::kNoa, "n#x&#x&;")), kNone},
    {"a NOA without items gains the one of its URLs too", Annotations(Anx(1, TypeCode::kNoa, "n")),
     Annotations(Anx(1, TypeCode::kNoa, "n#x&#x&;")), kNone},
    {"a NOA keeps its trailing text", Annotations(Anx(1, TypeCode::kNoa, "n#x&#x&;t")),
     Annotations(Anx(1, TypeCode::kNoa, "n#x&#x&;t")), kNone},
    {"URLs become records, in order", Annotations(Anx(1, TypeCode::kText, "t#x&http://a#x&http://b")),
     Annotations(Anx(1, TypeCode::kText, "t#x&http://a#x&http://b",
                     Hyperlinks(Record("http://a", "http://a") + Record("http://b", "http://b")))),
     kNone},
    {"records of URLs come before the hidden text",
     Annotations(Anx(1, TypeCode::kText, "t#x&$)h#x&http://a", Hyperlinks(HiddenText("h")))),
     Annotations(
         Anx(1, TypeCode::kText, "t#x&$)h#x&http://a", Hyperlinks(Record("http://a", "http://a") + HiddenText("h")))),
     kNone},
    {"a hidden text that holds the item mark is no URL",
     Annotations(Anx(1, TypeCode::kText, "t#x&$)a#x&b#x&u", Hyperlinks(HiddenText("a#x&amp;b")))),
     Annotations(Anx(1, TypeCode::kText, "t#x&$)a#x&b#x&u", Hyperlinks(Record("u", "u") + HiddenText("a#x&amp;b")))),
     kNone},
    {"a record made of a piece of the hidden text is invented",
     Annotations(Anx(1, TypeCode::kText, "t#x&$)a#x&b", Hyperlinks(HiddenText("a#x&amp;b")))),
     Annotations(Anx(1, TypeCode::kText, "t#x&$)a#x&b", Hyperlinks(Record("b", "b") + HiddenText("a#x&amp;b")))),
     kAnnotation},
    {"without hyperlinks, a first item that opens like a hidden text is none of its URLs",
     Annotations(Anx(1, TypeCode::kText, "t#x&$)u")),
     Annotations(Anx(1, TypeCode::kText, "t#x&$)u", Hyperlinks(Record("$)u", "$)u")))), kAnnotation},
    {"a tolerance's URL ends before the trailer of its basic dimensions",
     Annotations(Anx(1, TypeCode::kFlatness, "0^0^0^1@#0;0#x&http://a:8080:2:", "<BasicDimANX>2</BasicDimANX>")),
     Annotations(Anx(1, TypeCode::kFlatness, "0^0^0^1@#0;0#x&http://a:8080:2:",
                     "<BasicDimANX>2</BasicDimANX>" + Hyperlinks(Record("http://a:8080", "http://a:8080")))),
     kNone},
    {"a flag note's own URL stays its own", Annotations(Anx(1, TypeCode::kFlagNote, "n#x&http://own#x&http://a")),
     Annotations(Anx(1, TypeCode::kFlagNote, "n#x&http://own#x&http://a", Hyperlinks(Record("http://a", "http://a")))),
     kNone},
    {"an order group lists all its members",
     Annotations(Anx(1, TypeCode::kText, "a", Group("")) + Anx(2, TypeCode::kText, "b", Group("1 ")) +
                 Anx(3, TypeCode::kText, "c", Group(""))),
     Annotations(Anx(1, TypeCode::kText, "a", Group("1 2 ")) + Anx(2, TypeCode::kText, "b", Group("1 2 ")) +
                 Anx(3, TypeCode::kText, "c", Group(""))),
     kNone},
    {"a sketch origin loses its trailing blank",
     Views("<MultiClipping><SketchOrigin>1 2 3 </SketchOrigin></MultiClipping>"),
     Views("<MultiClipping><SketchOrigin>1 2 3</SketchOrigin></MultiClipping>"), kNone},

    {"a record on an object without URLs", Annotations(Anx(1, TypeCode::kText, "t")),
     Annotations(Anx(1, TypeCode::kText, "t", Hyperlinks(Record("t", "t")))), "/Nolvane/RootANXs[1]/ANX[1]/Hyperlinks"},
    {"a record of another address", Annotations(Anx(1, TypeCode::kText, "t#x&http://a")),
     Annotations(Anx(1, TypeCode::kText, "t#x&http://a", Hyperlinks(Record("http://b", "http://b")))),
     "/Nolvane/RootANXs[1]/ANX[1]/Hyperlinks/Hyperlink[1]"},
    {"records out of order", Annotations(Anx(1, TypeCode::kText, "t#x&http://a#x&http://b")),
     Annotations(Anx(1, TypeCode::kText, "t#x&http://a#x&http://b",
                     Hyperlinks(Record("http://b", "http://b") + Record("http://a", "http://a")))),
     "/Nolvane/RootANXs[1]/ANX[1]/Hyperlinks/Hyperlink[1]"},
    {"a record of a hidden text", Annotations(Anx(1, TypeCode::kText, "t#x&$)h")),
     Annotations(Anx(1, TypeCode::kText, "t#x&$)h", Hyperlinks(Record("$)h", "$)h")))),
     "/Nolvane/RootANXs[1]/ANX[1]/Hyperlinks"},
    {"a record on a set, which has no URLs", Set(" #x&http://a"),
     Set(" #x&http://a", Hyperlinks(Record("http://a", "http://a"))), "/Nolvane/AnnotationSet[1]: the rewrite adds"},
    {"a record beside those that the object had",
     Annotations(Anx(1, TypeCode::kText, "t#x&http://a", Hyperlinks(Record("r", "s")))),
     Annotations(
         Anx(1, TypeCode::kText, "t#x&http://a", Hyperlinks(Record("r", "s") + Record("http://a", "http://a")))),
     "/Nolvane/RootANXs[1]/ANX[1]/Hyperlinks[1]: the rewrite adds"},
    {"the hidden text of hyperlinks without records lost",
     Annotations(Anx(1, TypeCode::kText, "t#x&http://a", Hyperlinks(HiddenText("h")))),
     Annotations(Anx(1, TypeCode::kText, "t#x&http://a", Hyperlinks(Record("http://a", "http://a")))),
     "/Nolvane/RootANXs[1]/ANX[1]/Hyperlinks[1]/HiddenText[1]"},
    {"an attribute of hyperlinks without records lost",
     Annotations(Anx(1, TypeCode::kText, "t", Hyperlinks(HiddenText("h"), R"( Kind="k")"))),
     Annotations(Anx(1, TypeCode::kText, "t", Hyperlinks(HiddenText("h")))),
     "/Nolvane/RootANXs[1]/ANX[1]/Hyperlinks[1]"},
    {"empty hyperlinks lost", Annotations(Anx(1, TypeCode::kText, "t", Hyperlinks(""))),
     Annotations(Anx(1, TypeCode::kText, "t")), "/Nolvane/RootANXs[1]/ANX[1]/Hyperlinks[1]"},
    {"a text after a child lost", Annotations(Anx(1, TypeCode::kText, "t", "<TTRS>1 <Mark/>2 </TTRS>")),
     Annotations(Anx(1, TypeCode::kText, "t", "<TTRS>1 <Mark/></TTRS>")), "/Nolvane/RootANXs[1]/ANX[1]/TTRS[1]"},
    {"an order group gains a stranger",
     Annotations(Anx(1, TypeCode::kText, "a", Group("")) + Anx(2, TypeCode::kText, "b", Group("1 ")) +
                 Anx(3, TypeCode::kText, "c", Group(""))),
     Annotations(Anx(1, TypeCode::kText, "a", Group("1 2 3 ")) + Anx(2, TypeCode::kText, "b", Group("1 2 ")) +
                 Anx(3, TypeCode::kText, "c", Group(""))),
     "/Nolvane/RootANXs[1]/ANX[1]/Grou[1]"},
    {"an order group lists a member twice",
     Annotations(Anx(1, TypeCode::kText, "a", Group("")) + Anx(2, TypeCode::kText, "b", Group("1 "))),
     Annotations(Anx(1, TypeCode::kText, "a", Group("1 2 ")) + Anx(2, TypeCode::kText, "b", Group("1 2 2 "))),
     "/Nolvane/RootANXs[1]/ANX[2]/Grou[1]"},
    {"an order group loses a member",
     Annotations(Anx(1, TypeCode::kText, "a", Group("")) + Anx(2, TypeCode::kText, "b", Group("1 "))),
     Annotations(Anx(1, TypeCode::kText, "a", Group("1 2 ")) + Anx(2, TypeCode::kText, "b", Group("2 "))),
     "/Nolvane/RootANXs[1]/ANX[2]/Grou[1]"},
    {"a NOA gains two trailing texts", Annotations(Anx(1, TypeCode::kNoa, "n#x&")),
     Annotations(Anx(1, TypeCode::kNoa, "n#x&#x&;#x&;")), kAnnotation},
    {"a NOA gains a trailing text before its URL", Annotations(Anx(1, TypeCode::kNoa, "n#x&#x&http://a")),
     Annotations(Anx(1, TypeCode::kNoa, "n#x&#x&;#x&http://a")), kAnnotation},
    {"a text gains a NOA's trailing text", Annotations(Anx(1, TypeCode::kText, "n#x&")),
     Annotations(Anx(1, TypeCode::kText, "n#x&#x&;")), kAnnotation},
    {"a blank lost that is no sketch vector's", Views("<Math><Or>1 2 3 </Or></Math>"),
     Views("<Math><Or>1 2 3</Or></Math>"), "/Nolvane/RootViews[1]/ANXView[1]/Math[1]/Or[1]"},
};

TEST(PlannedDifferences, AreTheOnlyOnesLetThrough) {
  for (const Case& row : kCases) {
    // The expectations below do not end the loop, so a failure has to say which row it belongs to.
    SCOPED_TRACE(row.name);
    const std::vector<std::string> differences =
        UnplannedDifferences(ZEKUnicodeString(row.first), ZEKUnicodeString(row.second));
    // The empty path needs a branch of its own: every string starts with an empty one, so the
    // prefix check would accept any difference at all.
    if (*row.where == '\0') {
      EXPECT_THAT(differences, testing::IsEmpty());
    } else {
      // The row holds only the beginning of the message, which may go on with a deeper path or an
      // explanation. Further differences may stand beside the expected one. Hyperlinks that only
      // the second document has appear without an index, as in "Hyperlinks/Hyperlink[1]", and
      // those of the first as "Hyperlinks[1]".
      EXPECT_THAT(differences, testing::Contains(testing::StartsWith(row.where)));
    }
  }
}

}  // namespace
