// The single-precision geometry of the display.
#pragma once

#include "platform/foundation/export.h"
#include "platform/math/geometry.h"

struct ZEKMathVectorf {
  constexpr ZEKMathVectorf() = default;
  constexpr ZEKMathVectorf(float x_value, float y_value, float z_value) : x(x_value), y(y_value), z(z_value) {}
  constexpr explicit ZEKMathVectorf(const ZEKMathVector& v)
      : x(static_cast<float>(v.x)), y(static_cast<float>(v.y)), z(static_cast<float>(v.z)) {}
  constexpr ZEKMathPoint ToPoint() const { return {x, y, z}; }
  friend bool operator==(const ZEKMathVectorf&, const ZEKMathVectorf&) = default;

  float x = 0, y = 0, z = 0;
};
using ZEKMathPointf = ZEKMathVectorf;

struct ZEKMathPoint2Df {
  float x = 0, y = 0;
  friend bool operator==(const ZEKMathPoint2Df&, const ZEKMathPoint2Df&) = default;
};

/// An affine map: the images of the three axes, then the translation, as `ZEKMathTransformation::GetCoef` lists them.
/// The default one is the identity.
class ZEK_PLATFORM_API ZEK4x4Matrix {
 public:
  ZEK4x4Matrix() = default;
  ZEK4x4Matrix(const ZEKMathVectorf& x_axis, const ZEKMathVectorf& y_axis, const ZEKMathVectorf& z_axis,
               const ZEKMathVectorf& translation)
      : x_(x_axis), y_(y_axis), z_(z_axis), translation_(translation) {}
  explicit ZEK4x4Matrix(const ZEKMathTransformation& transformation);

  /// Becomes "this map, then `next`".
  ZEK4x4Matrix& operator*=(const ZEK4x4Matrix& next);
  /// The image of a point.
  ZEKMathPointf Apply(const ZEKMathPointf& point) const;
  friend bool operator==(const ZEK4x4Matrix&, const ZEK4x4Matrix&) = default;

 private:
  ZEKMathVectorf Rotate(const ZEKMathVectorf& vector) const;

  ZEKMathVectorf x_{1, 0, 0}, y_{0, 1, 0}, z_{0, 0, 1}, translation_;
};

class ZEK3DBoundingSphere {
 public:
  ZEK3DBoundingSphere() = default;
  ZEK3DBoundingSphere(const ZEKMathPointf& center, float radius) : center_(center), radius_(radius) {}
  const ZEKMathPointf& GetCenter() const { return center_; }
  float GetRadius() const { return radius_; }

 private:
  ZEKMathPointf center_;
  float radius_ = 0;
};

/// The default one is empty.
class ZEK_PLATFORM_API ZEK2DBoundingBox {
 public:
  ZEK2DBoundingBox() = default;
  ZEK2DBoundingBox(float x_min, float x_max, float y_min, float y_max)
      : x_min_(x_min), x_max_(x_max), y_min_(y_min), y_max_(y_max), empty_(false) {}

  /// Grows to hold the other box too.
  ZEK2DBoundingBox& operator+=(const ZEK2DBoundingBox& other);
  /// The bounds, all 0 for an empty box.
  void GetParameter(float& x_min, float& x_max, float& y_min, float& y_max) const;

 private:
  float x_min_ = 0, x_max_ = 0, y_min_ = 0, y_max_ = 0;
  bool empty_ = true;
};
