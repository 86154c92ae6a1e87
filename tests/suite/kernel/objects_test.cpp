// Which interfaces light objects answer, who keeps whom alive, and the objects that containers create.
#include "interfaces/datum.h"
#include "interfaces/geometry.h"
#include "interfaces/light_annotation.h"
#include "interfaces/light_capture.h"
#include "interfaces/light_geometry.h"
#include "interfaces/light_view.h"
#include "interfaces/text.h"
#include "interfaces/tolerance.h"
#include "platform/object/alias.h"
#include "platform/plm/feature.h"
#include "platform/visu/container.h"
#include "platform/visu/path.h"
#include "suite/kernel/light_rge.h"
#include "suite/services/components.h"
#include "tests/support/light_model.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Asks an annotation of each type for every type and family interface in the mapping table. The
// type must match by code alone, whereas a family is answered by all the types that share it.
TEST(DictionaryData, AnAnnotationAnswersItsOwnTypeAndFamilyAndNoOther) {
  const auto is_annotation = [](const auto& mapping) {
    // Reference frames are left out although their code lies below kCapture, so the range check
    // alone would not do.
    return mapping.code < TypeCode::kCapture && mapping.code != TypeCode::kReferenceFrame;
  };
  for (const auto& own : ZEKANXTypeMappingToolbox::All()) {
    if (!is_annotation(own)) continue;
    const LoneAnnotation annotation(own.code);
    for (const auto& other : ZEKANXTypeMappingToolbox::All()) {
      EXPECT_EQ(Answers(annotation.object, *other.type), other.code == own.code) << own.code << " as " << other.code;
      EXPECT_EQ(Answers(annotation.object, *other.family), other.family == own.family)
          << own.code << " as " << other.code;
    }
  }
}

TEST(DictionaryData, AGeometryAnswersItsOwnTypeAndNoOther) {
  // Relies on the geometry codes being contiguous from kPoint to kExtendedCylinder.
  for (int own = TypeCode::kPoint; own <= TypeCode::kExtendedCylinder; ++own) {
    const auto set = Rebuild({.geometries = Element("ANXCG", {.type = own})});
    for (const auto& other : ZEKANXTypeMappingToolbox::All()) {
      EXPECT_EQ(Answers(Find(set, "ANXCG.1"), *other.type), other.code == own) << own << " as " << other.code;
    }
  }
}

// Covers interfaces whose answer depends on more than the type and family. A flatness answers the
// tolerance zone but not the Noa interface, and a Noa the reverse. For a text the attribute
// decides: Consumable 0 and 1 are both answered, since 0 is a value too, while -1 counts like an
// absent attribute.
TEST(DictionaryData, TwinsAndTheConsumableFlagHaveConditionsOfTheirOwn) {
  const struct {
    int type;
    const char* attributes;
    const IID& iid;
    bool answered;
  } cases[] = {
      {TypeCode::kFlatness, "", ZEKINOLToleranceZone::kIID, true},
      {TypeCode::kNoa, "", ZEKINOLToleranceZone::kIID, false},
      {TypeCode::kNoa, "", ZEKINOLNoa::kIID, true},
      {TypeCode::kFlatness, "", ZEKINOLNoa::kIID, false},
      {TypeCode::kText, R"(Consumable="1")", ZEKINOLConsumable::kIID, true},
      {TypeCode::kText, R"(Consumable="0")", ZEKINOLConsumable::kIID, true},
      {TypeCode::kText, R"(Consumable="-1")", ZEKINOLConsumable::kIID, false},
      {TypeCode::kText, "", ZEKINOLConsumable::kIID, false},
  };
  for (const auto& row : cases) {
    const auto set = Rebuild({.annotations = Element("ANX", {.type = row.type, .attributes = row.attributes})});
    // The pointer difference gives the index of the failing row, counted from 0.
    EXPECT_EQ(Answers(Find(set, "ANX.1"), row.iid), row.answered) << "row " << &row - cases;
  }
}

