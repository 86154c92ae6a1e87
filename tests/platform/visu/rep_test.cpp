/*
 * Checks the geometry and structure of representations: the order of matrix products, bounding
 * volumes, the rules for groups and access to cells. Expected values are small enough to follow by
 * hand, using one quarter turn about z and one shift. Bounds are taken from the children and
 * carried through the matrix of each group on the way up.
 */
#include "platform/visu/rep.h"

#include <array>

#include "tests/support/testing.h"

namespace {

const ZEKMathTransformation kQuarterTurn({0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, 0});
const ZEKMathTransformation kShift(ZEKMathVector{10, 0, 1});

TEST(Matrix, ProductAppliesTheLeftOneFirstAsTransformationsOfPointsDo) {
  // The turn takes (1, 2, 3) to (-2, 1, 3), and the shift by (10, 0, 1) gives (8, 1, 4). The
  // transformations below reach the same point with their factors written in the opposite order.
  ZEK4x4Matrix turn_then_shift(kQuarterTurn);
  turn_then_shift *= ZEK4x4Matrix(kShift);
  EXPECT_EQ(turn_then_shift.Apply({1, 2, 3}), ZEKMathPointf(8, 1, 4));
  EXPECT_EQ((kShift * (kQuarterTurn * ZEKMathPoint{1, 2, 3})), (ZEKMathPoint{8, 1, 4}));
  ZEK4x4Matrix shift_then_turn(kShift);
  shift_then_turn *= ZEK4x4Matrix(kQuarterTurn);
  EXPECT_EQ(shift_then_turn.Apply({1, 2, 3}), ZEKMathPointf(-2, 11, 4));
}

TEST(BoundingSphere, FollowsNestedMatricesAndLeavesSiblingsAlone) {
  auto inner = Make<ZEK3DBagRep>();
  // Asked before the group has content, so the radius must be worked out anew after the child and
  // matrix arrive.
  EXPECT_EQ(inner->GetBoundingSphere().GetRadius(), 0);
  inner->AddChild(Make<ZEKPolylineRep>(std::vector<ZEKMathPointf>{{1, 0, 0}, {4, 0, 0}}));
  inner->SetMatrix(ZEK4x4Matrix(kQuarterTurn));
  auto outer = Make<ZEK3DBagRep>();
  outer->AddChild(Make<ZEKTextRep>("A", ZEKMathPointf{0, -2, 0}));
  outer->AddChild(inner);
  outer->SetMatrix(ZEK4x4Matrix(kShift));
  // The line from x 1 to 4 is turned to y 1 to 4. With the unturned text point at y -2, the span
  // is -2 to 4: centre 1, radius 3. The outer shift then moves the centre to (10, 1, 1).
  EXPECT_EQ(outer->GetBoundingSphere().GetCenter(), ZEKMathPointf(10, 1, 1));
  EXPECT_EQ(outer->GetBoundingSphere().GetRadius(), 3);
}

TEST(BoundingBox, UnionIgnoresEmptyBoxes) {
  ZEK2DBoundingBox box;
  box += ZEK2DBoundingBox(1, 3, 2, 4);
  // Taken as a box at 0, the empty one would pull both minima down to 0.
  box += ZEK2DBoundingBox();
  box += ZEK2DBoundingBox(2, 5, 1, 3);
  std::array<float, 4> bounds{};
  box.GetParameter(bounds[0], bounds[1], bounds[2], bounds[3]);
  EXPECT_THAT(bounds, testing::ElementsAre(1, 5, 1, 4));
}

TEST(Group, SharesChildrenButRefusesCycles) {
  auto top = Make<ZEK3DBagRep>();
  auto middle = Make<ZEK3DBagRep>();
  auto bottom = Make<ZEK3DBagRep>();
  EXPECT_EQ(top->AddChild(middle), S_OK);
  EXPECT_EQ(middle->AddChild(bottom), S_OK);
  // A second way to bottom is allowed; only a child that leads back to its new parent closes a
  // cycle.
  EXPECT_EQ(top->AddChild(bottom), S_OK);
  EXPECT_EQ(bottom->AddChild(top), E_INVALIDARG);
  EXPECT_EQ(top->AddChild(top), E_INVALIDARG);
  EXPECT_EQ(top->AddChild(nullptr), E_INVALIDARG);
}

TEST(Cell, IsHandedOutOnlyInsideASectionAndListsItsChildren) {
  const IVisSGCell_var group = ZEKCreateSGCell(IVisSGCell::kGroup, 7, {ZEKCreateSGCell(IVisSGCell::kElementary, 8)});
  auto primitive = Make<ZEKGraphicPrimitive>();
  primitive->SetCell(group);
  auto rep = ZEKRep::CreateRep();
  rep->SetCell(group);
  {
    const ZEKSGCompatibilitySection section(1);
    EXPECT_TRUE(Answers<IVisSGCell>(primitive));
    void* answer = nullptr;
    EXPECT_EQ(rep->QueryCell(IVisSGCell::kIID, &answer), E_NOINTERFACE);
    // A representation needs this call as well as the open section, whereas the primitive answers
    // with the section alone.
    rep->OpenCellAccess();
    ASSERT_EQ(rep->QueryCell(IVisSGCell::kIID, &answer), S_OK);
    EXPECT_EQ(IVisSGCell_var::Adopt(static_cast<IVisSGCell*>(answer)).Get(), group.Get());
  }
  EXPECT_FALSE(Answers<IVisSGCell>(primitive));

  ZEKSGCellIterator walk;
  IVisSGCell_var child;
  int id = 0;
  // Prepares the iterator; NextChild then gives one child a call and fails after the last.
  group->BeginChildren(walk);
  ASSERT_EQ(group->NextChild(walk, child.Out()), S_OK);
  EXPECT_EQ(child->GetId(IVisSGCell::kGeometricIds, id), S_OK);
  EXPECT_EQ(id, 8);
  EXPECT_EQ(group->NextChild(walk, child.Out()), E_FAIL);
}

}  // namespace
