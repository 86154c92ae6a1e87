#include "suite/services/exposition.h"

#include "interfaces/exposition.h"
#include "interfaces/light_services.h"
#include "platform/foundation/assertion.h"
#include "suite/kernel/light_kernel.h"
#include "suite/kernel/parser.h"
#include "suite/services/components.h"
#include "suite/services/lists.h"
#include "suite/services/product_set_services.h"

namespace {

/// The late type that the delegation for annotation sets extends.
class NOLSetInZEKProduct : public ZEKObject {
  ZEK_CLASS(NOLSetInZEKProduct, ZEKObject)
};

class LightModelWriter : public Object<ZEKINOLLightModelWriter> {
  HRESULT WriteSets(ZEKIANXList* sets, ZEKBaseUnknown_var& first_set, ZEKUnicodeString& text,
                    const ZEKBaseUnknown_var& service) override {
    auto* carrier = ZEKSysDynamicCast<ZEKANXResultSetFromW5PrdSetServices>(service);
    if (carrier == nullptr) return E_INVALIDARG;
    ZEKINOLResultSetServices_var generator;
    ZEK_RETURN_IF_FAILED(ZEKInstantiateComponent("ZEKNOLResultSetServices", generator));
    ZEK_RETURN_IF_FAILED(carrier->CarryLinksToTarget());
    first_set = ItemOf(sets, 0);
    int version = 0;
    return generator->GenerateLightModelStream(sets, version, text, service);
  }
};

class ResultFeature : public Object<ZEKINOLResultFeature> {
 public:
  explicit ResultFeature(ZEKINOLResultSet_var set) : set_(std::move(set)) {}

  HRESULT Update(ZEKBaseUnknown** set) override {
    if (!ZEKGeometricCompatibilityContext::IsOpen())
      throw ZEKError("a result was updated outside a compatibility context");
    constexpr ZEKBoolean kUpToDate = 1;
    ZEK_RETURN_IF_FAILED(set_->SetResultFlag(&kUpToDate));
    return GiveInterface(set_, set);
  }

 private:
  ZEKINOLResultSet_var set_;
};

class ResultSetBuilder : public Object<ZEKINOLResultSetBuilder> {
  HRESULT BuildResultSet(ZEKBaseUnknown* shape, int /*mode*/, ZEKINOLResultFeature** result,
                         const ZEKUnicodeString& text, int& annotation_count) override {
    const ZEKIANXLightModelHandler_var handler = shape;
    if (!handler || result == nullptr) return E_INVALIDARG;
    ZEKIANXLightSet_var set = NewResultSet();
    ZEK_RETURN_IF_FAILED(ZEKANXLightParserUtil().GenerateLightModelFromBase(text, shape, set));
    ZEK_RETURN_IF_FAILED(handler->SetLightSet(set));
    const ZEKLightCollection* annotations = set->GetANXList();
    annotation_count = annotations != nullptr ? static_cast<int>(annotations->size()) : 0;
    return GiveInterface(Make<ResultFeature>(set), result);
  }
};

const ProvideComponent<LightModelWriter> light_model_writer{ComponentName(kLightModelWriter)};
const ProvideComponent<ResultSetBuilder> result_set_builder{ComponentName(kResultSetBuilder)};

}  // namespace

ZEK_DEFINE_CLASS(ZEKRootProduct, ZEKObject)

ZEKRootProduct& ZEKRootProduct::AddTo(ZEKDocument& document) {
  const auto root = Make<ZEKRootProduct>();
  root->document_ = &document;
  document.AddRoot(root);
  return *root;
}

HRESULT ZEKRootProduct::GetSets(ZEKIANXList** sets, int, int, int, int) {
  if (sets == nullptr) return E_INVALIDARG;
  if (EnsureList(sets) == ListOutput::Failed) return E_FAIL;
  return ListFiller(*sets, Insert::AtEnd).AddAll(sets_) ? S_OK : E_FAIL;
}

WUQIExpositionDelegation_var AnnotationSetDelegation() { return Make<NOLSetInZEKProduct>(); }

HRESULT ExposeDocument(ZEKDocument& document, ZEKBaseUnknown_var target_product, ZEKBaseUnknown_var target_shape) {
  const WUQIExpositionDelegation_var delegation = AnnotationSetDelegation();
  if (!delegation || delegation->HasContainerForExposition(&document) == 0) return S_FALSE;
  ZEKWkbLifeCycleRootsBag loaded{target_product, target_shape};
  return delegation->EnrichWithApplicativeInformation(loaded, &document, target_product, target_shape);
}
