// The input goes to every reader of stored bytes: as a scene graph, as the stream of a representation container, as a
// compact model, and as Base64 and compressed bytes.
#include <algorithm>

#include "module/generator/light_services.h"
#include "platform/foundation/base64.h"
#include "platform/foundation/compression.h"
#include "platform/foundation/streamer.h"
#include "platform/visu/container.h"
#include "platform/visu/path.h"
#include "platform/visu/scene_graph.h"
#include "platform/xml/dom.h"
#include "tests/fuzz/harness.h"
#include "tests/support/light_model.h"

namespace {

struct Generator : ZEKANXLightServicesBase {
  void ReadCompactModel(ZEKHPRContainer& container) {
    _SEQUENCE_CORBAAny v;
    unsigned int c = 0;
    Nodes n;
    ExtractAttributes(&container, "Set", v, c, v, c, v, c, v, c, v, c, v, c, n, n, n, n, n, n, n, n, n, n);
  }
};

void ReadSceneGraph(std::string_view input) {
  ZEKSettingHpr setting{};
  const Ref<ZEKRep> rep = ZEKReadSceneGraph(input.data(), input.size(), &setting);
  if (!rep) return;
  if (const auto* group = ZEKSysDynamicCast<ZEK3DBagRep>(rep)) group->GetBoundingSphere();
  ZEKRepPath path;
  ZEKDecodeRepPathFromIDs(path, *rep, {1, 2, 3}, {3});

  Ref<ZEKRep> clone;
  std::vector<unsigned char> bytes;
  Generator::CloneRep(rep, *clone.Out());
  ZEKWriteSceneGraph(clone, bytes, setting);
  Expect(std::string(bytes.begin(), bytes.end()) == input, "the copy of a scene graph is written as that was read");
}

/// Objects whose ids lie before, in and far beyond the table of a container.
ZEKIANXLightSet_var SetOfReaders() {
  LightDocument document;
  for (const int id : {0, 1, 2, 3, 0x40000000}) {
    document.annotations += Anx(id, TypeCode::kText);
    document.captures += Element("ANXCap", {.id = id});
  }
  return Rebuild(document);
}

void ReadContainers(std::string_view input) {
  const auto graphics = Make<ZEKHPRDocument>();
  ZEKHPRContainer& top = graphics->AddContainer("W4W5_RVM", 1);
  for (const char* name : {"ZEKANXANX2DCont", "ZEKANXCapCont", "ZEKANXModelCont"}) {
    top.AddChildContainer(name).CreateStreamer().WriteChar(input.data(), input.size());
  }
  static const ZEKIANXLightSet_var set = SetOfReaders();
  SetLightSetHost(set, {.graphics = graphics});
  for (ZEKBaseUnknown* object : AllObjectsOf(set)) {
    (Answers<ZEKIANX>(object) ? Generator::Get2DRep : Generator::GetCaptureRep)(object, Ref<ZEKRep>().Out());
  }
  SetLightSetHost(set, {});

  Generator generator;
  generator.ReadCompactModel(top);
  // Once more behind its true length, which few mutations would keep right.
  top.GetChildContainer("ZEKANXModelCont")->CreateStreamer().WriteString(input);
  generator.ReadCompactModel(top);
}

void Decode(std::string_view input) {
  std::string bytes;
  ZEKCodePage::ConvertFromBase64(input, bytes);
  ZEKStreamer stream{std::string(input)};
  int length = 0;
  std::string_view compressed;
  if (SUCCEEDED(stream.ReadInt(length)) && SUCCEEDED(stream.ReadString(compressed))) {
    ZEKSysUncompress(compressed, static_cast<std::size_t>(length), bytes);
  }
}

}  // namespace

void Fuzz(std::string_view input) {
  ReadSceneGraph(input);
  ReadContainers(input);
  Decode(input);
}
