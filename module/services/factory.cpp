// The light model factory: what other modules ask of a light container.

#include "interfaces/annotation.h"
#include "interfaces/light_services.h"
#include "interfaces/set.h"
#include "interfaces/suite_services.h"
#include "module/services/creation.h"
#include "module/structure/forward.h"
#include "platform/foundation/assertion.h"
#include "platform/object/allocator.h"
#include "platform/object/binding.h"
#include "platform/object/boundary.h"

ZEK_ASSERTIONS_OF(ZEKEANXLightModelFactoryAdvanced)

namespace {

/// The set of an annotation container comes from the container services, and is tied to the container here.
HRESULT GetSetOfAnnotationContainer(ZEKINOLServicesContainers& services, IUnknown* container, IUnknown** set) {
  Ref<IUnknown> found;
  if (FAILED(services.GetSetOfContainer(IdentityOf(container), 0, found.Out(), {}, 0))) return E_FAIL;
  if (const ZEKIANXLightModelHandler_var handler{container})
    Forward(found, &ZEKIANXLightSet::SetLightModelHandler, handler);
  constexpr ZEKBoolean kIsResult = 1;
  Forward(found, &ZEKINOLResultSet::SetResultFlag, &kIsResult);
  return GiveInterface(found, set);
}

class ZEKEANXLightModelFactoryAdvanced : public DataExtension<> {
  ZEK_CLASS(ZEKEANXLightModelFactoryAdvanced, ZEKBaseUnknown, "ZEKANXLightContainer")
  using Extension::Extension;

  HRESULT GetLightSet(IUnknown* container, IUnknown** set) {
    if (container == nullptr || set == nullptr) return E_FAIL;
    // Services that cannot be made for want of memory would have an annotation container taken for a light one.
    const ZEKAllocationWatch watch;
    Ref<IUnknown> found;
    const HRESULT result = FindLightSet(container, found);
    if (watch.Failed()) return E_OUTOFMEMORY;
    return SUCCEEDED(result) ? GiveInterface(found, set) : result;
  }

  /// When memory runs out while the object is made, it may lack a value: the kernel takes it, and its TTRS, out of
  /// the set again, and the numbering reads the set anew. A datum that is refused stays in the set.
  HRESULT CreateAnnotation(IUnknown* set, const CreationRequest& request, IUnknown** created) {
    const ZEKAllocationWatch watch;
    const ZEKIANXLightBasicFactory_var factory{this};
    const ZEKIANXLightSet_var light_set{set};
    if (!factory || !light_set) return watch.Answer(E_FAIL);
    Creation creation(*factory, *light_set, numbering_, request);
    const auto take_back = [&] {
      creation.TakeBack();
      numbering_.Forget();
    };
    ZEKBaseUnknown_var made;
    try {
      made = creation.Run();
    } catch (...) {
      take_back();
      throw;
    }
    if (watch.Failed()) {
      take_back();
      return E_OUTOFMEMORY;
    }
    if (!made) return E_FAIL;
    *created = made.Detach();
    return S_OK;
  }

 private:
  HRESULT FindLightSet(IUnknown* container, Ref<IUnknown>& found) {
    // A suite without the container services has light containers only; services that are there and hand out
    // nothing are a fault.
    if (ZEKINOLServicesContainers_var services;
        SUCCEEDED(ZEKInstantiateComponent("ZEKEANXServicesContainers", services))) {
      ZEKBoolean is_annotation_container = 0;
      if (!ZEK_CHECK_POINTER(services.Get()) ||
          !ZEK_CHECK_SUCCESS(services->IsAnnotationContainer(container, is_annotation_container)))
        return E_FAIL;
      if (is_annotation_container != 0) return GetSetOfAnnotationContainer(*services, container, found.Out());
    }
    if (!ZEK_CHECK(Answers<ZEKIANXSetManager>(container) && Answers<ZEKIANXLightModelHandler>(container)))
      return E_FAIL;
    return SUCCEEDED(Forward(this, &ZEKIANXLightBasicFactory::GetLightSet, found.Out(), container)) ? S_OK : E_FAIL;
  }

  Numbering numbering_;
};

struct Factory : Tie<ZEKIANXLightModelFactoryAdvanced, ZEKEANXLightModelFactoryAdvanced> {
  HRESULT GetLightSet(IUnknown* container, IUnknown** set) override try {
    ZEK_CALL;
    return Target().GetLightSet(container, set);
  }
  ZEK_BOUNDARY

  HRESULT CreateAnnotation(IUnknown* set, IUnknown** created, const IID* family, const IID* type, ZEKRep* rep,
                           const ZEKRawCollPV* geometric_paths, const ZEKLightCollection* objects,
                           const ZEKUnicodeString* name, const ZEKUnicodeString* text, const ZEKUnicodeString* noa_name,
                           const double* value, const ZEKRawCollPV* camera_or_profile, const ZEKMathPlane* plane,
                           const ZEKRawCollPV* hidden_body_paths, const ZEKRawCollPV* visible_body_paths,
                           const ZEKLightCollection* related_objects,
                           const ZEKLightCollection* auxiliary_features) override try {
    ZEK_CALL;
    if (created == nullptr || family == nullptr || type == nullptr) return E_FAIL;
    return Target().CreateAnnotation(
        set,
        {*family, *type, rep, geometric_paths, objects, name, text, noa_name, value, camera_or_profile, plane,
         hidden_body_paths, visible_body_paths, related_objects, auxiliary_features},
        created);
  }
  ZEK_BOUNDARY

  HRESULT SetTextContent(IUnknown* object, const ZEKUnicodeString& text) override try {
    ZEK_CALL;
    const ZEKAllocationWatch watch;
    return watch.Answer(Forward(object, &ZEKIANXSetTextContent::SetTextContent, text));
  }
  ZEK_BOUNDARY

  HRESULT ResetResultSet(IUnknown* object) override try {
    ZEK_CALL;
    ZEK_REQUIRE_POINTER(object);
    if (const ZEKINOLResultSet_var result_set{object}) ZEK_REQUIRE_SUCCESS(result_set->Reset());
    return S_OK;
  }
  ZEK_BOUNDARY
};

}  // namespace

ZEK_EXPORT_TIE(ZEKIANXLightModelFactoryAdvanced, ZEKEANXLightModelFactoryAdvanced, Factory)
