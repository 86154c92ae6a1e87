// What dimensions answer.
#include "interfaces/dimension.h"

#include "platform/foundation/wide_text.h"
#include "suite/exact/annotation_binding.h"

namespace exact {
namespace {

// Answers the interfaces of dimensions from the `Dimension` values of an annotation. Most structs
// just hand out one stored value; what differs is `Applies`, which decides whether an annotation
// has the interface at all. Optional values, the semantic modifiers and basic dimensions each
// narrow that test, so a caller finds the interface absent instead of getting an empty answer. The
// constants at the end list the structs on offer and the dimension interfaces that serve as types.
template <class Interface>
struct WithLimits : With<Interface, Dimension> {
  HRESULT GetLimits(double* first, double* second) override {
    return SUCCEEDED(Give(this->Values().lower, first)) ? Give(this->Values().upper, second) : E_INVALIDARG;
  }
};

struct Limits : WithLimits<ZEKIANXDimensionLimits> {
  HRESULT GetValueAt24(double* value) override { return Give(Values().nominal, value); }
  HRESULT GetLimitsText(wchar_t** text) override { return GiveText(Values().limits_text, text); }
  HRESULT GetToleranceStandardName(Text& name) override { return Give(Values().standard, &name); }
};

struct DimensionValues : WithLimits<ZEKINOLDimensionValues> {
  HRESULT GetSubType(int* subtype) override { return Give(Values().subtype, subtype); }
};

struct GeneralValue : With<ZEKIANXToleranceGeneralValue, Dimension> {
  static bool Applies(const ExactAnnotation& annotation) {
    // The order of the two tests matters: the pointer from `ValuesIf` is used without a null
    // check, so the base test has to turn away annotations without `Dimension` values first.
    return With::Applies(annotation) && annotation.ValuesIf<Dimension>()->general_value.has_value();
  }
  HRESULT GetGeneralValueText(wchar_t** text) override { return GiveText(Values().general_value.value_or(""), text); }
};

struct Pattern : With<ZEKIANXDimensionPattern, Dimension> {
  static bool Applies(const ExactAnnotation& annotation) {
    // As with the general value, the base test guards the dereference. A pattern of 0 still counts
    // as present, since only the optional is tested and not its number.
    return With::Applies(annotation) && annotation.ValuesIf<Dimension>()->pattern.has_value();
  }
  HRESULT GetDimensionPattern(int* count) override { return Give(Values().pattern.value_or(0), count); }
};

/// A modifier that a non-semantic dimension does not have.
template <class Interface>
struct Semantic : With<Interface, Dimension> {
  // Non-semantic dimensions carry `Dimension` values as well, so a test on the values would let
  // them through; this one asks for the interface instead.
  static bool Applies(const ExactAnnotation& annotation) { return annotation.Is<ZEKIANXDimension>(); }
};

struct Independency : Semantic<ZEKIANXIndependency> {
  HRESULT GetIndependency(ZEKBoolean* flag) override { return Give(Values().independency, flag); }
};

struct Envelope : Semantic<ZEKIANXEnvelopCondition> {
  HRESULT GetEnvelopCondition(int* value) override { return Give(Values().envelope, value); }
};

struct ControlledRadius : Semantic<ZEKIANXControledRadius> {
  HRESULT GetControledRadius(int* value) override { return Give(Values().controlled_radius, value); }
};

template <class Interface>
struct SizeModifiers : Semantic<Interface> {
  HRESULT GetModifiers(int group, ZEKListValZEKBaseUnknown_var& modifiers) override {
    // Group 0 is the upper limit and group 1 the lower. Any other number, such as 2, is refused
    // before the choice below, which would otherwise take it for the lower one.
    if (group != 0 && group != 1) return E_INVALIDARG;
    return GiveObjects(group == 0 ? this->Values().upper_modifiers : this->Values().lower_modifiers, modifiers);
  }
};

struct AllSizeModifiers : SizeModifiers<ZEKIANXISOSizesModifiers> {
  HRESULT GetAllModifiers(ZEKListValZEKBaseUnknown_var& modifiers) override {
    // The same list is passed for both groups, the upper one first.
    GetModifiers(0, modifiers);
    return GetModifiers(1, modifiers);
  }
  HRESULT GetAllModifiersAt24(ZEKListValZEKBaseUnknown_var& modifiers) override { return GetAllModifiers(modifiers); }
};

struct BasicDimension : With<ZEKIANXBasicDim, Dimension> {
  // Goes by the type code, not by the values, because other dimension types hold the same kind of
  // values. The opposite relation, from the object referred to back to this dimension, is filled
  // in by the build.
  static bool Applies(const ExactAnnotation& annotation) { return annotation.description.type == TypeCode::kBasicDim; }
  HRESULT GetAssociatedANXs(ZEKIANXList** list) override { return GiveList(Values().refers_to, list); }
};

const Offer<Limits, DimensionValues, GeneralValue, Pattern, Independency, Envelope, ControlledRadius,
            SizeModifiers<ZEKINOLISOSizesModifiers>, AllSizeModifiers, BasicDimension>
    bindings;

const OfferTypes<ZEKIANXDimension, ZEKIANXLinearDimension, ZEKIANXAngularDimension, ZEKIANXSecondLinearDim,
                 ZEKIANXChamferDimension, ZEKIANXOrientedLinearDimension, ZEKIANXOrientedAngularDimension,
                 ZEKIANXNonSemanticDimension>
    types;

}  // namespace
}  // namespace exact
