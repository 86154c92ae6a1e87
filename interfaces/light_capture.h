// The data of light captures.
#pragma once

#include "interfaces/light_object.h"
#include "platform/object/interface.h"

// Describes a capture as data: its annotations, views and nested captures, its cameras, and the
// geometries, body instances and component links it refers to. Annotations, views and captures
// come back as collections that stay the capture's own, while shown objects, body paths and links
// are written into vectors that the caller supplies. The table starts at slot 3, after the three
// methods of IUnknown, and unnamed slots keep later methods in place. Defaults return E_NOTIMPL
// and write nothing.
ZEK_HANDLES(ZEKIANXLightView)
ZEK_HANDLES(ZEKIANXLightCapture)

/// A constructed geometry that a capture shows.
struct ZEKLightShownObject {
  // Holding this entry doesn't keep the geometry alive; a caller that needs it for longer must
  // take a reference itself.
  ZEKBaseUnknown* object = nullptr;  ///< its identity, not counted
  int cut = 1;
};

/// A body instance, by the ids that lead to it from the root of the product's representation.
struct ZEKLightBodyInstance {
  // The order of the ids matters, since the path is followed from the root downwards.
  ZEKRawCollint path;
  int kind = 1;
  int cut = 1;
};

/// A link to a component, held in one of the two forms.
struct ZEKLightCompExtLink {
  // 0 is also the default, so a link that holds only the XML id path shows 0 here; go by the
  // getter that supplied the link, not by this value.
  unsigned int relation_id = 0;
  ZEKUnicodeString xml_id_path;
  int cut = 1;
};

