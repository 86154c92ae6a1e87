// The generator on light objects, and on what their graphical-representation documents keep.
#include <array>

#include "interfaces/light_view.h"
#include "platform/foundation/streamer.h"
#include "platform/visu/container.h"
#include "tests/module/generator/written_model.h"
#include "tests/support/assembly.h"
#include "tests/support/attribute_tree.h"
#include "tests/support/light_model.h"
#include "tests/support/rewrite.h"

namespace {

using exact::Label;
using Generator = ZEKANXLightServicesBase;

// The numbers are 0.6 and 0.8 times 1.000005, so the direction is close to length 1 without having
// it. Any scaling on the way in or out shows in the sixth digit.
TEST(LightSet, KeepsTheDigitsOfItsCameraDirections) {
  // Scaled to length 1, this would be written as 0.6 0.8 0.
  const std::string camera =
      "<Cam Mode='1'><Di>0.600003 0.800004 0</Di><Ze>0.600003 0.800004 0</Ze>"
      "<DiRe>0.600003 0.800004 0</DiRe><ZeRe>0.600003 0.800004 0</ZeRe></Cam>";
  const WrittenModel again(Rebuild({.captures = Element("ANXCap", {}, camera)}));
  for (const char* path : {"*/ANXCap/Cam/Di", "*/ANXCap/Cam/Ze", "*/ANXCap/Cam/DiRe", "*/ANXCap/Cam/ZeRe"}) {
    EXPECT_EQ(again[path], "0.600003 0.800004 0") << path;
  }
}

// Writes the exact set, builds a light set from it, writes that too and compares the two texts
// path by path.
TEST(LightSet, IsWrittenAgainWithWhatItWasBuiltFrom) {
  // The members refer to each other by name: frame A to Datum, Datum and Plane to Top, view Cut to
  // Side, and capture Detail to Side and Plane. A reference lost on the way therefore shows as a
  // difference in one of the paths below.
  const auto exact_set = exact::Build({
      .annotations = {{.name = "Datum", .type = TypeCode::kDatumSimple, .ttrs = {"Top"}, .rep = Label("A")},
                      {.name = "A", .type = TypeCode::kReferenceFrame, .values = exact::Frame{.datums = {"Datum"}}}},
      .ttrs = {{.name = "Top", .paths = {{1, 7}}, .elements = {{.geometry = "Plane"}}}},
      .geometries = {{.name = "Plane", .ttrs = {"Top"}}},
      .views = {{.name = "Side", .annotations = {"Datum"}, .clipping = exact::Clipping{{{1, 2}}, 3}},
                {.name = "Cut",
                 .section = exact::Section{.views = {"Side"}, .profile = {{1, 2, 3}}, .hatch = Label("H")}}},
      .captures = {{.name = "Detail",
                    .active_view = "Side",
                    .clipping_plane = true,
                    .camera = exact::Camera{.equivalent = true},
                    .geometries = {{"Plane", 0}},
                    .visible_bodies = {{{12, 7}, 0}},
                    .hidden_bodies = {{5}},
                    .instance_management = 1,
                    .rep_management = 2}},
      .thumbnails = {{{1}, {2}, {3}}},
      .uncut_support = true,
  });
  const WrittenModel original(exact_set);
  const ZEKIANXLightSet_var set = RoundTrip(exact_set);
  const WrittenModel again(set);
  for (const char* path : {"*/*/ANXId@Uuid", "*/*/ANXId@Name", "*/*/Rep/Buf", "*/*/TTRS", "*/*/Thumbnail/Buf",
                           "*/TTRS/GeoP", "*/TTRS/ReferencedCGs", "*/RefFrame/Datum", "*/ANXView/Math/*",
                           "*/ANXView/CircularClipping/*", "*/ANXCap@ActVie", "*/ANXCap@InstMngt", "*/ANXCap@RepMngt",
                           "*/ANXCap/Cam@Nature", "*/ANXCap/CGs", "*/ANXCap/VisibleCG@Cut", "*/ANXCap/HiddenBodyInst",
                           "*/ANXCap/VisibleBodyInst", "*/ANXCap/VisibleBodyInst@Cut"}) {
    // A path that matches nothing reads as "none" on both sides and would pass the comparison, so
    // the original must have it first.
    EXPECT_NE(original[path], "none") << path;
    EXPECT_EQ(again[path], original[path]) << path;
  }
  // The clipping made from the section's profile is checked against fixed values instead of the
  // original text. The profile's one point, 1 2 3, comes back below PointsDef.
  again.Expect({{"*/ANXView/MultiClipping/*", "0 0 0|0 0 1||1 "}, {"*/ANXView/MultiClipping/PointsDef/*", "1 2 3 "}});

  // Read after the light set has been written, so a run that took the rep over or released it
  // would be noticed here.
  ZEKRep* hatch = nullptr;
  Find<ZEKIANXLightView>(set, "Cut")->GetRepList(&hatch);
  EXPECT_EQ(Drawn(hatch), "[H]") << "the hatching stood in three lists of the run, and is still the view's";
}

TEST(LightSet, OfASectionOfASectionKeepsTheDocumentsPlanes) {
  // An exact extraction view lies in the plane of its first view, as that view holds it; a light one in the plane
  // that its document gave it, also when its first view is an extraction view and is written in another plane.
  const auto exact_set = exact::Build(
      {.views = {
           {.name = "Top", .plane = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}},
           {.name = "S2", .plane = {{2, 0, 0}, {0, 1, 0}, {0, 0, 1}}, .section = exact::Section{.views = {"Top"}}},
           {.name = "S1", .plane = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, .section = exact::Section{.views = {"S2"}}}}});
  const ZEKUnicodeString first = Generate(exact_set);
  // Three values a view: origin, normal and second direction. Top's normal 0 0 1 is the cross
  // product of 1 0 0 and 0 1 0. S2 is written in Top's plane, origin 0 0 0, and S1 in the plane S2
  // holds, origin 2 0 0, not in its own with origin 1 0 0.
  const char* const planes = "0 0 0|0 0 1|0 1 0|0 0 0|0 0 1|0 1 0|2 0 0|1 0 0|0 0 1";
  WrittenModel(first).Expect({{"*/ANXView/Math/*", planes}});
  const ZEKUnicodeString second = Rewritten(first);
  // Taking the plane from the first view as it was written would move S1 to origin 0 0 0 in the
  // second text, as S2 stands there in Top's plane.
  WrittenModel(second).Expect({{"*/ANXView/Math/*", planes}});
  ExpectPlannedDifferencesOnly(first, second);
}

