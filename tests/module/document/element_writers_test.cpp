/*
 * Feeds the element writers of ZEKANXLightUtil with complete, minimal and faulty input and
 * compares the XML they append under the root. Plain structs hold the arguments of the larger
 * writers, an overload of Write() passes each on, and Xml() or After() checks the result code and
 * the number of log reports before returning the text. Written() serializes the document and then
 * starts a new one, so a test that writes several elements before calling it gets them together,
 * in call order. Numbered values such as "v3" show in the expected XML which input reached which
 * place.
 */
#include "platform/xml/reader.h"
#include "suite/services/components.h"
#include "suite/services/engineering_symbol.h"
#include "suite/services/reference_standard.h"
#include "suite/services/thumbnail_switch.h"
#include "tests/module/document/document_fixture.h"

namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using Text = ZEKUnicodeString;
using Texts = ZEKListValZEKUnicodeString;
using Hyperlinks = ZEKANXLightUtil::Hyperlinks;
using Filterings = ZEKANXLightUtil::Filterings;
using Objects = ZEKListValZEKBaseUnknown_var;

/// "v1", "v2" and so on: each entry tells its position.
Texts Numbered(int count, const std::string& prefix = "v") {
  // Positions count from 1, as the lists' own index does: Numbered(3) is "v1", "v2", "v3", and
  // index 3 reads "v3".
  Texts texts;
  for (int position = 1; position <= count; ++position) texts.Append(prefix + std::to_string(position));
  return texts;
}

Ref<HyperlinkCompExtLinks> Link(const char* anchor, const char* address, int type) {
  return Make<HyperlinkCompExtLinks>(anchor, address, type);
}
// A cut of 0 is written as Cut="0"; with 1 or -1 the attribute is left out, as FullAndLeastCapture
// shows.
Ref<FilteringInfo> Shown(const char* identifier, int cut) { return Make<FilteringInfo>(identifier, 1, cut); }

// The inputs of the writers; what is not given makes the smallest element.
struct Annotation {
  // Nine is the smallest accepted count. Further values fill optional places: the tenth
  // AssociatedANXs, the eleventh SubType, and the thirteenth to sixteenth the positions in RepPos.
  Texts values = Numbered(9);
  Text ttrs, group, rep_3d, alternative_rep, rep_2d, validation, movable, contact, basic_dimensions, dimensioned,
      dimensioned_geometries, external, projection, frame_shown, size, torus, thumbnail;
  Hyperlinks links;
  Text hidden;
  // Blanking needs a colour as well: set to 1 with the null default below, it makes the writer
  // refuse the whole annotation.
  ZEKBoolean blanking = 0;
  int blank_mode = 0;
  // Not owned. It points to the red, green and blue values, which must outlive the call to
  // Write().
  const float* color = nullptr;
  ZEKBoolean parallel = 0, zoomable = 0;
  // The two defaults differ in effect: a free state of -1 leaves its element out, while consumable
  // is written even as Consumable="-1".
  int free_state = -1, consumable = -1;
  // One criticity belongs to each message. If the counts differ, no Failures element is written,
  // and nothing is reported.
  Texts messages, criticities;
  int unequally_disposed = -1;
  Text complementary;
  // Either list may be empty; otherwise the first needs exactly five entries and the second
  // exactly two.
  Texts auxiliary, restricted;
  Text surface_normal;
};

// Input of the set writer. Its list of values must have exactly nine entries; eight and ten are
// both refused.
struct Set {
  Texts values = Numbered(9);
  // The XML identifiers form one path, separated by single blanks: "7 12" becomes two OccId
  // elements.
  Text relation_id, xml_ids;
  Hyperlinks links;
  Text hidden;
  Objects standards;
  Text thumbnail;
  ZEKBoolean uncut = 0;
};

// Input of the view writer. The default version "0" leaves the Version attribute out, whereas "2"
// is written.
struct View {
  Texts values = Numbered(5);
  Text version = "0", annotations;
  // Empty or three entries. Without entries the three children of Math hold a single blank; two
  // entries are refused.
  Texts plane;
  Text rep, hatch, thumbnail;
  // The lists have their own layouts: a section may vary in length, while a circle takes two
  // entries and a reframe area four.
  Texts section, circle, polygon, reframe;
  Hyperlinks links;
  Text hidden;
};

// Input of the capture writer, which needs eleven values. Its version behaves differently from a
// view's: "0" is raised to "1", and "00" is kept as given.
struct Capture {
  Texts values = Numbered(11);
  Text version = "0", annotations, views, hatch, alternative_rep, rep_3d;
  // A camera is absent, external with eight entries, or whole with thirteen; seven are refused.
  Texts camera, hidden_bodies;
  // The visible geometries are written only if `uncut` is set; without it they are dropped without
  // a report.
  Filterings bodies, geometries, by_relation_id, by_xml_id;
  Text view_mode, thumbnail;
  ZEKBoolean favourite = 0, uncut = 0;
  Hyperlinks links;
  Text hidden;
};

// Input of the TTRS writer. Entries at the same position of the two identifier lists and the
// external paths together make one GeomLink.
struct Ttrs {
  Texts values = Numbered(3), paths, xml_ids, relation_ids, external_paths;
  Text geometries;
};

