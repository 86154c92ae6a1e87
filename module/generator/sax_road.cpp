// The road on which the suite's SAX component writes the document in the generator's place.
#include <utility>

#include "module/generator/generation_run.h"
#include "platform/foundation/environment.h"
#include "suite/services/components.h"

namespace {

constexpr const char* kComponent = "ZEKEANXSAXReadWriteServices";
constexpr const char* kW43Switch = "ZEK_NOL_SAX_STREAM_W43";
constexpr const char* kW6Switch = "ZEK_NOL_SAX_STREAM_W6";
constexpr const char* kDumpSwitch = "ZEK_NOL_SAX_STREAM_DUMP";

enum Format { kW43Format = 0, kW6Format = 1, kXmlIdFormat = 2 };

int FormatFor(const ZEKBoolean* links_as_xml_ids) {
  if (links_as_xml_ids != nullptr && *links_as_xml_ids != 0) return kXmlIdFormat;
  return ZEKIsEnvSet(kW6Switch) ? kW6Format : kW43Format;
}

/// Leaves the document empty when no set got through; E_UNEXPECTED only without the component.
HRESULT WriteSets(ZEKIANXList* sets, int format, ZEKUnicodeString& last_document) {
  ZEKIANXSAXReadWriteServices_var sax;
  ZEK_REQUIRE_SUCCESS(ZEKInstantiateComponent(kComponent, sax));
  for (const auto& set : ItemsOf(sets)) {
    ZEKUnicodeString document;
    if (ZEK_CHECK(set) && ZEK_CHECK_SUCCESS(sax->GenerateStream(IdentityOf(set), &format, document)) &&
        ZEK_CHECK(!document.IsEmpty())) {
      last_document = std::move(document);
    }
  }
  return S_OK;
}

/// S_FALSE when no set could be dumped.
HRESULT DumpSets(ZEKIANXList* sets, int format, const ZEKUnicodeString& path) {
  ZEKIANXSAXReadWriteServices_var sax;
  ZEK_REQUIRE_SUCCESS(ZEKInstantiateComponent(kComponent, sax));
  HRESULT result = S_FALSE;
  for (const auto& set : ItemsOf(sets)) {
    if (ZEK_CHECK_POINTER(set) && ZEK_CHECK_SUCCESS(sax->DumpStream(IdentityOf(set), &format, path, 0))) result = S_OK;
  }
  return result;
}

}  // namespace

bool IsSaxRoadSelected() { return ZEKIsEnvSet(kW43Switch) || ZEKIsEnvSet(kW6Switch) || ZEKIsEnvSet(kDumpSwitch); }

HRESULT GenerateThroughSax(ZEKIANXList* sets, const ZEKBoolean* links_as_xml_ids, const ModelOutput& output,
                           const ZEKAllocationWatch& watch) {
  const int format = FormatFor(links_as_xml_ids);
  const bool hands_out = ZEKIsEnvSet(kW43Switch) || ZEKIsEnvSet(kW6Switch);
  ZEKUnicodeString document;
  if (hands_out) ZEK_RETURN_IF_FAILED(WriteSets(sets, format, document));
  // The dump is most wanted when no set could be streamed, so it does not wait for a stream.
  const char* path = ZEKGetEnv(kDumpSwitch);
  const HRESULT dumped = path != nullptr ? DumpSets(sets, format, path) : S_FALSE;
  if (FAILED(dumped)) return dumped;
  // Beside a stream the dump is only a diagnostic, and must not cost the caller the model.
  if (!hands_out) return dumped == S_OK ? S_OK : E_UNEXPECTED;
  if (document.IsEmpty()) return E_UNEXPECTED;
  if (watch.Failed()) return E_OUTOFMEMORY;
  if (!ZEK_CHECK_SUCCESS(GenerateFinalStream(std::move(document), output))) return watch.Answer(E_UNEXPECTED);
  return S_OK;
}
