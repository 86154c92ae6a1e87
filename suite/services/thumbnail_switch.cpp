/*
 * Keeps two process-wide flags, which the host exchanges and the registered component reads.
 * ThumbnailSwitchIsOn asks through the component, not the flags, so it also answers false when the
 * component cannot be created.
 */
#include "suite/services/thumbnail_switch.h"

#include <atomic>

#include "platform/object/object.h"
#include "suite/services/components.h"

namespace {

// Constant initialisation gives both flags their defaults before any dynamic initialiser runs.
constinit std::atomic<bool> first_mode{ThumbnailModes{}.first};
constinit std::atomic<bool> second_mode{ThumbnailModes{}.second};

class ZEKNOLThumbnailSwitch final : public Object<ZEKINOLThumbnailSwitch> {
  ZEK_CLASS(ZEKNOLThumbnailSwitch, ZEKObject)
  bool IsFirstModeOn() override { return first_mode; }
  bool IsSecondModeOn() override { return second_mode; }
};

const ProvideComponent<ZEKNOLThumbnailSwitch> thumbnail_switch{ComponentName(kThumbnailSwitch)};

}  // namespace

ThumbnailModes SetThumbnailModes(ThumbnailModes modes) {
  // Each exchange is atomic, the pair is not: a concurrent reader may see the new first mode with
  // the old second one.
  return {first_mode.exchange(modes.first), second_mode.exchange(modes.second)};
}

bool ThumbnailSwitchIsOn() {
  ZEKINOLThumbnailSwitch_var thumbnails;
  return SUCCEEDED(ZEKNOLInstantiateComponentBase(kThumbnailSwitch, thumbnails)) &&
         (thumbnails->IsFirstModeOn() || thumbnails->IsSecondModeOn());
}
