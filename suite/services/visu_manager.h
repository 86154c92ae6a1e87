// The annotation visualisation manager. It treats exact and light objects alike, and hands out references to their
// own representations, never copies: a light set that is written out again gives the bytes it was read from.
#pragma once

#include <optional>

#include "interfaces/light_services.h"
#include "platform/visu/rep.h"

class ZEK_SUITE_API ZEKNOLVisuMngr : public ZEKObject {
  ZEK_DECLARE_CLASS(ZEKNOLVisuMngr)

  /// Begins a run, or changes its mode; E_INVALIDARG for a value that is no mode. Both modes show the same.
  HRESULT Init(ZEKNOLVisuMngrMode mode);
  /// Ends the run. What was handed out stays valid.
  void Destroy() { mode_.reset(); }
  /// Empty outside a run.
  std::optional<ZEKNOLVisuMngrMode> GetMode() const { return mode_; }

  /// The object's 3D representation and, when asked for, its alternative-text one; each empty when it holds none.
  /// E_FAIL, with both empty, for an object that does not answer `ZEKI3DGeoVisu`.
  HRESULT Visualize(ZEKBaseUnknown* object, Ref<ZEKRep>& rep, Ref<ZEKRep>* alternative_text = nullptr) const;
  /// The texts of a representation alone, each where it stands, for readers that draw texts apart; empty for none.
  Ref<ZEKRep> BuildAlternativeTextRep(ZEKRep* rep) const;

 private:
  std::optional<ZEKNOLVisuMngrMode> mode_;
};
