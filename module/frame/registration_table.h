// The entries of the registration table, in order. The includer defines TIE(interface, class), BOA(interface, class),
// COMPONENT(class) and INTERFACE(interface), so this file has no include guard.

TIE(ZEKI3QRFailurePublisher, ZEKE3VKFailurePublisherOnLightANX)
TIE(ZEKIANXLightFailurePublisher, ZEKE3VKFailurePublisherOnLightANX)

COMPONENT(ZEKE3VKLightFailureComponent)
TIE(ZEKI3VKFailureComponent, ZEKE3VKLightFailureComponent)
TIE(ZEKIANXLightFailureComponent, ZEKE3VKLightFailureComponent)

BOA(ZEKIAlias, ZEKEAliasANXLight)

BOA(ZEKICCPable, ZEKECCPableANXLight)

BOA(ZEKICutAndPastable, ZEKECutAndPastableANXLight)

BOA(ZEKIDMUURLLink, ZEKEDMUURLLinkLight)

TIE(ZEKINOLCaptureCameraInternal, ZEKENOLCaptureCameraInternalLight)

BOA(ZEKINOLCaptureCompExtLinks, ZEKENOLCaptureCompExtLinksLight)

BOA(ZEKINOLGeomCompExtLinks, ZEKENOLGeomCompExtLinksLight)

BOA(ZEKINOLClippingView, ZEKENOLLightClippingView)

TIE(ZEKINOLComplementaryFeature, ZEKENOLLightComplementaryFeature)

BOA(ZEKINOLHyperlink, ZEKENOLLightHyperlink)

TIE(ZEKINOLHyperlinksCompExtLinks, ZEKENOLLightHyperlinksManager)
TIE(ZEKINOLHyperlinksSetCompExtLinks, ZEKENOLLightHyperlinksManager)
BOA(ZEKINOLHyperlinksManager, ZEKENOLLightHyperlinksManager)

TIE(ZEKINOLISOSizesModifiers, ZEKENOLLightISOSizesModifiers)
TIE(ZEKIANXISOSizesModifiers, ZEKENOLLightISOSizesModifiers)

TIE(ZEKINOLPrincipalFeature, ZEKENOLLightPrincipalFeature)

TIE(ZEKIANXCapture, ZEKEANXCaptureLight)
TIE(ZEKINOLCapture, ZEKEANXCaptureLight)

TIE(ZEKIANXExtractionView, ZEKEANXExtractionViewLight)

TIE(ZEKIANXAttribute, ZEKEANXLightAttribute)

TIE(ZEKIANXComponent, ZEKEANXLightAttributeANX)
TIE(ZEKIANX, ZEKEANXLightAttributeANX)

TIE(ZEKIANXLightDefaultSpecifications, ZEKEANXLightDefaultSpecifications)

TIE(ZEKIANXComponent, ZEKEANXLightGeometry)
TIE(ZEKIANXGeometry, ZEKEANXLightGeometry)
TIE(ZEKINOLGeometry, ZEKEANXLightGeometry)
TIE(ZEKINOLExtendedCylinder, ZEKEANXLightGeometry)
TIE(ZEKIANXAssociatedBasicDim, ZEKEANXLightGeometry)

TIE(ZEKIANXComponent, ZEKEANXLightModel)
TIE(ZEKIANX, ZEKEANXLightModel)

TIE(ZEKIANXLightModelFactoryAdvanced, ZEKEANXLightModelFactoryAdvanced)

TIE(ZEKIANXLightModelHandler, ZEKEANXLightModelHandleKWBInstance)

