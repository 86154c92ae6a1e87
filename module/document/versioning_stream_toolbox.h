// The block ahead of a stored light model, for readers that do not know the format that follows.
#pragma once

#include "platform/foundation/result.h"
#include "platform/foundation/unicode_string.h"

class ZEKStreamer;

class ZEKANXVersioningStreamToolbox {
 public:
  /// The fallback document: one empty set whose name says that the data is unsupported, under the suite's level.
  static HRESULT BuildUnsupportedVersionStream(ZEKUnicodeString& stream);

  /// Appends the fallback document's two lengths, its compressed bytes and the version; on failure, nothing.
  static HRESULT WriteVersioningHeader(int version, ZEKStreamer* streamer);
};

/// Appends a document as streams hold it: its length, its compressed length and the compressed bytes.
void WriteCompressedDocument(ZEKStreamer& streamer, int length, std::string_view compressed);
