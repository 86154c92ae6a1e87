/*
 * Translates between the numeric type codes and pairs of type and family identifiers. One constant
 * table holds the pairs; a second, derived from it at compile time, is indexed by code. Lookup by
 * code reads the derived table, while lookup by pair searches the first one row by row. Nothing
 * here changes at run time, so the lookups need no set-up and no locking.
 */
#include "suite/services/type_mapping.h"

#include <array>

#include "interfaces/attribute.h"
#include "interfaces/capture.h"
#include "interfaces/datum.h"
#include "interfaces/dimension.h"
#include "interfaces/geometry.h"
#include "interfaces/text.h"
#include "interfaces/tolerance.h"

namespace {

using Mapping = ZEKANXTypeMappingToolbox::Mapping;

// Stores the addresses of the interfaces' static identifiers, so a row owns nothing and the
// pointers handed out from it need no release.
template <class Type, class Family>
constexpr Mapping Row(TypeCode::Value code) {
  return {code, &Type::kIID, &Family::kIID};
}

// A code and a pair must each occur in one row only. With a repeated code the later row would win
// in kByCode; with a repeated pair the earlier row would win in the search. An interface without a
// wider family, such as ZEKIANXAttribute, is entered as its own family.
constexpr Mapping kMappings[] = {
    Row<ZEKIANXText, ZEKIANXNonSemantic>(TypeCode::kText),
    Row<ZEKIANXFlagNote, ZEKIANXNonSemantic>(TypeCode::kFlagNote),
    Row<ZEKIANXRoughness, ZEKIANXNonSemantic>(TypeCode::kRoughness),
    Row<ZEKIANXWeld, ZEKIANXNonSemantic>(TypeCode::kWeld),
    Row<ZEKIANXNoa, ZEKIANXNonSemantic>(TypeCode::kNoa),
    Row<ZEKIANXNonSemanticDimension, ZEKIANXNonSemantic>(TypeCode::kNonSemanticDimension),
    Row<ZEKIANXNonSemanticTarget, ZEKIANXNonSemantic>(TypeCode::kNonSemanticTarget),
    Row<ZEKIANXNonSemanticDatum, ZEKIANXNonSemantic>(TypeCode::kNonSemanticDatum),
    Row<ZEKIANXNonSemanticGDT, ZEKIANXNonSemantic>(TypeCode::kNonSemanticGDT),
    Row<ZEKIANXCoordDim, ZEKIANXNonSemantic>(TypeCode::kCoordDim),
    Row<ZEKIANXEdgeOfUndefinedShape, ZEKIANXNonSemantic>(TypeCode::kEdgeOfUndefinedShape),
    Row<ZEKIANXTransitionSpecification, ZEKIANXNonSemantic>(TypeCode::kTransitionSpecification),
    Row<ZEKIANXCapture, ZEKIANXNonSemantic>(TypeCode::kCapture),
    Row<ZEKIANXDatumSimple, ZEKIANXDatum>(TypeCode::kDatumSimple),
    Row<ZEKIANXDatumTarget, ZEKIANXDatum>(TypeCode::kDatumTarget),
    Row<ZEKIANXStraightness, ZEKIANXForm>(TypeCode::kStraightness),
    Row<ZEKIANXFlatness, ZEKIANXForm>(TypeCode::kFlatness),
    Row<ZEKIANXCircularity, ZEKIANXForm>(TypeCode::kCircularity),
    Row<ZEKIANXCylindricity, ZEKIANXForm>(TypeCode::kCylindricity),
    Row<ZEKIANXProfileOfAnyLine, ZEKIANXForm>(TypeCode::kProfileOfAnyLine),
    Row<ZEKIANXProfileOfASurface, ZEKIANXForm>(TypeCode::kProfileOfASurface),
    Row<ZEKIANXLinearDimension, ZEKIANXDimension>(TypeCode::kLinearDimension),
    Row<ZEKIANXAngularDimension, ZEKIANXDimension>(TypeCode::kAngularDimension),
    Row<ZEKIANXSecondLinearDim, ZEKIANXDimension>(TypeCode::kSecondLinearDim),
    Row<ZEKIANXChamferDimension, ZEKIANXDimension>(TypeCode::kChamferDimension),
    Row<ZEKIANXBasicDim, ZEKIANXDimension>(TypeCode::kBasicDim),
    Row<ZEKIANXOrientedLinearDimension, ZEKIANXDimension>(TypeCode::kOrientedLinearDimension),
    Row<ZEKIANXOrientedAngularDimension, ZEKIANXDimension>(TypeCode::kOrientedAngularDimension),
    Row<ZEKIANXParallelism, ZEKIANXOrientation>(TypeCode::kParallelism),
    Row<ZEKIANXPerpendicularity, ZEKIANXOrientation>(TypeCode::kPerpendicularity),
    Row<ZEKIANXAngularity, ZEKIANXOrientation>(TypeCode::kAngularity),
    Row<ZEKIANXTruePosition, ZEKIANXPosition>(TypeCode::kTruePosition),
    Row<ZEKIANXPatternTruePos, ZEKIANXPosition>(TypeCode::kPatternTruePos),
    Row<ZEKIANXConcentricity, ZEKIANXPosition>(TypeCode::kConcentricity),
    Row<ZEKIANXSymmetry, ZEKIANXPosition>(TypeCode::kSymmetry),
    Row<ZEKIANXPositionOfAnyLine, ZEKIANXPosition>(TypeCode::kPositionOfAnyLine),
    Row<ZEKIANXPositionOfASurface, ZEKIANXPosition>(TypeCode::kPositionOfASurface),
    Row<ZEKIANXCircularRunOut, ZEKIANXRunOut>(TypeCode::kCircularRunOut),
    Row<ZEKIANXTotalRunOut, ZEKIANXRunOut>(TypeCode::kTotalRunOut),
    Row<ZEKIANXReferenceFrame, ZEKIANXReferenceFrame>(TypeCode::kReferenceFrame),
    Row<ZEKIANXRestrictedArea, ZEKIANXRestrictedArea>(TypeCode::kRestrictedArea),
    Row<ZEKIANXAttribute, ZEKIANXAttribute>(TypeCode::kAttribute),
    Row<ZEKIANXPoint, ZEKIANXGeometry>(TypeCode::kPoint),
    Row<ZEKIANXLine, ZEKIANXGeometry>(TypeCode::kLine),
    Row<ZEKIANXPlane, ZEKIANXGeometry>(TypeCode::kPlane),
    Row<ZEKIANXCircle, ZEKIANXGeometry>(TypeCode::kCircle),
    Row<ZEKIANXCylinder, ZEKIANXGeometry>(TypeCode::kCylinder),
    Row<ZEKINOLExtendedCylinder, ZEKIANXGeometry>(TypeCode::kExtendedCylinder),
};

// Built by the compiler, so a row whose code exceeds kUnknown would index past the array and stop
// the build. A greater code therefore needs a larger array first.
constexpr auto kByCode = [] {
  // Value initialisation leaves null pointers in the slots that no row fills. The array has 67
  // slots, for 0 to 66; 29 is one of the gaps.
  std::array<Mapping, TypeCode::kUnknown + 1> by_code{};
  for (const Mapping& mapping : kMappings) by_code[mapping.code] = mapping;
  return by_code;
}();

}  // namespace

