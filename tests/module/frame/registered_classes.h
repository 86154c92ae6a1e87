// What the module is expected to register, class by class, in the order of its table.
#pragma once

#include "platform/object/meta_class.h"

namespace registered {

using enum ENUMTypeOfClass;

struct Class {
  const char* name;
  ENUMTypeOfClass kind;
  ENUMTypeOfClass tie_kind;
  const char* late_types;
  /// One word per entry: "new" for creation by name, "BOA:" and an interface, or the interface of a TIE.
  const char* entries;
};

inline constexpr Class kClasses[] = {
    {"ZEKE3VKFailurePublisherOnLightANX", DataExtension, Tie, "ZEKANXLightANX",
     "ZEKI3QRFailurePublisher ZEKIANXLightFailurePublisher"},
    {"ZEKE3VKLightFailureComponent", Component, Tie, "ZEKNull",
     "new ZEKI3VKFailureComponent ZEKIANXLightFailureComponent"},
    {"ZEKEAliasANXLight", StatelessExtension, Tie,
     "ZEKANXLightANX ZEKANXLightSet ZEKANXLightView ZEKANXLightTTRS ZEKANXLightRefFrame ZEKANXLightCapture "
     "ZEKANXLightCG ZEKANXLightFake ZEKANXLightAttribute",
     "BOA:ZEKIAlias"},
    {"ZEKECCPableANXLight", StatelessExtension, Tie,
     "ZEKANXLightANX ZEKANXLightView ZEKANXLightRefFrame ZEKANXLightCapture ZEKANXLightCG ZEKANXLightAttribute",
     "BOA:ZEKICCPable"},
    {"ZEKECutAndPastableANXLight", StatelessExtension, Tie,
     "ZEKANXLightANX ZEKANXLightView ZEKANXLightRefFrame ZEKANXLightCapture ZEKANXLightCG ZEKANXLightAttribute",
     "BOA:ZEKICutAndPastable"},
    {"ZEKEDMUURLLinkLight", DataExtension, Tie, "ZEKANXLightANX ZEKANXLightCapture ZEKANXLightView ZEKANXLightCG",
     "BOA:ZEKIDMUURLLink"},
    {"ZEKENOLCaptureCameraInternalLight", CodeExtension, ChainedTie, "ZEKANXLightCapture",
     "ZEKINOLCaptureCameraInternal"},
    {"ZEKENOLCaptureCompExtLinksLight", StatelessExtension, Tie, "ZEKANXLightCapture",
     "BOA:ZEKINOLCaptureCompExtLinks"},
    {"ZEKENOLGeomCompExtLinksLight", StatelessExtension, Tie, "ZEKANXLightTTRS", "BOA:ZEKINOLGeomCompExtLinks"},
    {"ZEKENOLLightClippingView", StatelessExtension, Tie, "ZEKANXLightView", "BOA:ZEKINOLClippingView"},
    {"ZEKENOLLightComplementaryFeature", StatelessExtension, ChainedTie, "ZEKANXLightANX",
     "ZEKINOLComplementaryFeature"},
    {"ZEKENOLLightHyperlink", Component, Tie, "ZEKNull", "BOA:ZEKINOLHyperlink"},
    {"ZEKENOLLightHyperlinksManager", DataExtension, Tie,
     "ZEKANXLightANX ZEKANXLightCapture ZEKANXLightView ZEKANXLightCG ZEKANXLightSet ZEKANXResultSet",
     "ZEKINOLHyperlinksCompExtLinks ZEKINOLHyperlinksSetCompExtLinks BOA:ZEKINOLHyperlinksManager"},
    {"ZEKENOLLightISOSizesModifiers", StatelessExtension, Tie, "ZEKANXLightANX",
     "ZEKINOLISOSizesModifiers ZEKIANXISOSizesModifiers"},
    {"ZEKENOLLightPrincipalFeature", StatelessExtension, ChainedTie, "ZEKANXLightANX", "ZEKINOLPrincipalFeature"},
    {"ZEKEANXCaptureLight", DataExtension, ChainedTie, "ZEKANXLightCapture", "ZEKIANXCapture ZEKINOLCapture"},
    {"ZEKEANXExtractionViewLight", DataExtension, Tie, "ZEKANXLightView", "ZEKIANXExtractionView"},
    {"ZEKEANXLightAttribute", StatelessExtension, Tie, "ZEKANXLightAttribute ZEKANXLightAttributeStructuralNode",
     "ZEKIANXAttribute"},
    {"ZEKEANXLightAttributeANX", StatelessExtension, Tie, "ZEKANXLightAttribute", "ZEKIANXComponent ZEKIANX"},
    {"ZEKEANXLightDefaultSpecifications", DataExtension, ChainedTie, "ZEKANXLightSet ZEKANXResultSet",
     "ZEKIANXLightDefaultSpecifications"},
    {"ZEKEANXLightGeometry", StatelessExtension, Tie, "ZEKANXLightCG",
     "ZEKIANXComponent ZEKIANXGeometry ZEKINOLGeometry ZEKINOLExtendedCylinder ZEKIANXAssociatedBasicDim"},
    {"ZEKEANXLightModel", CodeExtension, Tie, "ZEKANXLightANX", "ZEKIANXComponent ZEKIANX"},
    {"ZEKEANXLightModelFactoryAdvanced", DataExtension, Tie, "ZEKANXLightContainer",
     "ZEKIANXLightModelFactoryAdvanced"},
    {"ZEKEANXLightModelHandleKWBInstance", DataExtension, ChainedTie,
     "ORBMLKWBInstance QWDMemKSMRepInstance QWDMemKSMRepReference ZEKQWDPLMSpecializedEntity "
     "ZEKQWDMemPLMSpecializedEntity_PLMComponent",
     "ZEKIANXLightModelHandler"},
    {"ZEKEANXLightModelItf", DataExtension, Tie, "ZEKANXLightANX",
     "ZEKIANXOrientation ZEKINOLDefaultAnnotation ZEKIANXParallelism ZEKIANXAssociatedRefFrame "
     "ZEKIANXPerpendicularity ZEKIANXToleranceZone ZEKIANXAngularity ZEKINOLToleranceZone ZEKIANXPosition "
     "ZEKIANXTruePosition ZEKIANXDimensionLimits ZEKIANXConcentricity ZEKINOLDimensionValues ZEKIANXSymmetry "
     "ZEKIANXFreeState ZEKIANXPositionOfAnyLine ZEKIANXDimensionPattern ZEKIANXPositionOfASurface "
     "ZEKIANXToleranceUnitBasisValue ZEKIANXRunOut ZEKIANXTotalRunOut ZEKIANXAssociatedBasicDim "
     "ZEKIANXIndividualElementControl ZEKIANXCircularRunOut ZEKIANXThreadGeometrySpecification "
     "ZEKIANXNonSemanticDimension ZEKIANXReciprocity ZEKIANXDimension ZEKIANXStatisticalTolerancing "
     "ZEKIANXLinearDimension ZEKIANXIndependency ZEKIANXAngularDimension ZEKIANXEnvelopCondition "
     "ZEKIANXSecondLinearDim ZEKIANXCompositeTolerance ZEKIANXChamferDimension ZEKIANXProjectedToleranceZone "
     "ZEKIANXShiftedProfileTolerance ZEKIANXBasicDim ZEKIANXOrientedLinearDimension ZEKIANXMaterialCondition "
     "ZEKIANXOrientedAngularDimension ZEKIANXControledRadius ZEKIANXDatum ZEKIANXAssociatedTextVisu "
     "ZEKIANXDatumSimple ZEKIANXRestrictedArea ZEKINOLRestrictedArea ZEKINOLDatumSimple ZEKINOLConsumable "
     "ZEKIANXDatumTarget ZEKINOLDatumTarget ZEKIANXNonSemantic ZEKIANXForm ZEKIANXText ZEKIANXStraightness "
     "ZEKIANXFlagNote ZEKIANXFlatness ZEKIANXNoa ZEKIANXCircularity ZEKIANXCylindricity ZEKINOLNoa "
     "ZEKIANXProfileOfAnyLine ZEKIANXRoughness ZEKIANXProfileOfASurface ZEKIANXDefaultAnnotation "
     "ZEKIANXPatternTruePos"},
    {"ZEKEANXLightSetISODefaultSpecifications", StatelessExtension, Tie, "ZEKANXLightSet ZEKANXResultSet",
     "ZEKIANXSetISODefaultSpecifications ZEKINOLSetISODefaultSpecifications"},
    {"ZEKEANXLightTextContent", DataExtension, ChainedTie, "ZEKANXLightANX",
     "ZEKIANXTextContent ZEKIANXSetTextContent"},
    {"ZEKEANXLightToleranceAuxFeatIndicator", StatelessExtension, ChainedTie, "ZEKANXLightANX",
     "ZEKIANXToleranceAuxFeatIndicator"},
    {"ZEKEANXLightView", CodeExtension, Tie, "ZEKANXLightView", "ZEKIANXView"},
    {"ZEKEANXOrderGroupLight", StatelessExtension, ChainedTie, "ZEKANXLightANX", "ZEKIANXOrderGroup"},
    {"ZEKEANXReferenceFrameLight", CodeExtension, Tie, "ZEKANXLightRefFrame",
     "ZEKIANXReferenceFrame ZEKIANX ZEKIANXComponent ZEKIANXAssociatedBasicDim"},
    {"ZEKEANXSemanticValidityLight", CodeExtension, Tie,
     "ZEKANXLightANX ZEKANXLightRefFrame ZEKANXLightCG ZEKANXLightAttribute", "ZEKIANXSemanticValidity"},
    {"ZEKEANXSetLight", DataExtension, ChainedTie, "ZEKANXLightSet",
     "ZEKINOLSet ZEKINOLSemanticStandards ZEKINOLTechnoAttributesProvider ZEKIANXComponent ZEKIANXSet"},
    {"ZEKEANXSpecialTextANXLight", CodeExtension, Tie, "ZEKANXLightANX", "ZEKIANXSpecialText"},
    {"ZEKETTRSLight", CodeExtension, Tie, "ZEKANXLightTTRS", "ZEKITTRS ZEKINOLTTRS"},
    {"ZEKNOLResultSetServices", Component, Tie, "ZEKNOLResultSetServices", "new ZEKINOLResultSetServices"},
    {"ZEKLightNOLLightIDServices", Component, Tie, "Null", "new ZEKINOLLightIDServices"},
    {"ZEKANXLXRCrossHighlight", Component, Tie, "ZEKANXLXRCrossHighlight", "new ZEKINOLCrossHighlightMngt"},
    {"ZEKANXLightServicesBase", Component, Tie, "ZEKANXLightServicesBase", "new ZEKINOLLightServices"},
    {"ZEKANXLightTTRSServicesImpl", Component, Tie, "ZEKANXLightTTRSServicesImpl",
     "new ZEKIANXTTRSServices ZEKINOLTTRSServices"},
    {"WUQEExpositionDelegationForNOLSetInZEKProduct", DataExtension, Tie, "NOLSetInZEKProduct",
     "BOA:WUQIExpositionDelegation"},
};

}  // namespace registered
