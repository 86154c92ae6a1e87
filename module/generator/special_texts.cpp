// The special texts that point to a light annotation.
#include <optional>

#include "interfaces/text.h"
#include "module/generator/generation_run.h"

namespace {

std::optional<int> LightIndexOf(IUnknown* object) {
  const ZEKIANXLight_var light(object);
  int index = 0;
  return light && SUCCEEDED(light->GetIndex(&index)) ? std::optional(index) : std::nullopt;
}

/// Appends a special text once for each of its components that has the index. False when one cannot be examined.
bool AppendIfPointing(ZEKIANXComponent* candidate, int index, ListFiller<ZEKIANXList>& texts) {
  const ZEKIANXSpecialText_var text(candidate);
  if (!text || !text->HasAssociatedComponents()) return true;
  for (const auto& component : ItemsOf(QueryList(text, &ZEKIANXSpecialText::GetAssociatedComponents))) {
    const std::optional<int> pointed = LightIndexOf(component);
    if (!pointed || (*pointed == index && !texts.Add(candidate))) return false;
  }
  return true;
}

bool AppendPointingTexts(ZEKIANX& annotation, ZEKIANXList* texts) {
  const std::optional<int> index = LightIndexOf(&annotation);
  ZEKIANXSet_var set;
  if (!index || FAILED(annotation.GetSet(set.Out()))) return false;
  const ZEKIANXList_var candidates = ComponentsOf(ZEKINOLSet_var(set));
  if (unsigned int count = 0; !candidates || FAILED(candidates->Count(&count))) return false;
  ListFiller filler(texts, Insert::AtEnd);
  for (const auto& candidate : ItemsOf(candidates)) {
    if (!candidate || !AppendIfPointing(candidate, *index, filler)) return false;
  }
  return true;
}

}  // namespace

HRESULT ZEKANXLightServicesAdapt::GetPointingSpecialText(ZEKIANX* light_annotation, ZEKIANXList** texts) {
  if (light_annotation == nullptr || texts == nullptr) return E_FAIL;
  if (EnsureList(texts) == ListOutput::Failed) return E_FAIL;
  if (AppendPointingTexts(*light_annotation, *texts)) return S_OK;
  DropList(texts);
  return E_FAIL;
}
