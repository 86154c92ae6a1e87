// Reading what a graphical-representation document keeps of a light model. Its streams are not trusted.
#include <algorithm>
#include <initializer_list>

#include "interfaces/light_set.h"
#include "module/document/light_util.h"
#include "module/generator/generation_run.h"
#include "platform/foundation/streamer.h"
#include "platform/object/allocator.h"
#include "platform/object/boundary.h"
#include "platform/visu/container.h"
#include "platform/xml/reader.h"

namespace {

using ClassNames = std::initializer_list<std::string_view>;

/// Moves to an entry, counted from 1, of a stream that begins with their count and their offsets.
bool SeekEntry(ZEKStreamer& stream, int index) {
  // The count fills the first 4 bytes and the offset of entry i stands at byte 4 * i. For entry 3
  // of 5, at least 20 bytes must follow the count, and the offset is read at byte 12. The size is
  // a long long so that a huge count can't overflow the product: 2000000000 entries give
  // 8000000000.
  constexpr long long kIntSize = 4;
  int count = 0;
  int offset = 0;
  if (FAILED(stream.SetCurrentPosition(0)) || FAILED(stream.ReadInt(count))) return false;
  if (index < 1 || index > count || count * kIntSize > static_cast<long long>(stream.GetRemainingLength()))
    return false;
  // The offset counts from the start of the stream, not from the end of the table.
  return SUCCEEDED(stream.SetCurrentPosition(index * kIntSize)) && SUCCEEDED(stream.ReadInt(offset)) &&
         SUCCEEDED(stream.SetCurrentPosition(offset));
}

// Gives null if any step fails. The class name read from the stream picks the reader, so it is
// held against the accepted names first, and no reader is looked up for another class.
Ref<ZEKRep> ReadEntry(ZEKStreamer* stream, int index, ClassNames accepted) {
  std::string_view name;
  if (stream == nullptr || !SeekEntry(*stream, index) || FAILED(stream->ReadClassName(name))) return nullptr;
  if (std::find(accepted.begin(), accepted.end(), name) == accepted.end()) return nullptr;
  const ZEKProtocolDmuStream_var reader = ZEKVizBaseCodeExtension::GetExt(ZEKProtocolDmuStream::kIID, name);
  return reader ? reader->ReadRep(*stream) : nullptr;
}

// Goes from the light object to its set, the set's document, the named container and the entry at
// the object's index. A missing link on the way is a failure. A container without a usable entry
// is not: the result is then S_OK and *rep stays untouched, so callers should set it to null
// beforehand.
HRESULT ReadStoredRep(ZEKBaseUnknown* object, std::string_view container_name, ClassNames accepted, ZEKRep** rep) {
  const ZEKAllocationWatch watch;
  const ZEKIANXLight_var light(object);
  ZEKIANXLightSet_var set;
  if (rep == nullptr || !light || FAILED(light->GetLightSet(set.Out())) || !set) return E_FAIL;
  const ZEKIHPRDocument_var document(set->GetHPRDocument());
  // Owns the top container; the child and its stream are only borrowed and must not be used after
  // it is gone.
  const std::unique_ptr<ZEKHPRContainer> top = document ? document->GetContainer("W4W5_RVM", 1) : nullptr;
  const ZEKHPRContainer* container = top ? top->GetChildContainer(container_name) : nullptr;
  if (container == nullptr) return E_FAIL;

  // An index that stays 0 is refused by SeekEntry, as entries count from 1.
  int index = 0;
  light->GetIndex(&index);
  Ref<ZEKRep> found = ReadEntry(container->GetStreamer(), index, accepted);
  // A representation read short of memory is not the stored one.
  return watch.HandOut([&] {
    if (found) *rep = found.Detach();
    return S_OK;
  });
}

/// Loads the container's compact model, which must be of the container's own version.
HRESULT LoadCompactModel(const ZEKHPRContainer& container, ZEKANXLightUtil& document) {
  // The version can be compared only after loading. On a mismatch the document therefore already
  // holds the rejected model, and the caller must stop.
  const ZEKHPRContainer* model = container.GetChildContainer("ZEKANXModelCont");
  ZEKStreamer* stream = model != nullptr ? model->GetStreamer() : nullptr;
  std::string_view text;
  if (stream == nullptr || FAILED(stream->SetCurrentPosition(0)) || FAILED(stream->ReadString(text))) return E_FAIL;
  if (FAILED(document.LoadStream(ZEKUnicodeString(text)))) return E_FAIL;
  ZEKIDOMNode_var root;
  document.GetRootNode(root);
  return NumberOr(ZEKXmlElement(root).Attribute("Ver"), 0) == container.GetVersion() ? S_OK : E_FAIL;
}

/// The element of that name; empty unless there is exactly one.
ZEKIDOMNode_var UniqueElement(const ZEKANXLightUtil& document, const ZEKUnicodeString& name) {
  ZEKIDOMNode_var element;
  // Compared with S_OK and not by SUCCEEDED, so another success code also counts as not found.
  return document.GetUniqueNodeByName(name, element) == S_OK ? element : nullptr;
}

struct IdentifierOutput {
  const char* name;
  ZEKListValZEKIDOMNode_var& elements;
};

// Searches the whole document and not one group, so the tag name alone decides what goes into the
// list. Elements that can't be fetched are left out without a failure.
void AppendElements(ZEKIDOMDocument& dom, const IdentifierOutput& output) {
  ZEKIDOMNodeList_var found;
  unsigned int count = 0;
  if (FAILED(dom.getElementsByTagName(output.name, found)) || FAILED(found->getLength(count))) return;
  for (unsigned int i = 0; i < count; ++i) {
    if (ZEKIDOMNode_var element; SUCCEEDED(found->item(i, element))) output.elements.Append(element);
  }
}

}  // namespace

