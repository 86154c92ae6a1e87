// What geometric tolerances answer.
#include "interfaces/tolerance.h"

#include "interfaces/datum.h"
#include "suite/exact/annotation_binding.h"

namespace exact {
namespace {

void CopyPoint(const ZEKMathPoint& point, double* coordinates) {
  coordinates[0] = point.x;
  coordinates[1] = point.y;
  coordinates[2] = point.z;
}

/// Hands out an array of three that the caller deletes.
HRESULT GivePoint(const ZEKMathPoint& point, double** output) {
  // A null output is refused before the allocation, so a failed call leaves nothing for the caller
  // to delete.
  if (output == nullptr) return E_INVALIDARG;
  CopyPoint(point, *output = new double[3]);
  return S_OK;
}

// The part that the two zone interfaces have in common. GetValue stays out because its signature
// differs between them. The base depends on the template parameter, so Values() is found only
// through `this->`.
template <class Interface>
struct Zone : With<Interface, Tolerance> {
  HRESULT GetZoneInteger(int* value) override { return Give(this->Values().zone, value); }
  HRESULT GetAnyCrossSection(ZEKBoolean* flag) override { return Give(this->Values().any_cross_section, flag); }
};

struct ModelZone : Zone<ZEKIANXToleranceZone> {
  // The mode has no influence: each mode gets the same stored value.
  HRESULT GetValue(double* value, int /*mode*/) override { return Give(Values().value, value); }
};

struct ApplicationZone : Zone<ZEKINOLToleranceZone> {
  HRESULT GetValue(double* value) override { return Give(Values().value, value); }
};

struct MaterialCondition : With<ZEKIANXMaterialCondition, Tolerance> {
  HRESULT GetMaterialCondition(int* value, int /*mode*/) override { return Give(Values().material_condition, value); }
};

struct Reciprocity : With<ZEKIANXReciprocity, Tolerance> {
  HRESULT GetReciprocity(ZEKBoolean* flag) override { return Give(Values().reciprocity, flag); }
};

struct Projected : With<ZEKIANXProjectedToleranceZone, Tolerance> {
  HRESULT GetValue(double* value) override { return Give(Values().projected.length, value); }
  HRESULT GetPoints(double first[3], double second[3]) override {
    // Both arrays are checked before either is written, so a refused call leaves the caller's
    // coordinates as they were.
    if (first == nullptr || second == nullptr) return E_INVALIDARG;
    CopyPoint(Values().projected.first, first);
    CopyPoint(Values().projected.second, second);
    return S_OK;
  }
};

// The five references are independent fields, and each getter hands out just its own. There is no
// Applies here, so this struct sets no condition of its own on the auxiliary values being filled.
struct Auxiliary : With<ZEKIANXToleranceAuxFeatIndicator, Tolerance> {
  HRESULT GetOrientationPlaneDF(ZEKBaseUnknown_var& datum) override {
    return Give(Values().auxiliary.orientation_plane.Get(), &datum);
  }
  HRESULT GetOrientationPlaneAngleCG(ZEKBaseUnknown_var& geometry) override {
    return Give(Values().auxiliary.orientation_geometry.Get(), &geometry);
  }
  HRESULT GetOrientationPlaneAngleTED(ZEKBaseUnknown_var& basic_dimension) override {
    return Give(Values().auxiliary.orientation_angle.Get(), &basic_dimension);
  }
  HRESULT GetIntersectionPlaneDF(ZEKBaseUnknown_var& datum) override {
    return Give(Values().auxiliary.intersection_plane.Get(), &datum);
  }
  HRESULT GetCollectionPlaneDF(ZEKBaseUnknown_var& datum) override {
    return Give(Values().auxiliary.collection_plane.Get(), &datum);
  }
};

/// A modifier that a tolerance only answers when it has it.
template <class Interface, auto kModifier>
struct WithOptional : With<Interface, Tolerance> {
  // Answers no for an annotation that holds no Tolerance, and for a tolerance whose optional is
  // empty. With kModifier as &Tolerance::shift, a tolerance that has only a unit basis is refused
  // here but accepted by PerUnit.
  static bool Applies(const ExactAnnotation& annotation) {
    const auto* tolerance = annotation.ValuesIf<Tolerance>();
    // The null test must stay first, since the member pointer is applied to `tolerance`.
    return tolerance != nullptr && (tolerance->*kModifier).has_value();
  }

