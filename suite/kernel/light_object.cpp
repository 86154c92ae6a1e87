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
  if (members_ != nullptr) {
    if (members_->Find(index_) == this) members_->Assign(index_, nullptr);
    members_->Assign(index, this);
  }
  return Keep(index_, index);
}

HRESULT ZEKANXLightObject::SetUUId(const wchar_t* text) {
  if (text == nullptr) return E_INVALIDARG;
  SetUUIdText(ZEKUnicodeString(text));
  return S_OK;
}

void ZEKANXLightObject::SetUUIdText(ZEKUnicodeString text) {
  if (members_ != nullptr) {
    members_->Count(uuid_, -1);
    members_->Count(text, +1);
  }
  uuid_ = std::move(text);
}

HRESULT ZEKANXLightObject::GetLightSet(ZEKIANXLightSet** set) { return GiveInterface(set_.Get(), set); }

HRESULT ZEKANXLightObject::SetLightSet(ZEKIANXLightSet* set) { return Keep(set_, ObjectOf(set)); }

HRESULT ZEKANXLightObject::BuildPath(const ZEKPathElement* context, ZEKPathElement** path) {
  if (path == nullptr) return E_INVALIDARG;
  std::vector<ZEKBaseUnknown_var> tail;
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
  const bool hidden = shown != nullptr && shown->GetFlag();
  values.SetShowAttr(hidden ? ZEKVisPropertiesValues::kHidden : ZEKVisPropertiesValues::kShown);
  return S_OK;
}

void LightMembers::Add(Ref<ZEKANXLightObject> object, ZEKObject& set) {
  object->set_ = &set;
  object->members_ = this;
  Count(object->uuid_, +1);
  identities_.push_back(object->GetImpl());
  objects_.push_back(std::move(object));
}

std::size_t UUIdCounts::Find(std::size_t key) const {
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
  if (2 * (used_ + 1) > slots_.size()) Grow();
  Slot& slot = slots_[Find(key)];
  if (!slot.used) {
    slot = {key, 0, true};
    ++used_;
  }
  slot.count = std::max(0, slot.count + change);
}

void UUIdCounts::Grow() {
  // Keys that no object has any more are left behind.
  std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(std::bit_ceil(std::max<std::size_t>(64, 4 * used_))));
  used_ = 0;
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
    object->set_ = {};
    object->members_ = nullptr;
    object.Reset();
  }
  objects_.clear();
}

ZEKANXLightObject* LightMembers::Find(int index) const {
  const auto at = static_cast<std::size_t>(index);
  if (at < by_index_.size() && by_index_[at] != nullptr) return by_index_[at];
  const auto far = by_far_index_.find(index);
  return far != by_far_index_.end() ? far->second : nullptr;
}

void LightMembers::Assign(int index, ZEKANXLightObject* object) {
  if (index <= 0) return;
  constexpr std::size_t kRoomPerObject = 8;
  const auto at = static_cast<std::size_t>(index);
  if (at > kRoomPerObject * objects_.size()) {
    by_far_index_[index] = object;
    return;
  }
  by_far_index_.erase(index);
  if (at >= by_index_.size()) by_index_.resize(at + 1);
  by_index_[at] = object;
}
