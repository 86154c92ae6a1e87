#include "suite/services/product_set_services.h"

#include "suite/exact/objects.h"

ZEK_DEFINE_CLASS(ZEKANXResultSetFromW5PrdSetServices, ZEKObject)

HRESULT ZEKANXResultSetFromW5PrdSetServices::GetRelIdAndGeomPathIdFromRGE(const ZEKBaseUnknown_var& rge,
                                                                          int& relation_id, ZEKRawCollPV* paths) {
  const auto* element = ZEKSysDynamicCast<exact::ExactElement>(rge);
  if (element == nullptr || paths == nullptr) return E_INVALIDARG;
  if (element->description.relation_id == 0) return E_FAIL;
  relation_id = static_cast<int>(element->description.relation_id);
  return exact::GiveCopies(element->description.paths, *paths);
}
