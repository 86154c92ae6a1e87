/*
 * Checks the translation between three descriptions of one place in a shown product: a list of
 * ids, a path of representations and a path element made of objects. The fixture builds a product
 * whose two bodies contain equal ids, so that a path is told apart only by its whole length. A
 * viewpoint must have the product attached before picks and paths are resolved against it. The
 * last test covers the nesting of layouts.
 */
#include "platform/visu/frame.h"
#include "platform/visu/shown_object.h"
#include "tests/support/testing.h"

namespace {

/// product 1 holds the bodies 10 and 20, each with an instance 5; the second instance has a skin with the face 57.
struct Paths : testing::Test {
  Paths() {
    skin->AddPrimitive(Make<ZEKVisMeasurableGP>(1, 57));
    second.GetGroup().AddChild(skin);
  }

  Ref<ZEKPathElement> PathOf(ZEKShownObject& object) const {
    Ref<ZEKPathElement> path;
    EXPECT_EQ(object.BuildPath(&context, path.Out()), S_OK);
    return path;
  }

  ZEKVisManager& manager = *ZEKVisManager::GetVisManager();
  ZEKPathElement context{Make<ZEKObject>()};
  Ref<ZEK3DViewpoint> viewpoint = Make<ZEK3DViewpoint>();
  // Must stay above first and second, whose initialisers use it. AddChild returns the added child,
  // so those two are plain references to objects that the product keeps alive.
  Ref<ZEKShownObject> product = Make<ZEKShownObject>(1);
  ZEKShownObject& first = product->AddChild(Make<ZEKShownObject>(10)).AddChild(Make<ZEKShownObject>(5));
  ZEKShownObject& second = product->AddChild(Make<ZEKShownObject>(20)).AddChild(Make<ZEKShownObject>(5));
  Ref<ZEKSurfacicRep> skin = Make<ZEKSurfacicRep>();
};

TEST_F(Paths, IdsLeadToTheirRepresentationOrNowhere) {
  // The leading product id may be left out: {20, 5} and {1, 20, 5} reach the same leaf. {5} alone
  // is refused although two instances have that id, and {20} is refused because it stops at the
  // body. A refused list leaves the path without a leaf.
  const std::pair<ZEKRawCollint, ZEKRep*> cases[] = {
      {{10, 5}, first.GetRep()},
      {{20, 5}, second.GetRep()},
      {{1, 20, 5}, second.GetRep()},
      {{5}, nullptr},
      {{30, 5}, nullptr},
      {{20}, nullptr},
      {{}, nullptr},
  };
  for (const auto& [ids, leaf] : cases) {
    ZEKRepPath path;
    EXPECT_EQ(ZEKDecodeRepPathFromIDs(path, *product->GetRep(), ids, {5}), leaf != nullptr ? S_OK : E_FAIL);
    EXPECT_EQ(path.GetLeaf(), leaf);
  }
}

TEST_F(Paths, APickedFaceGivesAPathElementThatLeadsBackToIt) {
  ASSERT_EQ(manager.AttachTo(PathOf(*product), viewpoint), S_OK);
  ZEKPickPath pick(viewpoint);
  ASSERT_EQ(ZEKDecodeRepPathFromIDs(pick, *product->GetRep(), {20, 5}, {5}), S_OK);
  ZEKPathElement element;
  ASSERT_EQ(manager.GeneratePathElementFromPickPath(pick, element), S_OK);
  EXPECT_TRUE(element == *PathOf(second));
  EXPECT_FALSE(element == *PathOf(first));

  // The path still ends at the instance's own representation, which has no primitive 0. Once the
  // skin is added, index 0 selects face 57, and the ids become 1, 20, 5, 57.
  EXPECT_EQ(pick.Load(0), E_INVALIDARG);
  pick.AddRep(skin);
  ASSERT_EQ(pick.Load(0), S_OK);
  ASSERT_EQ(manager.GeneratePathElementFromPickPath(pick, element), S_OK);
  EXPECT_EQ(element.GetIds(), (ZEKRawCollint{1, 20, 5, 57}));
  // Sets the walk to the leaf. Each NextFatherElement call moves it one step up, so the two checks
  // below depend on their order: first the face, then the instance.
  element.InitToLeafElement();
  EXPECT_TRUE(element.NextFatherElement()->IsAKindOf("ZEKModelForSubElement"));
  EXPECT_EQ(element.NextFatherElement(), second.GetImpl());

  ZEKPathElement again;
  manager.GeneratePathElementFromPickPath(pick, again);
  EXPECT_TRUE(again == element);
  ZEKRepPath reps;
  ASSERT_EQ(manager.GenerateRepPathFromPathElement(element, viewpoint, reps), S_OK);
  EXPECT_EQ(reps.GetReps(), pick.GetReps());
}

TEST_F(Paths, WhatAViewpointDoesNotShowHasNoRepresentationPath) {
  ZEKRepPath reps;
  manager.AttachTo(PathOf(*product), viewpoint);
  // Has the same ids as the shown body 10 but is another object, so a lookup by ids alone would
  // wrongly accept it.
  const ZEKPathElement stranger{product, Make<ZEKShownObject>(10)};
  EXPECT_EQ(manager.GenerateRepPathFromPathElement(stranger, viewpoint, reps), E_FAIL);
  manager.DetachFrom(viewpoint);
  EXPECT_EQ(manager.GenerateRepPathFromPathElement(*PathOf(first), viewpoint, reps), E_FAIL);
  // Without a viewpoint nothing has to be attached, and the path is built from the objects alone.
  EXPECT_EQ(manager.GenerateRepPathFromPathElement(*PathOf(first), nullptr, reps), S_OK);
  EXPECT_EQ(reps.GetIds(), (ZEKRawCollint{1, 10, 5}));
}

TEST_F(Paths, AContextThatAlreadyEntersTheProductIsNotRepeated) {
  Ref<ZEKPathElement> path;
  // The context already runs through the product to the second instance. From the product on, the
  // way to the first one takes its place.
  first.BuildPath(PathOf(second), path.Out());
  EXPECT_TRUE(*path == *PathOf(first));
  EXPECT_TRUE(ZEKComCmp(path->FindElement<ZEKI3DGeoVisu>(), product->GetImpl()));
}

TEST(Layout, IsCurrentWhileItLives) {
  {
    ZEKFrmLayout outer;
    { const ZEKFrmLayout inner; }
    EXPECT_EQ(ZEKFrmLayout::GetCurrentLayout(), &outer);
  }
  EXPECT_EQ(ZEKFrmLayout::GetCurrentLayout(), nullptr);
}

}  // namespace
