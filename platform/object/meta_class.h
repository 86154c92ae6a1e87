// Metaobjects: the object modeler's description of a class, an interface or a binding. Each is made once, under the
// initialisation lock, and lives as long as the process.
#pragma once

#include <atomic>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/export.h"
#include "platform/object/iid.h"

enum class ENUMTypeOfClass {
  Undefined = 0,           ///< a late type that has been named, but whose class has not been used yet
  Component = 1,           ///< an object of its own
  DataExtension = 2,       ///< one instance per extended object
  CodeExtension = 3,       ///< no fields; each operation runs on an instance made on the stack
  StatelessExtension = 4,  ///< no state of the object's; kept per object like a data extension
  Interface = 5,
  Tie = 6,         ///< a binding made anew for every request
  ChainedTie = 7,  ///< a binding made once per object
};

namespace qrv::internal {
class Modeler;
class BindingTable;
}  // namespace qrv::internal

class ZEK_PLATFORM_API ZEKMetaClass {
 public:
  ZEKMetaClass(const ZEKMetaClass&) = delete;
  ZEKMetaClass& operator=(const ZEKMetaClass&) = delete;

  /// The name of what is described.
  const char* IsA() const { return name_.c_str(); }
  const IID& GetClassId() const { return id_; }
  ENUMTypeOfClass GetTypeOfClass() const { return kind_; }
  const ZEKMetaClass* GetBase() const { return base_; }
  /// The module of a class, the framework of an interface.
  const char* GetFramework() const { return framework_.c_str(); }
  std::size_t GetSize() const { return size_; }
  /// The late types of a class, the main one first.
  const std::vector<const ZEKMetaClass*>& GetLateTypes() const { return late_types_; }

  /// Whether this is the class, or derives from it.
  bool IsAKindOf(std::string_view name) const;
  bool IsAKindOf(const ZEKMetaClass* other) const;

  /// Declares that the class extends one more late type.
  void SetExtensionOf(const ZEKMetaClass* late_type);

 private:
  friend class qrv::internal::Modeler;
  explicit ZEKMetaClass(std::string_view name) : name_(name), id_(IID::FromName(name)) {}

  std::string name_;
  IID id_;
  ENUMTypeOfClass kind_ = ENUMTypeOfClass::Undefined;
  const ZEKMetaClass* base_ = nullptr;
  std::string framework_;
  std::size_t size_ = 0;
  std::vector<const ZEKMetaClass*> late_types_;
  // What the dictionary offers to objects of this class; null until the first query after a change.
  mutable std::atomic<const qrv::internal::BindingTable*> bindings_{nullptr};
};

namespace qrv::internal {

/// Holds the object modeler's initialisation lock, which a thread may take again.
class ZEK_PLATFORM_API om_guard {
 public:
  om_guard();
  ~om_guard();
  om_guard(const om_guard&) = delete;
  om_guard& operator=(const om_guard&) = delete;
};

/// The metaobject of a name. A name that no class has defined yet gets one that its class completes later.
ZEK_PLATFORM_API ZEKMetaClass* fct_FindMetaObject(std::string_view name);

/// Defines a class, or finds it again. Without late types a class is its own.
ZEK_PLATFORM_API ZEKMetaClass* fct_RetrieveMetaObject(const char* name, ENUMTypeOfClass kind, const ZEKMetaClass* base,
                                                      std::initializer_list<const char*> late_types, const char* module,
                                                      std::size_t size);

/// Defines an interface, or finds it again.
ZEK_PLATFORM_API ZEKMetaClass* fct_InitMetaObjectItf(const IID& iid, const ZEKMetaClass* base, const char* name,
                                                     const char* framework);

/// Defines the binding of an interface on a class, named "TIE" + interface + class, or finds it again.
ZEK_PLATFORM_API ZEKMetaClass* Tie_InitMetaObject(const ZEKMetaClass* interface, const ZEKMetaClass* bound_class,
                                                  ENUMTypeOfClass kind);

/// The static pointer to a metaobject. Unlike a guarded local static it has no lock of its own, which could
/// deadlock against the initialisation lock.
class ZEK_PLATFORM_API MetaObjectCache {
 public:
  ZEKMetaClass* Get(ZEKMetaClass* (*define)()) {
    ZEKMetaClass* known = meta_.load(std::memory_order_acquire);
    return known != nullptr ? known : DefineOnce(define);
  }

 private:
  ZEKMetaClass* DefineOnce(ZEKMetaClass* (*define)());

  std::atomic<ZEKMetaClass*> meta_{nullptr};
};

}  // namespace qrv::internal

/// The body of a `MetaObject` accessor: evaluates the definition once.
#define ZEK_RETURN_METAOBJECT(...)                       \
  static constinit qrv::internal::MetaObjectCache cache; \
  return cache.Get([] { return __VA_ARGS__; });

/// The build names each library; a program has no name of its own.
#ifndef ZEK_MODULE_NAME
#define ZEK_MODULE_NAME ""
#endif