// Builds as many reference cycles as the document format allows here: the annotations group and
// associate each other, the view clips by itself, the TTRS and the geometry point at each other,
// and the capture contains itself. If any of these links owned its target, some object would
// outlive the set and the last loop would find it.
TEST(LightSet, FreesItsObjectsHoweverTheyReferToEachOther) {
  auto set = Rebuild({
      .annotations =
          Element(
              "ANX", {.id = 1, .attributes = R"(Ref="1")"},
              "<Grou>1 2 </Grou><AssociatedANXs>2 </AssociatedANXs><ComplementaryFeatures>2 </ComplementaryFeatures>") +
          Anx(2, TypeCode::kText, " ", "<Grou>1 2 </Grou><AssociatedANXs>1 </AssociatedANXs>"),
      .views = Element("ANXView", {}, "<ANXs>1 2 </ANXs><MultiClipping><Views>1 </Views></MultiClipping>"),
      .ttrs = Element("TTRS", {}, "<ReferencedCGs>1 </ReferencedCGs>"),
      .frames = Element("RefFrame", {}, "<Datum>1 </Datum><AxisSystemTTRS>1</AxisSystemTTRS>"),
      .geometries = Element("ANXCG", {}, "<TTRS>1 </TTRS>"),
      .captures = Element("ANXCap", {.attributes = R"(ActVie="1")"}, "<CGs>1 </CGs><Caps>1 </Caps>"),
      .attributes = "<ANXAttributes>" + Element("ANXAttribute", {}, "<TTRS>1 </TTRS>") + "</ANXAttributes>",
  });
  // Weak references to the set and to all its objects are taken while the set is still alive; they
  // do not prolong any life.
  std::vector<Weak<>> objects{ObjectOf(set)};
  for (ZEKBaseUnknown* object : AllObjectsOf(set)) objects.emplace_back(ObjectOf(object));
  // These two are held on purpose, to see how survivors behave without their set.
  auto annotation = Find<ZEKIANXLightAnnotation>(set, "ANX.1");
  auto capture = Find<ZEKIANXLightCapture>(set, "ANXCap.1");
  set.Reset();

  // The group was written as "1 2". ANX.2 went with the set, so only the annotation that is still
  // held remains in it.
  const ZEKLightCollection* group = nullptr;
  annotation->GetGroupComponents(&group);
  EXPECT_THAT(LightNamesOf(*group), ElementsAre("ANX.1"));
  ZEKIANXLightRefFrame_var frame;
  EXPECT_EQ(annotation->GetRefFrame(frame.Out()), E_FAIL);
  // The variable was emptied by the reset above and is reused here to receive the owner, which
  // must not be found.
  EXPECT_EQ(ZEKIANXLight_var(annotation)->GetLightSet(set.Out()), E_FAIL);
  ZEKVltBaseVector<ZEKLightShownObject> shown;
  capture->GetObjects(shown);
  EXPECT_THAT(shown, IsEmpty());

  // With the last two references gone, nothing may be left, not even objects that refer to
  // themselves.
  annotation.Reset();
  capture.Reset();
  for (const Weak<>& object : objects) EXPECT_EQ(object.Get(), nullptr);
}

