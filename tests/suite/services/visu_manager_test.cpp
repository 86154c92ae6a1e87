/*
 * Checks the manager that hands out the representations of shown objects: they are the object's
 * own, they stay usable after the object and the manager are gone, and the texts alone can be
 * drawn from a mixed representation.
 */
#include "suite/services/visu_manager.h"

#include "interfaces/annotation.h"
#include "interfaces/visualisation.h"
#include "platform/visu/shown_object.h"
#include "suite/services/components.h"
#include "tests/support/testing.h"

namespace {

// The members own the representations and the getters give bare pointers, so whoever wants to keep
// one has to take a reference.
struct ShownNote : Implements<ZEKShownObject, ZEKIANX, ZEKIANXVisuSource> {
  ZEKRep* GetAlternativeTextRep() override { return alternative_text; }
  ZEKRep* Get2DRep() override { return flat; }
  Ref<ZEKRep> alternative_text = Make<ZEKTextRep>("note");
  Ref<ZEKRep> flat = Make<ZEK2DBagRep>();
};

TEST(VisuManager, HandsOutTheObjectsOwnRepresentationsWhichOutliveIt) {
  ZEKNOLVisuMngr manager;
  EXPECT_EQ(manager.Init(static_cast<ZEKNOLVisuMngrMode>(3)), E_INVALIDARG);
  ASSERT_EQ(manager.Init(ZEKNOLVisuMngrMode::Document), S_OK);
  ZEKINOL2DRepServices_var services;
  ASSERT_EQ(ZEKNOLInstantiateComponentBase(k2DRepServices, services), S_OK);

  auto note = Make<ShownNote>();
  Ref<ZEKRep> rep, alternative_text, flat;
  ASSERT_EQ(manager.Visualize(note->GetImpl(), rep, &alternative_text), S_OK);
  ASSERT_EQ(services->Get2DRep(note, flat.Out()), S_OK);
  EXPECT_EQ(rep.Get(), note->GetRep());
  EXPECT_EQ(alternative_text.Get(), note->alternative_text.Get());
  // The object goes first and the manager next, so the references taken above are what the last
  // check relies on.
  note.Reset();
  manager.Destroy();
  EXPECT_EQ(flat->GetKind(), ZEKRepKind::Bag2D);

  // The outputs still hold the earlier representations, so this also shows that a failed call
  // empties them.
  EXPECT_EQ(manager.Visualize(Make<ZEKObject>(), rep, &alternative_text), E_FAIL);
  EXPECT_FALSE(rep || alternative_text);
}

TEST(VisuManager, AlternativeTextKeepsOnlyTheTextsInTheirPlaces) {
  const ZEKNOLVisuMngr manager;
  auto leader = Make<ZEK3DBagRep>();
  leader->AddChild(Make<ZEKPolylineRep>(std::vector<ZEKMathPointf>{{0, 0, 0}, {50, 0, 0}}));
  EXPECT_FALSE(manager.BuildAlternativeTextRep(leader));

  auto note = Make<ZEK3DBagRep>();
  note->AddChild(leader);
  note->AddChild(Make<ZEKTextRep>("Deburr", ZEKMathPointf{1, 2, 3}));
  // The text stands at 1, 2, 3 inside the bag, and the bag is moved by 10 in x, so the centre is
  // expected at 11, 2, 3. Losing the matrix would leave it at 1, 2, 3.
  note->SetMatrix(ZEK4x4Matrix(ZEKMathTransformation(ZEKMathVector{10, 0, 0})));
  const Ref<ZEKRep> texts = manager.BuildAlternativeTextRep(note);
  ASSERT_EQ(texts->GetChildren().size(), 1U);
  EXPECT_EQ(ZEKSysDynamicCast<ZEK3DBagRep>(texts)->GetBoundingSphere().GetCenter(), ZEKMathPointf(11, 2, 3));
}

}  // namespace
