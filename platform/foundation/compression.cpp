/*
 * Wraps libdeflate for single calls on whole buffers. Each call makes its own compressor or
 * decompressor, after the allocator has been set, and frees it on return. Results reach the caller
 * only on success.
 */
#include "platform/foundation/compression.h"

#include <libdeflate.h>

#include <memory>

#include "platform/foundation/heap.h"

namespace {

/// No byte of the format can stand for more bytes than this.
constexpr std::size_t kLargestRatio = 1032;

/// The compressor's state comes from the platform's heap. Set once, before any state exists.
void DrawOnPlatformHeap() {
  // The initialiser of a local static runs once, even when several threads arrive together.
  static const bool drawn = (libdeflate_set_memory_allocator(ZEKHeapAllocate, ZEKHeapFree), true);
  static_cast<void>(drawn);
}

}  // namespace

std::size_t ZEKSysCompressBound(std::size_t length) { return libdeflate_zlib_compress_bound(nullptr, length); }

HRESULT ZEKSysCompress2(const char* source, std::size_t source_length, int level, char* destination,
                        std::size_t* destination_length) {
  if (source == nullptr || destination == nullptr || destination_length == nullptr) return E_INVALIDARG;
  if (level < 0 || level > kZEKBestCompression) return E_INVALIDARG;
  DrawOnPlatformHeap();
  const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
      libdeflate_alloc_compressor(level), libdeflate_free_compressor);
  if (!compressor) return E_OUTOFMEMORY;
  const std::size_t length =
      libdeflate_zlib_compress(compressor.get(), source, source_length, destination, *destination_length);
  // libdeflate returns 0 when the result does not fit, and the caller's length then stays as it
  // was.
  return length > 0 ? Give(length, destination_length) : E_FAIL;
}

HRESULT ZEKSysUncompress(std::string_view compressed, std::size_t length, std::string& bytes) {
  // Refuses an impossible length before memory is allocated for it: 10 compressed bytes can give
  // 10320 at most, and 11352 / 1032 = 11 is above 10.
  if (compressed.empty() || length / kLargestRatio > compressed.size()) return E_FAIL;
  DrawOnPlatformHeap();
  const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> decompressor(
      libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
  if (!decompressor) return E_OUTOFMEMORY;
  std::string inflated(length, '\0');
  std::size_t consumed = 0;
  // With null for the actual output length, libdeflate succeeds only if exactly the given length
  // comes out. The consumed count reveals bytes after the stream.
  const libdeflate_result result = libdeflate_zlib_decompress_ex(
      decompressor.get(), compressed.data(), compressed.size(), inflated.data(), length, &consumed, nullptr);
  if (result != LIBDEFLATE_SUCCESS || consumed != compressed.size()) return E_FAIL;
  bytes = std::move(inflated);
  return S_OK;
}
