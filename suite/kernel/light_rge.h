#pragma once

#include "interfaces/light_geometry.h"
#include "interfaces/ttrs.h"
#include "suite/kernel/light_object.h"

/// One geometric element of a light TTRS. It knows its geometry by paths of ids alone, so it is itself the leaf of its
/// selection path.
class ZEK_SUITE_API ZEKANXLightRGE : public Implements<ZEKANXLightObject, ZEKIANXLightRGE, ZEKIRGE> {
  ZEK_DECLARE_CLASS(ZEKANXLightRGE)

  HRESULT AddGeomPathId(ZEKRawCollint* path) override;
  HRESULT GetGeomPathIds(ZEKRawCollPV& paths) override;
  HRESULT AddExtGeomPathId(unsigned int relation_id, ZEKRawCollint* path) override;
  HRESULT GetExtGeomPathId(ZEKRawCollint& relation_ids, ZEKRawCollPV* paths) override;

 private:
  StoredPaths paths_;
  StoredPaths linked_paths_;
  ZEKRawCollint relation_ids_;
};
