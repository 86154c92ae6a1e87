// What the suite's navigator and its copy and paste ask of an object.
#pragma once

#include "platform/object/interface.h"

class ZEKFormat;
ZEK_HANDLES(ZEKINavigateObject, ZEKICCPable, ZEKICutAndPastable)

using ZEKListPtrZEKFormat = ZEKListVal<ZEKFormat*>;

class ZEKINavigateObject : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKINavigateObject)
  /// A list that the caller deletes; the first entry names the object.
  virtual ZEKListValZEKUnicodeString* GetNames() { return nullptr; }
};

class ZEKICCPable : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKICCPable)
  virtual int CheckDelete(ZEKBaseUnknown* context, int* allowed, ZEKUnicodeString& message) { return 0; }
  virtual int CheckCopy(ZEKBaseUnknown* context, int* allowed, ZEKUnicodeString& message) { return 0; }
};

/// By default an object offers and accepts nothing.
class ZEKICutAndPastable : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKICutAndPastable)
  virtual ZEKListPtrZEKFormat Slot16() { return {}; }
  virtual int Slot17() { return 0; }
  virtual ZEKBaseUnknown_var Slot18() { return {}; }
  virtual ZEKListPtrZEKFormat Slot19() { return {}; }
  virtual ZEKListValZEKBaseUnknown_var Slot20() { return {}; }
  virtual int Slot21() { return 0; }
  virtual int Slot22() { return 0; }
  virtual ZEKListPtrZEKFormat Slot23() { return {}; }
  virtual ZEKListValZEKBaseUnknown_var Slot24() { return {}; }
  virtual ZEKListPtrZEKFormat Slot25() { return {}; }
  virtual int Slot26() { return 0; }
  virtual int Slot27() { return 0; }
};
