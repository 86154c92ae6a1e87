/*
 * Lets a primitive hand an `IVisSGCell` query to its cell; without a cell or an open compatibility
 * section the query goes to `ZEKObject` like any other.
 */
#include "platform/visu/primitive.h"

ZEK_DEFINE_CLASS(ZEKGraphicPrimitive, ZEKObject)
ZEK_DEFINE_CLASS(ZEKVisMeasurableGP, ZEKGraphicPrimitive)
ZEK_DEFINE_CLASS(ZEK3DFixedPlanGP, ZEKGraphicPrimitive)
ZEK_DEFINE_CLASS(ZEK3DFixedArrowGP, ZEKGraphicPrimitive)

HRESULT ZEKGraphicPrimitive::QueryInterface(const IID& iid, void** answer) {
  if (iid == IVisSGCell::kIID && cell_ && ZEKSGCompatibilitySection::IsOpen()) {
    return cell_->QueryInterface(iid, answer);
  }
  return ZEKObject::QueryInterface(iid, answer);
}
