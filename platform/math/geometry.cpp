#include "platform/math/geometry.h"

#include <cmath>

ZEKMathDirection::ZEKMathDirection(const ZEKMathVector& vector) : ZEKMathVector(vector) {
  const double squared = Dot(vector, vector);
  if (squared == 1.0) return;
  static_cast<ZEKMathVector&>(*this) = squared == 0.0 ? ZEKMathVector{1, 0, 0} : (1.0 / std::sqrt(squared)) * vector;
}

ZEKMathPlane::ZEKMathPlane(const ZEKMathPoint& origin, const ZEKMathVector& normal) : origin_(origin) {
  const ZEKMathDirection unit(normal);
  const ZEKMathVector away_from_normal = std::abs(unit.y) < 0.9 ? ZEKMathVector{0, 1, 0} : ZEKMathVector{0, 0, 1};
  first_ = ZEKMathDirection(Cross(away_from_normal, unit));
  second_ = Cross(unit, first_);
}

ZEKMathPoint2D ZEKMathPlane::Project(const ZEKMathPoint& point) const {
  const ZEKMathVector normal = Cross(first_, second_);
  const double area = Dot(normal, normal);
  if (area == 0.0) return {};
  const ZEKMathVector offset = point - origin_;
  return {Dot(Cross(offset, second_), normal) / area, Dot(Cross(first_, offset), normal) / area};
}
