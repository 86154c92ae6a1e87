#include "module/annotation/light_access.h"

ZEKIANXLightSet_var LightSetOf(IUnknown* light_object) {
  ZEKIANXLightSet_var set;
  if (const ZEKIANXLight_var light{light_object}) light->GetLightSet(set.Out());
  return set;
}

unsigned short TypeCodeOf(IUnknown* light_object) {
  unsigned short code = 0;
  if (const ZEKIANXLight_var light{light_object}) light->GetType(&code);
  return code;
}

IdResolver::IdResolver(IUnknown* light_object, OnMissing on_missing)
    : resolver_(LightSetOf(light_object)), on_missing_(on_missing) {
  if (on_missing_ == OnMissing::Assert) ZEK_CHECK(resolver_);
}

Ref<IUnknown> IdResolver::Lookup(int id, ZEKLightKind kind) const {
  Ref<IUnknown> object;
  if (!resolver_) return object;
  if (id > 0) resolver_->GetObjectById(id, kind, object.Out());
  if (on_missing_ == OnMissing::Assert) ZEK_CHECK(object);
  return object;
}