TIE(ZEKIANXOrientation, ZEKEANXLightModelItf)
TIE(ZEKINOLDefaultAnnotation, ZEKEANXLightModelItf)
TIE(ZEKIANXParallelism, ZEKEANXLightModelItf)
TIE(ZEKIANXAssociatedRefFrame, ZEKEANXLightModelItf)
TIE(ZEKIANXPerpendicularity, ZEKEANXLightModelItf)
TIE(ZEKIANXToleranceZone, ZEKEANXLightModelItf)
TIE(ZEKIANXAngularity, ZEKEANXLightModelItf)
TIE(ZEKINOLToleranceZone, ZEKEANXLightModelItf)
TIE(ZEKIANXPosition, ZEKEANXLightModelItf)
TIE(ZEKIANXTruePosition, ZEKEANXLightModelItf)
TIE(ZEKIANXDimensionLimits, ZEKEANXLightModelItf)
TIE(ZEKIANXConcentricity, ZEKEANXLightModelItf)
TIE(ZEKINOLDimensionValues, ZEKEANXLightModelItf)
TIE(ZEKIANXSymmetry, ZEKEANXLightModelItf)
TIE(ZEKIANXFreeState, ZEKEANXLightModelItf)
TIE(ZEKIANXPositionOfAnyLine, ZEKEANXLightModelItf)
TIE(ZEKIANXDimensionPattern, ZEKEANXLightModelItf)
TIE(ZEKIANXPositionOfASurface, ZEKEANXLightModelItf)
TIE(ZEKIANXToleranceUnitBasisValue, ZEKEANXLightModelItf)
TIE(ZEKIANXRunOut, ZEKEANXLightModelItf)
TIE(ZEKIANXTotalRunOut, ZEKEANXLightModelItf)
TIE(ZEKIANXAssociatedBasicDim, ZEKEANXLightModelItf)
TIE(ZEKIANXIndividualElementControl, ZEKEANXLightModelItf)
TIE(ZEKIANXCircularRunOut, ZEKEANXLightModelItf)
TIE(ZEKIANXThreadGeometrySpecification, ZEKEANXLightModelItf)
TIE(ZEKIANXNonSemanticDimension, ZEKEANXLightModelItf)
TIE(ZEKIANXReciprocity, ZEKEANXLightModelItf)
TIE(ZEKIANXDimension, ZEKEANXLightModelItf)
TIE(ZEKIANXStatisticalTolerancing, ZEKEANXLightModelItf)
TIE(ZEKIANXLinearDimension, ZEKEANXLightModelItf)
TIE(ZEKIANXIndependency, ZEKEANXLightModelItf)
TIE(ZEKIANXAngularDimension, ZEKEANXLightModelItf)
TIE(ZEKIANXEnvelopCondition, ZEKEANXLightModelItf)
TIE(ZEKIANXSecondLinearDim, ZEKEANXLightModelItf)
TIE(ZEKIANXCompositeTolerance, ZEKEANXLightModelItf)
TIE(ZEKIANXChamferDimension, ZEKEANXLightModelItf)
TIE(ZEKIANXProjectedToleranceZone, ZEKEANXLightModelItf)
TIE(ZEKIANXShiftedProfileTolerance, ZEKEANXLightModelItf)
TIE(ZEKIANXBasicDim, ZEKEANXLightModelItf)
TIE(ZEKIANXOrientedLinearDimension, ZEKEANXLightModelItf)
TIE(ZEKIANXMaterialCondition, ZEKEANXLightModelItf)
TIE(ZEKIANXOrientedAngularDimension, ZEKEANXLightModelItf)
TIE(ZEKIANXControledRadius, ZEKEANXLightModelItf)
TIE(ZEKIANXDatum, ZEKEANXLightModelItf)
TIE(ZEKIANXAssociatedTextVisu, ZEKEANXLightModelItf)
TIE(ZEKIANXDatumSimple, ZEKEANXLightModelItf)
TIE(ZEKIANXRestrictedArea, ZEKEANXLightModelItf)
TIE(ZEKINOLRestrictedArea, ZEKEANXLightModelItf)
TIE(ZEKINOLDatumSimple, ZEKEANXLightModelItf)
TIE(ZEKINOLConsumable, ZEKEANXLightModelItf)
TIE(ZEKIANXDatumTarget, ZEKEANXLightModelItf)
TIE(ZEKINOLDatumTarget, ZEKEANXLightModelItf)
TIE(ZEKIANXNonSemantic, ZEKEANXLightModelItf)
TIE(ZEKIANXForm, ZEKEANXLightModelItf)
TIE(ZEKIANXText, ZEKEANXLightModelItf)
TIE(ZEKIANXStraightness, ZEKEANXLightModelItf)
TIE(ZEKIANXFlagNote, ZEKEANXLightModelItf)
TIE(ZEKIANXFlatness, ZEKEANXLightModelItf)
TIE(ZEKIANXNoa, ZEKEANXLightModelItf)
TIE(ZEKIANXCircularity, ZEKEANXLightModelItf)
TIE(ZEKIANXCylindricity, ZEKEANXLightModelItf)
TIE(ZEKINOLNoa, ZEKEANXLightModelItf)
TIE(ZEKIANXProfileOfAnyLine, ZEKEANXLightModelItf)
TIE(ZEKIANXRoughness, ZEKEANXLightModelItf)
TIE(ZEKIANXProfileOfASurface, ZEKEANXLightModelItf)
TIE(ZEKIANXDefaultAnnotation, ZEKEANXLightModelItf)
TIE(ZEKIANXPatternTruePos, ZEKEANXLightModelItf)

