#include "platform/foundation/collections.h"

#include <memory>

#include "tests/support/testing.h"

namespace {

TEST(ValueList, CountsFromOneAndLocatesTheFirstEqualEntry) {
  ZEKRawCollint list = {5, 7};
  list.AppendAll({7, 9});
  EXPECT_EQ(list[1], 5);
  EXPECT_EQ(list[list.Size()], 9);
  EXPECT_EQ(list.Locate(7), 2);
  EXPECT_EQ(list.Locate(6), 0);
}

TEST(PointerCollection, LocatesEntriesWhileItGrows) {
  std::vector<int> objects(1000);
  ZEKRawCollPV collection;
  for (int& object : objects) {
    EXPECT_EQ(collection.Locate(&object), 0);
    collection.Append(&object);
    EXPECT_EQ(collection.Locate(&object), collection.Size());
  }
  collection.Append(nullptr);
  collection.Append(&objects[2]);
  EXPECT_EQ(collection.Locate(nullptr), 0);
  for (int position = 1; position <= 1000; ++position) EXPECT_EQ(collection.Locate(&objects[position - 1]), position);

  collection.RemoveAll();
  collection.Append(&objects[5]);
  EXPECT_EQ(collection.Locate(&objects[5]), 1);
  EXPECT_EQ(collection.Locate(&objects[0]), 0);
  collection.Append(&objects[5]);
  EXPECT_EQ(collection.Locate(&objects[5]), 1) << "also when a repeat follows the entry found last";
}

TEST(PointerCollection, OwnsItsEntriesOnlyAsAnOwnedCollection) {
  const auto shared = std::make_shared<int>();
  {
    OwnedCollection<std::shared_ptr<int>> first;
    AppendCopy(first, shared);
    const OwnedCollection<std::shared_ptr<int>> second = std::move(first);
    { const ZEKRawCollPV view = {second[1]}; }
    EXPECT_EQ(shared.use_count(), 2);
  }
  EXPECT_EQ(shared.use_count(), 1);
}

}  // namespace