TEST(LightSet, WritesAgainEveryAttributeTreeThatCanBeRead) {
  // Elements nested `depth` levels deep below the container, the deepest of them `last`.
  const auto document = [](int depth, const std::string& last) {
    std::string tree = last;
    // Wraps from the inside out: for depth 3 the last element goes into A2 and that into A1, which
    // puts it at level 3. The level also serves as the id.
    for (int level = depth - 1; level >= 1; --level) {
      tree = Element("ANXAttribute", {.id = level, .type = TypeCode::kAttribute, .name = "A" + std::to_string(level)},
                     tree);
    }
    return LightDocument{.attributes = tree}.Text();
  };
  // Detail takes up a single level, the attribute below takes two. That is why the attribute is
  // placed one level higher to reach the same depth.
  const std::string detail = R"(<Detail Last="1"/>)";
  // An attribute's identification lies one level below it.
  const std::string attribute = Element("ANXAttribute", {.id = 999, .type = TypeCode::kAttribute});
  for (const auto& deepest :
       {document(kMaxAttributeTreeDepth, detail), document(kMaxAttributeTreeDepth - 1, attribute)}) {
    // Makes sure that the trees put together here really reach the limit; a shallower one would
    // pass the rest without testing it.
    ASSERT_EQ(AttributeTreeDepth(deepest), kMaxAttributeTreeDepth);
    const ZEKUnicodeString again = Generate(Rebuild(deepest));
    EXPECT_EQ(AttributeTreeDepth(again), kMaxAttributeTreeDepth);
    // The second text is compared with the first one generated, not with the document put together
    // by hand, so it is enough that writing settles after one pass.
    EXPECT_EQ(Generate(Rebuild(again)), again);
  }

  // One level deeper is refused, with the reason, as the generator refuses to build it. So is an attribute at the
  // deepest level that comes without its identification, which it would gain below it.
  for (const auto& deeper : {document(kMaxAttributeTreeDepth + 1, detail), document(kMaxAttributeTreeDepth, attribute),
                             document(kMaxAttributeTreeDepth, "<ANXAttribute/>")}) {
    const LogCapture log;
    ZEKIANXLightSet_var untouched;
    // The refusal must come with E_FAIL and leave the output empty, so a caller gets no half-built
    // set.
    EXPECT_EQ(ZEKANXLightParserUtil().GenerateLightModelFromBase(deeper, nullptr, untouched), E_FAIL);
    EXPECT_EQ(log.Count("nested too deeply"), 1);
    EXPECT_FALSE(untouched);
  }
}

