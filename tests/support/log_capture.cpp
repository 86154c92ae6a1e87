/*
 * Stores a copy of every message, Abend ones in both lists, and counts lines by the text they
 * hold.
 */
#include "tests/support/log_capture.h"

int LogCapture::Count(std::string_view text) const {
  int count = 0;
  for (const std::string& line : lines_) count += line.find(text) != std::string::npos ? 1 : 0;
  return count;
}

void LogCapture::Write(ZEKLog log, std::string_view message) {
  lines_.emplace_back(message);
  if (log == ZEKLog::Abend) abend_lines_.emplace_back(message);
}
