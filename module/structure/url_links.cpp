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
  AttributeCut links = attributes;
  if (links.tail.empty()) return {};

  // The first item is no link when it is a note's own URL, or the hidden text of any other object.
  const bool is_noa = Answers<ZEKIANXNoa>(light_object);
  const bool is_note = is_noa || Answers<ZEKIANXFlagNote>(light_object);
  const std::size_t head = is_note ? 0 : links.tail.find(kHiddenTextMark);
  const bool has_head = head != std::u16string_view::npos;
  if (has_head) links.tail.remove_prefix(head);

  std::vector<std::u16string_view> items = links.TailItems();
  if (has_head) items.front() = {};
  if (is_noa && items.back().starts_with(u';')) items.pop_back();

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
