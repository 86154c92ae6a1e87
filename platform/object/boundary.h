// Where a public call begins and ends: no exception but the null-handle error leaves it, and a call during which
// memory ran out never answers as if it had not.
//
//   HRESULT GetValue(double* value) override try {
//     ZEK_CALL;
//     ...
//   } ZEK_BOUNDARY
//
//   int ZEKANXLightCondType(ZEKBaseUnknown* object, const IID& iid) try {
//     ZEK_CALL;
//     ...
//   } ZEK_BOUNDARY_AS(0)
//
// `ZEK_CALL` opens the call's watch. When an allocation failed on this thread while the call ran, however the code
// below met it (an inner call that answered E_OUTOFMEMORY, a check that logged a null and went on, an optional
// interface that could not be bound), the boundary answers E_OUTOFMEMORY, or the failure value of ZEK_BOUNDARY_AS,
// whatever the body returned. So a body must not change its outputs or the caller's objects before it knows that it
// held: it works into locals and hands out last, through a `ZEKAllocationWatch` where it hands out after steps that
// may meet a failure without throwing.
//
// Running out of memory anywhere below (the object modeler's allocator, the C++ heap, a library's buffers) becomes a
// noted allocation failure and E_OUTOFMEMORY, so that every watch that is open on this thread learns of it too. Any
// other exception of the C++ library is logged and answers E_UNEXPECTED. The null-handle error passes unchanged, as
// callers expect it to. A function that answers something other than a result code names its answer on failure.
// `tools/check-boundaries`, run by `make lint`, refuses a public call without one.
#pragma once

#include <cstdint>
#include <exception>
#include <new>
#include <utility>

#include "platform/foundation/error.h"
#include "platform/foundation/export.h"
#include "platform/foundation/heap.h"
#include "platform/foundation/result.h"

/// What a call scope throws to its own boundary when memory ran out during the call: the failure is noted already.
struct ZEKMemoryRanOutDuringCall : std::bad_alloc {
  const char* what() const noexcept override { return "memory ran out during the call"; }
};

/// The watch of one public call; see `ZEK_CALL`.
class ZEKCallScope {
 public:
  ZEKCallScope() noexcept = default;
  ZEKCallScope(const ZEKCallScope&) = delete;
  ZEKCallScope& operator=(const ZEKCallScope&) = delete;
  /// Throws to the boundary, on a normal exit only, when an allocation failed since the call began and the call did
  /// not answer through `Answer`. A call made while the stack unwinds, from a destructor, answers what its body
  /// returned: it must not throw then.
  ~ZEKCallScope() noexcept(false) {
    if (!Held() && !answered_ && std::uncaught_exceptions() == 0) [[unlikely]] {
      throw ZEKMemoryRanOutDuringCall();
    }
  }

  /// Whether no allocation has failed on this thread since the call began.
  bool Held() const noexcept { return ZEKAllocationFailureCount() == start_; }

  /// The answer of a call that hands back a value: `value`, or `failure` when an allocation failed during the call.
  /// A returned object is not unwound by every compiler when a destructor throws after it was made, so such a call
  /// answers here rather than through the throw at its end.
  template <class Value, class Failure = Value>
  Value Answer(Value value, Failure failure = Failure{}) const {
    answered_ = true;
    if (Held()) return value;
    return Value(std::move(failure));
  }

 private:
  std::uint64_t start_ = ZEKAllocationFailureCount();
  mutable bool answered_ = false;
};

/// The first statement of every public call.
#define ZEK_CALL const ZEKCallScope zek_call_scope
/// Whether the call has met no failure of memory so far: its outputs may be handed out.
#define ZEK_HELD() zek_call_scope.Held()
/// How a call that hands back a value, not a result code, answers: `return ZEK_ANSWER(value);` gives the value, or
/// the failure value of its boundary (by default an empty one) when memory ran out during the call.
#define ZEK_ANSWER(...) zek_call_scope.Answer(__VA_ARGS__)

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
