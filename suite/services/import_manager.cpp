#include "suite/services/import_manager.h"

#include <algorithm>

ZEK_DEFINE_CLASS(ZEKImportManager, ZEKObject)

void ZEKImportManager::AddImport(ZEKRawCollint source, ZEKRawCollint target) {
  imports_.push_back({std::move(source), std::move(target)});
}

ZEKRawCollint ZEKImportManager::Translate(const ZEKRawCollint& path) const {
  const Import* best = nullptr;
  for (const Import& entry : imports_) {
    const bool begins_path =
        entry.source.Size() <= path.Size() && std::equal(entry.source.begin(), entry.source.end(), path.begin());
    if (begins_path && (best == nullptr || entry.source.Size() > best->source.Size())) best = &entry;
  }
  if (best == nullptr) return path;
  ZEKRawCollint translated = best->target;
  for (int position = best->source.Size() + 1; position <= path.Size(); ++position) translated.Append(path[position]);
  return translated;
}
