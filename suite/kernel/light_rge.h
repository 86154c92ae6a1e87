#pragma once

#include <memory>
#include <vector>

#include "interfaces/light_geometry.h"
#include "interfaces/ttrs.h"
#include "platform/object/object.h"
#include "platform/visu/interfaces.h"

/// One geometric element of a light TTRS.
class ZEK_SUITE_API ZEKANXLightRGE : public Object<ZEKIANXLight, ZEKIANXLightRGE, ZEKIRGE, ZEKIBuildPath> {
  ZEK_DECLARE_CLASS(ZEKANXLightRGE)
  ZEKANXLightRGE();
  ~ZEKANXLightRGE() override;
};
