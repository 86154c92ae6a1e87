/*
 * Follows the component links of a capture and of a TTRS, both to the live components and back to
 * their written form. Links come in two forms, relation ids that belong to the car's document and
 * paths of XML ids, and the tests compare what each form leads to. The fixture makes two relations
 * before any test runs, and the literal XML further down counts on the numbers they get.
 */
#include "interfaces/links.h"
#include "suite/exact/exact_model.h"
#include "tests/support/assembly.h"
#include "tests/support/light_model.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using CutLinks = std::vector<std::pair<std::string, int>>;

CutLinks LiveLinksOf(const ZEKINOLCaptureCompExtLinks_var& capture) {
  ZEKVltList<ComponentFilteringInfo> records;
  EXPECT_EQ(capture->GetLiveSessionCompExtLinks(records), S_OK);
  CutLinks links;
  for (const auto& record : records) links.emplace_back(LinkTarget(record->component), record->cut);
  return links;
}

std::vector<std::string> LiveLinksOf(const ZEKINOLGeomCompExtLinks_var& ttrs) {
  ZEKListValZEKBaseUnknown_var components;
  EXPECT_EQ(ttrs->GetLiveSessionCompExtLinks(components), S_OK);
  std::vector<std::string> links;
  for (const auto& component : components) links.push_back(LinkTarget(component));
  return links;
}

struct ComponentLinks : testing::Test, Assembly {
  const unsigned int to_wheel = Relate({rear, wheel_instance, wheel_shape_instance});
  // Literal XML in the tests below names this relation by its number 2, so the order of these two
  // members matters.
  const unsigned int to_axle = Relate({front});
  ZEKBaseUnknown* document = car_shape->GetDocument()->GetImpl();

  ZEKIANXLightSet_var InCar(const LightDocument& elements) const { return Rebuild(elements, car_shape->GetImpl()); }

  /// A light set of the car whose links are relation ids.
  ZEKIANXLightSet_var Linked() const {
    const auto set = exact::Build({
        .ttrs = {{.name = "Rims", .linked_paths = {{to_wheel, {4, 7}}, {to_axle, {9}}}}},
        .captures = {{.name = "Wheels", .components = {{to_wheel, 0}, {to_axle, 1}}}},
        .document = car_shape->GetDocument(),
    });
    return Rebuild(Generate(set, {.links_as_xml_ids = false, .context = document}), car_shape->GetImpl());
  }
};

TEST_F(ComponentLinks, RelationIdsResolveForACaptureButNotForATTRS) {
  const auto set = Linked();
  EXPECT_THAT(LiveLinksOf(Find<ZEKINOLCaptureCompExtLinks>(set, "Wheels")),
              ElementsAre(Pair("[Rear axle/Wheel.1/Wheel shape.1]", 0), Pair("[Front axle]", 1)));
  // The same relation ids sit in Rims, yet the TTRS answers S_OK with no component.
  EXPECT_THAT(LiveLinksOf(Find<ZEKINOLGeomCompExtLinks>(set, "Rims")), IsEmpty());
}

TEST_F(ComponentLinks, WrittenOutAgainAsXmlIdPathsTheyLeadToTheSameComponents) {
  // Loading into the wheel's shape shows that XML id paths do not need the car's shape as their
  // host. The one-step path to the front axle now comes as a plain component, without the brackets
  // of a descriptor.
  const auto set = Rebuild(Generate(Linked(), {.links_as_xml_ids = true, .context = document}), wheel_shape->GetImpl());
  EXPECT_THAT(LiveLinksOf(Find<ZEKINOLCaptureCompExtLinks>(set, "Wheels")),
              ElementsAre(Pair("[Rear axle/Wheel.1/Wheel shape.1]", 0), Pair("Front axle", 1)));
  EXPECT_THAT(LiveLinksOf(Find<ZEKINOLGeomCompExtLinks>(set, "Rims")),
              ElementsAre("[Rear axle/Wheel.1/Wheel shape.1]", "Front axle"));
}

