// The operations of light annotations, with each allocation of the call failing in turn.

#include "interfaces/tolerance.h"
#include "tests/heap/operations.h"

namespace {

const From kFlatness{.object = "Base flatness"};

const std::vector<RoadCase> kTolerances = {
    OperationOf<ZEKIANXToleranceZone, Number>("ZEKIANXToleranceZone::GetValue", kFlatness,
                                              [](auto& zone, Number& out) { return zone.GetValue(&out.value, 0); }),
    OperationOf<ZEKIANXToleranceZone>(
        "ZEKIANXToleranceZone::SetValue", kFlatness, [](auto& zone, Nothing&) { return zone.SetValue(0.125); }, S_OK,
        [](ZEKIANXToleranceZone& zone) {
          double value = 0;
          zone.GetValue(&value, 0);
          return std::to_string(value);
        }),
    OperationOf<ZEKIANXToleranceZone, Integer>(
        "ZEKIANXToleranceZone::GetZoneInteger", kFlatness,
        [](auto& zone, Integer& out) { return zone.GetZoneInteger(&out.value); }),
    OperationOf<ZEKIANXToleranceZone, Flag>("ZEKIANXToleranceZone::GetAnyCrossSection", kFlatness,
                                            [](auto& zone, Flag& out) { return zone.GetAnyCrossSection(&out.value); }),
};
ZEK_OPERATION_ROADS(Tolerances, kTolerances)

}  // namespace
