#pragma once

#include <utility>

#include "platform/object/object.h"

/// A standard that an annotation set refers to. Lists hold it as an object: get it back with `ZEKSysDynamicCast`.
class ZEK_SUITE_API ZEKANXAnnotSetReferenceStd : public ZEKObject {
  ZEK_DECLARE_CLASS(ZEKANXAnnotSetReferenceStd)
  ZEKANXAnnotSetReferenceStd(ZEKUnicodeString code, ZEKUnicodeString year, ZEKUnicodeString title)
      : code_(std::move(code)), year_(std::move(year)), title_(std::move(title)) {}

  void GetStandard(ZEKUnicodeString& code, ZEKUnicodeString& year, ZEKUnicodeString& title) const;

 private:
  ZEKUnicodeString code_, year_, title_;
};
