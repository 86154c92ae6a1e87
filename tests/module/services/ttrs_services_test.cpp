/*
 * Sends picked elements and context objects through the TTRS services component and checks the
 * names of the TTRS, annotations and attributes that come back, in order. The fixture keeps one
 * light set in the car's shape, and the expectations are worked out from its ids and names. A pick
 * is a primitive, a cell or a representation wrapped in one model object, so each source of ids
 * can be tried alone. Two tests put another set beside it, one that is sound and one that cannot
 * be read.
 */
#include "platform/foundation/message_catalog.h"
#include "platform/visu/path.h"
#include "suite/exact/exact_model.h"
#include "suite/services/exposition.h"
#include "tests/support/assembly.h"
#include "tests/support/light_model.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

template <class Primitive = ZEKGraphicPrimitive>
ZEKBaseUnknown_var Picked(int jrm_id, IVisSGCell_var cell = {}) {
  const auto primitive = Make<Primitive>(jrm_id);
  primitive->SetCell(std::move(cell));
  return Make<ZEKModelForSubElement>(primitive, nullptr);
}

ZEKBaseUnknown_var PickedRep(IVisSGCell_var cell) {
  const auto rep = Make<ZEKRep>();
  rep->SetCell(std::move(cell));
  return Make<ZEKModelForSubElement>(nullptr, rep);
}

IVisSGCell_var Face(int id) { return ZEKCreateSGCell(IVisSGCell::kElementary, id); }

struct TTRSServices : testing::Test, Assembly {
  const ZEKINOLTTRSServices_var services = CreateComponent<ZEKINOLTTRSServices>("ZEKANXLightTTRSServicesImpl");
  ZEKBaseUnknown* context = car->Occurrence().GetImpl();
  // Has to stand before the set, whose description uses this relation id: members are initialised
  // in the order of their declaration.
  const unsigned int to_rim = Relate({rear, wheel_instance, wheel_shape_instance});
  // Top has two paths that end in 57, so a pick of 57 meets it twice yet must list it once. Side
  // ends in 30, and 20 stands only inside its path. Axes and Middle have no path and are reached
  // through a frame's axis system and through a geometry.
  const ZEKIANXLightSet_var set =
      Keep(car_shape, {
                          .annotations = {{.name = "Flatness", .type = TypeCode::kFlatness, .ttrs = {"Top"}},
                                          {.name = "Note", .ttrs = {"Top", "Side"}},
                                          {.name = "Run-out", .type = TypeCode::kCircularRunOut, .ttrs = {"Rim"}},
                                          {.name = "Frame",
                                           .type = TypeCode::kReferenceFrame,
                                           .values = exact::Frame{.labels = {"A"}, .axis_system = "Axes"}}},
                          .ttrs = {{.name = "Top", .paths = {{99, 57}, {57}}},
                                   {.name = "Side", .paths = {{20, 30}}},
                                   {.name = "Axes"},
                                   {.name = "Middle", .elements = {{.geometry = "Plane"}}},
                                   {.name = "Rim", .linked_paths = {{to_rim, {5, 8}}}}},
                          .geometries = {{.name = "Plane"}, {.name = "Unused plane"}},
                          .attributes = {{.name = "Coating", .ttrs = {"Side"}}},
                      });

  static ZEKIANXLightSet_var Keep(const Ref<ZEKPLMRepReference>& shape, exact::Set description) {
    return Rebuild(Generate(exact::Build(std::move(description)), {.links_as_xml_ids = false}), shape->GetImpl());
  }

  // A search that finds nothing still succeeds and hands over an empty list; a null list goes with
  // failure alone. Callers that expect a failure pass the result and ignore the names.
  Names TTRSOf(ZEKBaseUnknown* element, const ZEKRawCollint* path_ids = nullptr, HRESULT result = S_OK) const {
    ZEKITTRSList_var list;
    EXPECT_EQ(ZEKIANXTTRSServices_var(services)->GetTTRSOfSelectedElement(element, 0, list.Out(), context, path_ids),
              result);
    EXPECT_EQ(list != nullptr, SUCCEEDED(result));
    return LightNamesOf(ItemsOf(list));
  }

  Names AnnotationsOn(const ZEKITTRS_var& ttrs, ZEKBaseUnknown* where) const {
    ZEKIANXList_var list;
    EXPECT_EQ(services->GetAnnotationsOnTTRS(ttrs, list.Out(), where), S_OK);
    EXPECT_TRUE(list);
    return LightNamesOf(ItemsOf(list));
  }
};

