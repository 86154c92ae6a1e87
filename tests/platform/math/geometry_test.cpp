#include <cfloat>
#include <cmath>
#include <limits>
#include <vector>

#include "tests/support/testing.h"

namespace {

void ExpectNear(const ZEKMathVector& actual, const ZEKMathVector& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-14);
  EXPECT_NEAR(actual.y, expected.y, 1e-14);
  EXPECT_NEAR(actual.z, expected.z, 1e-14);
}

TEST(Direction, IsAUnitVectorHoweverLongOrShortAlsoForNothing) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  const double half = std::sqrt(0.5);
  const std::vector<std::pair<ZEKMathVector, ZEKMathVector>> rows = {
      {{0, -3, 4}, {0, -0.6, 0.8}},
      {{0, 0, 0}, {1, 0, 0}},
      {{0, 0, -1e200}, {0, 0, -1}},
      {{1e308, -1e308, 0}, {half, -half, 0}},
      {{-1e-200, 0, 1e-200}, {-half, 0, half}},
      {{0, DBL_TRUE_MIN, 0}, {0, 1, 0}},
      {{0, kInfinity, 0}, {0, 1, 0}},
      {{kInfinity, 5, -kInfinity}, {half, 0, -half}},
  };
  for (const auto& [vector, unit] : rows) ExpectNear(ZEKMathDirection(vector), unit);
  EXPECT_TRUE(std::isnan(ZEKMathDirection({std::nan(""), 0, 1}).x)) << "NaN has no direction";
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

TEST(Plane, HasANormalAlsoWhenItsDirectionsAreTooLongToMultiply) {
  ExpectNear(ZEKMathPlane({}, {1e200, 0, 0}, {0, -1e200, 0}).GetNormal(), {0, 0, -1});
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
