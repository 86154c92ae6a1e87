/*
 * Keeps what light objects have in common, and the lists in which a set owns them. Add gives an
 * object a pointer to its set and one to its list; through the latter, SetIndex and SetUUIdText
 * pass changes on to the list's index tables and to the UUID counts, which the lists of one set
 * share. Objects with the same index are chained through pointers in the objects themselves, with
 * the newest in the table entry. In Add and Reindex, the steps that can run out of memory come
 * before the chains are touched.
 */
#include "suite/kernel/light_object.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "interfaces/light_set.h"
#include "platform/visu/path.h"

ZEK_DEFINE_CLASS(ZEKANXLightObject, ZEKObject)

HRESULT ZEKANXLightObject::GetRep(ZEKRep** output) { return Give(rep.Get(), output); }

HRESULT ZEKANXLightObject::SetRep(ZEKRep* representation) { return Keep(rep, StoredRep(representation)); }

HRESULT ZEKANXLightObject::SetIndex(int index) {
  // The list goes first, because it has to take the object out from under the index that it still
  // has. Keep then serves the object that is in no list.
  if (members_ != nullptr) members_->Reindex(*this, index);
  return Keep(index_, index);
}

HRESULT ZEKANXLightObject::SetUUId(const wchar_t* text) {
  if (text == nullptr) return E_INVALIDARG;
  SetUUIdText(ZEKUnicodeString(text));
  return S_OK;
}

ZEKUnicodeString ZEKANXLightObject::SetUUIdText(ZEKUnicodeString text) {
  if (members_ != nullptr) {
    // Both calls do nothing while the set is not counting. The new text has to be counted before
    // the exchange below moves it away.
    members_->Count(uuid_, -1);
    members_->Count(text, +1);
  }
  return std::exchange(uuid_, std::move(text));
}

HRESULT ZEKANXLightObject::GetLightSet(ZEKIANXLightSet** set) { return GiveInterface(set_.Get(), set); }

HRESULT ZEKANXLightObject::SetLightSet(ZEKIANXLightSet* set) { return Keep(set_, ObjectOf(set)); }

HRESULT ZEKANXLightObject::BuildPath(const ZEKPathElement* context, ZEKPathElement** path) {
  if (path == nullptr) return E_INVALIDARG;
  std::vector<ZEKBaseUnknown_var> tail;
  // The tail runs from the set to the object; for an object in no set it is the object alone.
  if (ZEKObject* set = set_.Get()) tail.emplace_back(set);
  tail.emplace_back(GetImpl());
  *path = ZEKPathElement::Under(context, tail).Detach();
  return S_OK;
}

ZEKBaseUnknown_var ZEKANXLightObject::Resolve(int id, ZEKLightKind kind) const {
  Ref<IUnknown> object;
  if (const ZEKIANXLightObjectResolver_var resolver{set_.Get()}) resolver->GetObjectById(id, kind, object.Out());
  return object;
}

HRESULT ShownLightObject::GetProperties(ZEKVisPropertiesValues& values, int property, int /*geometry*/, int /*part*/,
                                        int /*inherited*/) {
  if (property != kShowProperty) return E_NOTIMPL;
  const ZEKRep* shown = rep.Get();
  // An object without a representation passes for shown.
  const bool hidden = shown != nullptr && shown->GetFlag();
  values.SetShowAttr(hidden ? ZEKVisPropertiesValues::kHidden : ZEKVisPropertiesValues::kShown);
  return S_OK;
}

void LightMembers::Add(Ref<ZEKANXLightObject> object, ZEKObject& set) {
  // Each step that needs room is undone when the next one finds none; the object joins the set once all of it held.
  ZEKANXLightObject& added = *object;
  // The handle is given away here, so the code below reaches the object through `added`.
  objects_.push_back(std::move(object));
  try {
    identities_.push_back(added.GetImpl());
  } catch (...) {
    objects_.pop_back();
    throw;
  }
  try {
    // The slot comes before the count, so that only Hold, which cannot fail, follows the last step
    // that can. An index of 0 or less is not filed.
    ZEKANXLightObject** const slot = added.index_ > 0 ? &SlotFor(added.index_) : nullptr;
    Count(added.uuid_, +1);
    if (slot != nullptr) Hold(added, *slot);
  } catch (...) {
    identities_.pop_back();
    objects_.pop_back();
    throw;
  }
  added.set_ = &set;
  added.members_ = this;
}

