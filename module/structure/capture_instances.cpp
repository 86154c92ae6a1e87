// What a light capture stores as ids, resolved against the product that is open.

#include <utility>

#include "interfaces/light_geometry.h"
#include "interfaces/links.h"
#include "module/annotation/light_access.h"
#include "module/structure/capture_light.h"
#include "module/structure/comp_ext_links_toolbox.h"
#include "module/structure/forward.h"
#include "module/structure/set_queries.h"
#include "platform/plm/descriptor.h"
#include "platform/plm/feature.h"
#include "platform/visu/vis_manager.h"

ZEK_ASSERTIONS_OF(ZEKEANXCaptureLight)

namespace {

/// The value of a capture's integer that asks for the links of its set's geometry.
constexpr int kCollectGeometryLinks = 2;

/// The object whose representation the instance paths start from; empty for a set that is no feature of a part.
ZEKBaseUnknown_var GetSetContainerRoot(IUnknown* capture) {
  const ZEKINOLSet_var set = LightSetOf(capture);
  if (!ZEK_CHECK_HANDLE(set)) return {};
  const ZEKISpecObject_var feature = set;
  const ZEKIPrtContainer_var container = feature ? feature->GetObjectAt30() : nullptr;
  return container ? container->GetObjectAt16() : nullptr;
}

/// A viewpoint that shows a root for as long as instances are looked up in it.
class InstanceFinder {
 public:
  explicit InstanceFinder(const ZEKIBuildPath_var& root) {
    Ref<ZEKPathElement> path;
    if (ZEK_CHECK_HANDLE(root)) root->BuildPath(nullptr, path.Out());
    if (root && ZEK_CHECK_POINTER(path) && ZEK_CHECK_SUCCESS(manager_.AttachTo(path, viewpoint_))) {
      manager_.GenerateRepPathFromPathElement(*path, viewpoint_, to_root_);
    }
  }
  InstanceFinder(const InstanceFinder&) = delete;
  InstanceFinder& operator=(const InstanceFinder&) = delete;
  ~InstanceFinder() { manager_.DetachFrom(viewpoint_); }

  /// Empty when the ids lead nowhere, as they do once the body is deleted.
  ZEKBaseUnknown_var Find(const ZEKRawCollint& ids) const {
    if (ids.IsEmpty() || to_root_.GetLeaf() == nullptr) return {};
    ZEKPickPath pick(viewpoint_, to_root_);
    ZEKPathElement path;
    if (FAILED(ZEKDecodeRepPathFromIDs(pick, *to_root_.GetLeaf(), ids, {ids[ids.Size()]})) ||
        FAILED(manager_.GeneratePathElementFromPickPath(pick, path))) {
      return {};
    }
    path.InitToLeafElement();
    return path.NextFatherElement();
  }

