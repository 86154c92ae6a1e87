// Performance probes: the time between a start point and the stop point of the same name, on one thread.
#pragma once

#include <string_view>

#include "platform/foundation/export.h"

ZEK_PLATFORM_API void ZEKMakeStartPoint(std::string_view name);
/// Prints "name: 12.345 ms" to standard output; nothing when the name has no open start point.
ZEK_PLATFORM_API void ZEKMakeStopPoint(std::string_view name);
