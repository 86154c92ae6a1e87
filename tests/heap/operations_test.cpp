// Every operation that a host can call on the module's bindings, with each allocation of the call failing in turn.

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
