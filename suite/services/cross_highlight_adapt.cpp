#include "suite/services/cross_highlight_adapt.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

#include "platform/plm/navigation.h"
#include "suite/services/lists.h"

ZEK_DEFINE_CLASS(ZEKANXNOLLXRCrossHighlightAdapt, ZEKObject)

namespace {

bool IsHidden(const ZEKIVisProperties_var& properties) {
  ZEKVisPropertiesValues values;
  return properties && SUCCEEDED(properties->GetProperties(values, ZEKIVisProperties::kShowProperty, 0, 0, 0)) &&
         values.GetShowAttr() == ZEKVisPropertiesValues::kHidden;
}

}  // namespace

void ZEKANXNOLLXRCrossHighlightAdapt::AddGeometryOf(ZEKITTRS* ttrs, ZEKPathElement* context, Paths& related) {
  if (ttrs == nullptr) return;
  AddTTRSRGEPaths(ttrs, context, related);
  AddLightGeometryPaths(ttrs, context, related);
}

template <class Owner>
void ZEKANXNOLLXRCrossHighlightAdapt::AddGeometryUnder(const Var<Owner>& owner, ZEKPathElement* context,
                                                       Paths& related) {
  ZEKITTRSList_var surfaces;
  owner->GetTTRSList(surfaces.Out());
  std::unordered_set<const ZEKBaseUnknown*> seen;
  for (const auto& ttrs : ItemsOf(surfaces)) {
    if (seen.insert(IdentityOf(ttrs)).second) AddGeometryOf(ttrs, context, related);
  }
}

void ZEKANXNOLLXRCrossHighlightAdapt::AddAnnotationsOn(ZEKITTRS* ttrs, ZEKPathElement* context, Paths& related) {
  ZEKIANXList_var annotations;
  if (const auto services = GetModelServiceComponent())
    services->GetAnnotationsOnTTRS(ttrs, annotations.Out(), context);
  BuildPathElementAndAppendAANXList(annotations, context, related, Repeats::Keep);
}

void ZEKANXNOLLXRCrossHighlightAdapt::AddWhatRestsOn(ZEKPathElement& pick, ZEKPathElement* context, Paths& related) {
  ZEKIANXList_var annotations;
  GetPathsViaServiceComponent(&pick, context, annotations.Out());
  BuildPathElementAndAppendAANXList(annotations, context, related, Repeats::Keep);

  ZEKIANXAttributeList_var attributes;
  if (const auto services = GetApplicationServiceComponent()) {
    services->GetAttributesOfSelectedElement(pick.GetLeaf(), attributes.Out(), context, nullptr);
  }
  for (const auto& attribute : ItemsOf(attributes)) BuildPathElementAndAppend(attribute, context, related);
}

bool ZEKANXNOLLXRCrossHighlightAdapt::LiesInAnotherRepresentation(ZEKPathElement& pick, const ZEKPathElement& context) {
  const ZEKBaseUnknown_var occurrence = GetPLMOccurrence(&pick);
  return Answers<ZEKIPLMNavRepOccurrence>(occurrence) && !context.Contains(occurrence);
}

HRESULT ZEKANXNOLLXRCrossHighlightAdapt::GetRelatedEltFromElt(const Paths& selected, ZEKPathElement* context,
                                                              const double& tolerance, ZEKBoolean& found,
                                                              Paths& related) {
  if (context == nullptr) return E_INVALIDARG;
  Paths gathered;
  Paths elsewhere;
  for (const ZEKBaseUnknown_var& entry : selected) {
    auto* path = ZEKSysDynamicCast<ZEKPathElement>(entry);
    ZEKBaseUnknown* leaf = path != nullptr ? path->GetLeaf() : nullptr;
    if (leaf == nullptr) continue;
    if (const ZEKIANXAttribute_var attribute{leaf}) {
      AddGeometryUnder(attribute, context, gathered);
    } else if (const ZEKIANX_var annotation{leaf}) {
      AddGeometryUnder(annotation, context, gathered);
      AddLightAnnotationRelated(leaf, context, gathered);
    } else if (const ZEKITTRS_var ttrs{leaf}) {
      AddGeometryOf(ttrs, context, gathered);
      AddAnnotationsOn(ttrs, context, gathered);
    } else if (LiesInAnotherRepresentation(*path, *context)) {
      elsewhere.Append(entry);
    } else {
      AddWhatRestsOn(*path, context, gathered);
    }
  }
  const HRESULT result = GetRelatedEltFromRepPath(elsewhere, context, tolerance, found, gathered);

  found = !gathered.IsEmpty();
  DistinctPaths distinct(related);
  for (const ZEKBaseUnknown_var& entry : gathered) {
    if (auto* path = ZEKSysDynamicCast<ZEKPathElement>(entry)) distinct.Add(*path);
  }
  return result;
}

void ZEKANXNOLLXRCrossHighlightAdapt::BuildPathElementAndAppend(const ZEKBaseUnknown_var& object,
                                                                ZEKPathElement* context, Paths& paths) {
  if (object) paths.Append(ZEKPathElement::Of(object, context));
}

void ZEKANXNOLLXRCrossHighlightAdapt::BuildPathElementAndAppendAANXList(ZEKIANXList* annotations,
                                                                        ZEKPathElement* context, Paths& paths,
                                                                        Repeats repeats) {
  std::optional<DistinctPaths> distinct;
  if (repeats == Repeats::Skip) distinct.emplace(paths);
  for (const ZEKBaseUnknown_var annotation : ItemsOf(annotations)) {
    if (!annotation || IsHidden(annotation)) continue;
    if (distinct) {
      distinct->Add(*ZEKPathElement::Of(annotation, context));
    } else {
      BuildPathElementAndAppend(annotation, context, paths);
    }
  }
}

ZEKANXNOLLXRCrossHighlightAdapt::DistinctPaths::DistinctPaths(Paths& paths) : paths_(paths) {
  for (const ZEKBaseUnknown_var& entry : paths) {
    if (const auto* path = ZEKSysDynamicCast<ZEKPathElement>(entry)) Remember(*path);
  }
}

bool ZEKANXNOLLXRCrossHighlightAdapt::DistinctPaths::Add(ZEKPathElement& path) {
  if (!Remember(path)) return false;
  paths_.Append(&path);
  return true;
}

bool ZEKANXNOLLXRCrossHighlightAdapt::DistinctPaths::Remember(const ZEKPathElement& path) {
  // Two models of one sub-element are equal without being one object, so all such leaves share a key.
  ZEKBaseUnknown* leaf = path.GetLeaf();
  if (ZEKSysDynamicCast<ZEKModelForSubElement>(leaf) != nullptr) leaf = nullptr;
  const auto [first, last] = by_leaf_.equal_range(leaf);
  if (std::any_of(first, last, [&](const auto& held) { return *held.second == path; })) return false;
  by_leaf_.emplace(leaf, &path);
  return true;
}
