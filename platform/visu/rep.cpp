/*
 * Builds representation trees and measures them. `AddChild` refuses null and cycles, and the
 * recursions here rely on that: they follow children without a null check and would not end on a
 * cycle. The bounding sphere gathers the points of the tree below a bag first, then fits a box
 * around them and takes the radius from its centre.
 */
#include "platform/visu/rep.h"

#include <algorithm>
#include <cmath>

ZEK_DEFINE_CLASS(ZEKRep, ZEKObject)
ZEK_DEFINE_CLASS(ZEKGroupRep, ZEKRep)
ZEK_DEFINE_CLASS(ZEK3DBagRep, ZEKGroupRep)
ZEK_DEFINE_CLASS(ZEK2DBagRep, ZEKGroupRep)
ZEK_DEFINE_CLASS(ZEK2DCustomRep, ZEKRep)
ZEK_DEFINE_CLASS(ZEKPolylineRep, ZEKRep)
ZEK_DEFINE_CLASS(ZEKTextRep, ZEKRep)
ZEK_DEFINE_CLASS(ZEKSurfacicRep, ZEKGroupRep)

namespace {

bool Holds(const ZEKRep& tree, const ZEKRep* wanted) {
  const list<ZEKRep>& children = tree.GetChildren();
  return &tree == wanted ||
         std::any_of(children.begin(), children.end(), [wanted](ZEKRep* child) { return Holds(*child, wanted); });
}

/// Appends the 3D points of a tree in the coordinates of its parent.
void CollectPoints(const ZEKRep& rep, std::vector<ZEKMathPointf>& points) {
  // Points from here on belong to this tree; those before it come from siblings and must not be
  // moved by its matrix.
  const std::size_t first = points.size();
  for (const ZEKRep* child : rep.GetChildren()) CollectPoints(*child, points);
  const auto append = [&points](const auto& more) { points.insert(points.end(), more.begin(), more.end()); };
  switch (rep.GetKind()) {
    case ZEKRepKind::Polyline:
      append(static_cast<const ZEKPolylineRep&>(rep).GetPoints());
      break;
    case ZEKRepKind::Text:
      points.push_back(static_cast<const ZEKTextRep&>(rep).GetAnchor());
      break;
    case ZEKRepKind::Surfacic:
      for (const auto& face : static_cast<const ZEKSurfacicRep&>(rep).GetPrimitives()) append(face->GetVertices());
      break;
    case ZEKRepKind::Bag3D:
      if (const ZEK4x4Matrix* matrix = static_cast<const ZEK3DBagRep&>(rep).GetMatrix()) {
        // The children's points already stand in this bag's coordinates, so nested matrices apply
        // from the innermost outwards.
        for (std::size_t at = first; at < points.size(); ++at) points[at] = matrix->Apply(points[at]);
      }
      break;
    default:
      break;
  }
}

}  // namespace

const list<ZEKRep>& ZEKRep::GetChildren() const {
  // The result is a reference, so the empty list must outlive the call; all childless
  // representations share this one.
  static const list<ZEKRep> none;
  return none;
}

HRESULT ZEKRep::QueryCell(const IID& iid, void** answer) const {
  if (!cell_ || !cell_access_ || !ZEKSGCompatibilitySection::IsOpen()) return E_NOINTERFACE;
  return cell_->QueryInterface(iid, answer);
}

HRESULT ZEKGroupRep::AddChild(Ref<ZEKRep> child) {
  // A group that was never added anywhere lies below nothing, which spares the search when building bottom-up.
  if (!child || child.Get() == this || (was_added_ && Holds(*child, this))) return E_INVALIDARG;
  // Never cleared, so from now on adding to `child` searches the newcomer for it.
  child->was_added_ = true;
  children_.push_back(std::move(child));
  return S_OK;
}

ZEK3DBoundingSphere ZEK3DBagRep::GetBoundingSphere() const {
  std::vector<ZEKMathPointf> points;
  CollectPoints(*this, points);
  if (points.empty()) return {};

  ZEKMathPointf low = points.front();
  ZEKMathPointf high = low;
  for (const ZEKMathPointf& p : points) {
    low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
  }
  // Halving before adding keeps the sum of two large floats from overflowing.
  const ZEKMathPointf center{low.x / 2 + high.x / 2, low.y / 2 + high.y / 2, low.z / 2 + high.z / 2};
  float radius = 0;
  // The farthest point sets the radius, which may be less than half the box's diagonal. Points (0,
  // 0, 0) and (10, 5, 0) give the centre (5, 2.5, 0) and a radius of about 5.59.
  for (const ZEKMathPointf& p : points) {
    const ZEKMathVector away = p.ToPoint() - center.ToPoint();
    radius = std::max(radius, static_cast<float>(std::sqrt(Dot(away, away))));
  }
  return {center, radius};
}

HRESULT ZEKSurfacicRep::AddPrimitive(Ref<ZEKVisMeasurableGP> primitive) {
  if (!primitive) return E_INVALIDARG;
  primitives_.push_back(std::move(primitive));
  return S_OK;
}

ZEKVisMeasurableGP* ZEKSurfacicRep::GetPrimitive(int position) const {
  // A negative position turns into a huge unsigned number, so the one comparison below refuses it
  // too.
  const auto at = static_cast<std::size_t>(position);
  return at < primitives_.size() ? primitives_[at].Get() : nullptr;
}