// Changes UUIDs and indexes after the set was built and checks that lookups follow the current
// values, not those read from the document.
TEST(LightSet, FindsItsObjectsByTheNumbersTheyHaveNow) {
  const auto set = Rebuild({.annotations = Anx(1, TypeCode::kText), .views = Element("ANXView", {.id = 4})});
  const ZEKIANXLightObjectResolver_var resolver{set};
  const auto holds = [&](const char* uuid) { return resolver->HoldsUUId(uuid) == S_OK; };
  // Gives an empty name when no view has the index, so that one comparison covers success and
  // failure.
  const auto view_at = [&](int index) {
    Ref<IUnknown> found;
    return SUCCEEDED(resolver->GetObjectByIndex(ZEKLightCollectionKind::View, index, found.Out())) ? LightNameOf(found)
                                                                                                   : "";
  };
  EXPECT_TRUE(holds("uuid-ANX.1") && holds("uuid-ANXView.4"));
  EXPECT_FALSE(holds("uuid-ANX.2"));
  EXPECT_EQ(view_at(4), "ANXView.4");

  const ZEKIANXLight_var view{Find(set, "ANXView.4")};
  // From here two objects share the UUID uuid-ANX.1. The view's old UUID must be forgotten at
  // once, and the shared one must hold until both objects have given it up.
  view->SetUUId(L"uuid-ANX.1");
  view->SetIndex(7);
  EXPECT_TRUE(holds("uuid-ANX.1"));
  EXPECT_FALSE(holds("uuid-ANXView.4"));
  ZEKIANXLight_var(Find(set, "ANX.1"))->SetUUId(L"other");
  EXPECT_TRUE(holds("uuid-ANX.1")) << "the view has it still";
  EXPECT_EQ(view_at(4), "");
  EXPECT_EQ(view_at(7), "ANXView.4");
  Ref<IUnknown> none;
  // An index counts within one kind: 7 belongs to a view by now, so asking for an annotation with
  // 7 fails.
  EXPECT_EQ(resolver->GetObjectByIndex(ZEKLightCollectionKind::Annotation, 7, none.Out()), E_FAIL);
}

TEST(LightSet, FindsAnObjectByAnIndexAsLongAsOneHasIt) {
  // A, B and C have the index from their document, and the index finds the one that took it last.
  const struct {
    // The index all three annotations start with; it is also the one looked up after the moves.
    int shared;
    // Applied from left to right. Giving an object the index it already has counts as taking it
    // anew, so {"A", 5} puts A ahead of C. In the row with B going to 1'000'000 and then to 7, C
    // has left first, B takes the index again and leaves, and A is what remains.
    std::vector<std::pair<const char*, int>> moves;
    // An empty name stands for a lookup that must fail.
    const char* found;
  } kCases[] = {
      {5, {}, "C"},
      {5, {{"C", 6}}, "B"},
      {5, {{"B", 6}}, "C"},
      {5, {{"C", 6}, {"A", 6}}, "B"},
      {5, {{"C", 6}, {"B", 6}, {"A", 6}}, ""},
      {5, {{"C", 6}, {"B", 6}, {"A", 6}, {"B", 5}}, "B"},
      {5, {{"A", 5}}, "A"},
      {5, {{"A", 0}, {"C", -1}}, "B"},
      {1'000'000, {{"C", 6}}, "B"},
      {1'000'000, {{"C", 6}, {"B", 1'000'000}, {"B", 7}}, "A"},
      {1'000'000, {{"C", 6}, {"B", 6}, {"A", 6}, {"C", 1'000'000}}, "C"},
  };
  for (const auto& [shared, moves, found] : kCases) {
    SCOPED_TRACE(testing::PrintToString(moves));
    std::string annotations;
    // The three share an index, so the names are what tells them apart in Find below.
    for (const char* name : {"A", "B", "C"}) annotations += Element("ANX", {.id = shared, .name = name});
    const auto set = Rebuild({.annotations = annotations});
    for (const auto& [name, index] : moves) ZEKIANXLight_var(Find(set, name))->SetIndex(index);

    Ref<IUnknown> holder;
    const HRESULT result =
        ZEKIANXLightObjectResolver_var(set)->GetObjectByIndex(ZEKLightCollectionKind::Annotation, shared, holder.Out());
    EXPECT_EQ(result, *found != '\0' ? S_OK : E_FAIL);
    EXPECT_EQ(LightNameOf(holder), found);
  }
}

