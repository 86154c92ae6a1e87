// Files, by a Unicode path.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/foundation/result.h"
#include "platform/foundation/unicode_string.h"

using ZEKFile = std::FILE*;

/// Opens a file in a mode of `fopen`; the caller closes it. E_FAIL, the output untouched, when it cannot be opened.
ZEK_PLATFORM_API HRESULT ZEKFOpen(const ZEKUnicodeString& path, const char* mode, ZEKFile* file);
/// Writes bytes and tells how many were taken. E_FAIL when that is not all of them.
ZEK_PLATFORM_API HRESULT ZEKFWrite(ZEKFile file, const void* bytes, std::size_t length, std::size_t* written);
/// Closes the file in any case. E_FAIL when what was written could not be stored.
ZEK_PLATFORM_API HRESULT ZEKFClose(ZEKFile file);

/// Opens, writes and closes. E_FAIL when any of the three fails; the file is never left open.
ZEK_PLATFORM_API HRESULT ZEKWriteFile(const ZEKUnicodeString& path, const char* mode, std::string_view bytes);
/// Why the last of the calls above that failed on this thread failed, as the system says it ("No such file or
/// directory"); empty when it gave no reason.
ZEK_PLATFORM_API std::string ZEKLastFileError();
/// The whole content of a file. E_FAIL, the output untouched, when it cannot be read.
ZEK_PLATFORM_API HRESULT ZEKReadFile(const ZEKUnicodeString& path, std::string& bytes);
