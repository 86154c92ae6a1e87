// The light kernel passes points and vectors as three doubles.
#pragma once

#include "platform/math/geometry.h"
#include "platform/object/handle.h"

/// Reads a `ZEKMathPoint` or a `ZEKMathVector` through a getter of the light kernel.
template <class Data, class Triple>
HRESULT ReadTriple(const Ref<Data>& data, HRESULT (Data::*get)(double*, double*, double*), Triple& triple) {
  return data ? (data.Get()->*get)(&triple.x, &triple.y, &triple.z) : E_FAIL;
}

/// The same where a failure means (0, 0, 0).
template <class Triple, class Data>
Triple TripleOf(const Ref<Data>& data, HRESULT (Data::*get)(double*, double*, double*)) {
  Triple triple;
  ReadTriple(data, get, triple);
  return triple;
}

template <class Data, class Triple>
HRESULT WriteTriple(const Ref<Data>& data, HRESULT (Data::*set)(double, double, double), const Triple& triple) {
  return data ? (data.Get()->*set)(triple.x, triple.y, triple.z) : E_FAIL;
}
