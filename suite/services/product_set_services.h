#pragma once

#include "platform/object/object.h"

/// Carries the annotation sets of a product over to a result set. Given to the generator in place of an import
/// manager, it makes every geometric element a link to the component that holds it.
class ZEK_SUITE_API ZEKANXResultSetFromW5PrdSetServices : public ZEKObject {
  ZEK_DECLARE_CLASS(ZEKANXResultSetFromW5PrdSetServices)

  /// The relation to the component that holds the element, and the element's paths inside it, each appended as a
  /// `ZEKRawCollint` that the caller deletes. E_FAIL for an element that no component holds.
  HRESULT GetRelIdAndGeomPathIdFromRGE(const ZEKBaseUnknown_var& rge, int& relation_id, ZEKRawCollPV* paths);
};