// One run takes a light and an exact set together. Each TTRS must keep its own path in the merged
// list, 1 7 from the light set and 2 8 from the exact one, in the order in which the sets were
// given.
TEST(LightSet, MergedWithAnExactSetLeavesItItsPaths) {
  const auto light = RoundTrip(exact::Build({.name = "Light", .ttrs = {{.name = "Top", .paths = {{1, 7}}}}}));
  Generation run;
  ASSERT_EQ(run.Run({light, exact::Build({.ttrs = {{.name = "Side", .paths = {{2, 8}}}}})}), S_OK);
  EXPECT_EQ(WrittenModel(run.text)["RootTTRSs/TTRS/GeoP"], "1 7 |2 8 ");
}

TEST(LightSet, HasItsComponentLinksWrittenInTheFormAskedFor) {
  const Assembly car;
  // The relation stands for the path from the front axle to its wheel. The document holds it as a
  // number, and only the assembly can turn that number back into names.
  const std::string relation = std::to_string(car.Relate({car.front, car.wheel_instance}));
  const ZEKIANXLightSet_var set = Rebuild({
      .ttrs = Element("TTRS", {},
                      "<GeomLink><CompRelId>" + relation + "</CompRelId><ExtGeomPath>5 6 </ExtGeomPath></GeomLink>"),
      .captures = Element("ANXCap", {}, "<VisibleCompRelId>" + relation + "</VisibleCompRelId>"),
  });
  const ZEKBaseUnknown_var document = car.car_shape->GetDocument();
  // Without a form asked for, neither link is written.
  WrittenModel(set).Expect({{"*/TTRS/GeomLink", "none"}, {"*/ANXCap/VisibleCompRelId", "none"}});
  // Form 0 gives the relation number back as it was read and needs no context.
  WrittenModel(set, {.links_as_xml_ids = 0})
      .Expect({{"*/TTRS/GeomLink/*", "1|5 6 "}, {"*/ANXCap/VisibleCompRelId", "1"}});
  // Form 1 replaces the number by the occurrence path, for which it needs the document that holds
  // the relation. The number itself is then no longer written.
  WrittenModel(set, {.links_as_xml_ids = 1, .context = document})
      .Expect({{"*/TTRS/GeomLink/*/OccId", "front|wheel.1"},
               {"*/ANXCap/VisibleCompXmlId/OccId", "front|wheel.1"},
               {"*/ANXCap/VisibleCompRelId", "none"}});
}

