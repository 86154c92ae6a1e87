/*
 * Translates between paths of model objects and paths of representations for what a viewpoint
 * shows. Attaching stores a root path in the viewpoint; a pick then goes from representations to
 * objects below such a root, and the way back searches the representation tree from the root down.
 * Both translations build their result in a local and hand it over only on success.
 */
#include "platform/visu/vis_manager.h"

#include <algorithm>
#include <utility>

ZEK_DEFINE_CLASS(ZEK3DViewpoint, ZEKObject)

namespace {

/// Extends the path from its leaf down to `target`; leaves it as it was when `target` does not lie there.
bool DescendTo(ZEKRepPath& path, const ZEKRep* target) {
  if (path.GetLeaf() == target) return true;
  // The path doubles as the stack of a depth-first search: a child is pushed, searched and popped
  // again unless the target lies at or below it.
  for (ZEKRep* child : path.GetLeaf()->GetChildren()) {
    path.AddRep(child);
    if (DescendTo(path, target)) return true;
    path.RemoveRep(child);
  }
  return false;
}

}  // namespace

ZEKVisManager* ZEKVisManager::GetVisManager() {
  static ZEKVisManager manager;
  return &manager;
}

HRESULT ZEKVisManager::AttachTo(const ZEKPathElement* root, ZEK3DViewpoint* viewpoint) {
  if (root == nullptr || viewpoint == nullptr || !Answers<ZEKI3DGeoVisu>(root->GetLeaf())) return E_FAIL;
  viewpoint->roots_.push_back(Make<ZEKPathElement>(*root));
  return S_OK;
}

HRESULT ZEKVisManager::DetachFrom(ZEK3DViewpoint* viewpoint) {
  if (viewpoint == nullptr) return E_FAIL;
  viewpoint->roots_.clear();
  return S_OK;
}

HRESULT ZEKVisManager::GeneratePathElementFromPickPath(const ZEKPickPath& pick, ZEKPathElement& element) const {
  if (pick.GetLeaf() == nullptr) return E_FAIL;
  ZEKPathElement found;
  if (const ZEK3DViewpoint* viewpoint = pick.GetViewpoint()) {
    for (const Ref<ZEKPathElement>& root : viewpoint->roots_) {
      if (ZEKRepOf(root->GetLeaf()) == pick.GetReps().front().Get()) found = *root;
    }
  }
  for (const ZEKRep* rep : pick.GetReps()) {
    const ZEKModelIdentificator* identificator = rep->GetModelIdentificator();
    ZEKBaseUnknown* model = identificator != nullptr ? identificator->GetModel() : nullptr;
    // Neighbouring representations of one model give one element, so models A, A, B become A, B,
    // and the root's leaf is not repeated when the first representation leads back to it.
    if (model != found.GetLeaf()) found.AddChildElement(model);
  }
  if (ZEKGraphicPrimitive* primitive = pick.GetPrimitive()) {
    found.AddChildElement(Make<ZEKModelForSubElement>(primitive, pick.GetLeaf()));
  }
  if (found.GetSize() == 0) return E_FAIL;
  element = found;
  return S_OK;
}

HRESULT ZEKVisManager::GenerateRepPathFromPathElement(const ZEKPathElement& element, const ZEK3DViewpoint* viewpoint,
                                                      ZEKRepPath& path) const {
  const auto is_root = [viewpoint](const ZEKBaseUnknown* object) {
    return viewpoint == nullptr || std::any_of(viewpoint->roots_.begin(), viewpoint->roots_.end(),
                                               [object](ZEKPathElement* root) { return root->GetLeaf() == object; });
  };
  ZEKRepPath found;
  for (const ZEKBaseUnknown_var& object : element.GetElements()) {
    ZEKRep* rep = ZEKRepOf(object);
    if (rep == nullptr) continue;
    // Elements ahead of the shown root are passed over; after it, an element that cannot be
    // reached from the last one fails the whole call.
    if (found.GetLeaf() == nullptr) {
      if (is_root(object)) found.AddRep(rep);
    } else if (!DescendTo(found, rep)) {
      return E_FAIL;
    }
  }
  if (found.GetLeaf() == nullptr) return E_FAIL;
  path = std::move(found);
  return S_OK;
}
