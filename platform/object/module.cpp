#include "platform/object/module.h"

#include <dlfcn.h>

#include <string>

#include "platform/foundation/log.h"
#include "platform/object/modeler.h"

using qrv::internal::Modeler;

namespace {

std::string PlatformFolder() {
  Dl_info platform{};
  if (dladdr(&Modeler::last_announced, &platform) == 0 || platform.dli_fname == nullptr) return {};
  const std::string path = platform.dli_fname;
  return path.substr(0, path.rfind('/') + 1);
}

void* OpenLibrary(std::string_view name) {
  if (name.empty() || name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) {
    ZEKErrorLog("A module is named without a folder: " + std::string(name) + "\n");
    return nullptr;
  }
  const std::string file = "lib" + std::string(name) + ".so";
  if (void* loaded = dlopen(file.c_str(), RTLD_NOW | RTLD_NOLOAD)) return loaded;
  if (void* beside = dlopen((PlatformFolder() + file).c_str(), RTLD_NOW)) return beside;
  const std::string reason = dlerror();
  if (void* on_path = dlopen(file.c_str(), RTLD_NOW)) return on_path;
  ZEKErrorLog("Cannot load module " + std::string(name) + ": " + reason + "\n");
  return nullptr;
}

}  // namespace

// This runs under the loader's lock, so it must not wait for the initialisation lock.
ZEKOMModule::ZEKOMModule(const ZEKOMModuleInfo& info) : info_(info), previous_(Modeler::last_announced.load()) {
  while (!Modeler::last_announced.compare_exchange_weak(previous_, this)) {
  }
}

const ZEKOMModule* ZEKOMModule::GetLast() { return Modeler::last_announced.load(); }

HRESULT ZEKLoadModule(std::string_view name) {
  if (OpenLibrary(name) == nullptr) return E_FAIL;
  Modeler::RegisterNewModules();
  return S_OK;
}

void* ZEKFindModuleSymbol(std::string_view module, std::string_view symbol) {
  void* library = OpenLibrary(module);
  return library != nullptr ? dlsym(library, std::string(symbol).c_str()) : nullptr;
}
