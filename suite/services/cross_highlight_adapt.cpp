#include "suite/services/cross_highlight_adapt.h"

#include <algorithm>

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
  for (const auto& ttrs : ItemsOf(surfaces)) AddGeometryOf(ttrs, context, related);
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
  for (const auto& attribute : ItemsOf(attributes)) {
    BuildPathElementAndAppend(attribute, context, related, Repeats::Keep);
  }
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
  for (const ZEKBaseUnknown_var& path : gathered) {
    if (!HoldsPath(related, path)) related.Append(path);
  }
  return result;
}

void ZEKANXNOLLXRCrossHighlightAdapt::BuildPathElementAndAppend(const ZEKBaseUnknown_var& object,
                                                                ZEKPathElement* context, Paths& paths,
                                                                Repeats repeats) {
  if (!object) return;
  const Ref<ZEKPathElement> path = ZEKPathElement::Of(object, context);
  if (repeats == Repeats::Keep || !HoldsPath(paths, path)) paths.Append(path);
}

void ZEKANXNOLLXRCrossHighlightAdapt::BuildPathElementAndAppendAANXList(ZEKIANXList* annotations,
                                                                        ZEKPathElement* context, Paths& paths,
                                                                        Repeats repeats) {
  for (const auto& annotation : ItemsOf(annotations)) {
    if (!IsHidden(annotation)) BuildPathElementAndAppend(annotation, context, paths, repeats);
  }
}

bool ZEKANXNOLLXRCrossHighlightAdapt::HoldsPath(const Paths& paths, ZEKBaseUnknown* path) {
  const auto* wanted = ZEKSysDynamicCast<ZEKPathElement>(path);
  return wanted != nullptr && std::any_of(paths.begin(), paths.end(), [wanted](const ZEKBaseUnknown_var& entry) {
           const auto* held = ZEKSysDynamicCast<ZEKPathElement>(entry);
           return held != nullptr && *held == *wanted;
         });
}
