/*
 * Feeds the engine's inputs to the fuzzer's Fuzz and supplies the checks and round trips that the
 * fuzzers share. A broken promise aborts in Expect, which the engine records as a finding. Rewrite
 * builds on Written: text that was written must be readable again.
 */
#include "tests/fuzz/harness.h"

#include <cstdio>
#include <cstdlib>

#include "interfaces/light_services.h"
#include "interfaces/set.h"
#include "platform/foundation/log.h"
#include "platform/object/dictionary.h"
#include "suite/kernel/parser.h"
#include "suite/services/lists.h"
#include "tests/support/answers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Static, because the log is given its address and may still hold it after this call.
  static struct Silence final : ZEKLogSink {
    void Write(ZEKLog, std::string_view) override {}
  } silence;
  ZEKSetLogSink(&silence);
  Fuzz({reinterpret_cast<const char*>(data), size});
  return 0;
}

void Expect(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "Broken promise: %s\n", promise);
  std::abort();
}

void AskEverything(const ZEKIANXLightSet_var& set) {
  Describe(set);
  // The set itself does not stand for its contents, so they are described one by one, and the
  // fakes after them from their separate list.
  for (const auto& object : ContentsOf(set)) Describe(object);
  const ZEKLightCollection* fakes = nullptr;
  set->GetFakeList(&fakes);
  for (ZEKBaseUnknown* fake : *fakes) Describe(fake);
}

std::optional<ZEKUnicodeString> Written(const ZEKIANXLightSet_var& set, ZEKBoolean* links_as_xml_ids,
                                        ZEKBaseUnknown* context) {
  ZEKBaseUnknown_var attributes;
  set->GetTechnoAttributes(attributes);
  int version = 0;
  ZEKUnicodeString text;
  const HRESULT written =
      CreateComponent<ZEKINOLLightServices>("ZEKANXLightServicesBase")
          ->GenerateXmlNOLLightModel(ListOf<ZEKIANXList>({set}), ZEKANXXMLMode::Text, version, text, nullptr, nullptr,
                                     nullptr, nullptr, links_as_xml_ids, context, attributes);
  // Stricter than SUCCEEDED: a success code other than S_OK also counts as not written.
  if (written != S_OK) return std::nullopt;
  return text;
}

ZEKIANXLightSet_var Rewrite(const ZEKIANXLightSet_var& set, ZEKBoolean* links_as_xml_ids, ZEKBaseUnknown* context) {
  ZEKIANXLightSet_var again;
  if (const auto text = Written(set, links_as_xml_ids, context)) {
    // Reached only with a written text, so an unwritable set gives an empty result and no finding.
    Expect(ZEKANXLightParserUtil().GenerateLightModelFromBase(*text, nullptr, again) == S_OK,
           "a document that was written can be read");
  }
  return again;
}
