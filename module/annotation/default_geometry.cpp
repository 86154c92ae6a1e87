#include "module/annotation/default_geometry.h"

#include <memory>
#include <vector>

#include "interfaces/light_annotation.h"
#include "module/annotation/light_access.h"
#include "platform/visu/vis_manager.h"
#include "suite/services/components.h"

namespace {

constexpr int kWholeGeometryCode = 10;
constexpr int kLastFaceTypeCode = 13;

ZEKBaseUnknown_var ProductOf(ZEKBaseUnknown* light_annotation) {
  const ZEKIANXLightSet_var set = LightSetOf(light_annotation);
  IUnknown_var product;
  if (!set || FAILED(set->GetObjectAt49(product.Out()))) return {};
  return product;
}

/// The paths that a default annotation stands for, gathered before the host's collector sees any of them.
using GeometryPaths = std::vector<Ref<ZEKPathElement>>;

HRESULT GatherPathOf(const ZEKPickPath& pick, GeometryPaths& paths) {
  Ref<ZEKPathElement> path = Make<ZEKPathElement>();
  if (FAILED(ZEKVisManager::GetVisManager()->GeneratePathElementFromPickPath(pick, *path))) return E_FAIL;
  paths.push_back(std::move(path));
  return S_OK;
}

/// Each skin gets its own copy of the path, so that a face's path holds its own ancestors only.
void GatherFacesBelow(const ZEKPickPath& parent, int type, GeometryPaths& paths) {
  for (ZEKRep* child : parent.GetLeaf()->GetChildren()) {
    const auto* skin = ZEKSysDynamicCast<ZEKSurfacicRep>(child);
    if (skin == nullptr) continue;
    ZEKPickPath pick = parent;
    pick.AddRep(child);
    if (skin->GetPrimitives().empty()) GatherFacesBelow(pick, type, paths);
    for (int position = 0; const ZEKVisMeasurableGP* face = skin->GetPrimitive(position); ++position) {
      if (face->GetType() == type && SUCCEEDED(pick.Load(position))) GatherPathOf(pick, paths);
    }
  }
}

}  // namespace

HRESULT GetDefaultGeometryPaths(ZEKBaseUnknown* light_annotation, ZEKPathCollector* output) {
  const ZEKAllocationWatch watch;
  int code = 0;
  if (const ZEKIANXLightAnnotation_var data{light_annotation}) data->GetDefAnnotCode(&code);
  if (output == nullptr || code < kWholeGeometryCode || code > kLastFaceTypeCode) return E_FAIL;
  if (!Answers<ZEKIANX>(light_annotation)) return E_FAIL;

  ZEKINOLPickPathServices_var picker;
  if (FAILED(ZEKNOLInstantiateComponentBase(kPickPathServices, picker))) return E_FAIL;
  const ZEKBaseUnknown_var product = ProductOf(light_annotation);
  ZEKRep* root = ZEKRepOf(product);
  ZEKPickPath* created = nullptr;
  if (root == nullptr || FAILED(picker->CreatePickPath(&created, 0, 0, product)) || created == nullptr) return E_FAIL;
  const std::unique_ptr<ZEKPickPath> pick(created);

  GeometryPaths paths;
  if (code == kWholeGeometryCode) {
    if (FAILED(GatherPathOf(*pick, paths))) return E_FAIL;
  } else {
    ZEKPathElement whole;
    if (FAILED(ZEKVisManager::GetVisManager()->GeneratePathElementFromPickPath(*pick, whole))) return E_FAIL;
    if (pick->GetLeaf() != root) pick->AddRep(root);
    GatherFacesBelow(*pick, code - kWholeGeometryCode, paths);
  }
  // The collector cannot give a path back: it gets them all once they are all made, or none.
  if (watch.Failed()) return E_OUTOFMEMORY;
  for (const Ref<ZEKPathElement>& path : paths) output->Add(path, 1);
  return S_OK;
}
