#pragma once

#include "interfaces/light_object.h"

/// Writes a light object's 16-bit type code. E_FAIL for a null output or an object that is no light object.
template <class Number>
HRESULT GiveTypeCode(IUnknown* light_object, Number* output) {
  const ZEKIANXLight_var light{light_object};
  if (!light) return E_FAIL;
  unsigned short code = 0;
  light->GetType(&code);
  return Give(code, output, E_FAIL);
}
