/*
 * Carries the annotation sets of a document's root product over to a target shape, by way of a
 * text. Enrich finds the root product, prepares a service with source and targets, has the sets
 * written as text and builds a result set on the shape from it. The public operations wrap Enrich
 * and Clean in an allocation watch, so that a memory shortage on the way shows in their answer.
 * HasContainerForExposition uses the same lookups to tell beforehand whether there are sets.
 */
#include "module/services/exposition_delegation.h"
#include "platform/object/boundary.h"

#include "interfaces/exposition.h"
#include "interfaces/light_set.h"
#include "interfaces/set.h"
#include "platform/foundation/assertion.h"
#include "suite/services/components.h"
#include "suite/services/lists.h"
#include "suite/services/product_set_services.h"

ZEK_ASSERTIONS_OF(WUQEExpositionDelegationForNOLSetInZEKProduct)

namespace {

using Delegation = WUQEExpositionDelegationForNOLSetInZEKProduct;

/// Empty, after a report, when the product gives no list.
ZEKIANXList_var SetsOf(const ZEKBaseUnknown_var& product) {
  const ZEKIANXSetManager_var manager = product;
  if (!ZEK_CHECK_HANDLE(manager)) return {};
  ZEKIANXList_var sets;
  // The return value is not looked at; whether a list came back is what the next check goes by.
  manager->GetSets(sets.Out(), 0, 0, 0, 0);
  ZEK_CHECK_POINTER(sets);
  return sets;
}

/// Empty, after a report, when nothing could be written.
ZEKUnicodeString LightModelOf(ZEKIANXList* sets, const ZEKBaseUnknown_var& service) {
  ZEKINOLLightModelWriter_var writer;
  if (!ZEK_CHECK_SUCCESS(ZEKNOLInstantiateComponentBase(kLightModelWriter, writer))) return {};
  ZEKBaseUnknown_var first_set;
  ZEKUnicodeString text;
  // A failed write is reported but does not end the function, so the caller has to judge by the
  // text, which Enrich refuses when it is empty.
  ZEK_CHECK_SUCCESS(writer->WriteSets(sets, first_set, text, service));
  return text;
}

/// The shape has its set by now, so a result that cannot be updated does not fail the exposition.
void Update(ZEKINOLResultFeature& result) {
  // Declared outside the try block, so it lives through the update and also while an error is
  // being flushed.
  const ZEKGeometricCompatibilityContext context;
  try {
    ZEKBaseUnknown_var set;
    result.Update(set.Out());
  } catch (const ZEKError& error) {
    Flush(error);
  }
}

/// The light set that the shape keeps; empty when it keeps none.
IUnknown_var ExposedSetOf(const ZEKBaseUnknown_var& shape) {
  IUnknown_var set;
  if (const ZEKIANXLightModelHandler_var handler{shape}) handler->GetLightSet(set.Out());
  return set;
}

// Fails when the service cannot be made, when building fails, or when building succeeds but hands
// out no result. The update that follows has no say in the answer as far as a ZEKError goes, since
// Update catches it; other exceptions pass through.
HRESULT BuildResultSet(const ZEKUnicodeString& text, const ZEKBaseUnknown_var& shape) {
  ZEKINOLResultSetBuilder_var builder;
  ZEK_REQUIRE_SUCCESS(ZEKNOLInstantiateComponentBase(kResultSetBuilder, builder));
  ZEKINOLResultFeature_var result;
  int annotation_count = 0;
  ZEK_REQUIRE_SUCCESS(builder->BuildResultSet(shape, 0, result.Out(), text, annotation_count));
  ZEK_REQUIRE_POINTER(result);
  Update(*result);
  return S_OK;
}

}  // namespace

ZEK_DEFINE_CLASS(WUQEExpositionDelegationForNOLSetInZEKProduct, WUQIExpositionDelegation, "NOLSetInZEKProduct")
ZEK_EXPORT_BOA(WUQIExpositionDelegation, WUQEExpositionDelegationForNOLSetInZEKProduct)

Delegation::WUQEExpositionDelegationForNOLSetInZEKProduct(ZEKObject* extended) : Extension(extended) {}

WUQEExpositionDelegationForNOLSetInZEKProduct::~WUQEExpositionDelegationForNOLSetInZEKProduct() = default;

ZEKBaseUnknown* Delegation::CreateItself() try {
  ZEK_CALL;
  return ZEK_ANSWER(ZEKAllocate<Delegation>(ZEKAllocationKind::Component));
}
ZEK_BOUNDARY_AS({})

