// Documents that the generator would not write: cut, crafted, or from another hand.
#include "interfaces/attribute.h"
#include "interfaces/failure.h"
#include "interfaces/light_annotation.h"
#include "interfaces/light_capture.h"
#include "interfaces/light_geometry.h"
#include "interfaces/light_view.h"
#include "interfaces/visualisation.h"
#include "platform/foundation/wide_text.h"
#include "platform/visu/rep.h"
#include "tests/support/light_model.h"

namespace {

using Names = std::vector<std::string>;
using testing::ElementsAre;

// Wraps the text in the given number of elements: depth 2 gives two opening tags, the text, and
// two closing tags. Depth 0 returns it unchanged.
std::string Nested(int depth, const std::string& inside) {
  std::string opening, closing;
  for (int level = 0; level < depth; ++level) {
    opening += "<Level>";
    closing += "</Level>";
  }
  return opening + inside + closing;
}

// Returns "-" for an id that finds nothing, which cannot be confused with an object whose name is
// empty.
std::string NameById(const ZEKIANXLightSet_var& set, int id, ZEKLightKind kind) {
  Ref<IUnknown> object;
  return SUCCEEDED(ZEKIANXLightObjectResolver_var(set)->GetObjectById(id, kind, object.Out())) ? LightNameOf(object)
                                                                                               : "-";
}

unsigned int DocumentCountOf(const ZEKIANXLightSet_var& set) {
  unsigned int count = 0;
  EXPECT_EQ(set->GetDocumentCount(&count), S_OK);
  return count;
}

// Parses each text twice, into a filled set and into an empty reference. Both must fail with the
// same logged reason; the filled set keeps its name, its object and its document count, and the
// empty reference stays empty.
TEST(Parser, RefusesWhatIsNoLightDocumentAndLeavesTheSetAsItWas) {
  std::string many_values;
  // The names differ, v0 to v1999, so it is the number of values that is refused and not a
  // repeated name.
  for (int i = 0; i < 2000; ++i) many_values += " v" + std::to_string(i) + "=''";
  const struct {
    ZEKUnicodeString text;
    const char* reason;
  } cases[] = {
      {"", "no root"},
      {"<Nolvane><AnnotationSet>", "byte"},
      {"<Other><AnnotationSet/></Other>", "Nolvane"},
      {"<Nolvane><RootANXs><ANX/></RootANXs></Nolvane>", "AnnotationSet"},
      {LightDocument{.attributes = Nested(100'000, "<ANXAttribute/>")}.Text(), "nested"},
      {LightDocument{.attributes = "<ANXAttribute" + many_values + "/>"}.Text(), "too many values"},
  };
  for (const auto& [text, reason] : cases) {
    SCOPED_TRACE(reason);
    ZEKIANXLightSet_var filled = Rebuild({.annotations = Anx(1, TypeCode::kText)});
    ZEKIANXLightSet_var none;
    const LogCapture log;
    EXPECT_EQ(ZEKANXLightParserUtil().GenerateLightModelFromBase(text, nullptr, filled), E_FAIL);
    EXPECT_EQ(ZEKANXLightParserUtil().GenerateLightModelFromBase(text, nullptr, none), E_FAIL);
    // One line for each of the two calls; the capture starts after Rebuild and sees nothing of it.
    EXPECT_EQ(log.Count(reason), 2);
    EXPECT_EQ(LightNameOf(filled), "Set");
    EXPECT_THAT(LightNamesOf(AllObjectsOf(filled)), ElementsAre("ANX.1"));
    EXPECT_EQ(DocumentCountOf(filled), 1U);
    EXPECT_FALSE(none);
  }
}

// Parses a second document into the same set. The set keeps its identity and counts both
// documents, but holds the objects of the latest one only.
TEST(Parser, ReplacesTheContentOfASetAndLetsGoOfTheOldObjects) {
  const auto set = Rebuild({.annotations = Anx(1, TypeCode::kText) + Anx(2, TypeCode::kText)});
  const auto old = Find<ZEKIANXLight>(set, "ANX.2");
  EXPECT_EQ(Rebuild({.annotations = Anx(7, TypeCode::kText)}, nullptr, set), set);
  EXPECT_EQ(DocumentCountOf(set), 2U);

  EXPECT_THAT(LightNamesOf(AllObjectsOf(set)), ElementsAre("ANX.7"));
  ZEKIANXLightSet_var owner;
  EXPECT_EQ(old->GetLightSet(owner.Out()), E_FAIL);
  // The old annotation is still held but belongs to no set, so taking index 7 must not displace
  // the new ANX.7 in the lookup.
  old->SetIndex(7);
  EXPECT_EQ(NameById(set, 7, ZEKLightKind::Annotation), "ANX.7");
  EXPECT_EQ(NameById(set, 2, ZEKLightKind::Annotation), "-");
}

// Both the name and the standard must come from First; the second element changes neither.
TEST(Parser, TakesTheValuesOfTheFirstOfTwoSets) {
  const auto set = Rebuild({.set = Element("AnnotationSet", {.name = "First", .attributes = R"(Standard="ASME")"}) +
                                   Element("AnnotationSet", {.name = "Second", .attributes = R"(Standard="ISO")"})});
  KernelText standard;
  set->GetStandard(standard.Out());
  EXPECT_EQ(LightNameOf(set), "First");
  EXPECT_EQ(standard.Text(), "ASME");
}

// Written as raw text to give Size values that are no use as a count, 2147483647 and -1. Neither
// may decide how much is read or reserved: six annotations are there and six are found. The ids
// are out of order, and one is the largest int.
TEST(Parser, ResolvesIdsByKindWhateverTheirOrderAndSize) {
  const auto set = Rebuild(ZEKUnicodeString(
      R"(<Nolvane><AnnotationSet/><RootANXs Size="2147483647">)" + Anx(2147483647, 1) + Anx(20, 1) + Anx(3, 1) +
      Anx(-4, 1) + Anx(0, 1) + Anx(24, 1) + R"(</RootANXs><RootTTRSs Size="-1">)" + Element("TTRS", {.id = 3}) +
      "</RootTTRSs><RootCGs>" + Element("ANXCG", {.id = 3}) + "</RootCGs></Nolvane>"));
  EXPECT_EQ(set->GetANXList()->size(), 6U);
  for (const int id : {2147483647, 20, 3, 24}) {
    EXPECT_EQ(NameById(set, id, ZEKLightKind::Annotation), "ANX." + std::to_string(id));
  }
  // The annotations with -4 and 0 are in the list but cannot be found by id, as only positive ids
  // resolve. The other three numbers were given to none.
  for (const int id : {-4, 0, 1, 21, 25}) EXPECT_EQ(NameById(set, id, ZEKLightKind::Annotation), "-") << id;
  // Three objects have the id 3, and the kind picks the right one.
  EXPECT_EQ(NameById(set, 3, ZEKLightKind::TTRS), "TTRS.3");
  EXPECT_EQ(NameById(set, 3, ZEKLightKind::Geometry), "ANXCG.3");
}

// Each list here mixes a valid index with ones that lead nowhere; the valid ones must survive and
// the rest vanish without failing the parse.
TEST(Parser, DropsIndexesThatNameNothing) {
  const auto set = Rebuild({
      .annotations = Element("ANX", {.id = 1, .type = TypeCode::kDatumSimple, .attributes = R"(Ref="9")"},
                             R"(<TTRS>9 2 x -1 99999999999 2 </TTRS><Contact Feature="9"/><ExtCG>2</ExtCG>)"),
      .views = Element("ANXView", {}, "<ANXs>0 2 1 </ANXs>"),
      .ttrs = Element("TTRS", {.id = 2}),
      .captures = Element("ANXCap", {.attributes = R"(ActVie="2")"}, "<Caps>2 1 </Caps>"),
  });
  const auto datum = Find<ZEKIANXLightAnnotation>(set, "ANX.1");
  ZEKRawCollint* handed_out = nullptr;
  ASSERT_EQ(datum->GetTTRSIds(&handed_out), S_OK);
  // Of "9 2 x -1 99999999999 2" the two 2s remain, since repeats are kept. 9 names no TTRS, x is
  // no number, and the long one does not fit an int. The caller owns the collection handed out, so
  // the unique_ptr frees it after the comparison.
  EXPECT_THAT(*std::unique_ptr<ZEKRawCollint>(handed_out), ElementsAre(2, 2));
  ZEKRawCollint geometries;
  datum->GetExtCGIds(geometries);
  EXPECT_TRUE(geometries.IsEmpty());
  ZEKBoolean contact = 0;
  int feature = -1;
  datum->GetContact(&contact);
  EXPECT_EQ(datum->GetContactFeatureId(&feature), S_OK);
  // The contact itself holds even though feature 9 does not exist; its id is then -1.
  EXPECT_EQ(std::pair(int{contact}, feature), std::pair(1, -1));
  ZEKIANXLightRefFrame_var frame;
  EXPECT_EQ(datum->GetRefFrame(frame.Out()), E_FAIL);

  EXPECT_THAT(LightNamesOf(*Find<ZEKIANXLightView>(set, "ANXView.1")->GetANXList()), ElementsAre("ANX.1"));
  const auto capture = Find<ZEKIANXLightCapture>(set, "ANXCap.1");
  ZEKIANXLightView_var active;
  // The capture names view 2 as active, but the document has only view 1.
  EXPECT_EQ(capture->GetActiveView(active.Out()), E_FAIL);
  const ZEKLightCollection* contained = nullptr;
  capture->GetCaptureList(&contained);
  EXPECT_THAT(LightNamesOf(*contained), ElementsAre("ANXCap.1"));
}

// Cut to 16 bits, 65536 + kFlatness would read as kFlatness. The type must come out as 0 instead,
// and the variable starts at 1 so that this 0 has to be written.
TEST(Parser, DoesNotMistakeATypeBeyondSixteenBitsForAnother) {
  unsigned short type = 1;
  LoneAnnotation(65536 + TypeCode::kFlatness).As<ZEKIANXLight>()->GetType(&type);
  EXPECT_EQ(type, 0);
}

// Builds four annotations with the names 1 to 4 and compares the order group each one ends up
// with, spelled as a string of names.
TEST(Parser, RebuildsWholeOrderGroups) {
  const struct {
    const char* what;
    // The Grou text of each annotation, by id. An annotation that is not in its own list stands
    // after those it names: with "3 1 ", annotation 2 makes the group 312, and 1 and 3 then get
    // this longer group as well.
    Names lists;
    // Index 9 is dropped without joining those who name it, so 12 and 34 stay apart. Where the
    // lists disagree, 1 takes the longer 143 while 2 keeps its 12. If 1 and 2 name each other,
    // each puts itself last: 21 and 12. An empty string is an annotation without a group.
    Names groups;
  } cases[] = {
      {"predecessors", {"3 ", "3 1 ", "", ""}, {"312", "312", "312", ""}},
      {"all members", {"3 1 2 ", "3 1 2 ", "3 1 2 ", ""}, {"312", "312", "312", ""}},
      {"two groups", {"", "", "1 ", "2 "}, {"13", "24", "13", "24"}},
      {"a member that was not written", {"", "1 9 ", "9 ", "9 3 "}, {"12", "12", "34", "34"}},
      {"repeated members", {"", "1 1 2 1 ", "", ""}, {"12", "12", "", ""}},
      {"members that do not agree", {"", "1 ", "1 4 ", ""}, {"143", "12", "143", ""}},
      {"members that list each other", {"2 ", "1 ", "", ""}, {"21", "12", "", ""}},
  };
  for (const auto& [what, lists, expected] : cases) {
    LightDocument document;
    for (int id = 1; id <= 4; ++id) {
      document.annotations +=
          Element("ANX", {.id = id, .name = std::to_string(id)}, "<Grou>" + lists[id - 1] + "</Grou>");
    }
    const auto set = Rebuild(document);
    Names groups;
    // The list runs in document order, so the entry at position 0 belongs to annotation 1, as in
    // the expected groups.
    for (const ZEKIANXLightAnnotation_var annotation : *set->GetANXList()) {
      const ZEKLightCollection* members = nullptr;
      ASSERT_EQ(annotation->GetGroupComponents(&members), S_OK);
      groups.emplace_back();
      for (const std::string& name : LightNamesOf(*members)) groups.back() += name;
    }
    EXPECT_EQ(groups, expected) << what;
  }
}

// Both annotations carry the same two lists, so only the type can make the difference: the true
// position takes the first, "3", and the basic dimension the second, "4 3".
TEST(Parser, ChoosesBetweenTwoBasicDimensionListsByType) {
  const std::string lists = "<BasicDimANX>3</BasicDimANX><BasicDimANX>4 3</BasicDimANX>";
  const auto set =
      Rebuild({.annotations = Anx(1, TypeCode::kTruePosition, " ", lists) + Anx(2, TypeCode::kBasicDim, " ", lists) +
                              Anx(3, TypeCode::kBasicDim) + Anx(4, TypeCode::kTruePosition)});
  ZEKRawCollint ids;
  Find<ZEKIANXLightAnnotation>(set, "ANX.1")->GetBasicDimANXIds(ids);
  EXPECT_THAT(ids, ElementsAre(3));
  Find<ZEKIANXLightAnnotation>(set, "ANX.2")->GetBasicDimANXIds(ids);
  EXPECT_THAT(ids, ElementsAre(4, 3));
}

// Links come either as paths of numbers or as XML ids, and each form must be read back from its
// own call. The second GeomLink has no ExtGeomPath and contributes to neither result.
TEST(Parser, KeepsComponentLinksInTheFormTheyCameIn) {
  const auto set = Rebuild({
      .ttrs = Element(
          "TTRS", {},
          "<GeoP>4294967295 -2 7 </GeoP>"
          "<GeomLink><CompXmlId><OccId>a</OccId><OccId>b</OccId></CompXmlId><ExtGeomPath>5 6 </ExtGeomPath></GeomLink>"
          "<GeomLink><CompXmlId><OccId>without path</OccId></CompXmlId></GeomLink>"),
      .captures =
          Element("ANXCap", {}, R"(<VisibleCompXmlId Cut="0"><OccId>c</OccId><OccId>d</OccId></VisibleCompXmlId>)"),
  });
  const auto ttrs = Find<ZEKIANXLightTTRS>(set, "TTRS.1");
  ZEKRawCollPV own, linked;
  ZEKListValZEKUnicodeString xml_ids;
  // Both start at the opposite of what is expected, so the call has to write both.
  ZEKBoolean as_relation_ids = 1, as_xml_ids = 0;
  ttrs->GetGeomPathIds(own);
  ttrs->GetExtGeomPathIds(linked);
  ttrs->GetXmlPathIds(xml_ids);
  ttrs->GetCompExtLinkKinds(as_relation_ids, as_xml_ids);
  ASSERT_EQ(std::pair(own.Size(), linked.Size()), std::pair(1, 1));
  // 4294967295 is the unsigned 32-bit form of -1 and comes back as such; -2 was written signed and
  // stays.
  EXPECT_THAT(*own.At<ZEKRawCollint>(1), ElementsAre(-1, -2, 7));
  EXPECT_THAT(*linked.At<ZEKRawCollint>(1), ElementsAre(5, 6));
  // The ids of one link are joined by a space into a single path.
  EXPECT_THAT(xml_ids, ElementsAre("a b"));
  EXPECT_TRUE(as_xml_ids && !as_relation_ids);

  ZEKVltBaseVector<ZEKLightCompExtLink> links;
  Find<ZEKIANXLightCapture>(set, "ANXCap.1")->GetCompExtLinkXmlPathIds(links);
  ASSERT_EQ(links.size(), 1U);
  EXPECT_EQ(links[0]->xml_id_path, "c d");
  EXPECT_EQ(links[0]->cut, 0);
}

TEST(Parser, ReportsAGarbledRepresentationOnceAndOnlyWhenItIsAskedFor) {
  // The first text has characters outside the Base64 alphabet; the second is well formed but
  // yields no representation either.
  for (const std::string bytes : {"not Base64!", "AAAA"}) {
    const LoneAnnotation text(TypeCode::kText, "Note", R"(<Rep Type="3"><Buf>)" + bytes + "</Buf></Rep>");
    // Starts after the annotation was parsed. A report made while parsing would be missing from
    // the count, and a second one on the repeated request would exceed it.
    const LogCapture log;
    for (int time = 0; time < 2; ++time) {
      ZEKRep* rep = nullptr;
      text.As<ZEKIANXLight>()->GetRep(&rep);
      EXPECT_EQ(rep, nullptr);
    }
    EXPECT_EQ(log.Count("representation"), 1);
  }
}

// Attribute 2 lies a hundred levels deep inside attribute 1. It must still be found, listed after
// its parent, and keep its TTRS 2 to itself, while 1 collects its own 3 and the 1 inside its
// Faces.
TEST(Parser, ListsAttributesInDocumentOrderEachWithItsOwnSurfaces) {
  const auto attribute = [](int id, const std::string& kind, const std::string& children) {
    return Element("ANXAttribute", {.id = id, .type = TypeCode::kAttribute, .attributes = kind}, children);
  };
  const auto set = Rebuild({
      .ttrs = Element("TTRS", {.id = 1}) + Element("TTRS", {.id = 2}) + Element("TTRS", {.id = 3}),
      .attributes = attribute(1, R"(Categ="5")",
                              "<TTRS>3 </TTRS><Faces><TTRS>1 </TTRS></Faces>" +
                                  Nested(100, attribute(2, R"(AttrType="3.12")", "<TTRS>2 </TTRS>"))) +
                    attribute(3, "", ""),
  });
  const struct {
    unsigned short category;
    // In the order of the attributes. The category is 5 from Categ, 3 from the part of
    // AttrType="3.12" before the point, and 2 where neither is given.
    ZEKRawCollint ttrs_ids;
  } expected[] = {{5, {3, 1}}, {3, {2}}, {2, {}}};
  const ZEKLightCollection* attributes = nullptr;
  set->GetAttributeList(&attributes);
  // Has to stop the test on a mismatch, because the loop below uses the position in this list as
  // an index into the three expected rows.
  ASSERT_THAT(LightNamesOf(*attributes), ElementsAre("ANXAttribute.1", "ANXAttribute.2", "ANXAttribute.3"));
  for (std::size_t at = 0; at < attributes->size(); ++at) {
    const ZEKIANXLightAttribute_var light{(*attributes)[at]};
    unsigned short category = 0;
    ZEKRawCollint* ids = nullptr;
    light->GetCategory(&category);
    light->GetTTRSIds(&ids);
    EXPECT_EQ(category, expected[at].category);
    // The collection belongs to the caller; the temporary owner frees it once the comparison is
    // done.
    EXPECT_EQ(*std::unique_ptr<ZEKRawCollint>(ids), expected[at].ttrs_ids);
  }
}

}  // namespace