 private:
  ZEKVisManager& manager_ = *ZEKVisManager::GetVisManager();
  Ref<ZEK3DViewpoint> viewpoint_ = Make<ZEK3DViewpoint>();
  ZEKRepPath to_root_;
};

using Shown = ListElements<ZEKIUnknownList>;

void AddInstancesFromPaths(IUnknown* capture, Shown& shown) {
  ZEKVltBaseVector<ZEKLightBodyInstance> records;
  Forward(capture, &ZEKIANXLightCapture::GetVisibleBodyInstancePaths, records);
  std::erase(records, nullptr);
  const ZEKBaseUnknown_var root = records.empty() ? nullptr : GetSetContainerRoot(capture);
  if (!root) return;
  const InstanceFinder finder(root);
  for (const ZEKLightBodyInstance* record : records) {
    if (Var<IUnknown> instance{finder.Find(record->path)}) shown.push_back(std::move(instance));
  }
}

/// The occurrence that a descriptor stands for; any other component is itself.
ZEKBaseUnknown_var OccurrenceOrSelf(const ZEKBaseUnknown_var& component) {
  const PLMIWkbVirtualObjectDescriptor_var descriptor = component;
  if (!descriptor) return component;
  const ZEKBaseUnknown_var occurrence = ZEKPLMOccurrenceWrapper(descriptor).GetPLMNavOccurrenceObject();
  return occurrence ? occurrence : component;
}

HRESULT AddLinkedComponents(IUnknown* capture, Shown& shown) {
  ZEKBaseUnknown_var reference;
  ZEKANXCompExtLinksToolbox::GetRepRefFromLightObj(capture, reference);
  if (!reference) return S_OK;
  ZEKVltList<ComponentFilteringInfo> links;
  ZEK_REQUIRE_SUCCESS(Forward(capture, &ZEKINOLCaptureCompExtLinks::GetLiveSessionCompExtLinks, links));
  for (const ComponentFilteringInfo* link : links) {
    if (!ZEK_CHECK_POINTER(link) || !ZEK_CHECK_HANDLE(link->component)) continue;
    if (Var<IUnknown> component{OccurrenceOrSelf(link->component)}) shown.push_back(std::move(component));
  }
  return S_OK;
}

void AddComponentsLinkedBy(const ZEKIANXLightTTRS_var& ttrs, ZEKListValZEKBaseUnknown_var& components) {
  ZEKListValZEKBaseUnknown_var linked;
  if (!ZEK_CHECK_SUCCESS(Forward(ttrs, &ZEKINOLGeomCompExtLinks::GetLiveSessionCompExtLinks, linked))) return;
  for (const ZEKBaseUnknown_var& component : linked) {
    if (component) components.Append(component);
  }
}

HRESULT AddGeometryLinks(IUnknown* capture, ZEKListValZEKBaseUnknown_var& components) {
  int mode = 0;
  ZEK_REQUIRE_SUCCESS(Forward(capture, &ZEKINOLCapture::GetInteger78, &mode));
  if (mode != kCollectGeometryLinks) return S_OK;
  const ZEKINOLSet_var set = LightSetOf(capture);
  ZEK_REQUIRE_HANDLE(set);
  ZEKIANXList_var annotations;
  ZEK_REQUIRE_SUCCESS(set->GetComponents(annotations.Out(), 0));
  for (const auto& annotation : ItemsOf(annotations)) {
    ZEKITTRSList_var surfaces;
    if (!ZEK_CHECK_SUCCESS(Forward(annotation, &ZEKIANX::GetTTRSList, surfaces.Out()))) continue;
    for (const auto& ttrs : ItemsOf(surfaces)) AddComponentsLinkedBy(ttrs, components);
  }
  return S_OK;
}

/// The physical ids that lead to each component that the capture links by a relation id; a link that leads nowhere
/// is reported and left out.
HRESULT ResolvePhysicalIdPaths(ZEKBaseUnknown* capture, ZEKListValZEKListValZEKUnicodeString& paths) {
  ZEKBaseUnknown_var reference;
  ZEK_REQUIRE_SUCCESS(ZEKANXCompExtLinksToolbox::GetRepRefFromLightObj(capture, reference));
  ZEK_REQUIRE_HANDLE(reference);
  ZEKVltBaseVector<ZEKLightCompExtLink> links;
  Forward(capture, &ZEKIANXLightCapture::GetCompExtLinkRelIds, links);
  for (const ZEKLightCompExtLink* link : links) {
    ZEKListValZEKUnicodeString ids;
    if (ZEK_CHECK_POINTER(link) &&
        ZEK_CHECK_SUCCESS(ZEKANXCompExtLinksToolbox::GetPathOfPhysicaldFromRelId(reference, link->relation_id, ids))) {
      paths.Append(std::move(ids));
    }
  }
  return S_OK;
}

}  // namespace

// Each works into a list of its own, which becomes the output unless memory ran out.

HRESULT ZEKEANXCaptureLight::GetVisibleBodyInstances(ZEKIUnknownList** list) {
  if (list == nullptr) return E_FAIL;
  const ZEKAllocationWatch watch;
  Shown shown;
  AddInstancesFromPaths(this, shown);
  const HRESULT result = AddLinkedComponents(this, shown);
  // The list is only made for something to add.
  if (shown.empty()) return watch.Answer(result);
  const HRESULT handed = GiveElements(list, shown, Insert::AtEnd, watch);
  return FAILED(handed) ? handed : result;
}

HRESULT ZEKEANXCaptureLight::GetGeometryCompExtLinks(ZEKListValZEKBaseUnknown_var& components) {
  const ZEKAllocationWatch watch;
  ZEKListValZEKBaseUnknown_var linked;
  const HRESULT result = AddGeometryLinks(this, linked);
  return watch.HandOut([&] {
    components.AppendAll(linked);
    return result;
  });
}

HRESULT ZEKEANXCaptureLight::GetExtLinkPhysicalIdPaths(ZEKListValZEKListValZEKUnicodeString& paths) {
  const ZEKAllocationWatch watch;
  ZEKListValZEKListValZEKUnicodeString resolved;
  const HRESULT result = ResolvePhysicalIdPaths(this, resolved);
  return watch.HandOut([&] {
    paths = std::move(resolved);
    return result;
  });
}
