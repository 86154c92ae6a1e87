#include <gmock/gmock.h>

#include "tests/support/log_capture.h"

namespace {

/// Fails a test that logs something without capturing it: an assertion nobody expected is a fault.
class FailOnLog : public ZEKLogSink {
  void Write(ZEKLog /*log*/, std::string_view message) override { ADD_FAILURE() << "Unexpected log: " << message; }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  FailOnLog sink;
  ZEKSetLogSink(&sink);
  const int result = RUN_ALL_TESTS();
  ZEKSetLogSink(nullptr);
  return result;
}
