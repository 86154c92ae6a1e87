// From the second writing on, a document does not change: rebuilt and written once more, it comes out the same, and it
// writes no number that is not finite. The rows are documents and sets that once broke this, and the limits of the
// format, whose first rewrite changes a value on purpose.

#include <functional>

#include "interfaces/light_services.h"
#include "suite/exact/exact_model.h"
#include "suite/kernel/light_kernel.h"
#include "suite/services/lists.h"
#include "tests/support/light_model.h"
#include "tests/support/log_capture.h"
#include "tests/support/rewrite.h"
#include "tests/support/testing.h"

namespace {

struct Case {
  const char* name;
  /// The first document.
  std::function<ZEKUnicodeString()> first;
  /// Whether the generator says, when it writes the first document, that a text cannot be held.
  bool beyond_the_format = false;
  /// What the log says while the first document is read and written again: a document of another writer may hold what
  /// this one cannot.
  std::vector<std::string> second_says = {};
  /// Whether the representation positions are written.
  bool rep_positions = false;
};

/// A document of one set "S" that holds these containers, as XML.
Case Document(const char* name, std::string containers) {
  return {name, [containers = std::move(containers)] {
            return ZEKUnicodeString("<Nolvane><AnnotationSet><ANXId Name=\"S\"/></AnnotationSet>" + containers +
                                    "</Nolvane>");
          }};
}

/// The document that the generator writes of an exact set.
Case Exact(const char* name, std::function<exact::Set()> describe, bool beyond_the_format = false) {
  return {name, [describe = std::move(describe)] { return Generate(exact::Build(describe())); }, beyond_the_format};
}

exact::Annotation Annotation(TypeCode::Value type, exact::Web web = {}) {
  return {.name = "A", .type = type, .web = std::move(web)};
}

const Case kCases[] = {
    Document("hidden text that holds an item mark",
             R"(<RootANXs><ANX Att="t"><ANXId Name="T"/><ANXLoc Type="1" Id="1"/><Hyperlinks>)"
             R"(<HiddenText Text="a#x&amp;b"/></Hyperlinks></ANX></RootANXs>)"),
    Exact("hidden text that holds an item mark, of an exact text",
          [] {
            exact::Annotation text = Annotation(TypeCode::kText, {.hidden_text = "a#x&b"});
            text.values = exact::Note{.text = "t"};
            return exact::Set{.annotations = {text}};
          }),
    Document("point target whose label holds three carets",
             R"(<RootANXs><ANX Att="1^w^x^y^z"><ANXId Name="D"/><ANXLoc Type="6" Id="1"/></ANX></RootANXs>)"),
    Exact("point target whose label holds three carets, of an exact target",
          [] {
            exact::Annotation target = Annotation(TypeCode::kDatumTarget);
            target.values = exact::Target{.label = "w^x^y^z"};
            return exact::Set{.annotations = {target}};
          }),
    Document("camera direction that overflows when it is normalised",
             R"(<RootCaps><ANXCap><ANXId Name="C"/><ANXLoc Id="1"/>)"
             R"(<Cam Angle="15" Zoom="1" Type="0" Nature="RealCamera"><Po>0 0 10</Po><Di>0 0 -1e308</Di>)"
             R"(<Ze>0 1 0</Ze><Ta>0 0 0</Ta></Cam></ANXCap></RootCaps>)"),
    Exact("camera direction that overflows, and an infinite zenith, of an exact capture",
          [] {
            return exact::Set{
                .captures = {{.name = "C",
                              .camera = exact::Camera{.direction = {0, 0, -1e200},
                                                      .zenith = {0, std::numeric_limits<double>::infinity(), 0}}}}};
          }),
    Document("geometry code with a basic dimension and a URL",
             R"(<RootANXs><ANX Att=" #x&amp;http://u"><ANXId Name="G"/><ANXLoc Type="55" Id="1"/>)"
             R"(<BasicDimANX>2</BasicDimANX></ANX><ANX Att="0^0^0^0^1;1;1:1:"><ANXId Name="B"/>)"
             R"(<ANXLoc Type="16" Id="2"/><BasicDimANX>1</BasicDimANX></ANX></RootANXs>)"),
    Exact("geometry code with a basic dimension and a URL, of an exact set",
          [] {
            exact::Annotation geometry = Annotation(TypeCode::kExtendedCylinder, {.urls = {"http://u"}});
            exact::Annotation basic = {
                .name = "B", .type = TypeCode::kBasicDim, .values = exact::Dimension{.refers_to = {"A"}}};
            return exact::Set{.annotations = {geometry, basic}};
          }),
    Document("hidden text that holds the hidden-text mark",
             R"(<RootANXs><ANX Att="t"><ANXId Name="T"/><ANXLoc Type="1" Id="1"/><Hyperlinks>)"
             R"(<HiddenText Text="a#x&amp;$)b"/></Hyperlinks></ANX></RootANXs>)"),
    Document("target of an unknown form whose label holds carets",
             R"(<RootANXs><ANX Att="7^0^0^a^b"><ANXId Name="D"/><ANXLoc Type="6" Id="1"/></ANX></RootANXs>)"),
    Document("capture text stored without its mark that holds an item mark",
             R"(<RootCaps><ANXCap Att="#x#x&amp;"><ANXId Name="C"/><ANXLoc Id="1"/></ANXCap></RootCaps>)"),
    Document("datum whose label ends like an index trailer once its target is gone",
             R"(<RootANXs><ANX Att="0^0^A:1:;3"><ANXId Name="D"/><ANXLoc Type="5" Id="1"/></ANX></RootANXs>)"),
    Document("datum whose label is a field separator",
             R"(<RootANXs><ANX Att=";"><ANXId Name="D"/><ANXLoc Type="5" Id="1"/></ANX></RootANXs>)"),
    Document("URLs that are hidden-text marks alone",
             R"doc(<RootANXs><ANX Att="t#x&amp;$)#x&amp;$)#x&amp;$)"><ANXId Name="T"/><ANXLoc Type="1" Id="1"/>)doc"
             R"(</ANX></RootANXs>)"),
    // A light object reads its string as a document holds it, without the character, whose neighbours then make a
    // mark; the reader says what is lost.
    {"capture text whose character beyond U+FFFF stands between the halves of an item mark",
     [] {
       return ZEKUnicodeString(
           R"doc(<Nolvane><AnnotationSet><ANXId Name="S"/></AnnotationSet><RootCaps><ANXCap Att="#x&#x1D11E;&amp;$)">)doc"
           R"(<ANXId Name="C"/><ANXLoc Id="1"/></ANXCap></RootCaps></Nolvane>)");
     },
     false,
     {"The attribute string of ANXCap \"C\" holds 1 character(s) that a light document cannot hold, and is read as "
      "\"#x&$)\"\n"}},
    {"text whose character beyond U+FFFF stands between the halves of an item mark",
     [] {
       return ZEKUnicodeString(
           R"(<Nolvane><AnnotationSet><ANXId Name="S"/></AnnotationSet><RootANXs><ANX Att="Burrs#x&#x1D11E;&amp;tail">)"
           R"(<ANXId Name="T"/><ANXLoc Type="1" Id="1"/></ANX></RootANXs></Nolvane>)");
     },
     false,
     {"The attribute string of ANX \"T\" holds 1 character(s) that a light document cannot hold, and is read as "
      "\"Burrs#x&tail\"\n"}},
    {"datum label that ends like an index trailer once its character beyond U+FFFF is lost",
     [] {
       return ZEKUnicodeString(
           R"(<Nolvane><AnnotationSet><ANXId Name="S"/></AnnotationSet><RootANXs><ANX Att="0^0^A:1&#x1D11E;:">)"
           R"(<ANXId Name="D"/><ANXLoc Type="5" Id="1"/></ANX></RootANXs></Nolvane>)");
     },
     false,
     {"The attribute string of ANX \"D\" holds 1 character(s) that a light document cannot hold, and is read as "
      "\"0^0^A:1:\"\n"}},
    {"text whose character beyond U+FFFF stands before the end of an item mark that ends the string",
     [] {
       return ZEKUnicodeString(
           R"(<Nolvane><AnnotationSet><ANXId Name="S"/></AnnotationSet><RootANXs><ANX Att="t#x&#x1D11E;&amp;">)"
           R"(<ANXId Name="T"/><ANXLoc Type="1" Id="1"/><Hyperlinks><HiddenText Text="a#x&amp;$)b"/></Hyperlinks>)"
           R"(</ANX></RootANXs></Nolvane>)");
     },
     false,
     {"The attribute string of ANX \"T\" holds 1 character(s) that a light document cannot hold, and is read as "
      "\"t#x&\"\n"}},
    // A value that the document holds nothing of is left out at once, as it will be from then on.
    {"hyperlink values and a hidden text that are only a character beyond U+FFFF",
     [] {
       return ZEKUnicodeString(
           R"(<Nolvane><AnnotationSet><ANXId Name="S"/></AnnotationSet><RootANXs><ANX Att="t"><ANXId Name="T"/>)"
           R"(<ANXLoc Type="1" Id="1"/><Hyperlinks><Hyperlink AnchorText="a" AddressXmlId="&#x1D11E;" Type="4"/>)"
           R"(<Hyperlink AnchorText="&#x1D11E;" Address="x" Type="0"/><HiddenText Text="&#x1D11E;"/></Hyperlinks>)"
           R"(</ANX></RootANXs></Nolvane>)");
     },
     false,
     {R"(T: a light document cannot hold 1 character(s) of the attribute string, which is written as "t")",
      "A light document cannot hold 1 character(s) of Hyperlink@AddressXmlId, which holds nothing else and is left "
      "out\n",
      "A light document cannot hold 1 character(s) of Hyperlink@AnchorText, which holds nothing else and is left out\n",
      "A light document cannot hold 1 character(s) of HiddenText@Text, which holds nothing else and is left out\n"}},
    // Nor is a mark of the string written with nothing behind it, nor an empty position.
    {"hidden text of only a character beyond U+FFFF, beside no other hyperlink",
     [] {
       return ZEKUnicodeString(
           R"(<Nolvane><AnnotationSet><ANXId Name="S"/></AnnotationSet><RootANXs><ANX Att=" "><ANXId Name="N"/>)"
           R"(<ANXLoc Type="1" Id="1"/><Hyperlinks><HiddenText Text="&#x1D11E;"/></Hyperlinks></ANX></RootANXs>)"
           R"(</Nolvane>)");
     },
     false,
     {R"(N: a light document cannot hold 1 character(s) of the attribute string, which is written as " ")",
      "A light document cannot hold 1 character(s) of HiddenText@Text, which holds nothing else and is left out\n"}},
    {"representation position of only a character beyond U+FFFF",
     [] {
       return ZEKUnicodeString(
           R"(<Nolvane><AnnotationSet><ANXId Name="S"/></AnnotationSet><RootANXs><ANX Att=" "><ANXId Name="N"/>)"
           R"(<ANXLoc Type="1" Id="1"/><RepPos FirstQuadrantPos="a" SecondQuadrantPos="b" ThirdQuadrantPos="c" )"
           R"(FourthQuadrantPos="&#x1D11E;"/></ANX></RootANXs></Nolvane>)");
     },
     false,
     {"A light document cannot hold 1 character(s) of RepPos@FourthQuadrantPos, which holds nothing else and is left "
      "out\n"},
     true},
    // A light set's parameter is left out as an exact set's is.
    {"technological parameter whose number is not finite",
     [] {
       return ZEKUnicodeString(
           R"(<Nolvane><AnnotationSet><ANXId Name="S"/></AnnotationSet><RootAttributes><ANXAttribute Categ="2">)"
           R"(<ANXId Name="T" Uuid="u"/><ANXLoc Type="47" Id="1" Status="1"/>)"
           R"(<Param Name="Thickness" Magnitude="Length" Value="nan"/><Param Name="Note" Magnitude="String" Value="nan"/>)"
           R"(</ANXAttribute></RootAttributes></Nolvane>)");
     },
     false,
     {"The value of \"Thickness\" is not finite (nan), so it is not written\n"}},
    Document("reference frame whose hidden text stands in its string alone",
             R"(<RootRefs><RefFrame Att="A;B;C#x&amp;$)doc"><ANXId Name="F"/><ANXLoc Type="32" Id="1"/></RefFrame>)"
             R"(</RootRefs>)"),
    Document("empty hidden text followed by a URL that opens like one",
             R"(<RootANXs><ANX Att="#x&amp;$)#x&amp;$)x"><ANXId Name="T"/><ANXLoc Type="1" Id="1"/></ANX></RootANXs>)"),

    // An extraction view is written in the plane that it holds, not in the one of its first view, which would move
    // the planes of a chain one view further at each writing and swap them around a cycle.
    Document("chain of extraction views",
             R"(<RootViews><ANXView><ANXId Name="S1"/><ANXLoc Type="4" Id="1"/><Math><Or>1 0 0</Or></Math>)"
             R"(<MultiClipping><Views>2 </Views></MultiClipping></ANXView>)"
             R"(<ANXView><ANXId Name="S2"/><ANXLoc Type="4" Id="2"/><Math><Or>2 0 0</Or></Math>)"
             R"(<MultiClipping><Views>3 </Views></MultiClipping></ANXView>)"
             R"(<ANXView><ANXId Name="S3"/><ANXLoc Type="4" Id="3"/><Math><Or>3 0 0</Or></Math>)"
             R"(<MultiClipping><Views>4 </Views></MultiClipping></ANXView>)"
             R"(<ANXView><ANXId Name="Top"/><ANXLoc Type="1" Id="4"/><Math><Or>0 0 0</Or></Math></ANXView>)"
             R"(</RootViews>)"),
    Document("extraction views that list each other",
             R"(<RootViews><ANXView><ANXId Name="A"/><ANXLoc Type="4" Id="1"/><Math><Or>1 0 0</Or><No>1 0 0</No>)"
             R"(<Di>0 0 1</Di></Math><MultiClipping><Views>2 </Views></MultiClipping></ANXView>)"
             R"(<ANXView><ANXId Name="B"/><ANXLoc Type="4" Id="2"/><Math><Or>2 0 0</Or></Math>)"
             R"(<MultiClipping><Views>1 </Views></MultiClipping></ANXView></RootViews>)"),
    // Each lists the annotations of the other first, in the other's order: a light view writes those it holds first.
    Document("extraction views that list each other and hold their annotations in other orders",
             R"(<RootANXs><ANX Att="a"><ANXId Name="N1"/><ANXLoc Type="1" Id="1"/></ANX>)"
             R"(<ANX Att="b"><ANXId Name="N2"/><ANXLoc Type="1" Id="2"/></ANX></RootANXs>)"
             R"(<RootViews><ANXView><ANXId Name="A"/><ANXLoc Type="4" Id="1"/><ANXs>1 2 </ANXs>)"
             R"(<MultiClipping><Views>2 </Views></MultiClipping></ANXView>)"
             R"(<ANXView><ANXId Name="B"/><ANXLoc Type="4" Id="2"/><ANXs>2 1 </ANXs>)"
             R"(<MultiClipping><Views>1 </Views></MultiClipping></ANXView></RootViews>)"),
    // The id 3 finds its last holder, so that Far and the second X list each other.
    Document("extraction views that share an id",
             R"(<RootViews><ANXView><ANXId Name="Far"/><ANXLoc Type="4" Id="1"/><Math><Or>9 0 0</Or></Math>)"
             R"(<MultiClipping><Views>3 </Views></MultiClipping></ANXView>)"
             R"(<ANXView><ANXId Name="X"/><ANXLoc Type="1" Id="3"/><Math><Or>0 0 0</Or><No>0 0 1</No>)"
             R"(<Di>0 1 0</Di></Math></ANXView>)"
             R"(<ANXView><ANXId Name="X"/><ANXLoc Type="4" Id="3"/><Math><Or>10</Or></Math>)"
             R"(<MultiClipping><Views>1 </Views></MultiClipping></ANXView></RootViews>)"),

    // What the format cannot hold changes with the first rewrite, and only then.
    Exact(
        "NOA whose own URL opens like a trailing text",
        [] {
          exact::Annotation noa = Annotation(TypeCode::kNoa);
          noa.values = exact::Note{.text = "n", .url = ";own"};
          return exact::Set{.annotations = {noa}};
        },
        true),
    Exact("flag note whose URL opens like a trailing text",
          [] {
            exact::Annotation note = Annotation(TypeCode::kFlagNote);
            note.values = exact::Note{.text = "n", .url = ";own"};
            return exact::Set{.annotations = {note}};
          }),
    Exact(
        "URL that opens like a hidden text, of an object without one",
        [] {
          exact::Annotation text = Annotation(TypeCode::kText, {.urls = {"$)u"}});
          text.values = exact::Note{.text = "t"};
          return exact::Set{.annotations = {text}};
        },
        true),
    // A target whose sizes are written keeps its label whole.
    Exact("circle target whose label holds a caret",
          [] {
            exact::Annotation target = Annotation(TypeCode::kDatumTarget);
            target.values = exact::Target{.label = "a^b", .area = exact::Area::Circle, .size = 2};
            return exact::Set{.annotations = {target}};
          }),
};

TEST(Rewrites, DoNotChangeADocumentFromTheSecondOn) {
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.name);
    const ScopedEnv positions("ZEK_NOL_LIGHT_REP_POSITION", row.rep_positions ? "1" : nullptr);
    ZEKUnicodeString first;
    {
      const LogCapture reports;
      first = row.first();
      EXPECT_EQ(reports.Count(": the attribute string cannot hold the ") > 0, row.beyond_the_format);
    }
    // From the second writing on, nothing is beyond the format: what the second says, the third does not.
    ZEKUnicodeString second;
    {
      const LogCapture says;
      second = Rewritten(first);
      std::vector<std::string> lines;
      for (const std::string& line : says.Lines()) {
        const std::string prefix = "ZEKANXLightModelBuilderBase::ExtractAttributes ";
        lines.push_back(line.starts_with(prefix) ? line.substr(prefix.size(), line.size() - prefix.size() - 1) : line);
      }
      EXPECT_EQ(lines, row.second_says);
    }
    const ZEKUnicodeString third = Rewritten(second);
    EXPECT_EQ(FirstDifference(second.ToUtf8(), third.ToUtf8()), "");
    EXPECT_THAT(NonFiniteNumbers(second), testing::IsEmpty());
    EXPECT_THAT(NonFiniteNumbers(third), testing::IsEmpty());
  }
}

}  // namespace
