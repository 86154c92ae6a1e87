// The URLs that a light object keeps in the tail of its attribute string.

#include "interfaces/links.h"
#include "interfaces/text.h"
#include "module/annotation/attribute_cut.h"
#include "platform/object/alias.h"
#include "platform/object/binding.h"
#include "platform/plm/document.h"

namespace {

ZEKListValZEKUnicodeString ReadURLs(IUnknown* light_object) {
  const AttributeString attributes(light_object);
  if (attributes.tail.empty()) return {};

  // The first item is no link when it is a note's own URL, or the hidden text of any other object.
  const bool is_noa = Answers<ZEKIANXNoa>(light_object);
  std::vector<std::u16string_view> items;
  if (is_noa || Answers<ZEKIANXFlagNote>(light_object)) {
    items = attributes.TailItems();
    items.erase(items.begin());
    if (is_noa && !items.empty() && items.back().starts_with(u';')) items.pop_back();
  } else {
    ZEKUnicodeString hidden;
    GetHiddenHyperlinkText(light_object, hidden);
    items = attributes.ItemsAfterHiddenText(hidden.View());
  }

  ZEKListValZEKUnicodeString urls;
  for (const std::u16string_view item : items) {
    if (!item.empty()) urls.Append(item);
  }
  return urls;
}

/// Reads the URLs once; a light object gains none.
class ZEKEDMUURLLinkLight : public DataExtension<ZEKIDMUURLLink> {
  ZEK_CLASS(ZEKEDMUURLLinkLight, ZEKIDMUURLLink, "ZEKANXLightANX", "ZEKANXLightCapture", "ZEKANXLightView",
            "ZEKANXLightCG")
  explicit ZEKEDMUURLLinkLight(ZEKObject* light_object) : Extension(light_object), urls_(ReadURLs(light_object)) {}

  ZEKListValZEKUnicodeString* GetURLs() override { return new ZEKListValZEKUnicodeString(urls_); }
  int GetURLCount() override { return urls_.Size(); }
  ZEKUnicodeString GetName() override {
    const ZEKIAlias_var alias{this};
    return alias ? alias->GetAlias() : ZEKUnicodeString();
  }
  ZEKILinkableObject* GetLinkableObject() override { return ZEKILinkableObject_var(this).Detach(); }

 private:
  ZEKListValZEKUnicodeString urls_;
};

}  // namespace

ZEK_EXPORT_BOA(ZEKIDMUURLLink, ZEKEDMUURLLinkLight)