std::size_t UUIdCounts::Find(std::size_t key) const {
  // The number of slots is a power of two, so the mask takes the remainder: with 64 slots, key 130
  // starts at 130 & 63 = 2 and moves on to 3 while another key is in the way. The search ends
  // because Change leaves at least half of the slots unused.
  const std::size_t mask = slots_.size() - 1;
  std::size_t at = key & mask;
  while (slots_[at].used && slots_[at].key != key) at = (at + 1) & mask;
  return at;
}

bool UUIdCounts::Holds(std::size_t key) const {
  if (slots_.empty()) return false;
  const Slot& slot = slots_[Find(key)];
  return slot.used && slot.count > 0;
}

void UUIdCounts::Change(std::size_t key, int change) {
  // With 32 of 64 slots used, 2 * 33 > 64 makes the table grow, even if the key is already in it.
  // A table without slots gets its first 64 here.
  if (2 * (used_ + 1) > slots_.size()) Grow();
  Slot& slot = slots_[Find(key)];
  if (!slot.used) {
    slot = {key, 0, true};
    ++used_;
  }
  // Stops at 0, so that a decrease for a key that was not counted cannot swallow a later increase.
  slot.count = std::max(0, slot.count + change);
}

void UUIdCounts::Grow() {
  // Keys that no object has any more are left behind.
  std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(std::bit_ceil(std::max<std::size_t>(64, 4 * used_))));
  used_ = 0;
  // A key's place depends on the size of the table, so the keys still in use are placed anew, and
  // `used_` may end up lower than before.
  for (const Slot& slot : old) {
    if (slot.used && slot.count > 0) {
      slots_[Find(slot.key)] = slot;
      ++used_;
    }
  }
}

void UUIdCounts::Clear() {
  slots_.clear();
  used_ = 0;
}

void LightMembers::Count(const ZEKUnicodeString& uuid, int change) {
  // Objects without a UUID are left out, or they would all pass for holders of the same one.
  if (uuids_.IsCounting() && !uuid.IsEmpty()) uuids_.Change(UUIdCounts::KeyOf(uuid), change);
}

void LightMembers::CountAll() {
  for (const Ref<ZEKANXLightObject>& object : objects_) Count(object->uuid_, +1);
}

void LightMembers::Clear() {
  // Only the set clears its members, and it drops all the counts at once.
  identities_.clear();
  by_index_.clear();
  by_far_index_.clear();
  for (Ref<ZEKANXLightObject>& object : objects_) {
    // Someone else may still hold the object, and a later SetIndex on it would otherwise go
    // through a dangling `members_`. Its own index and UUID stay.
    object->set_ = {};
    object->members_ = nullptr;
    object->previous_holder_ = object->next_holder_ = nullptr;
    object.Reset();
  }
  objects_.clear();
}

void LightMembers::TakeAll(LightMembers& other, ZEKObject* set) {
  Clear();
  // The tables and the chains point to objects that stay where they are, so they remain right
  // after the move and only the back pointers need new values. The UUID counts are not touched
  // here; the caller has to move them.
  objects_ = std::exchange(other.objects_, {});
  identities_ = std::exchange(other.identities_, {});
  by_index_ = std::exchange(other.by_index_, {});
  by_far_index_ = std::exchange(other.by_far_index_, {});
  for (const Ref<ZEKANXLightObject>& object : objects_) {
    object->set_ = set;
    object->members_ = this;
  }
}

ZEKANXLightObject* LightMembers::Find(int index) const {
  // A negative index becomes a huge position and misses the table; the map has no entry for it
  // either, since only indexes above 0 are filed.
  const auto at = static_cast<std::size_t>(index);
  if (at < by_index_.size() && by_index_[at] != nullptr) return by_index_[at];
  const auto far = by_far_index_.find(index);
  return far != by_far_index_.end() ? far->second : nullptr;
}

