// The operations of light TTRS, geometries, reference frames, attributes and links, with each allocation of the call
// failing in turn.

#include "interfaces/ttrs.h"
#include "tests/heap/operations.h"

namespace {

/// The components of a list of the caller's, which holds one already: an operation appends to it.
struct Components {
  ZEKListValZEKBaseUnknown_var value{ZEKBaseUnknown_var()};
  std::string Show() const {
    std::string shown = std::to_string(value.Size()) + ":";
    for (const ZEKBaseUnknown_var& component : value) shown += component ? "[" + LightNameOf(component) + "]" : "[]";
    return shown;
  }
};

const From kHoles{.object = "Holes"};

const std::vector<RoadCase> kTTRS = {
    OperationOf<ZEKITTRS, Components>("ZEKITTRS::GetComponents", kHoles,
                                      [](auto& ttrs, Components& out) { return ttrs.GetComponents(out.value); }),
    OperationOf<ZEKITTRS, Integer>("ZEKITTRS::Slot27", kHoles,
                                   [](auto& ttrs, Integer& out) {
                                     out.value = ttrs.Slot27();
                                     return S_OK;
                                   }),
};
ZEK_OPERATION_ROADS(TTRS, kTTRS)

}  // namespace
