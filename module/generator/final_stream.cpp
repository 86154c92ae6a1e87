// The three forms in which a finished document is handed out.
#include <memory>
#include <optional>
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

/// What one form hands out, made before any output is touched.
struct Handed {
  std::optional<ZEKUnicodeString> text;
  std::unique_ptr<char[]> buffer;
  int length = 0;
  int compressed_length = 0;

  /// Moves everything into the outputs; nothing here can fail.
  void Into(const ModelOutput& output) noexcept {
    if (buffer) {
      *output.buffer = buffer.release();
      *output.length = length;
      *output.compressed_length = compressed_length;
    }
    if (text) output.text = std::move(*text);
  }
};

HRESULT Compressed(const ZEKUnicodeString& document, const ModelOutput& output, Handed& handed) {
  ZEK_REQUIRE_POINTER(output.buffer);
  ZEK_REQUIRE_POINTER(output.length);
  ZEK_REQUIRE_POINTER(output.compressed_length);
  char* bytes = nullptr;
  const HRESULT result = ZEKANXEncodingStreamToolbox::CompressStringStreamToStringBuffer(
      document, kZEKBestCompression, &bytes, &handed.length, &handed.compressed_length);
  handed.buffer.reset(bytes);
  if (result == E_OUTOFMEMORY) return result;
  ZEK_REQUIRE_SUCCESS(result);
  // The callers of the old stream format take the compressed bytes from the text.
  if (ZEKIsEnvSet("ZEK_NOL_OLD_DOM_STREAM_UNSTREAM")) {
    handed.text = OneCharacterPerByte({handed.buffer.get(), static_cast<std::size_t>(handed.compressed_length)});
  }
  return S_OK;
}

}  // namespace

HRESULT GenerateFinalStream(ZEKUnicodeString document, const ModelOutput& output) {
  ZEK_REQUIRE(!document.IsEmpty());
  const ZEKAllocationWatch watch;
  Handed handed;
  switch (output.mode) {
    case ZEKANXXMLMode::Compressed:
      ZEK_RETURN_IF_FAILED(Compressed(document, output, handed));
      break;
    case ZEKANXXMLMode::Base64:
      handed.text.emplace();
      ZEK_REQUIRE_SUCCESS(ZEKCodePage::ConvertToBase64(document.ToUtf8(), *handed.text));
      break;
    case ZEKANXXMLMode::Text:
      handed.text = std::move(document);
      break;
  }
  return watch.HandOut([&] {
    handed.Into(output);
    return S_OK;
  });
}
