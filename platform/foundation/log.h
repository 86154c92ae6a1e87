// The suite's two logs. Both go to standard error until a caller installs a sink.
#pragma once

#include <string_view>

#include "platform/foundation/export.h"

enum class ZEKLog { Error, Abend };

class ZEKLogSink {
 public:
  virtual void Write(ZEKLog log, std::string_view message) = 0;

 protected:
  ~ZEKLogSink() = default;
};

/// Sends both logs to `sink` (null: standard error), which the caller keeps alive. Answers the sink it replaces.
ZEK_PLATFORM_API ZEKLogSink* ZEKSetLogSink(ZEKLogSink* sink);

ZEK_PLATFORM_API void ZEKErrorLog(std::string_view message);
ZEK_PLATFORM_API void ZEKAbendLog(std::string_view message);

/// In development stage assertions are printed and go to the abend log. Off unless the host switches it on.
ZEK_PLATFORM_API bool ZEKIsDevelopmentStage();
ZEK_PLATFORM_API void ZEKSetDevelopmentStage(bool on);
