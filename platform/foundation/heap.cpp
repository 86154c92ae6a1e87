#include "platform/foundation/heap.h"

#include <new>

namespace {

// Per thread, since a call runs on its caller's thread and must not learn of another thread's shortage. Every public
// call reads it twice, so it is reached directly rather than through the dynamic loader's look-up: this library is
// loaded with the program, never later.
#if defined(__ELF__)
#define ZEK_STATIC_TLS __attribute__((tls_model("initial-exec")))
#else
#define ZEK_STATIC_TLS
#endif
thread_local std::uint64_t failures ZEK_STATIC_TLS = 0;

}  // namespace

void ZEKNoteAllocationFailure() noexcept { ++failures; }

std::uint64_t ZEKAllocationFailureCount() noexcept { return failures; }

void* ZEKHeapAllocate(std::size_t size) noexcept {
  void* block = ::operator new(size, std::nothrow);
  if (block == nullptr) ZEKNoteAllocationFailure();
  return block;
}

void ZEKHeapFree(void* block) noexcept { ::operator delete(block); }
