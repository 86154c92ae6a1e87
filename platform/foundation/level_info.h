// What is installed: the level of the suite and its version management.
#pragma once

#include "platform/foundation/export.h"

/// Fills the three numbers of the suite's level and answers 0; answers 1 for a null pointer.
ZEK_PLATFORM_API int ZEKGetMORVALevelInfo(int* version, int* release, int* service_pack);
/// For the host. Until it is called the level is 5, 28, 3.
ZEK_PLATFORM_API void ZEKSetMORVALevelInfo(int version, int release, int service_pack);

class ZEK_PLATFORM_API VersionManagement {
 public:
  /// 1 when the data is kept for an earlier version of the suite, else 0. Off until the host switches it on.
  static int IsZekback();
  static void SetZekback(bool on);
};
