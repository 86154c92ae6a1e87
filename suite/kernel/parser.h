#pragma once

#include "interfaces/light_set.h"

/// Rebuilds light objects from a light document, which it does not trust.
class ZEK_SUITE_API ZEKANXLightParserUtil {
 public:
  /// Replaces the content of `set` by the document's, the set's own hyperlinks and hidden text included; an empty
  /// handle receives a new light set. When `container` has
  /// a model handler, that becomes the set's, and keeps the set unless it keeps one already.
  /// E_FAIL, with the reason in the error log and the set as it was, for a text that is no light document;
  /// E_OUTOFMEMORY, the same way, when memory runs out while it is read.
  HRESULT GenerateLightModelFromBase(const ZEKUnicodeString& text, ZEKBaseUnknown* container,
                                     ZEKIANXLightSet_var& set) const;
};
