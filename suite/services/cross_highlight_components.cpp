// The numbered components that cross-highlighting asks.

#include "interfaces/datum.h"
#include "interfaces/dimension.h"
#include "interfaces/related_annotations.h"
#include "suite/services/components.h"
#include "suite/services/lists.h"

namespace {

using Filler = ListFiller<ZEKIANXList>;

/// Each list is asked for on its own: several of these operations refuse a list that already exists.
template <class Owner>
void AddListed(IUnknown* object, HRESULT (Owner::*get)(ZEKIANXList**), Filler& related) {
  const Var<Owner> owner(object);
  ZEKIANXList_var listed;
  if (owner && SUCCEEDED((owner.Get()->*get)(listed.Out()))) related.AddAll(ItemsOf(listed));
}

class ZEKNOLRelatedAnnotationServices : public Object<ZEKINOLRelatedAnnotationServices> {
  ZEK_CLASS(ZEKNOLRelatedAnnotationServices, ZEKObject)

  HRESULT GetRelatedAnnotations(ZEKIANX* annotation, ZEKIANXList** list) override {
    if (annotation == nullptr || list == nullptr) return E_INVALIDARG;
    if (EnsureList(list) == ListOutput::Failed) return E_FAIL;
    Filler related(*list, Insert::AtEnd);

    ZEKIANXReferenceFrame_var frame(annotation);
    if (const ZEKIANXAssociatedRefFrame_var tolerance{annotation}) {
      if (SUCCEEDED(tolerance->GetReferenceFrame(frame.Out()))) related.Add(frame);
    }
    AddListed(frame, &ZEKIANXReferenceFrame::GetComponents, related);

    ZEKIANXDatumSimple_var datum;
    if (const ZEKIANXDatumTarget_var target{annotation}) target->GetDatum(datum.Out());
    related.Add(datum);
    AddListed(annotation, &ZEKIANXDatumSimple::GetDatumTargets, related);

    AddListed(annotation, &ZEKIANXAssociatedBasicDim::GetBasicDimensions, related);
    AddListed(annotation, &ZEKIANXBasicDim::GetAssociatedANXs, related);
    return S_OK;
  }
};

/// The application and the model both navigate TTRS through the component that the light model module offers.
ZEKBaseUnknown* CreateTTRSServices() { return CreateComponent<ZEKBaseUnknown>("ZEKANXLightTTRSServicesImpl").Detach(); }

const ProvideComponent<ZEKNOLRelatedAnnotationServices> related_services{ComponentName(kRelatedAnnotationServices)};
[[maybe_unused]] const HRESULT application_services =
    ZEKFillDictionary::RegisterFunctionCreation(ComponentName(kApplicationTTRSServices), CreateTTRSServices);
[[maybe_unused]] const HRESULT model_services =
    ZEKFillDictionary::RegisterFunctionCreation(ComponentName(kModelTTRSServices), CreateTTRSServices);

}  // namespace
