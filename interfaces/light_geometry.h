// The data of light TTRS, their geometric elements, and light constructed geometries.
#pragma once

#include "interfaces/light_object.h"
#include "platform/object/interface.h"

ZEK_HANDLES(ZEKIANXLightTTRS, ZEKIANXLightRGE, ZEKIANXLightCG)

/// Paths are `ZEKRawCollint`; those appended to a `ZEKRawCollPV` stay the TTRS's.
class ZEKIANXLightTTRS : public IUnknown {
  ZEK_INTERFACE(ZEKIANXLightTTRS, "{CF117DD4-0F44-4F63-9862-9399D1311DC7}")
  /// Takes over a path made with `new`.
  virtual HRESULT AddGeomPathId(ZEKRawCollint* path) { return E_NOTIMPL; }
  virtual HRESULT GetGeomPathIds(ZEKRawCollPV& paths) { return E_NOTIMPL; }
  virtual HRESULT GetCompExtLinkKinds(ZEKBoolean& as_relation_ids, ZEKBoolean& as_xml_id_paths) { return E_NOTIMPL; }
  /// One per linked path.
  virtual HRESULT GetRelationIds(ZEKRawCollint& relation_ids) { return E_NOTIMPL; }
  /// One per linked path.
  virtual HRESULT GetXmlPathIds(ZEKListValZEKUnicodeString& xml_id_paths) { return E_NOTIMPL; }
  /// The paths inside the linked components.
  virtual HRESULT GetExtGeomPathIds(ZEKRawCollPV& paths) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(9, 10, 11, 12, 13)
  virtual HRESULT SetRelatedObjectIds(const ZEKRawCollint& geometry_ids) { return E_NOTIMPL; }
  /// Appends the constructed geometries that the TTRS stands on.
  virtual HRESULT GetRelatedObjects(ZEKListValZEKBaseUnknown_var& geometries) { return E_NOTIMPL; }
  virtual HRESULT CallAt16() { return E_NOTIMPL; }
};

class ZEKIANXLightRGE : public ZEKBaseUnknown {
  ZEK_MODULE_INTERFACE(ZEKIANXLightRGE, "{7D6B6C20-F73C-4092-A982-C370A35690F8}")
  /// Takes over a path made with `new`.
  virtual HRESULT AddGeomPathId(ZEKRawCollint* path) { return E_NOTIMPL; }
  /// Appends the element's own paths, which stay its own.
  virtual HRESULT GetGeomPathIds(ZEKRawCollPV& paths) { return E_NOTIMPL; }
  /// Takes over a path made with `new`.
  virtual HRESULT AddExtGeomPathId(unsigned int relation_id, ZEKRawCollint* path) { return E_NOTIMPL; }
  /// Appends the linked paths, which stay its own.
  virtual HRESULT GetExtGeomPathId(ZEKRawCollint& relation_ids, ZEKRawCollPV* paths) { return E_NOTIMPL; }
};

class ZEKIANXLightCG : public IUnknown {
  ZEK_INTERFACE(ZEKIANXLightCG, "{677BC327-E7A8-4E02-8B76-BC6FAB2CFE15}")
  virtual HRESULT GetAttributes(wchar_t** attribute_string) { return E_NOTIMPL; }
  /// A list that the caller deletes.
  virtual HRESULT GetTTRSIds(ZEKRawCollint** ids) { return E_NOTIMPL; }
  /// A list that the caller deletes.
  virtual HRESULT GetRepresentedTTRSIds(ZEKRawCollint** ids) { return E_NOTIMPL; }
  /// Left unwritten when there is no reference plane.
  virtual HRESULT GetRefPlaneTTRSId(int* id) { return E_NOTIMPL; }
  virtual HRESULT GetBasicDimANXIds(ZEKRawCollint& ids) { return E_NOTIMPL; }
};
