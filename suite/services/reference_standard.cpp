#include "suite/services/reference_standard.h"

ZEK_DEFINE_CLASS(ZEKANXAnnotSetReferenceStd, ZEKObject)

void ZEKANXAnnotSetReferenceStd::GetStandard(ZEKUnicodeString& code, ZEKUnicodeString& year,
                                             ZEKUnicodeString& title) const {
  code = code_;
  year = year_;
  title = title_;
}
