// What a light geometric tolerance answers: its zone and its modifiers.

#include <algorithm>
#include <memory>

#include "interfaces/dimension.h"
#include "interfaces/tolerance.h"
#include "module/annotation/annotation_extension.h"
#include "platform/object/boundary.h"

namespace {

ZEK_ASSERTIONS_OF(ZEKEANXLightModelItf)

double* NewArrayOf(const PointCoordinates& point) { return new double[3]{point[0], point[1], point[2]}; }

/// A stored value that is none of the known ones, 0 to `highest`, leaves the caller's preset in place.
HRESULT GiveIfKnown(int value, int highest, int* output) {
  // Checked before the value, so a null output is answered with E_INVALIDARG even when the stored
  // value would not have been given.
  if (output == nullptr) return E_INVALIDARG;
  // With `highest` 2, a stored 2 is copied out, while a stored 3 or -1 is not. Both cases end in
  // S_OK, so a caller that must tell them apart has to preset its variable to something outside
  // the range.
  if (value >= 0 && value <= highest) *output = value;
  return S_OK;
}

// Shared by the two zone interfaces, which agree on the three methods overridden here but not on
// GetValue: one passes a mode, the other does not. Each derived struct therefore overrides its own
// GetValue and forwards to GiveValue.
template <class Interface>
struct ZoneAnswers : AnnotationTie<Interface> {
  HRESULT SetValue(double value) override try {
    ZEK_CALL;
    // `this->` is needed because Data comes from a base that depends on the template parameter,
    // where an unqualified name is not looked up. Without data nothing is stored, and the answer
    // is still S_OK.
    if (const auto data = this->Data()) data->SetValue(value);
    return S_OK;
  }
  ZEK_BOUNDARY
  HRESULT GetZoneInteger(int* value) override try {
    ZEK_CALL;
    return Give(this->Fields().tolerance.zone_integer, value, E_FAIL);
  }
  ZEK_BOUNDARY
  HRESULT GetAnyCrossSection(ZEKBoolean* flag) override try {
    ZEK_CALL;
    return Give(this->Fields().tolerance.any_cross_section, flag);
  }
  ZEK_BOUNDARY

