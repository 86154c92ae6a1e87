// The user's settings, in repositories by name.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/foundation/export.h"
#include "platform/foundation/result.h"

class ZEK_PLATFORM_API ZEKSysSettingRepository {
 public:
  /// The repository of a name, empty at first; it lives as long as the process. Null for an empty name.
  static ZEKSysSettingRepository* GetRepository(std::string_view name);

  /// E_FAIL, the output untouched, when the setting has never been written.
  HRESULT ReadAttr(std::string_view name, int* value) const;
  void WriteAttr(std::string_view name, int value);

 private:
  std::map<std::string, int, std::less<>> values_;
};
