/*
 * Finds pointers through a hash table with linear probing, which a search first extends by the
 * items appended since the last one.
 */
#include "platform/foundation/collections.h"

#include <bit>
#include <cstdint>

ZEKRawCollPV::Slot& ZEKRawCollPV::SlotOf(const void* item) const {
  const std::size_t mask = index_.size() - 1;
  std::size_t at = (reinterpret_cast<std::uintptr_t>(item) * std::uint64_t{0x9E3779B97F4A7C15}) >> 32;
  while (index_[at & mask].item != nullptr && index_[at & mask].item != item) ++at;
  return index_[at & mask];
}

void ZEKRawCollPV::IndexNewItems() const {
  // At least half of the slots stay empty, so every probe ends, and the power of two is what the
  // mask in SlotOf needs: 5 items get 16 slots.
  if (index_.size() < 2 * items_.size()) {
    index_.assign(std::bit_ceil(2 * items_.size()), Slot{});
    indexed_ = 0;
  }
  while (indexed_ < items_.size()) {
    const void* item = items_[indexed_++];
    if (item == nullptr) continue;
    // Only an empty slot is filled, so a duplicate keeps its first position.
    if (Slot& slot = SlotOf(item); slot.item == nullptr) slot = {item, static_cast<int>(indexed_)};
  }
}

int ZEKRawCollPV::Locate(const void* item) const {
  if (item == nullptr || items_.empty()) return 0;
  if (indexed_ < items_.size() || index_.empty()) IndexNewItems();
  return SlotOf(item).position;
}
