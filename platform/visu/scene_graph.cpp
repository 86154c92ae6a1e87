/*
 * Copies a representation tree behind a small state machine. The order is attach, open a
 * transaction, clone, close, detach; a call out of turn changes nothing. `Clone` copies what all
 * kinds have in common and leaves the rest to `CloneContent`, which comes back to `Clone` for the
 * children of a group.
 */
#include "platform/visu/scene_graph.h"

#include <utility>

namespace {

Ref<ZEKRep> Clone(const ZEKRep& rep);

template <class Group>
Ref<Group> CloneGroup(const ZEKRep& group) {
  Ref<Group> clone = Make<Group>();
  // A child that stands in two groups of the tree is copied twice, so the copy no longer shares
  // it.
  for (const ZEKRep* child : group.GetChildren()) clone->AddChild(Clone(*child));
  return clone;
}

Ref<ZEKRep> CloneContent(const ZEKRep& rep) {
  switch (rep.GetKind()) {
    case ZEKRepKind::Bag3D: {
      Ref<ZEK3DBagRep> clone = CloneGroup<ZEK3DBagRep>(rep);
      if (const ZEK4x4Matrix* matrix = static_cast<const ZEK3DBagRep&>(rep).GetMatrix()) clone->SetMatrix(*matrix);
      return clone;
    }
    case ZEKRepKind::Bag2D:
      return CloneGroup<ZEK2DBagRep>(rep);
    case ZEKRepKind::Custom2D:
      return Make<ZEK2DCustomRep>(static_cast<const ZEK2DCustomRep&>(rep).GetPoints());
    case ZEKRepKind::Polyline:
      return Make<ZEKPolylineRep>(static_cast<const ZEKPolylineRep&>(rep).GetPoints());
    case ZEKRepKind::Text: {
      const auto& text = static_cast<const ZEKTextRep&>(rep);
      return Make<ZEKTextRep>(text.GetText(), text.GetAnchor(), text.GetHeight());
    }
    case ZEKRepKind::Surfacic: {
      Ref<ZEKSurfacicRep> clone = CloneGroup<ZEKSurfacicRep>(rep);
      for (const auto& face : static_cast<const ZEKSurfacicRep&>(rep).GetPrimitives()) clone->AddPrimitive(face);
      return clone;
    }
    case ZEKRepKind::Empty:
      break;
  }
  return ZEKRep::CreateRep();
}

Ref<ZEKRep> Clone(const ZEKRep& rep) {
  Ref<ZEKRep> clone = CloneContent(rep);
  clone->SetFlag(rep.GetFlag());
  // The new identificator gets the id without the model. An id of 0 is dropped, and `GetId`
  // answers 0 for the copy all the same.
  if (rep.GetId() != 0) clone->SetModelIdentificator(ZEKModelIdentificator(rep.GetId()));
  return clone;
}

}  // namespace

HRESULT ZEKSGReadOnlyTransaction::CloneCurrentRep(Ref<ZEKRep>& clone) const {
  if (!current_) return E_FAIL;
  clone = Clone(*current_);
  return S_OK;
}

HRESULT ZEKSceneGraph::AttachTo(ZEKRep* rep) {
  if (rep == nullptr || attached_) return E_FAIL;
  attached_ = rep;
  return S_OK;
}

HRESULT ZEKSceneGraph::CreateReadOnlyTransaction(ZEKSGReadOnlyTransaction*& transaction) {
  if (!attached_ || transaction_) return E_FAIL;
  // The caller's pointer leads into the optional, so it dangles once `CloseTransaction` resets it.
  transaction = &transaction_.emplace(attached_);
  return S_OK;
}

HRESULT ZEKSceneGraph::CloseTransaction() {
  if (!transaction_) return E_FAIL;
  transaction_.reset();
  return S_OK;
}

HRESULT ZEKSceneGraph::DetachFrom() {
  // An open transaction blocks detaching; it must be closed first.
  if (!attached_ || transaction_) return E_FAIL;
  attached_.Reset();
  return S_OK;
}
