// What a light capture stores as ids, resolved against the product that is open.

#include <utility>

#include "interfaces/light_geometry.h"
#include "interfaces/links.h"
#include "module/annotation/light_access.h"
#include "module/structure/capture_light.h"
#include "module/structure/comp_ext_links_toolbox.h"
#include "module/structure/forward.h"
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

void AddInstancesFromPaths(IUnknown* capture, ZEKIUnknownList** list) {
  ZEKVltBaseVector<ZEKLightBodyInstance> records;
  Forward(capture, &ZEKIANXLightCapture::GetVisibleBodyInstancePaths, records);
  std::erase(records, nullptr);
  const ZEKBaseUnknown_var root = records.empty() ? nullptr : GetSetContainerRoot(capture);
  if (!root) return;
  const InstanceFinder finder(root);
  for (const ZEKLightBodyInstance* record : records) {
    const ZEKBaseUnknown_var instance = finder.Find(record->path);
    if (!instance) continue;
    if (EnsureList(list) == ListOutput::Failed) return;
    ListFiller(*list, Insert::AtEnd).Add(instance);
  }
}

/// The occurrence that a descriptor stands for; any other component is itself.
ZEKBaseUnknown_var OccurrenceOrSelf(const ZEKBaseUnknown_var& component) {
  const PLMIWkbVirtualObjectDescriptor_var descriptor = component;
  if (!descriptor) return component;
  const ZEKBaseUnknown_var occurrence = ZEKPLMOccurrenceWrapper(descriptor).GetPLMNavOccurrenceObject();
  return occurrence ? occurrence : component;
}

HRESULT AddLinkedComponents(IUnknown* capture, ZEKIUnknownList** list) {
  ZEKBaseUnknown_var reference;
  ZEKANXCompExtLinksToolbox::GetRepRefFromLightObj(capture, reference);
  if (!reference) return S_OK;
  ZEKVltList<ComponentFilteringInfo> links;
  ZEK_REQUIRE_SUCCESS(Forward(capture, &ZEKINOLCaptureCompExtLinks::GetLiveSessionCompExtLinks, links));
  if (links.empty()) return S_OK;
  ZEK_REQUIRE(EnsureList(list) != ListOutput::Failed);
  ListFiller filler(*list, Insert::AtEnd);
  for (const ComponentFilteringInfo* link : links) {
    if (ZEK_CHECK_POINTER(link) && ZEK_CHECK_HANDLE(link->component)) filler.Add(OccurrenceOrSelf(link->component));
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

}  // namespace

HRESULT ZEKEANXCaptureLight::GetVisibleBodyInstances(ZEKIUnknownList** list) {
  if (list == nullptr) return E_FAIL;
  AddInstancesFromPaths(this, list);
  return AddLinkedComponents(this, list);
}

HRESULT ZEKEANXCaptureLight::GetGeometryCompExtLinks(ZEKListValZEKBaseUnknown_var& components) {
  int mode = 0;
  ZEK_REQUIRE_SUCCESS(Forward(this, &ZEKINOLCapture::GetInteger78, &mode));
  if (mode != kCollectGeometryLinks) return S_OK;
  const ZEKINOLSet_var set = LightSetOf(this);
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

HRESULT ZEKEANXCaptureLight::GetExtLinkPhysicalIdPaths(ZEKListValZEKListValZEKUnicodeString& paths) {
  paths.RemoveAll();
  ZEKBaseUnknown_var reference;
  ZEK_REQUIRE_SUCCESS(ZEKANXCompExtLinksToolbox::GetRepRefFromLightObj(this, reference));
  ZEK_REQUIRE_HANDLE(reference);
  ZEKVltBaseVector<ZEKLightCompExtLink> links;
  Forward(this, &ZEKIANXLightCapture::GetCompExtLinkRelIds, links);
  for (const ZEKLightCompExtLink* link : links) {
    ZEKListValZEKUnicodeString ids;
    if (ZEK_CHECK_POINTER(link) &&
        ZEK_CHECK_SUCCESS(ZEKANXCompExtLinksToolbox::GetPathOfPhysicaldFromRelId(reference, link->relation_id, ids))) {
      paths.Append(std::move(ids));
    }
  }
  return S_OK;
}
