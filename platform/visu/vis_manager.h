// Viewpoints, and the manager that knows which model each of them shows.
#pragma once

#include <vector>

#include "platform/visu/path.h"

class ZEK_PLATFORM_API ZEK3DViewpoint : public ZEKObject {
  ZEK_DECLARE_CLASS(ZEK3DViewpoint)

 private:
  friend class ZEKVisManager;
  std::vector<Ref<ZEKPathElement>> roots_;
};

class ZEK_PLATFORM_API ZEKVisManager {
 public:
  /// The one manager of the process; never null.
  static ZEKVisManager* GetVisManager();

  /// Shows the leaf of `root` in the viewpoint, which holds the path until it is detached. E_FAIL when either is
  /// null or the leaf does not answer `ZEKI3DGeoVisu`.
  HRESULT AttachTo(const ZEKPathElement* root, ZEK3DViewpoint* viewpoint);
  /// Takes everything out of the viewpoint. Harmless when nothing is attached.
  HRESULT DetachFrom(ZEK3DViewpoint* viewpoint);

  /// The objects that the picked representations stand for, below the path that the viewpoint shows them under, and
  /// a `ZEKModelForSubElement` for a picked primitive. E_FAIL, the output untouched, when they stand for nothing.
  HRESULT GeneratePathElementFromPickPath(const ZEKPickPath& pick, ZEKPathElement& element) const;
  /// The representations from the root that the viewpoint shows (without viewpoint: from the first element that has
  /// one) down to the path's last. E_FAIL, the output untouched, when the path is not shown there.
  HRESULT GenerateRepPathFromPathElement(const ZEKPathElement& element, const ZEK3DViewpoint* viewpoint,
                                         ZEKRepPath& path) const;

 private:
  ZEKVisManager() = default;
};
