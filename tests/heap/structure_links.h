// What the rows of light TTRS, geometries, frames, attributes and links share: outputs of their own kinds, and rows
// whose object is made otherwise than found by name.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/object/allocator.h"
#include "suite/exact/exact_model.h"
#include "tests/heap/operations.h"
#include "tests/support/assembly.h"

/// What a call that answers a value, not a result code, tells its caller: E_OUTOFMEMORY when memory ran out during
/// the call and it answered its failure value, which the output then does not receive; else S_OK and the answer.
template <class Value, class Output>
HRESULT Take(const ZEKAllocationWatch& watch, Value answer, const Value& failure, Output& output) {
  if (watch.Failed() && answer == failure) return E_OUTOFMEMORY;
  output = std::move(answer);
  return S_OK;
}

/// An unsigned code, preset to what no call hands out.
struct Code {
  unsigned int value = 77;
  std::string Show() const { return std::to_string(value); }
};

/// A value of an enumeration, preset to what no call hands out.
template <class Enumeration>
struct Enum {
  Enumeration value = static_cast<Enumeration>(77);
  std::string Show() const { return std::to_string(static_cast<long long>(value)); }
};

/// A row whose object `prepare` makes: it fills the road's set, object and call.
template <class Interface, class Outputs = Nothing>
RoadCase OperationMade(std::string operation,
                       std::type_identity_t<std::function<void(OperationRoad<Interface, Outputs>&)>> prepare,
                       HRESULT answers = S_OK, std::function<std::string(Interface&)> shows = {}) {
  return {std::move(operation),
          [prepare, shows]() -> std::unique_ptr<Road> {
            auto road = std::make_unique<OperationRoad<Interface, Outputs>>();
            prepare(*road);
            if (!road->object) ADD_FAILURE() << "no object answers " << Interface::kName;
            road->shows = shows;
            return road;
          },
          answers, Allocations::Any};
}

/// The car, which outlives every set that links to it.
inline const Assembly& LinkedCar() {
  static const Assembly* const car = new Assembly();
  return *car;
}

/// A set in the car's shape whose TTRS "Rims" links to the rear wheel's shape and to the front axle, by relation ids;
/// or, rewritten with the links as XmlId paths, in the wheel's shape.
inline ZEKIANXLightSet_var LinkedRims(bool as_xml_ids = false) {
  const Assembly& car = LinkedCar();
  ZEKBaseUnknown* const document = car.car_shape->GetDocument()->GetImpl();
  ZEKIANXLightSet_var set = Rebuild(
      Generate(
          exact::Build({
              .ttrs = {{.name = "Rims",
                        .linked_paths = {{car.Relate({car.rear, car.wheel_instance, car.wheel_shape_instance}), {4, 7}},
                                         {car.Relate({car.front}), {9}}}}},
              .document = car.car_shape->GetDocument(),
          }),
          {.links_as_xml_ids = false, .context = document}),
      car.car_shape->GetImpl());
  if (!as_xml_ids) return set;
  return Rebuild(Generate(set, {.links_as_xml_ids = true, .context = document}), car.wheel_shape->GetImpl());
}
