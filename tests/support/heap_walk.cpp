/*
 * Runs a call once undisturbed to learn its answer, its state and its number of allocations, then
 * once more for each allocation with that one failing. Every run happens in a forked child, which
 * starts from the road as the parent made it and sends one text back through a pipe. Judge words
 * the outcome as "unreached", "oom", "success" or "fault ...", and WalkRoad counts these or
 * collects the faults. ExpectWalks prints the counts and turns the faults into test failures.
 */
#include "tests/support/heap_walk.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <exception>
#include <new>
#include <thread>

#include "platform/foundation/log.h"
#include "tests/support/heap_failure.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Defined only where the compiler knows `__has_feature` and builds with AddressSanitizer;
// elsewhere NothingLeaks drops the road and answers true. The conditions are nested because a
// preprocessor without `__has_feature` could not parse both in one line.
#define ZEK_TESTS_LEAK_CHECK 1
#include <sanitizer/lsan_interface.h>
#endif
#endif

namespace {

/// What the road answers on a clean run.
struct Clean {
  HRESULT result = S_OK;
  std::string state;
};

std::string Hex(HRESULT result) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned int>(result));
  return text;
}

/// Makes the call; an exception that leaves it is a fault.
HRESULT CallCatching(Road& road, std::string& fault) {
  try {
    // An answer given normally leaves `fault` empty, which is how callers tell it from the
    // E_UNEXPECTED below.
    return road.Call();
  } catch (const std::bad_alloc&) {
    fault = "std::bad_alloc left the call";
  } catch (const std::exception& error) {
    fault = std::string("an exception left the call: ") + error.what();
  } catch (...) {
    fault = "an exception of no known type left the call";
  }
  return E_UNEXPECTED;
}

/// Where the first difference of two states lies, with a little of each.
std::string Difference(const std::string& expected, const std::string& found) {
  const auto [left, right] = std::mismatch(expected.begin(), expected.end(), found.begin(), found.end());
  const std::size_t at = static_cast<std::size_t>(left - expected.begin());
  // Up to 40 bytes before the difference are shown: at byte 100 both excerpts start at 60, at byte
  // 30 they start at 0. As `at` never exceeds the shorter text, neither substr can start past its
  // end.
  const std::size_t from = at > 40 ? at - 40 : 0;
  return "at byte " + std::to_string(at) + ", expected \"" + expected.substr(from, 100) + "\", found \"" +
         found.substr(from, 100) + "\"";
}

/// The child's part for allocation `nth`: its one-line verdict. "unreached" when the call made fewer.
std::string Judge(Road& road, std::uint64_t nth, const std::string& before, const Clean& clean) {
  std::string fault;
  road.Reset();
  FailAllocation(nth);
  const HRESULT result = CallCatching(road, fault);
  const AllocationCount count = EndFailure();
  if (!fault.empty()) return "fault " + fault;
  // Tested before the answer, since a run in which nothing failed says nothing about failure.
  if (!count.reached) return "unreached";
  if (result == E_OUTOFMEMORY) {
    const std::string kept = road.State();
    // `before` was read from the new road before any Reset, so a road must be made holding the
    // same state that Reset gives it.
    if (kept != before) return "fault E_OUTOFMEMORY, but the state changed " + Difference(before, kept);
    road.Reset();
    const HRESULT again = CallCatching(road, fault);
    if (!fault.empty()) return "fault on the clean call after: " + fault;
    if (again != clean.result)
      return "fault the clean call after answered " + Hex(again) + ", not " + Hex(clean.result);
    const std::string after = road.State();
    if (after != clean.state) return "fault the clean call after left another state " + Difference(clean.state, after);
    return "oom";
  }
  if (result != clean.result) return "fault answered " + Hex(result) + ", not E_OUTOFMEMORY or " + Hex(clean.result);
  const std::string after = road.State();
  // The answer matches the clean one, so the call swallowed the failure; that counts only if the
  // state is complete too.
  if (after != clean.state) return "fault succeeded with less " + Difference(clean.state, after);
  return "success";
}

/// Drops every log line without allocating: a child's log would only repeat what its verdict says.
class Quiet final : public ZEKLogSink {
 public:
  Quiet() : previous_(ZEKSetLogSink(this)) {}
  Quiet(const Quiet&) = delete;
  Quiet& operator=(const Quiet&) = delete;
  ~Quiet() { ZEKSetLogSink(previous_); }

 private:
  void Write(ZEKLog /*log*/, std::string_view /*message*/) override {}
  ZEKLogSink* previous_;
};

/// The children of a walk, oldest first, each of which writes its answer into a pipe.
class Children {
 public:
  /// Starts a child that runs `work` and writes its answer.
  template <class Work>
  void Start(std::uint64_t nth, const Work& work) {
    int ends[2];
    if (pipe(ends) != 0) std::abort();
    // Output still buffered would be copied into the child by fork, so it is written out first.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) std::abort();
    if (pid == 0) {
      close(ends[0]);
      const std::string answer = work();
      // write may take only a part of the answer, so the loop goes on from where it stopped.
      for (std::size_t written = 0; written < answer.size();) {
        const ssize_t step = write(ends[1], answer.data() + written, answer.size() - written);
        if (step <= 0) break;
        written += static_cast<std::size_t>(step);
      }
      // _exit skips the exit handlers and static destructors, which belong to the test process.
      _exit(0);
    }
    // The parent must give up its write end at once: read in Finish sees the end of the answer
    // only when no process holds that end, and children forked later would inherit it.
    close(ends[1]);
    running_.push_back({pid, ends[0], nth});
  }

