// The lists through which interfaces exchange objects. "suite/services/lists.h" creates, reads and fills them.
#pragma once

#include "platform/object/interface.h"

ZEK_HANDLES(ZEKIANXComponent, ZEKIANXView, ZEKITTRS, ZEKINOLCapture, ZEKIANXAttribute)
ZEK_HANDLES(ZEKIANXList, ZEKIANXViewList, ZEKIANXGeometryList, ZEKIANXCaptureList, ZEKITTRSList, ZEKINOLCaptureList,
            ZEKIANXAttributeList, ZEKIUnknownList)

/// Positions count from 0. The list holds one reference to each element.
template <class Element, class Root>
class ZEKIListOf : public Root {
 public:
  using ElementType = Element;
  virtual HRESULT Count(unsigned int* count) { return E_NOTIMPL; }
  /// Hands the element out counted.
  virtual HRESULT Item(unsigned int position, Element** element) { return E_NOTIMPL; }
  /// Inserts before the element that holds the position; a position beyond the end appends.
  virtual HRESULT Add(unsigned int position, Element* element) { return E_NOTIMPL; }
};

class ZEKIANXList : public ZEKIListOf<ZEKIANXComponent, IUnknown> {
  ZEK_INTERFACE(ZEKIANXList)
  /// Removes the first element that is the same object; E_FAIL when there is none.
  virtual HRESULT Remove(ZEKIANXComponent* element) { return E_NOTIMPL; }
};

class ZEKIANXViewList : public ZEKIListOf<ZEKIANXView, IUnknown> {
  ZEK_INTERFACE(ZEKIANXViewList)
};

class ZEKIANXGeometryList : public ZEKIListOf<ZEKIANXComponent, IUnknown> {
  ZEK_INTERFACE(ZEKIANXGeometryList)
};

class ZEKIANXCaptureList : public ZEKIListOf<IUnknown, IUnknown> {
  ZEK_INTERFACE(ZEKIANXCaptureList)
};

class ZEKITTRSList : public ZEKIListOf<ZEKITTRS, ZEKBaseUnknown> {
  ZEK_INTERFACE(ZEKITTRSList)
};

/// Answers `ZEKIANXCaptureList` too.
class ZEKINOLCaptureList : public ZEKIListOf<ZEKINOLCapture, ZEKBaseUnknown> {
  ZEK_INTERFACE(ZEKINOLCaptureList)
};

class ZEKIANXAttributeList : public ZEKIListOf<ZEKIANXAttribute, ZEKBaseUnknown> {
  ZEK_INTERFACE(ZEKIANXAttributeList)
};

class ZEKIUnknownList : public ZEKIListOf<IUnknown, ZEKBaseUnknown> {
  ZEK_INTERFACE(ZEKIUnknownList)
};
