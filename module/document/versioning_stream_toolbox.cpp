#include "module/document/versioning_stream_toolbox.h"

#include <memory>

#include "module/document/encoding_stream_toolbox.h"
#include "module/document/light_util.h"
#include "platform/foundation/assertion.h"
#include "platform/foundation/compression.h"
#include "platform/foundation/level_info.h"
#include "platform/foundation/number_text.h"
#include "platform/foundation/streamer.h"

ZEK_ASSERTIONS_OF(ZEKANXVersioningStreamToolbox)

namespace {

/// Two digits each for the release and the service pack. Releases from 204 on continue the count at 30.
int SuiteLevel(int version, int release, int service_pack) {
  constexpr int kFirstRenumberedRelease = 204;
  constexpr int kRenumbering = 174;
  if (release >= kFirstRenumberedRelease) release -= kRenumbering;
  return (version * 100 + release) * 100 + service_pack;
}

ZEKListValZEKUnicodeString FallbackSetValues() {
  ZEKListValZEKUnicodeString values = MakeValueList(SetValue::kCount);
  values[SetValue::kName] = "Unsupported version of NOL data";
  values[SetValue::kStandard] = values[SetValue::kParentStandard] = "ISO";
  values[SetValue::kType] = values[SetValue::kContextType] = values[SetValue::kSpecificationType] = "0";
  values[SetValue::kStatus] = values[SetValue::kUuid] = "1";
  return values;
}

}  // namespace

HRESULT ZEKANXVersioningStreamToolbox::BuildUnsupportedVersionStream(ZEKUnicodeString& stream) {
  int version = 0, release = 0, service_pack = 0;
  ZEK_REQUIRE(ZEKGetMORVALevelInfo(&version, &release, &service_pack) == 0);
  ZEKANXLightUtil document;
  ZEKIDOMNode_var root, set;
  ZEK_REQUIRE_SUCCESS(document.Init("Nolvane", NumberText(SuiteLevel(version, release, service_pack)), "1"));
  ZEK_REQUIRE_SUCCESS(document.GetRootNode(root));
  ZEK_REQUIRE_SUCCESS(document.CreateANXSetNewNode(root, FallbackSetValues(), {}, {}, {}, {}, set, {}, {}, 0));
  ZEK_REQUIRE_SUCCESS(document.GenerateStream(&stream));
  return S_OK;
}

HRESULT ZEKANXVersioningStreamToolbox::WriteVersioningHeader(int version, ZEKStreamer* streamer) {
  ZEK_REQUIRE(version >= 0);
  ZEK_REQUIRE_POINTER(streamer);
  ZEKUnicodeString fallback;
  ZEK_REQUIRE_SUCCESS(BuildUnsupportedVersionStream(fallback));
  char* buffer = nullptr;
  int length = 0, compressed_length = 0;
  ZEK_REQUIRE_SUCCESS(ZEKANXEncodingStreamToolbox::CompressStringStreamToStringBuffer(
      fallback, kZEKBestCompression, &buffer, &length, &compressed_length));
  const std::unique_ptr<char[]> compressed(buffer);
  WriteCompressedDocument(*streamer, length, {compressed.get(), static_cast<std::size_t>(compressed_length)});
  streamer->WriteInt(version);
  return S_OK;
}

void WriteCompressedDocument(ZEKStreamer& streamer, int length, std::string_view compressed) {
  streamer.WriteInt(length);
  streamer.WriteInt(static_cast<int>(compressed.size()));
  streamer.WriteChar(compressed.data(), compressed.size());
}
