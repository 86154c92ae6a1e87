#include "suite/services/engineering_symbol.h"

ZEK_DEFINE_CLASS(ZEKANXEngineeringSymbol, ZEKObject)

HRESULT ZEKANXEngineeringSymbol::GetEngineeringSymbolInfo(ZEKUnicodeString& font, ZEKUnicodeString& description,
                                                          ZEKUnicodeString& name) const {
  font = font_;
  description = description_;
  name = name_;
  return S_OK;
}
