#pragma once

#include <optional>

#include "platform/object/base_unknown.h"

/// Whether an identifier, which may be null, is that of one of the interfaces.
template <class... Interfaces>
constexpr bool IsOneOf(const IID* iid) {
  return iid != nullptr && ((*iid == Interfaces::kIID) || ...);
}

/// The type and family interfaces of an object; null when its type code maps to nothing.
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

// Every query of a light annotation asks for its classification. These two say what its `ZEKIANXSemanticValidity`
// would, without making a binding and a list each time.

/// Nothing for any other object.
std::optional<Classification> ClassifyLightAnnotation(ZEKBaseUnknown* object);
bool IsValidModifier(const IID& iid, ZEKBaseUnknown* light_annotation, const Classification& kind);
