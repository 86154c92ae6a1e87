// The positions, from 1, of the lists of texts that the generator hands to the element writers.
//
//   ZEKListValZEKUnicodeString values = MakeValueList(ViewValue::kCount);
//   values[ViewValue::kName] = name;
#pragma once

#include <cstddef>
#include <vector>

#include "platform/foundation/collections.h"

/// A list of that many empty texts.
inline ZEKListValZEKUnicodeString MakeValueList(int size) {
  return ZEKListValZEKUnicodeString(std::vector<ZEKUnicodeString>(static_cast<std::size_t>(size)));
}

struct SetValue {
  enum : int {
    kName = 1,
    kStandard,
    kType,
    kStatus,
    kUuid,
    kAttributes,
    kContextType,
    kSpecificationType,
    kParentStandard,
    kCount = kParentStandard,
  };
};

struct AnnotationValue {
  enum : int {
    kType = 1,
    kValue,
    kName,
    kId,
    kDefault,
    kReferenceFrame,
    kStatus,
    kUuid,
    kAttributes,
    kAssociated,
    kSubType,
    kHasRepPositions,  ///< "1" when the four that follow exist
    kFirstQuadrant,
    kSecondQuadrant,
    kThirdQuadrant,
    kFourthQuadrant,
    kLeastCount = kAttributes,
    kCount = kSubType,
    kCountWithRepPositions = kFourthQuadrant,
  };
};

struct AuxiliaryFeatureValue {
  enum : int {
    kOrientationPlaneDatum = 1,
    kOrientationPlaneAngleGeometry,
    kOrientationPlaneAngleDimension,
    kIntersectionPlaneDatum,
    kCollectionPlaneDatum,
    kCount = kCollectionPlaneDatum,
  };
};

struct RestrictedAreaValue {
  enum : int { kUpperLimit = 1, kLowerLimit, kCount = kLowerLimit };
};

struct CaptureValue {
  enum : int {
    kId = 1,
    kActiveView,
    kClipping,
    kName,
    kUuid,
    kAttributes,
    kGeometries,
    kCaptures,
    kActiveViewState,
    kInstanceManagement,
    kRepresentationManagement,
    kCount = kRepresentationManagement,
  };
};

struct CameraValue {
  enum : int {
    kOrigin = 1,
    kSight,
    kUp,
    kTarget,
    kAngle,
    kZoom,
    kType,
    kNature,
    kInternalMode,
    kInternalOrigin,
    kInternalSight,
    kInternalUp,
    kInternalTarget,
    kCount = kNature,
    kCountWithInternal = kInternalTarget,
  };
};

struct ViewValue {
  enum : int { kType = 1, kName, kId, kUuid, kAttributes, kCount = kAttributes };
};

struct PlaneValue {
  enum : int { kOrigin = 1, kNormal, kDirection, kCount = kDirection };
};

/// Any number of points; the last entry holds the indexes of the views.
struct SectionValue {
  enum : int { kInverted = 1, kOrigin, kNormal, kFirstPoint };
};

struct CircleValue {
  enum : int { kCenter = 1, kRadius, kCount = kRadius };
};

struct ReframeValue {
  enum : int { kCornerX = 1, kCornerY, kWidth, kLength, kCount = kLength };
};

struct TTRSValue {
  enum : int { kName = 1, kId, kUuid, kCount = kUuid };
};

struct GeometryValue {
  enum : int { kType = 1, kName, kId, kStatus, kAttributes, kUuid, kTTRS, kRepresentedTTRS, kCount = kRepresentedTTRS };
};

struct ReferenceFrameValue {
  enum : int { kName = 1, kId, kAttributes, kUuid, kStatus, kCount = kStatus };
};

struct AttributeValue {
  enum : int { kType = 1, kName, kId, kStatus, kUuid, kCategory, kParameter, kTTRS, kLeastCount = kParameter };
};

struct ShowHideValue {
  enum : int { kName = 1, kId, kThumbnailType, kCount = kThumbnailType };
};
