// The three forms in which a finished document is handed out.
#include <string>
#include <utility>

#include "module/document/encoding_stream_toolbox.h"
#include "module/generator/generation_run.h"
#include "platform/foundation/base64.h"
#include "platform/foundation/compression.h"
#include "platform/foundation/environment.h"

namespace {

ZEKUnicodeString OneCharacterPerByte(std::string_view bytes) {
  std::u16string units;
  units.reserve(bytes.size());
  for (const char byte : bytes) units += static_cast<unsigned char>(byte);
  return units;
}

HRESULT GiveCompressed(const ZEKUnicodeString& document, const ModelOutput& output) {
  ZEK_REQUIRE_SUCCESS(ZEKANXEncodingStreamToolbox::CompressStringStreamToStringBuffer(
      document, kZEKBestCompression, output.buffer, output.length, output.compressed_length));
  // The callers of the old stream format take the compressed bytes from the text.
  if (ZEKIsEnvSet("ZEK_NOL_OLD_DOM_STREAM_UNSTREAM")) {
    output.text = OneCharacterPerByte({*output.buffer, static_cast<std::size_t>(*output.compressed_length)});
  }
  return S_OK;
}

}  // namespace

HRESULT GenerateFinalStream(ZEKUnicodeString document, const ModelOutput& output) {
  ZEK_REQUIRE(!document.IsEmpty());
  switch (output.mode) {
    case ZEKANXXMLMode::Compressed:
      return GiveCompressed(document, output);
    case ZEKANXXMLMode::Base64:
      ZEK_REQUIRE_SUCCESS(ZEKCodePage::ConvertToBase64(document.ToUtf8(), output.text));
      break;
    case ZEKANXXMLMode::Text:
      output.text = std::move(document);
      break;
  }
  return S_OK;
}
