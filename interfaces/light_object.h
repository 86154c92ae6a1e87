// What every object of the light kernel answers.
//
// The kernel's `wchar_t**` outputs are freed by the caller (`KernelText`). Its representations and collections stay
// its own. An id is an object's index in its set, and only means something together with a kind.
#pragma once

#include "platform/object/interface.h"

class ZEKRep;
ZEK_HANDLES(ZEKIANXLightSet)
ZEK_HANDLES(ZEKIANXLight, ZEKIANXLightFake)

/// Identities of light objects, not counted; an entry may be null. Read it before the next call on its owner.
using ZEKLightCollection = std::vector<ZEKBaseUnknown*>;

/// The kinds under which ids are resolved.
enum class ZEKLightKind { Annotation = 1, TTRS = 3, Geometry = 5 };

class ZEKIANXLight : public ZEKBaseUnknown {
  ZEK_MODULE_INTERFACE(ZEKIANXLight, "{E0C56DEF-9204-4DD2-8E71-54FAB0EE91E3}")
  virtual HRESULT GetName(ZEKUnicodeString& name) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(17)
  virtual HRESULT SetName(const ZEKUnicodeString& name) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(19)
  virtual HRESULT GetType(unsigned short* code) { return E_NOTIMPL; }
  virtual HRESULT SetType(unsigned short code) { return E_NOTIMPL; }
  virtual HRESULT GetSubType(unsigned short* subtype) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(23)
  /// Not counted.
  virtual HRESULT GetRep(ZEKRep** rep) { return E_NOTIMPL; }
  /// The object takes a reference of its own.
  virtual HRESULT SetRep(ZEKRep* rep) { return E_NOTIMPL; }
  virtual HRESULT GetIndex(int* index) { return E_NOTIMPL; }
  virtual HRESULT SetIndex(int index) { return E_NOTIMPL; }
  /// Counted; E_FAIL once the set has ended.
  virtual HRESULT GetLightSet(ZEKIANXLightSet** set) { return E_NOTIMPL; }
  virtual HRESULT SetLightSet(ZEKIANXLightSet* set) { return E_NOTIMPL; }
  virtual HRESULT GetStatus(unsigned short* status) { return E_NOTIMPL; }
  virtual HRESULT SetStatus(unsigned short status) { return E_NOTIMPL; }
  virtual HRESULT GetUUId(wchar_t** uuid) { return E_NOTIMPL; }
  virtual HRESULT SetUUId(const wchar_t* uuid) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(34, 35)
  virtual HRESULT GetRepPositions(ZEKUnicodeString& first, ZEKUnicodeString& second, ZEKUnicodeString& third,
                                  ZEKUnicodeString& fourth) {
    return E_NOTIMPL;
  }
};

/// Marks the three show/hide pseudo-objects.
class ZEKIANXLightFake : public ZEKBaseUnknown {
  ZEK_MODULE_INTERFACE(ZEKIANXLightFake, "{1A20DF0C-FBC4-4E09-8A91-F05B7842F589}")
};