HRESULT ZEKANXTypeMappingToolbox::GetTypeMapping(unsigned short code, const IID** type, const IID** family) {
  if (type == nullptr || family == nullptr) return E_INVALIDARG;
  // Code 5 gives the row of ZEKIANXDatumSimple and ZEKIANXDatum. Code 29 finds an empty slot and
  // code 67 lies beyond the array; both end with null pointers and E_FAIL. So does kUnknown, which
  // has a slot but no row.
  const Mapping mapping = code < kByCode.size() ? kByCode[code] : Mapping{};
  *type = mapping.type;
  *family = mapping.family;
  return mapping.type != nullptr ? S_OK : E_FAIL;
}

HRESULT ZEKANXTypeMappingToolbox::GetTypeMapping(const IID* type, const IID* family, unsigned short& code) {
  // Missing identifiers count as a pair without a code, hence E_FAIL and not the E_INVALIDARG of
  // the other overload. The code stays as the caller preset it: Describe in the stream services
  // starts with kUnknown and so writes 66.
  if (type == nullptr || family == nullptr) return E_FAIL;
  for (const Mapping& mapping : kMappings) {
    // Compares the identifiers by value, so the caller may pass copies. Both must match: a known
    // type under another family is not found.
    if (*mapping.type == *type && *mapping.family == *family) return Give(mapping.code, &code);
  }
  return E_FAIL;
}

// The rows come in table order, not sorted by code: kNoa, 30, stands fifth. The span views static
// storage and stays valid.
std::span<const Mapping> ZEKANXTypeMappingToolbox::All() { return kMappings; }
