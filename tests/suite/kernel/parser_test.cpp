#include "tests/support/light_model.h"

TEST(Parser, RebuildsAnAnnotation) {
  const LoneAnnotation weld(TypeCode::kWeld);
  EXPECT_THAT(LightNamesOf(AllObjectsOf(weld.set)), testing::ElementsAre("ANX.1"));
}
