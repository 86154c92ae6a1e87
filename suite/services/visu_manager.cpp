/*
 * Hands out the representations that objects hold and extracts the texts from a representation
 * tree. The manager's only state is its mode, which neither Visualize nor BuildAlternativeTextRep
 * reads, so both also work outside a run. Two stateless components, registered by static objects,
 * supply 2D representations and pick paths.
 */
#include "suite/services/visu_manager.h"

#include <utility>

#include "interfaces/annotation.h"
#include "interfaces/visualisation.h"
#include "platform/visu/vis_manager.h"
#include "suite/services/components.h"

ZEK_DEFINE_CLASS(ZEKNOLVisuMngr, ZEKObject)

HRESULT ZEKNOLVisuMngr::Init(ZEKNOLVisuMngrMode mode) {
  // A rejected value leaves the current mode as it was.
  if (mode != ZEKNOLVisuMngrMode::Streamed && mode != ZEKNOLVisuMngrMode::Document) return E_INVALIDARG;
  mode_ = mode;
  return S_OK;
}

HRESULT ZEKNOLVisuMngr::Visualize(ZEKBaseUnknown* object, Ref<ZEKRep>& rep, Ref<ZEKRep>* alternative_text) const {
  const ZEKI3DGeoVisu_var shown(object);
  rep = shown ? shown->GetRepAt24() : nullptr;
  if (alternative_text != nullptr) {
    const ZEKIANXVisuSource_var source(shown);
    *alternative_text = source ? source->GetAlternativeTextRep() : nullptr;
  }
  return shown ? S_OK : E_FAIL;
}

Ref<ZEKRep> ZEKNOLVisuMngr::BuildAlternativeTextRep(ZEKRep* rep) const {
  // A text is returned itself, not copied; only the bags above it are new. A bag with a text and a
  // surface becomes a new bag with that same text, and a bag with only the surface gives nothing.
  if (rep == nullptr || rep->GetKind() == ZEKRepKind::Text) return rep;
  const Ref<ZEK3DBagRep> texts = Make<ZEK3DBagRep>();
  for (ZEKRep* child : rep->GetChildren()) {
    if (Ref<ZEKRep> below = BuildAlternativeTextRep(child)) texts->AddChild(std::move(below));
  }
  if (!texts->HasChildren()) return nullptr;
  texts->SetFlag(rep->GetFlag());
  const auto* bag = ZEKSysDynamicCast<ZEK3DBagRep>(rep);
  // The texts keep their place only if the rebuilt bags carry the matrices of the old ones.
  if (bag != nullptr && bag->GetMatrix() != nullptr) texts->SetMatrix(*bag->GetMatrix());
  return texts;
}

namespace {

class ZEKNOL2DRepServices : public Object<ZEKINOL2DRepServices> {
  ZEK_CLASS(ZEKNOL2DRepServices, ZEKObject)

  HRESULT Get2DRep(ZEKIANX* annotation, ZEKRep** rep) override {
    if (annotation == nullptr || rep == nullptr) return E_INVALIDARG;
    const ZEKIANXVisuSource_var source(annotation);
    Ref<ZEKRep> found = source ? source->Get2DRep() : nullptr;
    // S_FALSE passes SUCCEEDED although the output is untouched, so a caller must test for S_OK
    // before using it.
    if (!found) return S_FALSE;
    *rep = found.Detach();
    return S_OK;
  }
};

class ZEKNOLPickPathServices : public Object<ZEKINOLPickPathServices> {
  ZEK_CLASS(ZEKNOLPickPathServices, ZEKObject)

  HRESULT CreatePickPath(ZEKPickPath** path, int, int, ZEKBaseUnknown* object) override {
    if (path == nullptr || object == nullptr) return E_INVALIDARG;
    const Ref<ZEKPathElement> element = ZEKPathElement::Of(object, nullptr);
    ZEKRepPath reps;
    if (FAILED(ZEKVisManager::GetVisManager()->GenerateRepPathFromPathElement(*element, nullptr, reps))) return E_FAIL;
    *path = new ZEKPickPath(nullptr, std::move(reps));
    return S_OK;
  }
};

const ProvideComponent<ZEKNOL2DRepServices> rep_services{ComponentName(k2DRepServices)};
const ProvideComponent<ZEKNOLPickPathServices> pick_path_services{ComponentName(kPickPathServices)};

}  // namespace
