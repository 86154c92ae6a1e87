#pragma once

#include <utility>

#include "platform/object/handle.h"

/// Passes a call on to another interface of the same object; E_FAIL when the object does not answer it.
template <class Interface, class... Parameters, class... Arguments>
HRESULT Forward(IUnknown* object, HRESULT (Interface::*operation)(Parameters...), Arguments&&... arguments) {
  const Var<Interface> answer{object};
  return answer ? (answer.Get()->*operation)(std::forward<Arguments>(arguments)...) : E_FAIL;
}
