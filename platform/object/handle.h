// Counted handles. `Ref<T>` holds the pointer it is given; `Var<I>` asks whatever it is given for the interface `I`.
//
//   if (ZEKIAlias_var alias{object}) name = alias->GetAlias();   // a query; not answering leaves it empty
//   ZEKIANXLightSet_var set;
//   light->GetLightSet(set.Out());                               // receives a counted pointer
//   return GiveInterface(set, output);                           // hands one out
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/foundation/collections.h"
#include "platform/foundation/error.h"
#include "platform/object/base_unknown.h"

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  /// Takes a reference of its own.
  Ref(T* object) : object_(object) {
    if (object_ != nullptr) object_->AddRef();
  }
  Ref(const Ref& other) : Ref(other.object_) {}
  Ref(Ref&& other) noexcept : object_(other.Detach()) {}
  template <class Derived, class = std::enable_if_t<std::is_convertible_v<Derived*, T*>>>
  Ref(const Ref<Derived>& other) : Ref(other.Get()) {}
  Ref& operator=(Ref other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  ~Ref() { Reset(); }

  /// Takes over a reference that the caller was given.
  static Ref Adopt(T* counted) {
    Ref handle;
    handle.object_ = counted;
    return handle;
  }

  T* Get() const { return object_; }
  operator T*() const { return object_; }
  /// Raises the null-handle error when the handle is empty.
  T* operator->() const {
    if (object_ == nullptr) ZEKNullHandleError::Raise();
    return object_;
  }
  T& operator*() const { return *operator->(); }

  void Reset() {
    if (T* held = Detach()) held->Release();
  }
  /// Gives the reference to the caller.
  [[nodiscard]] T* Detach() { return std::exchange(object_, nullptr); }
  /// The emptied handle as the output of an operation that hands out a counted pointer.
  T** Out() {
    Reset();
    return &object_;
  }
  /// The handle as an argument that the operation reads and may replace, such as a list to add to.
  T** InOut() { return &object_; }

 protected:
  T* object_ = nullptr;
};

/// `Var<ZEKBaseUnknown>` and `Var<IUnknown>` hold the object's identity, so equal objects give equal pointers.
template <class Interface>
class Var : public Ref<Interface> {
 public:
  Var() = default;
  Var(std::nullptr_t) {}
  template <class Source>
  Var(Source* source) {
    if (source == nullptr) return;
    if constexpr (std::is_convertible_v<Source*, Interface*> && !std::is_base_of_v<Interface, ZEKBaseUnknown>) {
      this->object_ = source;
      this->object_->AddRef();
    } else {
      void* answer = nullptr;
      if (SUCCEEDED(source->QueryInterface(Interface::kIID, &answer))) this->object_ = static_cast<Interface*>(answer);
    }
  }
  template <class Source>
  Var(const Ref<Source>& source) : Var(source.Get()) {}

  /// Takes over a reference that the caller was given.
  static Var Adopt(Interface* counted) {
    Var handle;
    handle.object_ = counted;
    return handle;
  }
};

using IUnknown_var = Var<IUnknown>;
using ZEKBaseUnknown_var = Var<ZEKBaseUnknown>;
using ZEKListValZEKBaseUnknown_var = ZEKListVal<ZEKBaseUnknown_var>;

/// Counted records, from position 0; the list holds one reference to each. An entry may be null.
template <class Record>
using ZEKVltList = std::vector<Ref<Record>>;

/// A new counted object, held by the handle alone.
template <class T, class... Arguments>
Ref<T> Make(Arguments&&... arguments) {
  return Ref<T>::Adopt(new T(std::forward<Arguments>(arguments)...));
}

/// Whether a pointer or a handle answers the interface.
template <class Interface, class Source>
bool Answers(const Source& source) {
  return Var<Interface>(source).Get() != nullptr;
}

/// Whether an object answers an interface that is only known at run time.
inline bool Answers(IUnknown* object, const IID& iid) {
  void* answer = nullptr;
  if (object == nullptr || FAILED(object->QueryInterface(iid, &answer))) return false;
  return Ref<IUnknown>::Adopt(static_cast<IUnknown*>(answer)) != nullptr;
}

/// Asks a pointer or a handle for the output's interface and hands the answer out, counted. E_FAIL without source
/// or output, else the result of the query.
template <class Source, class Interface>
HRESULT GiveInterface(const Source& source, Interface** output) {
  if (output == nullptr || !source) return E_FAIL;
  Var<Interface> answer(source);
  if (!answer) return E_NOINTERFACE;
  *output = answer.Detach();
  return S_OK;
}

/// The 1-based position of an object in a collection of identities, in constant time; 0 when it is absent or null.
inline int PositionOf(IUnknown* object, const ZEKRawCollPV& identities) {
  return identities.Locate(IdentityOf(object));
}
