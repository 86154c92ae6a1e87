#pragma once

#include "platform/foundation/unicode_string.h"
#include "platform/object/interface.h"

ZEK_HANDLES(ZEKIAlias)

/// The name under which the user knows an object.
class ZEKIAlias : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIAlias)
  virtual void SetAlias(const ZEKUnicodeString& /*name*/) {}
  virtual ZEKUnicodeString GetAlias() { return {}; }
};
