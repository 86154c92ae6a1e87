/*
 * Defines the error types' members and the logging that ends a caught error.
 */
#include "platform/foundation/error.h"

#include <string>

#include "platform/foundation/log.h"

const char* ZEKError::what() const noexcept { return message_; }

void ZEKNullHandleError::Raise() { throw ZEKNullHandleError(); }

void Flush(const ZEKError& error) { ZEKErrorLog(std::string("Flushed error: ") + error.what() + "\n"); }