// All three runs answer S_OK, so a context that can't be written shows elsewhere: the path over
// the spare axle changes the status without a report, while number 99, not made by Relate here,
// gives a report and leaves the status Complete.
TEST(LightSet, HasItsFavouriteContextWrittenAsAnXmlIdPath) {
  const Assembly car;
  const Ref<ZEKPLMInstance> spare = car.car->AddInstance(car.axle, "Spare axle", "");
  using Status = GenerateXmlNOLLightModelStatus;
  const struct {
    unsigned int relation;
    const char* path;
    Status status;
    int reports;
  } kCases[] = {{car.Relate({car.rear, car.wheel_instance}), "rear|wheel.1", Status::Complete, 0},
                {car.Relate({car.car, spare, car.wheel_instance}), "none", Status::EmptyFavoriteContextXmlId, 0},
                {99, "none", Status::Complete, 1}};
  for (const auto& row : kCases) {
    const auto set =
        Rebuild({.set = Element("AnnotationSet", {}, "<FCRelId>" + std::to_string(row.relation) + "</FCRelId>")});
    const LogCapture log;
    Generation run{.context = car.car_shape->GetDocument()};
    ASSERT_EQ(run.Run({set}), S_OK);
    // The relation number is not written in any of the cases, not even as a fallback when there is
    // no path.
    WrittenModel(run.text).Expect({{"AnnotationSet/FCXmlId/OccId", row.path}, {"AnnotationSet/FCRelId", "none"}});
    EXPECT_EQ(run.status, row.status);
    EXPECT_EQ(log.Count(), row.reports);
  }
}

// The same set is written twice, and it was built before the switch was set. So the positions must
// be kept on reading whatever the switch says, and the switch must be looked up at each writing,
// not remembered from the first.
TEST(LightAnnotation, KeepsItsRepPositionsUnderTheSwitch) {
  const LoneAnnotation note(TypeCode::kText, "N",
                            R"(<RepPos FirstQuadrantPos="1" SecondQuadrantPos="2" ThirdQuadrantPos="3" )"
                            R"(FourthQuadrantPos="4"/>)");
  EXPECT_EQ(WrittenModel(note.set)["*/ANX/RepPos"], "none");
  const ScopedEnv positions("ZEK_NOL_LIGHT_REP_POSITION");
  WrittenModel(note.set).Expect({{"*/ANX/RepPos@FirstQuadrantPos", "1"},
                                 {"*/ANX/RepPos@SecondQuadrantPos", "2"},
                                 {"*/ANX/RepPos@ThirdQuadrantPos", "3"},
                                 {"*/ANX/RepPos@FourthQuadrantPos", "4"}});
}

// Every row must come back character for character: the leading blank, the zeros and the number of
// parts between the ^ signs, which runs from two to five. Filling up or trimming the head to a
// fixed number of modifiers would break a row.
TEST(LightAnnotation, KeepsTheModifiersOfADimensionHeadThatItAnswersNoneOf) {
  const struct {
    int type;
    const char *att, *again;
  } cases[] = {
      {TypeCode::kNonSemanticDimension, " ^1^1;2;1.5", " ^1^1;2;1.5"},
      {TypeCode::kNonSemanticDimension, " ^0^1^1;2;1.5", " ^0^1^1;2;1.5"},
      {TypeCode::kNonSemanticDimension, " ^1;2;1.5", " ^1;2;1.5"},
      {TypeCode::kNonSemanticDimension, "1^1^1;2;1.5", "1^1^1;2;1.5"},
      // The others answer their modifiers, which are written in their places.
      {TypeCode::kLinearDimension, "1^0^1^0^1;2;1.5", "1^0^1^0^1;2;1.5"},
  };
  for (const auto& c : cases) {
    const LoneAnnotation dimension(c.type, c.att);
    EXPECT_EQ(WrittenModel(dimension.set)["*/ANX@Att"], c.again) << c.att;
  }
}

