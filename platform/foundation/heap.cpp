#include "platform/foundation/heap.h"

#include <new>

namespace {

// Per thread, since a call runs on its caller's thread and must not learn of another thread's shortage.
thread_local std::uint64_t failures = 0;

}  // namespace

void ZEKNoteAllocationFailure() noexcept { ++failures; }

std::uint64_t ZEKAllocationFailureCount() noexcept { return failures; }

void* ZEKHeapAllocate(std::size_t size) noexcept {
  void* block = ::operator new(size, std::nothrow);
  if (block == nullptr) ZEKNoteAllocationFailure();
  return block;
}

void ZEKHeapFree(void* block) noexcept { ::operator delete(block); }
