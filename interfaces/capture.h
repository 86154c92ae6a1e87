// Captures: saved viewpoints of a set, with what they show.
#pragma once

#include "interfaces/lists.h"
#include "platform/math/geometry.h"
#include "platform/object/interface.h"

// Declares what a capture answers: two broad interfaces that share no base but `ZEKBaseUnknown`,
// and two narrow ones for the internal camera and the clipping filter. Each named operation has a
// default body, so an implementation overrides what it supports; the rest answer `E_NOTIMPL`, or 0
// and default values in the camera interface. The numbers in `ZEK_UNNAMED_SLOTS` continue a count
// of the operations that starts at 16, so the order of declaration is part of the contract:
// adding, removing or moving one shifts those after it.
ZEK_HANDLES(ZEKIANXSet, ZEKINOLSet, ZEKI3DCamera)
ZEK_HANDLES(ZEKIANXCapture, ZEKINOLCapture, ZEKINOLCaptureCameraInternal, ZEKINOLCaptureVisuFilterAccess)

class ZEKIANXCapture : public ZEKBaseUnknown {
  // `GetSet` is 16 in the count and `GetComponents` 19; the unnamed slot 20 keeps `GetViews` at
  // 21.
  ZEK_INTERFACE(ZEKIANXCapture)
  virtual HRESULT GetSet(ZEKIANXSet** set) { return E_NOTIMPL; }
  virtual HRESULT GetTransientFlag1(ZEKBoolean* flag) { return E_NOTIMPL; }
  virtual HRESULT SetTransientFlag1(ZEKBoolean flag) { return E_NOTIMPL; }
  // Start with a null list pointer: an uninitialized one would be taken for an existing list, and
  // none would be created.
  virtual HRESULT GetComponents(ZEKIANXList** list) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(20)
  virtual HRESULT GetViews(ZEKIANXViewList** list) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(22)
  virtual HRESULT GetActiveView(ZEKIANXView** view) { return E_NOTIMPL; }
  // The default bodies of the flag operations write nothing, so a caller that does not preset the
  // flag and ignores the result would read an indeterminate value.
  ZEK_UNNAMED_SLOTS(24)
  /// The caller presets the flag.
  virtual HRESULT GetActiveViewState(ZEKBoolean* flag) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(26)
  /// The caller presets the flag.
  virtual HRESULT GetClippingPlaneFlag(ZEKBoolean* flag) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(28)
  virtual HRESULT GetCamera(ZEKI3DCamera** camera) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(30)
  virtual HRESULT GetTransientFlag2(ZEKBoolean* flag) { return E_NOTIMPL; }
  virtual HRESULT SetTransientFlag2(ZEKBoolean flag) { return E_NOTIMPL; }
  /// The constructed geometries shown.
  virtual HRESULT GetObjectList(ZEKIUnknownList** list) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(34, 35, 36)
  virtual HRESULT GetText(wchar_t** text) { return E_NOTIMPL; }
  virtual HRESULT SetText(const wchar_t* text) { return E_NOTIMPL; }
  virtual HRESULT GetVisibleBodyInstances(ZEKIUnknownList** list) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(40, 41, 42)
};

