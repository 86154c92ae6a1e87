// The source and the targets of `ZEKANXResultSetFromW5PrdSetServices`.

#include "interfaces/light_set.h"
#include "platform/foundation/assertion.h"
#include "platform/plm/document.h"
#include "platform/plm/navigation.h"
#include "suite/services/product_set_services.h"

HRESULT ZEKANXResultSetFromW5PrdSetServices::SetSourceProduct(const ZEKBaseUnknown_var& product) {
  return DocumentOf(product) != nullptr ? Give(product, &source_product_) : E_INVALIDARG;
}

HRESULT ZEKANXResultSetFromW5PrdSetServices::SetTargetProduct(const ZEKBaseUnknown_var& product) {
  return Answers<ZEKIPLMComponent>(product) ? Give(product, &target_product_) : E_INVALIDARG;
}

HRESULT ZEKANXResultSetFromW5PrdSetServices::SetTargetShape(const ZEKBaseUnknown_var& shape) {
  if (DocumentOf(shape) == nullptr || !Answers<ZEKIANXLightModelHandler>(shape)) return E_INVALIDARG;
  return Give(shape, &target_shape_);
}

HRESULT ZEKANXResultSetFromW5PrdSetServices::CarryLinksToTarget() {
  const ZEKDocument* source = DocumentOf(source_product_);
  ZEKDocument* target = DocumentOf(target_shape_);
  if (source == nullptr || target == nullptr || !target_product_) return E_FAIL;
  target->CopyRelationsOf(*source);
  return S_OK;
}

HRESULT ZEKANXResultSetFromW5PrdSetServices::CleanLinksInTarget() {
  ZEKDocument* target = DocumentOf(target_shape_);
  if (target == nullptr) return E_FAIL;
  target->RemoveRelations();
  return S_OK;
}

HRESULT ZEKANXResultSetFromW5PrdSetServices::CleanTarget() {
  ZEK_RETURN_IF_FAILED(CleanLinksInTarget());
  return ZEKIANXLightModelHandler_var(target_shape_)->SetLightSet(nullptr);
}
