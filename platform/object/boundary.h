// Where a public call ends: no exception but the null-handle error leaves it.
//
//   HRESULT GetValue(double* value) override try {
//     ...
//   } ZEK_BOUNDARY
//
//   int ZEKANXLightCondType(ZEKBaseUnknown* object, const IID& iid) try {
//     ...
//   } ZEK_BOUNDARY_AS(0)
//
// Running out of memory anywhere below (the object modeler's allocator, the C++ heap, a library's buffers) becomes a
// noted allocation failure and E_OUTOFMEMORY, so that every watch that is open on this thread learns of it too. Any
// other exception of the C++ library is logged and answers E_UNEXPECTED. The null-handle error passes unchanged, as
// callers expect it to. A function that answers something other than a result code names its answer on failure.
// `tools/check-boundaries`, run by `make lint`, refuses a public call without one.
#pragma once

#include "platform/foundation/error.h"
#include "platform/foundation/export.h"
#include "platform/foundation/result.h"

/// Called from inside a handler: notes and logs the exception being handled, and answers E_OUTOFMEMORY for one of
/// memory, else E_UNEXPECTED. Throws nothing.
ZEK_PLATFORM_API HRESULT ZEKAnswerAtBoundary() noexcept;

#define ZEK_BOUNDARY_HANDLERS_(...)   \
  catch (const ZEKNullHandleError&) { \
    throw;                            \
  }                                   \
  catch (...) {                       \
    __VA_ARGS__;                      \
  }

/// Ends the function-try-block of a call that answers a result code.
#define ZEK_BOUNDARY ZEK_BOUNDARY_HANDLERS_(return ZEKAnswerAtBoundary())

/// Ends the function-try-block of a call that answers something else: on failure it answers `__VA_ARGS__`, which is
/// left empty for a function without an answer.
#define ZEK_BOUNDARY_AS(...) ZEK_BOUNDARY_HANDLERS_(ZEKAnswerAtBoundary(); return __VA_ARGS__)
