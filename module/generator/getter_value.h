#pragma once

#include <type_traits>

#include "platform/object/handle.h"

/// What a getter leaves in its output, whatever its result: the preset when it writes nothing or the handle is empty.
template <class Interface, class Value>
Value GetterValue(const Var<Interface>& source, HRESULT (Interface::*getter)(Value*),
                  std::type_identity_t<Value> preset = {}) {
  if (source) (source.Get()->*getter)(&preset);
  return preset;
}

/// The same for any object, which is first asked for the getter's interface.
template <class Interface, class Value>
Value GetterValue(ZEKBaseUnknown* object, HRESULT (Interface::*getter)(Value*)) {
  return GetterValue(Var<Interface>(object), getter);
}
