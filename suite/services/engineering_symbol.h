#pragma once

#include <utility>

#include "platform/object/object.h"

/// A symbol of a font, such as a size modifier. Lists hold it as an object: get it back with `ZEKSysDynamicCast`.
class ZEK_SUITE_API ZEKANXEngineeringSymbol : public ZEKObject {
  ZEK_DECLARE_CLASS(ZEKANXEngineeringSymbol)
  /// The light document keeps the font and the name; it has no place for the description.
  ZEKANXEngineeringSymbol(ZEKUnicodeString font, ZEKUnicodeString description, ZEKUnicodeString name)
      : font_(std::move(font)), description_(std::move(description)), name_(std::move(name)) {}

  HRESULT GetEngineeringSymbolInfo(ZEKUnicodeString& font, ZEKUnicodeString& description, ZEKUnicodeString& name) const;

 private:
  ZEKUnicodeString font_, description_, name_;
};
