// The 16-bit type codes of the light model, and the type and family interfaces that each stands for.
#pragma once

#include <span>

#include "platform/foundation/export.h"
#include "platform/foundation/result.h"
#include "platform/object/iid.h"

/// Documents store these numbers.
struct TypeCode {
  enum Value : unsigned short {
    kText = 1,
    kFlagNote = 2,
    kRoughness = 3,
    kWeld = 4,
    kDatumSimple = 5,
    kDatumTarget = 6,
    kStraightness = 7,
    kFlatness = 8,
    kCircularity = 9,
    kCylindricity = 10,
    kProfileOfAnyLine = 11,
    kLinearDimension = 12,
    kAngularDimension = 13,
    kSecondLinearDim = 14,
    kChamferDimension = 15,
    kBasicDim = 16,
    kProfileOfASurface = 17,
    kParallelism = 18,
    kPerpendicularity = 19,
    kAngularity = 20,
    kTruePosition = 21,
    kPatternTruePos = 22,
    kConcentricity = 23,
    kSymmetry = 24,
    kPositionOfAnyLine = 25,
    kPositionOfASurface = 26,
    kCircularRunOut = 27,
    kTotalRunOut = 28,
    kNoa = 30,
    kReferenceFrame = 32,
    kRestrictedArea = 33,
    kNonSemanticDimension = 34,
    kOrientedLinearDimension = 37,
    kOrientedAngularDimension = 38,
    kNonSemanticTarget = 39,
    kNonSemanticDatum = 40,
    kNonSemanticGDT = 41,
    kCoordDim = 42,
    kEdgeOfUndefinedShape = 43,
    kTransitionSpecification = 44,
    kCapture = 45,
    kAttribute = 47,
    kPoint = 50,
    kLine = 51,
    kPlane = 52,
    kCircle = 53,
    kCylinder = 54,
    kExtendedCylinder = 55,
    kUnknown = 66,  ///< what an object gets whose type the mapping does not know
  };
};

class ZEK_SUITE_API ZEKANXTypeMappingToolbox {
 public:
  struct Mapping {
    TypeCode::Value code;
    const IID* type;
    const IID* family;
  };

  /// The static identifiers of a code. E_FAIL, and two null pointers, for a code that maps to nothing.
  static HRESULT GetTypeMapping(unsigned short code, const IID** type, const IID** family);
  /// The code of a pair. E_FAIL, the code untouched, for a pair that has none.
  static HRESULT GetTypeMapping(const IID* type, const IID* family, unsigned short& code);
  static std::span<const Mapping> All();
};
