/*
 * Counts the live failure scopes of each allocation kind; a kind is refused while its count is
 * above zero, so two nested scopes refuse it until both have ended.
 */
#include "platform/object/allocator.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace {

std::array<std::atomic<int>, static_cast<std::size_t>(ZEKAllocationKind::kCount)>& Refusals() {
  // Made on first use, so static initialisers may already call in.
  static std::array<std::atomic<int>, static_cast<std::size_t>(ZEKAllocationKind::kCount)> refusals{};
  return refusals;
}

std::atomic<int>& RefusalsOf(ZEKAllocationKind kind) { return Refusals()[static_cast<std::size_t>(kind)]; }

}  // namespace

bool ZEKAllocationRefused(ZEKAllocationKind kind) { return RefusalsOf(kind).load(std::memory_order_relaxed) > 0; }

ZEKAllocationFailure::ZEKAllocationFailure(ZEKAllocationKind kind) : kind_(kind) { ++RefusalsOf(kind_); }

ZEKAllocationFailure::~ZEKAllocationFailure() { --RefusalsOf(kind_); }
