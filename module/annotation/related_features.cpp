// The stateless extensions through which a light annotation names other objects: auxiliary features, principal and
// complementary features, and ISO size modifiers.

#include "interfaces/annotation.h"
#include "interfaces/dimension.h"
#include "interfaces/light_annotation.h"
#include "interfaces/tolerance.h"
#include "platform/foundation/assertion.h"
#include "platform/object/allocator.h"
#include "platform/object/binding.h"
#include "platform/object/boundary.h"

namespace {

using LightData = ZEKIANXLightAnnotation;

/// Passes a query on to the light kernel. An object without annotation data has nothing to give, which is no failure.
template <class Class, class... Parameters, class... Arguments>
HRESULT AskKernel(Class& extension, HRESULT (LightData::*query)(Parameters...), Arguments&... arguments) {
  // The check in the next statement picks this local up by its name, so a failed query is reported
  // under the extension that asked and not under this shared helper. Renaming it would cut that
  // link.
  const char* const kAssertionSource = Class::ClassName();  // NOLINT(readability-identifier-naming)
  // Without annotation data the query is skipped and the arguments stay as the caller passed them,
  // still with S_OK. Callers that must know whether something was found therefore have to look at
  // the output as well. A query that fails is reported and leaves through the macro.
  if (const ZEKIANXLightAnnotation_var data{&extension}) ZEK_REQUIRE_SUCCESS((data.Get()->*query)(arguments...));
  return S_OK;
}

class ZEKEANXLightToleranceAuxFeatIndicator : public StatelessExtension<> {
  ZEK_CLASS(ZEKEANXLightToleranceAuxFeatIndicator, ZEKBaseUnknown, "ZEKANXLightANX")
  static constexpr ENUMTypeOfClass kBindingKind = ENUMTypeOfClass::ChainedTie;
  using Extension::Extension;
};

// The getters differ only in the kernel query they hand to `Find`, which turns a missing feature
// into E_FAIL.
struct AuxiliaryFeatures : Tie<ZEKIANXToleranceAuxFeatIndicator, ZEKEANXLightToleranceAuxFeatIndicator> {
  HRESULT GetOrientationPlaneDF(ZEKBaseUnknown_var& datum) override try {
    ZEK_CALL;
    return Find(&LightData::GetOrientationPlaneDF, datum);
  }
  ZEK_BOUNDARY
  HRESULT GetOrientationPlaneAngleCG(ZEKBaseUnknown_var& geometry) override try {
    ZEK_CALL;
    return Find(&LightData::GetOrientationPlaneAngleCG, geometry);
  }
  ZEK_BOUNDARY
  HRESULT GetOrientationPlaneAngleTED(ZEKBaseUnknown_var& basic_dimension) override try {
    ZEK_CALL;
    return Find(&LightData::GetOrientationPlaneAngleTED, basic_dimension);
  }
  ZEK_BOUNDARY
  HRESULT GetIntersectionPlaneDF(ZEKBaseUnknown_var& datum) override try {
    ZEK_CALL;
    return Find(&LightData::GetIntersectionPlaneDF, datum);
  }
  ZEK_BOUNDARY
  HRESULT GetCollectionPlaneDF(ZEKBaseUnknown_var& datum) override try {
    ZEK_CALL;
    return Find(&LightData::GetCollectionPlaneDF, datum);
  }
  ZEK_BOUNDARY

