// One generation from its arguments to its output, and the layout of the document.
#include <string>
#include <utility>

#include "interfaces/set.h"
#include "module/document/encoding_stream_toolbox.h"
#include "module/document/light_util.h"
#include "module/document/techno_attribute_nodes.h"
#include "module/generator/generation_run.h"
#include "platform/foundation/environment.h"
#include "platform/foundation/file.h"
#include "platform/foundation/log.h"
#include "platform/foundation/probes.h"
#include "platform/object/boundary.h"
#include "suite/services/components.h"
#include "suite/services/messages.h"

namespace {

constexpr int kShowHideCount = 3;

/// Times a generation, when that is switched on.
class PerformanceProbe {
 public:
  PerformanceProbe() {
    if (on_) ZEKMakeStartPoint(kName);
  }
  PerformanceProbe(const PerformanceProbe&) = delete;
  PerformanceProbe& operator=(const PerformanceProbe&) = delete;
  ~PerformanceProbe() {
    if (on_) ZEKMakeStopPoint(kName);
  }

 private:
  static constexpr const char* kName = "JT01PERF";
  bool on_ = ZEKIsEnvSet("ZEK_ANXLightStreamGeneration_Perfo_KVT");
};

/// The tree of technological attributes; empty without source.
Ref<ZEKTANodeFactoryImpl> AttributeTreeOf(ZEKBaseUnknown* source) {
  if (source == nullptr) return nullptr;
  auto tree = Make<ZEKTANodeFactoryImpl>(ZEKITechnoAttributeProvider_var(source));
  tree->ComputeStructure();
  return tree;
}

bool HasContent(ZEKTANodeFactoryImpl* attributes) { return attributes != nullptr && attributes->CheckContent(); }

/// Writes the current version and answers its text; empty, and the version untouched, when it cannot be had.
ZEKUnicodeString QueryVersion(int& version) {
  ZEKITTRSVersionningServices_var services;
  if (FAILED(CreateZEKITTRSVersionningServices(services)) || FAILED(services->GetCurrentVersion(version))) return {};
  return NumberText(version);
}

}  // namespace

/// Builds the document of one run in the component's wrapper, and lets it go afterwards: it is several times the size
/// of its text, and nobody reads it again.
class ZEKANXLightServicesAdapt::DocumentWriter {
 public:
  DocumentWriter(ZEKANXLightServicesAdapt& generator, ZEKIANXList* sets, ZEKTANodeFactoryImpl* attributes)
      : generator_(generator), document_(*generator.light_document_), sets_(sets), attributes_(attributes) {}
  DocumentWriter(const DocumentWriter&) = delete;
  DocumentWriter& operator=(const DocumentWriter&) = delete;
  ~DocumentWriter() { document_.Clear(); }

  HRESULT Write(GenerationRun run, const Text& version) try {
    ZEK_CALL;
    const VisualisationScope visualisation(*generator_.visu_manager_, ZEKNOLVisuMngrMode::Document);
    ZEK_RETURN_IF_FAILED(document_.Init("Nolvane", version, "1"));
    document_.GetRootNode(root_);
    generator_.CollectObjects(sets_, run.target_release, run.objects);

    ZEKINOLSet_var first_set;
    generator_.GenerateNewXMLAnnotationSet(run, sets_, root_, first_set.Out(), HasContent(attributes_));
    const Containers in = AddContainers(run);
    generator_.GenerateNewXMLANXView(run, in.views);
    generator_.GenerateNewXMLTTRS(run, first_set, in.ttrs);
    ZEK_RETURN_IF_FAILED(generator_.GenerateNewXMLCapture(run, in.captures));
    generator_.GenerateNewXMLCG(run, in.geometries);
    SetSize(in.attributes, WriteAttributes(run, in));
    ZEK_RETURN_IF_FAILED(generator_.GenerateNewXMLAnnotation(run, in.annotations));
    generator_.GenerateNewXMLRefFrame(run, in.frames);
    if (in.show_hide) generator_.GenerateNewXMLFake(ZEKINOLSet_var(ItemOf(sets_, 0)), in.show_hide);
    return S_OK;
  }
  ZEK_BOUNDARY

 private:
  struct Containers {
    ZEKIDOMNode_var annotations, views, ttrs, frames, geometries, captures, show_hide, attributes;
  };

  Containers AddContainers(const GenerationRun& run) try {
    ZEK_CALL;
    Containers in;
    in.annotations = AddContainer("RootANXs", run.objects.annotations.Size());
    in.views = AddContainer("RootViews", run.objects.views.Size());
    in.ttrs = AddContainer("RootTTRSs", run.objects.ttrs.Size());
    in.frames = AddContainer("RootRefs", run.objects.frames.Size());
    in.geometries = AddContainer("RootCGs", run.objects.geometries.Size());
    in.captures = AddContainer("RootCaps", run.objects.captures.Size());
    if (run.thumbnails) {
      in.show_hide = AddContainer("RootFakes", kShowHideCount);
    }
    in.attributes = AddContainer("RootAttributes", 0);
    return ZEK_ANSWER(std::move(in));
  }
  ZEK_BOUNDARY_AS({})

  ZEKIDOMNode_var AddContainer(const char* name, int size) try {
    ZEK_CALL;
    ZEKIDOMNode_var container;
    document_.CreateNode(root_, name, container);
    SetSize(container, size);
    return ZEK_ANSWER(std::move(container));
  }
  ZEK_BOUNDARY_AS({})

  void SetSize(const ZEKIDOMNode_var& container, int size) try {
    ZEK_CALL;
    document_.AddNodeAttr(container, "Size", NumberText(size));
  }
  ZEK_BOUNDARY_AS()

