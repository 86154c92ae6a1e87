// Annotations that are shown as one group with their associated texts and dimensions.
#include "interfaces/text.h"
#include "interfaces/tolerance.h"
#include "interfaces/visualisation.h"
#include "module/generator/generation_run.h"
#include "platform/object/boundary.h"
#include "platform/plm/feature.h"
#include "platform/visu/interfaces.h"

namespace {

// Collects the associated component, then the associated text, then the dimensions;
// CasAssociatedVisu keeps this order. Null objects are left out, and an object reached by two ways
// is listed twice.
std::vector<ZEKBaseUnknown_var> AssociatedObjectsOf(ZEKIANXComponent* annotation) {
  std::vector<ZEKBaseUnknown_var> objects;
  const auto add = [&objects](const ZEKIANXComponent_var& object) {
    if (object) objects.emplace_back(object);
  };
  if (const ZEKIANXAssociatedTextVisu_var texts{annotation}) {
    ZEKIANXComponent_var component;
    ZEKUnicodeString wording;
    if (SUCCEEDED(texts->GetAssociatedComponent(component.Out(), wording))) add(component);
    if (ZEKIANXText_var text; SUCCEEDED(texts->GetAssociatedText(text.Out()))) add(text);
  }
  const ZEKIANXAssociatedDimVisu_var dimensions(annotation);
  for (const auto& dimension : ItemsOf(QueryList(dimensions, &ZEKIANXAssociatedDimVisu::GetAssociatedDimensions))) {
    add(dimension);
  }
  return objects;
}

/// The group alone says whether its members are shown.
HRESULT AddShownCopy(ZEKRep* rep, ZEK3DBagRep& group) {
  // The flag is changed on a clone, so the representation that the annotation itself holds keeps
  // its own flag.
  Ref<ZEKRep> copy;
  ZEK_RETURN_IF_FAILED(ZEKANXLightServicesAdapt::CloneRep(rep, *copy.Out()));
  copy->SetFlag(false);
  return group.AddChild(copy);
}

void AddMember(IUnknown* object, ZEK3DBagRep& group) {
  // The result is dropped on purpose of the group: a member that cannot be shown or copied is
  // missing from it, but does not make the others fail.
  if (const ZEKI3DGeoVisu_var shown{object}) AddShownCopy(shown->GetRepAt24(), group);
}

}  // namespace

// Appends to `associated` without clearing it, and sets `*group` only on success. An annotation
// with nothing associated is answered with E_FAIL, so no group of one is made.
HRESULT ZEKANXLightServicesAdapt::CasAssociatedVisu(ZEKIANXComponent* annotation, ZEK3DBagRep** group,
                                                    ZEKListValZEKBaseUnknown_var& associated) try {
  ZEK_CALL;
  if (annotation == nullptr || group == nullptr) return E_FAIL;
  const std::vector<ZEKBaseUnknown_var> members = AssociatedObjectsOf(annotation);
  if (members.empty()) return E_FAIL;

  const ZEKI3DGeoVisu_var shown(annotation);
  ZEKRep* own = shown ? shown->GetRepAt24() : nullptr;
  Ref<ZEK3DBagRep> all = Make<ZEK3DBagRep>();
  ZEK_RETURN_IF_FAILED(AddShownCopy(own, *all));
  // The members' copies have their flags cleared, so the annotation's own flag is carried over to
  // the group as a whole.
  all->SetFlag(own->GetFlag());
  for (const ZEKBaseUnknown_var& member : members) {
    associated.Append(member);
    AddMember(member, *all);
  }
  // These dimensions are drawn with the group but not added to `associated`.
  if (Answers<ZEKIANXProjectedToleranceZone>(annotation)) {
    ZEKIANXList_var dimensions;
    GetProjTolZoneDims(annotation, dimensions.Out());
    for (const auto& dimension : ItemsOf(dimensions)) AddMember(dimension, *all);
  }
  *group = all.Detach();
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightServicesAdapt::GetProjTolZoneDims(ZEKIANXComponent* annotation, ZEKIANXList** dimensions) try {
  ZEK_CALL;
  if (annotation == nullptr || dimensions == nullptr) return E_FAIL;
  const ListOutput output = EnsureList(dimensions);
  if (output == ListOutput::Failed) return E_FAIL;
  const bool created = output == ListOutput::Created;
  // An annotation without this interface adds no entries, which is not a failure in itself.
  if (const ZEKISpecAttrAccess_var feature{annotation}) {
    ListFiller filler(*dimensions, Insert::AtFront);
    for (const char* name : {"Dimension1", "Dimension2"}) filler.Add(ObjectAttributeOf(*feature, name));
  }
  return created ? S_OK : E_FAIL;
}
ZEK_BOUNDARY