TEST_F(TTRSServices, APickFindsTheTTRSThatItsIdsMatch) {
  // Beside an ordinary primitive with id 57, a cell of this kind makes the search fail. For the
  // two symbol primitives their own 57 decides and the cell's 30 is passed over, which gives Top
  // and not Side.
  constexpr int kNoGeometry = 3;
  // Known ids can match a path in two ways. With 10, 30, 20 known, Side's path 20, 30 counts
  // because both its ids are among them, whatever their order. With 10, 30 known it counts because
  // both end in 30, although 20 is missing. A group's members are tried before the group itself,
  // so 30 gives Side before 57 gives Top, and the second 30 adds nothing.
  const struct {
    const char* name;
    ZEKBaseUnknown_var element;
    ZEKRawCollint path_ids;
    Names found;
  } cases[] = {
      {"two paths end at the id", Picked(57), {}, {"Top"}},
      {"the id is not the last of a path", Picked(20), {}, {}},
      {"a path lies on the known ids", Picked(57), {10, 30, 20}, {"Top", "Side"}},
      {"a path ends as the known ids do", Picked(1), {10, 30}, {"Side"}},
      {"the cell holds over the primitive", Picked(57, Face(30)), {}, {"Side"}},
      {"the cell of a representation", PickedRep(Face(30)), {}, {"Side"}},
      {"a representation without cell", PickedRep({}), {57}, {"Top"}},
      {"members before their group",
       Picked(0, ZEKCreateSGCell(IVisSGCell::kGroup, 57, {Face(30), Face(30)})),
       {},
       {"Side", "Top"}},
      {"a plane symbol", Picked<ZEK3DFixedPlanGP>(57, ZEKCreateSGCell(kNoGeometry, 30)), {}, {"Top"}},
      {"an axis symbol", Picked<ZEK3DFixedArrowGP>(57, ZEKCreateSGCell(kNoGeometry, 30)), {}, {"Top"}},
      {"a constructed geometry", Find(set, "Plane"), {}, {"Middle"}},
      {"one that no TTRS stands on", Find(set, "Unused plane"), {}, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TTRSOf(c.element, c.path_ids.IsEmpty() ? nullptr : &c.path_ids), c.found) << c.name;

  // These are failures, unlike a geometry that no TTRS stands on, which gives an empty list: an
  // unusable cell, an annotation in place of a geometry, a model with neither primitive nor
  // representation, and null.
  for (const ZEKBaseUnknown_var& element :
       {Picked(57, ZEKCreateSGCell(kNoGeometry, 30)), Find(set, "Note"),
        ZEKBaseUnknown_var(Make<ZEKModelForSubElement>(nullptr, nullptr)), ZEKBaseUnknown_var()}) {
    TTRSOf(element, nullptr, E_FAIL);
  }
}

TEST_F(TTRSServices, APickGivesTheAnnotationsAndAttributesOfEachOfItsTTRS) {
  // The pick gives Top by its 57, and these ids add Side. Top brings Flatness and Note, Side
  // brings Coating and Note, so an annotation on both TTRS is listed twice, behind the Frame
  // already in the list.
  const ZEKRawCollint side{20, 30};
  ZEKIANXList_var annotations = ListOf<ZEKIANXList>({Find(set, "Frame")});
  ZEKIANXAttributeList_var attributes;
  EXPECT_EQ(services->GetAnnotationsOfSelectedElement(Picked(57), annotations.InOut(), context, &side), S_OK);
  EXPECT_EQ(services->GetAttributesOfSelectedElement(Picked(57), attributes.Out(), context, &side), S_OK);
  // An attribute is a component of its set too.
  EXPECT_THAT(LightNamesOf(ItemsOf(annotations)), ElementsAre("Frame", "Flatness", "Note", "Coating", "Note"));
  EXPECT_THAT(LightNamesOf(ItemsOf(attributes)), ElementsAre("Coating"));

  EXPECT_EQ(services->GetAnnotationsOfSelectedElement(Picked(57), annotations.Out(), Make<ZEKObject>(), nullptr),
            E_FAIL);
  EXPECT_FALSE(annotations);
}

TEST_F(TTRSServices, LinkedGeometryIsFoundOnlyInTheRepresentationThatTheLinkLeadsTo) {
  const auto annotations_in = [&](const ZEKBaseUnknown_var& shown) {
    ZEKIANXList_var list;
    const auto selection = Make<ZEKPathElement>(std::initializer_list<ZEKBaseUnknown_var>{context, shown});
    EXPECT_EQ(services->GetAnnotationsOfSelection(selection, Picked(8), list.Out(), selection), S_OK);
    return LightNamesOf(ItemsOf(list));
  };
  ZEKPLMRepOccurrence* own_shape = car->Occurrence().RepOccurrence(car_shape_instance);
  // Rim's linked path 5, 8 ends in the picked id, but its relation leads through the rear axle to
  // the wheel's shape. The same id in the car's own shape, or with no representation named, finds
  // nothing.
  EXPECT_THAT(annotations_in(WheelOn(rear).RepOccurrence(wheel_shape_instance)), ElementsAre("Run-out"));
  EXPECT_THAT(annotations_in(own_shape), IsEmpty());
  EXPECT_THAT(TTRSOf(Picked(8)), IsEmpty());

  car_shape->GetDocument()->RemoveRelations();
  const LogCapture log;
  EXPECT_THAT(annotations_in(own_shape), IsEmpty());
}

TEST_F(TTRSServices, TheContextDecidesWhichSetsAreSearched) {
  const auto wheel_set =
      Keep(wheel_shape, {.annotations = {{.name = "Bore", .ttrs = {"Hub"}}}, .ttrs = {{.name = "Hub"}}});
  const ZEKITTRS_var hub = Find(wheel_set, "Hub");
  const auto through = [](const ZEKBaseUnknown_var& element) {
    return Make<ZEKPathElement>(std::initializer_list<ZEKBaseUnknown_var>{element});
  };
  // The occurrence of the whole car reaches the wheel's set, and so does a path to one wheel's
  // representation. The front wheel's occurrence does not reach the set in the car's shape.
  EXPECT_THAT(AnnotationsOn(hub, context), ElementsAre("Bore"));
  EXPECT_THAT(AnnotationsOn(hub, through(WheelOn(front).RepOccurrence(wheel_shape_instance))), ElementsAre("Bore"));
  EXPECT_THAT(AnnotationsOn(hub, through(wheel)), IsEmpty());
  EXPECT_THAT(AnnotationsOn(Find(set, "Top"), WheelOn(front).GetImpl()), IsEmpty());
  // Frame lists no TTRS; it is found because Axes is its axis system.
  EXPECT_THAT(AnnotationsOn(Find(set, "Axes"), context), ElementsAre("Frame"));

  ZEKIANXList_var list;
  EXPECT_EQ(services->GetAnnotationsOnTTRS(hub, list.Out(), nullptr), E_FAIL);
  EXPECT_EQ(services->GetAnnotationsOnTTRS(nullptr, list.Out(), context), E_FAIL);
  EXPECT_FALSE(list);
}

TEST_F(TTRSServices, ASetThatCannotBeReadFailsTheSearchButASuppliedListKeepsWhatWasFound) {
  ZEKRootProduct::AddTo(*wheel_shape->GetDocument()).AddSet(Make<Object<ZEKIANXComponent>>());
  TTRSOf(Picked(57), nullptr, E_FAIL);

  ZEKITTRSList_var list = NewList<ZEKITTRSList>();
  // The member 30 is tried before the group's own 57. Side is already in the supplied list when
  // the unreadable set ends the search, so Top never gets there.
  const auto group = Picked(0, ZEKCreateSGCell(IVisSGCell::kGroup, 57, {Face(30)}));
  EXPECT_EQ(services->GetTTRSOfSelectedElement(nullptr, group, list.InOut(), context), E_FAIL);
  EXPECT_THAT(LightNamesOf(ItemsOf(list)), ElementsAre("Side"));
}

TEST_F(TTRSServices, LabelsNameTheClassAndTheNature) {
  struct Classified : Object<ZEKITTRS> {
    explicit Classified(int number) : value(number) {}
    HRESULT GetTTRSClass(int* ttrs_class) override { return Give(value, ttrs_class); }
    int IsComposite() override { return value; }
    int value;
  };
  // Class numbers and message keys do not run in step: class 1 takes key 3 and class 3 takes key
  // 6. A class of -1 gives the key without a number, as does a light TTRS. Among these values only
  // 1 counts as composite; 2 to 5 still give Support.
  const struct {
    ZEKITTRS_var ttrs;
    const char *key, *nature;
  } cases[] = {{Make<Classified>(0), "TTRS.Class.1", "Support"}, {Make<Classified>(1), "TTRS.Class.3", "Node"},
               {Make<Classified>(2), "TTRS.Class.2", "Support"}, {Make<Classified>(3), "TTRS.Class.6", "Support"},
               {Make<Classified>(4), "TTRS.Class.5", "Support"}, {Make<Classified>(5), "TTRS.Class.7", "Support"},
               {Make<Classified>(-1), "TTRS.Class.", "Support"}, {Find(set, "Top"), "TTRS.Class.", "Support"}};
  ZEKUnicodeString label;
  for (const auto& c : cases) {
    EXPECT_EQ(services->GetTTRSClassLabel(c.ttrs, label), S_OK);
    EXPECT_EQ(label, ZEKMsgCatalog::BuildMessage("ZEKANXLightBase", c.key, "missing"));
    EXPECT_EQ(services->GetTTRSNatureLabel(c.ttrs, label), S_OK);
    EXPECT_EQ(label, c.nature);
  }
  EXPECT_EQ(services->GetTTRSClassLabel(nullptr, label), E_FAIL);
  EXPECT_EQ(services->GetTTRSNatureLabel(nullptr, label), E_FAIL);
}

}  // namespace
