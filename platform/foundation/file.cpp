/*
 * Wraps the C stdio calls so that failures come back as result codes, with the system's reason
 * kept per thread for ZEKLastFileError. ZEKWriteFile and ZEKReadFile go through ZEKFOpen and
 * ZEKFClose, whose failures pass through Failed. A success does not clear the kept text.
 */
#include "platform/foundation/file.h"

#include <array>
#include <cerrno>
#include <system_error>

namespace {

thread_local std::string last_error;

/// Keeps the system's reason of a failure that set errno.
HRESULT Failed(int error) {
  last_error = error != 0 ? std::generic_category().message(error) : std::string();
  return E_FAIL;
}

}  // namespace

std::string ZEKLastFileError() { return last_error; }

HRESULT ZEKFOpen(const ZEKUnicodeString& path, const char* mode, ZEKFile* file) {
  if (mode == nullptr || file == nullptr) return E_INVALIDARG;
  // The C runtime would cut the path there, and open another file.
  if (path.View().find(u'\0') != std::u16string_view::npos) return E_FAIL;
  // Cleared first, so that a call which fails without setting errno yields an empty reason and not
  // that of an older error.
  errno = 0;
  ZEKFile opened = std::fopen(path.ToUtf8().c_str(), mode);
  return opened != nullptr ? Give(opened, file) : Failed(errno);
}

HRESULT ZEKFWrite(ZEKFile file, const void* bytes, std::size_t length, std::size_t* written) {
  if (file == nullptr || written == nullptr || (bytes == nullptr && length > 0)) return E_INVALIDARG;
  errno = 0;
  *written = length > 0 ? std::fwrite(bytes, 1, length, file) : 0;
  return *written == length ? S_OK : Failed(errno);
}

HRESULT ZEKFClose(ZEKFile file) {
  if (file == nullptr) return E_INVALIDARG;
  errno = 0;
  return std::fclose(file) == 0 ? S_OK : Failed(errno);
}

HRESULT ZEKWriteFile(const ZEKUnicodeString& path, const char* mode, std::string_view bytes) {
  ZEKFile file = nullptr;
  if (FAILED(ZEKFOpen(path, mode, &file))) return E_FAIL;
  std::size_t written = 0;
  const HRESULT result = ZEKFWrite(file, bytes.data(), bytes.size(), &written);
  // A failed write keeps its reason when the file is closed.
  const std::string reason = last_error;
  // Buffered bytes may reach the system only at the close, so a failed close fails the call even
  // after a good write, and its reason then replaces the write's.
  if (FAILED(ZEKFClose(file))) return E_FAIL;
  if (FAILED(result)) last_error = reason;
  return result;
}

HRESULT ZEKReadFile(const ZEKUnicodeString& path, std::string& bytes) {
  ZEKFile file = nullptr;
  if (FAILED(ZEKFOpen(path, "rb", &file))) return E_FAIL;
  std::string content;
  std::array<char, 16384> block;
  while (const std::size_t length = std::fread(block.data(), 1, block.size(), file)) {
    content.append(block.data(), length);
  }
  // A read of 0 means either the end or an error, and only the open file can tell which.
  const bool failed = std::ferror(file) != 0;
  // The close stands first in the condition, so that it also runs after a failed read.
  if (FAILED(ZEKFClose(file)) || failed) return E_FAIL;
  bytes = std::move(content);
  return S_OK;
}
