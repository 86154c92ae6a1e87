// Turns the type code of a light object into its type and family, and lists the modifiers that make sense for it.

#include <algorithm>
#include <memory>
#include <optional>
#include <span>

#include "interfaces/annotation.h"
#include "interfaces/datum.h"
#include "interfaces/dimension.h"
#include "interfaces/geometry.h"
#include "interfaces/tolerance.h"
#include "interfaces/visualisation.h"
#include "module/annotation/annotation_extension.h"
#include "module/annotation/classification.h"
#include "suite/services/type_mapping.h"

namespace {

template <class... Interfaces>
constexpr const IID* kIIDsOf[] = {&Interfaces::kIID...};

using Modifiers = std::span<const IID* const>;

constexpr Modifiers kOfRelatedTolerance =
    kIIDsOf<ZEKIANXAssociatedRefFrame, ZEKIANXToleranceZone, ZEKIANXFreeState, ZEKIANXToleranceUnitBasisValue,
            ZEKIANXAssociatedBasicDim, ZEKIANXIndividualElementControl, ZEKIANXThreadGeometrySpecification,
            ZEKIANXReciprocity, ZEKIANXStatisticalTolerancing, ZEKIANXCompositeTolerance, ZEKIANXProjectedToleranceZone,
            ZEKIANXShiftedProfileTolerance, ZEKIANXMaterialCondition>;
constexpr Modifiers kOfFormTolerance =
    kIIDsOf<ZEKIANXToleranceZone, ZEKIANXFreeState, ZEKIANXToleranceUnitBasisValue, ZEKIANXAssociatedBasicDim,
            ZEKIANXThreadGeometrySpecification, ZEKIANXReciprocity, ZEKIANXStatisticalTolerancing,
            ZEKIANXProjectedToleranceZone, ZEKIANXShiftedProfileTolerance, ZEKIANXMaterialCondition>;
constexpr Modifiers kOfDimension =
    kIIDsOf<ZEKIANXDimensionLimits, ZEKIANXDimensionPattern, ZEKIANXStatisticalTolerancing, ZEKIANXIndependency,
            ZEKIANXEnvelopCondition, ZEKIANXControledRadius, ZEKIANXAssociatedTextVisu, ZEKINOLDimensionValues,
            ZEKIANXFreeState>;
constexpr Modifiers kOfDatumTarget = kIIDsOf<ZEKIANXAssociatedBasicDim, ZEKINOLDatumTarget, ZEKIANXAssociatedTextVisu>;
constexpr Modifiers kOfDatum = kIIDsOf<ZEKIANXThreadGeometrySpecification, ZEKINOLDatumSimple,
                                       ZEKIANXAssociatedTextVisu, ZEKIANXAssociatedBasicDim>;
constexpr Modifiers kOfExtendedCylinder = kIIDsOf<ZEKIANXAssociatedBasicDim>;
constexpr Modifiers kOfNonSemanticDimension = kIIDsOf<ZEKIANXDimensionLimits, ZEKINOLDimensionValues>;

/// Nothing for an object that has no list of modifiers, not even an empty one.
std::optional<Modifiers> ModifiersOf(const Classification& kind) {
  if (kind.IsOfFamily<ZEKIANXPosition, ZEKIANXRunOut, ZEKIANXOrientation>()) return kOfRelatedTolerance;
  if (kind.IsOfFamily<ZEKIANXForm>()) return kOfFormTolerance;
  if (kind.IsOfFamily<ZEKIANXDimension>()) return kOfDimension;
  if (kind.IsOfType<ZEKIANXDatumTarget>()) return kOfDatumTarget;
  if (kind.IsOfType<ZEKIANXDatumSimple>()) return kOfDatum;
  if (kind.IsOfFamily<ZEKIANXDatum>()) return Modifiers();
  if (kind.IsOfType<ZEKINOLExtendedCylinder>()) return kOfExtendedCylinder;
  if (kind.IsOfType<ZEKIANXNonSemanticDimension>()) return kOfNonSemanticDimension;
  return std::nullopt;
}

HRESULT Classify(ZEKIANXLight& light, Classification& kind) {
  unsigned short code = 0;
  light.GetType(&code);
  return ZEKANXTypeMappingToolbox::GetTypeMapping(code, &kind.type, &kind.family);
}

/// Two modifiers are only valid on an annotation whose string holds their values. The modifier is an entry of one of
/// the lists above, so its address tells which it is.
bool HasValuesFor(const IID* modifier, ZEKBaseUnknown* object) {
  if (modifier == &ZEKIANXToleranceUnitBasisValue::kIID)
    return MakeExtensionAndReadPatternFlag(object) == PatternFlag::kUnitBasis;
  if (modifier == &ZEKIANXDimensionPattern::kIID)
    return MakeExtensionAndReadPatternFlag(object) == PatternFlag::kPattern;
  return true;
}

class ZEKEANXSemanticValidityLight : public CodeExtension {
  ZEK_CLASS(ZEKEANXSemanticValidityLight, ZEKBaseUnknown, "ZEKANXLightANX", "ZEKANXLightRefFrame", "ZEKANXLightCG",
            "ZEKANXLightAttribute")
  using Extension::Extension;

