// The object modeler's allocator. An allocation that fails answers null, and no exception leaves it.
//
//   Binding* binding = ZEKAllocate<Binding>(ZEKAllocationKind::Binding, object);
//   if (binding == nullptr) return nullptr;
#pragma once

#include <new>
#include <utility>

#include "platform/foundation/export.h"

/// What the object modeler allocates. A host's allocator fails when memory runs out; here a test can make the
/// allocations of one kind fail instead.
enum class ZEKAllocationKind { Component, Binding, Extension, List, kCount };

/// Whether allocations of the kind fail at present.
ZEK_PLATFORM_API bool ZEKAllocationRefused(ZEKAllocationKind kind);

/// A new object, or null when the allocation or its construction runs out of memory.
template <class T, class... Arguments>
T* ZEKAllocate(ZEKAllocationKind kind, Arguments&&... arguments) noexcept {
  if (ZEKAllocationRefused(kind)) return nullptr;
  try {
    return new T(std::forward<Arguments>(arguments)...);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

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
