/*
 * Hands out the texts and representation of a default specification, the representation first so
 * that a failure leaves the texts unwritten.
 */
#include "suite/kernel/default_spec.h"

#include "platform/foundation/assertion.h"

ZEK_DEFINE_CLASS(ZEKANXLightDefaultSpec, ZEKObject)

HRESULT ZEKANXLightDefaultSpec::GetDefaultSpec(ZEKUnicodeString& type, ZEKUnicodeString& sub_type,
                                               ZEKUnicodeString& code, ZEKUnicodeString& value, ZEKRep** rep) const {
  ZEK_RETURN_IF_FAILED(Give(rep_.Get(), rep));
  type = type_;
  sub_type = sub_type_;
  code = code_;
  value = value_;
  return S_OK;
}
