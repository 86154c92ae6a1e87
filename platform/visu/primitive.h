// Graphic primitives: the smallest things that can be picked.
#pragma once

#include <utility>
#include <vector>

#include "platform/visu/cell.h"
#include "platform/visu/matrix.h"

class ZEK_PLATFORM_API ZEKGraphicPrimitive : public ZEKObject {
  ZEK_DECLARE_CLASS(ZEKGraphicPrimitive)
  explicit ZEKGraphicPrimitive(int jrm_id = 0) : jrm_id_(jrm_id) {}

  /// The id of the geometry that it draws; 0 for none.
  int GetJRMId() const { return jrm_id_; }
  void SetCell(IVisSGCell_var cell) { cell_ = std::move(cell); }
  /// Also answers `IVisSGCell`, with its cell, inside a compatibility section.
  HRESULT QueryInterface(const IID& iid, void** answer) override;

 private:
  int jrm_id_;
  IVisSGCell_var cell_;
};

/// A face of a surfacic representation.
class ZEK_PLATFORM_API ZEKVisMeasurableGP : public ZEKGraphicPrimitive {
  ZEK_DECLARE_CLASS(ZEKVisMeasurableGP)
  ZEKVisMeasurableGP(int type, int jrm_id, std::vector<ZEKMathPointf> vertices = {})
      : ZEKGraphicPrimitive(jrm_id), type_(type), vertices_(std::move(vertices)) {}

  /// The class of surface that can be measured on it; 0 for none.
  int GetType() const { return type_; }
  const std::vector<ZEKMathPointf>& GetVertices() const { return vertices_; }

 private:
  int type_;
  std::vector<ZEKMathPointf> vertices_;
};

/// The symbol of a plane, which keeps its size on the screen.
class ZEK_PLATFORM_API ZEK3DFixedPlanGP : public ZEKGraphicPrimitive {
  ZEK_DECLARE_CLASS(ZEK3DFixedPlanGP)
  using ZEKGraphicPrimitive::ZEKGraphicPrimitive;
};

/// The symbol of an axis, which keeps its size on the screen.
class ZEK_PLATFORM_API ZEK3DFixedArrowGP : public ZEKGraphicPrimitive {
  ZEK_DECLARE_CLASS(ZEK3DFixedArrowGP)
  using ZEKGraphicPrimitive::ZEKGraphicPrimitive;
};
