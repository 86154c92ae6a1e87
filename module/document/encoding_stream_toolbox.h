// The text of a light document as bytes: UTF-8, compressed, in a file and in a binary stream.
#pragma once

#include <cstdint>

#include "platform/foundation/result.h"
#include "platform/foundation/unicode_string.h"

class ZEKStreamer;

/// Every failure, an empty text included, is reported and answers E_UNEXPECTED with the outputs untouched, but for
/// running out of memory, which answers E_OUTOFMEMORY. Buffers that are handed out are arrays, which the caller frees
/// with `delete[]`.
class ZEK_MODULE_API ZEKANXEncodingStreamToolbox {
 public:
  /// The UTF-8 form and its length in bytes; a zero byte follows it.
  static HRESULT ConvertStringStreamToUTF8Buffer(const ZEKUnicodeString& text, char** buffer, std::uint64_t* length);

  /// The UTF-8 form compressed at a level from 0 to 9, with its lengths before and after.
  static HRESULT CompressStringStreamToStringBuffer(const ZEKUnicodeString& text, unsigned int level, char** buffer,
                                                    int* length, int* compressed_length);

  /// Writes the UTF-8 form to a file, which a failure may leave partly written.
  static HRESULT WriteStringStreamToFileStream(const ZEKUnicodeString& text, const ZEKUnicodeString& path);

  /// Appends the light model block: the versioning block (left out when ZEK_NOL_OLD_DOM_STREAM_UNSTREAM is set), the
  /// two lengths and the compressed bytes. The version is 0 or more.
  static HRESULT WriteCompressedStringBufferToStreamer(const char* buffer, int length, int compressed_length,
                                                       int version, ZEKStreamer* streamer);
};
