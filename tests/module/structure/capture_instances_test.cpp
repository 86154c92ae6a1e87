/*
 * Resolves the bodies, components and geometry links that a capture shows and checks which objects
 * come back, in what order and how often. A test writes the capture as text, has Load rebuild it
 * in a set and attach the container that body ids are looked up in, and then queries it.
 * Components are found through relations of the car, so they need a set that lies in its shape.
 */
#include "platform/plm/feature.h"
#include "platform/visu/shown_object.h"
#include "tests/support/assembly.h"
#include "tests/support/light_model.h"

namespace {

using testing::ElementsAre;

std::string Tagged(const std::string& tag, const std::string& text) {
  return "<" + tag + ">" + text + "</" + tag + ">";
}
std::string Body(const std::string& ids) { return Tagged("VisibleBodyInst", ids); }
std::string Component(unsigned int relation) { return Tagged("VisibleCompRelId", std::to_string(relation)); }

// Interfaces of one object can have different addresses, so objects are compared by identity.
template <class Range>
std::vector<ZEKBaseUnknown*> IdentitiesOf(const Range& objects) {
  std::vector<ZEKBaseUnknown*> identities;
  for (const auto& object : objects) identities.push_back(IdentityOf(object));
  return identities;
}

/// The set lies in the car's shape, whose part has the bodies 10 and 20, each with an instance 5.
struct CaptureInstances : testing::Test, Assembly {
  // Set in_assembly and container before calling this, since both are read here. A later call
  // replaces the set of the former one.
  ZEKINOLCapture_var Load(const std::string& content, LightDocument document = {}) {
    document.captures = Element("ANXCap", {}, content);
    set = Rebuild(document, in_assembly ? car_shape->GetImpl() : nullptr);
    SetLightSetHost(set, {.feature_container = container});
    return Find<ZEKINOLCapture>(set, "ANXCap.1");
  }

  Ref<ZEKShownObject> part = Make<ZEKShownObject>();
  ZEKShownObject& first = part->AddChild(Make<ZEKShownObject>(10)).AddChild(Make<ZEKShownObject>(5));
  ZEKShownObject& second = part->AddChild(Make<ZEKShownObject>(20)).AddChild(Make<ZEKShownObject>(5));
  Ref<ZEKContainer> container = Make<ZEKContainer>(part);
  bool in_assembly = true;
  ZEKIANXLightSet_var set;
};

TEST_F(CaptureInstances, BodiesThenComponentsAreAppendedAndLostBodiesLeftOut) {
  // Body 30 does not exist and one entry is empty, so both drop out. What remains is 20 then 10 as
  // written, then the components, all behind the car that the list already held.
  const ZEKIANXCapture_var capture = Load(Body("20 5 ") + Body("30 5 ") + Body("") + Body("10 5 ") +
                                          Component(Relate({rear, wheel_instance})) + Component(Relate({wheel_shape})));
  ZEKIUnknownList_var list = ListOf<ZEKIUnknownList>({car});
  ASSERT_EQ(capture->GetVisibleBodyInstances(list.InOut()), S_OK);
  EXPECT_THAT(IdentitiesOf(ItemsOf(list)), ElementsAre(car->GetImpl(), second.GetImpl(), first.GetImpl(),
                                                       WheelOn(rear).GetImpl(), wheel_shape->GetImpl()));
  EXPECT_EQ(capture->GetVisibleBodyInstances(nullptr), E_FAIL);
}

TEST_F(CaptureInstances, NoListIsMadeWhenNothingResolves) {
  ZEKIUnknownList_var list;
  EXPECT_EQ(Load("")->GetVisibleBodyInstances(list.Out()), S_OK);
  EXPECT_FALSE(list);
  // Without a container body 10 cannot be found, which is still S_OK with the list left null.
  container.Reset();
  EXPECT_EQ(Load(Body("10 5 "))->GetVisibleBodyInstances(list.Out()), S_OK);
  EXPECT_FALSE(list);
}

TEST_F(CaptureInstances, OutsideAnAssemblyOnlyBodiesResolve) {
  in_assembly = false;
  const ZEKINOLCapture_var capture = Load(Body("10 5 ") + Component(Relate({front})));
  ZEKIUnknownList_var list;
  ASSERT_EQ(capture->GetVisibleBodyInstances(list.Out()), S_OK);
  EXPECT_THAT(IdentitiesOf(ItemsOf(list)), ElementsAre(first.GetImpl()));

  const LogCapture log;
  // The old entry shows that the output is emptied even when the call fails.
  ZEKListValZEKListValZEKUnicodeString paths{{"stale"}};
  EXPECT_EQ(capture->GetExtLinkPhysicalIdPaths(paths), E_UNEXPECTED);
  EXPECT_TRUE(paths.IsEmpty());
  EXPECT_EQ(log.Count(), 1);
}

TEST_F(CaptureInstances, ADeadLinkIsReportedAndTheOthersStillGiven) {
  // Relation 999 is skipped and logged; the other gives one path with two ids, front's and then
  // the wheel instance's.
  const ZEKINOLCapture_var capture = Load(Component(999) + Component(Relate({front, wheel_instance})));
  const LogCapture log;
  ZEKIUnknownList_var list;
  ASSERT_EQ(capture->GetVisibleBodyInstances(list.Out()), S_OK);
  EXPECT_THAT(IdentitiesOf(ItemsOf(list)), ElementsAre(WheelOn(front).GetImpl()));

  ZEKListValZEKListValZEKUnicodeString paths{{"stale"}};
  ASSERT_EQ(capture->GetExtLinkPhysicalIdPaths(paths), S_OK);
  const auto id_of = [](const ZEKPLMInstance* instance) { return instance->GetPLMID().physical_id.ToString(); };
  EXPECT_EQ(paths, (ZEKListValZEKListValZEKUnicodeString{{id_of(front), id_of(wheel_instance)}}));
  EXPECT_GT(log.Count("ZEKEANXCaptureLight"), 0);
}

TEST_F(CaptureInstances, GeometryLinksComeOncePerUseAndOnlyOnRequest) {
  const std::string link =
      Tagged("GeomLink", Tagged("CompXmlId", Tagged("OccId", "wheel-shape")) + Tagged("ExtGeomPath", "4 7 "));
  // The link hangs on TTRS 1, which both annotations use, so it counts twice. Four modes are tried
  // on one list and just these two entries are added behind the car, so the mode decides whether
  // links are given at all.
  const ZEKINOLCapture_var capture = Load("", {.annotations = Anx(1, TypeCode::kText, " ", "<TTRS>1 2 </TTRS>") +
                                                              Anx(2, TypeCode::kText, " ", "<TTRS>1 </TTRS>"),
                                               .ttrs = Element("TTRS", {.id = 1}, link) + Element("TTRS", {.id = 2})});
  ZEKListValZEKBaseUnknown_var components{car};
  for (const unsigned int mode : {0, 1, 2, 3}) {
    capture->SetInteger78(mode);
    EXPECT_EQ(capture->GetGeometryCompExtLinks(components), S_OK);
  }
  EXPECT_THAT(IdentitiesOf(components), ElementsAre(car->GetImpl(), wheel_shape->GetImpl(), wheel_shape->GetImpl()));
}

}  // namespace
