/*
 * Checks that a walk through an assembly finds the annotation sets in a range of levels, whichever
 * of two ways a set was attached.
 */
#include "suite/services/set_navigation.h"

#include "suite/kernel/light_kernel.h"
#include "suite/services/exposition.h"
#include "tests/support/assembly.h"
#include "tests/support/testing.h"

namespace {

using testing::ElementsAre;

TEST(SetNavigation, GivesEachSetOfTheWantedLevelsOnce) {
  const Assembly model;
  const ZEKBaseUnknown_var kept = NewLightSet();
  const ZEKBaseUnknown_var managed = NewLightSet();
  ZEKIANXLightModelHandler_var(model.car_shape)->SetLightSet(kept);
  ZEKRootProduct::AddTo(*model.wheel_shape->GetDocument()).AddSet(managed);

  const auto sets_of_levels = [&](int shallowest, int deepest) {
    ASTB_Filter filter(ASTB_Filter::kAnyFormat);
    // The filter takes the deepest level first, unlike this lambda. The set of the car lies at
    // level 0 and that of the wheel at level 2, so 0 to 1 gives one set and 0 to 2 gives both.
    filter.SetRecursionLevel(deepest, shallowest);
    ZEKVltList<AnnotSetInContext> found;
    EXPECT_EQ(ZEKANXAnnotSetNavToolbox::GetAnnotSetsFromCtx(&model.car->Occurrence(), filter, found), S_OK);
    std::vector<ZEKBaseUnknown_var> sets;
    for (const auto& entry : found) sets.push_back(entry->GetAnnotSet());
    return sets;
  };
  EXPECT_THAT(sets_of_levels(0, 2), ElementsAre(kept, managed));
  EXPECT_THAT(sets_of_levels(0, 1), ElementsAre(kept));
  EXPECT_THAT(sets_of_levels(1, 14), ElementsAre(managed));
}

}  // namespace
