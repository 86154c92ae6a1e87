// Services on light sets for callers that hold the set itself: generation, rebuilding, merging and the set queries.

#include <memory>

#include "interfaces/light_geometry.h"
#include "interfaces/light_services.h"
#include "module/generator/light_services.h"
#include "module/services/transformation.h"
#include "module/structure/forward.h"
#include "module/structure/set_queries.h"
#include "module/structure/type_code.h"
#include "platform/object/binding.h"
#include "platform/object/boundary.h"
#include "suite/kernel/parser.h"
#include "suite/services/product_set_services.h"

ZEK_ASSERTIONS_OF(ZEKNOLResultSetServices)

namespace {

/// The releases that representations are written for: with, and without, their tessellated form.
constexpr unsigned int kDefaultTargetRelease = 1101730;
constexpr unsigned int kProductSetTargetRelease = 210042700;

/// Whether the list can be counted, and holds nothing.
bool IsEmpty(ZEKIANXList& list) {
  unsigned int count = 0;
  return SUCCEEDED(list.Count(&count)) && count == 0;
}

/// One step on the caller's list, which may throw where it needs room: that is a failure of the step.
template <class Step>
HRESULT ListStep(const Step& step) try {
  return step();
}
ZEK_BOUNDARY

/// Puts each element of `before` that the list no longer holds back at its place. The list was only taken from, so
/// what it still holds stands in the order of `before`, and the room that the elements left takes them back.
void PutBack(ZEKIANXList& list, const ZEKIANXList_var& before) {
  for (unsigned int position = 0; position < CountOf(before); ++position) {
    const Ref<ZEKIANXComponent> element = ItemOf(before, position);
    if (!ZEKComCmp(ItemOf(&list, position), element)) ListStep([&] { return list.Add(position, element); });
  }
}

/// Replaces all elements of a list by one; `before` is a copy of the list. The list's own count decides whether they
/// are gone, since a list may answer a removal and keep the element; when they are not, or the list refuses a step or
/// finds no room for it, it is left as it was.
HRESULT ReplaceElements(ZEKIANXList& list, ZEKIANXComponent* replacement, const ZEKIANXList_var& before) {
  for (unsigned int left = CountOf(before); left > 0; --left) {
    if (FAILED(ListStep([&] { return list.Remove(ItemOf(before, left - 1)); }))) break;
  }
  const HRESULT result = IsEmpty(list) ? ListStep([&] { return list.Add(0, replacement); }) : E_FAIL;
  if (FAILED(result)) PutBack(list, before);
  return result;
}

/// The merged set, and a copy of the caller's list to restore it from; empty handles when either cannot be had.
struct Merged {
  ZEKIANXComponent_var set;
  ZEKIANXList_var before;
};

Merged MergeOf(ZEKIANXList& sets) {
  const ZEKIANXSet_var first{ItemOf(&sets, 0)};
  const ZEKIANXSet_var second{ItemOf(&sets, 1)};
  int version = 0;
  ZEKUnicodeString text;
  if (FAILED(ZEKANXLightServicesBase().MergeAndGenerateXmlNOLLightModel(first, second, ZEKANXXMLMode::Text, version,
                                                                        text, nullptr, nullptr, nullptr, nullptr))) {
    return {};
  }
  ZEKIANXLightSet_var merged;
  if (FAILED(ZEKANXLightParserUtil().GenerateLightModelFromBase(text, nullptr, merged))) return {};
  return {ZEKIANXComponent_var{merged}, NewList(&sets)};
}

class ZEKNOLResultSetServices : public ZEKObject {
  ZEK_CLASS(ZEKNOLResultSetServices, ZEKObject)
};

struct ResultSetServices : Tie<ZEKINOLResultSetServices, ZEKNOLResultSetServices> {
  HRESULT GenerateLightModelStream(ZEKIANXList* sets, int& version, ZEKUnicodeString& text,
                                   ZEKBaseUnknown_var import_manager) override try {
    ZEK_CALL;
    if (sets == nullptr) return E_FAIL;
    // The generator hands out nothing when it fails. Its own members may be what could not be made, before its own
    // watch opens: it must not run without them.
    const ZEKAllocationWatch watch;
    const bool from_product_set = ZEKSysDynamicCast<ZEKANXResultSetFromW5PrdSetServices>(import_manager) != nullptr;
    unsigned int release = from_product_set ? kProductSetTargetRelease : kDefaultTargetRelease;
    ZEKANXLightServicesBase generator;
    generator.StoreGlobalImportManager(import_manager);
    if (watch.Failed()) return E_OUTOFMEMORY;
    return watch.Answer(generator.GenerateXmlNOLLightModel(sets, ZEKANXXMLMode::Text, version, text, nullptr, nullptr,
                                                           nullptr, &release, nullptr, nullptr, nullptr, nullptr));
  }
  ZEK_BOUNDARY

