/*
 * Holds the installed level and the version-management switch as process-wide atomics with
 * constant initial values, so they can be asked even while other static objects are being
 * initialised.
 */
#include "platform/foundation/level_info.h"

#include <atomic>

namespace {

constinit std::atomic<int> installed_version{5};
constinit std::atomic<int> installed_release{28};
constinit std::atomic<int> installed_service_pack{3};
constinit std::atomic<bool> zekback{false};

}  // namespace

int ZEKGetMORVALevelInfo(int* version, int* release, int* service_pack) {
  // All three pointers are checked before the first write, so an answer of 1 leaves every output
  // untouched.
  if (version == nullptr || release == nullptr || service_pack == nullptr) return 1;
  *version = installed_version;
  *release = installed_release;
  *service_pack = installed_service_pack;
  return 0;
}

void ZEKSetMORVALevelInfo(int version, int release, int service_pack) {
  installed_version = version;
  installed_release = release;
  installed_service_pack = service_pack;
}

int VersionManagement::IsZekback() { return zekback ? 1 : 0; }
void VersionManagement::SetZekback(bool on) { zekback = on; }
