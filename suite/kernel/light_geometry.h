// Light TTRS and constructed geometries.
#pragma once

#include <memory>

#include "interfaces/light_geometry.h"
#include "suite/kernel/light_object.h"

// Keeps geometry of its own component as ids and paths, and geometry of other components in a
// separate record that is allocated only where needed.
class ZEKANXLightTTRS final : public Implements<ZEKANXLightObject, ZEKIANXLightTTRS> {
  ZEK_DECLARE_CLASS(ZEKANXLightTTRS)

  /// The geometry that lies in other components. Each list of ids is empty, or has one entry per path.
  struct ComponentLinks {
    // Entry n of a list of ids that is not empty belongs to path n, so paths and ids have to be
    // added together and in the same order.
    StoredPaths paths;
    ZEKRawCollint relation_ids;
    ZEKListValZEKUnicodeString xml_id_paths;
  };

  HRESULT AddGeomPathId(ZEKRawCollint* path) override { return paths.Adopt(path); }
  // Covers the paths in paths alone; those into other components come from GetExtGeomPathIds.
  HRESULT GetGeomPathIds(ZEKRawCollPV& output) override { return paths.AppendTo(output); }
  HRESULT GetCompExtLinkKinds(ZEKBoolean& as_relation_ids, ZEKBoolean& as_xml_id_paths) override;
  // Empty if the links are identified in the other way or if there are none. GetCompExtLinkKinds
  // tells which list is filled.
  HRESULT GetRelationIds(ZEKRawCollint& ids) override { return Give(Linked().relation_ids, &ids); }
  HRESULT GetXmlPathIds(ZEKListValZEKUnicodeString& ids) override { return Give(Linked().xml_id_paths, &ids); }
  HRESULT GetExtGeomPathIds(ZEKRawCollPV& output) override { return Linked().paths.AppendTo(output); }
  // Replaces the whole list and does not check the ids. They are resolved later, on each call of
  // GetRelatedObjects.
  HRESULT SetRelatedObjectIds(const ZEKRawCollint& ids) override { return Keep(geometry_ids, ids); }
  HRESULT GetRelatedObjects(ZEKListValZEKBaseUnknown_var& geometries) override;
  /// This kernel keeps nothing for the call to act on.
  HRESULT CallAt16() override { return S_OK; }

  StoredPaths paths;
  ZEKRawCollint geometry_ids;
  // Null for a TTRS without links into other components, so read it through Linked().
  std::unique_ptr<ComponentLinks> component_links;

 private:
  // Gives an empty shared record in place of a null pointer. It is const, as writing to it would
  // affect every TTRS without links.
  const ComponentLinks& Linked() const;
};

// Offers getters for its ids but no setters, so its fields are assigned directly when it is
// filled.
class ZEKANXLightCG final : public Implements<ShownLightObject, ZEKIANXLightCG> {
  ZEK_DECLARE_CLASS(ZEKANXLightCG)

  HRESULT GetAttributes(wchar_t** text) override { return GiveKernelText(attribute_string, text); }
  HRESULT GetTTRSIds(ZEKRawCollint** ids) override { return GiveIds(ttrs_ids, ids); }
  // A list separate from the one GetTTRSIds gives; nothing here keeps the two in step.
  HRESULT GetRepresentedTTRSIds(ZEKRawCollint** ids) override { return GiveIds(represented_ttrs_ids, ids); }
  HRESULT GetRefPlaneTTRSId(int* id) override { return GiveId(reference_plane_id, id); }
  HRESULT GetBasicDimANXIds(ZEKRawCollint& ids) override { return Give(basic_dimension_ids, &ids); }

  ZEKRawCollint ttrs_ids;
  ZEKRawCollint represented_ttrs_ids;
  // Stays 0 until a reference plane is assigned.
  int reference_plane_id = 0;
  ZEKRawCollint basic_dimension_ids;
};
