// How light objects behave in the interactive model: they have a name, and cannot be copied, cut or deleted.

#include "interfaces/interaction.h"
#include "platform/object/boundary.h"

#include "interfaces/light_object.h"
#include "platform/object/alias.h"
#include "platform/object/binding.h"
#include "suite/services/messages.h"

namespace {

/// The name of a show/hide pseudo-object as users read it.
ZEKUnicodeString ShowHideText(const ZEKUnicodeString& name) {
  // Each row pairs the two spellings under which a pseudo-object may be stored. The short one is
  // also the key of its message.
  constexpr struct {
    const char* short_name;
    const char* long_name;
  } kNames[] = {{"HideAll", "Hide All NOL"}, {"ShowNOL", "Show Assembly NOL"}, {"ShowAllNOL", "Show All NOL"}};
  for (const auto& [short_name, long_name] : kNames) {
    // Either spelling leads to the same message: "HideAll" and "Hide All NOL" both ask for the
    // text of "HideAll".
    if (name == short_name || name == long_name) return LightMessage(short_name);
  }
  // A name outside the table is shown as it is stored.
  return name;
}

// Holds no name itself: both methods go to the light object behind the extension, so a changed
// name is seen at the next read.
class ZEKEAliasANXLight : public StatelessExtension<ZEKIAlias> {
  ZEK_CLASS(ZEKEAliasANXLight, ZEKIAlias, "ZEKANXLightANX", "ZEKANXLightSet", "ZEKANXLightView", "ZEKANXLightTTRS",
            "ZEKANXLightRefFrame", "ZEKANXLightCapture", "ZEKANXLightCG", "ZEKANXLightFake", "ZEKANXLightAttribute")
  using Extension::Extension;

  void SetAlias(const ZEKUnicodeString& name) override try {
    ZEK_CALL;
    // An object that does not answer ZEKIANXLight is passed over silently, as the method has no
    // result to report it with.
    if (const ZEKIANXLight_var light{this}) light->SetName(name);
  }
  ZEK_BOUNDARY_AS()

  ZEKUnicodeString GetAlias() override try {
    ZEK_CALL;
    const ZEKIANXLight_var light{this};
    ZEKUnicodeString name;
    if (!light || FAILED(light->GetName(name))) return {};
    // Only a fake object has its name translated. An annotation that happens to be called
    // "HideAll" keeps that name.
    return ZEK_ANSWER(Answers<ZEKIANXLightFake>(this) ? ShowHideText(name) : name);
  }
  ZEK_BOUNDARY_AS({})
};

// Refuses by kind alone: neither check looks at the object or at the first argument. Sets, TTRS
// and fake objects have an alias above but are not bound here.
class ZEKECCPableANXLight : public StatelessExtension<ZEKICCPable> {
  ZEK_CLASS(ZEKECCPableANXLight, ZEKICCPable, "ZEKANXLightANX", "ZEKANXLightView", "ZEKANXLightRefFrame",
            "ZEKANXLightCapture", "ZEKANXLightCG", "ZEKANXLightAttribute")
  using Extension::Extension;

  int CheckDelete(ZEKBaseUnknown*, int* allowed, ZEKUnicodeString& message) override try {
    ZEK_CALL;
    return Refuse("ResultCantBeDeletedMessage", allowed, message);
  }
  ZEK_BOUNDARY_AS({})
  int CheckCopy(ZEKBaseUnknown*, int* allowed, ZEKUnicodeString& message) override try {
    ZEK_CALL;
    return Refuse("ResultCantBeCopiedMessage", allowed, message);
  }
  ZEK_BOUNDARY_AS({})

 private:
  /// The outputs are written only once the message is made.
  static int Refuse(const char* reason, int* allowed, ZEKUnicodeString& message) {
    const ZEKAllocationWatch watch;
    ZEKUnicodeString text = LightMessage(reason);
    // Leaves before either output is touched. The return value is 0 on both ways out, so the
    // refusal itself is carried by `allowed` and `message`.
    if (watch.Failed()) return 0;
    Give(0, allowed);
    message = std::move(text);
    return 0;
  }
};

// Bound to the same kinds as ZEKECCPableANXLight; keep the two lists in step when a kind is added.
class ZEKECutAndPastableANXLight : public StatelessExtension<ZEKICutAndPastable> {
  ZEK_CLASS(ZEKECutAndPastableANXLight, ZEKICutAndPastable, "ZEKANXLightANX", "ZEKANXLightView", "ZEKANXLightRefFrame",
            "ZEKANXLightCapture", "ZEKANXLightCG", "ZEKANXLightAttribute")
  using Extension::Extension;

  int Slot17() override try {
    ZEK_CALL;
    return 1;
  }
  ZEK_BOUNDARY_AS({})
};

}  // namespace

// These classes derive from their interfaces directly, so they are bound without tie structs.
ZEK_EXPORT_BOA(ZEKIAlias, ZEKEAliasANXLight)
ZEK_EXPORT_BOA(ZEKICCPable, ZEKECCPableANXLight)
ZEK_EXPORT_BOA(ZEKICutAndPastable, ZEKECutAndPastableANXLight)
