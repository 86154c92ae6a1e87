/*
 * Turns the text of a light document into bytes and passes them on. The two buffer methods hand
 * out arrays of UTF-8, plain or compressed, and the two writers send text to a file or compressed
 * bytes to a streamer. For a binary stream, the buffer and both lengths from
 * CompressStringStreamToStringBuffer are what WriteCompressedStringBufferToStreamer takes. No
 * state is kept between the calls.
 */
#include "module/document/encoding_stream_toolbox.h"
#include "platform/object/boundary.h"

#include <limits>
#include <memory>

#include "module/document/versioning_stream_toolbox.h"
#include "platform/foundation/assertion.h"
#include "platform/foundation/compression.h"
#include "platform/foundation/environment.h"
#include "platform/foundation/file.h"
#include "platform/foundation/streamer.h"

ZEK_ASSERTIONS_OF(ZEKANXEncodingStreamToolbox)

namespace {

// Lengths are handed out as `int`, so a longer buffer could not be described to the caller.
constexpr std::size_t kLongestBuffer = std::numeric_limits<int>::max();

}  // namespace

// The closing zero byte has room in the array but is not counted: "abc" gives a length of 3 with
// the zero at index 3.
HRESULT ZEKANXEncodingStreamToolbox::ConvertStringStreamToUTF8Buffer(const ZEKUnicodeString& text, char** buffer,
                                                                     std::uint64_t* length) try {
  ZEK_CALL;
  ZEK_REQUIRE(!text.IsEmpty());
  ZEK_REQUIRE_POINTER(buffer);
  ZEK_REQUIRE_POINTER(length);
  *buffer = new char[text.GetLengthInByte() + 1];
  *length = text.ConvertToUTF8(*buffer);
  (*buffer)[*length] = '\0';
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKANXEncodingStreamToolbox::CompressStringStreamToStringBuffer(const ZEKUnicodeString& text,
                                                                        unsigned int level, char** buffer, int* length,
                                                                        int* compressed_length) try {
  ZEK_CALL;
  ZEK_REQUIRE(!text.IsEmpty());
  ZEK_REQUIRE(level <= kZEKBestCompression);
  ZEK_REQUIRE_POINTER(buffer);
  ZEK_REQUIRE_POINTER(length);
  ZEK_REQUIRE_POINTER(compressed_length);
  const std::string utf8 = text.ToUtf8();
  ZEK_REQUIRE(utf8.size() <= kLongestBuffer);

  // Goes in as the capacity of the buffer and comes back as the number of bytes the compressor
  // used.
  std::size_t size = ZEKSysCompressBound(utf8.size());
  auto compressed = std::make_unique_for_overwrite<char[]>(size);
  const HRESULT result = ZEKSysCompress2(utf8.data(), utf8.size(), static_cast<int>(level), compressed.get(), &size);
  // The compressor's state comes from the heap, like the buffers.
  if (result == E_OUTOFMEMORY) return result;
  ZEK_REQUIRE_SUCCESS(result);
  // Tested again because data that does not compress can come out larger than it went in.
  ZEK_REQUIRE(size <= kLongestBuffer);
  *buffer = compressed.release();
  *length = static_cast<int>(utf8.size());
  *compressed_length = static_cast<int>(size);
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKANXEncodingStreamToolbox::WriteStringStreamToFileStream(const ZEKUnicodeString& text,
                                                                   const ZEKUnicodeString& path) try {
  ZEK_CALL;
  ZEK_REQUIRE(!text.IsEmpty());
  ZEK_REQUIRE(!path.IsEmpty());
  ZEK_REQUIRE_SUCCESS(ZEKWriteFile(path, "wt", text.ToUtf8()));
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKANXEncodingStreamToolbox::WriteCompressedStringBufferToStreamer(const char* buffer, int length,
                                                                           int compressed_length, int version,
                                                                           ZEKStreamer* streamer) try {
  ZEK_CALL;
  ZEK_REQUIRE_POINTER(buffer);
  ZEK_REQUIRE(length > 0);
  ZEK_REQUIRE(compressed_length > 0);
  ZEK_REQUIRE_POINTER(streamer);
  // The versioning block has to precede the lengths and the bytes. When the variable is set,
  // `version` goes unused.
  if (!ZEKIsEnvSet("ZEK_NOL_OLD_DOM_STREAM_UNSTREAM")) {
    ZEK_REQUIRE_SUCCESS(ZEKANXVersioningStreamToolbox::WriteVersioningHeader(version, streamer));
  }
  // The cast relies on the check above: a negative length would turn into a huge unsigned one.
  WriteCompressedDocument(*streamer, length, {buffer, static_cast<std::size_t>(compressed_length)});
  return S_OK;
}
ZEK_BOUNDARY
