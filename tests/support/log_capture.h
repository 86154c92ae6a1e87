#pragma once

#include <string>
#include <vector>

#include "platform/foundation/log.h"

/// Collects both logs while it lives. Outside of one, any logged line fails the test.
class LogCapture final : public ZEKLogSink {
 public:
  LogCapture() : previous_(ZEKSetLogSink(this)) {}
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture() { ZEKSetLogSink(previous_); }

  const std::vector<std::string>& Lines() const { return lines_; }
  const std::vector<std::string>& AbendLines() const { return abend_lines_; }
  /// The number of lines that hold the text; of all lines when it is empty.
  int Count(std::string_view text = {}) const;

 private:
  void Write(ZEKLog log, std::string_view message) override;

  ZEKLogSink* previous_;
  std::vector<std::string> lines_;
  std::vector<std::string> abend_lines_;
};
