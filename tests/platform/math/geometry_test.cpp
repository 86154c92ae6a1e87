#include "tests/support/testing.h"

namespace {

void ExpectNear(const ZEKMathVector& actual, const ZEKMathVector& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-14);
  EXPECT_NEAR(actual.y, expected.y, 1e-14);
  EXPECT_NEAR(actual.z, expected.z, 1e-14);
}

TEST(Direction, IsAUnitVectorAlsoForNothing) {
  ExpectNear(ZEKMathDirection({0, -3, 4}), {0, -0.6, 0.8});
  ExpectNear(ZEKMathDirection({0, 0, 0}), {1, 0, 0});
}

TEST(Plane, FromANormalHasRightHandedUnitDirections) {
  for (const ZEKMathVector normal : {ZEKMathVector{1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, -1}, {0.48, 0.64, 0.6}}) {
    const ZEKMathPlane plane({1, 2, 3}, 5 * normal);
    ZEKMathVector first, second;
    plane.GetDirections(first, second);
    ExpectNear({Dot(first, first), Dot(second, second), Dot(first, second)}, {1, 1, 0});
    ExpectNear(plane.GetNormal(), normal);
  }
}

TEST(Plane, ProjectsOntoSkewDirections) {
  const ZEKMathPlane plane({1, 1, 1}, {2, 0, 0}, {1, 1, 0});
  EXPECT_EQ(plane.EvalPoint({3, -2}), (ZEKMathPoint{5, -1, 1}));
  EXPECT_EQ(plane.Project({5, -1, 9}), (ZEKMathPoint2D{3, -2}));
  EXPECT_EQ(ZEKMathPlane({}, {1, 0, 0}, {2, 0, 0}).Project({5, -1, 9}), ZEKMathPoint2D{});
}

TEST(Transformation, MovesPointsAndOnlyTurnsVectors) {
  const ZEKMathTransformation quarter_turn({0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {10, 20, 30});
  EXPECT_EQ((quarter_turn * ZEKMathPoint{1, 2, 3}), (ZEKMathPoint{8, 21, 33}));
  EXPECT_EQ((quarter_turn * ZEKMathVector{1, 2, 3}), (ZEKMathVector{-2, 1, 3}));
  EXPECT_THAT(quarter_turn.GetCoef(), testing::ElementsAre(0, 1, 0, -1, 0, 0, 0, 0, 1, 10, 20, 30));
}

}  // namespace