 protected:
  // The common body of both GetValue overrides. It lives here so that the two interfaces keep the
  // same answers for a null pointer and for missing data.
  HRESULT GiveValue(double* value) {
    if (value == nullptr) return E_FAIL;
    // Without data the caller's variable keeps what it held and S_OK is returned, so callers
    // should initialise it before asking.
    if (const auto data = this->Data()) data->GetValue(value);
    return S_OK;
  }
};

struct Zone : ZoneAnswers<ZEKIANXToleranceZone> {
  // The mode has no influence on the answer; the parameter is there to match the interface's
  // signature.
  HRESULT GetValue(double* value, int /*mode*/) override try {
    ZEK_CALL;
    return GiveValue(value);
  }
  ZEK_BOUNDARY
};

struct ApplicationZone : ZoneAnswers<ZEKINOLToleranceZone> {
  HRESULT GetValue(double* value) override try {
    ZEK_CALL;
    return GiveValue(value);
  }
  ZEK_BOUNDARY
};

struct Composite : AnnotationTie<ZEKIANXCompositeTolerance> {
  HRESULT GetValue(double* value) override try {
    ZEK_CALL;
    return Give(Fields().tolerance.composite_value, value);
  }
  ZEK_BOUNDARY
  HRESULT GetIntegerValue(int* value) override try {
    ZEK_CALL;
    return Give(Fields().tolerance.composite_integer, value);
  }
  ZEK_BOUNDARY
};

// The points are copied into arrays that the caller provides, each with room for three doubles.
// ShiftedProfile differs: it allocates its points and hands them over.
struct ProjectedZone : AnnotationTie<ZEKIANXProjectedToleranceZone> {
  HRESULT GetValue(double* value) override try {
    ZEK_CALL;
    return Give(Fields().tolerance.projected_value, value);
  }
  ZEK_BOUNDARY
  HRESULT GetPoints(double first[3], double second[3]) override try {
    ZEK_CALL;
    // Both pointers are tested before the first copy, so a call with one null array leaves the
    // other one unwritten.
    if (first == nullptr || second == nullptr) return E_INVALIDARG;
    std::copy_n(Fields().tolerance.projected_first.begin(), 3, first);
    std::copy_n(Fields().tolerance.projected_second.begin(), 3, second);
    return S_OK;
  }
  ZEK_BOUNDARY
};

// The arrays that GetPoint and GetPoints hand out are made with `new double[3]` and belong to the
// caller from then on, to be freed with `delete[]`.
struct ShiftedProfile : AnnotationTie<ZEKIANXShiftedProfileTolerance> {
  HRESULT GetValue(double* value, int /*mode*/) override try {
    ZEK_CALL;
    return Give(Fields().tolerance.shifted_value, value);
  }
  ZEK_BOUNDARY
  HRESULT GetPoint(double** point) override try {
    ZEK_CALL;
    // Tested before the allocation, since an array made for a null output would have no owner.
    if (point == nullptr) return E_INVALIDARG;
    *point = NewArrayOf(Fields().tolerance.shifted_point);
    return S_OK;
  }
  ZEK_BOUNDARY
  HRESULT GetPoints(double** first, double** second) override try {
    ZEK_CALL;
    if (first == nullptr || second == nullptr) return E_INVALIDARG;
    // Both made before either is handed out: the first would be lost when the second cannot be made.
    std::unique_ptr<double[]> made_first(NewArrayOf(Fields().tolerance.shifted_first));
    // If this allocation throws, `made_first` frees its array and neither output has been changed.
    std::unique_ptr<double[]> made_second(NewArrayOf(Fields().tolerance.shifted_second));
    *first = made_first.release();
    *second = made_second.release();
    return S_OK;
  }
  ZEK_BOUNDARY
};

struct UnitBasis : AnnotationTie<ZEKIANXToleranceUnitBasisValue> {
  HRESULT GetUnitBasisValues(double* first, double* second) override try {
    ZEK_CALL;
    const ToleranceFields& tolerance = Fields().tolerance;
    return GiveBoth(tolerance.first_unit_basis, tolerance.second_unit_basis, first, second, E_FAIL);
  }
  ZEK_BOUNDARY
};

struct MaterialCondition : AnnotationTie<ZEKIANXMaterialCondition> {
  HRESULT GetMaterialCondition(int* value, int /*mode*/) override try {
    ZEK_CALL;
    return Give(Fields().tolerance.material_condition, value);
  }
  ZEK_BOUNDARY
};

// The state has two sources: for an object that also answers ZEKIANXDimension it is asked of the
// data object, for others it is read from the tolerance fields.
struct FreeState : AnnotationTie<ZEKIANXFreeState> {
  HRESULT GetFreeState(int* value) override try {
    ZEK_CALL;
    if (value == nullptr) return E_FAIL;
    if (!Answers<ZEKIANXDimension>(Self())) return Give(Fields().tolerance.free_state, value);
    // The string of a dimension has no place for it.
    const auto data = Data();
    // A dimension without data answers S_OK and leaves the caller's value alone.
    if (!data) return S_OK;
    // The state is fetched into a local first, so the caller's variable is written only after the
    // data object has succeeded.
    int free_state = -1;
    ZEK_REQUIRE_SUCCESS(data->GetFreeState(&free_state));
    return Give(free_state, value);
  }
  ZEK_BOUNDARY
};

// The flag is read from the fields directly, not from their tolerance part. The same holds for
// `thread_specification` below.
struct Statistical : AnnotationTie<ZEKIANXStatisticalTolerancing> {
  HRESULT GetStatisticalTolerancing(ZEKBoolean* flag) override try {
    ZEK_CALL;
    return Give(Fields().statistical_tolerancing, flag);
  }
  ZEK_BOUNDARY
};

struct Reciprocity : AnnotationTie<ZEKIANXReciprocity> {
  HRESULT GetReciprocity(ZEKBoolean* flag) override try {
    ZEK_CALL;
    return Give(Fields().tolerance.reciprocity, flag);
  }
  ZEK_BOUNDARY
};

struct ThreadSpecification : AnnotationTie<ZEKIANXThreadGeometrySpecification> {
  HRESULT GetThreadGeometrySpecification(int* value) override try {
    ZEK_CALL;
    // Stored values 0 to 3 are passed on. Raise the limit when a further value becomes valid, or
    // it will be withheld from callers without an error.
    return GiveIfKnown(Fields().thread_specification, 3, value);
  }
  ZEK_BOUNDARY
};

struct IndividualControl : AnnotationTie<ZEKIANXIndividualElementControl> {
  HRESULT GetIndividualElementControl(int* value) override try {
    ZEK_CALL;
    // The range here is 0 to 2, one value shorter than that of the thread specification.
    return GiveIfKnown(Fields().tolerance.individual_element_control, 2, value);
  }
  ZEK_BOUNDARY
};

}  // namespace

