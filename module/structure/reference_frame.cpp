// Makes a light reference frame answer as a datum reference frame, and as an annotation of its set.

#include <iterator>
#include <memory>

#include "interfaces/datum.h"
#include "interfaces/dimension.h"
#include "interfaces/light_annotation.h"
#include "module/annotation/attribute_fields.h"
#include "module/annotation/base_annotation.h"
#include "platform/foundation/wide_text.h"
#include "platform/object/boundary.h"
#include "suite/services/type_mapping.h"

ZEK_ASSERTIONS_OF(ZEKEANXReferenceFrameLight)

namespace {

class ZEKEANXReferenceFrameLight : public CodeExtension {
  ZEK_CLASS(ZEKEANXReferenceFrameLight, ZEKBaseUnknown, "ZEKANXLightRefFrame")
  using Extension::Extension;

  HRESULT GetLabels(wchar_t** first, wchar_t** second, wchar_t** third) {
    const ZEKAllocationWatch watch;
    const ZEKIANXLightRefFrame_var frame{this};
    if (first == nullptr || second == nullptr || third == nullptr || !frame) return E_FAIL;
    KernelText attributes;
    frame->GetAttributes(attributes.Out());
    if (!attributes) return E_FAIL;

    const ZEKUnicodeString text = AttributeTextAsHeld(attributes.Text());
    // The labels are made first and handed out together, so that no output is written when one cannot be made.
    std::unique_ptr<wchar_t[]> labels[3];
    std::size_t next = 0;
    for (const std::u16string_view label :
         ReadFrameLabels(AttributeCut::Of(text.View(), TypeCode::kReferenceFrame).body)) {
      if (next == std::size(labels)) break;
      wchar_t* made = nullptr;
      GiveText(label, &made);
      labels[next++].reset(made);
    }
    if (watch.Failed()) return E_OUTOFMEMORY;
    wchar_t** const outputs[] = {first, second, third};
    for (std::size_t at = 0; at < next; ++at) *outputs[at] = labels[at].release();
    return S_OK;
  }

  HRESULT GetComponents(ZEKIANXList** list) {
    const ZEKLightCollection* datums = CollectionOf(this, &ZEKIANXLightRefFrame::GetComponentList);
    if (list == nullptr || *list != nullptr || datums == nullptr) return E_FAIL;
    const ZEKAllocationWatch watch;
    ListElements<ZEKIANXList> elements;
    Gather<ZEKIANXList>(elements, datums);
    return GiveElements(list, elements, Insert::AtEnd, watch);
  }

  HRESULT GetAxisSystem(ZEKITTRS_var& ttrs) {
    const ZEKIANXLightRefFrame_var frame{this};
    ZEK_REQUIRE_POINTER(frame);
    ZEK_REQUIRE_SUCCESS(frame->GetAxisSystem(ttrs));
    return S_OK;
  }

  HRESULT GetBasicDimensions(ZEKIANXList** list) {
    if (list == nullptr) return E_FAIL;
    const ZEKAllocationWatch watch;
    ListElements<ZEKIANXList> dimensions;
    Gather<ZEKIANXList>(dimensions, CollectionOf(this, &ZEKIANXLightRefFrame::GetBasicDimList));
    return GiveElements(list, dimensions, Insert::AtEnd, watch);
  }
};

struct ReferenceFrame : Tie<ZEKIANXReferenceFrame, ZEKEANXReferenceFrameLight> {
  HRESULT GetLabels(wchar_t** first, wchar_t** second, wchar_t** third) override try {
    ZEK_CALL;
    return Target().GetLabels(first, second, third);
  }
  ZEK_BOUNDARY
  HRESULT GetComponents(ZEKIANXList** list) override try {
    ZEK_CALL;
    return Target().GetComponents(list);
  }
  ZEK_BOUNDARY
  HRESULT GetAxisSystem(ZEKITTRS_var& ttrs) override try {
    ZEK_CALL;
    return Target().GetAxisSystem(ttrs);
  }
  ZEK_BOUNDARY
};

struct FrameAsAnnotation : BaseAnnotationTie<ZEKEANXReferenceFrameLight> {
  HRESULT GetTTRSList(ZEKITTRSList** list) override try {
    ZEK_CALL;
    return GiveTTRSList(this, &ZEKIANXLightRefFrame::GetTTRSIds, Insert::AtEnd, list);
  }
  ZEK_BOUNDARY
};

struct FrameBasicDimensions : Tie<ZEKIANXAssociatedBasicDim, ZEKEANXReferenceFrameLight> {
  HRESULT GetBasicDimensions(ZEKIANXList** list) override try {
    ZEK_CALL;
    return Target().GetBasicDimensions(list);
  }
  ZEK_BOUNDARY
};

}  // namespace

ZEK_EXPORT_TIE(ZEKIANXReferenceFrame, ZEKEANXReferenceFrameLight, ReferenceFrame)
ZEK_EXPORT_TIE(ZEKIANX, ZEKEANXReferenceFrameLight, FrameAsAnnotation)
ZEK_MARKER_TIE(ZEKIANXComponent, ZEKEANXReferenceFrameLight)
ZEK_EXPORT_TIE(ZEKIANXAssociatedBasicDim, ZEKEANXReferenceFrameLight, FrameBasicDimensions)
