// Replaces the program's C++ heap. The blocks come from malloc, so that the sanitizers still see every one.
#include "tests/support/heap_failure.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// Every replaced `operator new` ends in `Allocate`, which asks `Refused` first, so these three
// values decide the outcome for all threads. They are constant-initialized, so allocations made by
// static constructors already find the heap disarmed.
std::atomic<bool> armed{false};
std::atomic<std::uint64_t> made{0};
std::atomic<std::uint64_t> failing{0};

/// Whether this allocation is the one that fails.
bool Refused() noexcept {
  if (!armed.load(std::memory_order_relaxed)) return false;
  // `fetch_add` returns the count before this call, so adding 1 gives this allocation's own
  // number, distinct even between threads. With `failing` at 3, the earlier counts 0 and 1 pass, 2
  // becomes 3 and is refused, and the next becomes 4 and passes.
  return made.fetch_add(1, std::memory_order_relaxed) + 1 == failing.load(std::memory_order_relaxed);
}

void* Allocate(std::size_t size, std::size_t alignment) noexcept {
  if (Refused()) return nullptr;
  // `malloc(0)` may return null, which `AllocateOrThrow` would take for a failure.
  if (size == 0) size = 1;
  if (alignment <= alignof(std::max_align_t)) return std::malloc(size);
  // The size is rounded up to a multiple of the alignment: 100 bytes at 64 become 163 / 64 * 64 =
  // 128.
  return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}

// A null from `malloc` itself throws in the same way as a chosen failure.
void* AllocateOrThrow(std::size_t size, std::size_t alignment) {
  void* block = Allocate(size, alignment);
  if (block == nullptr) throw std::bad_alloc();
  return block;
}

constexpr std::size_t kPlain = alignof(std::max_align_t);

}  // namespace

void FailAllocation(std::uint64_t nth) {
  made = 0;
  failing = nth;
  // Arming comes last, so that counting starts from the reset values.
  armed = true;
}

AllocationCount EndFailure() {
  armed = false;
  // The refused allocation is counted too: for the third, `made` of 2 gives false and 3 gives
  // true.
  return {.made = made.load(), .reached = made.load() >= failing.load()};
}

void* operator new(std::size_t size) { return AllocateOrThrow(size, kPlain); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size, kPlain); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
// The nothrow forms skip `AllocateOrThrow`, because an exception leaving a `noexcept` function
// would end the program.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size, kPlain); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size, kPlain); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return Allocate(size, static_cast<std::size_t>(alignment));
}

// `free` takes blocks from both `malloc` and `aligned_alloc`, and null, so every form ignores size
// and alignment.
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept { std::free(block); }
