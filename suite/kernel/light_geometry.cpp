/*
 * Finds the objects behind a TTRS and tells how its links into other components are identified.
 */
#include "suite/kernel/light_geometry.h"

ZEK_DEFINE_CLASS(ZEKANXLightTTRS, ZEKANXLightObject)
ZEK_DEFINE_CLASS(ZEKANXLightCG, ZEKANXLightObject)

const ZEKANXLightTTRS::ComponentLinks& ZEKANXLightTTRS::Linked() const {
  // Lets readers do without a null test when the TTRS has no such links.
  static const ComponentLinks kNone;
  return component_links ? *component_links : kNone;
}

HRESULT ZEKANXLightTTRS::GetCompExtLinkKinds(ZEKBoolean& as_relation_ids, ZEKBoolean& as_xml_id_paths) {
  as_relation_ids = !Linked().relation_ids.IsEmpty();
  as_xml_id_paths = !Linked().xml_id_paths.IsEmpty();
  return S_OK;
}

HRESULT ZEKANXLightTTRS::GetRelatedObjects(ZEKListValZEKBaseUnknown_var& geometries) {
  // Ids that do not resolve are skipped: of 4, 9 and 12 with 9 unknown, two geometries are
  // appended, so positions need not match geometry_ids.
  for (const int id : geometry_ids) {
    if (ZEKBaseUnknown_var geometry = Resolve(id, ZEKLightKind::Geometry)) geometries.Append(std::move(geometry));
  }
  return S_OK;
}
