/*
 * Holds the state of one capture: its annotations, views and nested captures, the geometry and
 * bodies it shows or hides, two cameras and a set of display options. Accessors here mostly pass a
 * public field to a helper that checks or converts it, and the longer ones are defined out of
 * line. Fields without a setter are meant to be assigned directly by the code that fills the
 * capture. Optional fields mark values that may be absent, and their getters fail until a value is
 * there.
 */
#pragma once

#include <optional>
#include <vector>

#include "interfaces/light_capture.h"
#include "suite/kernel/light_object.h"

class ZEKANXLightCapture final : public Implements<WithThumbnail<ShownLightObject>, ZEKIANXLightCapture> {
  ZEK_DECLARE_CLASS(ZEKANXLightCapture)

  /// All zero for a camera that the capture does not have.
  struct Viewpoint {
    // One point or direction for each group of camera accessors. The two cameras use the same
    // layout, so a change here affects both.
    ZEKMathPoint origin;
    ZEKMathPoint sight;
    ZEKMathPoint up;
    ZEKMathPoint target;
  };

  // The three lists of annotations, views and captures work alike: the getter gives the collection
  // kept by the list and the Add method passes the object on to it.
  HRESULT GetANXList(const ZEKLightCollection** output) override { return annotations.Give(output); }
  HRESULT AddANX(IUnknown* annotation) override { return annotations.Add(annotation); }
  HRESULT GetViewList(const ZEKLightCollection** output) override { return views.Give(output); }
  HRESULT AddView(IUnknown* view) override { return views.Add(view); }
  HRESULT GetCaptureList(const ZEKLightCollection** output) override { return captures.Give(output); }
  HRESULT AddCapture(IUnknown* capture) override { return captures.Add(capture); }
  /// The records are valid until the next call.
  HRESULT GetObjects(ZEKVltBaseVector<ZEKLightShownObject>& objects) override;
  // Adds an entry without looking for an earlier one, so the same geometry added twice is shown
  // twice, each time with its own cut.
  HRESULT AddObject(IUnknown* geometry, int cut) override;

  HRESULT GetActiveView(ZEKIANXLightView** view) override;
  // The view is not looked up in views, so an active view can be set that GetViewList does not
  // return.
  HRESULT SetActiveView(IUnknown* view) override { return Keep(active_view, ObjectOf(view)); }
  HRESULT GetActiveViewState(int* flag) override { return Give(active_view_state, flag); }
  // Independent of SetActiveView: setting a view does not change this state, nor the other way
  // round.
  HRESULT SetActiveViewState(int flag) override { return Keep(active_view_state, flag); }
  HRESULT GetClippingPlaneFlag(int* flag) override { return Give(clipping_plane, flag); }
  HRESULT SetClippingPlaneFlag(int flag) override { return Keep(clipping_plane, flag); }

  HRESULT GetCameraOrigin(double* x, double* y, double* z) override { return GiveTriple(camera.origin, x, y, z); }
  // Stores the three numbers as given, without normalizing or checking them. This goes for the
  // directions as well as for the points.
  HRESULT SetCameraOrigin(double x, double y, double z) override { return Keep(camera.origin, {x, y, z}); }
  HRESULT GetCameraDirection(double* x, double* y, double* z) override { return GiveTriple(camera.sight, x, y, z); }
  HRESULT SetCameraDirection(double x, double y, double z) override { return Keep(camera.sight, {x, y, z}); }
  HRESULT GetCameraZenith(double* x, double* y, double* z) override { return GiveTriple(camera.up, x, y, z); }
  HRESULT SetCameraZenith(double x, double y, double z) override { return Keep(camera.up, {x, y, z}); }
  HRESULT GetCameraTarget(double* x, double* y, double* z) override { return GiveTriple(camera.target, x, y, z); }
  HRESULT SetCameraTarget(double x, double y, double z) override { return Keep(camera.target, {x, y, z}); }
  // Tells whether GetViewAngle will succeed. An angle of 0 counts as present, as the test is for a
  // value and not for a number other than 0.
  HRESULT HasViewAngle(ZEKBoolean* flag) override { return Give(view_angle.has_value(), flag); }
  // Fails without writing to output, so a caller that skips the check keeps its old number.
  HRESULT GetViewAngle(double* output) override { return view_angle ? Give(*view_angle, output) : E_FAIL; }
  HRESULT HasZoom(ZEKBoolean* flag) override { return Give(zoom.has_value(), flag); }
  // Behaves like GetViewAngle. The two are independent, and a capture may have both, one or
  // neither.
  HRESULT GetZoom(double* output) override { return zoom ? Give(*zoom, output) : E_FAIL; }
  HRESULT GetCameraTypeCode(int* code) override { return Give(camera_type, code); }
  HRESULT SetCameraTypeCode(int code) override { return Keep(camera_type, code); }
  HRESULT GetCameraKind(ZEKUnicodeString& kind) override { return Give(camera_kind, &kind); }

  // Reports internal_mode, not whether the points of the internal camera are filled in. The
  // setters below leave the mode alone, so whoever fills the camera has to set the mode too.
  HRESULT IsInternalCameraDefined(int* mode) override { return Give(internal_mode, mode); }
  HRESULT GetInternalCameraOrigin(double* x, double* y, double* z) override {
    return GiveTriple(internal.origin, x, y, z);
  }
  // Writes to internal and leaves camera untouched; the two viewpoints are never synchronized
  // here.
  HRESULT SetInternalCameraOrigin(double x, double y, double z) override { return Keep(internal.origin, {x, y, z}); }
  HRESULT GetInternalCameraSightDirection(double* x, double* y, double* z) override {
    return GiveTriple(internal.sight, x, y, z);
  }
  HRESULT SetInternalCameraSightDirection(double x, double y, double z) override {
    return Keep(internal.sight, {x, y, z});
  }
  HRESULT GetInternalCameraUpDirection(double* x, double* y, double* z) override {
    return GiveTriple(internal.up, x, y, z);
  }
  HRESULT SetInternalCameraUpDirection(double x, double y, double z) override { return Keep(internal.up, {x, y, z}); }
  HRESULT GetInternalCameraTarget(double* x, double* y, double* z) override {
    return GiveTriple(internal.target, x, y, z);
  }
  HRESULT SetInternalCameraTarget(double x, double y, double z) override { return Keep(internal.target, {x, y, z}); }

