/*
 * Keeps a process-wide registry of loaded components and answers questions about ids from it. A
 * ZEKPLMRegistration adds its component on construction and removes it on destruction; in between,
 * the space resolves the physical id to an interface, and the XmlId functions translate between
 * ids and exchange names. Identificators carry nothing but the number, so they may outlive their
 * component and then simply find no entry.
 */
#include "platform/plm/identification.h"

#include <cinttypes>
#include <cstdio>
#include <mutex>
#include <set>
#include <unordered_map>

#include "platform/object/object.h"

namespace {

/// The components that are loaded in the process.
class LoadedComponents {
 public:
  struct Entry {
    // Not counted: the registry does not keep a component alive, so the registration has to end no
    // later than the component.
    ZEKBaseUnknown* component = nullptr;
    ZEKUnicodeString xml_id;
  };

  /// Never destroyed: a component may be held by a static object that ends later.
  static LoadedComponents& Instance() {
    static auto* const instance = new LoadedComponents;
    return *instance;
  }

  // Ids count up from 1 and are not reused, so 0 stays free to mean no component and a stale id
  // cannot reach a newer one.
  ZEKPLMPhysicalId Add(const Entry& entry) {
    const std::lock_guard guard(lock_);
    entries_.emplace(++last_id_, entry);
    if (!entry.xml_id.IsEmpty()) bearers_[entry.xml_id].insert(last_id_);
    return {last_id_};
  }

  void Remove(ZEKPLMPhysicalId id) {
    const std::lock_guard guard(lock_);
    // The id must still be registered, because mapped() needs a node that extract found. That node
    // lives to the end of the statement, long enough for the lookup by its XmlId.
    const auto bearers = bearers_.find(entries_.extract(id.value).mapped().xml_id);
    // A component without an XmlId was never entered among the bearers.
    if (bearers == bearers_.end()) return;
    bearers->second.erase(id.value);
    // LastBearerOf reads the last element of a set unchecked, so no empty set may remain.
    if (bearers->second.empty()) bearers_.erase(bearers);
  }

  Entry Find(ZEKPLMPhysicalId id) {
    const std::lock_guard guard(lock_);
    const auto found = entries_.find(id.value);
    return found != entries_.end() ? found->second : Entry{};
  }

  ZEKPLMPhysicalId LastBearerOf(const ZEKUnicodeString& xml_id) {
    const std::lock_guard guard(lock_);
    const auto bearers = bearers_.find(xml_id);
    // The set is ordered and ids grow, so its last element is the latest registration. With
    // bearers 3 and 7 the answer is 7; once 7 is removed, it is 3 again.
    return {bearers != bearers_.end() ? *bearers->second.rbegin() : 0};
  }

 private:
  std::mutex lock_;
  std::uint64_t last_id_ = 0;
  std::unordered_map<std::uint64_t, Entry> entries_;
  std::unordered_map<ZEKUnicodeString, std::set<std::uint64_t>> bearers_;
};

class Identificator final : public Object<ZEKIAdpPLMIdentificator> {
 public:
  explicit Identificator(ZEKPLMPhysicalId id) : id_(id) {}
  ZEKPLMPhysicalId GetPhysicalId() const override { return id_; }

 private:
  ZEKPLMPhysicalId id_;
};

class Space final : public Object<ZEKIPLMSpace> {
  HRESULT Resolve(ZEKIAdpPLMIdentificator* identificator, const IID& iid, void** component) override {
    if (identificator == nullptr) return E_INVALIDARG;
    // An unknown id gives a blank entry, whose null component leads to E_FAIL.
    ZEKBaseUnknown* loaded = LoadedComponents::Instance().Find(identificator->GetPhysicalId()).component;
    return loaded != nullptr ? loaded->QueryInterface(iid, component) : E_FAIL;
  }
};

}  // namespace

ZEKUnicodeString ZEKPLMPhysicalId::ToString() const {
  if (value == 0) return {};
  // Sixteen digits and the terminating null. The value 255 gives "00000000000000FF".
  char digits[17];
  std::snprintf(digits, sizeof digits, "%016" PRIX64, value);
  return digits;
}

HRESULT ZEKPLMID::IsSimple(bool& is_simple, ZEKPLMID_Simple& simple) const {
  if (elements_.IsEmpty()) return E_FAIL;
  is_simple = Size() == 1;
  if (is_simple) simple = elements_[1];
  return S_OK;
}

HRESULT ZEKPLMID::GetElementAt(int position, ZEKPLMID_Simple& simple) const {
  return position >= 1 && position <= Size() ? Give(elements_[position], &simple) : E_FAIL;
}

ZEKPLMPhysicalId ZEKPLMID::GetPhysicalId() const { return Size() == 1 ? elements_[1].physical_id : ZEKPLMPhysicalId{}; }

HRESULT ZEKPLMID::GetAdpIdentificatorFromPLMID(ZEKIAdpPLMIdentificator_var& identificator) const {
  if (Size() != 1) return E_FAIL;
  // A simple id whose number is 0 still succeeds, with an empty identificator.
  identificator = GetPhysicalId().value != 0 ? Make<Identificator>(GetPhysicalId()) : nullptr;
  return S_OK;
}

HRESULT ZEKPLMXmlIdentification::RetrieveAssociatedXMLIds(const ZEKListPtrZEKIAdpPLMIdentificator& identificators,
                                                          ZEKListValZEKUnicodeString& xml_ids) {
  // Checked before the loop, so that a missing identificator leaves the output as it was.
  if (identificators.Locate(nullptr) != 0) return E_INVALIDARG;
  for (const ZEKIAdpPLMIdentificator_var& identificator : identificators) {
    xml_ids.Append(LoadedComponents::Instance().Find(identificator->GetPhysicalId()).xml_id);
  }
  return S_OK;
}

HRESULT ZEKPLMXmlIdentification::GetIdentificatorsFromXMLIDs(const ZEKListValZEKUnicodeString& xml_ids,
                                                             ZEKListPtrZEKIAdpPLMIdentificator& identificators) {
  // Collected apart, so that an unknown XmlId halfway through leaves the caller's list unchanged.
  ZEKListPtrZEKIAdpPLMIdentificator found;
  for (const ZEKUnicodeString& xml_id : xml_ids) {
    const ZEKPLMPhysicalId id = LoadedComponents::Instance().LastBearerOf(xml_id);
    if (id.value == 0) return E_FAIL;
    found.Append(Make<Identificator>(id));
  }
  identificators.AppendAll(found);
  return S_OK;
}

HRESULT ZEKPLMSpaceServices::GetResolutionSpace(int kind, ZEKIPLMSpace_var& space) {
  return kind == k3DSpaceKind ? GetResolutionSpace(kSpaceName, space) : S_FALSE;
}

HRESULT ZEKPLMSpaceServices::GetResolutionSpace(std::string_view name, ZEKIPLMSpace_var& space) {
  if (name != kSpaceName) return S_FALSE;
  space = Make<Space>();
  return S_OK;
}

ZEKPLMRegistration::ZEKPLMRegistration(ZEKBaseUnknown* component, const ZEKUnicodeString& xml_id)
    : id_{LoadedComponents::Instance().Add({component, xml_id})} {}

ZEKPLMRegistration::~ZEKPLMRegistration() { LoadedComponents::Instance().Remove(id_.physical_id); }
