/*
 * Checks that a component link can be followed from a relation id as well as from a path of XML
 * ids, and that both lead to the same place. The fixture brings a ready assembly; a test registers
 * a chain of its components with Relate, gets a relation id back and hands it to the static
 * toolbox functions, which answer through an out parameter and mostly an HRESULT too. The tests
 * look at both, because a call may succeed with an emptied output or fail and keep the former one.
 */
#include "module/structure/comp_ext_links_toolbox.h"

#include "tests/support/assembly.h"
#include "tests/support/light_model.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Toolbox = ZEKANXCompExtLinksToolbox;
using Status = GenerateXmlNOLLightModelStatus;

// Assembly is a base and not a member, so car_shape already exists when the two initialisers below
// use it.
struct LinkToolbox : testing::Test, Assembly {
  ZEKBaseUnknown* context = car_shape->GetImpl();
  ZEKBaseUnknown* document = car_shape->GetDocument()->GetImpl();
};

// The target need not be the last element: "car wheel wheel-shape" leads to "Wheel", and
// "wheel-shape car-shape" to "Wheel shape".
TEST_F(LinkToolbox, ARelationAndItsXmlIdPathLeadToTheSameComponent) {
  const struct {
    unsigned int relation_id;
    const char* xml_id_path;
    const char* target;
  } cases[] = {
      {Relate({wheel}), "wheel", "Wheel"},
      {Relate({wheel_shape}), "wheel-shape", "Wheel shape"},
      {Relate({rear}), "rear", "[Rear axle]"},
      {Relate({car, car_shape_instance}), "car car-shape.1", "Car shape.1"},
      {Relate({car, wheel, wheel_shape}), "car wheel wheel-shape", "Wheel"},
      {Relate({wheel_shape, car_shape}), "wheel-shape car-shape", "Wheel shape"},
      {Relate({front, wheel_instance}), "front wheel.1", "[Front axle/Wheel.1]"},
      {Relate({car, rear, wheel_instance, wheel_shape_instance}), "car rear wheel.1 wheel-shape.1",
       "[Rear axle/Wheel.1/Wheel shape.1]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.xml_id_path);
    // Declared inside the loop, so a lookup that writes nothing cannot pass on the result of the
    // row before.
    ZEKBaseUnknown_var by_relation, by_path;
    ZEKUnicodeString path;
    ZEKListValZEKUnicodeString xml_ids;
    EXPECT_EQ(Toolbox::GetCompFromRelId(context, c.relation_id, by_relation), S_OK);
    EXPECT_EQ(Toolbox::GetXmlIdPathFromRelId(document, static_cast<int>(c.relation_id), path, nullptr), S_OK);
    EXPECT_EQ(Toolbox::GetDetailedXmlPathId(path, xml_ids), S_OK);
    EXPECT_EQ(Toolbox::GetCompFromXmlPathId(xml_ids, by_path), S_OK);
    EXPECT_EQ(path, c.xml_id_path);
    EXPECT_EQ(LinkTarget(by_relation), c.target);
    EXPECT_EQ(LinkTarget(by_path), c.target);
  }
}

TEST_F(LinkToolbox, AnUnloadedComponentIsGivenAsItsIdentificatorButBreaksAPath) {
  auto spare = Make<ZEKPLMReference>("Spare");
  const unsigned int alone = Relate({spare});
  const unsigned int on_a_path = Relate({front, spare});
  // Both relations are made first, since they need the living reference. Afterwards the id alone
  // still gives an object, which reads as "unloaded", while the two-element path can no longer be
  // walked to a component.
  spare.Reset();

  ZEKBaseUnknown_var component;
  EXPECT_EQ(Toolbox::GetCompFromRelId(context, alone, component), S_OK);
  EXPECT_EQ(LinkTarget(component), "unloaded");

  const LogCapture log;
  EXPECT_EQ(Toolbox::GetPLMIdFromRelId(context, on_a_path, component), S_OK);
  for (const unsigned int relation_id : {on_a_path, 0U, 99U}) {
    EXPECT_EQ(Toolbox::GetCompFromRelId(context, relation_id, component), E_UNEXPECTED) << relation_id;
  }
  EXPECT_EQ(Toolbox::GetCompFromRelId(nullptr, alone, component), E_UNEXPECTED);
  // The failed calls have left the object from GetPLMIdFromRelId in place, so a caller must go by
  // the result code and not by a filled output.
  EXPECT_EQ(LinkTarget(component), "unloaded");
}

TEST_F(LinkToolbox, AComponentWithoutXmlIdEmptiesThePathAndSetsTheStatus) {
  // The new instance gets a name but no XML id. That one gap empties the whole path, although
  // front has an id of its own, and the call still answers S_OK; the status tells the difference.
  const auto anonymous = axle->AddInstance(wheel, "Wheel.2");
  const auto relation_id = static_cast<int>(Relate({front, anonymous, wheel_shape_instance}));
  ZEKUnicodeString path = "before";
  Status status = Status::Complete;
  {
    const LogCapture log;
    EXPECT_EQ(Toolbox::GetXmlIdPathFromRelId(document, 0, path, &status), E_UNEXPECTED);
    EXPECT_EQ(Toolbox::GetXmlIdPathFromRelId(nullptr, relation_id, path, &status), E_UNEXPECTED);
    EXPECT_EQ(path, "before");
    EXPECT_EQ(status, Status::Complete);
  }
  EXPECT_EQ(Toolbox::GetXmlIdPathFromRelId(document, relation_id, path, &status), S_OK);
  EXPECT_EQ(path, "");
  EXPECT_EQ(status, Status::EmptyComponentXmlId);
}

TEST_F(LinkToolbox, AnElementThatNamesNothingIsLeftOutOfThePaths) {
  ZEKPLMID id;
  // An element without any id stands before rear. Each of the two calls below skips it with one
  // log entry, hence the count of 2, and "rear" comes out without a leading blank.
  id.Append({});
  id.Append(rear->GetPLMID());
  const unsigned int relation_id = car_shape->GetDocument()->AddRelation(id);

  const LogCapture log;
  ZEKListValZEKUnicodeString physical_ids;
  ZEKUnicodeString path;
  EXPECT_EQ(Toolbox::GetPathOfPhysicaldFromRelId(context, relation_id, physical_ids), S_OK);
  EXPECT_EQ(Toolbox::GetXmlIdPathFromRelId(document, static_cast<int>(relation_id), path, nullptr), S_OK);
  EXPECT_THAT(physical_ids, ElementsAre(rear->GetPLMID().physical_id.ToString()));
  EXPECT_EQ(path, "rear");
  EXPECT_EQ(log.Count(), 2);
}

// An empty piece at the front or in the middle is skipped and the result stays S_OK, as "a  b"
// gives a and b. An empty last piece turns the result into E_UNEXPECTED, yet "a b " still delivers
// a and b.
TEST_F(LinkToolbox, SplittingReportsEmptyXmlIds) {
  const struct {
    const char* path;
    ZEKListValZEKUnicodeString xml_ids;
    HRESULT result;
  } cases[] = {
      {"a  b", {"a", "b"}, S_OK}, {" a", {"a"}, S_OK}, {"a b ", {"a", "b"}, E_UNEXPECTED}, {"", {}, E_UNEXPECTED}};
  for (const auto& c : cases) {
    const LogCapture log;
    ZEKListValZEKUnicodeString xml_ids;
    EXPECT_EQ(Toolbox::GetDetailedXmlPathId(c.path, xml_ids), c.result) << c.path;
    EXPECT_EQ(xml_ids, c.xml_ids) << c.path;
    EXPECT_EQ(log.Count(), 1) << c.path;
  }
}

TEST_F(LinkToolbox, FindsTheRepresentationOfALightObjectThroughEitherHandler) {
  const LightDocument one_note{.annotations = Anx(1, TypeCode::kText)};
  const auto found_from = [&](ZEKBaseUnknown* handler) {
    // Kept in a local so that the set outlives the lookup on its annotation.
    const auto set = Rebuild(one_note, handler);
    ZEKBaseUnknown_var reference;
    Toolbox::GetRepRefFromLightObj(Find(set, "ANX.1"), reference);
    return LinkTarget(reference);
  };
  EXPECT_EQ(found_from(context), "Car shape");
  EXPECT_EQ(found_from(wheel_shape_instance->GetImpl()), "Wheel shape");
  EXPECT_EQ(found_from(nullptr), "none");
}

TEST_F(LinkToolbox, TracesOnlyWhenSwitchedOnAndNeverFormatsWithAnXmlId) {
  // Held until the end of the test, because the search by XML id has to find it. Its name and id
  // contain printf directives, which must appear in the trace as plain text.
  const auto odd = Make<ZEKPLMReference>("100%n", "%s%n");
  const auto traces = [] {
    testing::internal::CaptureStderr();
    ZEKBaseUnknown_var component;
    Toolbox::GetCompFromXmlId("%s%n", component);
    return testing::internal::GetCapturedStderr();
  };
  EXPECT_THAT(traces(), IsEmpty());
  const ScopedEnv on("ZEK_NOL_ASSY_COMP_LINKS_TRACES", "");
  // Just the beginning is compared, since the address that follows differs from run to run. The
  // untraced call came first, so the switch is not fixed by the first use.
  EXPECT_THAT(traces(), testing::StartsWith("ZEKANXCompExtLinksToolbox::GetPLMIdFromXmlId Search on XmlId: %s%n\n"
                                            "ZEKANXCompExtLinksToolbox::GetCompFromPLMId Component found:\n"
                                            "ZEKANXCompExtLinksToolbox::DumpObjAlias Obj name = 100%n with adress = "));
}

}  // namespace
