// A small assembly: a car with two axles, each with one wheel.
//
//   car ── car_shape_instance ── car_shape
//    ├─ front ─┐
//    └─ rear ──┴─ axle ── wheel_instance ── wheel ── wheel_shape_instance ── wheel_shape
#pragma once

#include <string>

#include "platform/plm/descriptor.h"
#include "platform/plm/product_tree.h"

struct Assembly {
  Ref<ZEKPLMReference> car = Make<ZEKPLMReference>("Car", "car");
  Ref<ZEKPLMReference> axle = Make<ZEKPLMReference>("Axle", "axle");
  Ref<ZEKPLMReference> wheel = Make<ZEKPLMReference>("Wheel", "wheel");
  Ref<ZEKPLMRepReference> car_shape = Make<ZEKPLMRepReference>("Car shape", "car-shape");
  Ref<ZEKPLMRepReference> wheel_shape = Make<ZEKPLMRepReference>("Wheel shape", "wheel-shape");

  Ref<ZEKPLMInstance> front = car->AddInstance(axle, "Front axle", "front");
  Ref<ZEKPLMInstance> rear = car->AddInstance(axle, "Rear axle", "rear");
  Ref<ZEKPLMInstance> wheel_instance = axle->AddInstance(wheel, "Wheel.1", "wheel.1");
  Ref<ZEKPLMRepInstance> car_shape_instance = car->AddRepresentation(car_shape, "Car shape.1", "car-shape.1");
  Ref<ZEKPLMRepInstance> wheel_shape_instance = wheel->AddRepresentation(wheel_shape, "Wheel shape.1", "wheel-shape.1");

  /// A new relation from the car's shape to a component or a path of them.
  unsigned int Relate(std::initializer_list<const ZEKPLMEntity*> path) const {
    return car_shape->GetDocument()->AddRelation(PLMIDOfPath(path));
  }
  /// The occurrence of the wheel on the front or the rear axle.
  ZEKPLMOccurrence& WheelOn(const ZEKPLMInstance* axle_instance) const {
    return *car->Occurrence().Child(axle_instance)->Child(wheel_instance);
  }
};

/// What a link leads to, as text: the name of a component, the names of a descriptor's path in brackets, "unloaded"
/// for an identificator, and "none" for an empty handle.
inline std::string LinkTarget(const ZEKBaseUnknown_var& target) {
  if (const ZEKIAlias_var named{target}) return named->GetAlias().ToUtf8();
  const PLMIWkbVirtualObjectDescriptor_var descriptor = target;
  if (!descriptor) return Answers<ZEKIAdpPLMIdentificator>(target) ? "unloaded" : "none";
  ZEKListPtrZEKIPLMComponent path = descriptor->GetInstances();
  if (ZEKIPLMComponent_var end; SUCCEEDED(descriptor->GetRepInstance(end.Out()))) path.Append(end);
  std::string text;
  for (const auto& component : path) text += (text.empty() ? "[" : "/") + ZEKIAlias_var(component)->GetAlias().ToUtf8();
  return text + "]";
}