void LightMembers::Reindex(ZEKANXLightObject& object, int index) {
  // Making room is all that can fail, so it comes before anything changes.
  ZEKANXLightObject** const slot = index > 0 ? &SlotFor(index) : nullptr;
  // The slot stays valid, because Release neither resizes the table nor erases from the map. An
  // object that is given its own index again leaves the chain and comes back at its head.
  Release(object);
  object.index_ = index;
  if (slot != nullptr) Hold(object, *slot);
}

ZEKANXLightObject*& LightMembers::SlotFor(int index) {
  const auto at = static_cast<std::size_t>(index);
  if (at < by_index_.size() && by_index_[at] != nullptr) return by_index_[at];
  // An index keeps the place where its first holder put it, so that all its holders are found in one place.
  if (const auto far = by_far_index_.find(index); far != by_far_index_.end()) return far->second;
  constexpr std::size_t kRoomPerObject = 8;
  // With 2 objects the table reaches up to index 16, and a new index 17 goes to the map.
  if (at > kRoomPerObject * objects_.size()) return by_far_index_[index];
  if (at >= by_index_.size()) by_index_.resize(at + 1);
  return by_index_[at];
}

void LightMembers::Hold(ZEKANXLightObject& object, ZEKANXLightObject*& slot) {
  object.previous_holder_ = nullptr;
  // If A holds index 5 and B takes it too, the slot gives B, B's next holder is A, and A's
  // previous holder is B.
  object.next_holder_ = slot;
  if (slot != nullptr) slot->previous_holder_ = &object;
  slot = &object;
}

void LightMembers::Release(ZEKANXLightObject& object) {
  if (object.index_ <= 0) return;
  ZEKANXLightObject* const previous = std::exchange(object.previous_holder_, nullptr);
  ZEKANXLightObject* const next = std::exchange(object.next_holder_, nullptr);
  if (next != nullptr) next->previous_holder_ = previous;
  if (previous != nullptr) {
    // An object with a previous holder is not the one in the slot, so closing the gap is enough.
    previous->next_holder_ = next;
    return;
  }
  // The index found this object, and from now on the holder that took it before, if any.
  const auto at = static_cast<std::size_t>(object.index_);
  if (at < by_index_.size() && by_index_[at] == &object) {
    by_index_[at] = next;
  } else if (const auto far = by_far_index_.find(object.index_); far != by_far_index_.end() && far->second == &object) {
    far->second = next;
  }
}

void UUIdCounts::Drop(std::size_t key) {
  if (slots_.empty()) return;
  // Unlike Change, this never grows the table, which is what lets RemoveLast promise not to fail.
  // A key that was never counted leads to an unused slot and is left alone.
  if (Slot& slot = slots_[Find(key)]; slot.used && slot.count > 0) --slot.count;
}

void LightMembers::MakeRoomForOne() {
  // Grown by half at a time, as appending would, so that objects made one by one cost no more than a read.
  const auto grow = [](auto& list) {
    // From empty, the room asked for is 8, then 16, 24 and 36. Once it is there, the two push_back
    // calls in Add allocate nothing.
    if (list.size() == list.capacity()) list.reserve(list.size() + std::max<std::size_t>(list.size() / 2, 8));
  };
  grow(objects_);
  grow(identities_);
}

bool LightMembers::RemoveLast(const ZEKANXLightObject& object) {
  if (objects_.empty() || objects_.back().Get() != &object) return false;
  ZEKANXLightObject& last = *objects_.back();
  // Release and Drop need the object's index and UUID, so they come before pop_back, which may
  // destroy the object and leave `object` dangling.
  Release(last);
  if (uuids_.IsCounting() && !last.uuid_.IsEmpty()) uuids_.Drop(UUIdCounts::KeyOf(last.uuid_));
  last.set_ = {};
  last.members_ = nullptr;
  identities_.pop_back();
  objects_.pop_back();
  return true;
}