class ZEKIANXLightCapture : public IUnknown {
  ZEK_INTERFACE(ZEKIANXLightCapture, "{CDAACB46-BA31-4306-8F52-350737CEEE1F}")
  virtual HRESULT GetANXList(const ZEKLightCollection** annotations) { return E_NOTIMPL; }
  // Finish reading the collection from GetANXList before calling this: an addition may move the
  // storage of a vector and leave its iterators dangling.
  virtual HRESULT AddANX(IUnknown* annotation) { return E_NOTIMPL; }
  // GetANXList is slot 3 and AddANX 4, so this holds 5 and GetViewList becomes 6.
  ZEK_UNNAMED_SLOTS(5)
  virtual HRESULT GetViewList(const ZEKLightCollection** views) { return E_NOTIMPL; }
  virtual HRESULT AddView(IUnknown* view) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(8)
  /// Counted.
  virtual HRESULT GetActiveView(ZEKIANXLightView** view) { return E_NOTIMPL; }
  virtual HRESULT SetActiveView(IUnknown* view) { return E_NOTIMPL; }
  virtual HRESULT GetClippingPlaneFlag(int* flag) { return E_NOTIMPL; }
  virtual HRESULT SetClippingPlaneFlag(int flag) { return E_NOTIMPL; }
  virtual HRESULT GetCameraOrigin(double* x, double* y, double* z) { return E_NOTIMPL; }
  virtual HRESULT SetCameraOrigin(double x, double y, double z) { return E_NOTIMPL; }
  virtual HRESULT GetCameraDirection(double* x, double* y, double* z) { return E_NOTIMPL; }
  virtual HRESULT SetCameraDirection(double x, double y, double z) { return E_NOTIMPL; }
  virtual HRESULT GetCameraZenith(double* x, double* y, double* z) { return E_NOTIMPL; }
  virtual HRESULT SetCameraZenith(double x, double y, double z) { return E_NOTIMPL; }
  virtual HRESULT GetCameraTarget(double* x, double* y, double* z) { return E_NOTIMPL; }
  virtual HRESULT SetCameraTarget(double x, double y, double z) { return E_NOTIMPL; }
  virtual HRESULT HasViewAngle(ZEKBoolean* flag) { return E_NOTIMPL; }
  virtual HRESULT GetViewAngle(double* angle) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(23)
  virtual HRESULT HasZoom(ZEKBoolean* flag) { return E_NOTIMPL; }
  // Ask HasZoom first; the double alone can't show that a zoom is absent.
  virtual HRESULT GetZoom(double* zoom) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(26)
  virtual HRESULT GetCameraTypeCode(int* type) { return E_NOTIMPL; }
  virtual HRESULT SetCameraTypeCode(int type) { return E_NOTIMPL; }
  /// "RealCamera", "EquivalentCamera" or empty.
  virtual HRESULT GetCameraKind(ZEKUnicodeString& kind) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(30)
  virtual HRESULT GetObjects(ZEKVltBaseVector<ZEKLightShownObject>& objects) { return E_NOTIMPL; }
  // The geometry comes in as a plain IUnknown, while GetObjects gives back ZEKBaseUnknown
  // identities, so don't expect to compare the two pointers directly.
  virtual HRESULT AddObject(IUnknown* geometry, int cut) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(33)
  virtual HRESULT GetCaptureList(const ZEKLightCollection** captures) { return E_NOTIMPL; }
  virtual HRESULT AddCapture(IUnknown* capture) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(36)
  /// Fails when the capture has none.
  virtual HRESULT GetViewMode(int* mode) { return E_NOTIMPL; }
  // Takes an unsigned value though GetViewMode writes an int, so a mode above 2147483647 wouldn't
  // read back as the same number.
  virtual HRESULT SetViewMode(unsigned int mode) { return E_NOTIMPL; }
  virtual HRESULT GetFlagAt39(ZEKBoolean* flag) { return E_NOTIMPL; }
  virtual HRESULT SetFlagAt40(ZEKBoolean flag) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(41, 42)
  virtual HRESULT GetVersion(int& version) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(44)
  virtual HRESULT GetAttributes(wchar_t** attribute_string) { return E_NOTIMPL; }
  virtual HRESULT SetAttributes(const wchar_t* attribute_string) { return E_NOTIMPL; }
  /// Keeps a copy.
  virtual HRESULT AddHiddenBodyInstancePath(const ZEKRawCollint* path) { return E_NOTIMPL; }
  // Uses the same record as the visible instances, but AddHiddenBodyInstancePath takes no cut, so
  // that field has no counterpart in the call that adds a hidden path.
  virtual HRESULT GetHiddenBodyInstancePaths(ZEKVltBaseVector<ZEKLightBodyInstance>& instances) { return E_NOTIMPL; }
  /// Keeps a copy.
  virtual HRESULT AddVisibleBodyInstancePath(const ZEKRawCollint* path, int cut) { return E_NOTIMPL; }
  virtual HRESULT GetVisibleBodyInstancePaths(ZEKVltBaseVector<ZEKLightBodyInstance>& instances) { return E_NOTIMPL; }
  virtual HRESULT GetActiveViewState(int* flag) { return E_NOTIMPL; }
  virtual HRESULT SetActiveViewState(int flag) { return E_NOTIMPL; }
  // Tells which forms the links take, and so which of the next two getters to call. Both fill the
  // same record type, each for its own form.
  virtual HRESULT GetCompExtLinkKinds(ZEKBoolean& as_relation_ids, ZEKBoolean& as_xml_id_paths) { return E_NOTIMPL; }
  virtual HRESULT GetCompExtLinkRelIds(ZEKVltBaseVector<ZEKLightCompExtLink>& links) { return E_NOTIMPL; }
  virtual HRESULT GetCompExtLinkXmlPathIds(ZEKVltBaseVector<ZEKLightCompExtLink>& links) { return E_NOTIMPL; }
  virtual HRESULT GetInstanceManagement(unsigned int* value) { return E_NOTIMPL; }
  virtual HRESULT GetRepManagement(unsigned int* value) { return E_NOTIMPL; }
  virtual HRESULT IsInstanceManaged(int* flag) { return E_NOTIMPL; }
  virtual HRESULT IsRepManaged(int* flag) { return E_NOTIMPL; }
  virtual HRESULT GetFavoriteContextManagement(int* flag) { return E_NOTIMPL; }
  virtual HRESULT SetFavoriteContextManagement(unsigned int flag) { return E_NOTIMPL; }
  // Writes an int mode, not a ZEKBoolean as HasZoom does, so the variable passed must be an int.
  virtual HRESULT IsInternalCameraDefined(int* mode) { return E_NOTIMPL; }
  virtual HRESULT GetInternalCameraOrigin(double* x, double* y, double* z) { return E_NOTIMPL; }
  virtual HRESULT SetInternalCameraOrigin(double x, double y, double z) { return E_NOTIMPL; }
  virtual HRESULT GetInternalCameraSightDirection(double* x, double* y, double* z) { return E_NOTIMPL; }
  virtual HRESULT SetInternalCameraSightDirection(double x, double y, double z) { return E_NOTIMPL; }
  virtual HRESULT GetInternalCameraUpDirection(double* x, double* y, double* z) { return E_NOTIMPL; }
  virtual HRESULT SetInternalCameraUpDirection(double x, double y, double z) { return E_NOTIMPL; }
  virtual HRESULT GetInternalCameraTarget(double* x, double* y, double* z) { return E_NOTIMPL; }
  virtual HRESULT SetInternalCameraTarget(double x, double y, double z) { return E_NOTIMPL; }
  // Holds 15 places, 71 to 85, between SetInternalCameraTarget at 70 and GetIntegerAt86.
  ZEK_UNNAMED_SLOTS(71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85)
  virtual HRESULT GetIntegerAt86(int* value) { return E_NOTIMPL; }
  virtual HRESULT SetIntegerAt87(unsigned int value) { return E_NOTIMPL; }
};