 private:
  /// The handle is not emptied first: one that held an object and is not written still gives S_OK.
  HRESULT Find(HRESULT (LightData::*query)(ZEKBaseUnknown_var&), ZEKBaseUnknown_var& feature) {
    // A failed query returns here, before the handle is looked at. When the annotation has no
    // data, the query counts as successful, and an empty handle then becomes E_FAIL in the next
    // line.
    ZEK_RETURN_IF_FAILED(AskKernel(Target(), query, feature));
    return feature ? S_OK : E_FAIL;
  }
};

class ZEKENOLLightComplementaryFeature : public StatelessExtension<> {
  ZEK_CLASS(ZEKENOLLightComplementaryFeature, ZEKBaseUnknown, "ZEKANXLightANX")
  static constexpr ENUMTypeOfClass kBindingKind = ENUMTypeOfClass::ChainedTie;
  using Extension::Extension;
};

struct ComplementaryFeature : Tie<ZEKINOLComplementaryFeature, ZEKENOLLightComplementaryFeature> {
  HRESULT GetPrincipalFeature(ZEKBaseUnknown_var& feature) override try {
    ZEK_CALL;
    // S_OK does not promise a feature here: without annotation data the caller's handle is left as
    // it was. `HasPrincipalFeature` allows for this.
    return AskKernel(Target(), &LightData::GetPrincipalFeature, feature);
  }
  ZEK_BOUNDARY
  bool HasPrincipalFeature() override try {
    ZEK_CALL;
    ZEKBaseUnknown_var feature;
    // Both tests are needed, since the getter also succeeds when there is nothing to give. The
    // local handle starts empty, so only a feature written by this call can make the answer true.
    return SUCCEEDED(GetPrincipalFeature(feature)) && feature;
  }
  // A bool has no room for an error code, so an exception ends as `{}`, which is false.
  ZEK_BOUNDARY_AS({})
};

class ZEKENOLLightPrincipalFeature : public StatelessExtension<> {
  ZEK_CLASS(ZEKENOLLightPrincipalFeature, ZEKBaseUnknown, "ZEKANXLightANX")
  static constexpr ENUMTypeOfClass kBindingKind = ENUMTypeOfClass::ChainedTie;
  using Extension::Extension;
};

struct PrincipalFeature : Tie<ZEKINOLPrincipalFeature, ZEKENOLLightPrincipalFeature> {
  HRESULT GetComplementaryFeatures(ZEKListValZEKBaseUnknown_var& features) override try {
    ZEK_CALL;
    // The watch has to start before the kernel is asked. Started later, it would miss an
    // allocation that failed while the list was being gathered, and a shortened list would pass
    // for the whole one.
    const ZEKAllocationWatch watch;
    // The kernel fills this local list, so a query that fails halfway leaves the caller's list
    // alone.
    ZEKListValZEKBaseUnknown_var found;
    ZEK_RETURN_IF_FAILED(AskKernel(Target(), &LightData::GetComplementaryFeatures, found));
    return watch.AppendTo(features, std::move(found));
  }
  ZEK_BOUNDARY
  bool HasComplementaryFeatures() override try {
    ZEK_CALL;
    ZEKListValZEKBaseUnknown_var features;
    // An annotation without data gives S_OK and an empty list, hence the second test.
    return SUCCEEDED(GetComplementaryFeatures(features)) && !features.IsEmpty();
  }
  ZEK_BOUNDARY_AS({})
};

class ZEKENOLLightISOSizesModifiers : public StatelessExtension<> {
  ZEK_CLASS(ZEKENOLLightISOSizesModifiers, ZEKBaseUnknown, "ZEKANXLightANX")
  using Extension::Extension;
};

// One body serves two interfaces of the same extension: one is exported with this template
// directly, the other through `SizeModifiers`, which adds the getters for both groups together.
template <class Interface>
struct SizeModifierAnswers : Tie<Interface, ZEKENOLLightISOSizesModifiers> {
  HRESULT GetModifiers(int group, ZEKListValZEKBaseUnknown_var& modifiers) override try {
    ZEK_CALL;
    const ZEKAllocationWatch watch;
    ZEKListValZEKBaseUnknown_var found;
    // `this->` is required because the base class depends on the template parameter. The group
    // goes to the kernel as it came, without a range check here.
    ZEK_RETURN_IF_FAILED(AskKernel(this->Target(), &LightData::GetISOSizesModifiers, group, found));
    return watch.AppendTo(modifiers, std::move(found));
  }
  ZEK_BOUNDARY
};

struct SizeModifiers : SizeModifierAnswers<ZEKIANXISOSizesModifiers> {
  HRESULT GetAllModifiers(ZEKListValZEKBaseUnknown_var& modifiers) override try {
    ZEK_CALL;
    // Both groups are gathered before either is handed out.
    const ZEKAllocationWatch watch;
    ZEKListValZEKBaseUnknown_var found;
    ZEK_RETURN_IF_FAILED(GetModifiers(0, found));
    // GetModifiers appends, so this call keeps what group 0 gave and puts group 1 behind it. With
    // two modifiers in group 0 and one in group 1, the caller receives three in that order; if
    // group 1 fails, the caller receives none, not the first two.
    ZEK_RETURN_IF_FAILED(GetModifiers(1, found));
    return watch.AppendTo(modifiers, std::move(found));
  }
  ZEK_BOUNDARY
  HRESULT GetAllModifiersAt24(ZEKListValZEKBaseUnknown_var& modifiers) override try {
    ZEK_CALL;
    // A second slot of the interface with the same answer, kept as a plain forward so that the two
    // cannot drift apart.
    return GetAllModifiers(modifiers);
  }
  ZEK_BOUNDARY
};

}  // namespace

ZEK_EXPORT_TIE(ZEKIANXToleranceAuxFeatIndicator, ZEKEANXLightToleranceAuxFeatIndicator, AuxiliaryFeatures)
ZEK_EXPORT_TIE(ZEKINOLComplementaryFeature, ZEKENOLLightComplementaryFeature, ComplementaryFeature)
ZEK_EXPORT_TIE(ZEKINOLPrincipalFeature, ZEKENOLLightPrincipalFeature, PrincipalFeature)
ZEK_EXPORT_TIE(ZEKINOLISOSizesModifiers, ZEKENOLLightISOSizesModifiers, SizeModifierAnswers<ZEKINOLISOSizesModifiers>)
ZEK_EXPORT_TIE(ZEKIANXISOSizesModifiers, ZEKENOLLightISOSizesModifiers, SizeModifiers)
