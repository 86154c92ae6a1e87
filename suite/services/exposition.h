// The exposition framework. The stand-in knows one kind of content: the annotation sets of a product.
#pragma once

#include "interfaces/set.h"
#include "platform/plm/exposition.h"

/// The root of a product document, which owns the product's annotation sets.
class ZEK_SUITE_API ZEKRootProduct : public Object<ZEKIANXSetManager, ZEKILinkableObject> {
  ZEK_DECLARE_CLASS(ZEKRootProduct)
  /// A new root, owned by the document.
  static ZEKRootProduct& AddTo(ZEKDocument& document);

  void AddSet(ZEKBaseUnknown_var set) { sets_.Append(std::move(set)); }
  HRESULT GetSets(ZEKIANXList** sets, int = 0, int = 0, int = 0, int = 0) override;
  ZEKDocument* GetDocument() override { return document_.Get(); }

 private:
  Weak<ZEKDocument> document_;
  ZEKListValZEKBaseUnknown_var sets_;
};

/// The delegation for annotation sets; empty when no loaded module supplies one.
ZEK_SUITE_API WUQIExpositionDelegation_var AnnotationSetDelegation();

/// Carries the content of the document over to the targets. S_FALSE when there is nothing to carry.
ZEK_SUITE_API HRESULT ExposeDocument(ZEKDocument& document, ZEKBaseUnknown_var target_product,
                                     ZEKBaseUnknown_var target_shape);
