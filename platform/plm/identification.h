// The names of PLM components, which outlast the components themselves, and the way back from a name to the
// component while it is loaded.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/object/interface.h"

ZEK_HANDLES(ZEKIAdpPLMIdentificator, ZEKIPLMSpace)

/// Names one component for good. 0 names none.
struct ZEK_PLATFORM_API ZEKPLMPhysicalId {
  std::uint64_t value = 0;

  /// Sixteen hexadecimal digits; empty for 0.
  ZEKUnicodeString ToString() const;
};

/// The id of one component.
struct ZEKPLMID_Simple {
  ZEKPLMPhysicalId physical_id;
};

/// The id of one component as an object.
class ZEKIAdpPLMIdentificator : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIAdpPLMIdentificator)
  virtual ZEKPLMPhysicalId GetPhysicalId() const { return {}; }
};
using ZEKListPtrZEKIAdpPLMIdentificator = ZEKListVal<ZEKIAdpPLMIdentificator_var>;

/// The id of a component (simple), or of a path of components from a context down to a target (complex).
class ZEK_PLATFORM_API ZEKPLMID {
 public:
  ZEKPLMID() = default;
  explicit ZEKPLMID(const ZEKPLMID_Simple& simple) : elements_{simple} {}

  void Append(const ZEKPLMID_Simple& simple) { elements_.Append(simple); }
  int Size() const { return elements_.Size(); }
  /// Whether there is exactly one element, which `simple` then receives. E_FAIL for an empty id.
  HRESULT IsSimple(bool& is_simple, ZEKPLMID_Simple& simple) const;
  /// The element at a position from 1; E_FAIL outside.
  HRESULT GetElementAt(int position, ZEKPLMID_Simple& simple) const;
  /// The physical id of a simple id; 0 for any other.
  ZEKPLMPhysicalId GetPhysicalId() const;
  /// The identificator of a simple id, empty when the id names nothing. E_FAIL when the id is not simple.
  HRESULT GetAdpIdentificatorFromPLMID(ZEKIAdpPLMIdentificator_var& identificator) const;

 private:
  ZEKListVal<ZEKPLMID_Simple> elements_;
};

/// Walks the elements of an id, which must outlive it.
class ZEKPLMID_Iterator {
 public:
  explicit ZEKPLMID_Iterator(const ZEKPLMID& id) : id_(id) {}
  /// Gives the next element; E_FAIL after the last.
  HRESULT Next(ZEKPLMID_Simple& simple) { return id_.GetElementAt(++position_, simple); }

 private:
  const ZEKPLMID& id_;
  int position_ = 0;
};

/// XmlIds: the names that components bear in exchange files.
class ZEK_PLATFORM_API ZEKPLMXmlIdentification {
 public:
  /// Appends one XmlId per identificator: an empty one for a component that has none or is not loaded.
  /// E_INVALIDARG, with nothing appended, when an identificator is missing.
  static HRESULT RetrieveAssociatedXMLIds(const ZEKListPtrZEKIAdpPLMIdentificator& identificators,
                                          ZEKListValZEKUnicodeString& xml_ids);
  /// Appends one identificator per XmlId. E_FAIL, with nothing appended, when no loaded component bears one of them.
  static HRESULT GetIdentificatorsFromXMLIDs(const ZEKListValZEKUnicodeString& xml_ids,
                                             ZEKListPtrZEKIAdpPLMIdentificator& identificators);
};

/// A set of loaded components.
class ZEKIPLMSpace : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIPLMSpace)
  /// The interface of the component, counted. E_FAIL, the output untouched, when the component is not loaded.
  virtual HRESULT Resolve(ZEKIAdpPLMIdentificator*, const IID&, void** /*component*/) { return E_NOTIMPL; }
};

/// The stand-in has one space, which holds every loaded component.
class ZEK_PLATFORM_API ZEKPLMSpaceServices {
 public:
  static constexpr int k3DSpaceKind = 0;
  static constexpr std::string_view kSpaceName = "QuorviTOS";

  /// The space of a kind, or of a name. S_FALSE, the output untouched, when there is none.
  static HRESULT GetResolutionSpace(int kind, ZEKIPLMSpace_var& space);
  static HRESULT GetResolutionSpace(std::string_view name, ZEKIPLMSpace_var& space);
};

/// Keeps a component in the resolution space, under a new physical id, for as long as it lives. The XmlId may be
/// empty; of two loaded components that bear the same one, it names the later.
class ZEK_PLATFORM_API ZEKPLMRegistration {
 public:
  ZEKPLMRegistration(ZEKBaseUnknown* component, const ZEKUnicodeString& xml_id);
  ZEKPLMRegistration(const ZEKPLMRegistration&) = delete;
  ZEKPLMRegistration& operator=(const ZEKPLMRegistration&) = delete;
  ~ZEKPLMRegistration();

  ZEKPLMID_Simple Id() const { return id_; }

 private:
  ZEKPLMID_Simple id_;
};
