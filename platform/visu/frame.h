// The application frame: the layout, its windows and their viewers. A batch program has no layout.
//
//   ZEKFrmLayout layout;                       // current while it lives
//   ZEKFrmWindow& window = layout.AddWindow();
//   window.CreateViewer().GetSupport().SetBackgroundColor(0.2F, 0.4F, 1.0F);
//   layout.SetCurrentWindow(&window);
#pragma once

#include <memory>
#include <vector>

#include "platform/visu/vis_manager.h"

/// The surface that a viewer draws on. Colours run from 0 to 1.
class ZEKSupport {
 public:
  void GetBackgroundColor(float& red, float& green, float& blue) const {
    red = red_;
    green = green_;
    blue = blue_;
  }
  void SetBackgroundColor(float red, float green, float blue) {
    red_ = red;
    green_ = green;
    blue_ = blue;
  }

 private:
  float red_ = 0, green_ = 0, blue_ = 0;
};

class ZEKViewer {
 public:
  ZEKSupport& GetSupport() { return support_; }
  ZEK3DViewpoint& GetMain3DViewpoint() const { return *viewpoint_; }

 private:
  ZEKSupport support_;
  Ref<ZEK3DViewpoint> viewpoint_ = Make<ZEK3DViewpoint>();
};

class ZEKFrmWindow {
 public:
  /// Null until one is created.
  ZEKViewer* GetViewer() const { return viewer_.get(); }
  ZEKViewer& CreateViewer() { return *(viewer_ = std::make_unique<ZEKViewer>()); }

 private:
  std::unique_ptr<ZEKViewer> viewer_;
};

/// Owns its windows. Layouts nest: each is the current one from its construction to its end.
class ZEK_PLATFORM_API ZEKFrmLayout {
 public:
  ZEKFrmLayout();
  ZEKFrmLayout(const ZEKFrmLayout&) = delete;
  ZEKFrmLayout& operator=(const ZEKFrmLayout&) = delete;
  ~ZEKFrmLayout();

  /// Null when there is none.
  static ZEKFrmLayout* GetCurrentLayout();

  /// A new window without viewer; it does not become current.
  ZEKFrmWindow& AddWindow() { return *windows_.emplace_back(std::make_unique<ZEKFrmWindow>()); }
  const std::vector<std::unique_ptr<ZEKFrmWindow>>& GetWindowList() const { return windows_; }
  /// Null when no window has the focus.
  ZEKFrmWindow* GetCurrentWindow() const { return current_window_; }
  void SetCurrentWindow(ZEKFrmWindow* window) { current_window_ = window; }

 private:
  ZEKFrmLayout* previous_;
  std::vector<std::unique_ptr<ZEKFrmWindow>> windows_;
  ZEKFrmWindow* current_window_ = nullptr;
};
