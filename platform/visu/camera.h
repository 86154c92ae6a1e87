// Named cameras of the application frame.
#pragma once

#include <utility>

#include "platform/math/geometry.h"
#include "platform/object/interface.h"
#include "platform/object/object.h"

ZEK_HANDLES(ZEKI3DCamera)

class ZEKI3DCamera : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKI3DCamera)
  virtual ZEKUnicodeString GetName() const = 0;
  virtual ZEKMathPoint GetOrigin() const = 0;
  /// The direction of sight.
  virtual ZEKMathVector GetDirection() const = 0;
  /// The upward direction.
  virtual ZEKMathVector GetZenith() const = 0;
  virtual ZEKMathPoint GetTarget() const = 0;
  /// The projection: 0 is perspective, 1 parallel.
  virtual int GetType() const = 0;
  virtual double GetViewAngle() const = 0;
  virtual double GetZoom() const = 0;
};

/// Keeps every value as it is given. Until they are set: the target is the origin plus the direction of sight, the
/// type is 0, the view angle 15 and the zoom 1.
class ZEK_PLATFORM_API ZEKFrm3DCamera : public Object<ZEKI3DCamera> {
  ZEK_DECLARE_CLASS(ZEKFrm3DCamera)
  ZEKFrm3DCamera(ZEKUnicodeString name, const ZEKMathPoint& origin, const ZEKMathVector& direction,
                 const ZEKMathVector& zenith)
      : name_(std::move(name)), origin_(origin), direction_(direction), zenith_(zenith), target_(origin + direction) {}

  ZEKUnicodeString GetName() const override { return name_; }
  ZEKMathPoint GetOrigin() const override { return origin_; }
  ZEKMathVector GetDirection() const override { return direction_; }
  ZEKMathVector GetZenith() const override { return zenith_; }
  ZEKMathPoint GetTarget() const override { return target_; }
  int GetType() const override { return type_; }
  double GetViewAngle() const override { return view_angle_; }
  double GetZoom() const override { return zoom_; }

  void SetTarget(const ZEKMathPoint& target) { target_ = target; }
  void SetType(int type) { type_ = type; }
  void SetViewAngle(double angle) { view_angle_ = angle; }
  void SetZoom(double zoom) { zoom_ = zoom; }

 private:
  ZEKUnicodeString name_;
  ZEKMathPoint origin_;
  ZEKMathVector direction_;
  ZEKMathVector zenith_;
  ZEKMathPoint target_;
  int type_ = 0;
  double view_angle_ = 15;
  double zoom_ = 1;
};
