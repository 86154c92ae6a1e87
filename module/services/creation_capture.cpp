#include <span>

#include "interfaces/light_capture.h"
#include "interfaces/light_geometry.h"
#include "interfaces/light_view.h"
#include "interfaces/view.h"
#include "module/services/creation.h"

namespace {

using Capture = ZEKIANXLightCapture;

void SetCamera(Capture& capture, const std::vector<const ZEKRawColldouble*>& camera) {
  constexpr HRESULT (Capture::*kSetters[])(double, double, double) = {
      &Capture::SetCameraOrigin, &Capture::SetCameraDirection, &Capture::SetCameraZenith, &Capture::SetCameraTarget};
  capture.SetCameraTypeCode(1);
  if (camera.size() != std::size(kSetters)) return;
  for (std::size_t i = 0; i < camera.size(); ++i) {
    const ZEKRawColldouble* xyz = camera[i];
    if (xyz != nullptr && xyz->Size() == 3) (capture.*kSetters[i])((*xyz)[1], (*xyz)[2], (*xyz)[3]);
  }
}

/// A view in first place becomes the active view; every other light object is shown.
void Attach(Capture& capture, std::span<ZEKBaseUnknown* const> objects) {
  if (!objects.empty() && Answers<ZEKIANXView>(objects.front())) {
    capture.SetActiveView(objects.front());
    capture.SetClippingPlaneFlag(1);
    capture.SetActiveViewState(1);
    objects = objects.subspan(1);
  }
  for (ZEKBaseUnknown* object : objects) {
    if (Answers<ZEKIANXLightView>(object)) {
      capture.AddView(object);
    } else if (Answers<ZEKIANXLightCG>(object)) {
      capture.AddObject(object, 1);
    } else if (Answers<Capture>(object)) {
      capture.AddCapture(object);
    } else if (Answers<ZEKIANXLight>(object)) {
      capture.AddANX(object);
    }
  }
}

}  // namespace

ZEKBaseUnknown_var Creation::CreateANXLightCapture() {
  ZEKIANXLightCapture_var capture;
  if (FAILED(factory_.CreateCapture(capture.Out(), &set_))) return nullptr;
  Stamp(capture, Numbering::Kind::Capture, request_.name, request_.rep);
  SetCamera(*capture, EntriesOf<ZEKRawColldouble>(request_.camera_or_profile));
  for (const auto* path : EntriesOf<ZEKRawCollint>(request_.hidden_body_paths)) {
    if (path != nullptr) capture->AddHiddenBodyInstancePath(path);
  }
  for (const auto* path : EntriesOf<ZEKRawCollint>(request_.visible_body_paths)) {
    if (path != nullptr) capture->AddVisibleBodyInstancePath(path, 1);
  }
  if (request_.text != nullptr) capture->SetAttributes(request_.text->ToWide().c_str());
  if (request_.objects != nullptr) Attach(*capture, *request_.objects);
  return capture;
}
