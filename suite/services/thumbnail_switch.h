// The thumbnail switch, numbered component 62: whether light models carry thumbnails.
#pragma once

#include "platform/foundation/export.h"

struct ThumbnailModes {
  bool first = true;
  bool second = true;
};

/// For the host: sets what the switch answers, and answers what it did before.
ZEK_SUITE_API ThumbnailModes SetThumbnailModes(ThumbnailModes modes);

/// Whether the switch can be created and has either of its modes on.
ZEK_SUITE_API bool ThumbnailSwitchIsOn();