class Writers : public DocumentFixture {
 protected:
  // The overloads let Xml() and After() take any of the input structs. The order of arguments is
  // the writer's, with the output node in the middle, not the order of the fields.
  HRESULT Write(const Annotation& a) {
    return util_.CreateANXAnnotNewNode(
        root_, a.values, a.ttrs, a.group, a.rep_3d, a.alternative_rep, a.rep_2d, a.validation, a.movable, a.contact,
        a.basic_dimensions, a.dimensioned, a.dimensioned_geometries, a.external, a.projection, a.frame_shown, a.size,
        a.torus, a.thumbnail, a.links, a.hidden, node_, a.blanking, a.blank_mode, a.color, a.parallel, a.zoomable,
        a.free_state, a.consumable, a.messages, a.criticities, a.unequally_disposed, a.complementary, a.auxiliary,
        a.restricted, a.surface_normal);
  }
  HRESULT Write(const Set& s) {
    // The writer takes its output node before the standards, the thumbnail and the uncut flag.
    return util_.CreateANXSetNewNode(root_, s.values, s.relation_id, s.xml_ids, s.links, s.hidden, node_, s.standards,
                                     s.thumbnail, s.uncut);
  }
  HRESULT Write(const View& v) {
    return util_.CreateANXViewNewNode(root_, v.values, v.version, v.annotations, v.plane, v.rep, v.hatch, v.thumbnail,
                                      v.section, v.circle, v.polygon, v.reframe, v.links, v.hidden, node_);
  }
  HRESULT Write(const Capture& c) {
    // The writer changes the version it is given, so it works on a member copy: the input stays
    // constant, and a test can read the new value afterwards.
    version_ = c.version;
    return util_.CreateANXCaptureNewNode(root_, c.values, version_, c.annotations, c.views, c.hatch, c.alternative_rep,
                                         c.rep_3d, c.camera, c.hidden_bodies, c.bodies, c.geometries, c.by_relation_id,
                                         c.by_xml_id, c.view_mode, c.thumbnail, c.favourite, c.uncut, c.links, c.hidden,
                                         node_);
  }
  HRESULT Write(const Ttrs& t) {
    // The fifth argument, an empty list, is not covered by the struct.
    return util_.CreateTTRSNewNode(root_, t.values, t.paths, t.xml_ids, t.relation_ids, {}, t.external_paths,
                                   t.geometries, node_);
  }

  /// The element, which must be written with that result and that many reports.
  template <class Input>
  std::string Xml(const Input& input, int reports = 0, HRESULT result = S_OK) {
    // The capture must exist before Write() runs, otherwise the reports of the writer would not be
    // counted.
    const LogCapture log;
    EXPECT_EQ(Write(input), result);
    EXPECT_EQ(log.Count(), reports);
    // Also starts a new document, so the next call finds an empty root.
    return Written();
  }

  /// What follows the first `marker` in the element, without the element's end tag.
  template <class Input>
  std::string After(const std::string& marker, const Input& input, int reports = 0, HRESULT result = S_OK) {
    // With kEndOfLeastAnnotation as the marker, the result is whatever stands between the second
    // Rep and "</ANX>", which is empty for an annotation without optional children.
    const std::string xml = Xml(input, reports, result);
    const std::size_t start = xml.find(marker) + marker.size();
    return xml.substr(start, xml.rfind("</") - start);
  }

  // Holds the version of the last capture written, as the writer left it.
  Text version_;
};

// The last obligatory child of each element. Optional children follow it, so After() can cut the
// fixed part away; a change to the smallest element must be repeated here.
constexpr const char* kEndOfLeastAnnotation = R"(<Rep Type="2"><Buf/></Rep>)";
constexpr const char* kEndOfLeastView = R"(<Rep Type="4"><Buf/></Rep>)";
constexpr const char* kEndOfLeastTtrs = R"(Status=""/>)";

