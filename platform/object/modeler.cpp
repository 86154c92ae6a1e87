#include "platform/object/modeler.h"

#include <algorithm>
#include <bit>
#include <memory>

#include "platform/foundation/log.h"

namespace qrv::internal {
namespace {

int Never(ZEKBaseUnknown* /*object*/, const IID& /*iid*/) { return 0; }

bool Serves(const ZEKMetaClass& bound_class, const ZEKMetaClass* late_type) {
  if (bound_class.GetTypeOfClass() == ENUMTypeOfClass::Component) return &bound_class == late_type;
  const auto& late_types = bound_class.GetLateTypes();
  return std::find(late_types.begin(), late_types.end(), late_type) != late_types.end();
}

ZEKConditionFunction FindCondition(const Modeler::NamedCondition& named) {
  if (void* function = ZEKFindModuleSymbol(named.module, named.function)) {
    return reinterpret_cast<ZEKConditionFunction>(function);
  }
  ZEKErrorLog("No condition function " + named.function + " in " + named.module + "\n");
  return Never;
}

}  // namespace

BindingTable::BindingTable(const std::vector<Binding>& bindings) : slots_(std::bit_ceil(3 * bindings.size() + 1)) {
  for (const Binding& binding : bindings) slots_[SlotOf(binding.iid)] = binding;
}

Modeler& Modeler::Instance() {
  // Never destroyed: objects that end during the exit of the process still need their metaobjects.
  static auto* const modeler = new Modeler;
  return *modeler;
}

ZEKMetaClass& Modeler::Find(std::string_view name) {
  auto found = classes_.find(name);
  if (found == classes_.end()) {
    // Made first, so that the map takes it over only once its entry exists.
    std::unique_ptr<ZEKMetaClass> made(new ZEKMetaClass(name));
    found = classes_.emplace(name, std::move(made)).first;
  }
  return *found->second;
}

bool Modeler::Define(ZEKMetaClass& meta, const IID& id, ENUMTypeOfClass kind, const ZEKMetaClass* base,
                     const char* framework, std::size_t size) {
  if (meta.kind_ != ENUMTypeOfClass::Undefined) return false;
  meta.id_ = id;
  meta.kind_ = kind;
  meta.base_ = base;
  meta.framework_ = framework;
  meta.size_ = size;
  return true;
}

void Modeler::ReserveLateTypes(ZEKMetaClass& meta, std::size_t count) {
  meta.late_types_.reserve(meta.late_types_.size() + count);
}

void Modeler::ForgetBindingTables() {
  for (const ZEKMetaClass* object_class : classes_with_table_) object_class->bindings_.store(nullptr);
  classes_with_table_.clear();
  ++revision_;
}

void Modeler::RunRegistrations() {
  const om_guard guard;
  if (registering_) return;
  registering_ = true;
  // A registration that runs out of memory leaves its module unregistered, to be registered again by the next call.
  struct Done {
    bool& registering;
    ~Done() { registering = false; }
  } const done{registering_};
  // A module counts as registered only after its whole table, so other threads wait instead of seeing half of one.
  while (last_announced.load() != last_registered_.load()) {
    const ZEKOMModule* module = last_announced.load();
    while (module->GetPrevious() != last_registered_.load()) module = module->GetPrevious();
    for (const ZEKOMRegistration* entry = module->GetInfo().begin; entry != module->GetInfo().end; ++entry) {
      if (*entry != nullptr) (*entry)();
    }
    last_registered_.store(module);
  }
}

std::optional<Modeler::NamedCondition> Modeler::ConditionFor(const ZEKMetaClass& object_class, const IID& iid) const {
  for (const NamedCondition& named : conditions) {
    if (named.iid == iid && object_class.IsAKindOf(named.late_type)) return named;
  }
  return std::nullopt;
}

std::vector<Modeler::Offer> Modeler::OffersTo(const ZEKMetaClass& object_class) const {
  std::vector<const ZEKMetaClass*> bases_first;
  for (auto* level = &object_class; level != nullptr; level = level->GetBase()) {
    bases_first.insert(bases_first.begin(), level);
  }
  std::vector<Offer> offers;
  for (const ZEKMetaClass* level : bases_first) {
    for (const ZEKBindingEntry& entry : bindings) {
      if (!Serves(*entry.bound_class, level)) continue;
      const IID& iid = entry.interface->GetClassId();
      offers.push_back({{iid, entry.creator, entry.condition}, ConditionFor(object_class, iid)});
    }
  }
  return offers;
}

const BindingTable& Modeler::BuildBindings(const ZEKMetaClass& object_class) {
  std::unique_lock guard(lock);
  const std::size_t revision = revision_;
  const std::vector<Offer> offers = OffersTo(object_class);

  // Finding a function waits for the loader, where another thread's library may be waiting for this lock.
  guard.unlock();
  std::vector<BindingTable::Binding> offered;
  for (const Offer& offer : offers) {
    offered.push_back(offer.binding);
    if (offer.named) offered.back().condition = FindCondition(*offer.named);
  }
  guard.lock();

  // A class is given its table only once it is listed among those whose tables are forgotten.
  classes_with_table_.reserve(classes_with_table_.size() + 1);
  const BindingTable& table = *tables_.emplace_back(std::make_unique<BindingTable>(offered));
  if (revision == revision_) {
    classes_with_table_.push_back(&object_class);
    object_class.bindings_.store(&table, std::memory_order_release);
  }
  return table;
}

}  // namespace qrv::internal
