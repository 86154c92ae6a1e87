#pragma once

#include "platform/object/object.h"

/// Carries the annotation sets of a product over to a result set. Given to the generator in place of an import
/// manager, it makes every geometric element a link to the component that holds it.
class ZEK_SUITE_API ZEKANXResultSetFromW5PrdSetServices : public ZEKObject {
  ZEK_DECLARE_CLASS(ZEKANXResultSetFromW5PrdSetServices)

  /// The relation to the component that holds the element, and the element's paths inside it, each appended as a
  /// `ZEKRawCollint` that the caller deletes. E_FAIL for an element that no component holds.
  HRESULT GetRelIdAndGeomPathIdFromRGE(const ZEKBaseUnknown_var& rge, int& relation_id, ZEKRawCollPV* paths);

  /// The root product of the document that holds the sets. E_INVALIDARG for an object that is in no document.
  HRESULT SetSourceProduct(const ZEKBaseUnknown_var& product);
  /// E_INVALIDARG for an object that is no PLM component.
  HRESULT SetTargetProduct(const ZEKBaseUnknown_var& product);
  /// The representation that is to keep the result set. E_INVALIDARG for an object that cannot keep one.
  HRESULT SetTargetShape(const ZEKBaseUnknown_var& shape);

  /// Gives the shape the relations of the source, under the same ids. E_FAIL until the source and both targets are set.
  HRESULT CarryLinksToTarget();
  /// Removes the relations of the shape. E_FAIL without a shape.
  HRESULT CleanLinksInTarget();
  /// Removes its set too.
  HRESULT CleanTarget();

 private:
  ZEKBaseUnknown_var source_product_, target_product_, target_shape_;
};