TIE(ZEKIANXSetISODefaultSpecifications, ZEKEANXLightSetISODefaultSpecifications)
TIE(ZEKINOLSetISODefaultSpecifications, ZEKEANXLightSetISODefaultSpecifications)

TIE(ZEKIANXTextContent, ZEKEANXLightTextContent)
TIE(ZEKIANXSetTextContent, ZEKEANXLightTextContent)

TIE(ZEKIANXToleranceAuxFeatIndicator, ZEKEANXLightToleranceAuxFeatIndicator)

TIE(ZEKIANXView, ZEKEANXLightView)

TIE(ZEKIANXOrderGroup, ZEKEANXOrderGroupLight)

TIE(ZEKIANXReferenceFrame, ZEKEANXReferenceFrameLight)
TIE(ZEKIANX, ZEKEANXReferenceFrameLight)
TIE(ZEKIANXComponent, ZEKEANXReferenceFrameLight)
TIE(ZEKIANXAssociatedBasicDim, ZEKEANXReferenceFrameLight)

TIE(ZEKIANXSemanticValidity, ZEKEANXSemanticValidityLight)

TIE(ZEKINOLSet, ZEKEANXSetLight)
TIE(ZEKINOLSemanticStandards, ZEKEANXSetLight)
TIE(ZEKINOLTechnoAttributesProvider, ZEKEANXSetLight)
TIE(ZEKIANXComponent, ZEKEANXSetLight)
TIE(ZEKIANXSet, ZEKEANXSetLight)

TIE(ZEKIANXSpecialText, ZEKEANXSpecialTextANXLight)

TIE(ZEKITTRS, ZEKETTRSLight)
TIE(ZEKINOLTTRS, ZEKETTRSLight)

COMPONENT(ZEKNOLResultSetServices)
TIE(ZEKINOLResultSetServices, ZEKNOLResultSetServices)

COMPONENT(ZEKLightNOLLightIDServices)
TIE(ZEKINOLLightIDServices, ZEKLightNOLLightIDServices)

COMPONENT(ZEKANXLXRCrossHighlight)
TIE(ZEKINOLCrossHighlightMngt, ZEKANXLXRCrossHighlight)

COMPONENT(ZEKANXLightServicesBase)
TIE(ZEKINOLLightServices, ZEKANXLightServicesBase)

COMPONENT(ZEKANXLightTTRSServicesImpl)
TIE(ZEKIANXTTRSServices, ZEKANXLightTTRSServicesImpl)
TIE(ZEKINOLTTRSServices, ZEKANXLightTTRSServicesImpl)

BOA(WUQIExpositionDelegation, WUQEExpositionDelegationForNOLSetInZEKProduct)

INTERFACE(ZEKIANXLightFailurePublisher)
INTERFACE(ZEKIANXLightFailureComponent)
INTERFACE(ZEKIANXLight)
INTERFACE(ZEKIANXLightFake)
INTERFACE(ZEKIANXLightView)
INTERFACE(ZEKIANXLightSet)
INTERFACE(ZEKINOLHyperlinksSetCompExtLinks)
INTERFACE(ZEKIANXLightDefaultSpecifications)
INTERFACE(ZEKIANXSetTextContent)
INTERFACE(ZEKIANXLightModelHandler)
INTERFACE(ZEKIANXLightRGE)
