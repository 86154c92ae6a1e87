#pragma once

#include <vector>

#include "platform/object/object.h"

/// Knows where the geometry of a source stands once it has been imported. The path-id services translate through it.
class ZEK_SUITE_API ZEKImportManager : public ZEKObject {
  ZEK_DECLARE_CLASS(ZEKImportManager)

  /// Records that what lies at `source`, with all below it, now lies at `target`.
  void AddImport(ZEKRawCollint source, ZEKRawCollint target);
  /// The path after the import with the longest source that begins it; the path itself when there is none.
  ZEKRawCollint Translate(const ZEKRawCollint& path) const;

 private:
  struct Import {
    ZEKRawCollint source, target;
  };
  std::vector<Import> imports_;
};
