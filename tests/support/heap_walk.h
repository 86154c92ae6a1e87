// Walks a public call over every allocation it makes, failing each in turn, each in a child process of its own.
//
//   struct Generation : Road {
//     HRESULT Call() override { return services->GenerateLightModelStream(sets, version, text, nullptr); }
//     std::string State() override { return std::to_string(version) + "\n" + text.ToUtf8(); }
//     ...
//   };
//   ExpectWalks({"GenerateLightModelStream", [] { return std::make_unique<Generation>(); }});
//
// For the Nth allocation of the call, N = 1, 2, ... until the call makes fewer, the call must either answer
// E_OUTOFMEMORY and leave everything as it was, after which the same call, made again, answers as on a clean run,
// or succeed in full, as on a clean run. Nothing may escape the call, and neither the sanitizers nor the leak check
// may find anything once the road is dropped.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/result.h"

/// One public call and what it starts from. Made once, in the test's own process; each child works on its copy.
class Road {
 public:
  Road() = default;
  Road(const Road&) = delete;
  Road& operator=(const Road&) = delete;
  virtual ~Road() = default;

  /// Sets the outputs back to their presets before each call, where allocating does not count.
  virtual void Reset() {}
  /// The call under test.
  virtual HRESULT Call() = 0;
  /// What the call hands out and every object of the caller's that it may change, as text; the next document of a
  /// set, for one. It must not depend on the order of memory.
  virtual std::string State() = 0;
};

/// Whether the clean call must allocate: a road that does not reach its work often allocates nothing.
enum class Allocations { Some, Any };

struct RoadCase {
  std::string name;
  std::function<std::unique_ptr<Road>()> make;
  /// What the clean call must answer, when it matters.
  std::optional<HRESULT> answers = std::nullopt;
  Allocations allocations = Allocations::Some;
};

/// What a walk found.
struct Walk {
  std::uint64_t allocations = 0;  ///< of the clean call
  std::uint64_t out_of_memory = 0;
  std::uint64_t succeeded = 0;
  /// One line for each N at which the call broke a promise, or a child ended otherwise than expected.
  std::vector<std::string> faults;
};

/// Walks the road. At most `limit` allocations are tried.
Walk WalkRoad(const RoadCase& road, std::uint64_t limit = 20000);

/// Walks the road, fails the test with each fault found, and prints the counts.
void ExpectWalks(const RoadCase& road);
