#pragma once

#include "platform/object/base_unknown.h"

/// Whether an identifier, which may be null, is that of one of the interfaces.
template <class... Interfaces>
constexpr bool IsOneOf(const IID* iid) {
  return iid != nullptr && ((*iid == Interfaces::kIID) || ...);
}

/// The type and family interfaces of an object; both null unless both are known.
struct Classification {
  const IID* type = nullptr;
  const IID* family = nullptr;

  template <class... Types>
  bool IsOfType() const {
    return IsOneOf<Types...>(type);
  }
  template <class... Families>
  bool IsOfFamily() const {
    return IsOneOf<Families...>(family);
  }
};

// What the `ZEKIANXSemanticValidity` of an object says. Every query of a light annotation asks for it, so a light
// annotation's answer is made here, by the very code that its extension answers with, without a binding and a list
// each time; any other object is asked.

Classification ClassificationOf(ZEKBaseUnknown* object);
/// Whether the interface is one of the object's valid modifiers; its type and family are none.
bool IsValidModifier(ZEKBaseUnknown* object, const IID& iid);
