/*
 * Checks that a set of annotations in a source document is carried into the shape of a target
 * product, that its links come along, and that cleaning takes both away. Each test starts from a
 * document with a root product and one relation, and calls AddSet when it needs a set there;
 * Enrich then runs the delegation on the current target. Replaced components and a captured log
 * let the tests reach failures in the middle of the work.
 */
#include "suite/services/exposition.h"

#include "interfaces/exposition.h"
#include "interfaces/light_geometry.h"
#include "interfaces/tolerance.h"
#include "module/structure/comp_ext_links_toolbox.h"
#include "suite/exact/exact_model.h"
#include "suite/services/components.h"
#include "tests/support/assembly.h"
#include "tests/support/light_model.h"

namespace {

struct Exposition : testing::Test, Assembly {
  // Declared before the product and the relation, which are both made in it.
  const Ref<ZEKDocument> document = Make<ZEKDocument>();
  ZEKRootProduct& product = ZEKRootProduct::AddTo(*document);
  const unsigned int to_rim = document->AddRelation(PLMIDOfPath({rear, wheel_instance, wheel_shape_instance}));
  const WUQIExpositionDelegation_var delegation = AnnotationSetDelegation();
  ZEKBaseUnknown_var target_product = car;
  ZEKBaseUnknown_var target_shape = car_shape;

  void AddSet() {
    product.AddSet(exact::Build({
        .annotations = {{.name = "Run-out",
                         .type = TypeCode::kCircularRunOut,
                         .values = exact::Tolerance{.value = 0.05},
                         .ttrs = {"Rim"}}},
        .ttrs = {{.name = "Rim", .elements = {{.paths = {{5, 8}}, .relation_id = to_rim}}}},
        .document = document,
    }));
  }

  HRESULT Enrich(ZEKDocument* source) {
    ZEKWkbLifeCycleRootsBag bag;
    return delegation->EnrichWithApplicativeInformation(bag, source, target_product, target_shape);
  }

  ZEKIANXLightSet_var ExposedSet() const {
    IUnknown_var set;
    // Reads the car's shape, whatever target_shape has been set to; the result is empty when no
    // set is exposed there.
    ZEKIANXLightModelHandler_var(car_shape)->GetLightSet(set.Out());
    return set;
  }
};

TEST_F(Exposition, CarriesASetAndItsLinksToTheTargetAndCleansThemAgain) {
  EXPECT_EQ(ExposeDocument(*document, car, car_shape), S_FALSE);
  AddSet();
  // Gives the target's document a relation to the front axle beforehand, so a link carried over
  // with the wrong relation would not read "Rear axle" below.
  Relate({front});
  ASSERT_EQ(ExposeDocument(*document, car, car_shape), S_OK);

  const ZEKIANXLightSet_var set = ExposedSet();
  ASSERT_TRUE(Answers<ZEKINOLResultSet>(set));
  double value = 0;
  Find<ZEKIANXToleranceZone>(set, "Run-out")->GetValue(&value);
  EXPECT_EQ(value, 0.05);

  ZEKRawCollint relation_ids;
  Find<ZEKIANXLightTTRS>(set, "Rim")->GetRelationIds(relation_ids);
  ASSERT_EQ(relation_ids.Size(), 1);
  ZEKBaseUnknown_var shape, linked;
  ZEKANXCompExtLinksToolbox::GetRepRefFromLightObj(Find(set, "Rim"), shape);
  ZEKANXCompExtLinksToolbox::GetCompFromRelId(shape, static_cast<unsigned int>(relation_ids[1]), linked);
  EXPECT_EQ(LinkTarget(linked), "[Rear axle/Wheel.1/Wheel shape.1]");

  // A second exposure puts a new set in the place of the old one.
  EXPECT_EQ(ExposeDocument(*document, car, car_shape), S_OK);
  EXPECT_NE(ExposedSet(), set);
  EXPECT_EQ(delegation->CleanPrivateRep(target_shape), S_OK);
  EXPECT_FALSE(ExposedSet());
  EXPECT_EQ(car_shape->GetDocument()->FindRelation(to_rim), nullptr);
}

TEST_F(Exposition, NothingToDoIsNoFailureButWorkThatBeganIs) {
  const LogCapture log;
  const auto rootless = Make<ZEKDocument>();
  const auto without_manager = Make<ZEKDocument>();
  without_manager->AddRoot(wheel_shape);
  for (const ZEKDocument* empty : {rootless.Get(), without_manager.Get(), static_cast<ZEKDocument*>(nullptr)}) {
    EXPECT_EQ(delegation->HasContainerForExposition(empty), 0);
  }
  EXPECT_EQ(Enrich(nullptr), S_OK);
  EXPECT_EQ(Enrich(without_manager), S_OK);
  // A document without a root fails here, though the question above answers 0 for it as for the
  // other two.
  EXPECT_EQ(Enrich(rootless), E_UNEXPECTED);

  const unsigned int stale = Relate({front});
  // With no set to carry the call fails, yet the relation left in the target's document is gone
  // afterwards.
  EXPECT_EQ(Enrich(document), E_UNEXPECTED);
  EXPECT_EQ(car_shape->GetDocument()->FindRelation(stale), nullptr);

  AddSet();
  for (const ZEKNOLComponent component : {kLightModelWriter, kResultSetBuilder}) {
    const ScopedComponent missing(ComponentName(component), nullptr);
    EXPECT_EQ(Enrich(document), E_UNEXPECTED);
  }
  target_shape = wheel;
  EXPECT_EQ(Enrich(document), E_UNEXPECTED);
  EXPECT_EQ(delegation->CleanPrivateRep(target_shape), E_UNEXPECTED);
  // None of the failed attempts may leave a set in the car's shape.
  EXPECT_FALSE(ExposedSet());
}

TEST_F(Exposition, APlatformErrorOfTheResultDoesNotEscape) {
  struct Failing : Object<ZEKINOLResultSetBuilder, ZEKINOLResultFeature> {
    HRESULT BuildResultSet(ZEKBaseUnknown*, int, ZEKINOLResultFeature** result, const ZEKUnicodeString&,
                           int&) override {
      return GiveInterface(this, result);
    }
    // The builder hands itself out as the result, so this throw comes from the middle of the
    // enrichment. It has to end as one line in the log, with S_OK returned and the compatibility
    // context closed again.
    HRESULT Update(ZEKBaseUnknown**) override { throw ZEKError("the update went wrong"); }
  };
  AddSet();
  const ScopedComponent failing(ComponentName(kResultSetBuilder), CreateInstanceOf<Failing>);
  const LogCapture log;
  EXPECT_EQ(Enrich(document), S_OK);
  EXPECT_EQ(log.Count("the update went wrong"), 1);
  EXPECT_FALSE(ZEKGeometricCompatibilityContext::IsOpen());
}

}  // namespace