 protected:
  // Dereferences the optional without a test, so it may only run for annotations that Applies has
  // accepted. On an empty optional the behaviour is undefined.
  const auto& Modifier() const { return *(this->Values().*kModifier); }
};

struct Shifted : WithOptional<ZEKIANXShiftedProfileTolerance, &Tolerance::shift> {
  HRESULT GetValue(double* value, int /*mode*/) override { return Give(Modifier().value, value); }
  HRESULT GetPoint(double** point) override { return GivePoint(Modifier().point, point); }
  HRESULT GetPoints(double** first, double** second) override {
    // Both outputs are tested before the first allocation. Otherwise a null `second` would fail
    // the call after `first` had received an array, which a caller has no reason to delete after a
    // failure.
    if (first == nullptr || second == nullptr) return E_INVALIDARG;
    // The result can be dropped because a null output is the one thing that GivePoint refuses, and
    // that has just been ruled out.
    GivePoint(Modifier().first, first);
    return GivePoint(Modifier().second, second);
  }
};

struct PerUnit : WithOptional<ZEKIANXToleranceUnitBasisValue, &Tolerance::unit_basis> {
  HRESULT GetUnitBasisValues(double* first, double* second) override {
    // The second value is written only after the first was given, and a failure on the first is
    // reported as E_INVALIDARG whatever its own code was.
    return SUCCEEDED(Give(Modifier().first, first)) ? Give(Modifier().second, second) : E_INVALIDARG;
  }
};

/// A modifier of tolerances that relate to datums. A form tolerance only answers it when it has been given one.
template <class Interface, bool (*IsGiven)(const Tolerance&)>
struct Related : With<Interface, Tolerance> {
  // A form tolerance without a frame does not answer AssociatedFrame, while a position tolerance
  // without one still does. The getters of derived structs must therefore cope with values that
  // were not given, such as a null frame or a zero.
  static bool Applies(const ExactAnnotation& annotation) {
    const auto* tolerance = annotation.ValuesIf<Tolerance>();
    return tolerance != nullptr && (IsGiven(*tolerance) || !annotation.Is<ZEKIANXForm>());
  }
};

bool HasFrame(const Tolerance& tolerance) { return tolerance.frame.Get() != nullptr; }
// Zero stands for "not given" in both fields, and one of them is enough: a value of 0 with an
// integer of 2 counts as composite.
bool IsComposite(const Tolerance& tolerance) {
  return tolerance.composite_value != 0 || tolerance.composite_integer != 0;
}
bool HasIndividualControl(const Tolerance& tolerance) { return tolerance.individual_control != 0; }

struct AssociatedFrame : Related<ZEKIANXAssociatedRefFrame, HasFrame> {
  HRESULT GetReferenceFrame(ZEKIANXReferenceFrame** frame) override {
    return GiveInterface(Values().frame.Get(), frame);
  }
};

struct Composite : Related<ZEKIANXCompositeTolerance, IsComposite> {
  HRESULT GetValue(double* value) override { return Give(Values().composite_value, value); }
  HRESULT GetIntegerValue(int* value) override { return Give(Values().composite_integer, value); }
};

struct IndividualControl : Related<ZEKIANXIndividualElementControl, HasIndividualControl> {
  HRESULT GetIndividualElementControl(int* value) override { return Give(Values().individual_control, value); }
};

// A namespace-scope object, so its constructor runs during static initialisation. A struct written
// above takes part only once it is named in this list.
const Offer<ModelZone, ApplicationZone, MaterialCondition, Reciprocity, Projected, Auxiliary, Shifted, PerUnit,
            AssociatedFrame, Composite, IndividualControl>
    bindings;

// These interfaces have no struct of their own in this namespace and are listed by type alone.
// ZEKIANXForm among them is the one that Related::Applies asks for.
const OfferTypes<ZEKIANXForm, ZEKIANXStraightness, ZEKIANXFlatness, ZEKIANXCircularity, ZEKIANXCylindricity,
                 ZEKIANXProfileOfAnyLine, ZEKIANXProfileOfASurface, ZEKIANXOrientation, ZEKIANXParallelism,
                 ZEKIANXPerpendicularity, ZEKIANXAngularity, ZEKIANXPosition, ZEKIANXTruePosition,
                 ZEKIANXPatternTruePos, ZEKIANXConcentricity, ZEKIANXSymmetry, ZEKIANXPositionOfAnyLine,
                 ZEKIANXPositionOfASurface, ZEKIANXRunOut, ZEKIANXCircularRunOut, ZEKIANXTotalRunOut>
    types;

}  // namespace
}  // namespace exact
