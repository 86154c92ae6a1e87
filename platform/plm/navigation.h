// The interfaces of the product structure. A reference is made of instances of other references and of instances of
// representation references, which hold the geometry and the annotations. An occurrence is one path of instances
// from a root reference. Every pointer handed out is counted.
#pragma once

#include "platform/plm/identification.h"

ZEK_HANDLES(ZEKIPLMComponent, ZEKIPLMNavEntity, ZEKIPLMNavRepReference, ZEKIPLMNavRepInstance, ZEKIPLMNavOccurrence,
            ZEKIPLMNavRepOccurrence)

/// A reference, an instance, a representation reference or a representation instance.
class ZEKIPLMComponent : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIPLMComponent)
  virtual ZEKPLMID_Simple GetPLMID() const { return {}; }
};
using ZEKListPtrZEKIPLMComponent = ZEKListVal<ZEKIPLMComponent_var>;

enum class ZEKPLMCoreType : int { Reference = 0, Instance = 1, RepReference = 2, RepInstance = 3, Other = 4 };

class ZEKIPLMNavEntity : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIPLMNavEntity)
  virtual ZEKPLMCoreType GetCoreType() const { return ZEKPLMCoreType::Other; }
};

class ZEKIPLMNavRepReference : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIPLMNavRepReference)
};

class ZEKIPLMNavRepInstance : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIPLMNavRepInstance)
  ZEK_UNNAMED_SLOTS(16)
  virtual HRESULT GetRepReference(ZEKIPLMNavRepReference**) { return E_NOTIMPL; }
};

class ZEKIPLMNavOccurrence : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIPLMNavOccurrence)
  /// Append the occurrences directly below this one. E_FAIL once its reference has been unloaded.
  virtual HRESULT ListChildren(ZEKListVal<ZEKIPLMNavOccurrence_var>&) { return E_NOTIMPL; }
  virtual HRESULT ListRepOccurrences(ZEKListVal<ZEKIPLMNavRepOccurrence_var>&) { return E_NOTIMPL; }
};

/// A representation instance as seen in one occurrence.
class ZEKIPLMNavRepOccurrence : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIPLMNavRepOccurrence)
  /// The occurrence that shows the representation; E_FAIL once it has ended.
  virtual HRESULT GetOccurrence(ZEKIPLMNavOccurrence**) { return E_NOTIMPL; }
  /// The representation that is shown and, when asked for, its instance.
  virtual HRESULT GetRepOccurrenceData(ZEKIPLMNavRepReference**, ZEKIPLMNavRepInstance** = nullptr) {
    return E_NOTIMPL;
  }
};
