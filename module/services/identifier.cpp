// Identifies light objects by a text, and finds them again from it.

#include "module/services/identifier.h"
#include "platform/object/boundary.h"

#include "interfaces/light_services.h"
#include "interfaces/light_set.h"
#include "interfaces/set.h"
#include "module/structure/forward.h"
#include "platform/foundation/wide_text.h"
#include "platform/object/allocator.h"
#include "platform/object/binding.h"
#include "suite/services/lists.h"

std::optional<ZEKUnicodeString> IdentifierOf(IUnknown* light_object) {
  const ZEKIANXLight_var light{light_object};
  return light ? IdentifierOf(*light) : std::nullopt;
}

std::optional<ZEKUnicodeString> IdentifierOf(ZEKIANXLight& light) {
  KernelText uuid;
  light.GetUUId(uuid.Out());
  return uuid ? std::optional(uuid.Text()) : std::nullopt;
}

namespace {

template <class List>
IUnknown_var FindIn(const Ref<List>& objects, const ZEKUnicodeString& identifier) {
  for (const auto& object : ItemsOf(objects)) {
    if (IdentifierOf(object) == identifier) return object;
  }
  return nullptr;
}

class ZEKLightNOLLightIDServices : public ZEKObject {
  ZEK_CLASS(ZEKLightNOLLightIDServices, ZEKObject, "Null")
};

struct LightIDServices : Tie<ZEKINOLLightIDServices, ZEKLightNOLLightIDServices> {
  HRESULT GetLightObjectID(IUnknown* object, ZEKUnicodeString& identifier) override try {
    ZEK_CALL;
    const auto found = IdentifierOf(object);
    return found ? Give(*found, &identifier) : E_FAIL;
  }
  ZEK_BOUNDARY

  /// An object that cannot be listed for want of memory is not thereby missing: that answer is E_OUTOFMEMORY.
  HRESULT FindLightObjectByID(const ZEKUnicodeString& identifier, IUnknown* handler, IUnknown** object) override try {
    ZEK_CALL;
    const ZEKAllocationWatch watch;
    Ref<IUnknown> kept;
    Forward(handler, &ZEKIANXLightModelHandler::GetLightSet, kept.Out());
    const ZEKINOLSet_var set{kept};
    if (object == nullptr || !set) return watch.Answer(E_FAIL);

    IUnknown_var found;
    ZEKIANXList_var components;
    set->GetComponents(components.Out(), 0);
    found = FindIn(components, identifier);
    if (!found) {
      ZEKINOLCaptureList_var captures;
      set->GetCaptures(captures.Out(), 0);
      found = FindIn(captures, identifier);
    }
    if (watch.Failed()) return E_OUTOFMEMORY;
    return GiveInterface(found, object);
  }
  ZEK_BOUNDARY
};

}  // namespace

ZEK_EXPORT_COMPONENT(ZEKLightNOLLightIDServices)
ZEK_EXPORT_TIE(ZEKINOLLightIDServices, ZEKLightNOLLightIDServices, LightIDServices)