TEST_F(ComponentLinks, TheLightFormKeepsThePlaceOfARelationWithoutXmlId) {
  // The XML below names this relation as 3, so the test is pointless if it gets another number.
  ASSERT_EQ(Relate({car->AddInstance(wheel, "Spare")}), 3U);
  const auto set = InCar({
      .ttrs = Element("TTRS", {},
                      "<GeomLink><CompRelId>3</CompRelId><ExtGeomPath>4294967295 7 </ExtGeomPath></GeomLink>"
                      "<GeomLink><CompRelId>2</CompRelId><ExtGeomPath>9 </ExtGeomPath></GeomLink>"),
      .captures = Element("ANXCap", {},
                          R"(<VisibleCompRelId Cut="0">3</VisibleCompRelId><VisibleCompRelId>2</VisibleCompRelId>)"),
  });
  // The spare has no XML id, so in that form it is written as an empty text and the status says
  // so. Leaving it out would shift the lists: links and paths belong together by position, 3 with
  // 4294967295 7 and 2 with 9. Cut is 1 where the attribute is absent, as with the second capture
  // link.
  const struct {
    bool as_xml_ids;
    const char *first, *second;
    GenerateXmlNOLLightModelStatus status;
  } cases[] = {{false, "3", "2", GenerateXmlNOLLightModelStatus::Complete},
               {true, "", "front", GenerateXmlNOLLightModelStatus::EmptyComponentXmlId}};
  for (const auto& c : cases) {
    ZEKVltList<FilteringInfo> records;
    auto status = GenerateXmlNOLLightModelStatus::Complete;
    const auto capture = Find<ZEKINOLCaptureCompExtLinks>(set, "ANXCap.1");
    EXPECT_EQ(capture->GetCompExtLinksLightForm(document, c.as_xml_ids, records, &status), S_OK);
    CutLinks written;
    for (const auto& record : records) written.emplace_back(record->identifier.ToUtf8(), record->cut);
    EXPECT_THAT(written, ElementsAre(Pair(c.first, 0), Pair(c.second, 1)));
    EXPECT_EQ(status, c.status);

    ZEKListValZEKUnicodeString links, paths;
    const auto ttrs = Find<ZEKINOLGeomCompExtLinks>(set, "TTRS.1");
    EXPECT_EQ(ttrs->GetCompExtLinksLightForm(document, c.as_xml_ids, links, paths), S_OK);
    EXPECT_THAT(links, ElementsAre(c.first, c.second));
    // The largest unsigned 32-bit number has to come through unchanged, not as -1.
    EXPECT_THAT(paths, ElementsAre("4294967295 7 ", "9 "));
  }
}

TEST_F(ComponentLinks, ADeadLinkIsReportedAndTheOthersAreStillGiven) {
  const auto link = [](const std::string& xml_id) {
    return "<GeomLink><CompXmlId><OccId>" + xml_id + "</OccId></CompXmlId><ExtGeomPath>1 </ExtGeomPath></GeomLink>";
  };
  const auto set = InCar({
      .ttrs = Element("TTRS", {}, link("gone") + link("rear")),
      .captures = Element("ANXCap", {},
                          "<VisibleCompRelId>99</VisibleCompRelId><VisibleCompRelId>2</VisibleCompRelId>"
                          R"(<VisibleCompXmlId Cut="0"><OccId>gone</OccId></VisibleCompXmlId>)"
                          "<VisibleCompXmlId><OccId>rear</OccId></VisibleCompXmlId>"),
  });
  const LogCapture log;
  // Relation 99 is left out of the capture's records, while the dead XML id keeps a record with no
  // component and its cut of 0. The TTRS keeps no place for its dead link and gives the live
  // component alone.
  EXPECT_THAT(LiveLinksOf(Find<ZEKINOLCaptureCompExtLinks>(set, "ANXCap.1")),
              ElementsAre(Pair("[Front axle]", 1), Pair("none", 0), Pair("Rear axle", 1)));
  EXPECT_THAT(LiveLinksOf(Find<ZEKINOLGeomCompExtLinks>(set, "TTRS.1")), ElementsAre("Rear axle"));
  EXPECT_GT(log.Count(), 0);
}

