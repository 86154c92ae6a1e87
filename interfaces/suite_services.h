// The suite's service components that the module calls. "suite/services/components.h" says how to create each.
#pragma once

#include "interfaces/lists.h"
#include "platform/math/geometry.h"
#include "platform/object/interface.h"

class ZEKRep;
class ZEKPathElement;
class ZEKPickPath;
ZEK_HANDLES(ZEKIANX, ZEKIRGE, ZEKIANXExtractionView)
ZEK_HANDLES(ZEKINOLIDServices, ZEKITTRSVersionningServices, ZEKINOL2DRepServices, ZEKNOLGeomPathIdComponent,
            ZEKINOLPickPathServices, ZEKINOLTypeConversionServices, ZEKINOLThumbnailSwitch, ZEKINOLImportPathIdServices,
            ZEKIANXExtractionViewServices, ZEKIANXAnnotationServicesBase, ZEKIANXSAXReadWriteServices,
            ZEKINOLServicesContainers)

/// "ZEKNOLIDServices" for exact objects, "ZEKLightNOLIDServices" for light ones.
class ZEKINOLIDServices : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKINOLIDServices)
  virtual HRESULT GetUUID(IUnknown* object, ZEKUnicodeString& uuid) { return E_NOTIMPL; }
};

class ZEKITTRSVersionningServices : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKITTRSVersionningServices)
  virtual HRESULT GetCurrentVersion(int& version) { return E_NOTIMPL; }
  virtual HRESULT GetObjectVersions(IUnknown* object, int& created, int& current) { return E_NOTIMPL; }
};

class ZEKINOL2DRepServices : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKINOL2DRepServices)
  /// Counted; left alone when the annotation has none.
  virtual HRESULT Get2DRep(ZEKIANX* annotation, ZEKRep** rep) { return E_NOTIMPL; }
};

class ZEKNOLGeomPathIdComponent : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKNOLGeomPathIdComponent)
  /// Appends one `ZEKRawCollint` per path, which the caller deletes.
  virtual HRESULT GetGeomPathIdFromRGE(ZEKIRGE* rge, ZEKPathElement* set_path, ZEKRawCollPV* paths) {
    return E_NOTIMPL;
  }
  virtual HRESULT GetGeomPathIdFromPath(ZEKPathElement* path, ZEKRawCollint& ids) { return E_NOTIMPL; }
};

class ZEKINOLPickPathServices : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKINOLPickPathServices)
  ZEK_UNNAMED_SLOTS(16, 17, 18, 19, 20)
  /// A pick path to the object, which the caller deletes.
  virtual HRESULT CreatePickPath(ZEKPickPath** path, int, int, ZEKBaseUnknown* object) { return E_NOTIMPL; }
};

class ZEKINOLTypeConversionServices : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKINOLTypeConversionServices)
  ZEK_UNNAMED_SLOTS(16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37)
  /// Leaves the output alone, and fails, for a code that is no geometry's.
  virtual HRESULT ConvertGeometryType(const unsigned int* light_code, unsigned int* type) { return E_NOTIMPL; }
};

class ZEKINOLThumbnailSwitch : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKINOLThumbnailSwitch)
  virtual bool IsFirstModeOn() { return false; }
  virtual bool IsSecondModeOn() { return false; }
};

/// Gives geometric paths as an import manager sees them.
class ZEKINOLImportPathIdServices : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKINOLImportPathIdServices)
  virtual bool NeedsLocalPathIds(const ZEKBaseUnknown_var& geometry) { return false; }
  virtual HRESULT TranslatePathIds(const ZEKBaseUnknown_var& object, const ZEKBaseUnknown_var& import_manager,
                                   int count, ZEKRawCollint& ids) {
    return E_NOTIMPL;
  }
  /// Appends one `ZEKRawCollint` per path, which the caller deletes.
  virtual HRESULT TranslateRGEPathIds(ZEKIRGE* rge, const ZEKBaseUnknown_var& import_manager, int count,
                                      ZEKRawCollPV* paths) {
    return E_NOTIMPL;
  }
};

class ZEKIANXExtractionViewServices : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIANXExtractionViewServices)
  /// The extraction view that the view belongs to; fails when there is none.
  virtual HRESULT GetExtractionView(ZEKIANXView* view, ZEKIANXExtractionView** extraction_view) { return E_NOTIMPL; }
  /// Appends one `ZEKMathPoint` per profile point, which the caller deletes.
  virtual HRESULT GetSectionData(ZEKIANXExtractionView* view, ZEKBoolean& inverted, ZEKRawCollPV& points,
                                 ZEKMathPlane& plane) {
    return E_NOTIMPL;
  }
};

/// "ZEKANXAnnotationServices".
class ZEKIANXAnnotationServicesBase : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIANXAnnotationServicesBase)
  /// Counted; left alone when there is none.
  virtual HRESULT GetSurfaceNormalRep(const ZEKIANX_var& annotation, ZEKRep** rep, void* unused) { return E_NOTIMPL; }
};

/// "ZEKEANXSAXReadWriteServices".
class ZEKIANXSAXReadWriteServices : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIANXSAXReadWriteServices, "{70257843-5086-4329-892C-DB86C76818C3}")
  virtual HRESULT GenerateStream(ZEKBaseUnknown* set, int* format, ZEKUnicodeString& text) { return E_NOTIMPL; }
  virtual HRESULT DumpStream(ZEKBaseUnknown* set, int* format, const ZEKUnicodeString& path, int mode) {
    return E_NOTIMPL;
  }
};

/// "ZEKEANXServicesContainers".
class ZEKINOLServicesContainers : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKINOLServicesContainers)
  ZEK_UNNAMED_SLOTS(16, 17, 18, 19, 20)
  /// The container's set, made when there is none.
  virtual HRESULT GetSetOfContainer(IUnknown* container, int, IUnknown** set, const ZEKUnicodeString& name, int) {
    return E_NOTIMPL;
  }
  ZEK_UNNAMED_SLOTS(22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39)
  virtual HRESULT IsAnnotationContainer(IUnknown* container, ZEKBoolean& answer) { return E_NOTIMPL; }
};
