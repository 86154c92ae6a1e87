#include "module/annotation/frame_index.h"

#include <unordered_map>
#include <utility>

#include "interfaces/light_annotation.h"
#include "module/annotation/light_access.h"
#include "platform/object/binding.h"

namespace {

/// Kept by a light set, without a binding: the positions of the frames that list each basic dimension.
class ZEKEANXLightFrameIndex : public DataExtension<> {
  ZEK_CLASS(ZEKEANXLightFrameIndex, ZEKBaseUnknown, "ZEKANXLightSet")
  using Extension::Extension;

  ZEKLightCollection Find(const ZEKLightCollection& frames, const ZEKBaseUnknown* basic_dimension) {
    // A frame never changes its list, and a set only gains frames or is filled anew.
    if (frames.size() != frame_count_ || ObjectOf(frames.back()) != last_frame_.Get()) Build(frames);
    ZEKLightCollection found;
    if (const auto entry = positions_.find(basic_dimension); entry != positions_.end()) {
      for (const std::size_t position : entry->second) found.push_back(frames[position]);
    }
    return found;
  }

 private:
  void Build(const ZEKLightCollection& frames) {
    // Made aside and kept whole: an index that running out of memory cut short would answer for every later call.
    Weak<> last_frame = ObjectOf(frames.back());
    std::unordered_map<const ZEKBaseUnknown*, std::vector<std::size_t>> positions;
    for (std::size_t position = 0; position < frames.size(); ++position) {
      const ZEKLightCollection* dimensions = CollectionOf(frames[position], &ZEKIANXLightRefFrame::GetBasicDimList);
      if (dimensions == nullptr) continue;
      for (ZEKBaseUnknown* dimension : *dimensions) {
        std::vector<std::size_t>& known = positions[IdentityOf(dimension)];
        if (known.empty() || known.back() != position) known.push_back(position);
      }
    }
    positions_.swap(positions);
    last_frame_ = std::move(last_frame);
    frame_count_ = frames.size();
  }

  std::unordered_map<const ZEKBaseUnknown*, std::vector<std::size_t>> positions_;
  std::size_t frame_count_ = 0;
  Weak<> last_frame_;
};

}  // namespace

ZEKLightCollection FramesListing(ZEKBaseUnknown* basic_dimension) {
  const ZEKIANXLightSet_var set = LightSetOf(basic_dimension);
  const ZEKLightCollection* frames = CollectionOf(set, &ZEKIANXLightSet::GetRefFrameList);
  if (frames == nullptr || frames->empty()) return {};
  ZEKEANXLightFrameIndex* index = ExtensionOf<ZEKEANXLightFrameIndex>(*ObjectOf(set));
  return index != nullptr ? index->Find(*frames, IdentityOf(basic_dimension)) : ZEKLightCollection{};
}
