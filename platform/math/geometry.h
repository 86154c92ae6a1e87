// Points, vectors, planes and affine transformations in double precision.
#pragma once

#include <array>
#include <cmath>

#include "platform/foundation/export.h"

struct ZEKMathPoint2D {
  double x = 0, y = 0;
  friend bool operator==(const ZEKMathPoint2D&, const ZEKMathPoint2D&) = default;
};

struct ZEKMathPoint {
  double x = 0, y = 0, z = 0;
  friend bool operator==(const ZEKMathPoint&, const ZEKMathPoint&) = default;
};

struct ZEKMathVector {
  double x = 0, y = 0, z = 0;
  friend bool operator==(const ZEKMathVector&, const ZEKMathVector&) = default;
};

constexpr ZEKMathVector operator+(const ZEKMathVector& a, const ZEKMathVector& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr ZEKMathVector operator*(double factor, const ZEKMathVector& v) {
  return {factor * v.x, factor * v.y, factor * v.z};
}
constexpr ZEKMathPoint operator+(const ZEKMathPoint& p, const ZEKMathVector& v) {
  return {p.x + v.x, p.y + v.y, p.z + v.z};
}
constexpr ZEKMathVector operator-(const ZEKMathPoint& a, const ZEKMathPoint& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr double Dot(const ZEKMathVector& a, const ZEKMathVector& b) { return a.y * b.y + a.x * b.x + a.z * b.z; }
constexpr ZEKMathVector Cross(const ZEKMathVector& a, const ZEKMathVector& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

/// Whether each coordinate of a point or vector is a finite number.
template <class Triple>
bool IsFinite(const Triple& triple) {
  return std::isfinite(triple.x) && std::isfinite(triple.y) && std::isfinite(triple.z);
}

/// A unit vector. One of length exactly 1 is taken bit for bit, and 0 becomes (1, 0, 0). Any other vector keeps its
/// direction, however long or short it is; one with infinite coordinates points where they do. One with a NaN has no
/// direction and is kept as it is, for the caller to see.
struct ZEK_PLATFORM_API ZEKMathDirection : ZEKMathVector {
  ZEKMathDirection() : ZEKMathVector{1, 0, 0} {}
  explicit ZEKMathDirection(const ZEKMathVector& vector);
};

/// A plane with an origin and two directions, kept as they are given. The default one is the xy plane.
class ZEK_PLATFORM_API ZEKMathPlane {
 public:
  ZEKMathPlane() = default;
  ZEKMathPlane(const ZEKMathPoint& origin, const ZEKMathVector& first, const ZEKMathVector& second)
      : origin_(origin), first_(first), second_(second) {}
  /// The plane through a point with that normal, and two perpendicular unit directions of its own choice.
  ZEKMathPlane(const ZEKMathPoint& origin, const ZEKMathVector& normal);

  const ZEKMathPoint& GetOrigin() const { return origin_; }
  void GetDirections(ZEKMathVector& first, ZEKMathVector& second) const {
    first = first_;
    second = second_;
  }
  /// The unit vector along first × second.
  ZEKMathVector GetNormal() const;
  /// origin + x · first + y · second.
  ZEKMathPoint EvalPoint(const ZEKMathPoint2D& at) const { return origin_ + (at.x * first_ + at.y * second_); }
  /// The coordinates of a point's foot on the plane; (0, 0) when the directions span no plane.
  ZEKMathPoint2D Project(const ZEKMathPoint& point) const;

 private:
  ZEKMathPoint origin_;
  ZEKMathVector first_{1, 0, 0};
  ZEKMathVector second_{0, 1, 0};
};

/// An affine map, given by the images of the three axes and a translation. The default one is the identity.
class ZEKMathTransformation {
 public:
  ZEKMathTransformation() = default;
  explicit ZEKMathTransformation(const ZEKMathVector& translation) : translation_(translation) {}
  ZEKMathTransformation(const ZEKMathVector& x_axis, const ZEKMathVector& y_axis, const ZEKMathVector& z_axis,
                        const ZEKMathVector& translation)
      : x_(x_axis), y_(y_axis), z_(z_axis), translation_(translation) {}

  /// Four triples: the images of the x, y and z axes, then the translation.
  std::array<double, 12> GetCoef() const {
    return {x_.x, x_.y, x_.z, y_.x, y_.y, y_.z, z_.x, z_.y, z_.z, translation_.x, translation_.y, translation_.z};
  }
  ZEKMathVector operator*(const ZEKMathVector& v) const { return v.x * x_ + v.y * y_ + v.z * z_; }
  ZEKMathPoint operator*(const ZEKMathPoint& p) const {
    return ZEKMathPoint{} + (*this * (p - ZEKMathPoint{}) + translation_);
  }

 private:
  ZEKMathVector x_{1, 0, 0}, y_{0, 1, 0}, z_{0, 0, 1}, translation_;
};
