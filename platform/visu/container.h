// Graphical-representation documents: trees of named containers, each with a stream, and the form that
// representations take in such a stream.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/interface.h"
#include "platform/visu/rep.h"

class ZEKStreamer;

/// A copy shares the children and the stream of its original.
class ZEK_PLATFORM_API ZEKHPRContainer {
 public:
  explicit ZEKHPRContainer(std::string_view name, int version = 0) : name_(name), version_(version) {}

  const std::string& GetName() const { return name_; }
  int GetVersion() const { return version_; }
  /// The first child of that name, which stays the container's; null when there is none.
  ZEKHPRContainer* GetChildContainer(std::string_view name) const;
  ZEKHPRContainer& AddChildContainer(std::string_view name, int version = 0);
  /// The container's own streamer; null until one is created.
  ZEKStreamer* GetStreamer() const { return streamer_.get(); }
  /// Gives the container a new, empty stream.
  ZEKStreamer& CreateStreamer();

 private:
  std::string name_;
  int version_;
  std::vector<std::shared_ptr<ZEKHPRContainer>> children_;
  std::shared_ptr<ZEKStreamer> streamer_;
};

ZEK_HANDLES(ZEKIHPRDocument, ZEKProtocolDmuStream)

class ZEKIHPRDocument : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIHPRDocument)
  /// The caller's own access to a top container; null when there is none, or unless `open` is set.
  virtual std::unique_ptr<ZEKHPRContainer> GetContainer(std::string_view /*name*/, int /*open*/) { return nullptr; }
};

/// A document held in memory.
class ZEK_PLATFORM_API ZEKHPRDocument : public Object<ZEKIHPRDocument> {
  ZEK_DECLARE_CLASS(ZEKHPRDocument)
  ZEKHPRContainer& AddContainer(std::string_view name, int version = 0) {
    return top_.AddChildContainer(name, version);
  }
  std::unique_ptr<ZEKHPRContainer> GetContainer(std::string_view name, int open) override;

 private:
  ZEKHPRContainer top_{""};
};

/// Reads the stream form of one class of representations: a length, then that many scene-graph bytes.
class ZEKProtocolDmuStream : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKProtocolDmuStream)
  /// The representation at the streamer's position; empty when it is cut, garbled or of another class.
  virtual Ref<ZEKRep> ReadRep(ZEKStreamer& /*streamer*/) { return nullptr; }
};

class ZEK_PLATFORM_API ZEKVizBaseCodeExtension {
 public:
  /// `GetExt(ZEKProtocolDmuStream::kIID, "ZEK3DBagRep")`; empty for another protocol or an unknown class.
  static ZEKProtocolDmuStream_var GetExt(const IID& protocol, std::string_view class_name);
};

/// Gives the container a new stream: the count, one offset per entry, and at each offset the class name and the
/// stream form. A null entry is written as an empty representation. E_FAIL, with nothing changed, for too deep a tree.
ZEK_PLATFORM_API HRESULT ZEKWriteRepContainer(const list<ZEKRep>& reps, ZEKHPRContainer& container);
