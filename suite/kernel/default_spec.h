#pragma once

#include <utility>

#include "platform/object/object.h"
#include "platform/visu/rep.h"

/// One ISO default specification of a light set.
class ZEK_SUITE_API ZEKANXLightDefaultSpec : public ZEKObject {
  ZEK_DECLARE_CLASS(ZEKANXLightDefaultSpec)
  ZEKANXLightDefaultSpec(ZEKUnicodeString type, ZEKUnicodeString sub_type, ZEKUnicodeString code,
                         ZEKUnicodeString value, Ref<ZEKRep> rep = nullptr)
      : type_(std::move(type)),
        sub_type_(std::move(sub_type)),
        code_(std::move(code)),
        value_(std::move(value)),
        rep_(std::move(rep)) {}

  /// Only a size operator has a representation; it is not counted.
  HRESULT GetDefaultSpec(ZEKUnicodeString& type, ZEKUnicodeString& sub_type, ZEKUnicodeString& code,
                         ZEKUnicodeString& value, ZEKRep** rep) const;

 private:
  ZEKUnicodeString type_;
  ZEKUnicodeString sub_type_;
  ZEKUnicodeString code_;
  ZEKUnicodeString value_;
  Ref<ZEKRep> rep_;
};
