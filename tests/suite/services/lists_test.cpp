/*
 * Checks that lists keep their order through inserting and removing, and that a list of captures
 * shows the same content through either of its interfaces.
 */
#include "suite/services/lists.h"

#include "platform/object/object.h"
#include "tests/support/testing.h"

namespace {

struct Numbered : Object<ZEKIANXComponent, ZEKINOLCapture> {
  explicit Numbered(int value) : number(value) {}
  int number;
};

template <class List>
std::vector<int> Numbers(const Ref<List>& list) {
  std::vector<int> numbers;
  for (const auto& item : ItemsOf(list)) numbers.push_back(static_cast<Numbered*>(ObjectOf(item))->number);
  return numbers;
}

TEST(Lists, InsertAndRemoveAnywhereAndKeepTheOrder) {
  // The plain object and the null are left out, which gives 3, 4. The two front insertions keep
  // their own order and give 1, 2, 3, 4, and the place 99, beyond the end, appends the 5.
  const auto list = ListOf<ZEKIANXList>({Make<Numbered>(3), Make<ZEKObject>(), nullptr, Make<Numbered>(4)});
  ListFiller front(list, Insert::AtFront);
  front.Add(Make<Numbered>(1));
  front.Add(Make<Numbered>(2));
  list->Add(99, ZEKIANXComponent_var(Make<Numbered>(5)));
  const auto copy = NewList(list.Get());

  EXPECT_EQ(list->Remove(ItemOf(list, 1)), S_OK);
  // Removal goes by identity: another object with the same number is not found.
  EXPECT_EQ(list->Remove(ZEKIANXComponent_var(Make<Numbered>(1))), E_FAIL);
  EXPECT_THAT(Numbers(list), testing::ElementsAre(1, 3, 4, 5));
  EXPECT_THAT(Numbers(copy), testing::ElementsAre(1, 2, 3, 4, 5));
  EXPECT_EQ(ItemOf(list, 4), nullptr);
}

TEST(Lists, OfCapturesAnswerBothCaptureListInterfaces) {
  const auto captures = ListOf<ZEKINOLCaptureList>({Make<Numbered>(2)});
  const ZEKIANXCaptureList_var other_face{captures};
  ListFiller(other_face, Insert::AtFront).Add(Make<Numbered>(1));
  EXPECT_THAT(Numbers(other_face), testing::ElementsAre(1, 2));
  EXPECT_THAT(Numbers(captures), testing::ElementsAre(1, 2));
}

}  // namespace
