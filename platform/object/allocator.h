// The object modeler's allocator. An allocation that fails answers null, and no exception leaves it.
//
//   Binding* binding = ZEKAllocate<Binding>(ZEKAllocationKind::Binding, object);
//   if (binding == nullptr) return nullptr;
//
// Code that meets a null often carries on with less, as it does for an object that answers nothing. A public call
// learns the truth from a watch that it opens on entry:
//
//   const ZEKAllocationWatch watch;
//   ... the work, into locals ...
//   return watch.HandOut([&] { ... the outputs ...; return S_OK; });
#pragma once

#include <cstdint>
#include <new>
#include <utility>

#include "platform/foundation/collections.h"
#include "platform/foundation/export.h"
#include "platform/foundation/heap.h"
#include "platform/foundation/result.h"

/// What the object modeler allocates. A host's allocator fails when memory runs out; here a test can make the
/// allocations of one kind fail instead.
enum class ZEKAllocationKind { Component, Binding, Extension, List, kCount };

/// Whether allocations of the kind fail at present.
ZEK_PLATFORM_API bool ZEKAllocationRefused(ZEKAllocationKind kind);

/// A new object, or null, noted, when the allocation or its construction runs out of memory.
template <class T, class... Arguments>
T* ZEKAllocate(ZEKAllocationKind kind, Arguments&&... arguments) noexcept {
  if (!ZEKAllocationRefused(kind)) {
    try {
      return new T(std::forward<Arguments>(arguments)...);
    } catch (const std::bad_alloc&) {
    }
  }
  ZEKNoteAllocationFailure();
  return nullptr;
}

/// Tells whether an allocation failed on this thread since it was made, nested calls included.
class ZEKAllocationWatch {
 public:
  ZEKAllocationWatch() noexcept = default;
  ZEKAllocationWatch(const ZEKAllocationWatch&) = delete;
  ZEKAllocationWatch& operator=(const ZEKAllocationWatch&) = delete;
  ~ZEKAllocationWatch() = default;

  bool Failed() const noexcept { return ZEKAllocationFailureCount() != start_; }
  /// E_OUTOFMEMORY when an allocation failed, whatever the work answered; else its answer.
  HRESULT Answer(HRESULT result) const noexcept { return Failed() ? E_OUTOFMEMORY : result; }
  /// E_OUTOFMEMORY when an allocation failed, and then `hand_out` is not called, so that the outputs stay as they
  /// were; else the answer of `hand_out`, which writes them.
  template <class Write>
  HRESULT HandOut(const Write& hand_out) const {
    return Failed() ? E_OUTOFMEMORY : hand_out();
  }
  /// Appends what the call gathered to a list of its caller's, all of it or nothing: E_OUTOFMEMORY, the list as it
  /// was, when an allocation failed or the list cannot grow; else `answer`.
  template <class T>
  HRESULT AppendTo(ZEKListVal<T>& caller, ZEKListVal<T>&& gathered, HRESULT answer = S_OK) const {
    if (Failed()) return E_OUTOFMEMORY;
    caller.Reserve(caller.Size() + gathered.Size());  // throws before anything is appended
    for (T& item : gathered) caller.Append(std::move(item));
    return answer;
  }

 private:
  std::uint64_t start_ = ZEKAllocationFailureCount();
};

/// While it lives, every allocation of the kind fails, as when memory is exhausted. Scopes may nest.
class ZEK_PLATFORM_API ZEKAllocationFailure {
 public:
  explicit ZEKAllocationFailure(ZEKAllocationKind kind);
  ZEKAllocationFailure(const ZEKAllocationFailure&) = delete;
  ZEKAllocationFailure& operator=(const ZEKAllocationFailure&) = delete;
  ~ZEKAllocationFailure();

 private:
  ZEKAllocationKind kind_;
};
