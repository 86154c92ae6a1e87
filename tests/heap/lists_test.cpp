// The lists that light objects hand out, with each allocation of the call failing in turn.

#include "interfaces/light_set.h"
#include "tests/heap/roads.h"

namespace {

/// `ZEKIANXSet::GetComponents` of a light set, which makes the list.
struct SetComponents : Road {
  ZEKIANXSet_var set = LightBracket();
  ZEKIANXList_var handed;

  HRESULT Call() override {
    handed = {};
    return set->GetComponents(handed.Out());
  }
  std::string State() override { return NamesOf(handed.Get()); }
};

TEST(HeapWalk, ListsOfLightObjects) {
  ExpectWalks({"GetComponents of a set", [] { return std::make_unique<SetComponents>(); }});
}

}  // namespace
