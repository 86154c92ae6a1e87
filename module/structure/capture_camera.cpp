// The two cameras of a light capture.

#include "module/annotation/light_access.h"
#include "module/structure/capture_light.h"
#include "module/structure/forward.h"
#include "module/structure/triple.h"
#include "platform/object/alias.h"
#include "platform/object/boundary.h"

namespace {

using Capture = ZEKIANXLightCapture;

/// Calls `set(value)` when the capture has the optional value.
template <class Set>
void CopyOptional(Capture& capture, HRESULT (Capture::*has)(ZEKBoolean*), HRESULT (Capture::*get)(double*), Set set) {
  // The result of `has` is not looked at: when it fails without writing, the 0 stands and `set` is
  // not called, so the camera keeps its own value.
  ZEKBoolean present = 0;
  (capture.*has)(&present);
  if (present == 0) return;
  double value = 0;
  (capture.*get)(&value);
  set(value);
}

// A failed read is not reported. The kind then stays as constructed and matches neither
// "EquivalentCamera" nor "RealCamera".
ZEKUnicodeString CameraKindOf(IUnknown* capture) {
  ZEKUnicodeString kind;
  Forward(capture, &Capture::GetCameraKind, kind);
  return kind;
}

class ZEKENOLCaptureCameraInternalLight : public CodeExtension {
  ZEK_CLASS(ZEKENOLCaptureCameraInternalLight, ZEKBaseUnknown, "ZEKANXLightCapture")
  static constexpr ENUMTypeOfClass kBindingKind = ENUMTypeOfClass::ChainedTie;
  using Extension::Extension;

  using Getter = HRESULT (Capture::*)(double*, double*, double*);
  ZEKMathPoint Point(Getter get) { return TripleOf<ZEKMathPoint>(ZEKIANXLightCapture_var(this), get); }
  // The three numbers are read as a point, and subtracting the origin turns them into a vector
  // with the same coordinates: (0, 0, 1) as a point becomes the vector (0, 0, 1).
  ZEKMathDirection Direction(Getter get) { return ZEKMathDirection(Point(get) - ZEKMathPoint{}); }
};

struct InternalCamera : Tie<ZEKINOLCaptureCameraInternal, ZEKENOLCaptureCameraInternalLight> {
  int IsDefined() override try {
    ZEK_CALL;
    int mode = 0;
    Forward(this, &Capture::IsInternalCameraDefined, &mode);
    // The stored mode is passed on as it is, not reduced to 0 or 1; it is 0 when the light capture
    // wrote nothing.
    return mode;
  }
  // These methods return a value instead of an HRESULT, so the handler that closes each of them
  // answers with an empty value.
  ZEK_BOUNDARY_AS({})
  ZEKMathPoint GetOrigin() override try {
    ZEK_CALL;
    return ZEK_ANSWER(Target().Point(&Capture::GetInternalCameraOrigin));
  }
  ZEK_BOUNDARY_AS({})
  ZEKMathPoint GetTarget() override try {
    ZEK_CALL;
    return ZEK_ANSWER(Target().Point(&Capture::GetInternalCameraTarget));
  }
  ZEK_BOUNDARY_AS({})
  ZEKMathDirection GetSightDirection() override try {
    ZEK_CALL;
    return ZEK_ANSWER(Target().Direction(&Capture::GetInternalCameraSightDirection));
  }
  ZEK_BOUNDARY_AS({})
  ZEKMathDirection GetUpDirection() override try {
    ZEK_CALL;
    return ZEK_ANSWER(Target().Direction(&Capture::GetInternalCameraUpDirection));
  }
  ZEK_BOUNDARY_AS({})
};

}  // namespace

// The caller names the kind of camera that it does not want, and any other kind is accepted. The
// camera is built on the first call that needs it and then kept in `camera_`.
HRESULT ZEKEANXCaptureLight::GetCamera(const ZEKUnicodeString& refused_kind, ZEKI3DCamera** camera) {
  if (camera == nullptr || CameraKindOf(this) == refused_kind) return E_FAIL;
  const ZEKAllocationWatch watch;
  // The result is not needed: after a failure `camera_` is still empty, and the next call tries
  // again.
  if (!camera_) BuildCamera();
  return GiveObject(camera_, camera, watch);
}

HRESULT ZEKEANXCaptureLight::BuildCamera() {
  // A camera is never rebuilt, so one that lacks its name for want of memory is not kept.
  const ZEKAllocationWatch watch;
  const ZEKIANXLightCapture_var capture{this};
  const auto sight = TripleOf<ZEKMathVector>(capture, &Capture::GetCameraDirection);
  const auto zenith = TripleOf<ZEKMathVector>(capture, &Capture::GetCameraZenith);
  // A zero vector gives no direction to look along. A sight of (0, 0, -1) with a zenith of (0, 0,
  // 0) ends here, before a camera is made.
  if (sight == ZEKMathVector{} || zenith == ZEKMathVector{}) return E_FAIL;

  const ZEKIAlias_var alias{this};
  const auto camera = Make<ZEKFrm3DCamera>(alias ? alias->GetAlias() : "Camera",
                                           TripleOf<ZEKMathPoint>(capture, &Capture::GetCameraOrigin),
                                           ZEKMathDirection(sight), ZEKMathDirection(zenith));
  camera->SetTarget(TripleOf<ZEKMathPoint>(capture, &Capture::GetCameraTarget));
  // An equivalent camera keeps the type that it was constructed with; the others take the stored
  // code.
  if (CameraKindOf(this) != "EquivalentCamera") {
    int type = 0;
    capture->GetCameraTypeCode(&type);
    camera->SetType(type);
  }
  CopyOptional(*capture, &Capture::HasViewAngle, &Capture::GetViewAngle,
               [&](double angle) { camera->SetViewAngle(angle); });
  CopyOptional(*capture, &Capture::HasZoom, &Capture::GetZoom, [&](double zoom) { camera->SetZoom(zoom); });

  return watch.HandOut([&] {
    // `camera_` and `second_flag` change together and as the last step, so an early return leaves
    // both as they were.
    camera_ = camera;
    second_flag = 1;
    return S_OK;
  });
}

ZEK_EXPORT_TIE(ZEKINOLCaptureCameraInternal, ZEKENOLCaptureCameraInternalLight, InternalCamera)