// Without a host the set takes its container for its product and does not answer ZEKISpecObject.
// Once a host is set, the product, the graphics document and the feature container come from
// there.
TEST(LightSet, LearnsItsProductAndItsFeatureContainerFromItsHost) {
  const auto product_of = [](const ZEKIANXLightSet_var& set) {
    Ref<IUnknown> product;
    set->GetObjectAt49(product.Out());
    return IdentityOf(product);
  };
  const ZEKBaseUnknown_var container = NewLightContainer();
  const auto set = Rebuild(LightDocument{}, container);
  EXPECT_EQ(product_of(set), container);
  EXPECT_FALSE(Answers<ZEKISpecObject>(set));

  LightSetHost host{
      .product = Make<ZEKObject>(), .graphics = Make<ZEKHPRDocument>(), .feature_container = Make<ZEKContainer>()};
  ASSERT_EQ(SetLightSetHost(set, host), S_OK);
  EXPECT_EQ(product_of(set), host.product);
  EXPECT_EQ(set->GetHPRDocument(), host.graphics);
  EXPECT_EQ(ZEKISpecObject_var(set)->GetObjectAt30(), host.feature_container);
  // Only a light set can be given a host; a container in its place is refused.
  EXPECT_EQ(SetLightSetHost(container, host), E_INVALIDARG);

  // The set does not keep the host's product alive: once this struct lets go of it, the answer
  // falls back to the container.
  host = {};
  EXPECT_EQ(product_of(set), container);
}

// Runs the same checks for a light container and an annotation container, which differ in how
// their set is asked for and in the class of that set.
TEST(Containers, EachKeepsOneSetOfItsKind) {
  const auto services = CreateComponent<ZEKINOLServicesContainers>("ZEKEANXServicesContainers");
  for (const bool of_annotations : {false, true}) {
    ZEKBaseUnknown_var container = of_annotations ? NewAnnotationContainer() : NewLightContainer();
    // Asks the container anew on each call, so comparing two results shows whether it still keeps
    // the same set.
    const auto kept_set = [&] {
      Ref<IUnknown> set;
      EXPECT_EQ(of_annotations ? services->GetSetOfContainer(container, 0, set.Out(), {}, 0)
                               : ZEKIANXLightBasicFactory_var(container)->GetLightSet(set.Out(), container),
                S_OK);
      return ZEKIANXLightSet_var(set);
    };
    // Starts at a value that is neither true nor false, so the comparison fails if the call writes
    // nothing.
    ZEKBoolean recognised = 2;
    services->IsAnnotationContainer(container, recognised);
    EXPECT_EQ(recognised, of_annotations);

    const auto set = kept_set();
    EXPECT_STREQ(set->IsA(), of_annotations ? "ZEKANXResultSet" : "ZEKANXLightSet");
    // A set that is only rebuilt in the container does not displace the one it keeps.
    Rebuild(LightDocument{}, container);
    EXPECT_EQ(kept_set(), set);
    ZEKIANXList_var sets;
    ZEKIANXSetManager_var(container)->GetSets(sets.Out());
    EXPECT_TRUE(CountOf(sets) == 1 && ZEKComCmp(ItemOf(sets, 0), set));

    ZEKIANXLightModelHandler_var handler;
    EXPECT_EQ(set->GetLightModelHandler(handler.Out()), S_OK);
    EXPECT_TRUE(ZEKComCmp(handler, container));
    // The handler is the container under another interface, so both references must go before the
    // container can die. The set does not keep it alive, and its request then fails.
    handler.Reset();
    container.Reset();
    EXPECT_EQ(set->GetLightModelHandler(handler.Out()), E_FAIL);
  }
}

