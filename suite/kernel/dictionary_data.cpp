// Which interfaces a light object answers. The module binds every annotation interface to every light annotation and
// exports the conditions that sort them out; this file attaches those by name, and binds the type interfaces that the
// module leaves to the kernel.
#include "interfaces/annotation.h"
#include "interfaces/datum.h"
#include "interfaces/default_specifications.h"
#include "interfaces/dimension.h"
#include "interfaces/geometry.h"
#include "interfaces/text.h"
#include "interfaces/tolerance.h"
#include "interfaces/view.h"
#include "platform/object/binding.h"
#include "suite/kernel/light_annotation.h"
#include "suite/kernel/light_geometry.h"
#include "suite/services/type_mapping.h"

/// An application interface is answered when its `ZEKIANX` twin is.
extern "C" ZEK_EXPORT int ZEKANXLightCondTwin(ZEKBaseUnknown* object, const IID& iid) {
  // The condition is asked with the application interface and passes the question on to its twin.
  // It knows two pairs; any other interface attached to it gets 0 until a branch is added.
  if (iid == ZEKINOLToleranceZone::kIID) return Answers<ZEKIANXToleranceZone>(object);
  return iid == ZEKINOLNoa::kIID && Answers<ZEKIANXNoa>(object);
}

/// An annotation without the flag must not answer it, or it would be written out again as consumable.
extern "C" ZEK_EXPORT int ZEKANXLightCondConsumable(ZEKBaseUnknown* object, const IID& /*iid*/) {
  const auto* annotation = ZEKSysDynamicCast<ZEKANXLightANX>(object);
  // The test is against kAbsent and not for truth, so a flag that is present counts whatever its
  // value.
  return annotation != nullptr && annotation->consumable != ZEKANXLightANX::kAbsent;
}