// Both points to Round and Flat, One points to Round alone. The exact set is turned into a light
// one first, since the service answers for light annotations.
TEST(LightAnnotation, FindsTheSpecialTextsThatPointToIt) {
  const auto exact_set =
      exact::Build({.annotations = {{.name = "Flat", .type = TypeCode::kFlatness},
                                    {.name = "Round", .type = TypeCode::kCircularity},
                                    {.name = "Both", .values = exact::Note{.points_to = {"Round", "Flat"}}},
                                    {.name = "One", .values = exact::Note{.points_to = {"Round"}}}}});
  const ZEKIANXLightSet_var set = RoundTrip(exact_set);
  const auto generator = CreateComponent<ZEKINOLLightServices>("ZEKANXLightServicesBase");
  ZEKIANXList_var texts;
  for (const char* name : {"One", "Flat", "Round"}) {
    // InOut hands the same list to each call, and the calls add to it. One has no text pointing to
    // it, Flat adds Both, Round adds Both and One; the repeated Both is kept.
    EXPECT_EQ(generator->GetPointingSpecialText(Find<ZEKIANX>(set, name), texts.InOut()), S_OK);
  }
  EXPECT_THAT(LightNamesOf(ItemsOf(texts)), testing::ElementsAre("Both", "Both", "One"));
  // An annotation of the exact set is refused, and the list from the calls before is taken away,
  // so a caller can't mistake the old texts for an answer.
  EXPECT_EQ(generator->GetPointingSpecialText(ZEKIANX_var(exact::Find(exact_set, "Flat")), texts.InOut()), E_FAIL);
  EXPECT_FALSE(texts);
}

/// A light annotation alone in its set, whose list of members was made beforehand.
struct Unpointed : Object<ZEKIANX, ZEKIANXLight> {
  struct Set : Object<ZEKINOLSet, ZEKIANXSet> {
    // Made together with the set, because the test later forbids new lists; this member list must
    // not be the one that fails. It stays empty, so no text points to the annotation.
    ZEKIANXList_var members = NewList<ZEKIANXList>();
    HRESULT GetComponents(ZEKIANXList** list, int) override { return GiveInterface(members, list); }
  };
  Ref<Set> set = Make<Set>();

  HRESULT GetIndex(int* index) override { return Give(1, index); }
  HRESULT GetSet(ZEKIANXSet** output) override { return GiveInterface(set, output); }
};

TEST(LightAnnotation, FindsNoSpecialTextsWhenNoListCanBeMadeForThem) {
  const ZEKIANX_var annotation(Make<Unpointed>());
  const auto generator = CreateComponent<ZEKINOLLightServices>("ZEKANXLightServicesBase");
  // Has to be made before the failure below takes effect, which lasts until the end of the test.
  ZEKIANXList_var given = NewList<ZEKIANXList>();
  const ZEKAllocationFailure no_lists(ZEKAllocationKind::List);
  ZEKIANXList_var created;
  // Without a list from the caller the service has to make one, and fails with the output left
  // empty.
  EXPECT_EQ(generator->GetPointingSpecialText(annotation, created.Out()), E_OUTOFMEMORY);
  EXPECT_FALSE(created);
  // With a list given nothing has to be made, so the same call succeeds and adds nothing to it.
  EXPECT_EQ(generator->GetPointingSpecialText(annotation, given.InOut()), S_OK);
  EXPECT_EQ(CountOf(given), 0U);
}

class StoredReps : public testing::Test {
 protected:
  // The members declared below already exist when this body runs. The set is tied to the graphics
  // document itself, so containers that a test adds later are found by its reads.
  StoredReps() { SetLightSetHost(set, {.graphics = graphics}); }

  /// "old" when the output is left alone.
  std::string Read(HRESULT (*read)(ZEKBaseUnknown*, ZEKRep**), const char* name, HRESULT expected = S_OK) const {
    // Read fails the test when the answer differs from the expected one, and gives the class name
    // of the rep, so a row can check both.
    Ref<ZEKRep> rep;
    EXPECT_EQ(read(Find(set, name), rep.Out()), expected) << name;
    return rep ? rep->IsA() : "old";
  }

