#pragma once

#include <vector>

#include "platform/visu/path.h"

/// A node of a product's geometry: the product itself, a body, an instance of one. Its representation is a group
/// that carries its id, leads back to it, and holds the representations of its children.
///
///   Ref<ZEKShownObject> product = Make<ZEKShownObject>();
///   ZEKShownObject& body = product->AddChild(Make<ZEKShownObject>(12));
///   body.GetGroup().AddChild(skin);
class ZEK_PLATFORM_API ZEKShownObject : public Object<ZEKI3DGeoVisu, ZEKIBuildPath> {
  ZEK_DECLARE_CLASS(ZEKShownObject)
  /// `group` is the representation to use; a new `ZEK3DBagRep` when it is empty.
  explicit ZEKShownObject(int id = 0, Ref<ZEKGroupRep> group = nullptr);

  /// Keeps a child that has no parent yet, and answers it.
  ZEKShownObject& AddChild(Ref<ZEKShownObject> child);
  ZEKGroupRep& GetGroup() const { return *group_; }

  ZEKRep* GetRep() override { return group_; }
  /// The path through its ancestors, under the context.
  HRESULT BuildPath(const ZEKPathElement* context, ZEKPathElement** path) override;

 private:
  Ref<ZEKGroupRep> group_;
  Weak<ZEKShownObject> parent_;
  std::vector<Ref<ZEKShownObject>> children_;
};
