// The size modifiers, auxiliary features and failures of an annotation, as lists of texts.
#include "interfaces/dimension.h"
#include "interfaces/failure.h"
#include "interfaces/tolerance.h"
#include "module/generator/model_builder.h"
#include "platform/foundation/assertion.h"
#include "platform/foundation/number_text.h"
#include "platform/object/boundary.h"

// Turns what an annotation points to or reports into texts in the caller's lists. The size and
// auxiliary readers look objects up with `PositionOf` and append a fixed number of texts, so a
// missing value becomes an empty text and not a shorter list. The failure reader empties its two
// lists first and then fills them in step. An annotation without the interface asked for is no
// error: the result is S_OK and nothing is appended.
ZEK_ASSERTIONS_OF(ZEKANXLightModelBuilderBase)

namespace {

// The values are passed to `GetModifiers` to select the limit, so they are part of that call and
// not free to change.
enum SizeLimit { kUpperLimit = 0, kLowerLimit = 1 };

// Modifiers at positions 3 and 8 give "3 8"; a limit without modifiers gives an empty text.
ZEKUnicodeString ModifierPositions(ZEKINOLISOSizesModifiers& size, SizeLimit limit, const ZEKRawCollPV& annotations) {
  ZEKListValZEKBaseUnknown_var modifiers;
  size.GetModifiers(limit, modifiers);
  ZEKUnicodeString text;
  for (int index = 1; index <= modifiers.Size(); ++index) {
    const int position = PositionOf(modifiers[index], annotations);
    // A null or unexported modifier is reported and skipped, so 0 never enters the text and the
    // remaining modifiers are still written.
    if (!ZEK_CHECK_HANDLE(modifiers[index]) || !ZEK_CHECK(position != 0)) continue;
    AppendNumber(text, position);
    if (index < modifiers.Size()) text += u' ';
  }
  return text;
}

}  // namespace

HRESULT ZEKANXLightModelBuilderBase::ExtractISOSizesModifiers(const ZEKBaseUnknown_var& annotation,
                                                              const ZEKRawCollPV& annotations,
                                                              ZEKListValZEKUnicodeString& texts) const try {
  ZEK_CALL;
  ZEK_REQUIRE_HANDLE(annotation);
  ZEK_REQUIRE(!annotations.IsEmpty());
  if (const ZEKINOLISOSizesModifiers_var size{annotation}) {
    // Both texts are appended even when empty, because only their order tells the limits apart: a
    // single modifier at position 6 on the lower limit gives "" and then "6".
    texts.Append(ModifierPositions(*size, kUpperLimit, annotations));
    texts.Append(ModifierPositions(*size, kLowerLimit, annotations));
  }
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightModelBuilderBase::ExtractAuxiliaryFeatures(const ZEKBaseUnknown_var& annotation,
                                                              const ZEKRawCollPV& annotations,
                                                              const ZEKRawCollPV& geometries,
                                                              ZEKListValZEKUnicodeString& texts) const try {
  ZEK_CALL;
  ZEK_REQUIRE_HANDLE(annotation);
  // One collection may be empty, since the angle geometry is looked up in `geometries` and the
  // other four features in `annotations`.
  ZEK_REQUIRE(!annotations.IsEmpty() || !geometries.IsEmpty());
  using Indicator = ZEKIANXToleranceAuxFeatIndicator;
  const Var<Indicator> indicator{annotation};
  if (!indicator) return S_OK;

  // The handle decides, not the getter's result: no feature gives an empty text, while a feature
  // that is not exported gives "0".
  const auto append = [&](HRESULT (Indicator::*getter)(ZEKBaseUnknown_var&), const ZEKRawCollPV& exported) {
    ZEKBaseUnknown_var feature;
    (indicator.Get()->*getter)(feature);
    texts.Append(feature ? NumberText(PositionOf(feature, exported)) : ZEKUnicodeString());
  };
  constexpr int kFeatureCount = 5;
  texts.Reserve(texts.Size() + kFeatureCount);
  // The place in the list is all that identifies a feature, so these calls must keep their order.
  // An orientation datum at 4 and a collection datum at 9 give "4", "", "", "", "9".
  append(&Indicator::GetOrientationPlaneDF, annotations);
  append(&Indicator::GetOrientationPlaneAngleCG, geometries);
  append(&Indicator::GetOrientationPlaneAngleTED, annotations);
  append(&Indicator::GetIntersectionPlaneDF, annotations);
  append(&Indicator::GetCollectionPlaneDF, annotations);
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightModelBuilderBase::ExtractFailures(const ZEKBaseUnknown_var& annotation,
                                                     ZEKListValZEKUnicodeString& descriptions,
                                                     ZEKListValZEKUnicodeString& criticities) const try {
  ZEK_CALL;
  ZEK_REQUIRE_HANDLE(annotation);
  // Cleared before the publisher is looked for, so that an annotation without one does not keep
  // the texts of an earlier call.
  descriptions.RemoveAll();
  criticities.RemoveAll();
  const ZEKI3QRFailurePublisher_var publisher{annotation};
  if (!publisher) return S_OK;
  ZEKListValZEKI3VKFailureComponent_var failures;
  ZEK_REQUIRE_SUCCESS(publisher->GetFailureComponents(failures));

  for (const ZEKI3VKFailureComponent_var& failure : failures) {
    ZEKUnicodeString description;
    // A failure without a readable description is left out of both lists; one whose criticity
    // cannot be read stays, with "0".
    if (!ZEK_CHECK_HANDLE(failure) || !ZEK_CHECK_SUCCESS(failure->GetDescription(description))) continue;
    int criticity = 0;
    if (!ZEK_CHECK_SUCCESS(failure->GetCriticity(criticity))) criticity = 0;
    // Both appends come after all reading, so that an index means the same failure in either list.
    descriptions.Append(std::move(description));
    criticities.Append(NumberText(criticity));
  }
  return S_OK;
}
ZEK_BOUNDARY