  HRESULT AddHiddenBodyInstancePath(const ZEKRawCollint* path) override;
  HRESULT GetHiddenBodyInstancePaths(ZEKVltBaseVector<ZEKLightBodyInstance>& instances) override;
  // The cut belongs to this one path, so the same body may appear under several paths with
  // different cuts.
  HRESULT AddVisibleBodyInstancePath(const ZEKRawCollint* path, int cut) override;
  HRESULT GetVisibleBodyInstancePaths(ZEKVltBaseVector<ZEKLightBodyInstance>& instances) override;
  // Worth calling first: it tells which of the two getters below has anything to give.
  HRESULT GetCompExtLinkKinds(ZEKBoolean& as_relation_ids, ZEKBoolean& as_xml_id_paths) override;
  HRESULT GetCompExtLinkRelIds(ZEKVltBaseVector<ZEKLightCompExtLink>& links) override;
  HRESULT GetCompExtLinkXmlPathIds(ZEKVltBaseVector<ZEKLightCompExtLink>& links) override;

  HRESULT GetVersion(int& output) override { return Give(version, &output); }
  HRESULT GetAttributes(wchar_t** text) override { return GiveKernelText(attribute_string, text); }
  HRESULT SetAttributes(const wchar_t* text) override { return KeepText(attribute_string, text); }
  // Fails until a mode has been set, which keeps mode 0 apart from no mode.
  HRESULT GetViewMode(int* mode) override { return view_mode ? Give(*view_mode, mode) : E_FAIL; }
  // The interface sets an unsigned number but reads a signed one, so the cast happens here.
  // Numbers up to 2147483647 are unchanged, while 4294967295 is kept as -1.
  HRESULT SetViewMode(unsigned int mode) override { return Keep(view_mode, static_cast<int>(mode)); }
  HRESULT GetInstanceManagement(unsigned int* value) override { return Give(instance_management, value); }
  HRESULT GetRepManagement(unsigned int* value) override { return Give(rep_management, value); }
  // Derived from the number that GetInstanceManagement returns: 0 means not managed, and 1 or 4
  // alike mean managed. IsRepManaged does the same with its own number.
  HRESULT IsInstanceManaged(int* flag) override { return Give(instance_management != 0, flag); }
  HRESULT IsRepManaged(int* flag) override { return Give(rep_management != 0, flag); }
  HRESULT GetFavoriteContextManagement(int* flag) override { return Give(manages_favorite_context, flag); }
  // Reduces the number to a bool, so 2 is kept as true and the 2 itself cannot be read back.
  HRESULT SetFavoriteContextManagement(unsigned int flag) override { return Keep(manages_favorite_context, flag != 0); }
  HRESULT GetFlagAt39(ZEKBoolean* flag) override { return Give(flag_39_, flag); }
  // Sets the field that GetFlagAt39 reads. The two names carry different numbers but form a pair,
  // as do GetIntegerAt86 and SetIntegerAt87.
  HRESULT SetFlagAt40(ZEKBoolean flag) override { return Keep(flag_39_, flag); }
  HRESULT GetIntegerAt86(int* value) override { return Give(integer_86_, value); }
  HRESULT SetIntegerAt87(unsigned int value) override { return Keep(integer_86_, value); }

  Links annotations;
  Links views;
  Links captures;
  // A link that may be empty, at first or later on, so it is read with Get() on each call.
  Weak<> active_view;
  int active_view_state = 0;
  int clipping_plane = 0;

  Viewpoint camera;
  // Optional because 0 is a possible number here and could not also stand for no angle.
  std::optional<double> view_angle;
  std::optional<double> zoom;
  int camera_type = 0;
  ZEKUnicodeString camera_kind;
  int internal_mode = 0;
  // Kept beside camera and valid on its own terms; internal_mode is what callers are told about
  // it.
  Viewpoint internal;

  // Links identified by relation id. Those identified by a path of XML ids go into the list below,
  // and GetCompExtLinkKinds looks at whether each list is empty.
  std::vector<ZEKLightCompExtLink> relation_id_links;
  std::vector<ZEKLightCompExtLink> xml_id_links;

  // A capture that is given no version reports 1, not 0.
  int version = 1;
  std::optional<int> view_mode;
  unsigned int instance_management = 0;
  unsigned int rep_management = 0;
  bool manages_favorite_context = false;

 private:
  // Pairs a record with a link to its object. The link decides whether the record may still be
  // handed out.
  struct ShownGeometry {
    Weak<> link;
    ZEKLightShownObject record;
  };

  // GetObjects gives out pointers to the records in here, so adding, erasing or reordering entries
  // invalidates what a caller has received.
  std::vector<ShownGeometry> geometries_;
  std::vector<ZEKLightBodyInstance> hidden_bodies_;
  std::vector<ZEKLightBodyInstance> visible_bodies_;
  // The document has no place for these two.
  ZEKBoolean flag_39_ = 0;
  unsigned int integer_86_ = 0;
};
