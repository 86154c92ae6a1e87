// The standards and default specifications of an annotation set.
#include "interfaces/default_specifications.h"
#include "interfaces/set.h"
#include "module/generator/model_builder.h"
#include "platform/foundation/assertion.h"
#include "platform/object/boundary.h"
#include "platform/object/dictionary.h"
#include "suite/services/reference_standard.h"

ZEK_ASSERTIONS_OF(ZEKANXLightModelBuilderBase)

namespace {

/// Code, year and title.
constexpr int kTextsPerStandard = 3;
constexpr float kSymbolSize = 10;

void ReadFiltering(const ZEKIANXSetISODefaultSpecifications& defaults, ZEKANXFeatureFilteringScope scope,
                   ZEKBoolean& applied, ZEKUnicodeString& filter) {
  if (SUCCEEDED(defaults.GetGDTFeatureFilteringApplication(scope, applied)) && applied != 0) {
    defaults.GetGDTFeatureFiltering(scope, filter);
  }
}

}  // namespace

HRESULT ZEKANXLightModelBuilderBase::ExtractAnnotSetStandards(ZEKBaseUnknown* set,
                                                              ZEKListValZEKBaseUnknown_var& standards) const try {
  ZEK_CALL;
  ZEK_REQUIRE_POINTER(set);
  const ZEKINOLSet_var annotation_set{set};
  ZEK_REQUIRE_HANDLE(annotation_set);
  ZEKListValZEKUnicodeString texts;
  annotation_set->GetReferenceStandards(texts);
  ZEK_REQUIRE(texts.Size() % kTextsPerStandard == 0);
  for (int first = 1; first <= texts.Size(); first += kTextsPerStandard) {
    standards.Append(Make<ZEKANXAnnotSetReferenceStd>(texts[first], texts[first + 1], texts[first + 2]));
  }
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightModelBuilderBase::ExtractISODefaultSpec(
    ZEKBaseUnknown* set, ZEKRep** linear_rep, ZEKRep** angular_rep, ZEKUnicodeString& form_association,
    ZEKBoolean& filters_all, ZEKUnicodeString& all_filter, ZEKBoolean& filters_form, ZEKUnicodeString& form_filter,
    ZEKBoolean& filters_orientation, ZEKUnicodeString& orientation_filter, ZEKBoolean& filters_location,
    ZEKUnicodeString& location_filter, ZEKListValZEKBaseUnknown_var& linear_parameters,
    ZEKListValZEKBaseUnknown_var& angular_parameters, ZEKBoolean& has_specifications) const try {
  ZEK_CALL;
  ZEK_REQUIRE_POINTER(set);
  const ZEKIANXSetISODefaultSpecifications_var defaults{set};
  has_specifications = defaults ? 1 : 0;
  if (!defaults) return S_OK;

  auto linear = ZEKANXLinearSizeOperatorISO::None;
  ZEK_REQUIRE_SUCCESS(defaults->GetLinearSizeOperator(linear));
  const auto services = CreateComponent<ZEKIANXISOSpecServices>("ZEKEANXISOSpecServices");
  ZEK_REQUIRE_HANDLE(services);
  ZEK_REQUIRE_SUCCESS(services->LinearSizeOperatorToString(linear, linear_parameters));
  ZEK_REQUIRE_SUCCESS(services->BuildDefaultSpecRep(linear_parameters, linear_rep, kSymbolSize));

  auto angular = ZEKANXAngularSizeOperatorISO::None;
  ZEK_REQUIRE_SUCCESS(defaults->GetAngularSizeOperator(angular));
  ZEK_REQUIRE_SUCCESS(services->AngularSizeOperatorToString(angular, angular_parameters));
  ZEK_REQUIRE_SUCCESS(services->BuildDefaultSpecRep(angular_parameters, angular_rep, kSymbolSize));

  auto association = ZEKANXISO1101CapitalizedSymb::None;
  ZEK_REQUIRE_SUCCESS(defaults->GetFormAssociationDefaultSpecElement(association));
  ZEK_REQUIRE_SUCCESS(services->ISO1101SymbolToString(association, form_association));

  using Scope = ZEKANXFeatureFilteringScope;
  ReadFiltering(*defaults, Scope::All, filters_all, all_filter);
  ReadFiltering(*defaults, Scope::Form, filters_form, form_filter);
  ReadFiltering(*defaults, Scope::Orientation, filters_orientation, orientation_filter);
  ReadFiltering(*defaults, Scope::Location, filters_location, location_filter);
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightModelBuilderBase::ExtractShifTolZoneThumbnailImageName(ZEKINOLSet* set, ZEKUnicodeString& name) const
    try {
  ZEK_CALL;
  ZEK_REQUIRE_HANDLE(set);
  const HRESULT result = set->GetShiftTolZoneThumbnailImageName(name);
  ZEK_REQUIRE_SUCCESS(result);
  return result;
}
ZEK_BOUNDARY