// Each tie pairs an interface with the struct whose AnnotationTie base names that same interface,
// so the two arguments must be changed together. The markers further down take an interface alone,
// as there is no struct with methods for them.
ZEK_ANNOTATION_TIE(ZEKIANXToleranceZone, Zone)
ZEK_ANNOTATION_TIE(ZEKINOLToleranceZone, ApplicationZone)
ZEK_ANNOTATION_TIE(ZEKIANXCompositeTolerance, Composite)
ZEK_ANNOTATION_TIE(ZEKIANXProjectedToleranceZone, ProjectedZone)
ZEK_ANNOTATION_TIE(ZEKIANXShiftedProfileTolerance, ShiftedProfile)
ZEK_ANNOTATION_TIE(ZEKIANXToleranceUnitBasisValue, UnitBasis)
ZEK_ANNOTATION_TIE(ZEKIANXMaterialCondition, MaterialCondition)
ZEK_ANNOTATION_TIE(ZEKIANXFreeState, FreeState)
ZEK_ANNOTATION_TIE(ZEKIANXStatisticalTolerancing, Statistical)
ZEK_ANNOTATION_TIE(ZEKIANXReciprocity, Reciprocity)
ZEK_ANNOTATION_TIE(ZEKIANXThreadGeometrySpecification, ThreadSpecification)
ZEK_ANNOTATION_TIE(ZEKIANXIndividualElementControl, IndividualControl)

ZEK_ANNOTATION_MARKER(ZEKIANXForm)
ZEK_ANNOTATION_MARKER(ZEKIANXStraightness)
ZEK_ANNOTATION_MARKER(ZEKIANXFlatness)
ZEK_ANNOTATION_MARKER(ZEKIANXCircularity)
ZEK_ANNOTATION_MARKER(ZEKIANXCylindricity)
ZEK_ANNOTATION_MARKER(ZEKIANXProfileOfAnyLine)
ZEK_ANNOTATION_MARKER(ZEKIANXProfileOfASurface)
ZEK_ANNOTATION_MARKER(ZEKIANXOrientation)
ZEK_ANNOTATION_MARKER(ZEKIANXParallelism)
ZEK_ANNOTATION_MARKER(ZEKIANXPerpendicularity)
ZEK_ANNOTATION_MARKER(ZEKIANXAngularity)
ZEK_ANNOTATION_MARKER(ZEKIANXPosition)
ZEK_ANNOTATION_MARKER(ZEKIANXTruePosition)
ZEK_ANNOTATION_MARKER(ZEKIANXPatternTruePos)
ZEK_ANNOTATION_MARKER(ZEKIANXConcentricity)
ZEK_ANNOTATION_MARKER(ZEKIANXSymmetry)
ZEK_ANNOTATION_MARKER(ZEKIANXPositionOfAnyLine)
ZEK_ANNOTATION_MARKER(ZEKIANXPositionOfASurface)
ZEK_ANNOTATION_MARKER(ZEKIANXRunOut)
ZEK_ANNOTATION_MARKER(ZEKIANXCircularRunOut)
ZEK_ANNOTATION_MARKER(ZEKIANXTotalRunOut)
