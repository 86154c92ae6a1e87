#include "module/services/numbering.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

#include "module/annotation/light_access.h"
#include "module/services/identifier.h"
#include "module/structure/forward.h"
#include "platform/foundation/number_text.h"

ZEK_ASSERTIONS_OF(ZEKEANXLightModelFactoryAdvanced)

namespace {

using Kind = Numbering::Kind;

std::span<ZEKBaseUnknown* const> ObjectsOf(ZEKIANXLightSet& set, Kind kind) {
  const ZEKLightCollection* objects = nullptr;
  switch (kind) {
    case Kind::Annotation:
      objects = set.GetANXList();
      break;
    case Kind::View:
      set.GetViewList(&objects);
      break;
    case Kind::Capture:
      set.GetCaptureList(&objects);
      break;
    case Kind::TTRS:
      set.GetTTRSList(&objects);
      break;
    case Kind::Frame:
      set.GetRefFrameList(&objects);
      break;
    case Kind::Attribute:
      set.GetAttributeList(&objects);
      break;
  }
  return objects != nullptr ? std::span(*objects) : std::span<ZEKBaseUnknown* const>();
}

std::size_t SizeOf(ZEKIANXLightSet& set) {
  std::size_t size = 0;
  for (const Kind kind : {Kind::Annotation, Kind::View, Kind::Capture, Kind::TTRS, Kind::Frame, Kind::Attribute}) {
    size += ObjectsOf(set, kind).size();
  }
  return size;
}

/// The kind under which the set finds an object by its id, for the kinds that it finds so.
std::optional<ZEKLightKind> ResolvedAs(Kind kind) {
  if (kind == Kind::Annotation) return ZEKLightKind::Annotation;
  if (kind == Kind::TTRS) return ZEKLightKind::TTRS;
  return std::nullopt;
}

/// The object that has the index now, whoever gave it; empty when none has, or the set cannot tell.
Ref<IUnknown> HolderOf(ZEKIANXLightSet& set, Kind kind, int index) {
  Ref<IUnknown> holder;
  const HRESULT result = Forward(&set, &ZEKIANXLightObjectResolver::GetObjectByIndex, kind, index, holder.Out());
  if (result == E_NOTIMPL) {
    if (const auto resolved = ResolvedAs(kind))
      Forward(&set, &ZEKIANXLightObjectResolver::GetObjectById, index, *resolved, holder.Out());
  }
  return holder;
}

bool HoldsIdentifier(ZEKIANXLightSet& set, int identifier) {
  return Forward(&set, &ZEKIANXLightObjectResolver::HoldsUUId, NumberText(identifier)) == S_OK;
}

}  // namespace

void Numbering::CatchUp(ZEKIANXLightSet& set) {
  Follow(set);
  if (numbered_since_ > read_in_full_) ReadAllAgain(set);
  for (const Numbered& numbered : to_read_again_) {
    if (ZEKObject* object = numbered.object.Get()) Read(numbered.kind, object);
  }
  to_read_again_.clear();
  for (std::size_t kind = 0; kind < known_.size(); ++kind) ReadJoined(set, static_cast<Kind>(kind), nullptr);
}

int Numbering::IndexFor(ZEKIANXLightSet& set, Kind kind, IUnknown* object) {
  const ZEKBaseUnknown* identity = IdentityOf(object);
  ReadJoined(set, kind, identity);
  const auto objects = ObjectsOf(set, kind);
  // A new object stands last, or nearly so.
  const auto position = static_cast<int>(objects.rend() - std::find(objects.rbegin(), objects.rend(), identity));
  if (!ZEK_CHECK_HANDLE(identity) || position == 0) return 0;

  Known& known = known_[static_cast<std::size_t>(kind)];
  if (static_cast<std::size_t>(position) > known.count) {
    // Counted at once, so that `StillDescribes` notices when the set is emptied.
    known.count = objects.size();
    known.last = ObjectOf(object);
    to_read_again_.push_back({kind, ObjectOf(object)});
    ++numbered_since_;
  }
  int index = std::max(position, known.last_given + 1);
  while (IsTaken(set, kind, index, identity)) ++index;
  return known.last_given = index;
}

int Numbering::NewIdentifier(ZEKIANXLightSet& set) {
  while (identifiers_.contains(++last_identifier_) || HoldsIdentifier(set, last_identifier_)) {
  }
  return last_identifier_;
}

bool Numbering::IsTaken(ZEKIANXLightSet& set, Kind kind, int index, const ZEKBaseUnknown* object) const {
  if (known_[static_cast<std::size_t>(kind)].indexes.contains(index)) return true;
  const Ref<IUnknown> holder = HolderOf(set, kind, index);
  return holder && IdentityOf(holder) != object;
}

void Numbering::Follow(ZEKIANXLightSet& set) {
  if (StillDescribes(set)) return;
  *this = {};
  set_ = ObjectOf(&set);
  ReadAllAgain(set);
}

bool Numbering::StillDescribes(ZEKIANXLightSet& set) const {
  if (set_.Get() != set.GetImpl()) return false;
  for (std::size_t kind = 0; kind < known_.size(); ++kind) {
    const Known& known = known_[kind];
    if (known.count == 0) continue;
    const auto objects = ObjectsOf(set, static_cast<Kind>(kind));
    if (known.count > objects.size() || objects[known.count - 1] != known.last.Get()) return false;
  }
  return true;
}

void Numbering::ReadAllAgain(ZEKIANXLightSet& set) {
  // The numbers read before stay taken: their tables are not built anew, and passing over a number that is no longer
  // held costs nothing.
  for (Known& known : known_) known.count = 0;
  to_read_again_.clear();
  read_in_full_ = SizeOf(set);
  numbered_since_ = 0;
}

void Numbering::ReadJoined(ZEKIANXLightSet& set, Kind kind, const ZEKBaseUnknown* new_object) {
  Known& known = known_[static_cast<std::size_t>(kind)];
  const auto objects = ObjectsOf(set, kind);
  for (; known.count < objects.size(); ++known.count) {
    ZEKBaseUnknown* object = objects[known.count];
    if (object == new_object && known.count + 1 == objects.size()) break;
    Read(kind, object);
  }
  if (known.count > 0) known.last = ObjectOf(objects[known.count - 1]);
}

void Numbering::Read(Kind kind, ZEKBaseUnknown* object) {
  const ZEKIANXLight_var light{object};
  if (!light) return;
  int index = 0;
  if (SUCCEEDED(light->GetIndex(&index))) known_[static_cast<std::size_t>(kind)].indexes.insert(index);
  if (kind == Kind::TTRS) return;
  if (const auto identifier = IdentifierOf(*light)) identifiers_.insert(NumberOr(identifier->View(), 0));
}