  /// Hands out the type or the family, null for a code that maps to nothing, with the result of the mapping.
  HRESULT GiveClass(const IID* Classification::*which, const IID** output) {
    const ZEKIANXLight_var light{this};
    if (output == nullptr || !light) return E_FAIL;
    Classification kind;
    const HRESULT result = Classify(*light, kind);
    *output = kind.*which;
    return result;
  }

  HRESULT GetValidInterfaces(int* count, const IID*** interfaces) {
    const ZEKIANXLight_var light{this};
    if (count == nullptr || interfaces == nullptr || !light) return E_FAIL;
    Classification kind;
    Classify(*light, kind);
    const std::optional<Modifiers> modifiers = ModifiersOf(kind);
    if (!modifiers) return E_FAIL;

    auto valid = std::make_unique_for_overwrite<const IID*[]>(2 + modifiers->size());
    valid[0] = kind.type;
    valid[1] = kind.family;
    const auto* end = std::copy_if(modifiers->begin(), modifiers->end(), valid.get() + 2,
                                   [this](const IID* modifier) { return HasValuesFor(modifier, GetImpl()); });
    *count = static_cast<int>(end - valid.get());
    *interfaces = valid.release();
    return S_OK;
  }

  HRESULT GetStatus(int* status) {
    if (status == nullptr) return E_INVALIDARG;
    if (const ZEKIANXLight_var light{this}) {
      unsigned short stored = 0;
      light->GetStatus(&stored);
      *status = stored;
    }
    return S_OK;
  }
};

struct Validity : Tie<ZEKIANXSemanticValidity, ZEKEANXSemanticValidityLight> {
  HRESULT GetType(const IID** type) override { return Target().GiveClass(&Classification::type, type); }
  HRESULT GetSuperType(const IID** family) override { return Target().GiveClass(&Classification::family, family); }
  HRESULT GetValidInterfaces(int* count, const IID*** interfaces) override {
    return Target().GetValidInterfaces(count, interfaces);
  }
  HRESULT GetStatus(int* status) override { return Target().GetStatus(status); }
};

}  // namespace

std::optional<Classification> ClassifyLightAnnotation(ZEKBaseUnknown* object) {
  const ZEKIANXLight_var light{object};
  if (!light || !Answers<ZEKIANXLightAnnotation>(object)) return std::nullopt;
  Classification kind;
  Classify(*light, kind);
  return kind;
}

bool IsValidModifier(const IID& iid, ZEKBaseUnknown* light_annotation, const Classification& kind) {
  for (const IID* modifier : ModifiersOf(kind).value_or(Modifiers())) {
    if (*modifier == iid) return HasValuesFor(modifier, light_annotation);
  }
  return false;
}

ZEK_EXPORT_TIE(ZEKIANXSemanticValidity, ZEKEANXSemanticValidityLight, Validity)
