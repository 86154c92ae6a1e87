/*
 * Builds a tree of objects and, beside it, the matching tree of groups, so that a picked group
 * leads to its object and an object can list its ancestors.
 */
#include "platform/visu/shown_object.h"

#include <algorithm>
#include <utility>

ZEK_DEFINE_CLASS(ZEKShownObject, ZEKObject)

ZEKShownObject::ZEKShownObject(int id, Ref<ZEKGroupRep> group) : group_(std::move(group)) {
  if (!group_) group_ = Make<ZEK3DBagRep>();
  group_->SetModelIdentificator(ZEKModelIdentificator(id, this));
}

ZEKShownObject& ZEKShownObject::AddChild(Ref<ZEKShownObject> child) {
  // Only the link down owns; a counted link up would keep both alive for good.
  child->parent_ = this;
  group_->AddChild(child->group_);
  return *children_.emplace_back(std::move(child));
}

HRESULT ZEKShownObject::BuildPath(const ZEKPathElement* context, ZEKPathElement** path) {
  if (path == nullptr) return E_INVALIDARG;
  std::vector<ZEKBaseUnknown_var> line;
  for (const ZEKShownObject* node = this; node != nullptr; node = node->parent_.Get())
    line.emplace_back(node->GetImpl());
  std::reverse(line.begin(), line.end());
  *path = ZEKPathElement::Under(context, line).Detach();
  return S_OK;
}
