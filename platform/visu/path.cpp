/*
 * Builds selection paths, reduces them to lists of geometric ids, and finds the chain of
 * representations again from such a list. An id of 0 means "no id" and is left out of the lists,
 * so decoding must pass through such representations without using up an id. Lists of ids are
 * numbered from 1.
 */
#include "platform/visu/path.h"

#include <algorithm>

#include "platform/visu/vis_manager.h"

ZEK_DEFINE_CLASS(ZEKPathElement, ZEKObject)
ZEK_DEFINE_CLASS(ZEKModelForSubElement, ZEKObject)

namespace {

// Two sub-element models are equal when they hold the same representation and primitive, even if
// they are separate objects.
bool SameElement(const ZEKBaseUnknown_var& a, const ZEKBaseUnknown_var& b) {
  if (a.Get() == b.Get()) return true;
  const auto* first = ZEKSysDynamicCast<ZEKModelForSubElement>(a);
  const auto* second = ZEKSysDynamicCast<ZEKModelForSubElement>(b);
  return first != nullptr && second != nullptr && first->GetRep().Get() == second->GetRep().Get() &&
         first->GetGraphicPrimitive().Get() == second->GetGraphicPrimitive().Get();
}

void AppendId(int id, ZEKRawCollint& ids) {
  if (id != 0) ids.Append(id);
}

/// Follows `ids` from `position` on below the leaf of `path`, which is left as it was when they lead nowhere.
bool Descend(ZEKRepPath& path, const ZEKRawCollint& ids, int position) {
  // All ids are used up, so the current leaf is the answer and nothing below it is added.
  if (position > ids.Size()) return true;
  for (ZEKRep* child : path.GetLeaf()->GetChildren()) {
    const int id = child->GetId();
    // A child without id is entered on trial: for ids {5}, a child of id 0 is passed through to
    // reach its own child of id 5.
    if (id != 0 && id != ids[position]) continue;
    path.AddRep(child);
    if (Descend(path, ids, id != 0 ? position + 1 : position)) return true;
    // The branch was a dead end, but a later sibling may have the same id or none, so the search
    // goes on from the old leaf.
    path.RemoveRep(child);
  }
  return false;
}

}  // namespace

ZEKPathElement::ZEKPathElement(std::initializer_list<ZEKBaseUnknown_var> elements) {
  for (const ZEKBaseUnknown_var& element : elements) AddChildElement(element);
}

Ref<ZEKPathElement> ZEKPathElement::Under(const ZEKPathElement* context, const std::vector<ZEKBaseUnknown_var>& tail) {
  Ref<ZEKPathElement> path = Make<ZEKPathElement>();
  if (context != nullptr) {
    for (const ZEKBaseUnknown_var& element : context->elements_) {
      // The context is cut where the tail starts, so that the object isn't listed twice: context
      // {a, b, c} with tail {b, d} gives {a, b, d}.
      if (!tail.empty() && element.Get() == tail.front().Get()) break;
      path->AddChildElement(element);
    }
  }
  for (const ZEKBaseUnknown_var& element : tail) path->AddChildElement(element);
  return path;
}

Ref<ZEKPathElement> ZEKPathElement::Of(ZEKBaseUnknown* object, const ZEKPathElement* context) {
  Ref<ZEKPathElement> path;
  if (const ZEKIBuildPath_var builder{object}) builder->BuildPath(context, path.Out());
  // Whether building worked is judged by the path alone; without one, the object is put at the end
  // of its context.
  return path ? path : Under(context, {object});
}

void ZEKPathElement::AddChildElement(ZEKBaseUnknown_var element) {
  if (element) elements_.push_back(std::move(element));
}

bool ZEKPathElement::Contains(IUnknown* object) const {
  const ZEKBaseUnknown* identity = IdentityOf(object);
  return std::any_of(elements_.begin(), elements_.end(),
                     [identity](const ZEKBaseUnknown_var& element) { return element.Get() == identity; });
}

