// Whole-buffer compression in the zlib format.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/foundation/export.h"
#include "platform/foundation/result.h"

inline constexpr int kZEKBestCompression = 9;

/// The most bytes that compressing `length` bytes can give, at any level.
ZEK_PLATFORM_API std::size_t ZEKSysCompressBound(std::size_t length);

/// Compresses at a level from 0 to 9. `destination_length` is the room going in and the compressed length coming
/// out. E_INVALIDARG for another level or a null pointer, E_FAIL when there is too little room, E_OUTOFMEMORY, noted,
/// when the compressor's state cannot be made.
ZEK_PLATFORM_API HRESULT ZEKSysCompress2(const char* source, std::size_t source_length, int level, char* destination,
                                         std::size_t* destination_length);

/// Replaces `bytes` by the `length` bytes that were compressed. E_FAIL, the output untouched, when the input is
/// corrupt, truncated, followed by other bytes or of another length. Neither argument is trusted.
ZEK_PLATFORM_API HRESULT ZEKSysUncompress(std::string_view compressed, std::size_t length, std::string& bytes);
