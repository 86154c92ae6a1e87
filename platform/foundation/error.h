// The platform's errors: the only exceptions that may pass through an interface.
#pragma once

#include <exception>

#include "platform/foundation/export.h"

class ZEK_PLATFORM_API ZEKError : public std::exception {
 public:
  /// `message` is a literal: it is not copied.
  explicit ZEKError(const char* message) : message_(message) {}
  const char* what() const noexcept override;

 private:
  const char* message_;
};

/// Raised when an empty handle is dereferenced.
class ZEK_PLATFORM_API ZEKNullHandleError : public ZEKError {
 public:
  ZEKNullHandleError() : ZEKError("an empty handle was dereferenced") {}
  [[noreturn]] static void Raise();
};

/// Ends the handling of a caught error: it is noted in the error log.
ZEK_PLATFORM_API void Flush(const ZEKError& error);