ZEKRawCollint ZEKPathElement::GetIds() const {
  ZEKRawCollint ids;
  const ZEKRep* last = nullptr;
  for (const ZEKBaseUnknown_var& element : elements_) {
    const ZEKRep* rep = ZEKRepOf(element);
    // An object and its picked sub-element may answer with the same representation, whose id then
    // counts once: representation 4 with primitive 9 gives {4, 9}, not {4, 4, 9}. An element
    // without representation leaves `last` alone.
    if (rep != nullptr && rep != std::exchange(last, rep)) AppendId(rep->GetId(), ids);
    const auto* picked = ZEKSysDynamicCast<ZEKModelForSubElement>(element);
    if (picked != nullptr && picked->GetGraphicPrimitive()) AppendId(picked->GetGraphicPrimitive()->GetJRMId(), ids);
  }
  return ids;
}

bool ZEKPathElement::operator==(const ZEKPathElement& other) const {
  // From the leaf up: paths under one context differ at their ends.
  return std::equal(elements_.rbegin(), elements_.rend(), other.elements_.rbegin(), other.elements_.rend(),
                    SameElement);
}

ZEKRep* ZEKRepOf(ZEKBaseUnknown* element) {
  if (const auto* picked = ZEKSysDynamicCast<ZEKModelForSubElement>(element)) return picked->GetRep();
  const ZEKI3DGeoVisu_var shown(element);
  return shown ? shown->GetRep() : nullptr;
}

void ZEKRepPath::AddRep(ZEKRep* rep) {
  if (rep != nullptr) reps_.emplace_back(rep);
}

void ZEKRepPath::RemoveRep(const ZEKRep* rep) {
  const auto found = std::find_if(reps_.rbegin(), reps_.rend(), [rep](const ZEKRep* held) { return held == rep; });
  // `base()` points one past the match, so the step back makes the erase take the representation
  // itself and everything below it.
  if (found != reps_.rend()) reps_.erase(found.base() - 1, reps_.end());
}

ZEKRawCollint ZEKRepPath::GetIds() const {
  ZEKRawCollint ids;
  for (const ZEKRep* rep : reps_) AppendId(rep->GetId(), ids);
  return ids;
}

ZEKPickPath::ZEKPickPath(ZEK3DViewpoint* viewpoint, ZEKRepPath reps)
    : ZEKRepPath(std::move(reps)), viewpoint_(viewpoint) {}

ZEK3DViewpoint* ZEKPickPath::GetViewpoint() const { return static_cast<ZEK3DViewpoint*>(viewpoint_.Get()); }

HRESULT ZEKPickPath::Load(int position) {
  const auto* skin = ZEKSysDynamicCast<ZEKSurfacicRep>(GetLeaf());
  ZEKGraphicPrimitive* primitive = skin != nullptr ? skin->GetPrimitive(position) : nullptr;
  // The primitive loaded before is kept on failure.
  if (primitive == nullptr) return E_INVALIDARG;
  primitive_ = primitive;
  return S_OK;
}

HRESULT ZEKDecodeRepPathFromIDs(ZEKRepPath& path, ZEKRep& root, const ZEKRawCollint& path_ids,
                                const ZEKRawCollint& leaf_ids) {
  // The last id of the path must be among the leaf ids; `Locate` gives 0 when it is absent.
  if (path_ids.IsEmpty() || leaf_ids.Locate(path_ids[path_ids.Size()]) == 0) return E_FAIL;
  // The search works on a copy, so the caller's path is unchanged on failure.
  ZEKRepPath found = path;
  if (found.GetLeaf() != &root) found.AddRep(&root);
  const bool names_root = root.GetId() != 0 && root.GetId() == path_ids[1];
  // The ids may or may not begin with the root's own. With root 3 and ids {3, 7}, 7 is sought
  // below the root first; if that fails, 3 and then 7 are. With ids {3} the root itself is the
  // answer. A failed descent restores `found`, so the second can start from it.
  if (!(names_root && Descend(found, path_ids, 2)) && !Descend(found, path_ids, 1)) return E_FAIL;
  path = std::move(found);
  return S_OK;
}
