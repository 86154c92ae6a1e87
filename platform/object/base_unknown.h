// The two roots of every interface.
#pragma once

#include <cstdint>

#include "platform/foundation/result.h"
#include "platform/object/meta_class.h"

/// Slots 0 to 2. Counts are not atomic: an object belongs to one thread at a time.
class ZEK_PLATFORM_API IUnknown {
 public:
  static constexpr IID kIID = IID::Parse("{00000000-0000-0000-C000-000000000046}");
  static ZEKMetaClass* MetaObject();

  /// Hands out a counted pointer to the interface. E_NOINTERFACE, the output untouched, when it is not answered.
  virtual HRESULT QueryInterface(const IID& iid, void** answer) = 0;
  virtual std::uint32_t AddRef() = 0;
  virtual std::uint32_t Release() = 0;

 protected:
  ~IUnknown() = default;
};

/// Slots 0 to 15. It holds no data, so that one object may derive from several interfaces; objects derive from it
/// through `ZEKObject` or `Object`, extensions and bindings through the templates of "binding.h".
class ZEK_PLATFORM_API ZEKBaseUnknown : public IUnknown {
 public:
  static constexpr IID kIID = IID::FromName("ZEKBaseUnknown");
  static ZEKMetaClass* MetaObject();

  /// Late-bound calls: no object here offers them.
  virtual HRESULT GetTypeInfoCount(unsigned int*) { return E_NOTIMPL; }
  virtual HRESULT GetTypeInfo(unsigned int, void**) { return E_NOTIMPL; }
  virtual HRESULT GetIDsOfNames(const wchar_t* const*, unsigned int, int*) { return E_NOTIMPL; }
  virtual HRESULT Invoke(int, void*, void*) { return E_NOTIMPL; }

  /// The query by metaobject: the counted answer, or null.
  virtual IUnknown* QueryInterfaceOf(const ZEKMetaClass& interface);
  virtual ~ZEKBaseUnknown();
  virtual ZEKMetaClass* GetMetaObject() const = 0;
  /// The name of the class, extension or binding.
  virtual const char* IsA() const;
  /// Whether this, or the object behind it, is of the named class or derives from it.
  virtual bool IsAKindOf(const char* name) const;
  /// The identity of the object behind this interface, not counted; null for an extension without object.
  virtual ZEKBaseUnknown* GetImpl() const = 0;
  virtual bool IsNull() const;
  /// 1 when both lead to the same object, else 0.
  virtual int IsEqual(const ZEKBaseUnknown* other) const;
  virtual HRESULT ChangeComponentState(int, int) { return E_NOTIMPL; }
};

inline constexpr IID CLSID_ZEKBaseUnknown = ZEKBaseUnknown::kIID;

/// The identity of the object behind any interface, not counted; null for null.
ZEK_PLATFORM_API ZEKBaseUnknown* IdentityOf(IUnknown* object);

/// Whether both lead to the same object. Null is the same as nothing.
inline bool ZEKComCmp(IUnknown* a, IUnknown* b) { return a != nullptr && IdentityOf(a) == IdentityOf(b); }

/// The object behind an interface as a `Class`, not counted; null when it is of another class.
template <class Class>
Class* ZEKSysDynamicCast(IUnknown* object);
