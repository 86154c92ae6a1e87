// Copying a representation, and turning it into bytes and back.
//
// The bytes are a header ("SG", the format version, the options) and the root node. A node is a tag (its kind, and
// bits for the flag, an id and a matrix), the id, the matrix, then the content of its kind. Counts, ids and text
// units are variable-length integers; floats are IEEE 754, little-endian. A tree has one spelling only, so reading
// and writing again with the same setting gives the same bytes. Cells and links to model objects are not stored.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/visu/rep.h"

/// Writer settings. With `NativeText` the header tells readers to draw texts themselves, since no alternative-text
/// representation comes with the bytes.
enum class ZEKSettingHpr : unsigned int { Standard = 0x28, NativeText = 0x228 };

/// The release of the suite that is to read the bytes. Every release reads the one format there is.
using ZEKVizTargetHPR = unsigned int;

/// Trees with more levels are neither written nor read.
inline constexpr int kMaxSceneGraphDepth = 64;

/// Replaces `bytes`, whose memory is reused. E_FAIL, with `bytes` empty, for null or too deep a tree.
ZEK_PLATFORM_API HRESULT ZEKWriteSceneGraph(const ZEKRep* rep, std::vector<unsigned char>& bytes,
                                            ZEKSettingHpr setting = ZEKSettingHpr::Standard);
ZEK_PLATFORM_API HRESULT ZEKWriteTargetReleaseSceneGraph(const ZEKRep* rep, std::vector<unsigned char>& bytes,
                                                         ZEKSettingHpr setting, ZEKVizTargetHPR release);

/// The tree that the bytes hold, and the setting they were written with; empty when they are not exactly one tree.
/// The bytes are not trusted: memory stays in proportion to `size`.
ZEK_PLATFORM_API Ref<ZEKRep> ZEKReadSceneGraph(const void* bytes, std::size_t size, ZEKSettingHpr* setting = nullptr);

class ZEK_PLATFORM_API ZEKSGReadOnlyTransaction {
 public:
  explicit ZEKSGReadOnlyTransaction(Ref<ZEKRep> current) : current_(std::move(current)) {}
  /// A deep copy. It keeps the ids, but stands for no model object; primitives, which never change, are shared.
  HRESULT CloneCurrentRep(Ref<ZEKRep>& clone) const;

 private:
  Ref<ZEKRep> current_;
};

/// Access to one representation at a time, through one transaction at a time. Calls out of turn answer E_FAIL.
class ZEK_PLATFORM_API ZEKSceneGraph {
 public:
  HRESULT AttachTo(ZEKRep* rep);
  /// The transaction belongs to the scene graph and lasts until it is closed.
  HRESULT CreateReadOnlyTransaction(ZEKSGReadOnlyTransaction*& transaction);
  HRESULT CloseTransaction();
  HRESULT DetachFrom();

 private:
  Ref<ZEKRep> attached_;
  std::optional<ZEKSGReadOnlyTransaction> transaction_;
};
