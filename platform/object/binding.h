// Extensions and bindings: how a class answers an interface for objects that know nothing of it.
//
//   class ZEKEANXLightTextContent : public DataExtension<> {
//     ZEK_CLASS(ZEKEANXLightTextContent, ZEKBaseUnknown, "ZEKANXLightANX")   // base metaobject, late types
//     static constexpr ENUMTypeOfClass kBindingKind = ENUMTypeOfClass::ChainedTie;
//     using Extension::Extension;
//     std::optional<ZEKUnicodeString> text;
//   };
//   struct TextContent : Tie<ZEKIANXTextContent, ZEKEANXLightTextContent> {
//     HRESULT GetTextContent(ZEKUnicodeString& text) override try {
//       const std::optional<ZEKUnicodeString>& kept = Target().text;
//       return kept ? Give(*kept, &text) : E_FAIL;
//     }
//     ZEK_BOUNDARY
//   };
//   ZEK_EXPORT_TIE(ZEKIANXTextContent, ZEKEANXLightTextContent, TextContent)
//
// Every operation is a public call, and so ends in a boundary (platform/object/boundary.h); the creators of bindings
// and components have theirs already.
// A binding keeps its object alive, an object owns its extensions, and an extension never counts its own object.
#pragma once

#include <type_traits>

#include "platform/object/allocator.h"
#include "platform/object/boundary.h"
#include "platform/object/dictionary.h"
#include "platform/object/module.h"
#include "platform/object/object.h"

/// A class that adds to another object. `Base` is `ZEKBaseUnknown`, or the interface for an adapter (BOA), whose
/// instance is itself the binding. Queries and counts go to the extended object; an instance made without one has
/// no identity, answers nothing and counts itself.
template <ENUMTypeOfClass Kind, class Base>
class Extension : public Base {
 public:
  static constexpr ENUMTypeOfClass kClassKind = Kind;
  /// A class whose bindings are made once per object declares this again as `ChainedTie`.
  static constexpr ENUMTypeOfClass kBindingKind = ENUMTypeOfClass::Tie;

  explicit Extension(ZEKObject* extended = nullptr) : extended_(extended) {}
  Extension(const Extension&) = delete;
  Extension& operator=(const Extension&) = delete;

  HRESULT QueryInterface(const IID& iid, void** answer) final {
    return extended_ != nullptr ? extended_->QueryInterface(iid, answer) : E_NOINTERFACE;
  }
  std::uint32_t AddRef() final { return extended_ != nullptr ? extended_->AddRef() : ++own_count_; }
  std::uint32_t Release() final {
    if (extended_ != nullptr) return extended_->Release();
    if (--own_count_ != 0) return own_count_;
    delete this;
    return 0;
  }
  ZEKBaseUnknown* GetImpl() const final { return extended_; }

 private:
  ZEKObject* extended_;
  std::uint32_t own_count_ = 1;
};

template <class Base = ZEKBaseUnknown>
using DataExtension = Extension<ENUMTypeOfClass::DataExtension, Base>;
using CodeExtension = Extension<ENUMTypeOfClass::CodeExtension, ZEKBaseUnknown>;
template <class Base = ZEKBaseUnknown>
using StatelessExtension = Extension<ENUMTypeOfClass::StatelessExtension, Base>;

/// The object's one instance of a data or stateless extension, made on first use; null when it cannot be made.
template <class Class>
Class* ExtensionOf(ZEKObject& object) {
  ZEKBaseUnknown* extension = object.FindAttachment(Class::MetaObject());
  if (extension == nullptr) {
    // An extension reads its object when it is made; one that met a failure of memory there would keep what it read
    // short for the rest of the object's life, so it is not kept, and the next query makes it again.
    const ZEKAllocationWatch watch;
    extension = ZEKAllocate<Class>(ZEKAllocationKind::Extension, &object);
    if (extension == nullptr) return nullptr;
    if (watch.Failed()) {
      delete extension;  // as the object would delete its attachment
      return nullptr;
    }
    object.Attach(Class::MetaObject(), extension);
  }
  return static_cast<Class*>(extension);
}

/// The stack context: a code extension lives for one operation, and ends with it however the operation ends.
struct Tie_StackCtx {
  template <class Class>
  static Class Run(ZEKObject& object) {
    return Class(&object);
  }
};

