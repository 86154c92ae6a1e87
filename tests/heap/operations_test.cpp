// Every operation that a host can call on the module's bindings, with each allocation of the call failing in turn.

#include <cstdio>
#include <set>
#include <string>

#include "tests/heap/operations.h"

namespace {

std::multiset<std::string>& Named() {
  static std::multiset<std::string> named;
  return named;
}

/// The operation that a row's name begins with.
std::string OperationNamed(const std::string& row) { return row.substr(0, row.find(", ")); }

}  // namespace

std::vector<RoadCase> OperationRows(std::vector<RoadCase> rows) {
  for (const RoadCase& row : rows) Named().insert(OperationNamed(row.name));
  return rows;
}

TEST_P(OperationWalk, AnswersOutOfMemoryOrSucceedsInFull) { ExpectWalks(GetParam()); }

TEST(HeapWalk, EveryOperationOfTheBindingsHasARoad) {
  const std::string command = "python3 " ZEK_TESTS_DIR "/../tools/list-operations " ZEK_TESTS_DIR "/..";
  FILE* listing = popen(command.c_str(), "r");
  ASSERT_NE(listing, nullptr);
  std::set<std::string> operations;
  char line[512];
  while (std::fgets(line, sizeof line, listing) != nullptr) {
    std::string operation(line);
    while (!operation.empty() && (operation.back() == '\n' || operation.back() == '\r')) operation.pop_back();
    operations.insert(operation);
  }
  ASSERT_EQ(pclose(listing), 0) << command;
  ASSERT_FALSE(operations.empty());
  for (const std::string& operation : operations) {
    EXPECT_TRUE(Named().contains(operation)) << operation << " has no road";
  }
  for (const std::string& named : Named()) {
    EXPECT_TRUE(operations.contains(named)) << "a road names " << named << ", which the bindings do not answer";
  }
}