  /// When memory runs out the set keeps what it held, and the answer says so.
  HRESULT CreateLightSetFromStream(const ZEKUnicodeString& text, ZEKBaseUnknown* container,
                                   const ZEKBaseUnknown_var& set) override try {
    ZEK_CALL;
    const ZEKAllocationWatch watch;
    ZEKIANXLightSet_var light_set{set};
    return watch.Answer(light_set ? ZEKANXLightParserUtil().GenerateLightModelFromBase(text, container, light_set)
                                  : E_FAIL);
  }
  ZEK_BOUNDARY

  HRESULT MergeSets(ZEKIANXList* sets) override try {
    ZEK_CALL;
    // The caller's list is touched only once everything is made.
    const ZEKAllocationWatch watch;
    ZEKBoolean has_result_set = 0;
    if (FAILED(ClassifySets(sets, &has_result_set)) || has_result_set == 0 || CountOf(sets) != 2) {
      return watch.Answer(E_FAIL);
    }
    const Merged merged = MergeOf(*sets);
    if (watch.Failed()) return E_OUTOFMEMORY;
    if (!merged.set || !merged.before) return E_FAIL;
    return watch.Answer(ReplaceElements(*sets, merged.set, merged.before));
  }
  ZEK_BOUNDARY

  HRESULT ClassifySets(ZEKIANXList* sets, ZEKBoolean* has_result_set) override try {
    ZEK_CALL;
    if (sets == nullptr || has_result_set == nullptr) return E_FAIL;
    *has_result_set = 0;
    bool found = false;
    for (const auto& set : ItemsOf(sets)) {
      if (Answers<ZEKINOLResultSet>(set)) {
        found = true;
      } else if (!Answers<ZEKIANXLightSet>(set) && !Answers<ZEKIANXSet>(set)) {
        return E_FAIL;
      }
    }
    return CountOf(sets) > 0 ? Give(found, has_result_set) : E_FAIL;
  }
  ZEK_BOUNDARY

  HRESULT GetStandard(IUnknown* set, wchar_t** standard) override try {
    ZEK_CALL;
    return GetSetStandard(set, standard);
  }
  ZEK_BOUNDARY
  HRESULT GetParentStandard(IUnknown* set, wchar_t** standard) override try {
    ZEK_CALL;
    return GetSetParentStandard(set, standard);
  }
  ZEK_BOUNDARY
  HRESULT GetTTRSList(IUnknown* set, ZEKITTRSList** list) override try {
    ZEK_CALL;
    return GetSetTTRS(set, list, GivenList::Keep);
  }
  ZEK_BOUNDARY
  HRESULT GetCaptures(IUnknown* set, ZEKINOLCaptureList** list) override try {
    ZEK_CALL;
    return GetSetCaptures(set, list, GivenList::Keep);
  }
  ZEK_BOUNDARY
  HRESULT GetGeometries(IUnknown* set, ZEKIANXGeometryList** list) override try {
    ZEK_CALL;
    return GetSetGeometries(set, list, GivenList::Keep);
  }
  ZEK_BOUNDARY
  HRESULT SplitComponentsByInterface(IUnknown* set, ZEKIANXList** answering, const IID& iid,
                                     ZEKIANXList** others) override try {
    ZEK_CALL;
    return SplitSetComponents(set, answering, iid, others);
  }
  ZEK_BOUNDARY
  HRESULT GetComponents(IUnknown* set, ZEKIANXList** list) override try {
    ZEK_CALL;
    return GetSetComponents(set, list, GivenList::Keep);
  }
  ZEK_BOUNDARY
  HRESULT GetViews(IUnknown* set, ZEKIANXViewList** list) override try {
    ZEK_CALL;
    return GetSetViews(set, list, GivenList::Keep);
  }
  ZEK_BOUNDARY
  HRESULT GetSetType(IUnknown* set, int* type) override try {
    ZEK_CALL;
    return GiveTypeCode(set, type);
  }
  ZEK_BOUNDARY
  HRESULT GetShiftTolZoneThumbnailImageName(IUnknown* set, ZEKUnicodeString& name) override try {
    ZEK_CALL;
    return GetSetThumbnailImageName(set, name);
  }
  ZEK_BOUNDARY

