// Navigation between toleranced surfaces and what rests on them, in the annotation sets of a context.

#include <string>

#include "interfaces/datum.h"
#include "interfaces/light_services.h"
#include "module/annotation/light_access.h"
#include "module/services/ttrs_search.h"
#include "platform/object/binding.h"
#include "platform/object/boundary.h"
#include "suite/services/lists.h"
#include "suite/services/messages.h"

namespace {

/// A TTRS that reports no class, as a light one, gets the text of the bare key.
HRESULT GiveClassLabel(ZEKITTRS* ttrs, ZEKUnicodeString& label) {
  constexpr std::string_view kSuffixOfClass = "132657";
  if (ttrs == nullptr) return E_FAIL;
  int ttrs_class = static_cast<int>(kSuffixOfClass.size());
  ttrs->GetTTRSClass(&ttrs_class);
  std::string key = "TTRS.Class.";
  if (const auto at = static_cast<std::size_t>(ttrs_class); at < kSuffixOfClass.size()) key += kSuffixOfClass[at];
  label = ZEKMsgCatalog::BuildMessage(kLightCatalog, key);
  return S_OK;
}

HRESULT GiveNatureLabel(ZEKITTRS* ttrs, ZEKUnicodeString& label) {
  return ttrs != nullptr ? Give(ttrs->IsComposite() == 1 ? "Node" : "Support", &label) : E_FAIL;
}

int CountIn(const ZEKITTRSList_var& list, ZEKITTRS* ttrs) {
  int count = 0;
  for (const auto& entry : ItemsOf(list)) count += ZEKComCmp(entry, ttrs) ? 1 : 0;
  return count;
}

/// How often an annotation rests on the TTRS; the axis system of a reference frame counts too.
int CountUses(ZEKIANXComponent* component, ZEKITTRS* ttrs) {
  const ZEKIANX_var annotation = component;
  if (!annotation) return 0;
  ZEKITTRS_var axis_system;
  if (const ZEKIANXReferenceFrame_var frame{component}) frame->GetAxisSystem(axis_system);
  ZEKITTRSList_var surfaces;
  if (FAILED(annotation->GetTTRSList(surfaces.Out())) && !axis_system) return 0;
  return CountIn(surfaces, ttrs) + (ZEKComCmp(axis_system, ttrs) ? 1 : 0);
}

int CountUses(ZEKIANXAttribute* attribute, ZEKITTRS* ttrs) {
  ZEKITTRSList_var surfaces;
  return attribute != nullptr && SUCCEEDED(attribute->GetTTRSList(surfaces.Out())) ? CountIn(surfaces, ttrs) : 0;
}

HRESULT GetMembers(ZEKINOLSet& set, ZEKIANXList** list) { return set.GetComponents(list, 0); }
HRESULT GetMembers(ZEKINOLSet& set, ZEKIANXAttributeList** list) { return set.GetAttributes(list); }

/// Adds the annotations or the attributes of the context, as `List` says, once per use of the TTRS.
template <class List>
void GatherUsersOfTTRS(ZEKITTRS* ttrs, ZEKBaseUnknown* context, ListElements<List>& users) {
  for (const ZEKINOLSet_var& set : GetAnnotationSetsOfContext(context).value_or(ContextSets())) {
    Var<List> members;
    if (!set || FAILED(GetMembers(*set, members.Out()))) continue;
    for (const auto& member : ItemsOf(members)) {
      for (int uses = CountUses(member, ttrs); uses > 0; --uses) users.push_back(member);
    }
  }
}

// Each appends what it gathered, or nothing when memory ran out: a set or a TTRS list that could not be had would
// leave a user out.

template <class List>
HRESULT GiveUsersOfTTRS(ZEKITTRS* ttrs, List** list, ZEKBaseUnknown* context) {
  if (ttrs == nullptr || list == nullptr || context == nullptr) return E_FAIL;
  const ZEKAllocationWatch watch;
  ListElements<List> users;
  GatherUsersOfTTRS<List>(ttrs, context, users);
  return GiveElements(list, users, Insert::AtEnd, watch);
}

/// The same for each TTRS of a pick in turn, so what rests on two of them is listed twice.
template <class List>
HRESULT GiveUsersOfPick(const Pick& pick, List** list) {
  if (list == nullptr) return E_FAIL;
  const ZEKAllocationWatch watch;
  ZEKITTRSList_var picked;
  const HRESULT result = FindTTRSOfPick(pick, picked.Out());
  if (FAILED(result)) return result;
  ListElements<List> users;
  for (const auto& ttrs : ItemsOf(picked)) GatherUsersOfTTRS<List>(ttrs, pick.context, users);
  return GiveElements(list, users, Insert::AtEnd, watch);
}

class ZEKANXLightTTRSServicesImpl : public ZEKObject {
  ZEK_CLASS(ZEKANXLightTTRSServicesImpl, ZEKBaseUnknown)
};

/// The operations that the two interfaces have in common.
template <class Interface>
struct SharedServices : Tie<Interface, ZEKANXLightTTRSServicesImpl> {
  HRESULT GetTTRSClassLabel(ZEKITTRS* ttrs, ZEKUnicodeString& label) override try {
    ZEK_CALL;
    return GiveClassLabel(ttrs, label);
  }
  ZEK_BOUNDARY
  HRESULT GetTTRSNatureLabel(ZEKITTRS* ttrs, ZEKUnicodeString& label) override try {
    ZEK_CALL;
    return GiveNatureLabel(ttrs, label);
  }
  ZEK_BOUNDARY
  HRESULT Slot18(IUnknown* /*object*/, ZEKIANXList** /*list*/) override try {
    ZEK_CALL;
    return E_FAIL;
  }
  ZEK_BOUNDARY
  HRESULT GetAnnotationsOfSelectedElement(ZEKBaseUnknown* element, ZEKIANXList** list, ZEKBaseUnknown* context,
                                          const ZEKRawCollint* path_ids) override try {
    ZEK_CALL;
    return GiveUsersOfPick({.element = element, .context = context, .path_ids = path_ids}, list);
  }
  ZEK_BOUNDARY
  HRESULT GetAnnotationsOnTTRS(ZEKITTRS* ttrs, ZEKIANXList** list, ZEKBaseUnknown* context) override try {
    ZEK_CALL;
    return GiveUsersOfTTRS(ttrs, list, context);
  }
  ZEK_BOUNDARY
};

struct ModelServices : SharedServices<ZEKIANXTTRSServices> {
  HRESULT GetTTRSOfSelectedElement(ZEKBaseUnknown* element, int /*unused*/, ZEKITTRSList** list,
                                   ZEKBaseUnknown* context, const ZEKRawCollint* path_ids) override try {
    ZEK_CALL;
    return FindTTRSOfPick({.element = element, .context = context, .path_ids = path_ids}, list);
  }
  ZEK_BOUNDARY
};

struct ApplicationServices : SharedServices<ZEKINOLTTRSServices> {
  HRESULT GetAnnotationsOfSelection(ZEKPathElement* selection, ZEKBaseUnknown* element, ZEKIANXList** list,
                                    ZEKBaseUnknown* context, void* /*unused*/) override try {
    ZEK_CALL;
    return GiveUsersOfPick({.element = element, .context = context, .selection = selection}, list);
  }
  ZEK_BOUNDARY
  HRESULT GetAttributesOfSelectedElement(ZEKBaseUnknown* element, ZEKIANXAttributeList** list, ZEKBaseUnknown* context,
                                         const ZEKRawCollint* path_ids) override try {
    ZEK_CALL;
    return GiveUsersOfPick({.element = element, .context = context, .path_ids = path_ids}, list);
  }
  ZEK_BOUNDARY
  HRESULT GetTTRSOfSelectedElement(ZEKPathElement* selection, ZEKBaseUnknown* element, ZEKITTRSList** list,
                                   ZEKBaseUnknown* context) override try {
    ZEK_CALL;
    return FindTTRSOfPick({.element = element, .context = context, .selection = selection}, list);
  }
  ZEK_BOUNDARY
  HRESULT GetAttributesOnTTRS(ZEKITTRS* ttrs, ZEKIANXAttributeList** list, ZEKBaseUnknown* context) override try {
    ZEK_CALL;
    return GiveUsersOfTTRS(ttrs, list, context);
  }
  ZEK_BOUNDARY
};

}  // namespace

ZEK_EXPORT_COMPONENT(ZEKANXLightTTRSServicesImpl)
ZEK_EXPORT_TIE(ZEKIANXTTRSServices, ZEKANXLightTTRSServicesImpl, ModelServices)
ZEK_EXPORT_TIE(ZEKINOLTTRSServices, ZEKANXLightTTRSServicesImpl, ApplicationServices)
