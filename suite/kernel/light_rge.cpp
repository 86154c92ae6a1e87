/*
 * Stores an element's geometry paths and, apart from them, linked paths with a relation id for
 * each.
 */
#include "suite/kernel/light_rge.h"

#include "platform/foundation/assertion.h"

ZEK_DEFINE_CLASS(ZEKANXLightRGE, ZEKANXLightObject)

HRESULT ZEKANXLightRGE::AddGeomPathId(ZEKRawCollint* path) { return paths_.Adopt(path); }

HRESULT ZEKANXLightRGE::GetGeomPathIds(ZEKRawCollPV& paths) { return paths_.AppendTo(paths); }

HRESULT ZEKANXLightRGE::AddExtGeomPathId(unsigned int relation_id, ZEKRawCollint* path) {
  // A path that is refused returns before its id is appended, so that ids and paths still pair up
  // by position.
  ZEK_RETURN_IF_FAILED(linked_paths_.Adopt(path));
  relation_ids_.Append(static_cast<int>(relation_id));
  return S_OK;
}

HRESULT ZEKANXLightRGE::GetExtGeomPathId(ZEKRawCollint& relation_ids, ZEKRawCollPV* paths) {
  if (paths == nullptr) return E_INVALIDARG;
  relation_ids.AppendAll(relation_ids_);
  return linked_paths_.AppendTo(*paths);
}
