// Objects: counted, with an identity, extended by whatever the dictionary binds to their class.
//
//   class Note : public Object<ZEKIAlias, ZEKIANXText> {   // answers these two itself
//     ZEK_CLASS(Note, ZEKObject)                           // the class name is the late type that extensions name
//     ZEKUnicodeString GetAlias() override { ... }
//   };
//   Ref<Note> note = Make<Note>();
#pragma once

#include <cstdint>

#include "platform/object/handle.h"

class ZEKObject;

namespace qrv::internal {

/// What the weak links to one object share.
class WeakAnchor {
 public:
  explicit WeakAnchor(ZEKObject* target) : object(target) {}
  void AddRef() { ++count_; }
  void Release() {
    if (--count_ == 0) delete this;
  }
  ZEKObject* object;

 private:
  std::uint32_t count_ = 1;
};

}  // namespace qrv::internal

/// The base of every object. It is born with one reference, its maker's: use `Make`, or keep it on the stack.
class ZEK_PLATFORM_API ZEKObject : public ZEKBaseUnknown {
 public:
  static constexpr ENUMTypeOfClass kClassKind = ENUMTypeOfClass::Component;
  static constexpr ENUMTypeOfClass kBindingKind = ENUMTypeOfClass::Tie;

  ZEKObject() = default;
  /// A copy is another object: it shares neither count nor extensions.
  ZEKObject(const ZEKObject& /*other*/) : ZEKBaseUnknown() {}
  ZEKObject& operator=(const ZEKObject& /*other*/) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
  ~ZEKObject() override;

  HRESULT QueryInterface(const IID& iid, void** answer) override;
  std::uint32_t AddRef() override { return ++count_; }
  std::uint32_t Release() override;
  ZEKMetaClass* GetMetaObject() const override { return MetaObject(); }
  ZEKBaseUnknown* GetImpl() const override { return const_cast<ZEKObject*>(this); }

  /// The extension or chained binding that the object keeps under a metaobject, or null.
  ZEKBaseUnknown* FindAttachment(const ZEKMetaClass* key) const;
  /// Keeps an extension or chained binding, made with `new`, until the object ends. When its record cannot be made
  /// it is freed, and std::bad_alloc passes.
  void Attach(const ZEKMetaClass* key, ZEKBaseUnknown* attachment);

 protected:
  /// The interface that the object answers itself, not counted; null leaves the query to the dictionary. Override it
  /// to hide an interface from some objects of a class.
  virtual IUnknown* FindOwnInterface(const IID& /*iid*/) { return nullptr; }

 private:
  template <class>
  friend class Weak;
  struct Attachment;

  qrv::internal::WeakAnchor* Anchor();
  void LetGo();

  std::uint32_t count_ = 1;
  Attachment* attachments_ = nullptr;
  Ref<qrv::internal::WeakAnchor> anchor_;
};

/// Adds interfaces that the object answers itself to a `Base` that derives from `ZEKObject`. Such an object has
/// several `ZEKBaseUnknown` bases: pass `object->GetImpl()`, or a handle, where a plain pointer is wanted.
template <class Base, class... Interfaces>
class Implements : public Base, public Interfaces... {
 public:
  using Base::Base;
  using Base::MetaObject;

  HRESULT QueryInterface(const IID& iid, void** answer) override { return ZEKObject::QueryInterface(iid, answer); }
  std::uint32_t AddRef() override { return ZEKObject::AddRef(); }
  std::uint32_t Release() override { return ZEKObject::Release(); }
  ZEKMetaClass* GetMetaObject() const override { return Base::GetMetaObject(); }
  const char* IsA() const override { return GetImpl()->ZEKBaseUnknown::IsA(); }
  bool IsAKindOf(const char* name) const override { return GetImpl()->ZEKBaseUnknown::IsAKindOf(name); }
  ZEKBaseUnknown* GetImpl() const override { return ZEKObject::GetImpl(); }
  int IsEqual(const ZEKBaseUnknown* other) const override { return GetImpl()->ZEKBaseUnknown::IsEqual(other); }

 protected:
  IUnknown* FindOwnInterface(const IID& iid) override {
    IUnknown* found = nullptr;
    (void)((iid == Interfaces::kIID && (found = static_cast<Interfaces*>(this), true)) || ...);
    return found != nullptr ? found : Base::FindOwnInterface(iid);
  }
};

template <class... Interfaces>
using Object = Implements<ZEKObject, Interfaces...>;

/// The object behind any interface, not counted.
inline ZEKObject* ObjectOf(IUnknown* object) { return static_cast<ZEKObject*>(IdentityOf(object)); }

template <class Class>
Class* ZEKSysDynamicCast(IUnknown* object) {
  static_assert(std::is_same_v<typename Class::DeclaredClass, Class>, "the class has no metaobject of its own");
  ZEKObject* found = ObjectOf(object);
  return found != nullptr && found->GetMetaObject()->IsAKindOf(Class::MetaObject()) ? static_cast<Class*>(found)
                                                                                    : nullptr;
}

/// A link that does not keep its object alive. `T` derives from `ZEKObject`.
template <class T = ZEKObject>
class Weak {
 public:
  Weak() = default;
  Weak(T* object) : anchor_(object != nullptr ? static_cast<ZEKObject*>(object)->Anchor() : nullptr) {}

  /// The object, not counted; null once it has ended.
  T* Get() const { return anchor_ ? static_cast<T*>(anchor_->object) : nullptr; }

 private:
  Ref<qrv::internal::WeakAnchor> anchor_;
};

#define ZEK_CLASS_ACCESSORS_(Name)                                   \
 public:                                                             \
  using DeclaredClass = Name;                                        \
  static const char* ClassName() { return MetaObject()->IsA(); }     \
  static const IID& ClassId() { return MetaObject()->GetClassId(); } \
  ZEKMetaClass* GetMetaObject() const override { return MetaObject(); }

#define ZEK_CLASS_METAOBJECT_(Name, Base, ...)                                                             \
  ZEK_RETURN_METAOBJECT(qrv::internal::fct_RetrieveMetaObject(#Name, Name::kClassKind, Base::MetaObject(), \
                                                              {__VA_ARGS__}, ZEK_MODULE_NAME, sizeof(Name)))

/// Opens the body of a class that one source file keeps to itself: (name, base class, late types...). The name is
/// the class's identity in the whole process, also in an anonymous namespace.
#define ZEK_CLASS(Name, ...) \
  ZEK_CLASS_ACCESSORS_(Name) \
  static ZEKMetaClass* MetaObject() { ZEK_CLASS_METAOBJECT_(Name, __VA_ARGS__, ) }

/// Opens the body of a class declared in a header; its source file holds `ZEK_DEFINE_CLASS`.
#define ZEK_DECLARE_CLASS(Name) \
  ZEK_CLASS_ACCESSORS_(Name)    \
  static ZEKMetaClass* MetaObject();

/// (name, base class, late types...)
#define ZEK_DEFINE_CLASS(Name, ...) \
  ZEKMetaClass* Name::MetaObject() { ZEK_CLASS_METAOBJECT_(Name, __VA_ARGS__, ) }
