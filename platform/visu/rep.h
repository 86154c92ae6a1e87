// Representations: the counted trees that the display draws. Each owner, list entry and parent holds one reference.
//
//   Ref<ZEK3DBagRep> note = Make<ZEK3DBagRep>();
//   note->AddChild(Make<ZEKPolylineRep>(std::vector<ZEKMathPointf>{{0, 0, 0}, {10, 5, 0}}));
//   note->AddChild(Make<ZEKTextRep>("Deburr", ZEKMathPointf{10, 5, 0}));
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/object/object.h"
#include "platform/visu/matrix.h"
#include "platform/visu/primitive.h"

/// `list<ZEKRep>` holds one reference per entry; an entry may be null.
template <class T>
using list = ZEKVltList<T>;

/// What a representation stands for: an id that is unique among its siblings, and the object that it shows.
class ZEKModelIdentificator {
 public:
  explicit ZEKModelIdentificator(int id, ZEKObject* model = nullptr) : id_(id), model_(model) {}
  int GetIntId() const { return id_; }
  /// Not counted; null when there is none or it has ended.
  ZEKObject* GetModel() const { return model_.Get(); }

 private:
  int id_;
  Weak<> model_;
};

/// The concrete classes. The values are stored in scene-graph bytes.
enum class ZEKRepKind : std::uint8_t { Empty, Bag3D, Bag2D, Custom2D, Polyline, Text, Surfacic };

/// The base of all representations; by itself it draws nothing.
class ZEK_PLATFORM_API ZEKRep : public ZEKObject {
  ZEK_DECLARE_CLASS(ZEKRep)
  ZEKRep() = default;
  ZEKRep(const ZEKRep&) = delete;
  ZEKRep& operator=(const ZEKRep&) = delete;

  /// A new empty representation.
  static Ref<ZEKRep> CreateRep() { return Make<ZEKRep>(); }
  /// Drops one reference, for a caller that was handed a counted pointer.
  void Destroy() { Release(); }

  virtual ZEKRepKind GetKind() const { return ZEKRepKind::Empty; }
  /// Empty for a representation that is no group.
  virtual const list<ZEKRep>& GetChildren() const;

  /// Set on a representation that is not shown, which hides its children too.
  bool GetFlag() const { return flag_; }
  void SetFlag(bool flag) { flag_ = flag; }

  /// Null when it has none.
  const ZEKModelIdentificator* GetModelIdentificator() const { return identificator_ ? &*identificator_ : nullptr; }
  void SetModelIdentificator(ZEKModelIdentificator identificator) { identificator_ = std::move(identificator); }
  /// The id of the identificator; 0 without one.
  int GetId() const { return identificator_ ? identificator_->GetIntId() : 0; }

  void SetCell(IVisSGCell_var cell) { cell_ = std::move(cell); }
  void OpenCellAccess() { cell_access_ = true; }
  /// Harmless when the access is not open.
  void CloseCellAccess() { cell_access_ = false; }
  /// Queries the cell; E_NOINTERFACE without one, or unless the access and a compatibility section are open.
  HRESULT QueryCell(const IID& iid, void** answer) const;

 private:
  friend class ZEKGroupRep;
  bool flag_ = false;
  bool cell_access_ = false;
  bool was_added_ = false;
  std::optional<ZEKModelIdentificator> identificator_;
  IVisSGCell_var cell_;
};

/// The base of the representations that have children. A child may stand in several groups.
class ZEK_PLATFORM_API ZEKGroupRep : public ZEKRep {
  ZEK_DECLARE_CLASS(ZEKGroupRep)
  const list<ZEKRep>& GetChildren() const override { return children_; }
  bool HasChildren() const { return !children_.empty(); }
  /// Takes a reference of its own. E_INVALIDARG for null, and for a child that holds this group.
  HRESULT AddChild(Ref<ZEKRep> child);

 protected:
  ZEKGroupRep() = default;

 private:
  list<ZEKRep> children_;
};

class ZEK_PLATFORM_API ZEK3DBagRep : public ZEKGroupRep {
  ZEK_DECLARE_CLASS(ZEK3DBagRep)
  ZEKRepKind GetKind() const override { return ZEKRepKind::Bag3D; }

  /// The map from the children's coordinates to the parent's; null when there is none.
  const ZEK4x4Matrix* GetMatrix() const { return matrix_ ? &*matrix_ : nullptr; }
  void SetMatrix(const ZEK4x4Matrix& matrix) { matrix_ = matrix; }
  /// Around all 3D points below it, with its matrix applied: centred on their box. Radius 0 at the origin for none.
  ZEK3DBoundingSphere GetBoundingSphere() const;

 private:
  std::optional<ZEK4x4Matrix> matrix_;
};

class ZEK_PLATFORM_API ZEK2DBagRep : public ZEKGroupRep {
  ZEK_DECLARE_CLASS(ZEK2DBagRep)
  ZEKRepKind GetKind() const override { return ZEKRepKind::Bag2D; }
};

/// A polyline in the plane of a view.
class ZEK_PLATFORM_API ZEK2DCustomRep : public ZEKRep {
  ZEK_DECLARE_CLASS(ZEK2DCustomRep)
  explicit ZEK2DCustomRep(std::vector<ZEKMathPoint2Df> points = {}) : points_(std::move(points)) {}
  ZEKRepKind GetKind() const override { return ZEKRepKind::Custom2D; }
  const std::vector<ZEKMathPoint2Df>& GetPoints() const { return points_; }

 private:
  std::vector<ZEKMathPoint2Df> points_;
};

class ZEK_PLATFORM_API ZEKPolylineRep : public ZEKRep {
  ZEK_DECLARE_CLASS(ZEKPolylineRep)
  explicit ZEKPolylineRep(std::vector<ZEKMathPointf> points) : points_(std::move(points)) {}
  ZEKRepKind GetKind() const override { return ZEKRepKind::Polyline; }
  const std::vector<ZEKMathPointf>& GetPoints() const { return points_; }

 private:
  std::vector<ZEKMathPointf> points_;
};

/// A line of text. Its extent depends on the reader's font, so only its anchor counts in a bounding sphere.
class ZEK_PLATFORM_API ZEKTextRep : public ZEKRep {
  ZEK_DECLARE_CLASS(ZEKTextRep)
  explicit ZEKTextRep(ZEKUnicodeString text, const ZEKMathPointf& anchor = {}, float height = 3.5F)
      : text_(std::move(text)), anchor_point_(anchor), height_(height) {}
  ZEKRepKind GetKind() const override { return ZEKRepKind::Text; }
  const ZEKUnicodeString& GetText() const { return text_; }
  const ZEKMathPointf& GetAnchor() const { return anchor_point_; }
  float GetHeight() const { return height_; }

 private:
  ZEKUnicodeString text_;
  ZEKMathPointf anchor_point_;
  float height_;
};

/// The skin of a body: its faces, or further skins as children.
class ZEK_PLATFORM_API ZEKSurfacicRep : public ZEKGroupRep {
  ZEK_DECLARE_CLASS(ZEKSurfacicRep)
  ZEKRepKind GetKind() const override { return ZEKRepKind::Surfacic; }

  /// E_INVALIDARG for null.
  HRESULT AddPrimitive(Ref<ZEKVisMeasurableGP> primitive);
  const list<ZEKVisMeasurableGP>& GetPrimitives() const { return primitives_; }
  /// The primitive at a position from 0, not counted; null when there is none.
  ZEKVisMeasurableGP* GetPrimitive(int position) const;

 private:
  list<ZEKVisMeasurableGP> primitives_;
};
