/*
 * Keeps named repositories of integer settings in one map, with a single lock for the map and for
 * the values of every repository.
 */
#include "platform/foundation/settings.h"

#include <mutex>

namespace {

constinit std::mutex settings_lock;

}  // namespace

ZEKSysSettingRepository* ZEKSysSettingRepository::GetRepository(std::string_view name) {
  if (name.empty()) return nullptr;
  static std::map<std::string, ZEKSysSettingRepository> repositories;
  const std::lock_guard guard(settings_lock);
  // A std::map does not move its entries when others are added, so the pointer stays good after
  // the lock is released.
  return &repositories[std::string(name)];
}

HRESULT ZEKSysSettingRepository::ReadAttr(std::string_view name, int* value) const {
  const std::lock_guard guard(settings_lock);
  const auto found = values_.find(name);
  return found != values_.end() ? Give(found->second, value) : E_FAIL;
}

void ZEKSysSettingRepository::WriteAttr(std::string_view name, int value) {
  const std::lock_guard guard(settings_lock);
  values_[std::string(name)] = value;
}