namespace {

// Conditions are attached by the names of a module and a function in it. These are plain strings,
// so the compiler does not notice a misspelt or renamed one.
constexpr const char* kModule = "ZEKANXLightModelBase";
constexpr const char* kSuite = ZEK_MODULE_NAME;
constexpr const char* kAnnotation = "ZEKANXLightANX";

// The fold makes one AttachCondition call per interface, in the order listed:
// Attach<ZEKINOLToleranceZone, ZEKINOLNoa> makes two calls with the same condition. One function
// can serve a whole list because it receives the interface id that is asked for.
template <class... Interfaces>
void Attach(const char* late_type, const char* module, const char* condition) {
  (ZEKFillDictionary::AttachCondition(late_type, Interfaces::kIID, module, condition), ...);
}

// Translates the object's type code into an interface id and compares it with the one asked for.
// Only the exact type counts: the family is fetched because the mapping call has an output for it,
// but it plays no part in the answer.
int IsOfType(ZEKBaseUnknown* object, const IID& iid) {
  const IID* type = nullptr;
  const IID* family = nullptr;
  // An unchecked cast, so this condition may be registered only for classes that derive from
  // ZEKANXLightObject.
  const unsigned short code = static_cast<ZEKANXLightObject*>(ObjectOf(object))->type;
  // `type` is null until the mapping succeeds, so success must be tested before it is
  // dereferenced. A code without a mapping answers 0.
  return SUCCEEDED(ZEKANXTypeMappingToolbox::GetTypeMapping(code, &type, &family)) && *type == iid;
}

// Unlike Attach, this also supplies the tie that implements each interface, with IsOfType as its
// condition.
template <class Class, class... Interfaces>
void AnswerByType() {
  (RegisterTie<Tie<Interfaces, Class>>(IsOfType), ...);
}

void AttachAnnotationConditions() {
  // The interfaces that say what an annotation is. The lists below are mostly about what it has in
  // addition, and use other conditions.
  Attach<ZEKIANXNonSemantic, ZEKIANXText, ZEKIANXFlagNote, ZEKIANXRoughness, ZEKIANXNoa, ZEKIANXNonSemanticDimension,
         ZEKIANXDatum, ZEKIANXDatumSimple, ZEKIANXDatumTarget, ZEKIANXForm, ZEKIANXStraightness, ZEKIANXFlatness,
         ZEKIANXCircularity, ZEKIANXCylindricity, ZEKIANXProfileOfAnyLine, ZEKIANXProfileOfASurface, ZEKIANXDimension,
         ZEKIANXLinearDimension, ZEKIANXAngularDimension, ZEKIANXSecondLinearDim, ZEKIANXChamferDimension,
         ZEKIANXBasicDim, ZEKIANXOrientedLinearDimension, ZEKIANXOrientedAngularDimension, ZEKIANXOrientation,
         ZEKIANXParallelism, ZEKIANXPerpendicularity, ZEKIANXAngularity, ZEKIANXPosition, ZEKIANXTruePosition,
         ZEKIANXPatternTruePos, ZEKIANXConcentricity, ZEKIANXSymmetry, ZEKIANXPositionOfAnyLine,
         ZEKIANXPositionOfASurface, ZEKIANXRunOut, ZEKIANXCircularRunOut, ZEKIANXTotalRunOut>(kAnnotation, kModule,
                                                                                              "ZEKANXLightCondType");
  Attach<ZEKIANXRestrictedArea, ZEKINOLRestrictedArea>(kAnnotation, kModule, "ZEKANXLightCondBehaviorForRA");
  Attach<ZEKIANXAssociatedRefFrame, ZEKIANXToleranceZone, ZEKIANXFreeState, ZEKIANXToleranceUnitBasisValue,
         ZEKIANXAssociatedBasicDim, ZEKIANXIndividualElementControl, ZEKIANXThreadGeometrySpecification,
         ZEKIANXReciprocity, ZEKIANXStatisticalTolerancing, ZEKIANXCompositeTolerance, ZEKIANXProjectedToleranceZone,
         ZEKIANXShiftedProfileTolerance, ZEKIANXMaterialCondition, ZEKIANXDimensionLimits, ZEKIANXDimensionPattern,
         ZEKIANXIndependency, ZEKIANXEnvelopCondition, ZEKIANXControledRadius, ZEKIANXAssociatedTextVisu,
         ZEKINOLDimensionValues, ZEKINOLDatumTarget, ZEKINOLDatumSimple>(kAnnotation, kModule,
                                                                         "ZEKANXLightCondBehavior");
  Attach<ZEKIANXToleranceAuxFeatIndicator, ZEKIANXISOSizesModifiers, ZEKINOLISOSizesModifiers>(
      kAnnotation, kModule, "ZEKANXLightCondBehaviorForANX");
  Attach<ZEKIANXDefaultAnnotation, ZEKINOLDefaultAnnotation>(kAnnotation, kModule, "ZEKANXLightCondTypeDefAnnot");
  Attach<ZEKIANXSpecialText>(kAnnotation, kModule, "ZEKEANXSpecialTextLightCond");
  // These two conditions are the functions exported above, hence kSuite instead of kModule. Their
  // extern "C" linkage keeps the exported names equal to these strings.
  Attach<ZEKINOLToleranceZone, ZEKINOLNoa>(kAnnotation, kSuite, "ZEKANXLightCondTwin");
  Attach<ZEKINOLConsumable>(kAnnotation, kSuite, "ZEKANXLightCondConsumable");
}

// Exists for its constructor, which does all the attaching and binding as a side effect.
struct DictionaryData {
  DictionaryData() {
    AttachAnnotationConditions();
    Attach<ZEKINOLExtendedCylinder>("ZEKANXLightCG", kModule, "ZEKANXLightCondType");
    Attach<ZEKIANXExtractionView>("ZEKANXLightView", kModule, "ZEKEANXExtractionViewLightCond");
    Attach<ZEKIANXSetISODefaultSpecifications, ZEKINOLSetISODefaultSpecifications>(
        "ZEKANXLightSet", kModule, "ZEKANXLightSetISODefaultSpecCondBehavior");

    // None of these interfaces appears in the lists of AttachAnnotationConditions; here they get
    // tie and condition together. Point, line, plane, circle and cylinder follow in the same way
    // for geometry, whereas the extended cylinder only has a condition attached.
    AnswerByType<ZEKANXLightANX, ZEKIANXWeld, ZEKIANXNonSemanticTarget, ZEKIANXNonSemanticDatum, ZEKIANXNonSemanticGDT,
                 ZEKIANXCoordDim, ZEKIANXEdgeOfUndefinedShape, ZEKIANXTransitionSpecification>();
    AnswerByType<ZEKANXLightCG, ZEKIANXPoint, ZEKIANXLine, ZEKIANXPlane, ZEKIANXCircle, ZEKIANXCylinder>();
  }
};

// Constructed during static initialisation; nothing refers to it afterwards.
const DictionaryData dictionary_data;

}  // namespace
