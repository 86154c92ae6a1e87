/*
 * Holds the class definition of the camera, whose methods are inline.
 */
#include "platform/visu/camera.h"

ZEK_DEFINE_CLASS(ZEKFrm3DCamera, ZEKObject)