  /// Answers the number of first-level nodes. The TTRS that they add are not counted in their container's size.
  int WriteAttributes(GenerationRun& run, const Containers& in) try {
    ZEK_CALL;
    if (attributes_ == nullptr) return 0;
    ZEKIDOMDocument_var dom;
    document_.GetDocument(dom);
    attributes_->StoreDOM(dom, in.attributes, in.ttrs, &run.objects.ttrs, &document_);
    return attributes_->GetFirstLevelNodeNumber();
  }
  ZEK_BOUNDARY_AS({})

  ZEKANXLightServicesAdapt& generator_;
  ZEKANXLightUtil& document_;
  ZEKIANXList* sets_;
  ZEKTANodeFactoryImpl* attributes_;
  ZEKIDOMNode_var root_;
};

HRESULT ZEKANXLightServicesAdapt::GenerateXmlNOLLightModel(ZEKIANXList* sets, ZEKANXXMLMode mode, int& version,
                                                           Text& text, char** buffer, int* length,
                                                           int* compressed_length, unsigned int* target_release,
                                                           ZEKBoolean* links_as_xml_ids, ZEKBaseUnknown* context,
                                                           ZEKBaseUnknown* attribute_source, Status* status) try {
  ZEK_CALL;
  // Where memory runs out the run carries on with less, as it does for an object that answers nothing. Such a
  // document would pass for a good one, so the run hands nothing out and says why, whatever step noticed it first.
  const ZEKAllocationWatch watch;
  const auto run = [&]() -> HRESULT {
    ZEK_REQUIRE_POINTER(sets);
    ZEK_REQUIRE_POINTER(CanWrite());
    ZEK_REQUIRE_POINTER(visu_manager_);
    const Ref<ZEKTANodeFactoryImpl> attributes = AttributeTreeOf(attribute_source);
    ZEK_REQUIRE(!attributes || !attributes->WasCutShort());
    if (CountOf(sets) == 0 && !HasContent(attributes)) return S_FALSE;

    const PerformanceProbe probe;
    const ModelOutput output{mode, text, buffer, length, compressed_length};
    if (IsSaxRoadSelected()) return GenerateThroughSax(sets, links_as_xml_ids, output, watch);

    Text document;
    int run_version = version;
    Status run_status = status != nullptr ? *status : Status::Complete;
    {
      DocumentWriter writer(*this, sets, attributes);
      ZEK_RETURN_IF_FAILED(writer.Write({.target_release = target_release,
                                         .links_as_xml_ids = links_as_xml_ids,
                                         .context = context,
                                         .status = status != nullptr ? &run_status : nullptr,
                                         .thumbnails = ThumbnailsArePermitted()},
                                        QueryVersion(run_version)));
      ZEK_REQUIRE_SUCCESS(light_document_->GenerateStream(&document));
    }
    // Nothing is written, the dump file neither, once memory ran out: the document may be cut short.
    if (watch.Failed()) return E_OUTOFMEMORY;
    if (const char* path = ZEKGetEnv("ZEK_NOL_DOM_STREAM_DUMP")) {
      if (FAILED(ZEKANXEncodingStreamToolbox::WriteStringStreamToFileStream(document, path))) {
        const std::string reason = *path == '\0' ? "the variable names no file" : ZEKLastFileError();
        ZEKErrorLog("The generated document cannot be written to \"" + std::string(path) +
                    "\", the file that ZEK_NOL_DOM_STREAM_DUMP names" + (reason.empty() ? "" : ": " + reason) + "\n");
        return E_UNEXPECTED;
      }
    }
    // The final form is made aside, and handed out only when everything before it held.
    ZEK_REQUIRE_SUCCESS(GenerateFinalStream(std::move(document), output));
    version = run_version;
    Give(run_status, status, S_OK);
    return S_OK;
  };
  return watch.Answer(run());
}
ZEK_BOUNDARY

HRESULT ZEKANXLightServicesAdapt::MergeAndGenerateXmlNOLLightModel(ZEKIANXSet* first, ZEKIANXSet* second,
                                                                   ZEKANXXMLMode mode, int& version, Text& text,
                                                                   char** buffer, int* length, int* compressed_length,
                                                                   unsigned int* target_release) try {
  ZEK_CALL;
  if (first == nullptr || second == nullptr) return E_FAIL;
  // A set that could not be listed would be missing from the document.
  const ZEKAllocationWatch watch;
  const ZEKIANXList_var sets = ListOf<ZEKIANXList>({second, first});
  if (!sets) ZEK_REPORT("ANX Abend");
  if (!sets || watch.Failed()) return watch.Answer(E_FAIL);
  return GenerateXmlNOLLightModel(sets, mode, version, text, buffer, length, compressed_length, target_release);
}
ZEK_BOUNDARY

HRESULT ZEKANXLightServicesAdapt::GenerateNewXMLFake(ZEKINOLSet* set, const ZEKIDOMNode_var& parent) try {
  ZEK_CALL;
  if (set == nullptr || light_document_ == nullptr) return E_FAIL;
  constexpr const char* kNames[kShowHideCount] = {"HideAll", "ShowNOL", "ShowAllNOL"};
  Text thumbnails[kShowHideCount];
  BufferizeSetThumbnails(set, thumbnails[0], thumbnails[1], thumbnails[2]);
  for (int i = 0; i < kShowHideCount; ++i) {
    const Text id = NumberText(i + 1);
    ZEKIDOMNode_var element;
    light_document_->CreateANXFakeNewNode(parent, {LightMessage(kNames[i]), id, id}, thumbnails[i], element);
  }
  return S_OK;
}
ZEK_BOUNDARY