  HRESULT GetSpecificationType(const ZEKBaseUnknown_var& set, int* type) override try {
    ZEK_CALL;
    ZEK_REQUIRE_HANDLE(set);
    if (const ZEKIANXLightSet_var light_set{set}) ZEK_REQUIRE_SUCCESS(light_set->GetSpecificationType(type));
    return S_OK;
  }
  ZEK_BOUNDARY

  HRESULT GetContextType(const ZEKBaseUnknown_var& set, int& type) override try {
    ZEK_CALL;
    ZEK_REQUIRE_HANDLE(set);
    const ZEKIANXLightSet_var light_set{set};
    if (!light_set) return S_OK;
    int stored = 0;
    ZEK_REQUIRE_SUCCESS(light_set->GetContextType(&stored));
    return Give(stored, &type);
  }
  ZEK_BOUNDARY

  HRESULT ForwardSetSlot51(IUnknown* set) override try {
    ZEK_CALL;
    return Forward(set, &ZEKIANXLightSet::GetValueAt51);
  }
  ZEK_BOUNDARY

  /// The set's answer is not passed on: the caller learns nothing from this call but that it was made.
  HRESULT CallSetSlot52(IUnknown* set) override try {
    ZEK_CALL;
    if (const ZEKIANXLightSet_var light_set{set}) light_set->CallAt52();
    return E_FAIL;
  }
  ZEK_BOUNDARY

  HRESULT ForwardTTRSSlot16(IUnknown* ttrs) override try {
    ZEK_CALL;
    ZEK_REQUIRE_POINTER(ttrs);
    ZEK_REQUIRE_SUCCESS(Forward(ttrs, &ZEKIANXLightTTRS::CallAt16));
    return S_OK;
  }
  ZEK_BOUNDARY

  HRESULT AddGeomPathIdToTTRS(IUnknown* ttrs, ZEKRawCollint* path) override try {
    ZEK_CALL;
    ZEK_REQUIRE_POINTER(ttrs);
    ZEK_REQUIRE_POINTER(path);
    // The TTRS frees what it was given when it has no room for it, so it is given a copy: the caller's path is taken
    // over only once the TTRS holds it.
    const ZEKIANXLightTTRS_var light_ttrs{ttrs};
    ZEK_REQUIRE_HANDLE(light_ttrs);
    ZEK_REQUIRE_SUCCESS(light_ttrs->AddGeomPathId(std::make_unique<ZEKRawCollint>(*path).release()));
    delete path;
    return S_OK;
  }
  ZEK_BOUNDARY

  HRESULT ApplyTransformation(const ZEKBaseUnknown_var& set, const ZEKMathTransformation& transformation) override try {
    ZEK_CALL;
    return TransformLightSet(set, transformation);
  }
  ZEK_BOUNDARY
};

}  // namespace

ZEK_EXPORT_COMPONENT(ZEKNOLResultSetServices)
ZEK_EXPORT_TIE(ZEKINOLResultSetServices, ZEKNOLResultSetServices, ResultSetServices)
