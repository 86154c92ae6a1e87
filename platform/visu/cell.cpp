/*
 * Builds cells and lets callers walk their children through an iterator that the caller holds, so
 * walks over one cell don't disturb each other. A per-thread flag, set and restored by nested
 * guards, records whether a section is open; the cells themselves don't consult it.
 */
#include "platform/visu/cell.h"

#include <utility>

namespace {

thread_local bool section_is_open = false;

class ZEKSGCell : public Object<IVisSGCell> {
  ZEK_CLASS(ZEKSGCell, ZEKObject)
  ZEKSGCell(int kind, int id, std::vector<IVisSGCell_var> children)
      : kind_(kind), id_(id), children_(std::move(children)) {}

  int GetKind() override { return kind_; }
  HRESULT GetId(int category, int& id) override { return category == kGeometricIds ? Give(id_, &id) : E_FAIL; }
  HRESULT BeginChildren(ZEKSGCellIterator& iterator) override {
    iterator = {.next = 0, .open = true};
    return S_OK;
  }
  HRESULT NextChild(ZEKSGCellIterator& iterator, IVisSGCell** child) override {
    // Fails alike for a walk not begun, one already ended and one past the last child.
    if (!iterator.open || iterator.next >= children_.size()) return E_FAIL;
    return GiveInterface(children_[iterator.next++], child);
  }
  HRESULT EndChildren(ZEKSGCellIterator& iterator) override {
    return std::exchange(iterator.open, false) ? S_OK : E_FAIL;
  }

 private:
  int kind_;
  int id_;
  std::vector<IVisSGCell_var> children_;
};

}  // namespace

IVisSGCell_var ZEKCreateSGCell(int kind, int id, std::vector<IVisSGCell_var> children) {
  return Make<ZEKSGCell>(kind, id, std::move(children));
}

ZEKSGCompatibilitySection::ZEKSGCompatibilitySection(int open) : was_open_(section_is_open) {
  // 0 doesn't close a section that an outer guard has opened.
  if (open != 0) section_is_open = true;
}

ZEKSGCompatibilitySection::~ZEKSGCompatibilitySection() { section_is_open = was_open_; }

bool ZEKSGCompatibilitySection::IsOpen() { return section_is_open; }
