// The validation failures of a light annotation. Whoever rebuilds the annotation creates one component per failure, by
// name, and hands it to the annotation's publisher.

#include "interfaces/failure.h"
#include "platform/foundation/assertion.h"
#include "platform/object/binding.h"

namespace {

class ZEKE3VKLightFailureComponent : public ZEKObject {
  ZEK_CLASS(ZEKE3VKLightFailureComponent, ZEKBaseUnknown, "ZEKNull")

  int criticity = 0;
  ZEKUnicodeString description;
};

struct Failure : Tie<ZEKI3VKFailureComponent, ZEKE3VKLightFailureComponent> {
  ZEK_ASSERTIONS_OF(ZEKE3VKLightFailureComponent)
  HRESULT SetCriticity(const int& criticity) override { return Give(criticity, &Target().criticity); }
  HRESULT GetCriticity(int& criticity) override { return Give(Target().criticity, &criticity); }
  HRESULT SetDescription(const ZEKUnicodeString& text) override { return Give(text, &Target().description); }
  HRESULT GetDescription(ZEKUnicodeString& text) override { return Give(Target().description, &text); }
  bool IsSameFailure(const ZEKI3VKFailureComponent_var& /*other*/) override {
    ZEK_REPORT("IsSameFailure is not implemented for Light Failures");
    return false;
  }
};

struct LightFailure : Tie<ZEKIANXLightFailureComponent, ZEKE3VKLightFailureComponent> {
  HRESULT SetCode(const int& code) override { return Give(code, &Target().criticity); }
  HRESULT GetCode(int& code) override { return Give(Target().criticity, &code); }
  HRESULT SetMessage(const ZEKUnicodeString& message) override { return Give(message, &Target().description); }
  HRESULT GetMessage(ZEKUnicodeString& message) override { return Give(Target().description, &message); }
};

class ZEKE3VKFailurePublisherOnLightANX : public DataExtension<> {
  ZEK_CLASS(ZEKE3VKFailurePublisherOnLightANX, ZEKBaseUnknown, "ZEKANXLightANX")
  ZEK_ASSERTIONS_OF(ZEKE3VKFailurePublisherOnLightANX)
  using Extension::Extension;

  HRESULT Add(const ZEKI3VKFailureComponent_var& failure) {
    ZEK_REQUIRE_HANDLE(failure);
    failures.Append(failure);
    return S_OK;
  }

  ZEKListValZEKI3VKFailureComponent_var failures;
};

struct Publisher : Tie<ZEKI3QRFailurePublisher, ZEKE3VKFailurePublisherOnLightANX> {
  HRESULT AddFailureComponent(const ZEKI3VKFailureComponent_var& failure) override { return Target().Add(failure); }
  HRESULT GetFailureComponents(ZEKListValZEKI3VKFailureComponent_var& failures) override {
    return Give(Target().failures, &failures);
  }
};

struct LightPublisher : Tie<ZEKIANXLightFailurePublisher, ZEKE3VKFailurePublisherOnLightANX> {
  HRESULT AddFailureComponent(const ZEKBaseUnknown_var& failure) override { return Target().Add(failure); }
};

}  // namespace

ZEK_EXPORT_COMPONENT(ZEKE3VKLightFailureComponent)
ZEK_EXPORT_TIE(ZEKI3VKFailureComponent, ZEKE3VKLightFailureComponent, Failure)
ZEK_EXPORT_TIE(ZEKIANXLightFailureComponent, ZEKE3VKLightFailureComponent, LightFailure)
ZEK_EXPORT_TIE(ZEKI3QRFailurePublisher, ZEKE3VKFailurePublisherOnLightANX, Publisher)
ZEK_EXPORT_TIE(ZEKIANXLightFailurePublisher, ZEKE3VKFailurePublisherOnLightANX, LightPublisher)
