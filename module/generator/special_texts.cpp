// The special texts that point to a light annotation.
#include <optional>

#include "interfaces/text.h"
#include "module/annotation/light_access.h"
#include "module/generator/generation_run.h"
#include "platform/object/boundary.h"

namespace {

std::optional<int> LightIndexOf(IUnknown* object) {
  const ZEKIANXLight_var light(object);
  int index = 0;
  return light && SUCCEEDED(light->GetIndex(&index)) ? std::optional(index) : std::nullopt;
}

using SpecialTexts = ListElements<ZEKIANXList>;

/// Adds a special text once for each of its components that has the index. False when one cannot be examined.
bool AddIfPointing(const Ref<ZEKIANXComponent>& candidate, int index, SpecialTexts& texts) {
  const ZEKIANXSpecialText_var text(candidate);
  if (!text || !text->HasAssociatedComponents()) return true;
  for (const auto& component : ItemsOf(QueryList(text, &ZEKIANXSpecialText::GetAssociatedComponents))) {
    const std::optional<int> pointed = LightIndexOf(component);
    if (!pointed) return false;
    if (*pointed == index) texts.push_back(candidate);
  }
  return true;
}

bool GatherPointingTexts(ZEKIANX& annotation, SpecialTexts& texts) {
  const std::optional<int> index = LightIndexOf(&annotation);
  ZEKIANXSet_var set;
  if (!index || FAILED(annotation.GetSet(set.Out()))) return false;
  const ZEKIANXList_var candidates = ComponentsOf(ZEKINOLSet_var(set));
  if (unsigned int count = 0; !candidates || FAILED(candidates->Count(&count))) return false;
  for (const auto& candidate : ItemsOf(candidates)) {
    if (!candidate || !AddIfPointing(candidate, *index, texts)) return false;
  }
  return true;
}

}  // namespace

HRESULT ZEKANXLightServicesAdapt::GetPointingSpecialText(ZEKIANX* light_annotation, ZEKIANXList** texts) try {
  ZEK_CALL;
  if (light_annotation == nullptr || texts == nullptr) return E_FAIL;
  const ZEKAllocationWatch watch;
  SpecialTexts pointing;
  const bool examined = GatherPointingTexts(*light_annotation, pointing);
  if (watch.Failed()) return E_OUTOFMEMORY;
  if (examined) return GiveElements(texts, pointing, Insert::AtEnd, watch);
  DropList(texts);
  return E_FAIL;
}
ZEK_BOUNDARY