TEST_F(ComponentLinks, TheTracesNameTheOperationAndTheFormOfEachLink) {
  const auto set = Rebuild(Generate(Linked(), {.links_as_xml_ids = true, .context = document}), wheel_shape->GetImpl());
  // Has to be in force before the calls below, and stderr has to be captured before them too.
  const ScopedEnv on("ZEK_NOL_ASSY_COMP_LINKS_TRACES");
  testing::internal::CaptureStderr();
  LiveLinksOf(Find<ZEKINOLCaptureCompExtLinks>(set, "Wheels"));
  LiveLinksOf(Find<ZEKINOLGeomCompExtLinks>(set, "Rims"));
  const std::string traces = testing::internal::GetCapturedStderr();
  // The three path elements are rear axle, wheel and wheel shape; the single one is the front
  // axle. The texts are matched exactly as they stand, spelling included, up to the line end.
  for (const std::string extension : {"ZEKENOLCaptureCompExtLinksLight", "ZEKENOLGeomCompExtLinksLight"}) {
    for (const char* event : {"XmlId found", "Number of XmlPathId: 2", "Occurence case: Number of Path elements: 3",
                              "PartInst/RepInst case: Number of Path elements: 1"}) {
      EXPECT_THAT(traces, testing::HasSubstr(extension + "::GetLiveSessionCompExtLinks " + event + "\n"));
    }
  }
}

TEST_F(ComponentLinks, ASetOutsideAnyRepresentationHasNoLiveLinks) {
  // No host is given, so there is no representation from which a link could be followed. That is a
  // failure even though neither element has a link.
  const auto set = Rebuild({.ttrs = Element("TTRS", {}), .captures = Element("ANXCap", {})});
  const LogCapture log;
  ZEKVltList<ComponentFilteringInfo> records;
  ZEKListValZEKBaseUnknown_var components;
  EXPECT_EQ(Find<ZEKINOLCaptureCompExtLinks>(set, "ANXCap.1")->GetLiveSessionCompExtLinks(records), E_UNEXPECTED);
  EXPECT_EQ(Find<ZEKINOLGeomCompExtLinks>(set, "TTRS.1")->GetLiveSessionCompExtLinks(components), E_UNEXPECTED);
}

TEST_F(ComponentLinks, TheFavoriteContextIsGivenAsComponentAndDescriptor) {
  // A relation id gives a descriptor even for one step, while in these cases an XML path of one
  // step gives the component alone. For rear and wheel.1 the component is the last step, Wheel.1,
  // and the descriptor holds the whole path. Without a favorite context the answer is S_FALSE and
  // both outputs stay empty.
  const struct {
    const char* element;
    HRESULT result;
    const char *component, *descriptor;
  } cases[] = {
      {"", S_FALSE, "none", "none"},
      {"<FCRelId>2</FCRelId>", S_OK, "Front axle", "[Front axle]"},
      {"<FCXmlId><OccId>car</OccId></FCXmlId>", S_OK, "Car", "none"},
      {"<FCXmlId><OccId>rear</OccId><OccId>wheel.1</OccId></FCXmlId>", S_OK, "Wheel.1", "[Rear axle/Wheel.1]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.element);
    const auto set = InCar({.set = Element("AnnotationSet", {}, c.element), .captures = Element("ANXCap", {})});
    ZEKIPLMComponent_var component;
    PLMIWkbVirtualObjectDescriptor_var descriptor;
    const auto capture = Find<ZEKINOLCaptureCompExtLinks>(set, "ANXCap.1");
    EXPECT_EQ(capture->GetFavoriteContextComponent(component, descriptor), c.result);
    EXPECT_EQ(LinkTarget(component), c.component);
    EXPECT_EQ(LinkTarget(descriptor), c.descriptor);
  }
}

}  // namespace
