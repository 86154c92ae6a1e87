#pragma once

#include "interfaces/dimension.h"
#include "suite/exact/objects.h"

namespace exact {

/// The binding of an interface that annotations with one kind of values answer.
template <class Interface, class Kind>
struct With : Tie<Interface, ExactAnnotation> {
  static bool Applies(const ExactAnnotation& annotation) { return annotation.ValuesIf<Kind>() != nullptr; }

 protected:
  const Kind& Values() const { return *this->Target().template ValuesIf<Kind>(); }
};

/// The bindings of type and family interfaces that have no operations to answer.
template <class... Interfaces>
using OfferTypes = Offer<OfType<Interfaces, ExactAnnotation>...>;

/// The binding of `ZEKIANXAssociatedBasicDim`, for annotations or geometries.
template <class Class>
struct BasicDimensionsOf : Tie<ZEKIANXAssociatedBasicDim, Class> {
  HRESULT GetBasicDimensions(ZEKIANXList** list) override { return GiveList(this->Target().basic_dimensions, list); }
};

}  // namespace exact
