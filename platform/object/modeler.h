// The state behind metaobjects and the dictionary. Only the sources of this folder include it.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/object/dictionary.h"
#include "platform/object/module.h"

namespace qrv::internal {

/// The bindings of one class by interface identifier. It never changes, so a query reads it without a lock.
class BindingTable {
 public:
  struct Binding {
    IID iid;
    ZEKBindingCreator creator = nullptr;
    ZEKConditionFunction condition = nullptr;
  };

  /// Of two bindings of one interface, the later holds.
  explicit BindingTable(const std::vector<Binding>& bindings);

  const Binding* Find(const IID& iid) const {
    const Binding& slot = slots_[SlotOf(iid)];
    return slot.creator != nullptr ? &slot : nullptr;
  }

 private:
  std::size_t SlotOf(const IID& iid) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = (iid.Data1 ^ iid.Data3) & mask;
    while (slots_[at].creator != nullptr && slots_[at].iid != iid) at = (at + 1) & mask;
    return at;
  }

  std::vector<Binding> slots_;
};

/// Every member but the static ones is used under the initialisation lock.
class Modeler {
 public:
  struct NamedCondition {
    const ZEKMetaClass* late_type;
    IID iid;
    std::string module;
    std::string function;
  };

  static Modeler& Instance();
  /// Returns once every module announced so far is registered, whichever thread does the work.
  static void RegisterNewModules() {
    if (last_announced.load() != last_registered_.load()) Instance().RunRegistrations();
  }
  static const BindingTable& BindingsOf(const ZEKMetaClass& object_class) {
    RegisterNewModules();
    const BindingTable* table = object_class.bindings_.load(std::memory_order_acquire);
    return table != nullptr ? *table : Instance().BuildBindings(object_class);
  }

  ZEKMetaClass& Find(std::string_view name);
  /// Completes the metaobject; false when it was defined before.
  static bool Define(ZEKMetaClass& meta, const IID& id, ENUMTypeOfClass kind, const ZEKMetaClass* base,
                     const char* framework, std::size_t size);
  /// Makes room for `count` more late types, so that adding them cannot fail.
  static void ReserveLateTypes(ZEKMetaClass& meta, std::size_t count);
  /// Makes the next query of every class see the dictionary as it is now.
  void ForgetBindingTables();

  static inline constinit std::atomic<const ZEKOMModule*> last_announced{nullptr};

  std::recursive_mutex lock;
  std::vector<ZEKBindingEntry> bindings;
  std::vector<NamedCondition> conditions;
  std::vector<std::pair<IID, const ZEKMetaClass*>> interfaces;
  std::map<std::string, ZEKComponentCreator, std::less<>> creators;

 private:
  /// A binding, and the condition that dictionary data names for it.
  struct Offer {
    BindingTable::Binding binding;
    std::optional<NamedCondition> named;
  };

  void RunRegistrations();
  const BindingTable& BuildBindings(const ZEKMetaClass& object_class);
  /// Those of base classes first.
  std::vector<Offer> OffersTo(const ZEKMetaClass& object_class) const;
  std::optional<NamedCondition> ConditionFor(const ZEKMetaClass& object_class, const IID& iid) const;

  static inline constinit std::atomic<const ZEKOMModule*> last_registered_{nullptr};
  std::size_t revision_ = 0;  // of the dictionary
  bool registering_ = false;
  std::map<std::string, std::unique_ptr<ZEKMetaClass>, std::less<>> classes_;
  std::vector<const ZEKMetaClass*> classes_with_table_;
  // Outdated tables stay: another thread may still be reading one.
  std::vector<std::unique_ptr<BindingTable>> tables_;
};

}  // namespace qrv::internal
