/*
 * Stores start times by name in a map that belongs to the calling thread, so it needs no lock and
 * threads can time the same name independently.
 */
#include "platform/foundation/probes.h"

#include <chrono>
#include <cstdio>
#include <map>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

auto& OpenStartPoints() {
  thread_local std::map<std::string, Clock::time_point> points;
  return points;
}

}  // namespace

void ZEKMakeStartPoint(std::string_view name) { OpenStartPoints()[std::string(name)] = Clock::now(); }

void ZEKMakeStopPoint(std::string_view name) {
  // Taking the entry out makes a second stop silent.
  const auto start = OpenStartPoints().extract(std::string(name));
  if (start.empty()) return;
  const std::chrono::duration<double, std::milli> elapsed = Clock::now() - start.mapped();
  std::printf("%s: %.3f ms\n", start.key().c_str(), elapsed.count());
}