ZEKBaseUnknown_var Delegation::GiveDocRootProduct(const ZEKDocument& document) try {
  ZEK_CALL;
  const ZEKIDocRoots_var holder = document.GetImpl();
  if (!ZEK_CHECK_HANDLE(holder)) return {};
  const auto roots = holder->GetRoots();
  // The list counts from 1, so index 1 is the first root. The checks run from left to right, which
  // keeps a null list from being asked whether it is empty.
  return ZEK_ANSWER(ZEK_CHECK_POINTER(roots) && ZEK_CHECK(!roots->IsEmpty()) ? (*roots)[1] : nullptr);
}
ZEK_BOUNDARY_AS({})

ZEKBoolean Delegation::HasContainerForExposition(const ZEKDocument* document) try {
  ZEK_CALL;
  if (!ZEK_CHECK_POINTER(document)) return 0;
  const ZEKBaseUnknown_var product = GiveDocRootProduct(*document);
  return ZEK_CHECK_HANDLE(product) && CountOf(SetsOf(product)) > 0 ? 1 : 0;
}
ZEK_BOUNDARY_AS({})

// Work that runs out of memory on the way is not answered as done. What the result-set service did to the target stays
// done, but a result set that it made there is cleaned away again.

HRESULT Delegation::EnrichWithApplicativeInformation(ZEKWkbLifeCycleRootsBag& /*bag*/, ZEKDocument* document,
                                                     ZEKBaseUnknown_var& target_product,
                                                     ZEKBaseUnknown_var& target_shape) try {
  ZEK_CALL;
  const ZEKAllocationWatch watch;
  // Read before Enrich runs, since only a comparison tells a new set from an old one. If the shape
  // kept set A and still keeps A after memory ran out, nothing is cleaned; if it kept none and now
  // keeps B, B is removed.
  const IUnknown_var before = ExposedSetOf(target_shape);
  const HRESULT result = Enrich(document, target_product, target_shape);
  if (watch.Failed() && ExposedSetOf(target_shape) != before) Clean(target_shape);
  return watch.Answer(result);
}
ZEK_BOUNDARY

HRESULT Delegation::Enrich(ZEKDocument* document, ZEKBaseUnknown_var& target_product,
                           ZEKBaseUnknown_var& target_shape) try {
  ZEK_CALL;
  if (!ZEK_CHECK_POINTER(document)) return S_OK;
  const ZEKBaseUnknown_var product = GiveDocRootProduct(*document);
  ZEK_REQUIRE_HANDLE(product);

  const auto service = Make<ZEKANXResultSetFromW5PrdSetServices>();
  ZEK_REQUIRE_SUCCESS(service->SetSourceProduct(product));
  ZEK_REQUIRE_SUCCESS(service->SetTargetProduct(target_product));
  ZEK_REQUIRE_SUCCESS(service->SetTargetShape(target_shape));
  // Comes after the target has been set and before the sets are listed, so the old links go even
  // when the product turns out to have no list of sets.
  ZEK_REQUIRE_SUCCESS(service->CleanLinksInTarget());

  const ZEKIANXList_var sets = SetsOf(product);
  // A missing list and an empty one part ways here: without a list there is nothing to expose and
  // the answer is S_OK, while a list with no entries fails the requirement below.
  if (!sets) return S_OK;
  ZEK_REQUIRE(CountOf(sets) > 0);
  const ZEKUnicodeString text = LightModelOf(sets, service);
  ZEK_REQUIRE(!text.IsEmpty());
  return BuildResultSet(text, target_shape);
}
ZEK_BOUNDARY

HRESULT Delegation::CleanPrivateRep(ZEKBaseUnknown_var& target_shape) try {
  ZEK_CALL;
  const ZEKAllocationWatch watch;
  return watch.Answer(Clean(target_shape));
}
ZEK_BOUNDARY

HRESULT Delegation::Clean(ZEKBaseUnknown_var& target_shape) try {
  ZEK_CALL;
  // A fresh service that knows only the shape, so cleaning depends on nothing that an earlier
  // Enrich has set up.
  const auto service = Make<ZEKANXResultSetFromW5PrdSetServices>();
  ZEK_REQUIRE_SUCCESS(service->SetTargetShape(target_shape));
  ZEK_REQUIRE_SUCCESS(service->CleanTarget());
  return S_OK;
}
ZEK_BOUNDARY
