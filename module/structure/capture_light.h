#pragma once

#include "interfaces/capture.h"
#include "interfaces/light_capture.h"
#include "platform/object/binding.h"
#include "platform/visu/camera.h"

/// Makes a light capture answer the two capture interfaces, and keeps the camera built for it. An operation during
/// which memory runs out answers E_OUTOFMEMORY and leaves its outputs as they were.
class ZEKEANXCaptureLight : public DataExtension<> {
  ZEK_DECLARE_CLASS(ZEKEANXCaptureLight)
  static constexpr ENUMTypeOfClass kBindingKind = ENUMTypeOfClass::ChainedTie;
  using Extension::Extension;

  /// The camera, counted; built on the first request and never refreshed. E_FAIL when the capture's camera is of the
  /// refused kind, or has no sight or zenith direction.
  HRESULT GetCamera(const ZEKUnicodeString& refused_kind, ZEKI3DCamera** camera);

  /// Appends the live body instances and linked components that the capture shows. The list is only created for
  /// something to add; what does not resolve is left out.
  HRESULT GetVisibleBodyInstances(ZEKIUnknownList** list);
  /// Appends the components that the TTRS of the set's annotations link to, once per use, when the capture asks for it.
  HRESULT GetGeometryCompExtLinks(ZEKListValZEKBaseUnknown_var& components);
  /// Replaces the list by the physical ids that lead to each component linked by a relation id.
  HRESULT GetExtLinkPhysicalIdPaths(ZEKListValZEKListValZEKUnicodeString& paths);

  /// Two flags that never reach the light capture. The second is raised when the camera is built.
  ZEKBoolean first_flag = 0;
  ZEKBoolean second_flag = 0;

 private:
  HRESULT BuildCamera();

  ZEKI3DCamera_var camera_;
};