template <class Answers>
class Binding;

/// The base of what one binding answers. Derive from it, override the operations, and use `Target()`.
template <class BoundInterface, class BoundClass>
class Tie : public BoundInterface {
 public:
  using Interface = BoundInterface;
  using Class = BoundClass;

 protected:
  /// The instance that the operations run on: the component, the object's extension, or a code extension that
  /// lasts to the end of the expression.
  decltype(auto) Target() const {
    if constexpr (Class::kClassKind == ENUMTypeOfClass::CodeExtension) {
      return Tie_StackCtx::Run<Class>(*object_);
    } else {
      return *target_;
    }
  }
  /// The identity of the object that answers the interface through this binding; never null.
  ZEKBaseUnknown* Self() const { return object_; }

 private:
  template <class>
  friend class Binding;
  ZEKObject* object_ = nullptr;
  Class* target_ = nullptr;
};

namespace qrv::internal {

template <class Answers>
ZEKMetaClass* TieMetaObject() {
  ZEK_RETURN_METAOBJECT(
      Tie_InitMetaObject(Answers::Interface::MetaObject(), Answers::Class::MetaObject(), Answers::Class::kBindingKind))
}

/// The base operations that only an interface derived from `ZEKBaseUnknown` has.
template <class Answers, bool = std::is_base_of_v<ZEKBaseUnknown, Answers>>
class WithBaseOperations : public Answers {};

template <class Answers>
class WithBaseOperations<Answers, true> : public Answers {
 public:
  ZEKMetaClass* GetMetaObject() const final { return TieMetaObject<Answers>(); }
  ZEKBaseUnknown* GetImpl() const final { return this->Self(); }
};

}  // namespace qrv::internal

/// The binding that the object already keeps under a binding metaobject, or null.
inline ZEKBaseUnknown* Tie_Link(const ZEKObject& object, const ZEKMetaClass* binding) {
  return object.FindAttachment(binding);
}

/// A TIE binding: `Answers`, which derives from `Tie`, with the mechanics that all bindings share.
template <class Answers>
class Binding final : public qrv::internal::WithBaseOperations<Answers> {
  using Class = typename Answers::Class;
  static constexpr bool kChained = Class::kBindingKind == ENUMTypeOfClass::ChainedTie;

 public:
  static IUnknown* Create(ZEKBaseUnknown* interface, ZEKBaseUnknown* /*delegate*/) try {
    auto* object = static_cast<ZEKObject*>(interface != nullptr ? interface->GetImpl() : nullptr);
    if (object == nullptr) return nullptr;
    if constexpr (Class::kClassKind == ENUMTypeOfClass::Component) {
      if (!object->GetMetaObject()->IsAKindOf(Class::MetaObject())) return nullptr;
    }
    Class* target = TargetOf(*object);
    if (target == nullptr && Class::kClassKind != ENUMTypeOfClass::CodeExtension) return nullptr;
    Binding* binding =
        kChained ? Chained(*object, target) : ZEKAllocate<Binding>(ZEKAllocationKind::Binding, *object, target);
    if (binding == nullptr) return nullptr;
    binding->AddRef();
    return binding;
  }
  ZEK_BOUNDARY_AS(nullptr)

  HRESULT QueryInterface(const IID& iid, void** answer) override { return Bound()->QueryInterface(iid, answer); }
  std::uint32_t AddRef() override {
    if (count_ == 0) Bound()->AddRef();
    return ++count_;
  }
  std::uint32_t Release() override {
    if (--count_ != 0) return count_;
    ZEKObject* object = Bound();
    if constexpr (!kChained) delete this;
    object->Release();
    return 0;
  }

  /// Made by `Create` alone.
  Binding(ZEKObject& object, Class* target) {
    Links::object_ = &object;
    Links::target_ = target;
  }

 private:
  using Links = Tie<typename Answers::Interface, Class>;

  /// The instance that the operations run on; null for a code extension, which is made per operation, and when the
  /// extension cannot be made.
  static Class* TargetOf(ZEKObject& object) {
    if constexpr (Class::kClassKind == ENUMTypeOfClass::Component) {
      return static_cast<Class*>(&object);
    } else if constexpr (Class::kClassKind != ENUMTypeOfClass::CodeExtension) {
      return ExtensionOf<Class>(object);
    } else {
      return nullptr;
    }
  }

