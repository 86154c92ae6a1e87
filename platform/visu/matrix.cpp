/*
 * Applies and chains affine maps and merges boxes. A point takes the translation of a map, while a
 * direction takes only its axes.
 */
#include "platform/visu/matrix.h"

#include <algorithm>

ZEK4x4Matrix::ZEK4x4Matrix(const ZEKMathTransformation& transformation) {
  const auto c = transformation.GetCoef();
  const auto triple = [&c](std::size_t at) { return ZEKMathVectorf(ZEKMathVector{c[at], c[at + 1], c[at + 2]}); };
  *this = ZEK4x4Matrix(triple(0), triple(3), triple(6), triple(9));
}

// The images of the axes are directions, but the old translation is the image of the origin and so
// moves as a point. All four are computed before the assignment, so `m *= m` works too.
ZEK4x4Matrix& ZEK4x4Matrix::operator*=(const ZEK4x4Matrix& next) {
  *this = ZEK4x4Matrix(next.Rotate(x_), next.Rotate(y_), next.Rotate(z_), next.Apply(translation_));
  return *this;
}

ZEKMathPointf ZEK4x4Matrix::Apply(const ZEKMathPointf& point) const {
  const ZEKMathVectorf turned = Rotate(point);
  return {turned.x + translation_.x, turned.y + translation_.y, turned.z + translation_.z};
}

ZEKMathVectorf ZEK4x4Matrix::Rotate(const ZEKMathVectorf& v) const {
  return {v.x * x_.x + v.y * y_.x + v.z * z_.x, v.x * x_.y + v.y * y_.y + v.z * z_.y,
          v.x * x_.z + v.y * y_.z + v.z * z_.z};
}

ZEK2DBoundingBox& ZEK2DBoundingBox::operator+=(const ZEK2DBoundingBox& other) {
  // The bounds of an empty box are 0, and merging them would pull the origin into the result.
  if (other.empty_) return *this;
  if (empty_) return *this = other;
  x_min_ = std::min(x_min_, other.x_min_);
  x_max_ = std::max(x_max_, other.x_max_);
  y_min_ = std::min(y_min_, other.y_min_);
  y_max_ = std::max(y_max_, other.y_max_);
  return *this;
}

void ZEK2DBoundingBox::GetParameter(float& x_min, float& x_max, float& y_min, float& y_max) const {
  x_min = x_min_;
  x_max = x_max_;
  y_min = y_min_;
  y_max = y_max_;
}
