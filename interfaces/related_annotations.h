// Numbered component 68 of the annotation application.
#pragma once

#include "interfaces/lists.h"

ZEK_HANDLES(ZEKIANX, ZEKINOLRelatedAnnotationServices)

class ZEKINOLRelatedAnnotationServices : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKINOLRelatedAnnotationServices)
  ZEK_UNNAMED_SLOTS(16, 17, 18, 19, 20, 21, 22)
  /// Appends what the annotation refers to: its reference frame and that frame's datums, its datum or its datum
  /// targets, and its basic dimensions or what they locate.
  virtual HRESULT GetRelatedAnnotations(ZEKIANX* annotation, ZEKIANXList** list) { return E_NOTIMPL; }
};
