// Turns the type code of a light object into its type and family, and lists the modifiers that make sense for it.
// The conditions of light annotations take the same answers from here.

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
#include "platform/object/boundary.h"
#include "suite/services/type_mapping.h"

namespace {

template <class... Interfaces>
constexpr const IID* kIIDsOf[] = {&Interfaces::kIID...};

using Modifiers = std::span<const IID* const>;

/// The entries of a list of valid interfaces.
constexpr int kTypeEntry = 0;
constexpr int kFamilyEntry = 1;
constexpr int kFirstModifier = 2;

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

/// The mapping gives both interfaces or neither.
HRESULT Classify(ZEKIANXLight& light, Classification& kind) {
  unsigned short code = 0;
  light.GetType(&code);
  return ZEKANXTypeMappingToolbox::GetTypeMapping(code, &kind.type, &kind.family);
}

/// Two modifiers are only valid on an annotation whose string holds their values. The modifier is an entry of one of
/// the lists above, so its address tells which it is.
bool HasValuesFor(const IID* modifier, ZEKBaseUnknown* object) {
  if (modifier == &ZEKIANXToleranceUnitBasisValue::kIID) {
    return MakeExtensionAndReadPatternFlag(object) == PatternFlag::kUnitBasis;
  }
  if (modifier == &ZEKIANXDimensionPattern::kIID) {
    return MakeExtensionAndReadPatternFlag(object) == PatternFlag::kPattern;
  }
  return true;
}

/// The modifiers that make sense on a light object: those of its kind's list that it has values for.
class ValidModifiers {
 public:
  ValidModifiers(ZEKBaseUnknown* object, Modifiers listed) : object_(object), listed_(listed) {}

  bool Contains(const IID& iid) const {
    const auto found =
        std::find_if(listed_.begin(), listed_.end(), [&iid](const IID* listed) { return *listed == iid; });
    return found != listed_.end() && IsValid(*found);
  }
  /// There are at most as many as the list has.
  std::size_t Most() const { return listed_.size(); }
  /// Copies them in order, and answers the end of the copy.
  const IID** CopyTo(const IID** output) const {
    return std::copy_if(listed_.begin(), listed_.end(), output, [this](const IID* listed) { return IsValid(listed); });
  }

 private:
  bool IsValid(const IID* listed) const { return HasValuesFor(listed, object_); }

  ZEKBaseUnknown* object_;
  Modifiers listed_;
};

/// Nothing for an object that has no list of modifiers, not even an empty one.
std::optional<ValidModifiers> ValidModifiersOf(ZEKBaseUnknown* object, const Classification& kind) {
  const std::optional<Modifiers> listed = ModifiersOf(kind);
  if (!listed) return std::nullopt;
  return ValidModifiers(object, *listed);
}

/// A light annotation's own light interface; empty for any other object.
ZEKIANXLight_var LightAnnotation(ZEKBaseUnknown* object) {
  return Answers<ZEKIANXLightAnnotation>(object) ? ZEKIANXLight_var(object) : ZEKIANXLight_var();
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
    const ZEKAllocationWatch watch;
    const ZEKIANXLight_var light{this};
    if (count == nullptr || interfaces == nullptr || !light) return E_FAIL;
    Classification kind;
    Classify(*light, kind);
    const std::optional<ValidModifiers> modifiers = ValidModifiersOf(GetImpl(), kind);
    if (!modifiers) return E_FAIL;

    auto valid = std::make_unique_for_overwrite<const IID*[]>(kFirstModifier + modifiers->Most());
    valid[kTypeEntry] = kind.type;
    valid[kFamilyEntry] = kind.family;
    const int listed = static_cast<int>(modifiers->CopyTo(valid.get() + kFirstModifier) - valid.get());
    // The classification may have met a failure of memory and listed less.
    if (watch.Failed()) return E_OUTOFMEMORY;
    *count = listed;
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
  HRESULT GetType(const IID** type) override try {
    ZEK_CALL;
    return Target().GiveClass(&Classification::type, type);
  }
  ZEK_BOUNDARY
  HRESULT GetSuperType(const IID** family) override try {
    ZEK_CALL;
    return Target().GiveClass(&Classification::family, family);
  }
  ZEK_BOUNDARY
  HRESULT GetValidInterfaces(int* count, const IID*** interfaces) override try {
    ZEK_CALL;
    return Target().GetValidInterfaces(count, interfaces);
  }
  ZEK_BOUNDARY
  HRESULT GetStatus(int* status) override try {
    ZEK_CALL;
    return Target().GetStatus(status);
  }
  ZEK_BOUNDARY
};

}  // namespace

Classification ClassificationOf(ZEKBaseUnknown* object) {
  Classification kind;
  if (const ZEKIANXLight_var light = LightAnnotation(object)) {
    Classify(*light, kind);
    return kind;
  }
  if (const ZEKIANXSemanticValidity_var validity{object}) {
    validity->GetSuperType(&kind.family);
    validity->GetType(&kind.type);
  }
  return kind.type != nullptr && kind.family != nullptr ? kind : Classification{};
}

bool IsValidModifier(ZEKBaseUnknown* object, const IID& iid) {
  if (const ZEKIANXLight_var light = LightAnnotation(object)) {
    Classification kind;
    Classify(*light, kind);
    const std::optional<ValidModifiers> modifiers = ValidModifiersOf(object, kind);
    return modifiers && modifiers->Contains(iid);
  }

  const ZEKIANXSemanticValidity_var validity{object};
  int count = 0;
  const IID** handed_out = nullptr;
  if (!validity || FAILED(validity->GetValidInterfaces(&count, &handed_out))) return false;
  const std::unique_ptr<const IID* []> valid { handed_out };
  const auto is_asked = [&iid](const IID* modifier) { return modifier != nullptr && *modifier == iid; };
  return count > kFirstModifier && std::any_of(handed_out + kFirstModifier, handed_out + count, is_asked);
}

ZEK_EXPORT_TIE(ZEKIANXSemanticValidity, ZEKEANXSemanticValidityLight, Validity)
