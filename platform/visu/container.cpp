/*
 * Looks up named containers and converts representations to and from their stream form. The writer
 * puts a count and a table of offsets ahead of the entries, and the class name at the head of an
 * entry is what `GetExt` takes to choose the reader for the bytes after it. Both directions use a
 * kind's value as its index in `kClassNames`, so that order must follow the enumeration.
 */
#include "platform/visu/container.h"

#include <algorithm>
#include <array>
#include <climits>
#include <utility>

#include "platform/foundation/assertion.h"
#include "platform/foundation/streamer.h"
#include "platform/visu/scene_graph.h"

ZEK_DEFINE_CLASS(ZEKHPRDocument, ZEKObject)

namespace {

/// The class names of the stream form, by `ZEKRepKind`.
constexpr std::array<std::string_view, 7> kClassNames = {
    "ZEKRep", "ZEK3DBagRep", "ZEK2DBagRep", "ZEK2DCustomRep", "ZEKPolylineRep", "ZEKTextRep", "ZEKSurfacicRep"};

class ZEKRepStreamReader : public Object<ZEKProtocolDmuStream> {
  ZEK_CLASS(ZEKRepStreamReader, ZEKObject)
  explicit ZEKRepStreamReader(ZEKRepKind kind) : kind_(kind) {}

  Ref<ZEKRep> ReadRep(ZEKStreamer& streamer) override {
    std::string_view bytes;
    if (FAILED(streamer.ReadString(bytes))) return nullptr;
    Ref<ZEKRep> rep = ZEKReadSceneGraph(bytes.data(), bytes.size());
    // A readable scene graph is still refused when its root is of another kind than the class name
    // promised.
    return rep && rep->GetKind() == kind_ ? rep : nullptr;
  }

 private:
  ZEKRepKind kind_;
};

}  // namespace

ZEKHPRContainer* ZEKHPRContainer::GetChildContainer(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
  }
  return nullptr;
}

ZEKHPRContainer& ZEKHPRContainer::AddChildContainer(std::string_view name, int version) {
  // The vector holds pointers, so the returned reference outlives its growth.
  return *children_.emplace_back(std::make_shared<ZEKHPRContainer>(name, version));
}

// Copies made earlier keep the old streamer, as only this container's pointer changes.
ZEKStreamer& ZEKHPRContainer::CreateStreamer() { return *(streamer_ = std::make_shared<ZEKStreamer>()); }

std::unique_ptr<ZEKHPRContainer> ZEKHPRDocument::GetContainer(std::string_view name, int open) {
  const ZEKHPRContainer* found = open != 0 ? top_.GetChildContainer(name) : nullptr;
  return found != nullptr ? std::make_unique<ZEKHPRContainer>(*found) : nullptr;
}

ZEKProtocolDmuStream_var ZEKVizBaseCodeExtension::GetExt(const IID& protocol, std::string_view class_name) {
  const auto found = std::find(kClassNames.begin(), kClassNames.end(), class_name);
  if (protocol != ZEKProtocolDmuStream::kIID || found == kClassNames.end()) return nullptr;
  return Make<ZEKRepStreamReader>(static_cast<ZEKRepKind>(found - kClassNames.begin()));
}

HRESULT ZEKWriteRepContainer(const list<ZEKRep>& reps, ZEKHPRContainer& container) {
  constexpr std::size_t kIntSize = 4;
  // Offsets count from the start of the stream: with 2 entries the table takes 4 * (1 + 2) = 12
  // bytes, so the first entry lies at 12.
  const std::size_t table_size = kIntSize * (1 + reps.size());
  ZEKStreamer table;
  ZEKStreamer entries;
  std::vector<unsigned char> bytes;
  table.WriteInt(static_cast<int>(reps.size()));
  for (const Ref<ZEKRep>& entry : reps) {
    const Ref<ZEKRep> rep = entry ? entry : ZEKRep::CreateRep();
    ZEK_RETURN_IF_FAILED(ZEKWriteSceneGraph(rep, bytes));
    table.WriteInt(static_cast<int>(table_size + entries.GetData().size()));
    entries.WriteClassName(kClassNames[static_cast<std::size_t>(rep->GetKind())]);
    entries.WriteString({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    // Checked after each entry, so that the next offset fits an int.
    if (table_size + entries.GetData().size() > INT_MAX) return E_FAIL;
  }
  table.WriteChar(entries.GetData().data(), entries.GetData().size());
  // The container is touched only here, so a failure above leaves its old stream in place.
  container.CreateStreamer() = std::move(table);
  return S_OK;
}
