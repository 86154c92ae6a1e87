/*
 * Formats the report of a failed check and picks its log by the development stage.
 */
#include "platform/foundation/assertion.h"

#include <array>
#include <cstdio>

#include "platform/foundation/log.h"

void ZEKReportAssertion(const char* first, const char* second, const char* source, int line) {
  std::array<char, 288> message{};
  // The precisions cap the texts at 32 + 40 + 128 = 200 characters, which leaves room for the
  // fixed text and the line number.
  std::snprintf(message.data(), message.size(), ">> ASSERTION FAILED %.32s: %.40s [File: %.128s:%4d].<<\n", first,
                second, source, line);
  if (ZEKIsDevelopmentStage()) {
    std::fputs(message.data(), stdout);
    ZEKAbendLog(message.data());
  } else {
    ZEKErrorLog(message.data());
  }
}
