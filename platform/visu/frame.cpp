/*
 * Tracks the current layout in one pointer, which stays right only if layouts end in reverse
 * order.
 */
#include "platform/visu/frame.h"

#include <utility>

namespace {

ZEKFrmLayout* current_layout = nullptr;

}  // namespace

ZEKFrmLayout::ZEKFrmLayout() : previous_(std::exchange(current_layout, this)) {}

ZEKFrmLayout::~ZEKFrmLayout() { current_layout = previous_; }

ZEKFrmLayout* ZEKFrmLayout::GetCurrentLayout() { return current_layout; }
