// The components that give geometric paths: as they are, or as an import manager sees them.
#include "suite/exact/objects.h"
#include "suite/services/components.h"
#include "suite/services/import_manager.h"

namespace {

class ZEKNOLGeomPathIdServices : public Object<ZEKNOLGeomPathIdComponent> {
  ZEK_CLASS(ZEKNOLGeomPathIdServices, ZEKObject)

  /// An element's paths begin at the product that its set annotates, so the set's own path adds nothing.
  HRESULT GetGeomPathIdFromRGE(ZEKIRGE* rge, ZEKPathElement* /*set_path*/, ZEKRawCollPV* paths) override {
    const auto* element = ZEKSysDynamicCast<exact::ExactElement>(rge);
    if (element == nullptr || paths == nullptr) return E_INVALIDARG;
    return exact::GiveCopies(element->description.paths, *paths);
  }

  HRESULT GetGeomPathIdFromPath(ZEKPathElement* path, ZEKRawCollint& ids) override {
    if (path == nullptr) return E_INVALIDARG;
    ids.AppendAll(path->GetIds());
    return S_OK;
  }
};

/// `count` is the length of the first local path that the caller found, or -1. Another length means that the caller
/// has another object in mind, and is refused.
class ZEKNOLImportPathIdServices : public Object<ZEKINOLImportPathIdServices> {
  ZEK_CLASS(ZEKNOLImportPathIdServices, ZEKObject)

  bool NeedsLocalPathIds(const ZEKBaseUnknown_var& geometry) override { return !Answers<ZEKINOLGeometry>(geometry); }

  HRESULT TranslatePathIds(const ZEKBaseUnknown_var& object, const ZEKBaseUnknown_var& import_manager, int count,
                           ZEKRawCollint& ids) override {
    const auto* manager = ZEKSysDynamicCast<ZEKImportManager>(import_manager);
    const ZEKIBuildPath_var builder(object);
    Ref<ZEKPathElement> path;
    if (manager == nullptr || !builder || FAILED(builder->BuildPath(nullptr, path.Out()))) return E_INVALIDARG;
    const ZEKRawCollint local = path->GetIds();
    if (!Agrees(count, local)) return E_INVALIDARG;
    ids.AppendAll(manager->Translate(local));
    return S_OK;
  }

  HRESULT TranslateRGEPathIds(ZEKIRGE* rge, const ZEKBaseUnknown_var& import_manager, int count,
                              ZEKRawCollPV* paths) override {
    const auto* manager = ZEKSysDynamicCast<ZEKImportManager>(import_manager);
    const auto* element = ZEKSysDynamicCast<exact::ExactElement>(rge);
    if (manager == nullptr || element == nullptr || paths == nullptr) return E_INVALIDARG;
    const std::vector<exact::Path>& local = element->description.paths;
    if (!local.empty() && !Agrees(count, local.front())) return E_INVALIDARG;
    for (const exact::Path& path : local) AppendCopy(*paths, manager->Translate(path));
    return S_OK;
  }

 private:
  static bool Agrees(int count, const ZEKRawCollint& local) { return count == -1 || count == local.Size(); }
};

const ProvideComponent<ZEKNOLGeomPathIdServices> local_paths{ComponentName(kGeomPathIdServices)};
const ProvideComponent<ZEKNOLImportPathIdServices> imported_paths{ComponentName(kImportPathIdServices)};

}  // namespace
