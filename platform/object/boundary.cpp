#include "platform/object/boundary.h"

#include <exception>
#include <new>
#include <string>

#include "platform/foundation/log.h"
#include "platform/object/allocator.h"

namespace {

/// Logs without letting the log's own shortage of memory out.
void LogQuietly(const char* what) noexcept {
  try {
    ZEKErrorLog(std::string("A call ended on an exception of the C++ library: ") + what);
  } catch (...) {
  }
}

}  // namespace

HRESULT ZEKAnswerAtBoundary() noexcept {
  try {
    throw;
  } catch (const ZEKMemoryRanOutDuringCall&) {
    return E_OUTOFMEMORY;
  } catch (const std::bad_alloc&) {
    ZEKNoteAllocationFailure();
    return E_OUTOFMEMORY;
  } catch (const std::exception& error) {
    LogQuietly(error.what());
  } catch (...) {
    LogQuietly("an exception of no known type");
  }
  return E_UNEXPECTED;
}
