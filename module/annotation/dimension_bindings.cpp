// What a light dimension answers: its limits, its modifiers, and how basic dimensions relate to other objects.

#include "interfaces/dimension.h"
#include "module/annotation/annotation_extension.h"
#include "module/annotation/frame_index.h"
#include "module/annotation/light_access.h"
#include "platform/foundation/wide_text.h"
#include "platform/object/boundary.h"
#include "suite/services/type_mapping.h"

namespace {

ZEK_ASSERTIONS_OF(ZEKEANXLightModelItf)

template <class Interface>
struct LimitAnswers : AnnotationTie<Interface> {
  HRESULT GetLimits(double* first, double* second) override try {
    ZEK_CALL;
    const DimensionFields& dimension = this->Fields().dimension;
    return GiveBoth(dimension.first_limit, dimension.second_limit, first, second, E_FAIL);
  }
  ZEK_BOUNDARY
};

struct Limits : LimitAnswers<ZEKIANXDimensionLimits> {
  HRESULT SetLimits(double first, double second) override try {
    ZEK_CALL;
    Target().SetLimits(first, second);
    return S_OK;
  }
  ZEK_BOUNDARY
  HRESULT GetValueAt21(double* value) override try {
    ZEK_CALL;
    return value != nullptr ? S_OK : E_FAIL;
  }
  ZEK_BOUNDARY
  HRESULT GetLimitsText(wchar_t** text) override try {
    ZEK_CALL;
    return GiveText(Fields().dimension.limits_text, text);
  }
  ZEK_BOUNDARY
  HRESULT GetValueAt24(double* value) override try {
    ZEK_CALL;
    return Give(Fields().dimension.third_value, value, E_FAIL);
  }
  ZEK_BOUNDARY
  HRESULT GetToleranceStandardName(ZEKUnicodeString& name) override try {
    ZEK_CALL;
    return Give(Fields().dimension.standard_name, &name);
  }
  ZEK_BOUNDARY
};

struct Values : LimitAnswers<ZEKINOLDimensionValues> {
  HRESULT GetSubType(int* subtype) override try {
    ZEK_CALL;
    ZEK_RETURN_IF_FAILED(Give(0, subtype));
    if (!IsDimensionCode(TypeCodeOf(Self()))) return E_NOTIMPL;
    unsigned short stored = 0;
    ZEKIANXLight_var(Self())->GetSubType(&stored);
    return Give(stored == 2 ? 2 : 1, subtype);
  }
  ZEK_BOUNDARY
};

struct Pattern : AnnotationTie<ZEKIANXDimensionPattern> {
  HRESULT GetDimensionPattern(int* count) override try {
    ZEK_CALL;
    return Give(Fields().dimension.pattern, count, E_FAIL);
  }
  ZEK_BOUNDARY
};

struct Envelope : AnnotationTie<ZEKIANXEnvelopCondition> {
  HRESULT GetEnvelopCondition(int* value) override try {
    ZEK_CALL;
    return Give(Fields().dimension.envelope_condition, value);
  }
  ZEK_BOUNDARY
};

struct ControlledRadius : AnnotationTie<ZEKIANXControledRadius> {
  HRESULT GetControledRadius(int* value) override try {
    ZEK_CALL;
    return Give(Fields().dimension.controlled_radius, value);
  }
  ZEK_BOUNDARY
};

struct Independency : AnnotationTie<ZEKIANXIndependency> {
  HRESULT GetIndependency(ZEKBoolean* flag) override try {
    ZEK_CALL;
    return Give(Fields().dimension.independency, flag);
  }
  ZEK_BOUNDARY
};

HRESULT GiveRelatedAnnotations(ZEKBaseUnknown* annotation, ZEKIANXList** list) {
  return GiveComponentsById(annotation, &ZEKIANXLightAnnotation::GetBasicDimANXIds, ZEKLightKind::Annotation,
                            Insert::AtFront, list);
}

struct AssociatedBasicDimensions : AnnotationTie<ZEKIANXAssociatedBasicDim> {
  HRESULT GetBasicDimensions(ZEKIANXList** list) override try {
    ZEK_CALL;
    return GiveRelatedAnnotations(Self(), list);
  }
  ZEK_BOUNDARY
};

struct BasicDimension : AnnotationTie<ZEKIANXBasicDim> {
  /// The annotations go in front of what the list holds, the frames and geometries behind it, all of them or none.
  HRESULT GetAssociatedANXs(ZEKIANXList** list) override try {
    ZEK_CALL;
    ZEK_REQUIRE_POINTER(list);
    const ZEKAllocationWatch watch;
    ListElements<ZEKIANXList> in_front;
    ListElements<ZEKIANXList> behind;
    ZEK_RETURN_IF_FAILED(
        GatherComponentsById(Self(), &ZEKIANXLightAnnotation::GetBasicDimANXIds, ZEKLightKind::Annotation, in_front));
    if (TypeCodeOf(Self()) == TypeCode::kBasicDim) {
      for (ZEKBaseUnknown* frame : FramesListing(Self())) {
        // A frame that cannot be listed is told of; one that could not be bound for want of memory is no such fault.
        if (ZEKIANXComponent_var element{frame}) {
          behind.push_back(std::move(element));
        } else if (!watch.Failed()) {
          ZEK_CHECK(false);
        }
      }
    }
    ZEK_RETURN_IF_FAILED(
        GatherComponentsById(Self(), &ZEKIANXLightAnnotation::GetBasicDimCGIds, ZEKLightKind::Geometry, behind));
    return GiveElements(list, in_front, behind, watch);
  }
  ZEK_BOUNDARY
};

}  // namespace

ZEK_ANNOTATION_TIE(ZEKIANXDimensionLimits, Limits)
ZEK_ANNOTATION_TIE(ZEKINOLDimensionValues, Values)
ZEK_ANNOTATION_TIE(ZEKIANXDimensionPattern, Pattern)
ZEK_ANNOTATION_TIE(ZEKIANXEnvelopCondition, Envelope)
ZEK_ANNOTATION_TIE(ZEKIANXControledRadius, ControlledRadius)
ZEK_ANNOTATION_TIE(ZEKIANXIndependency, Independency)
ZEK_ANNOTATION_TIE(ZEKIANXAssociatedBasicDim, AssociatedBasicDimensions)
ZEK_ANNOTATION_TIE(ZEKIANXBasicDim, BasicDimension)

ZEK_ANNOTATION_MARKER(ZEKIANXDimension)
ZEK_ANNOTATION_MARKER(ZEKIANXNonSemanticDimension)
ZEK_ANNOTATION_MARKER(ZEKIANXLinearDimension)
ZEK_ANNOTATION_MARKER(ZEKIANXAngularDimension)
ZEK_ANNOTATION_MARKER(ZEKIANXSecondLinearDim)
ZEK_ANNOTATION_MARKER(ZEKIANXChamferDimension)
ZEK_ANNOTATION_MARKER(ZEKIANXOrientedLinearDimension)
ZEK_ANNOTATION_MARKER(ZEKIANXOrientedAngularDimension)
