// The dictionary: which class answers which interface for which late type, under which condition, and which
// components can be created by name. Modules fill it through their registration tables.
#pragma once

#include <string_view>

#include "platform/object/allocator.h"
#include "platform/object/boundary.h"
#include "platform/object/handle.h"

/// Gives the counted binding of one interface on an object, or null. The second argument is always null here.
using ZEKBindingCreator = IUnknown* (*)(ZEKBaseUnknown* object, ZEKBaseUnknown* delegate);
/// Answers 1 when the object is to offer the interface, else 0.
using ZEKConditionFunction = int (*)(ZEKBaseUnknown* object, const IID& iid);
/// Gives a new counted component, or null.
using ZEKComponentCreator = ZEKBaseUnknown* (*)();

class ZEK_PLATFORM_API ZEKFillDictionary {
 public:
  /// Binds an interface: for the late types of an extension, or for a component class itself. A class's own
  /// binding holds over one of its base class, and a later registration over an earlier one.
  static HRESULT Register(const ZEKMetaClass* bound_class, const ZEKMetaClass* interface, ZEKBindingCreator creator,
                          ZEKConditionFunction condition = nullptr, int authorised = 1);
  /// Makes an interface known by its identifier.
  static HRESULT Register(const IID& iid, const ZEKMetaClass* interface);
  /// Names the creator of a component; null withdraws the name.
  static HRESULT RegisterFunctionCreation(std::string_view name, ZEKComponentCreator creator);
  /// Dictionary data: objects of the late type offer the interface only when the function that the module exports
  /// under that name agrees. When the function cannot be found they never do.
  static HRESULT AttachCondition(std::string_view late_type, const IID& iid, std::string_view module,
                                 std::string_view function);
};

/// One registered binding, as `ZEKDictionary::Bindings` lists it.
struct ZEKBindingEntry {
  const ZEKMetaClass* bound_class = nullptr;
  const ZEKMetaClass* interface = nullptr;
  ZEKBindingCreator creator = nullptr;
  ZEKConditionFunction condition = nullptr;
};

class ZEK_PLATFORM_API ZEKDictionary {
 public:
  /// The registered interface of an identifier, or null.
  static const ZEKMetaClass* FindInterface(const IID& iid);
  /// The creator registered under a name, or null.
  static ZEKComponentCreator FindCreator(std::string_view name);
  /// Every binding, in the order of registration.
  static std::vector<ZEKBindingEntry> Bindings();
};

/// Creates a component by name and hands out its interface, counted. On failure the output is untouched.
ZEK_PLATFORM_API HRESULT ZEKInstantiateComponent(std::string_view name, const IID& iid, void** component);

template <class Interface>
HRESULT ZEKInstantiateComponent(std::string_view name, Var<Interface>& component) {
  void* created = nullptr;
  const HRESULT result = ZEKInstantiateComponent(name, Interface::kIID, &created);
  if (SUCCEEDED(result)) component = Var<Interface>::Adopt(static_cast<Interface*>(created));
  return result;
}

/// The component of that name, or an empty handle.
template <class Interface>
Var<Interface> CreateComponent(std::string_view name) {
  Var<Interface> component;
  ZEKInstantiateComponent(name, component);
  return component;
}

/// The creator of a component class: a new instance with one reference, or null when it cannot be allocated.
template <class Class>
ZEKBaseUnknown* CreateInstanceOf() try {
  Class* created = ZEKAllocate<Class>(ZEKAllocationKind::Component);
  return created != nullptr ? created->GetImpl() : nullptr;
}
ZEK_BOUNDARY_AS(nullptr)
