#pragma once

#include "platform/object/binding.h"
#include "platform/plm/exposition.h"

/// Exposes the annotation sets of a product document: their light model becomes a result set of the target shape.
class ZEK_MODULE_API WUQEExpositionDelegationForNOLSetInZEKProduct : public DataExtension<WUQExpositionDelegationAdp> {
  ZEK_DECLARE_CLASS(WUQEExpositionDelegationForNOLSetInZEKProduct)
  explicit WUQEExpositionDelegationForNOLSetInZEKProduct(ZEKObject* extended = nullptr);
  ~WUQEExpositionDelegationForNOLSetInZEKProduct() override;
  /// A new instance that extends no object, counted.
  static ZEKBaseUnknown* CreateItself();

  /// 1 when the root product of the document holds at least one annotation set; 0, which cannot tell, also when
  /// memory runs out while its sets are listed.
  ZEKBoolean HasContainerForExposition(const ZEKDocument* document) override;
  /// S_OK also when there is no document, or its root keeps no sets; E_UNEXPECTED when work that has begun fails.
  HRESULT EnrichWithApplicativeInformation(ZEKWkbLifeCycleRootsBag& bag, ZEKDocument* document,
                                           ZEKBaseUnknown_var& target_product,
                                           ZEKBaseUnknown_var& target_shape) override;
  /// Removes the result set and its links from the shape.
  HRESULT CleanPrivateRep(ZEKBaseUnknown_var& target_shape) override;

 private:
  /// The work of the two operations of that name, which answer E_OUTOFMEMORY when memory ran out on the way.
  HRESULT Enrich(ZEKDocument* document, ZEKBaseUnknown_var& target_product, ZEKBaseUnknown_var& target_shape);
  HRESULT Clean(ZEKBaseUnknown_var& target_shape);
  /// The first root; empty, after a report, when there is none.
  static ZEKBaseUnknown_var GiveDocRootProduct(const ZEKDocument& document);
};