  bool Empty() const { return running_.empty(); }
  std::size_t Size() const { return running_.size(); }

  /// Waits for the oldest child: its N and its answer, or a fault line when it ended otherwise.
  std::pair<std::uint64_t, std::string> Finish() {
    const Running child = running_.front();
    running_.pop_front();
    std::string answer;
    char block[65536];
    // The pipe is emptied before waitpid, because a child whose answer is larger than the pipe
    // holds cannot end until someone reads it.
    for (ssize_t read_now; (read_now = read(child.output, block, sizeof block)) > 0;) {
      answer.append(block, static_cast<std::size_t>(read_now));
    }
    close(child.output);
    int status = 0;
    waitpid(child.pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      answer = "fault the child ended with " +
               (WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                    : "status " + std::to_string(WEXITSTATUS(status))) +
               " (a sanitizer's report is above)";
    }
    return {child.nth, answer};
  }

 private:
  struct Running {
    pid_t pid;
    int output;
    std::uint64_t nth;
  };
  std::deque<Running> running_;
};

/// In a child: drops the road and answers whether nothing it made is left unreachable.
bool NothingLeaks(std::unique_ptr<Road>& road) {
  road.reset();
#ifdef ZEK_TESTS_LEAK_CHECK
  return __lsan_do_recoverable_leak_check() == 0;
#else
  return true;
#endif
}

}  // namespace

Walk WalkRoad(const RoadCase& road_case, std::uint64_t limit) {
  Walk walk;
  std::unique_ptr<Road> road = road_case.make();
  const std::string before = road->State();

  // The clean run, in a child too, so that every other child starts where it started.
  Children children;
  // The work runs inside Start, in the child, so capturing locals by reference is enough, and what
  // it does to the road never reaches the parent.
  children.Start(0, [&] {
    const Quiet quiet;
    std::string fault;
    road->Reset();
    FailAllocation(0);
    const HRESULT result = CallCatching(*road, fault);
    const AllocationCount count = EndFailure();
    if (!fault.empty()) return "fault " + fault;
    // For example "0 12\n" and then the state. The state may hold line breaks itself, as the
    // reader cuts at the first one only.
    return std::to_string(result) + " " + std::to_string(count.made) + "\n" + road->State();
  });
  const auto [zero, reference] = children.Finish();
  if (reference.starts_with("fault ")) {
    walk.faults.push_back("the clean run: " + reference.substr(6));
    return walk;
  }
  Clean clean;
  const std::size_t line = reference.find('\n');
  std::sscanf(reference.c_str(), "%d %llu", &clean.result, reinterpret_cast<unsigned long long*>(&walk.allocations));
  clean.state = reference.substr(line + 1);
  if (road_case.answers && clean.result != *road_case.answers) {
    walk.faults.push_back("the clean run answered " + Hex(clean.result) + ", not " + Hex(*road_case.answers));
    return walk;
  }

  // hardware_concurrency may answer 0, which the clamp raises to 1.
  const std::size_t width = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
  std::uint64_t next = 1;
  bool done = false;
  // Starts children up to `width`, then waits for the oldest. Once `done` is set no more are
  // started, but those still running are finished and counted.
  while (!done || !children.Empty()) {
    while (!done && children.Size() < width && next <= std::min(limit, walk.allocations)) {
      const std::uint64_t nth = next++;
      children.Start(nth, [&] {
        std::string verdict;
        {
          const Quiet quiet;
          verdict = Judge(*road, nth, before, clean);
        }
        // A leak replaces even another fault, but not "unreached".
        if (!NothingLeaks(road) && verdict != "unreached") verdict = "fault a leak, reported above";
        return verdict;
      });
    }
    if (next > std::min(limit, walk.allocations)) done = true;
    // A call without allocations starts no child at all, and Finish needs one.
    if (children.Empty()) break;
    const auto [nth, verdict] = children.Finish();
    if (verdict == "unreached") {
      done = true;
    } else if (verdict == "oom") {
      ++walk.out_of_memory;
    } else if (verdict == "success") {
      ++walk.succeeded;
    } else {
      // substr(6) cuts off the word "fault " that marks the verdict.
      walk.faults.push_back("allocation " + std::to_string(nth) + ": " +
                            (verdict.starts_with("fault ") ? verdict.substr(6) : verdict));
    }
  }
  return walk;
}

void ExpectWalks(const RoadCase& road) {
  const Walk walk = WalkRoad(road);
  std::printf("%s: %llu allocations, %llu answered E_OUTOFMEMORY, %llu succeeded in full, %zu faults\n",
              road.name.c_str(), static_cast<unsigned long long>(walk.allocations),
              static_cast<unsigned long long>(walk.out_of_memory), static_cast<unsigned long long>(walk.succeeded),
              walk.faults.size());
  if (road.allocations == Allocations::Some) EXPECT_GT(walk.allocations, 0U) << road.name << " makes no allocation";
  // With 30 faults, 25 are reported one by one and the last failure says that 5 more exist.
  constexpr std::size_t kShown = 25;
  for (std::size_t at = 0; at < walk.faults.size() && at < kShown; ++at) {
    ADD_FAILURE() << road.name << ", " << walk.faults[at];
  }
  if (walk.faults.size() > kShown) ADD_FAILURE() << road.name << ": " << walk.faults.size() - kShown << " more faults";
}
