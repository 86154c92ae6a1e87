// Modules: shared libraries that bring a registration table.
#pragma once

#include <string_view>

#include "platform/foundation/export.h"
#include "platform/foundation/result.h"

class ZEKOMModule;

/// Registers one binding, component or interface, and answers its module.
using ZEKOMRegistration = const ZEKOMModule* (*)();

/// A registration table as a half-open range. Null entries are passed over.
struct ZEKOMModuleInfo {
  const ZEKOMRegistration* begin = nullptr;
  const ZEKOMRegistration* end = nullptr;
};

/// The static object of a module. Its constructor only announces it: the object modeler calls the registration
/// functions before it next consults the dictionary.
class ZEK_PLATFORM_API ZEKOMModule {
 public:
  explicit ZEKOMModule(const ZEKOMModuleInfo& info);
  ZEKOMModule(const ZEKOMModule&) = delete;
  ZEKOMModule& operator=(const ZEKOMModule&) = delete;

  const ZEKOMModuleInfo& GetInfo() const { return info_; }
  /// The module announced before this one, or null.
  const ZEKOMModule* GetPrevious() const { return previous_; }
  /// The module announced last, or null.
  static const ZEKOMModule* GetLast();

 private:
  ZEKOMModuleInfo info_;
  const ZEKOMModule* previous_;
};

/// Loads the library of a module, found beside the platform's own or on the loader's path, for the life of the
/// process. `name` has no prefix, suffix or folder. E_FAIL, with the reason in the error log, when it cannot.
ZEK_PLATFORM_API HRESULT ZEKLoadModule(std::string_view name);

/// The address of a symbol that a module exports, loading the module if need be; null when there is none.
ZEK_PLATFORM_API void* ZEKFindModuleSymbol(std::string_view module, std::string_view symbol);