HRESULT ZEKANXLightServicesAdapt::Get2DRep(ZEKBaseUnknown* light_annotation, ZEKRep** rep) try {
  ZEK_CALL;
  // Two classes are accepted here, while a capture's representation must be a 3D group.
  return ReadStoredRep(light_annotation, "ZEKANXANX2DCont", {"ZEK2DBagRep", "ZEK2DCustomRep"}, rep);
}
ZEK_BOUNDARY

HRESULT ZEKANXLightServicesAdapt::GetCaptureRep(ZEKBaseUnknown* light_capture, ZEKRep** rep) try {
  ZEK_CALL;
  return ReadStoredRep(light_capture, "ZEKANXCapCont", {"ZEK3DBagRep"}, rep);
}
ZEK_BOUNDARY

HRESULT ZEKANXLightServicesAdapt::ExtractAttributes(
    ZEKHPRContainer* container, const Text& group_name, _SEQUENCE_CORBAAny& group_values, unsigned int&,
    _SEQUENCE_CORBAAny& annotation_values, unsigned int&, _SEQUENCE_CORBAAny& view_values, unsigned int&,
    _SEQUENCE_CORBAAny& ttrs_values, unsigned int&, _SEQUENCE_CORBAAny& frame_values, unsigned int&,
    _SEQUENCE_CORBAAny& capture_values, unsigned int&, Nodes& annotation_ttrs, Nodes& view_annotations,
    Nodes& frame_datums, Nodes& ttrs_geometries, Nodes& frame_ttrs, Nodes& view_matrices, Nodes& capture_annotations,
    Nodes& capture_views, Nodes& cameras, Nodes& annotation_groups) try {
  ZEK_CALL;
  if (container == nullptr || light_document_ == nullptr) return E_FAIL;
  // The model is loaded into the generator's own document, not into a local one.
  ZEKANXLightUtil& document = *light_document_;
  ZEKIDOMDocument_var dom;
  if (FAILED(LoadCompactModel(*container, document)) || FAILED(document.GetDocument(dom))) return E_FAIL;

  if (const ZEKIDOMNode_var group = UniqueElement(document, group_name)) {
    document.ExtractAttributes(group, {}, group_values);
  }
  // A group that is missing, or not unique, leaves both its values and its identifier lists as
  // they were, and the others are still read.
  const auto read_group = [&](const char* name, _SEQUENCE_CORBAAny& values,
                              std::initializer_list<IdentifierOutput> identifiers) {
    const ZEKIDOMNode_var group = UniqueElement(document, name);
    if (!group) return;
    for (const ZEKXmlElement object : ZEKXmlElement(group).Children()) {
      document.ExtractAttributes(object.Node(), {}, values);
    }
    for (const IdentifierOutput& output : identifiers) AppendElements(*dom, output);
  };
  // As the identifiers are searched in the whole document, each list needs a tag of its own: the
  // annotations of a view are "ANXId", those of a capture "IdANX".
  read_group("Annotation", annotation_values, {{"TId", annotation_ttrs}, {"Gr", annotation_groups}});
  read_group("View", view_values, {{"ANXId", view_annotations}, {"Mt", view_matrices}});
  read_group("TTRSRoot", ttrs_values, {{"GId", ttrs_geometries}});
  read_group("ReferenceFrame", frame_values, {{"DaId", frame_datums}, {"RefTI", frame_ttrs}});
  read_group("CaptureRoot", capture_values,
             {{"IdANX", capture_annotations}, {"IdView", capture_views}, {"Cam", cameras}});
  return S_OK;
}
ZEK_BOUNDARY
