#include "platform/math/geometry.h"

#include <algorithm>
#include <cmath>

namespace {

/// The same direction with coordinates of at most 1 in magnitude, one of them 1 or -1, whose squares neither overflow
/// nor vanish; (0, 0, 0) for the vector 0.
ZEKMathVector Scaled(const ZEKMathVector& vector) {
  const double largest = std::max({std::abs(vector.x), std::abs(vector.y), std::abs(vector.z)});
  if (largest == 0.0) return {};
  if (std::isinf(largest)) {
    const auto sign = [](double coordinate) { return std::isinf(coordinate) ? std::copysign(1.0, coordinate) : 0.0; };
    return {sign(vector.x), sign(vector.y), sign(vector.z)};
  }
  // Dividing each coordinate keeps it finite where the inverse of a subnormal largest one would overflow.
  return {vector.x / largest, vector.y / largest, vector.z / largest};
}

}  // namespace

ZEKMathDirection::ZEKMathDirection(const ZEKMathVector& vector) : ZEKMathVector(vector) {
  const double squared = Dot(vector, vector);
  if (squared == 1.0) return;
  auto& unit = static_cast<ZEKMathVector&>(*this);
  if (std::isnormal(squared)) {
    unit = (1.0 / std::sqrt(squared)) * vector;
    return;
  }
  if (std::isnan(squared)) return;
  // The squares overflowed, vanished or lost digits.
  const ZEKMathVector scaled = Scaled(vector);
  unit = scaled == ZEKMathVector{} ? ZEKMathVector{1, 0, 0} : (1.0 / std::sqrt(Dot(scaled, scaled))) * scaled;
}

ZEKMathPlane::ZEKMathPlane(const ZEKMathPoint& origin, const ZEKMathVector& normal) : origin_(origin) {
  const ZEKMathDirection unit(normal);
  const ZEKMathVector away_from_normal = std::abs(unit.y) < 0.9 ? ZEKMathVector{0, 1, 0} : ZEKMathVector{0, 0, 1};
  first_ = ZEKMathDirection(Cross(away_from_normal, unit));
  second_ = Cross(unit, first_);
}

ZEKMathVector ZEKMathPlane::GetNormal() const {
  const ZEKMathVector normal = Cross(first_, second_);
  // Directions so long that their product overflows still span a plane.
  return ZEKMathDirection(IsFinite(normal) ? normal : Cross(ZEKMathDirection(first_), ZEKMathDirection(second_)));
}

ZEKMathPoint2D ZEKMathPlane::Project(const ZEKMathPoint& point) const {
  const ZEKMathVector normal = Cross(first_, second_);
  const double area = Dot(normal, normal);
  if (area == 0.0) return {};
  const ZEKMathVector offset = point - origin_;
  return {Dot(Cross(offset, second_), normal) / area, Dot(Cross(first_, offset), normal) / area};
}
