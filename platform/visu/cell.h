// Cells: the topological identity of what the user picks.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/object/interface.h"
#include "platform/object/object.h"

/// Where a walk over the children of a cell stands.
struct ZEKSGCellIterator {
  std::size_t next = 0;
  bool open = false;
};

ZEK_HANDLES(IVisSGCell)
class IVisSGCell : public IUnknown {
  ZEK_INTERFACE(IVisSGCell)
  static constexpr int kGroup = 1;
  static constexpr int kElementary = 2;
  /// The category of the ids that geometric paths are made of.
  static constexpr int kGeometricIds = 2;

  ZEK_UNNAMED_SLOTS(3)
  /// `kGroup`, `kElementary`, or another value for a cell that is no geometry.
  virtual int GetKind() = 0;
  /// E_FAIL, the output untouched, when the cell has no id in that category.
  virtual HRESULT GetId(int category, int& id) = 0;
  virtual HRESULT BeginChildren(ZEKSGCellIterator& iterator) = 0;
  /// The next child, counted; E_FAIL after the last one.
  virtual HRESULT NextChild(ZEKSGCellIterator& iterator, IVisSGCell** child) = 0;
  virtual HRESULT EndChildren(ZEKSGCellIterator& iterator) = 0;

 protected:
  ~IVisSGCell() = default;
};

/// A cell with its geometric id.
ZEK_PLATFORM_API IVisSGCell_var ZEKCreateSGCell(int kind, int id, std::vector<IVisSGCell_var> children = {});

/// Primitives and representations hand out their cells only while the calling thread has a section open.
class ZEK_PLATFORM_API ZEKSGCompatibilitySection {
 public:
  /// With 0 the guard opens nothing.
  explicit ZEKSGCompatibilitySection(int open);
  ZEKSGCompatibilitySection(const ZEKSGCompatibilitySection&) = delete;
  ZEKSGCompatibilitySection& operator=(const ZEKSGCompatibilitySection&) = delete;
  ~ZEKSGCompatibilitySection();

  static bool IsOpen();

 private:
  bool was_open_;
};
