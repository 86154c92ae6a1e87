/*
 * Checks the ways between relations, ids, components and occurrences in a small assembly: a car
 * with a front and a rear instance that both lead to the same wheel instance. The helpers turn an
 * identificator or XML id into a loaded component and a list of instances into a descriptor.
 * Results are compared by object identity, so an equal but separate component would not pass. The
 * lists used here count from 1.
 */
#include "platform/plm/descriptor.h"
#include "tests/support/assembly.h"
#include "tests/support/testing.h"

namespace {

using testing::ElementsAre;
using Relations = ZEKWkbRestrictedServicesForNOL;

// The result of the Resolve call is ignored on purpose of the callers: component stays null when
// nothing is found, and the empty handle that follows is what they test for.
ZEKBaseUnknown_var Resolve(ZEKIAdpPLMIdentificator* identificator) {
  ZEKIPLMSpace_var space;
  EXPECT_EQ(ZEKPLMSpaceServices::GetResolutionSpace(ZEKPLMSpaceServices::k3DSpaceKind, space), S_OK);
  void* component = nullptr;
  space->Resolve(identificator, CLSID_ZEKBaseUnknown, &component);
  return ZEKBaseUnknown_var::Adopt(static_cast<ZEKBaseUnknown*>(component));
}

ZEKBaseUnknown_var Named(const char* xml_id) {
  ZEKListPtrZEKIAdpPLMIdentificator found;
  // The first entry is read only after success, because a failed lookup may leave the list without
  // one.
  return SUCCEEDED(ZEKPLMXmlIdentification::GetIdentificatorsFromXMLIDs({xml_id}, found)) ? Resolve(found[1]) : nullptr;
}

PLMIWkbVirtualObjectDescriptor_var Describe(const ZEKListPtrZEKIPLMComponent& instances) {
  using Factory = PLMIWkbVirtualObjectDescriptorFactory;
  PLMIWkbVirtualObjectDescriptor_var descriptor;
  CreateComponent<Factory>(Factory::kComponentName)->CreateDescriptor(descriptor.Out());
  EXPECT_EQ(descriptor->LoadInstances(instances), S_OK);
  return descriptor;
}

TEST(Identification, ARelationLeadsToTheXmlIdsAndComponentsOfItsPath) {
  const Assembly model;
  // A first relation through front competes with the one looked up; an answer that ignored the id
  // could give this path instead of rear and wheel.1.
  model.Relate({model.front});
  const unsigned int relation_id = model.Relate({model.rear, model.wheel_instance});

  ZEKPLMID id;
  EXPECT_EQ(Relations::RelationIdToPointedPLMID(model.car_shape->GetImpl(), 0, id), E_FAIL);
  EXPECT_EQ(Relations::RelationIdToPointedPLMID(model.car_shape->GetImpl(), relation_id + 1, id), E_FAIL);
  EXPECT_EQ(Relations::RelationIdToPointedPLMID(model.wheel_shape->GetImpl(), relation_id, id), E_FAIL);
  ASSERT_EQ(Relations::RelationIdToPointedPLMID(model.car_shape->GetImpl(), relation_id, id), S_OK);

  ZEKListPtrZEKIAdpPLMIdentificator identificators;
  ZEKPLMID_Simple simple;
  // Next ends the loop by failing. Each pass appends an empty handle and fills it in place; with
  // lists counting from 1, Size() is the index of the last entry.
  for (ZEKPLMID_Iterator elements(id); SUCCEEDED(elements.Next(simple));) {
    identificators.Append({});
    EXPECT_EQ(ZEKPLMID(simple).GetAdpIdentificatorFromPLMID(identificators[identificators.Size()]), S_OK);
  }
  ZEKListValZEKUnicodeString xml_ids;
  EXPECT_EQ(ZEKPLMXmlIdentification::RetrieveAssociatedXMLIds(identificators, xml_ids), S_OK);
  ASSERT_THAT(xml_ids, ElementsAre("rear", "wheel.1"));
  EXPECT_EQ(Resolve(identificators[1]), model.rear->GetImpl());
}

TEST(Identification, AnIdResolvesOnlyWhileItsComponentIsLoaded) {
  const auto older = Make<ZEKPLMReference>("Older", "shared");
  auto newer = Make<ZEKPLMReference>("Newer", "shared");
  ZEKIAdpPLMIdentificator_var identificator;
  PLMIDOfPath({newer}).GetAdpIdentificatorFromPLMID(identificator);
  // Two loaded components share this id, and the one made later wins.
  EXPECT_EQ(Named("shared"), newer->GetImpl());

  // Drops the handle that keeps newer loaded. Its identificator then finds nothing, although older
  // has the same XML id, while a lookup by that id falls back to older.
  newer.Reset();
  EXPECT_FALSE(Resolve(identificator));
  EXPECT_EQ(Named("shared"), older->GetImpl());
  EXPECT_FALSE(Named("unknown"));
  EXPECT_FALSE(Named(""));
}

TEST(Occurrence, EachPathHasItsOwn) {
  const Assembly model;
  ZEKPLMOccurrence& wheel = model.WheelOn(model.front);
  EXPECT_NE(&wheel, &model.WheelOn(model.rear));
  // The wheel hangs below front and rear, not directly below the car, so the root occurrence has
  // no such child.
  EXPECT_EQ(model.car->Occurrence().Child(model.wheel_instance), nullptr);
  EXPECT_EQ(wheel.RepOccurrence(model.car_shape_instance), nullptr);

  ZEKListVal<ZEKIPLMNavRepOccurrence_var> shown;
  wheel.ListRepOccurrences(shown);
  ASSERT_EQ(shown.Size(), 1);
  ZEKIPLMNavOccurrence_var father;
  ZEKIPLMNavRepReference_var shape;
  EXPECT_EQ(shown[1]->GetOccurrence(father.Out()), S_OK);
  EXPECT_EQ(shown[1]->GetRepOccurrenceData(shape.Out()), S_OK);
  EXPECT_EQ(IdentityOf(father), wheel.GetImpl());
  EXPECT_EQ(IdentityOf(shape), model.wheel_shape->GetImpl());
}

TEST(Descriptor, StandsForTheOccurrenceOfAConnectedPath) {
  const Assembly model;
  const auto occurrence = [](const auto& descriptor) {
    return IdentityOf(ZEKPLMOccurrenceWrapper(descriptor).GetPLMNavOccurrenceObject());
  };
  const PLMIWkbVirtualObjectDescriptor_var descriptor = Describe({model.rear, model.wheel_instance});
  ZEKIPLMComponent_var leaf;
  descriptor->GetLeafComponent(leaf.Out());
  EXPECT_EQ(IdentityOf(leaf), model.wheel_instance->GetImpl());
  EXPECT_EQ(occurrence(descriptor), model.WheelOn(model.rear).GetImpl());
  // LoadInstances accepts this list too, as Describe expects. That rear does not lead to front
  // shows only when the occurrence is asked for.
  EXPECT_EQ(occurrence(Describe({model.rear, model.front})), nullptr);

  // A representation instance becomes the new leaf, and the descriptor then no longer stands for a
  // product occurrence.
  descriptor->SetRepInstance(model.wheel_shape_instance);
  descriptor->GetLeafComponent(leaf.Out());
  EXPECT_EQ(IdentityOf(leaf), model.wheel_shape_instance->GetImpl());
  EXPECT_EQ(occurrence(descriptor), nullptr);
}

}  // namespace