  ZEKIANXLightSet_var set = Rebuild({.annotations = Anx(1, 1) + Anx(2, 1) + Anx(3, 1) + Anx(4, 1),
                                     .captures = Element("ANXCap", {.id = 1}) + Element("ANXCap", {.id = 2})});
  Ref<ZEKHPRDocument> graphics = Make<ZEKHPRDocument>();
};

// An element's number picks the rep at that place, counting from 1. A missing container is a
// failure, whereas a rep of the wrong class or a number past the end gives S_OK and no rep.
TEST_F(StoredReps, AreFoundByIndexWhenTheyAreOfTheRightClass) {
  EXPECT_EQ(Read(Generator::Get2DRep, "ANX.1", E_FAIL), "old");
  ZEKHPRContainer& top = graphics->AddContainer("W4W5_RVM");
  // Three reps for four annotations: ANX.3 meets a rep that is not a 2D one, and ANX.4 lies past
  // the end.
  ZEKWriteRepContainer({Make<ZEK2DCustomRep>(), Make<ZEK2DBagRep>(), Label("3D")},
                       top.AddChildContainer("ZEKANXANX2DCont"));
  EXPECT_EQ(Read(Generator::GetCaptureRep, "ANXCap.1", E_FAIL), "old");
  // Captures want the 3D class, so here the 2D rep in first place is the one passed over.
  ZEKWriteRepContainer({Make<ZEK2DBagRep>(), Label("3D")}, top.AddChildContainer("ZEKANXCapCont"));

  EXPECT_EQ(Read(Generator::Get2DRep, "ANX.2"), "ZEK2DBagRep");
  EXPECT_EQ(Read(Generator::Get2DRep, "ANX.1"), "ZEK2DCustomRep");
  EXPECT_EQ(Read(Generator::Get2DRep, "ANX.3"), "old");
  EXPECT_EQ(Read(Generator::Get2DRep, "ANX.4"), "old");
  EXPECT_EQ(Read(Generator::GetCaptureRep, "ANXCap.1"), "old");
  EXPECT_EQ(Read(Generator::GetCaptureRep, "ANXCap.2"), "ZEK3DBagRep");
  Ref<ZEKRep> rep;
  // An exact set has no such containers to read from, so the call fails.
  EXPECT_EQ(Generator::GetCaptureRep(exact::Build({}), rep.Out()), E_FAIL);
}

TEST_F(StoredReps, AreNotReadFromOutsideTheStream) {
  ZEKHPRContainer& container = graphics->AddContainer("W4W5_RVM").AddChildContainer("ZEKANXANX2DCont");
  // A container without a stream counts as one without reps, not as a failure.
  EXPECT_EQ(Read(Generator::Get2DRep, "ANX.1"), "old");
  ZEKWriteRepContainer({Make<ZEK2DBagRep>()}, container);
  // Eight bytes lead the stream of a single rep: the count and one offset, four bytes each. The
  // rest is the rep itself, copied here because the streams made below take the place of this one.
  const std::string entry(container.GetStreamer()->GetData().substr(8));
  const struct {
    int count, offset;
    std::size_t cut;
    // The first row is a valid stream and shows that the parts are put together rightly.
    // 0x40000001 times four bytes an offset wraps to 4 in 32 bits, the size for a count of one, so
    // a check on the product alone would let it pass. The last row lacks the final byte of the
    // rep.
    const char* read;
  } kCases[] = {{1, 8, 0, "ZEK2DBagRep"}, {0, 8, 0, "old"},    {-1, 8, 0, "old"}, {0x40000001, 8, 0, "old"},
                {1, -8, 0, "old"},        {1, 9999, 0, "old"}, {1, 8, 1, "old"}};
  for (const auto& row : kCases) {
    ZEKStreamer& stream = container.CreateStreamer();
    stream.WriteInt(row.count);
    stream.WriteInt(row.offset);
    stream.WriteChar(entry.data(), entry.size() - row.cut);
    EXPECT_EQ(Read(Generator::Get2DRep, "ANX.1"), row.read) << &row - kCases;
  }
}

