/*
 * Stores the named attributes of a feature and the typed members of a container. A key is only a
 * carrier of a name: each read takes the name from the key and searches the entries again.
 */
#include "platform/plm/feature.h"

namespace {

class AttributeKey final : public Object<ZEKISpecAttrKey> {
 public:
  explicit AttributeKey(std::string_view name) : name_(name) {}
  std::string_view GetName() const override { return name_; }

 private:
  std::string name_;
};

}  // namespace

void ZEKSpecAttributes::Set(std::string_view name, Value value) {
  if (const Entry* known = Find(name)) {
    // Only the value changes, so keys already handed out for this name stay in use.
    const_cast<Entry*>(known)->value = std::move(value);
    return;
  }
  // The entry's name views the string inside the key, so the entry must hold the key for as long
  // as it exists.
  const ZEKISpecAttrKey_var key = Make<AttributeKey>(name);
  entries_.push_back({key->GetName(), key, std::move(value)});
}

bool ZEKSpecAttributes::HasValue(const ZEKISpecAttrKey* key) const {
  const Value* value = ValueOf(key);
  // An attribute that holds a null object counts as having no value.
  if (const auto* object = std::get_if<ZEKBaseUnknown_var>(value)) return *object != nullptr;
  return value != nullptr && !std::holds_alternative<std::monostate>(*value);
}

const ZEKSpecAttributes::Value* ZEKSpecAttributes::ValueOf(const ZEKISpecAttrKey* key) const {
  const Entry* entry = key != nullptr ? Find(key->GetName()) : nullptr;
  return entry != nullptr ? &entry->value : nullptr;
}

ZEK_DEFINE_CLASS(ZEKContainer, ZEKObject)

void ZEKContainer::AddMember(std::string_view type, ZEKBaseUnknown_var member) {
  members_.push_back({std::string(type), std::move(member)});
}

int ZEKContainer::ListMembersOfType(std::string_view type, ZEKListValZEKBaseUnknown_var& members) {
  const int before = members.Size();
  for (const Member& member : members_) {
    if (member.type == type) members.Append(member.object);
  }
  return members.Size() - before;
}
