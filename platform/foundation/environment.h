#pragma once

#include "platform/foundation/export.h"

/// The text of an environment variable, possibly empty; null when it is not set.
ZEK_PLATFORM_API const char* ZEKGetEnv(const char* name);

/// A switch is on when its variable has any value, also an empty one.
inline bool ZEKIsEnvSet(const char* name) { return ZEKGetEnv(name) != nullptr; }