TEST_F(Writers, FullAnnotation) {
  // Without this variable RepPos would be missing from the result below.
  const ScopedEnv positions("ZEK_NOL_LIGHT_REP_POSITION");
  const float color[] = {0.5F, 0.1F, 1};
  Texts values = Numbered(16);
  // The index counts from 1, so this replaces "v12" by the flag for RepPos and leaves "v13" to
  // "v16" as the four positions.
  values[12] = "1";
  // Initialized by position, so the entries must follow the order of the fields in Annotation; a
  // field inserted there shifts all that come after it.
  const Annotation full{values,
                        "1 2 ",
                        "3 ",
                        "3D",
                        "Alt",
                        "2D",
                        "valid",
                        "move",
                        "contact",
                        "4 5",
                        "6",
                        "7",
                        "8",
                        "proj",
                        "shown",
                        "size",
                        "torus",
                        "Png",
                        {Link("a", "b", 0)},
                        "hidden",
                        1,
                        2,
                        color,
                        2,
                        0,
                        1,
                        0,
                        {"one\ntwo", "three"},
                        {"c1", "c2"},
                        0,
                        "9 ",
                        Numbered(5, "x"),
                        Numbered(2, "r"),
                        "Nor"};
  // Some inputs change on the way: parallel 2 is written as "1", the line break in "one\ntwo"
  // makes two Description elements, and 0.1F appears as "0.1". "4 5" and "6" come from separate
  // inputs but share the name BasicDimANX.
  EXPECT_EQ(Xml(full), OneLine(R"(
    <ANX Val="v2" Def="v5" Ref="v6" Att="v9" Consumable="0" UnequallyDisposedTolZone="0">
      <ANXId Name="v3" Uuid="v8"/>
      <ANXLoc Type="v1" SubType="v11" Id="v4" Status="v7" ValStr="valid"/>
      <TTRS>1 2 </TTRS>
      <Grou>3 </Grou>
      <Rep Type="3"><Buf>3D</Buf><AlternativeTextBuf>Alt</AlternativeTextBuf></Rep>
      <Rep Type="2"><Buf>2D</Buf></Rep>
      <AssociatedANXs>v10</AssociatedANXs>
      <RepPos FirstQuadrantPos="v13" SecondQuadrantPos="v14" ThirdQuadrantPos="v15" FourthQuadrantPos="v16"/>
      <Movable Direction="move"/>
      <Contact Feature="contact"/>
      <BasicDimANX>4 5</BasicDimANX>
      <BasicDimANX>6</BasicDimANX>
      <BasicDimCG>7</BasicDimCG>
      <ExtCG>8</ExtCG>
      <ProjExt Feat="proj" DRFShow="shown"/>
      <TheoSize Feat="size" TorusFeat="torus"/>
      <ShiftTolZoneThumbnail><Buf>Png</Buf></ShiftTolZoneThumbnail>
      <BlankingProperties BlankMode="2"><BackGroundColor R="0.5" G="0.1" B="1"/></BlankingProperties>
      <ParallelOnScreen IsParallel="1" IsZoomable="0"/>
      <FreeStateProperty FreeState="1"/>
      <Hyperlinks><Hyperlink AnchorText="a" Address="b" Type="0"/><HiddenText Text="hidden"/></Hyperlinks>
      <Failures>
        <Failure Criticity="c1"><Description>one</Description><Description>two</Description></Failure>
        <Failure Criticity="c2"><Description>three</Description></Failure>
      </Failures>
      <ComplementaryFeatures>9 </ComplementaryFeatures>
      <AuxFeatIndicator>
        <OrientationPlaneDF>x1</OrientationPlaneDF>
        <OrientationPlaneAngleCG>x2</OrientationPlaneAngleCG>
        <OrientationPlaneAngleTED>x3</OrientationPlaneAngleTED>
        <IntersectionPlaneDF>x4</IntersectionPlaneDF>
        <CollectionPlaneDF>x5</CollectionPlaneDF>
      </AuxFeatIndicator>
      <SCSRestrictedArea><UpperLimit>r1</UpperLimit><LowerLimit>r2</LowerLimit></SCSRestrictedArea>
      <SurfaceNormalRep><Buf>Nor</Buf></SurfaceNormalRep>
    </ANX>)"));
  // The node handle still reads its element although Written() has already started another
  // document.
  EXPECT_EQ(ZEKXmlElement(node_).Name(), "ANX");
}

TEST_F(Writers, LeastAnnotation) {
  // Empty texts still make TTRS, Grou and both Rep elements, whereas SubType and
  // UnequallyDisposedTolZone are left out.
  EXPECT_EQ(Xml(Annotation{}), OneLine(R"(
    <ANX Val="v2" Def="v5" Ref="v6" Att="v9" Consumable="-1">
      <ANXId Name="v3" Uuid="v8"/><ANXLoc Type="v1" Id="v4" Status="v7"/>
      <TTRS/><Grou/><Rep Type="3"><Buf/></Rep><Rep Type="2"><Buf/></Rep>
    </ANX>)"));
}

TEST_F(Writers, AnnotationChildrenFollowTheirConditions) {
  struct Case {
    Annotation input;
    const char* xml;
    int reports = 0;  ///< a character that XML cannot hold is reported
  };
  // A missing half drops only its attribute, as in ProjExt. Messages are split at line breaks and
  // empty pieces are skipped: "\na\n\nb\1\n" gives "a" and "b", and the control character is lost
  // with one report. A message without text still gets one empty Description. Five empty auxiliary
  // entries make no element, and an empty upper limit leaves only the lower.
  const Case cases[] = {
      {{.frame_shown = "1", .size = "2"}, R"(<ProjExt DRFShow="1"/><TheoSize Feat="2"/>)"},
      {{.parallel = 1, .zoomable = 1, .free_state = 2}, ""},
      {{.free_state = 0}, R"(<FreeStateProperty FreeState="0"/>)"},
      {{.messages = {"a", "b"}, .criticities = {"1"}}, ""},
      {{.messages = {"", "\n", "\na\n\nb\1\n"}, .criticities = {"1", "2", "3"}},
       R"(
        <Failures>
          <Failure Criticity="1"><Description/></Failure>
          <Failure Criticity="2"><Description/></Failure>
          <Failure Criticity="3"><Description>a</Description><Description>b</Description></Failure>
        </Failures>)",
       1},
      {{.auxiliary = {"", "", "", "", ""}, .restricted = {"", "2"}},
       "<SCSRestrictedArea><LowerLimit>2</LowerLimit></SCSRestrictedArea>"},
  };
  for (const auto& [input, xml, reports] : cases) EXPECT_EQ(After(kEndOfLeastAnnotation, input, reports), OneLine(xml));
}

TEST_F(Writers, RepPositionsNeedTheSwitchTheFlagAndAllFour) {
  // With 15 values the fourth position is missing, while the flag at index 12 is there.
  Texts flagged = Numbered(16), too_few = Numbered(15);
  flagged[12] = too_few[12] = "1";
  // The flag and all four positions are given, but the variable is not yet set, so this must come
  // before the next line.
  EXPECT_THAT(Xml(Annotation{flagged}), Not(HasSubstr("RepPos")));
  const ScopedEnv positions("ZEK_NOL_LIGHT_REP_POSITION");
  for (const Texts& values : {too_few, Numbered(16)}) EXPECT_THAT(Xml(Annotation{values}), Not(HasSubstr("RepPos")));
}

TEST_F(Writers, AGroupOfTheWrongSizeEndsTheAnnotation) {
  // Four auxiliary entries instead of five, then three limits instead of two. The parts after the
  // wrong group are valid, to show that they are not written either.
  const Annotation cases[] = {
      {.complementary = "1", .auxiliary = {"", "", "", ""}, .restricted = Numbered(2), .surface_normal = "Nor"},
      {.complementary = "1", .restricted = Numbered(3), .surface_normal = "Nor"},
  };
  for (const Annotation& input : cases) {
    // The element is not taken back: what was written before the wrong group stays in the
    // document, although the call fails with one report.
    EXPECT_THAT(Xml(input, 1, E_UNEXPECTED), EndsWith("</ComplementaryFeatures></ANX>"));
  }
}

TEST_F(Writers, FullAndLeastSet) {
  // The plain object is no reference standard, so it yields no Standard element but accounts for
  // the one report expected. The other writes its arguments as Code, Year and Title.
  const Objects standards = {Make<ZEKObject>(), Make<ZEKANXAnnotSetReferenceStd>("ISO 8015", "2011", "Fundamentals")};
  EXPECT_EQ(Xml(Set{Numbered(9), "42", "7 12", {}, "hidden", standards, "Png", 2}, 1), OneLine(R"(
    <AnnotationSet Standard="v2" ParentStandard="v9" ContextType="v7" SpecificationType="v8" UncutSupport="1">
      <ANXId Name="v1" Uuid="v5" Att="v6"/>
      <ANXLoc Type="v3" Id="" Status="v4"/>
      <FCRelId>42</FCRelId>
      <FCXmlId><OccId>7</OccId><OccId>12</OccId></FCXmlId>
      <Standards><Standard Title="Fundamentals" Year="2011" Code="ISO 8015"/></Standards>
      <Hyperlinks><HiddenText Text="hidden"/></Hyperlinks>
      <ShiftTolZoneThumbnail><ShiftTolZoneThumbnailImage>Png</ShiftTolZoneThumbnailImage></ShiftTolZoneThumbnail>
    </AnnotationSet>)"));
  EXPECT_EQ(ZEKXmlElement(node_).Name(), "AnnotationSet");
  // Relation identifier, path, standards, links and thumbnail have no empty form: without input
  // their elements are absent.
  EXPECT_EQ(Xml(Set{}), OneLine(R"(
    <AnnotationSet Standard="v2" ParentStandard="v9" ContextType="v7" SpecificationType="v8">
      <ANXId Name="v1" Uuid="v5" Att="v6"/><ANXLoc Type="v3" Id="" Status="v4"/>
    </AnnotationSet>)"));
}

TEST_F(Writers, AnOccurrencePathStopsAtAnEmptyIdentifier) {
  // Only a blank separates, so "7\t8" is one identifier. In "7  8" the second identifier is empty:
  // it is written as an empty OccId, and the 8 is lost. A blank at the end is reported but adds no
  // element.
  const std::tuple<const char*, const char*, int> cases[] = {
      {"7\t8", "<OccId>7\t8</OccId>", 0},
      {"7 8 ", "<OccId>7</OccId><OccId>8</OccId>", 1},
      {"7  8", "<OccId>7</OccId><OccId/>", 1},
      {" 7", "<OccId/>", 1},
  };
  for (const auto& [path, xml, reports] : cases) {
    EXPECT_EQ(After("<FCXmlId>", Set{.xml_ids = path}, reports), xml + std::string("</FCXmlId>"));
  }
}

TEST_F(Writers, OccurrencesAreTracedOnRequest) {
  // Starts before both writes, so that the silence of the first, made without the variable, is
  // checked too.
  testing::internal::CaptureStderr();
  Xml(Set{.xml_ids = "1"});
  const ScopedEnv traces("ZEK_NOL_ASSY_COMP_LINKS_TRACES");
  // The "%s" must come out unchanged, which shows that an identifier is printed as text and not
  // used as a format.
  Xml(Set{.xml_ids = "7 %s"});
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "ZEKANXLightUtil::CreateANXCaptureNewNode OccId created with value: 7\n"
            "ZEKANXLightUtil::CreateANXCaptureNewNode OccId created with value: %s\n");
}

TEST_F(Writers, FullAndLeastStandardNorms) {
  // The second argument does not appear in the XML; the font and the name do.
  const auto symbol = [](const char* name) { return Make<ZEKANXEngineeringSymbol>("GPS", "not written", name); };
  // The null and the plain object between the two symbols make no Symbol element, and the symbol
  // after them is still written.
  const Objects linear = {symbol("GG"), nullptr, Make<ZEKObject>(), symbol("E")};
  const LogCapture log;
  // A flag precedes each of the last four texts. Here the one for "all" is 0, so form, orientation
  // and location are written separately.
  EXPECT_EQ(util_.CreateANXStandardNormsNode(root_, "Lin", "LinAlt", "Ang", "AngAlt", linear, {symbol("LC")}, "fc", 0,
                                             "all", 1, "form", 1, "orientation", 1, "location"),
            S_OK);
  EXPECT_EQ(log.Count(), 3);
  EXPECT_EQ(Written(), OneLine(R"(
    <StandardNorms>
      <DefaultSpec Code="ISO 14405" SubType="Linear" Type="SizeOperator"><Value>
        <Buf>Lin</Buf><AlternativeTextBuf>LinAlt</AlternativeTextBuf>
        <Spec><Symbol Name="GG" Font="GPS"/><Symbol Name="E" Font="GPS"/></Spec>
      </Value></DefaultSpec>
      <DefaultSpec Code="ISO 14405" SubType="Angular" Type="SizeOperator"><Value>
        <Buf>Ang</Buf><AlternativeTextBuf>AngAlt</AlternativeTextBuf><Spec><Symbol Name="LC" Font="GPS"/></Spec>
      </Value></DefaultSpec>
      <DefaultSpec Code="ISO 1101 FC" SubType="General" Type="FormAssociation"><Value>fc</Value></DefaultSpec>
      <DefaultSpec Code="ISO 1101 TFF" SubType="Form" Type="ToleranceFeatureFiltering"><Value>form</Value></DefaultSpec>
      <DefaultSpec Code="ISO 1101 TFO" SubType="Orientation" Type="ToleranceFeatureFiltering">
        <Value>orientation</Value>
      </DefaultSpec>
      <DefaultSpec Code="ISO 1101 TFL" SubType="Location" Type="ToleranceFeatureFiltering">
        <Value>location</Value>
      </DefaultSpec>
    </StandardNorms>)"));

  // Left open at the end, because the two expectations below append different endings. Size
  // operators and form association are written even without any text.
  const std::string least = OneLine(R"(
    <StandardNorms>
      <DefaultSpec Code="ISO 14405" SubType="Linear" Type="SizeOperator"><Value><Buf/></Value></DefaultSpec>
      <DefaultSpec Code="ISO 14405" SubType="Angular" Type="SizeOperator"><Value><Buf/></Value></DefaultSpec>
      <DefaultSpec Code="ISO 1101 FC" SubType="General" Type="FormAssociation"><Value/></DefaultSpec>)");
  // Gives all four flags the same value. Writing out the document at the end keeps the two calls
  // apart.
  const auto with_flags = [&](ZEKBoolean flag) {
    util_.CreateANXStandardNormsNode(root_, "", "", "", "", {}, {}, "", flag, "all", flag, "f", flag, "o", flag, "l");
    return Written();
  };
  EXPECT_EQ(with_flags(0), least + "</StandardNorms>");
  // The flag for "all" outranks the other three: although they are set as well, only the "All"
  // entry is written.
  EXPECT_EQ(with_flags(1), least + OneLine(R"(
      <DefaultSpec Code="ISO 1101 TF" SubType="All" Type="ToleranceFeatureFiltering"><Value>all</Value></DefaultSpec>
    </StandardNorms>)"));
}

TEST_F(Writers, TheTypeOfAHyperlinkNamesItsAddress) {
  // Type 0 writes the address as Address, 6 as AddressRelId and 4 as AddressXmlId. Type 8 writes
  // the type but drops the "9". An empty anchor or address leaves its attribute out, and a null
  // link still makes an empty Hyperlink, so positions are kept.
  const Hyperlinks links = {Link("a", "http://x/?a&b", 0),
                            Link("", "5", 6),
                            Link("b", "7 8", 4),
                            Link("c", "9", 8),
                            Link("", "", -2),
                            nullptr};
  const LogCapture log;
  EXPECT_EQ(util_.CreateNodeHyperlinksNode(root_, links, ""), S_OK);
  // Called directly, the writer makes an empty Hyperlinks element; the element writers leave it
  // out when there is neither a link nor a hidden text.
  EXPECT_EQ(util_.CreateNodeHyperlinksNode(root_, {}, ""), S_OK);
  EXPECT_EQ(log.Count(), 1);
  EXPECT_EQ(Written(), OneLine(R"(
    <Hyperlinks>
      <Hyperlink AnchorText="a" Address="http://x/?a&amp;b" Type="0"/>
      <Hyperlink AddressRelId="5" Type="6"/>
      <Hyperlink AnchorText="b" AddressXmlId="7 8" Type="4"/>
      <Hyperlink AnchorText="c" Type="8"/>
      <Hyperlink Type="-2"/>
      <Hyperlink/>
    </Hyperlinks>
    <Hyperlinks/>)"));
}

TEST_F(Writers, FullAndLeastView) {
  // The section shows its layout: "s1" is the Inverted attribute, "s2" and "s3" are origin and
  // normal, the last entry is Views, and whatever lies between, here "s4" and "s5", becomes
  // points.
  const View full{Numbered(5),
                  "2",
                  "1 2 ",
                  Numbered(3, "p"),
                  "Rep",
                  "Hatch",
                  "Png",
                  Numbered(6, "s"),
                  Numbered(2, "c"),
                  Numbered(3, "g"),
                  Numbered(4, "r"),
                  {Link("a", "", 0)}};
  EXPECT_EQ(Xml(full), OneLine(R"(
    <ANXView Version="2">
      <ANXId Name="v2" Uuid="v4" Att="v5"/>
      <ANXLoc Type="v1" Id="v3" Status=""/>
      <ANXs>1 2 </ANXs>
      <Math><Or>p1</Or><No>p2</No><Di>p3</Di></Math>
      <Rep Type="3"><Buf>Rep</Buf></Rep>
      <Rep Type="4"><Buf>Hatch</Buf></Rep>
      <Thumbnail><Buf>Png</Buf></Thumbnail>
      <MultiClipping Inverted="s1">
        <SketchOrigin>s2</SketchOrigin><SketchNormal>s3</SketchNormal>
        <PointsDef><Point>s4</Point><Point>s5</Point></PointsDef><Views>s6</Views>
      </MultiClipping>
      <CircularClipping><Center>c1</Center><Radius>c2</Radius></CircularClipping>
      <PolygonalClipping><Point>g1</Point><Point>g2</Point><Point>g3</Point></PolygonalClipping>
      <ReframeArea CornerX="r1" CornerY="r2" Width="r3" Length="r4"/>
      <Hyperlinks><Hyperlink AnchorText="a" Type="0"/></Hyperlinks>
    </ANXView>)"));
  EXPECT_EQ(ZEKXmlElement(node_).Name(), "ANXView");
  EXPECT_EQ(Xml(View{}), OneLine(R"(
    <ANXView>
      <ANXId Name="v2" Uuid="v4" Att="v5"/><ANXLoc Type="v1" Id="v3" Status=""/><ANXs/>
      <Math><Or> </Or><No> </No><Di> </Di></Math><Rep Type="3"><Buf/></Rep><Rep Type="4"><Buf/></Rep>
    </ANXView>)"));
}

TEST_F(Writers, ShortClippingListsOfAViewAreNotOverread) {
  // A circle of three entries, a polygon of two points and a reframe area of three entries are
  // dropped without a report.
  EXPECT_EQ(After(kEndOfLeastView, View{.circle = Numbered(3), .polygon = Numbered(2), .reframe = Numbered(3)}), "");
  EXPECT_EQ(
      After(kEndOfLeastView, View{.section = {"1"}, .circle = Numbered(1)}, 2),
      R"(<MultiClipping Inverted="1"><SketchOrigin/><SketchNormal/><PointsDef/><Views>1</Views></MultiClipping>)");
}

TEST_F(Writers, FullAndLeastCapture) {
  // The version "00" tells a text comparison from a numeric one: it is not "0", so it is kept. The
  // null among the bodies makes an empty VisibleBodyInst.
  const Capture full{Numbered(11),
                     "00",
                     "1 2 ",
                     "3 ",
                     "Hatch",
                     "Alt",
                     "3D",
                     Numbered(13, "c"),
                     {"4 ", "5 "},
                     {Shown("6 ", 0), Shown("7 ", -1), nullptr},
                     {Shown("8", 0)},
                     {Shown("9", 1)},
                     {Shown("10 11", 0)},
                     "mode",
                     "Png",
                     2,
                     1,
                     {},
                     "hidden"};
  EXPECT_EQ(Xml(full, 1), OneLine(R"(
    <ANXCap ActVie="v2" ClipPla="v3" ActVieSt="v9" Att="v6" ViewMode="mode" Version="00" FeatureVersion="2"
            InstMngt="v10" RepMngt="v11" FavCtxMngt="1">
      <ANXId Name="v4" Uuid="v5"/>
      <ANXLoc Type="" Id="v1" Status=""/>
      <ANXs>1 2 </ANXs><Views>3 </Views><CGs>v7</CGs><Caps>v8</Caps>
      <Cam Angle="c5" Zoom="c6" Type="c7" Nature="c8" Mode="c9">
        <Po>c1</Po><Di>c2</Di><Ze>c3</Ze><Ta>c4</Ta><PoRe>c10</PoRe><DiRe>c11</DiRe><ZeRe>c12</ZeRe><TaRe>c13</TaRe>
      </Cam>
      <Rep Type="3"><Buf>3D</Buf><AlternativeTextBuf>Alt</AlternativeTextBuf></Rep>
      <Rep Type="2"><Buf>Hatch</Buf></Rep>
      <Thumbnail><Buf>Png</Buf></Thumbnail>
      <HiddenBodyInst>4 </HiddenBodyInst><HiddenBodyInst>5 </HiddenBodyInst>
      <VisibleBodyInst Cut="0">6 </VisibleBodyInst><VisibleBodyInst>7 </VisibleBodyInst><VisibleBodyInst/>
      <VisibleCG Cut="0">8</VisibleCG>
      <VisibleCompRelId>9</VisibleCompRelId>
      <VisibleCompXmlId Cut="0"><OccId>10</OccId><OccId>11</OccId></VisibleCompXmlId>
      <Hyperlinks><HiddenText Text="hidden"/></Hyperlinks>
    </ANXCap>)"));
  // The geometry is given but `uncut` is not, so no VisibleCG appears.
  EXPECT_EQ(Xml(Capture{.geometries = {Shown("only with uncut support", 0)}}), OneLine(R"(
    <ANXCap ActVie="v2" ClipPla="v3" ActVieSt="v9" Att="v6" Version="1" FeatureVersion="2"
            InstMngt="v10" RepMngt="v11" FavCtxMngt="0">
      <ANXId Name="v4" Uuid="v5"/><ANXLoc Type="" Id="v1" Status=""/><ANXs/><Views/><CGs>v7</CGs><Caps>v8</Caps>
      <Rep Type="3"><Buf/></Rep><Rep Type="2"><Buf/></Rep>
    </ANXCap>)"));
  // The writer hands the raised version back through its argument: "0" went in, "1" came out and
  // was also written.
  EXPECT_EQ(version_, "1");
}

TEST_F(Writers, AnInternalCameraIsWrittenOnlyWhole) {
  // Twelve entries are one short of a whole camera, so the result equals that of eight: no Mode
  // and none of the four children that "c10" to "c13" would fill.
  for (const int size : {8, 12}) {
    EXPECT_THAT(Xml(Capture{.camera = Numbered(size, "c")}),
                HasSubstr(R"(Nature="c8"><Po>c1</Po><Di>c2</Di><Ze>c3</Ze><Ta>c4</Ta></Cam>)"));
  }
}

TEST_F(Writers, ThumbnailsOfViewsAndCapturesNeedTheSwitchAndNoVeto) {
  const auto expect_thumbnails = [&](bool written) {
    // Looks for the text itself, which no other input here contains, so the same check serves both
    // elements.
    EXPECT_EQ(Xml(View{.thumbnail = "Png"}).find("Png") != std::string::npos, written);
    EXPECT_EQ(Xml(Capture{.thumbnail = "Png"}).find("Png") != std::string::npos, written);
  };
  // Either mode alone is enough to have thumbnails written; with neither there are none.
  for (const auto& [modes, written] :
       {std::pair{ThumbnailModes{true, false}, true}, {{false, true}, true}, {{false, false}, false}}) {
    const ThumbnailModes before = SetThumbnailModes(modes);
    expect_thumbnails(written);
    {
      // The variable overrules the modes. Its own block ends the veto before the next pair of
      // modes is tried.
      const ScopedEnv veto("ZEK_NOL_K507_ORBML_HPR_NO_THUMBNAILS");
      expect_thumbnails(false);
    }
    // The modes outlast the test, so they are put back on each pass; a failed EXPECT does not skip
    // this.
    SetThumbnailModes(before);
  }
  // Replaces the component behind the switch by nothing, and a switch that cannot be obtained
  // counts as off.
  const ScopedComponent missing(ComponentName(kThumbnailSwitch), nullptr);
  expect_thumbnails(false);
}

TEST_F(Writers, FullAndLeastTtrs) {
  // An empty path still makes an empty GeoP. The first link combines "7 12", "41" and "1 ", the
  // second "9", "42" and "2 ".
  EXPECT_EQ(Xml(Ttrs{Numbered(3), {"12 3 ", ""}, {"7 12", "9"}, {"41", "42"}, {"1 ", "2 "}, "2 5 "}), OneLine(R"(
    <TTRS>
      <ANXId Name="v1" Uuid="v3"/><ANXLoc Type="" Id="v2" Status=""/>
      <GeoP>12 3 </GeoP><GeoP/>
      <GeomLink>
        <CompXmlId><OccId>7</OccId><OccId>12</OccId></CompXmlId><CompRelId>41</CompRelId><ExtGeomPath>1 </ExtGeomPath>
      </GeomLink>
      <GeomLink><CompXmlId><OccId>9</OccId></CompXmlId><CompRelId>42</CompRelId><ExtGeomPath>2 </ExtGeomPath></GeomLink>
      <ReferencedCGs>2 5 </ReferencedCGs>
    </TTRS>)"));
  EXPECT_EQ(Xml(Ttrs{}), R"(<TTRS><ANXId Name="v1" Uuid="v3"/><ANXLoc Type="" Id="v2" Status=""/></TTRS>)");
}

TEST_F(Writers, FaultyLinksOfATtrsAreReported) {
  // A link lacking its identifier or its external path is left out, and the rest are still
  // written. Lists of unequal length, or paths without identifiers, fail the call before any link
  // or ReferencedCGs is written. Unlike in a set, a double blank does not end a path here: "7  8"
  // gives both identifiers.
  const struct {
    Ttrs input;
    const char* xml;
    int reports = 1;
    HRESULT result = S_OK;
  } cases[] = {
      {{.relation_ids = {"", "42", "43"}, .external_paths = {"1", "", "3"}},
       "<GeomLink><CompRelId>43</CompRelId><ExtGeomPath>3</ExtGeomPath></GeomLink>",
       2},
      {{.xml_ids = {"", "7  8"}, .external_paths = {"1", "2"}},
       "<GeomLink><CompXmlId><OccId>7</OccId><OccId>8</OccId></CompXmlId><ExtGeomPath>2</ExtGeomPath></GeomLink>",
       2},
      {{.xml_ids = {"7 "}, .external_paths = {"1"}}, "<GeomLink><CompXmlId><OccId>7</OccId></CompXmlId></GeomLink>"},
      {{.relation_ids = {"41"}, .external_paths = {"1", "2"}, .geometries = "1 "}, "", 1, E_UNEXPECTED},
      {{.xml_ids = {"7"}, .relation_ids = {"41", "42"}, .external_paths = {"1", "2"}}, "", 1, E_UNEXPECTED},
      {{.external_paths = {"1"}}, "", 1, E_UNEXPECTED},
  };
  for (const auto& [input, xml, reports, result] : cases)
    EXPECT_EQ(After(kEndOfLeastTtrs, input, reports, result), xml);
}

TEST_F(Writers, FullAndLeastConstructedGeometry) {
  EXPECT_EQ(util_.CreateANXCGNewNode(root_, Numbered(8), "4", "5 6", "Rep", {}, "hidden", node_), S_OK);
  // The list of eight empty texts satisfies the count, so the element is written with empty
  // attributes; only RefPlane, BasicDimANX and Hyperlinks disappear.
  EXPECT_EQ(util_.CreateANXCGNewNode(root_, MakeValueList(8), "", "", "", {}, "", node_), S_OK);
  EXPECT_EQ(Written(), OneLine(R"(
    <ANXCG Att="v5">
      <ANXId Name="v2" Uuid="v6"/><ANXLoc Type="v1" Id="v3" Status="v4"/>
      <TTRS>v7</TTRS><TRep>v8</TRep><Rep Type="3"><Buf>Rep</Buf></Rep>
      <RefPlane Id="4"/><BasicDimANX>5 6</BasicDimANX><Hyperlinks><HiddenText Text="hidden"/></Hyperlinks>
    </ANXCG>
    <ANXCG Att="">
      <ANXId Name="" Uuid=""/><ANXLoc Type="" Id="" Status=""/><TTRS/><TRep/><Rep Type="3"><Buf/></Rep>
    </ANXCG>)"));
}

TEST_F(Writers, FullAndLeastReferenceFrame) {
  // Type="32" appears in both results, so it comes from the writer and not from the five values.
  EXPECT_EQ(util_.CreateANXRefFrameNewNode(root_, Numbered(5), "1 ", "2 ", "3", "4 5", {Link("", "", 0)}, "", node_),
            S_OK);
  EXPECT_EQ(util_.CreateANXRefFrameNewNode(root_, MakeValueList(5), "", "", "", "", {}, "", node_), S_OK);
  EXPECT_EQ(Written(), OneLine(R"(
    <RefFrame Att="v3">
      <ANXId Name="v1" Uuid="v4"/><ANXLoc Type="32" Id="v2" Status="v5"/>
      <Datum>1 </Datum><TTRS>2 </TTRS><AxisSystemTTRS>3</AxisSystemTTRS><BasicDimANX>4 5</BasicDimANX>
      <Hyperlinks><Hyperlink Type="0"/></Hyperlinks>
    </RefFrame>
    <RefFrame Att=""><ANXId Name="" Uuid=""/><ANXLoc Type="32" Id="" Status=""/><Datum/><TTRS/></RefFrame>)"));
}

TEST_F(Writers, FullAndLeastAttribute) {
  EXPECT_EQ(util_.CreateANXAttributeNewNode(root_, Numbered(8), node_), S_OK);
  // Seven values suffice. The eighth would become the TTRS child, which is therefore missing from
  // the second element.
  EXPECT_EQ(util_.CreateANXAttributeNewNode(root_, MakeValueList(7), node_), S_OK);
  EXPECT_EQ(Written(), OneLine(R"(
    <ANXAttribute Categ="v6">
      <ANXId Name="v2" Uuid="v5"/><ANXLoc Type="v1" Id="v3" Status="v4"/><TTRS>v8</TTRS><Param>v7</Param>
    </ANXAttribute>
    <ANXAttribute Categ=""><ANXId Name="" Uuid=""/><ANXLoc Type="" Id="" Status=""/><Param/></ANXAttribute>)"));
}

TEST_F(Writers, FullAndLeastShowHideEntry) {
  EXPECT_EQ(util_.CreateANXFakeNewNode(root_, Numbered(3), "Png", node_), S_OK);
  // Without an image the whole Thumbnail is left out, and the third value, its type, with it.
  EXPECT_EQ(util_.CreateANXFakeNewNode(root_, Numbered(3), "", node_), S_OK);
  EXPECT_EQ(ZEKXmlElement(node_).Name(), "ANXFake");
  EXPECT_EQ(Written(), OneLine(R"(
    <ANXFake><ANXId Name="v1"/><ANXLoc Id="v2"/><Thumbnail Type="v3"><Buf>Png</Buf></Thumbnail></ANXFake>
    <ANXFake><ANXId Name="v1"/><ANXLoc Id="v2"/></ANXFake>)"));
}

TEST_F(Writers, InputThatCannotBeReadWritesNothing) {
  const LogCapture log;
  // The counts are one below what each writer needs, except for the set with ten values, one too
  // many. An initializer list is evaluated from left to right, so all calls have run before the
  // log is examined.
  const HRESULT results[] = {
      Write(Annotation{Numbered(8)}),
      Write(Annotation{.blanking = 1}),
      Write(Set{Numbered(8)}),
      Write(Set{Numbered(10)}),
      Write(View{Numbered(4)}),
      Write(View{.plane = Numbered(2)}),
      Write(Capture{Numbered(10)}),
      Write(Capture{.camera = Numbered(7)}),
      Write(Ttrs{Numbered(2)}),
      util_.CreateANXCGNewNode(root_, Numbered(7), "", "", "", {}, "", node_),
      util_.CreateANXRefFrameNewNode(root_, Numbered(4), "", "", "", "", {}, "", node_),
      util_.CreateANXAttributeNewNode(root_, Numbered(6), node_),
      util_.CreateANXFakeNewNode(root_, Numbered(2), "", node_),
  };
  EXPECT_THAT(results, testing::Each(E_UNEXPECTED));
  EXPECT_EQ(log.Count("File: ZEKANXLightUtil"), std::size(results));
  // A refused call does not touch the output node, which has been null since the fixture was made.
  EXPECT_FALSE(node_);
  EXPECT_EQ(Written(), "");
}

TEST_F(Writers, NeedAParentInTheDocument) {
  // Reads root_ anew at each call, so the same lambda serves both the null parent and the one from
  // the earlier document.
  const auto write_each = [&] {
    return std::vector{Write(Annotation{}),
                       Write(Set{}),
                       Write(View{}),
                       Write(Ttrs{}),
                       util_.CreateANXCGNewNode(root_, Numbered(8), "", "", "", {}, "", node_),
                       util_.CreateANXRefFrameNewNode(root_, Numbered(5), "", "", "", "", {}, "", node_),
                       util_.CreateANXAttributeNewNode(root_, Numbered(7), node_),
                       util_.CreateANXFakeNewNode(root_, Numbered(3), "", node_)};
  };
  const ZEKIDOMNode_var earlier = std::exchange(root_, nullptr);
  EXPECT_THAT(write_each(), testing::Each(E_FAIL));
  // Kept out of write_each because a capture answers differently below: E_FAIL for a null parent,
  // but E_UNEXPECTED for one outside the document.
  EXPECT_EQ(Write(Capture{}), E_FAIL);
  // Besides finding nothing written, this starts a new document, and only then does `earlier`
  // belong to a different one.
  EXPECT_EQ(Written(), "");

  const LogCapture log;
  root_ = earlier;
  EXPECT_THAT(write_each(), testing::Each(E_FAIL));
  // One entry for each writer in write_each, counted before the capture is tried.
  EXPECT_EQ(log.Count("ANX Abend"), 8);
  EXPECT_EQ(Write(Capture{}), E_UNEXPECTED);
  // These two writers give the same answer for a foreign and a null parent.
  for (const ZEKIDOMNode_var& parent : {earlier, ZEKIDOMNode_var()}) {
    EXPECT_EQ(util_.CreateNodeHyperlinksNode(parent, {}, ""), E_UNEXPECTED);
    EXPECT_EQ(util_.CreateANXStandardNormsNode(parent, "", "", "", "", {}, {}, "", 0, "", 0, "", 0, "", 0, ""),
              E_UNEXPECTED);
  }
  // The earlier root must be unchanged too: a refused writer leaves no element in the wrong
  // document.
  EXPECT_FALSE(ZEKXmlElement(earlier).FirstChild());
}

}  // namespace