// Derives from the generator to reach its extraction and keeps the results: six lists of values
// and ten lists of nodes, one for each kind.
struct CompactReader : Generator {
  std::array<_SEQUENCE_CORBAAny, 6> values;
  std::array<Nodes, 10> nodes;

  HRESULT Read(const std::string& xml, int version) {
    ZEKHPRContainer container("Top", version);
    container.AddChildContainer("ZEKANXModelCont").CreateStreamer().WriteString(xml);
    // One variable takes all six counts, each overwriting the one before; the sizes are checked
    // through the lists instead.
    unsigned int n = 0;
    return ExtractAttributes(&container, "Set", values[0], n, values[1], n, values[2], n, values[3], n, values[4], n,
                             values[5], n, nodes[0], nodes[1], nodes[2], nodes[3], nodes[4], nodes[5], nodes[6],
                             nodes[7], nodes[8], nodes[9]);
  }
  // Puts a comma after each kind, also after an empty one, so the place of a name tells which list
  // it came from.
  std::string NodeNames() const {
    std::string names;
    for (const Nodes& kind : nodes) {
      for (const ZEKIDOMNode_var& node : kind) names += ZEKXmlElement(node).Name();
      names += ",";
    }
    return names;
  }
};

TEST(CompactModel, GivesValuesAndIdentifiersByKind) {
  const auto group = [](const std::string& name, int value) {
    return "<" + name + R"(><O><A N="I" V=")" + std::to_string(value) + R"("/></O></)" + name + ">";
  };
  // The order is the reverse of the one in which the lists come out, so it can't be the document's
  // order that sorts them. The second TId lies inside another element and must be found as well.
  const std::string identifiers = "<Gr/><Cam/><IdView/><IdANX/><Mt/><RefTI/><GId/><DaId/><ANXId/><TId/><X><TId/></X>";
  // The first O gives just 1: the 9 after the entry of type ? is not expected. The empty O adds
  // nothing, and the last gives 2.5, which makes the list 1, 2.5.
  const std::string annotations = R"(<Annotation><O><A N="I" V="1"/><A N="?" V="0"/><A N="I" V="9"/></O><O/>)"
                                  R"(<O><A N="D" V="2.5"/></O></Annotation>)";
  const std::string xml = R"(<M Ver="3"><Set><A N="S" V="é"/></Set>)" + annotations + group("View", 3) +
                          group("TTRSRoot", 4) + group("ReferenceFrame", 5) + group("CaptureRoot", 6) + identifiers +
                          "</M>";
  CompactReader reader;
  // The container's version must match Ver: 4 against 3 is refused, as is text that is not
  // well-formed XML. The same reader then succeeds, so the failed reads must leave nothing behind
  // that shows in the result.
  EXPECT_EQ(reader.Read(xml, 4), E_FAIL);
  EXPECT_EQ(reader.Read("<M", 0), E_FAIL);
  ASSERT_EQ(reader.Read(xml, 3), S_OK);
  const std::array<_SEQUENCE_CORBAAny, 6> expected{{{ZEKUnicodeString("é")}, {1, 2.5}, {3}, {4}, {5}, {6}}};
  EXPECT_TRUE(reader.values == expected);
  EXPECT_EQ(reader.NodeNames(), "TIdTId,ANXId,DaId,GId,RefTI,Mt,IdANX,IdView,Cam,Gr,");

  CompactReader partial;
  // View comes twice, and some groups are missing. The read still succeeds, but the list for View
  // holds neither 1 nor 2, and of all the identifiers just GId is given. An S_OK therefore doesn't
  // promise that every list is filled.
  ASSERT_EQ(partial.Read("<M>" + group("View", 1) + group("View", 2) + group("TTRSRoot", 4) + identifiers + "</M>", 0),
            S_OK);
  EXPECT_TRUE(partial.values[2].empty());
  EXPECT_EQ(partial.NodeNames(), ",,,GId,,,,,,,");
}

}  // namespace
