// Declaring interfaces. Operations stand in slot order and answer E_NOTIMPL by default, so that an implementer
// writes only what it answers.
//
//   ZEK_HANDLES(ZEKIANXFreeState)                    // declares the class and ZEKIANXFreeState_var
//   class ZEKIANXFreeState : public ZEKBaseUnknown {
//     ZEK_INTERFACE(ZEKIANXFreeState)                // with a published identifier: ZEK_INTERFACE(Name, "{...}")
//     ZEK_UNNAMED_SLOTS(16)                          // Slot16()
//     virtual HRESULT GetFreeState(int*) { return E_NOTIMPL; }
//   };
#pragma once

#include <type_traits>

#include "platform/object/handle.h"

// Applies a macro to each of up to 64 arguments.
#define ZEK_FOR_EACH(Apply, ...) ZEK_RESCAN_(ZEK_FOR_EACH_STEP_(Apply, __VA_ARGS__, ))
#define ZEK_FOR_EACH_STEP_(Apply, first, ...) \
  Apply(first) __VA_OPT__(ZEK_FOR_EACH_AGAIN_ ZEK_PARENTHESES_(Apply, __VA_ARGS__))
#define ZEK_FOR_EACH_AGAIN_() ZEK_FOR_EACH_STEP_
#define ZEK_PARENTHESES_ ()
#define ZEK_RESCAN_(...) ZEK_RESCAN16_(ZEK_RESCAN16_(ZEK_RESCAN16_(__VA_ARGS__)))
#define ZEK_RESCAN16_(...) ZEK_RESCAN4_(ZEK_RESCAN4_(ZEK_RESCAN4_(ZEK_RESCAN4_(__VA_ARGS__))))
#define ZEK_RESCAN4_(...) ZEK_RESCAN1_(ZEK_RESCAN1_(ZEK_RESCAN1_(ZEK_RESCAN1_(__VA_ARGS__))))
#define ZEK_RESCAN1_(...) __VA_ARGS__

#define ZEK_HANDLE_(Name) \
  class Name;             \
  using Name##_var = Var<Name>;
#define ZEK_HANDLES(...) ZEK_FOR_EACH(ZEK_HANDLE_, __VA_ARGS__)

#define ZEK_UNNAMED_SLOT_(slot) \
  virtual HRESULT Slot##slot() { return E_NOTIMPL; }
#define ZEK_UNNAMED_SLOTS(...) ZEK_FOR_EACH(ZEK_UNNAMED_SLOT_, __VA_ARGS__)

namespace qrv::internal {

template <class Interface>
ZEKMetaClass* DefineInterface(const char* framework) {
  using Root = std::conditional_t<std::is_base_of_v<ZEKBaseUnknown, Interface>, ZEKBaseUnknown, IUnknown>;
  return fct_InitMetaObjectItf(Interface::kIID, Root::MetaObject(), Interface::kName, framework);
}

}  // namespace qrv::internal

#define ZEK_INTERFACE_IDENTITY_(Name, published, ...) \
 public:                                              \
  static constexpr const char* kName = #Name;         \
  static constexpr IID kIID = IID::Of(#Name, published);

/// Opens the body of an interface; the second argument, if any, is its published identifier.
#define ZEK_INTERFACE(...) ZEK_INTERFACE_(__VA_ARGS__, "", )
#define ZEK_INTERFACE_(Name, ...)            \
  ZEK_INTERFACE_IDENTITY_(Name, __VA_ARGS__) \
  static ZEKMetaClass* MetaObject() { ZEK_RETURN_METAOBJECT(qrv::internal::DefineInterface<Name>("")) }

/// Opens the body of an interface whose metaobject the light model module defines.
#define ZEK_MODULE_INTERFACE(Name, published) \
  ZEK_INTERFACE_IDENTITY_(Name, published, )  \
  ZEK_MODULE_API static ZEKMetaClass* MetaObject();

/// An interface without operations, with its handle: answering it classifies the object.
#define ZEK_MARKER_INTERFACE(Name)     \
  ZEK_HANDLE_(Name)                    \
  class Name : public ZEKBaseUnknown { \
    ZEK_INTERFACE(Name)                \
  };
