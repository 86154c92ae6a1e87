#include "module/services/numbering.h"

#include <algorithm>
#include <span>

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

}  // namespace

int Numbering::IndexFor(ZEKIANXLightSet& set, Kind kind, IUnknown* object) {
  const ZEKBaseUnknown* identity = IdentityOf(object);
  CatchUp(set, identity);
  const auto objects = ObjectsOf(set, kind);
  // A new object stands last, or nearly so.
  const auto position = static_cast<int>(objects.rend() - std::find(objects.rbegin(), objects.rend(), identity));
  if (!ZEK_CHECK_HANDLE(identity) || position == 0) return 0;

  Known& known = known_[static_cast<std::size_t>(kind)];
  if (static_cast<std::size_t>(position) > known.count) {
    // Counted at once, so that `StillDescribes` notices when the set is emptied.
    known.count = objects.size();
    known.last = ObjectOf(object);
  }
  int index = std::max(position, known.last_given + 1);
  while (known.indexes.contains(index)) ++index;
  return known.last_given = index;
}

int Numbering::NewIdentifier(ZEKIANXLightSet& set, IUnknown* object) {
  CatchUp(set, IdentityOf(object));
  while (identifiers_.contains(++last_identifier_)) {
  }
  return last_identifier_;
}

bool Numbering::StillDescribes(ZEKIANXLightSet& set) const {
  if (set_.Get() != set.GetImpl()) return false;
  for (std::size_t kind = 0; kind < known_.size(); ++kind) {
    const Known& known = known_[kind];
    const auto objects = ObjectsOf(set, static_cast<Kind>(kind));
    if (known.count > objects.size() || (known.count > 0 && objects[known.count - 1] != known.last.Get())) return false;
  }
  return true;
}

void Numbering::CatchUp(ZEKIANXLightSet& set, const ZEKBaseUnknown* new_object) {
  if (!StillDescribes(set)) {
    *this = {};
    set_ = ObjectOf(&set);
  }
  for (std::size_t kind = 0; kind < known_.size(); ++kind) {
    Known& known = known_[kind];
    const auto objects = ObjectsOf(set, static_cast<Kind>(kind));
    for (; known.count < objects.size(); ++known.count) {
      ZEKBaseUnknown* object = objects[known.count];
      if (object == new_object && known.count + 1 == objects.size()) break;
      int index = 0;
      if (SUCCEEDED(Forward(object, &ZEKIANXLight::GetIndex, &index))) known.indexes.insert(index);
      if (static_cast<Kind>(kind) == Kind::TTRS) continue;
      if (const auto identifier = IdentifierOf(object)) identifiers_.insert(NumberOr(identifier->View(), 0));
    }
    if (known.count > 0) known.last = ObjectOf(objects[known.count - 1]);
  }
}
