/*
 * Sends both logs through one function, which hands the message to the installed sink or else
 * writes it to standard error.
 */
#include "platform/foundation/log.h"

#include <atomic>
#include <cstdio>

namespace {

constinit std::atomic<ZEKLogSink*> installed_sink{nullptr};
constinit std::atomic<bool> development_stage{false};

void Write(ZEKLog log, std::string_view message) {
  // Loaded once, so the sink that is tested is the one called, even if another thread swaps it
  // meanwhile.
  if (ZEKLogSink* sink = installed_sink.load()) return sink->Write(log, message);
  if (message.empty()) return;
  std::fwrite(message.data(), 1, message.size(), stderr);
  if (message.back() != '\n') std::fputc('\n', stderr);
}

}  // namespace

ZEKLogSink* ZEKSetLogSink(ZEKLogSink* sink) { return installed_sink.exchange(sink); }

void ZEKErrorLog(std::string_view message) { Write(ZEKLog::Error, message); }
void ZEKAbendLog(std::string_view message) { Write(ZEKLog::Abend, message); }

bool ZEKIsDevelopmentStage() { return development_stage; }
void ZEKSetDevelopmentStage(bool on) { development_stage = on; }
