// Writes the light model of a mounting bracket in its three forms, rebuilds the annotations from the document, shows
// what they answer, and writes them out again.
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "examples/annotation_table.h"
#include "examples/bracket.h"
#include "interfaces/light_services.h"
#include "interfaces/set.h"
#include "module/document/encoding_stream_toolbox.h"
#include "platform/foundation/file.h"
#include "platform/foundation/streamer.h"
#include "platform/object/dictionary.h"
#include "suite/kernel/light_kernel.h"
#include "suite/services/lists.h"

namespace {

/// Ends the run with what could not be done, and why.
[[noreturn]] void Fail(const std::string& what, const std::string& reason) {
  throw std::runtime_error("Could not " + what + ": " + reason + ".");
}

/// A failed result code as the reason, named as the headers name it.
std::string Answered(HRESULT result) {
  constexpr std::pair<HRESULT, const char*> kNames[] = {
      {E_FAIL, "E_FAIL"},       {E_UNEXPECTED, "E_UNEXPECTED"},   {E_INVALIDARG, "E_INVALIDARG"},
      {E_NOTIMPL, "E_NOTIMPL"}, {E_NOINTERFACE, "E_NOINTERFACE"}, {E_OUTOFMEMORY, "E_OUTOFMEMORY"}};
  for (const auto& [code, name] : kNames) {
    if (code == result) return std::string("the call answered ") + name;
  }
  std::array<char, 16> code{};
  std::snprintf(code.data(), code.size(), "0x%08X", static_cast<unsigned int>(result));
  return std::string("the call answered ") + code.data();
}

void Require(HRESULT result, const std::string& what) {
  if (FAILED(result)) Fail(what, Answered(result));
}

/// For a call into the file system, whose result code only says that it failed: the C library keeps the reason in
/// errno.
template <class Call>
void RequireFileAccess(Call call, const std::string& what) {
  errno = 0;
  const HRESULT result = call();
  const int error = errno;
  if (FAILED(result)) Fail(what, error != 0 ? std::generic_category().message(error) : Answered(result));
}

/// The light model of a set, exact or light, with its technological attributes: the bytes to store.
std::string Generate(const ZEKBaseUnknown_var& set, ZEKANXXMLMode mode) {
  ZEKINOLLightServices_var generator;
  Require(ZEKInstantiateComponent("ZEKANXLightServicesBase", generator), "create the generator");
  ZEKBaseUnknown_var attributes;
  Require(ZEKINOLTechnoAttributesProvider_var(set)->GetTechnoAttributes(attributes), "find the attributes");

  int version = 0, length = 0, compressed_length = 0;
  ZEKUnicodeString text;
  char* buffer = nullptr;
  // The dump file is written with each document, so a generation that fails may have failed there.
  const char* dump = std::getenv("ZEK_NOL_DOM_STREAM_DUMP");
  Require(generator->GenerateXmlNOLLightModel(ListOf<ZEKIANXList>({set}), mode, version, text, &buffer, &length,
                                              &compressed_length, /*target_release=*/nullptr,
                                              /*links_as_xml_ids=*/nullptr, /*context=*/nullptr, attributes),
          dump != nullptr ? "generate the light model and write it to \"" + std::string(dump) +
                                "\", which ZEK_NOL_DOM_STREAM_DUMP names (the error log above says why)"
                          : std::string("generate the light model"));
  if (mode != ZEKANXXMLMode::Compressed) return text.ToUtf8();

  const std::unique_ptr<char[]> compressed(buffer);
  ZEKStreamer stream;
  Require(ZEKANXEncodingStreamToolbox::WriteCompressedStringBufferToStreamer(compressed.get(), length,
                                                                             compressed_length, version, &stream),
          "write the stream");
  return std::string(stream.GetData());
}

/// The light set that a stored document describes.
ZEKBaseUnknown_var Rebuild(const std::filesystem::path& file) {
  std::string document;
  RequireFileAccess([&] { return ZEKReadFile(file.string(), document); }, "read " + file.string());
  ZEKINOLResultSetServices_var services;
  Require(ZEKInstantiateComponent("ZEKNOLResultSetServices", services), "create the result-set services");
  ZEKBaseUnknown_var set = NewLightSet();
  Require(services->CreateLightSetFromStream(document, nullptr, set), "rebuild the set from " + file.string());
  return set;
}

void Save(const std::filesystem::path& file, const std::string& bytes) {
  RequireFileAccess([&] { return ZEKWriteFile(file.string(), "wb", bytes); }, "write " + file.string());
  std::printf("Wrote %s (%zu bytes)\n", file.string().c_str(), bytes.size());
}

void Run(const std::filesystem::path& folder) {
  if (std::error_code error; !std::filesystem::create_directories(folder, error) && error) {
    Fail("create the folder " + folder.string(), error.message());
  }
  const ZEKBaseUnknown_var bracket = exact::Build(DescribeBracket());
  Save(folder / "bracket.xml", Generate(bracket, ZEKANXXMLMode::Text));
  Save(folder / "bracket.base64", Generate(bracket, ZEKANXXMLMode::Base64));
  Save(folder / "bracket.stream", Generate(bracket, ZEKANXXMLMode::Compressed));

  const ZEKBaseUnknown_var light = Rebuild(folder / "bracket.xml");
  std::printf("\nThe light annotations rebuilt from bracket.xml:\n\n%s\n", AnnotationTable(light).c_str());

  const std::string second = Generate(light, ZEKANXXMLMode::Text);
  Save(folder / "bracket.second.xml", second);
  const std::string third = Generate(Rebuild(folder / "bracket.second.xml"), ZEKANXXMLMode::Text);
  Save(folder / "bracket.third.xml", third);
  if (second != third) throw std::runtime_error("The second and the third document differ.");
  std::puts("The second and the third document are identical.");
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc != 2) throw std::runtime_error("Usage: bracket_example OUTPUT_FOLDER");
    Run(argv[1]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
