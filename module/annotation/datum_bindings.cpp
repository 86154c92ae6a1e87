// What light datums, datum targets and restricted areas answer, and the reference frame of a tolerance.

#include "interfaces/datum.h"
#include "module/annotation/annotation_extension.h"
#include "module/annotation/light_access.h"
#include "platform/foundation/wide_text.h"
#include "platform/object/boundary.h"

namespace {

ZEK_ASSERTIONS_OF(ZEKEANXLightModelItf)

using LightData = ZEKIANXLightAnnotation;

HRESULT GiveFlag(ZEKBaseUnknown* annotation, HRESULT (LightData::*get)(ZEKBoolean*), ZEKBoolean* flag) {
  ZEK_RETURN_IF_FAILED(Give(0, flag));
  const ZEKIANXLightAnnotation_var data{annotation};
  ZEK_REQUIRE_POINTER(data);
  ZEK_REQUIRE_SUCCESS((data.Get()->*get)(flag));
  return S_OK;
}

template <class Interface>
struct LabelAnswers : AnnotationTie<Interface> {
  HRESULT GetLabel(wchar_t** label) override try {
    ZEK_CALL;
    return GiveText(this->Fields().datum.label, label);
  }
  ZEK_BOUNDARY
};

template <class Interface>
struct DatumAnswers : LabelAnswers<Interface> {
  /// A list that the caller supplied is filled all the same, but the answer is then E_FAIL.
  HRESULT GetDatumTargets(ZEKIANXList** list) override try {
    ZEK_CALL;
    if (list == nullptr) return E_FAIL;
    const ZEKAllocationWatch watch;
    const bool given = *list != nullptr;
    const ZEKRawCollint ids(IdsAfterLabel(AttributeString(this->Self()).body));
    const auto targets = IdResolver(this->Self(), OnMissing::Skip).Gather<ZEKIANXList>(ids, ZEKLightKind::Annotation);
    const HRESULT handed = GiveElements(list, targets, Insert::AtEnd, watch);
    return SUCCEEDED(handed) && given ? E_FAIL : handed;
  }
  ZEK_BOUNDARY
  HRESULT GetContact(ZEKBoolean* flag) override try {
    ZEK_CALL;
    return GiveFlag(this->Self(), &LightData::GetContact, flag);
  }
  ZEK_BOUNDARY
  HRESULT GetContactFeature(ZEKITTRS_var& ttrs) override try {
    ZEK_CALL;
    return FindById(this->Self(), &LightData::GetContactFeatureId, ZEKLightKind::TTRS, ttrs);
  }
  ZEK_BOUNDARY
  HRESULT GetTheoSizeFeat(ZEKBoolean* flag) override try {
    ZEK_CALL;
    return GiveFlag(this->Self(), &LightData::GetTheoSizeFeat, flag);
  }
  ZEK_BOUNDARY
  HRESULT GetTheoSizeTorusFeat(ZEKBoolean* flag) override try {
    ZEK_CALL;
    return GiveFlag(this->Self(), &LightData::GetTheoSizeTorusFeat, flag);
  }
  ZEK_BOUNDARY
};

struct ApplicationDatum : DatumAnswers<ZEKINOLDatumSimple> {
  /// S_OK whatever became of the list, unless memory ran out.
  HRESULT GetDatumTargetList(ZEKIANXList** list) override try {
    ZEK_CALL;
    return GetDatumTargets(list) == E_OUTOFMEMORY ? E_OUTOFMEMORY : S_OK;
  }
  ZEK_BOUNDARY
  HRESULT GetDatumType(int* type) override try {
    ZEK_CALL;
    return Give(Fields().datum.datum_type, type);
  }
  ZEK_BOUNDARY
  HRESULT GetProjExtFeat(ZEKBoolean* flag) override try {
    ZEK_CALL;
    return GiveFlag(Self(), &LightData::GetProjExtFeat, flag);
  }
  ZEK_BOUNDARY
  HRESULT GetProjExtDRFShow(ZEKBoolean* flag) override try {
    ZEK_CALL;
    return GiveFlag(Self(), &LightData::GetProjExtDRFShow, flag);
  }
  ZEK_BOUNDARY
  HRESULT GetExtCG(ZEKListValZEKBaseUnknown_var& geometries) override try {
    ZEK_CALL;
    const ZEKAllocationWatch watch;
    const IdResolver resolver(Self(), OnMissing::Assert);
    if (!resolver) return E_UNEXPECTED;
    const auto data = Data();
    ZEK_REQUIRE_POINTER(data);
    ZEKRawCollint ids;
    ZEK_REQUIRE_SUCCESS(data->GetExtCGIds(ids));
    ZEKListValZEKBaseUnknown_var found;
    for (const int id : ids) {
      if (auto geometry = resolver.Find(id, ZEKLightKind::Geometry)) found.Append(std::move(geometry));
    }
    return watch.HandOut([&] {
      geometries.AppendAll(found);
      return S_OK;
    });
  }
  ZEK_BOUNDARY
};

/// The two interfaces number the area forms differently: `PointForm` is what each calls the first.
template <class Interface, int PointForm>
struct TargetAnswers : LabelAnswers<Interface> {
  HRESULT GetDatum(ZEKIANXDatumSimple** datum) override try {
    ZEK_CALL;
    const std::vector<int> ids = IdsAfterLabel(AttributeString(this->Self()).body);
    if (ids.empty()) return E_FAIL;
    const ZEKAllocationWatch watch;
    return GiveObject(IdResolver(this->Self(), OnMissing::Skip).Find(ids.back(), ZEKLightKind::Annotation), datum,
                      watch);
  }
  ZEK_BOUNDARY
  HRESULT GetAreaForm(int* form) override try {
    ZEK_CALL;
    if (form == nullptr) return E_INVALIDARG;
    const int stored = this->Fields().datum.area_form;
    if (stored >= 1 && stored <= 3) *form = PointForm + stored - 1;
    return stored != 0 ? S_OK : E_FAIL;
  }
  ZEK_BOUNDARY
  HRESULT GetAreaSize(double* size) override try {
    ZEK_CALL;
    return Give(this->Fields().datum.first_size, size);
  }
  ZEK_BOUNDARY
  HRESULT GetAreaSizes(double* first, double* second) override try {
    ZEK_CALL;
    const DatumFields& datum = this->Fields().datum;
    return GiveBoth(datum.first_size, datum.second_size, first, second, E_INVALIDARG);
  }
  ZEK_BOUNDARY
  HRESULT GetMovableDirection(ZEKITTRS_var& ttrs) override try {
    ZEK_CALL;
    return FindById(this->Self(), &LightData::GetMovableDirectionId, ZEKLightKind::TTRS, ttrs);
  }
  ZEK_BOUNDARY
};

struct DatumTarget : TargetAnswers<ZEKIANXDatumTarget, 0> {
  HRESULT GetMovable(ZEKBoolean* flag) override try {
    ZEK_CALL;
    return GiveFlag(Self(), &LightData::GetMovable, flag);
  }
  ZEK_BOUNDARY
};

struct ApplicationDatumTarget : TargetAnswers<ZEKINOLDatumTarget, 1> {};

struct AssociatedFrame : AnnotationTie<ZEKIANXAssociatedRefFrame> {
  HRESULT GetReferenceFrame(ZEKIANXReferenceFrame** frame) override try {
    ZEK_CALL;
    const ZEKAllocationWatch watch;
    const auto data = Data();
    ZEKIANXLightRefFrame_var light_frame;
    if (!data || FAILED(data->GetRefFrame(light_frame.Out()))) return watch.Answer(E_FAIL);
    return GiveObject(light_frame, frame, watch);
  }
  ZEK_BOUNDARY
};

HRESULT GiveAreaTTRS(ZEKBaseUnknown* area, unsigned int position, ZEKITTRS_var& ttrs) {
  const ZEKAllocationWatch watch;
  const ZEKIANX_var annotation{area};
  ZEKITTRSList_var list;
  if (annotation) annotation->GetTTRSList(list.Out());
  // Without its list the area would seem to have no TTRS.
  if (watch.Failed()) return E_OUTOFMEMORY;
  ZEK_REQUIRE_HANDLE(annotation);
  if (!list) return S_OK;
  ZEK_REQUIRE(CountOf(list) == 2);
  const Ref<ZEKITTRS> item = ItemOf(list, position);
  ZEK_REQUIRE_POINTER(item);
  return Give(item, &ttrs);
}

template <class Interface>
struct RestrictedAreaAnswers : LabelAnswers<Interface> {
  HRESULT GetFirstTTRS(ZEKITTRS_var& ttrs) override try {
    ZEK_CALL;
    return GiveAreaTTRS(this->Self(), 0, ttrs);
  }
  ZEK_BOUNDARY
  HRESULT GetSecondTTRS(ZEKITTRS_var& ttrs) override try {
    ZEK_CALL;
    return GiveAreaTTRS(this->Self(), 1, ttrs);
  }
  ZEK_BOUNDARY
};

}  // namespace

ZEK_ANNOTATION_TIE(ZEKIANXDatumSimple, DatumAnswers<ZEKIANXDatumSimple>)
ZEK_ANNOTATION_TIE(ZEKINOLDatumSimple, ApplicationDatum)
ZEK_ANNOTATION_TIE(ZEKIANXDatumTarget, DatumTarget)
ZEK_ANNOTATION_TIE(ZEKINOLDatumTarget, ApplicationDatumTarget)
ZEK_ANNOTATION_TIE(ZEKIANXAssociatedRefFrame, AssociatedFrame)
ZEK_ANNOTATION_TIE(ZEKIANXRestrictedArea, RestrictedAreaAnswers<ZEKIANXRestrictedArea>)
ZEK_ANNOTATION_TIE(ZEKINOLRestrictedArea, RestrictedAreaAnswers<ZEKINOLRestrictedArea>)

ZEK_ANNOTATION_MARKER(ZEKIANXDatum)
