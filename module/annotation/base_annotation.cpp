/*
 * Answers URL and TTRS queries on light annotations. The three free functions each look up the
 * object's link interface anew and keep no state between calls; the tie template that `Annotation`
 * derives from forwards its URL methods to them. `Annotation` adds the TTRS list, which it passes
 * on to the extension object.
 */
#include "module/annotation/base_annotation.h"
#include "platform/object/boundary.h"

#include <memory>

#include "interfaces/light_annotation.h"
#include "interfaces/links.h"
#include "platform/foundation/wide_text.h"
#include "platform/object/allocator.h"

HRESULT GetURLCountOf(ZEKBaseUnknown* light_object, int* count) {
  const ZEKAllocationWatch watch;
  const ZEKIDMUURLLink_var links{light_object};
  if (!links) return watch.Answer(E_FAIL);
  const int found = links->GetURLCount();
  return watch.HandOut([&] { return Give(found, count, E_FAIL); });
}

HRESULT GetURLOf(ZEKBaseUnknown* light_object, int position, wchar_t** url) {
  const ZEKAllocationWatch watch;
  const ZEKIDMUURLLink_var links{light_object};
  const std::unique_ptr<ZEKListValZEKUnicodeString> urls{links ? links->GetURLs() : nullptr};
  // Tested before the list and the position, so that a failed allocation is answered as
  // E_OUTOFMEMORY and not as a missing URL.
  if (watch.Failed()) return E_OUTOFMEMORY;
  // With three URLs, positions 1 to 3 pass while 0 and 4 give E_FAIL; an empty list refuses every
  // position.
  if (!urls || position < 1 || position > urls->Size()) return E_FAIL;
  return GiveText((*urls)[position], url);
}

HRESULT AddURLTo(ZEKBaseUnknown* light_object, const wchar_t* url) {
  const ZEKIDMUURLLink_var links{light_object};
  if (url == nullptr || !links) return E_FAIL;
  links->AddURL(ZEKUnicodeString(url));
  // S_OK says only that the link interface was there and took the call.
  return S_OK;
}

namespace {

/// Makes a light annotation an annotation, and a component of its set.
class ZEKEANXLightModel : public CodeExtension {
  ZEK_CLASS(ZEKEANXLightModel, ZEKBaseUnknown, "ZEKANXLightANX")
  using Extension::Extension;

  HRESULT GetTTRSList(ZEKITTRSList** list) {
    return GiveTTRSList(this, &ZEKIANXLightAnnotation::GetTTRSIds, Insert::AtFront, list);
  }
};

struct Annotation : BaseAnnotationTie<ZEKEANXLightModel> {
  HRESULT Slot16() override try {
    ZEK_CALL;
    return E_FAIL;
  }
  ZEK_BOUNDARY
  HRESULT GetTTRSList(ZEKITTRSList** list) override try {
    ZEK_CALL;
    return Target().GetTTRSList(list);
  }
  ZEK_BOUNDARY
};

}  // namespace

ZEK_MARKER_TIE(ZEKIANXComponent, ZEKEANXLightModel)
ZEK_EXPORT_TIE(ZEKIANX, ZEKEANXLightModel, Annotation)
