// Validation problems published on an annotation.
#pragma once

#include "platform/object/interface.h"

// Declares two separate pairs of a failure and the publisher that receives it. A failure is filled
// through its setters and handed over with AddFailureComponent. The first pair works with a
// criticity and a description, and its publisher can list the failures again; the light pair works
// with a code and a message.
ZEK_HANDLES(ZEKI3VKFailureComponent, ZEKI3QRFailurePublisher, ZEKIANXLightFailurePublisher,
            ZEKIANXLightFailureComponent)

class ZEKI3VKFailureComponent : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKI3VKFailureComponent)
  virtual HRESULT SetCriticity(const int& criticity) { return E_NOTIMPL; }
  virtual HRESULT GetCriticity(int& criticity) { return E_NOTIMPL; }
  virtual HRESULT SetDescription(const ZEKUnicodeString& description) { return E_NOTIMPL; }
  virtual HRESULT GetDescription(ZEKUnicodeString& description) { return E_NOTIMPL; }
  // Returns a bare bool, so the default can't be told from a real mismatch: a component that
  // doesn't override this equals nothing, itself included.
  virtual bool IsSameFailure(const ZEKI3VKFailureComponent_var& other) { return false; }
};

using ZEKListValZEKI3VKFailureComponent_var = ZEKListVal<ZEKI3VKFailureComponent_var>;

class ZEKI3QRFailurePublisher : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKI3QRFailurePublisher)
  ZEK_UNNAMED_SLOTS(16)
  virtual HRESULT AddFailureComponent(const ZEKI3VKFailureComponent_var& failure) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(18)
  /// Replaces the content of the list.
  virtual HRESULT GetFailureComponents(ZEKListValZEKI3VKFailureComponent_var& failures) { return E_NOTIMPL; }
};

// Takes the general base handle, so the compiler doesn't check that the argument is a light
// failure component.
class ZEKIANXLightFailurePublisher : public ZEKBaseUnknown {
  ZEK_MODULE_INTERFACE(ZEKIANXLightFailurePublisher, "{6B9B97C6-E94B-4EC9-A1FC-83AA67EF6067}")
  virtual HRESULT AddFailureComponent(const ZEKBaseUnknown_var& failure) { return E_NOTIMPL; }
};

class ZEKIANXLightFailureComponent : public ZEKBaseUnknown {
  ZEK_MODULE_INTERFACE(ZEKIANXLightFailureComponent, "{4658EF04-D648-4C08-B4C6-F3F063679FA9}")
  virtual HRESULT SetCode(const int& code) { return E_NOTIMPL; }
  virtual HRESULT GetCode(int& code) { return E_NOTIMPL; }
  virtual HRESULT SetMessage(const ZEKUnicodeString& message) { return E_NOTIMPL; }
  virtual HRESULT GetMessage(ZEKUnicodeString& message) { return E_NOTIMPL; }
};
