// The validation string of a light annotation. It lives in memory only: whoever makes the annotation hands it over.

#include <optional>

#include "interfaces/annotation.h"
#include "platform/object/binding.h"
#include "platform/object/boundary.h"

namespace {

// Keeps an optional string with a light annotation, written through one interface and read through
// another. Both ties work on the same extension class, so GetTextContent gives what SetTextContent
// last stored.
class ZEKEANXLightTextContent : public DataExtension<> {
  ZEK_CLASS(ZEKEANXLightTextContent, ZEKBaseUnknown, "ZEKANXLightANX")
  static constexpr ENUMTypeOfClass kBindingKind = ENUMTypeOfClass::ChainedTie;
  using Extension::Extension;

  // No value means that nothing was set yet. An empty string that was set is a value and is read
  // back as such.
  std::optional<ZEKUnicodeString> text;
};

struct TextContent : Tie<ZEKIANXTextContent, ZEKEANXLightTextContent> {
  HRESULT GetTextContent(ZEKUnicodeString& text) override try {
    ZEK_CALL;
    const std::optional<ZEKUnicodeString>& kept = Target().text;
    // Before the first SetTextContent this is E_FAIL, with the caller's string untouched.
    return kept ? Give(*kept, &text) : E_FAIL;
  }
  ZEK_BOUNDARY
};

struct TextContentSetter : Tie<ZEKIANXSetTextContent, ZEKEANXLightTextContent> {
  HRESULT SetTextContent(const ZEKUnicodeString& text) override try {
    ZEK_CALL;
    return Give(text, &Target().text);
  }
  ZEK_BOUNDARY
};

}  // namespace

ZEK_EXPORT_TIE(ZEKIANXTextContent, ZEKEANXLightTextContent, TextContent)
ZEK_EXPORT_TIE(ZEKIANXSetTextContent, ZEKEANXLightTextContent, TextContentSetter)