  /// A chained binding belongs to its object, and holds the object only while it has clients.
  static Binding* Chained(ZEKObject& object, Class* target) {
    if constexpr (kChained) {
      const ZEKMetaClass* meta = qrv::internal::TieMetaObject<Answers>();
      if (ZEKBaseUnknown* known = Tie_Link(object, meta)) return static_cast<Binding*>(known);
      auto* binding = ZEKAllocate<Binding>(ZEKAllocationKind::Binding, object, target);
      if (binding != nullptr) object.Attach(meta, binding);
      return binding;
    }
    return nullptr;
  }

  ZEKObject* Bound() const { return Links::object_; }

  std::uint32_t count_ = 0;
};

/// The counted adapter binding of an object: its extension of that class, or itself when it is that component.
template <class Interface, class Class>
IUnknown* ToCreateBOA(ZEKBaseUnknown* interface, ZEKBaseUnknown* /*delegate*/) try {
  ZEKObject* object = ObjectOf(interface);
  if (object == nullptr) return nullptr;
  if constexpr (Class::kClassKind == ENUMTypeOfClass::Component) {
    return Ref<Interface>(ZEKSysDynamicCast<Class>(object)).Detach();
  } else {
    return Ref<Interface>(ExtensionOf<Class>(*object)).Detach();
  }
}
ZEK_BOUNDARY_AS(nullptr)

/// Registers a binding that needs no exported creator.
template <class Answers>
HRESULT RegisterTie(ZEKConditionFunction condition = nullptr) {
  return ZEKFillDictionary::Register(Answers::Class::MetaObject(), Answers::Interface::MetaObject(),
                                     Binding<Answers>::Create, condition);
}

/// The module object of the library being built. A library that uses the macros below defines it.
const ZEKOMModule* ThisModule();

#define ZEK_EXPORT_BINDING_(Form, Interface, Class, ...)                                                               \
  extern "C" ZEK_EXPORT IUnknown* Create##Form##Interface##Class(ZEKBaseUnknown* object, ZEKBaseUnknown* delegate) {   \
    return __VA_ARGS__(object, delegate);                                                                              \
  }                                                                                                                    \
  const ZEKOMModule* Register##Form##Interface##Class() {                                                              \
    ZEKFillDictionary::Register(Class::MetaObject(), Interface::MetaObject(), Create##Form##Interface##Class, nullptr, \
                                1);                                                                                    \
    return ThisModule();                                                                                               \
  }

/// (interface, class, what it answers): exports `CreateTIE<interface><class>` and `TIE<interface><class>::MetaObject`,
/// and defines the registration function `RegisterTIE<interface><class>`.
#define ZEK_EXPORT_TIE(Interface, Class, ...)                                              \
  static_assert(std::is_base_of_v<Tie<Interface, Class>, __VA_ARGS__>);                    \
  struct TIE##Interface##Class {                                                           \
    ZEK_EXPORT static ZEKMetaClass* MetaObject();                                          \
  };                                                                                       \
  ZEKMetaClass* TIE                                                                        \
  ##Interface##Class::MetaObject() { return qrv::internal::TieMetaObject<__VA_ARGS__>(); } \
  ZEK_EXPORT_BINDING_(TIE, Interface, Class, Binding<__VA_ARGS__>::Create)

/// The same for an interface of which the class answers no operation.
#define ZEK_MARKER_TIE(Interface, Class) ZEK_EXPORT_TIE(Interface, Class, Tie<Interface, Class>)

/// Exports `CreateBOA<interface><class>` and defines `RegisterBOA<interface><class>`.
#define ZEK_EXPORT_BOA(Interface, Class) ZEK_EXPORT_BINDING_(BOA, Interface, Class, ToCreateBOA<Interface, Class>)

/// Defines `RegisterComponent<class>`, which offers the class for creation by its name.
#define ZEK_EXPORT_COMPONENT(Class)                                               \
  const ZEKOMModule* RegisterComponent##Class() {                                 \
    ZEKFillDictionary::RegisterFunctionCreation(#Class, CreateInstanceOf<Class>); \
    return ThisModule();                                                          \
  }
