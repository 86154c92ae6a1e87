// The validation failures of a light annotation. Whoever rebuilds the annotation creates one component per failure, by
// name, and hands it to the annotation's publisher.

#include "interfaces/failure.h"
#include "platform/foundation/assertion.h"
#include "platform/object/binding.h"
#include "platform/object/boundary.h"

namespace {

class ZEKE3VKLightFailureComponent : public ZEKObject {
  ZEK_CLASS(ZEKE3VKLightFailureComponent, ZEKBaseUnknown, "ZEKNull")

  int criticity = 0;
  ZEKUnicodeString description;
};

struct Failure : Tie<ZEKI3VKFailureComponent, ZEKE3VKLightFailureComponent> {
  ZEK_ASSERTIONS_OF(ZEKE3VKLightFailureComponent)
  HRESULT SetCriticity(const int& criticity) override try {
    ZEK_CALL;
    return Give(criticity, &Target().criticity);
  }
  ZEK_BOUNDARY
  HRESULT GetCriticity(int& criticity) override try {
    ZEK_CALL;
    return Give(Target().criticity, &criticity);
  }
  ZEK_BOUNDARY
  HRESULT SetDescription(const ZEKUnicodeString& text) override try {
    ZEK_CALL;
    return Give(text, &Target().description);
  }
  ZEK_BOUNDARY
  HRESULT GetDescription(ZEKUnicodeString& text) override try {
    ZEK_CALL;
    return Give(Target().description, &text);
  }
  ZEK_BOUNDARY
  bool IsSameFailure(const ZEKI3VKFailureComponent_var& /*other*/) override try {
    ZEK_CALL;
    ZEK_REPORT("IsSameFailure is not implemented for Light Failures");
    return false;
  }
  ZEK_BOUNDARY_AS({})
};

struct LightFailure : Tie<ZEKIANXLightFailureComponent, ZEKE3VKLightFailureComponent> {
  HRESULT SetCode(const int& code) override try {
    ZEK_CALL;
    return Give(code, &Target().criticity);
  }
  ZEK_BOUNDARY
  HRESULT GetCode(int& code) override try {
    ZEK_CALL;
    return Give(Target().criticity, &code);
  }
  ZEK_BOUNDARY
  HRESULT SetMessage(const ZEKUnicodeString& message) override try {
    ZEK_CALL;
    return Give(message, &Target().description);
  }
  ZEK_BOUNDARY
  HRESULT GetMessage(ZEKUnicodeString& message) override try {
    ZEK_CALL;
    return Give(Target().description, &message);
  }
  ZEK_BOUNDARY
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
  HRESULT AddFailureComponent(const ZEKI3VKFailureComponent_var& failure) override try {
    ZEK_CALL;
    return Target().Add(failure);
  }
  ZEK_BOUNDARY
  HRESULT GetFailureComponents(ZEKListValZEKI3VKFailureComponent_var& failures) override try {
    ZEK_CALL;
    return Give(Target().failures, &failures);
  }
  ZEK_BOUNDARY
};

struct LightPublisher : Tie<ZEKIANXLightFailurePublisher, ZEKE3VKFailurePublisherOnLightANX> {
  HRESULT AddFailureComponent(const ZEKBaseUnknown_var& failure) override try {
    ZEK_CALL;
    return Target().Add(failure);
  }
  ZEK_BOUNDARY
};

}  // namespace

ZEK_EXPORT_COMPONENT(ZEKE3VKLightFailureComponent)
ZEK_EXPORT_TIE(ZEKI3VKFailureComponent, ZEKE3VKLightFailureComponent, Failure)
ZEK_EXPORT_TIE(ZEKIANXLightFailureComponent, ZEKE3VKLightFailureComponent, LightFailure)
ZEK_EXPORT_TIE(ZEKI3QRFailurePublisher, ZEKE3VKFailurePublisherOnLightANX, Publisher)
ZEK_EXPORT_TIE(ZEKIANXLightFailurePublisher, ZEKE3VKFailurePublisherOnLightANX, LightPublisher)