// A result set offers the alias and component interfaces of a light set and adds a reset, which a
// plain light set does not answer.
TEST(ResultSet, HasTheExtensionsOfALightSetAndIsEmptiedByAReset) {
  const auto set = Rebuild({.annotations = Anx(1, TypeCode::kText)}, nullptr, NewResultSet());
  EXPECT_EQ(ZEKIAlias_var(set)->GetAlias(), "Set");
  ZEKIANXList_var components;
  ZEKINOLSet_var(set)->GetComponents(components.Out());
  EXPECT_THAT(LightNamesOf(ItemsOf(components)), ElementsAre("ANX.1"));

  EXPECT_EQ(ZEKINOLResultSet_var(set)->Reset(), S_OK);
  EXPECT_THAT(AllObjectsOf(set), IsEmpty());
  unsigned int documents = 0;
  EXPECT_EQ(set->GetDocumentCount(&documents), S_OK);
  // One document came from Rebuild and one from the reset.
  EXPECT_EQ(documents, 2U) << "a reset counts as another document";
  EXPECT_FALSE(Answers<ZEKINOLResultSet>(NewLightSet()));
}

// Creates an annotation in a set whose indexes have a gap and then moves it about: into the gap at
// 3, just past the end at 901, very far out, and back to 4. Its place in the list is last whatever
// index it has.
TEST(BasicFactory, ANewObjectStandsLastAndGoesByWhateverIndexItIsGiven) {
  const auto set = Rebuild({.annotations = Anx(2, TypeCode::kText) + Anx(900, TypeCode::kText)});
  ZEKIANXLightAnnotation_var created;
  ASSERT_EQ(ZEKIANXLightBasicFactory_var(NewLightContainer())->CreateANX(created.Out(), set), S_OK);
  const ZEKIANXLight_var light{created};
  light->SetName("New");
  EXPECT_THAT(LightNamesOf(*set->GetANXList()), ElementsAre("ANX.2", "ANX.900", "New"));

  const auto name_of = [&](int id) {
    Ref<IUnknown> object;
    ZEKIANXLightObjectResolver_var(set)->GetObjectById(id, ZEKLightKind::Annotation, object.Out());
    return LightNameOf(object);
  };
  // Holds the index of the round before. The exchange below stores the new one and returns the
  // old, so each round also checks that the index just left finds nothing; the first round asks
  // for 1.
  int previous = 1;
  for (const int index : {3, 901, 1'000'000'000, 4}) {
    light->SetIndex(index);
    EXPECT_EQ(name_of(index), "New");
    EXPECT_EQ(name_of(std::exchange(previous, index)), "");
  }
  // The two annotations from the document must still be found after all the moves.
  EXPECT_EQ(name_of(2) + name_of(900), "ANX.2ANX.900");
}

// Paths of the object's own and paths linked through a relation are kept apart: {1, 2} comes back
// from the first call, and {3} with its relation id 7 from the second.
TEST(LightRGE, KeepsItsPathsAndIsSelectedThroughItsSet) {
  const auto set = NewLightSet();
  const auto rge = Make<ZEKANXLightRGE>();
  rge->SetLightSet(set);
  rge->AddGeomPathId(new ZEKRawCollint{1, 2});
  rge->AddExtGeomPathId(7, new ZEKRawCollint{3});

  ZEKRawCollPV own, linked;
  ZEKRawCollint relation_ids;
  rge->GetGeomPathIds(own);
  rge->GetExtGeomPathId(relation_ids, &linked);
  ASSERT_EQ(std::pair(own.Size(), linked.Size()), std::pair(1, 1));
  // Positions in this collection count from 1.
  EXPECT_THAT(*own.At<ZEKRawCollint>(1), ElementsAre(1, 2));
  EXPECT_THAT(*linked.At<ZEKRawCollint>(1), ElementsAre(3));
  EXPECT_THAT(relation_ids, ElementsAre(7));

  const ZEKBaseUnknown_var root = Make<ZEKObject>();
  const ZEKPathElement context{root};
  Ref<ZEKPathElement> path;
  ASSERT_EQ(ZEKIBuildPath_var(ZEKIRGE_var(rge))->BuildPath(&context, path.Out()), S_OK);
  // The path starts with the given context, and the object puts its set between the context and
  // itself. That step needs the set passed to SetLightSet above.
  EXPECT_TRUE(*path == ZEKPathElement({root, set, rge}));
}

}  // namespace
