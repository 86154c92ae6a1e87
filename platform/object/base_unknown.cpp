/*
 * Answers questions of identity and class through the virtual GetImpl and GetMetaObject, so that
 * an interface can speak for the object behind it.
 */
#include "platform/object/base_unknown.h"

using qrv::internal::fct_InitMetaObjectItf;

ZEKMetaClass* IUnknown::MetaObject(){
    ZEK_RETURN_METAOBJECT(fct_InitMetaObjectItf(kIID, nullptr, "IUnknown", ZEK_MODULE_NAME))}

ZEKMetaClass* ZEKBaseUnknown::MetaObject(){
    ZEK_RETURN_METAOBJECT(fct_InitMetaObjectItf(kIID, IUnknown::MetaObject(), "ZEKBaseUnknown", ZEK_MODULE_NAME))}

ZEKBaseUnknown::~ZEKBaseUnknown() = default;

IUnknown* ZEKBaseUnknown::QueryInterfaceOf(const ZEKMetaClass& interface) {
  // Stays null when the query fails, which leaves the output untouched.
  void* answer = nullptr;
  QueryInterface(interface.GetClassId(), &answer);
  return static_cast<IUnknown*>(answer);
}

const char* ZEKBaseUnknown::IsA() const { return GetMetaObject()->IsA(); }

bool ZEKBaseUnknown::IsAKindOf(const char* name) const {
  if (name == nullptr) return false;
  const ZEKBaseUnknown* object = GetImpl();
  // A binding or extension has a metaobject of its own, so the object's is asked as well when
  // there is one.
  return GetMetaObject()->IsAKindOf(name) || (object != nullptr && object->GetMetaObject()->IsAKindOf(name));
}

bool ZEKBaseUnknown::IsNull() const { return GetImpl() == nullptr; }

// An interface with no object behind it equals nothing, not even itself.
int ZEKBaseUnknown::IsEqual(const ZEKBaseUnknown* other) const {
  return other != nullptr && !IsNull() && GetImpl() == other->GetImpl() ? 1 : 0;
}

ZEKBaseUnknown* IdentityOf(IUnknown* object) {
  void* answer = nullptr;
  if (object == nullptr || FAILED(object->QueryInterface(ZEKBaseUnknown::kIID, &answer))) return nullptr;
  // The caller's interface keeps the object alive.
  auto* identity = static_cast<ZEKBaseUnknown*>(answer);
  // Gives back the count that the query added, so callers must not release the result.
  identity->Release();
  return identity;
}
