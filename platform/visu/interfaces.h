// What an object answers in order to be shown and selected.
#pragma once

#include "platform/object/interface.h"

class ZEKPathElement;
class ZEKRep;

ZEK_HANDLES(ZEKI3DGeoVisu, ZEKIVisProperties, ZEKIBuildPath)

class ZEKI3DGeoVisu : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKI3DGeoVisu)
  /// The object's own 3D representation, not counted; null when it has none.
  virtual ZEKRep* GetRep() { return nullptr; }
  ZEK_UNNAMED_SLOTS(17, 18, 19, 20, 21, 22, 23)
  /// The same, for an object that builds its representation only when this is asked.
  virtual ZEKRep* GetRepAt24() { return GetRep(); }
};

class ZEKVisPropertiesValues {
 public:
  static constexpr int kShown = 0;
  static constexpr int kHidden = 1;
  int GetShowAttr() const { return show_; }
  void SetShowAttr(int show) { show_ = show; }

 private:
  int show_ = kShown;
};

class ZEKIVisProperties : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIVisProperties)
  /// The property type of the show attribute.
  static constexpr int kShowProperty = 7;
  /// Fills in the property of that type; the other arguments narrow it to a part of the object, 0 for the whole.
  virtual HRESULT GetProperties(ZEKVisPropertiesValues& /*values*/, int /*type*/, int /*geometry*/, int /*part*/,
                                int /*inherited*/) {
    return E_NOTIMPL;
  }
};

class ZEKIBuildPath : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIBuildPath)
  /// The selection path of the object, counted. `context`, which may be null, is the path under which it is seen.
  virtual HRESULT BuildPath(const ZEKPathElement* /*context*/, ZEKPathElement** /*path*/) { return E_NOTIMPL; }
};