// Repeats much of `ZEKIANXCapture` in other places of the count: `GetViews` is 23 here and 21
// there, `GetCamera` 31 and 29. Neither interface derives from the other, so get each through its
// own handle and do not cast between them.
class ZEKINOLCapture : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKINOLCapture)
  virtual HRESULT GetSet(ZEKINOLSet** set) { return E_NOTIMPL; }
  virtual HRESULT GetTransientFlag1(ZEKBoolean* flag) { return E_NOTIMPL; }
  virtual HRESULT SetTransientFlag1(ZEKBoolean flag) { return E_NOTIMPL; }
  virtual HRESULT GetComponents(ZEKIANXList** list) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(20)
  virtual HRESULT GetCaptures(ZEKIANXCaptureList** list) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(22)
  virtual HRESULT GetViews(ZEKIANXViewList** list) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(24)
  virtual HRESULT GetActiveView(ZEKIANXView** view) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(26)
  virtual HRESULT GetActiveViewState(ZEKBoolean* flag) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(28)
  virtual HRESULT GetClippingPlaneFlag(ZEKBoolean* flag) { return E_NOTIMPL; }
  // Pairs with `GetCameraOtherThanReal`: each fails for the kind of camera that the other hands
  // out. To get the camera in either case, try one, then the other, and release the one received.
  ZEK_UNNAMED_SLOTS(30)
  /// Fails when the capture only has an equivalent camera.
  virtual HRESULT GetCamera(ZEKI3DCamera** camera) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(32, 33)
  virtual HRESULT GetTransientFlag2(ZEKBoolean* flag) { return E_NOTIMPL; }
  virtual HRESULT SetTransientFlag2(ZEKBoolean flag) { return E_NOTIMPL; }
  virtual HRESULT GetObjectList(ZEKIUnknownList** list) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(37)
  virtual HRESULT GetVisibleBodyInstances(ZEKIUnknownList** list) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(39)
  virtual HRESULT GetHiddenBodyInstances(ZEKIUnknownList** list) { return E_NOTIMPL; }
  virtual HRESULT HasManagementModes(ZEKBoolean* flag) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(42, 43, 44, 45)
  virtual HRESULT GetText(wchar_t** text) { return E_NOTIMPL; }
  virtual HRESULT SetText(const wchar_t* text) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(48, 49, 50)
  virtual HRESULT GetViewMode(int* mode) { return E_NOTIMPL; }
  // Takes the mode unsigned, although `GetViewMode` writes an int. An override has to repeat each
  // signature exactly, or it declares a separate function.
  virtual HRESULT SetViewMode(unsigned int mode) { return E_NOTIMPL; }
  // Named after its place in the count: `SetViewMode` is 52, this is 53, `SetFlag53` is 54, and
  // the unnamed slots resume at 55.
  virtual HRESULT GetFlag53(ZEKBoolean* flag) { return E_NOTIMPL; }
  virtual HRESULT SetFlag53(ZEKBoolean flag) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73)
  virtual HRESULT GetRepManagement(unsigned int* value) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(75)
  virtual HRESULT GetFavoriteContextManagement(unsigned int* value) { return E_NOTIMPL; }
  virtual HRESULT SetFavoriteContextManagement(unsigned int value) { return E_NOTIMPL; }
  /// 2 makes `GetGeometryCompExtLinks` collect links.
  virtual HRESULT GetInteger78(int* value) { return E_NOTIMPL; }
  // Set the value before asking for the links, since `GetGeometryCompExtLinks` depends on it.
  virtual HRESULT SetInteger78(unsigned int value) { return E_NOTIMPL; }
  /// Appends the components that the TTRS of the set's annotations link to.
  virtual HRESULT GetGeometryCompExtLinks(ZEKListValZEKBaseUnknown_var& components) { return E_NOTIMPL; }
  virtual HRESULT GetInstanceManagement(unsigned int* value) { return E_NOTIMPL; }
  /// Fails when the capture has a real camera.
  virtual HRESULT GetCameraOtherThanReal(ZEKI3DCamera** camera) { return E_NOTIMPL; }
  // The paths below replace the content of the list, while `GetGeometryCompExtLinks` appends: a
  // list passed twice to that one still holds the components of the first call.
  ZEK_UNNAMED_SLOTS(83, 84, 85)
  /// Replaces the list by one path of physical ids per component link.
  virtual HRESULT GetExtLinkPhysicalIdPaths(ZEKListValZEKListValZEKUnicodeString& paths) { return E_NOTIMPL; }
};

// Answers by value, with no result code to report a failure. Check `IsDefined` first: the default
// bodies return values built from `{}`, which a caller cannot tell from a real point or direction.
class ZEKINOLCaptureCameraInternal : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKINOLCaptureCameraInternal)
  /// The mode of the internal camera; 0 when there is none.
  virtual int IsDefined() { return 0; }
  virtual ZEKMathPoint GetOrigin() { return {}; }
  virtual ZEKMathPoint GetTarget() { return {}; }
  virtual ZEKMathDirection GetSightDirection() { return {}; }
  virtual ZEKMathDirection GetUpDirection() { return {}; }
};

// With the preset of 1, an object for which the filter writes no answer counts as cut.
class ZEKINOLCaptureVisuFilterAccess : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKINOLCaptureVisuFilterAccess)
  /// Whether the clipping plane cuts the object; the caller presets 1.
  virtual HRESULT GetCutFlag(IUnknown* object, int& cut) { return E_NOTIMPL; }
};
