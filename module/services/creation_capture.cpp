/*
 * Creates a light capture and fills it from the creation request. CreateANXLightCapture obtains
 * the capture from the factory, passes it to Made and then stamps it; only a successful stamp lets
 * Fill write the camera, the body paths and the attributes. The objects of the request are
 * attached whether or not the stamp succeeded, each by the interface that it answers.
 */
#include <span>

#include "interfaces/light_capture.h"
#include "interfaces/light_geometry.h"
#include "interfaces/light_view.h"
#include "interfaces/view.h"
#include "module/services/creation.h"

namespace {

using Capture = ZEKIANXLightCapture;

// Entries match the setters by position: origin, direction, zenith, target. With any count other
// than four the capture gets its type code alone, while a null entry, or one without exactly three
// values, skips just its own setter.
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

/// The camera, the bodies and the attribute string.
void Fill(Capture& capture, const CreationRequest& request) {
  SetCamera(capture, EntriesOf<ZEKRawColldouble>(request.camera_or_profile));
  for (const auto* path : EntriesOf<ZEKRawCollint>(request.hidden_body_paths)) {
    if (path != nullptr) capture.AddHiddenBodyInstancePath(path);
  }
  for (const auto* path : EntriesOf<ZEKRawCollint>(request.visible_body_paths)) {
    if (path != nullptr) capture.AddVisibleBodyInstancePath(path, 1);
  }
  if (request.text != nullptr) capture.SetAttributes(request.text->ToWide().c_str());
}

/// A view in first place becomes the active view; every other light object is shown.
void Attach(Capture& capture, std::span<ZEKBaseUnknown* const> objects) {
  if (!objects.empty() && Answers<ZEKIANXView>(objects.front())) {
    capture.SetActiveView(objects.front());
    capture.SetClippingPlaneFlag(1);
    capture.SetActiveViewState(1);
    objects = objects.subspan(1);
  }
  // The first interface that matches decides, so an object that answers several of them is added
  // once, and one that answers none is passed over.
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
  Made(capture);
  if (Stamp(capture, Numbering::Kind::Capture, request_.name, request_.rep)) Fill(*capture, request_);
  if (request_.objects != nullptr) Attach(*capture, *request_.objects);
  return capture;
}
