// The URLs that a light object keeps in the tail of its attribute string.

#include <memory>

#include "interfaces/light_capture.h"
#include "interfaces/links.h"
#include "interfaces/text.h"
#include "module/annotation/attribute_fields.h"
#include "platform/object/alias.h"
#include "platform/object/binding.h"
#include "platform/object/boundary.h"
#include "platform/plm/document.h"

namespace {

ZEKListValZEKUnicodeString ReadURLs(IUnknown* light_object) {
  const AttributeString attributes(light_object);
  if (attributes.tail.empty()) return {};
  NoteKind kind = NoteKind::None;
  if (Answers<ZEKIANXNoa>(light_object)) {
    kind = NoteKind::Noa;
  } else if (Answers<ZEKIANXFlagNote>(light_object)) {
    kind = NoteKind::FlagNote;
  }
  // A capture's string holds its own text where others hold the hidden one.
  ZEKUnicodeString hidden;
  std::optional<std::u16string_view> hidden_text;
  if (Answers<ZEKIANXLightCapture>(light_object)) {
    hidden_text = attributes.HiddenText();
  } else if (kind == NoteKind::None && SUCCEEDED(GetHiddenHyperlinkText(light_object, hidden))) {
    hidden_text = hidden.View();
  } else if (kind == NoteKind::None && attributes.HiddenText() == u"" && !HasHyperlinkRecords(light_object)) {
    // A hidden-text mark alone is an empty hidden text, unless hyperlinks beside the string say that there is none,
    // which makes it a URL.
    hidden_text = u"";
  }

  ZEKListValZEKUnicodeString urls;
  for (const std::u16string_view url : URLsOf(kind, attributes, hidden_text)) urls.Append(url);
  return urls;
}

/// Reads the URLs once; a light object gains none.
class ZEKEDMUURLLinkLight : public DataExtension<ZEKIDMUURLLink> {
  ZEK_CLASS(ZEKEDMUURLLinkLight, ZEKIDMUURLLink, "ZEKANXLightANX", "ZEKANXLightCapture", "ZEKANXLightView",
            "ZEKANXLightCG")
  explicit ZEKEDMUURLLinkLight(ZEKObject* light_object) : Extension(light_object), urls_(ReadURLs(light_object)) {}

  ZEKListValZEKUnicodeString* GetURLs() override try {
    ZEK_CALL;
    return ZEK_ANSWER(std::make_unique<ZEKListValZEKUnicodeString>(urls_)).release();
  }
  ZEK_BOUNDARY_AS({})
  int GetURLCount() override try {
    ZEK_CALL;
    return urls_.Size();
  }
  ZEK_BOUNDARY_AS({})
  ZEKUnicodeString GetName() override try {
    ZEK_CALL;
    const ZEKIAlias_var alias{this};
    return ZEK_ANSWER(alias ? alias->GetAlias() : ZEKUnicodeString());
  }
  ZEK_BOUNDARY_AS({})
  ZEKILinkableObject* GetLinkableObject() override try {
    ZEK_CALL;
    return ZEK_ANSWER(ZEKILinkableObject_var(this)).Detach();
  }
  ZEK_BOUNDARY_AS({})

 private:
  ZEKListValZEKUnicodeString urls_;
};

}  // namespace

ZEK_EXPORT_BOA(ZEKIDMUURLLink, ZEKEDMUURLLinkLight)
