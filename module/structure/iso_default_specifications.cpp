/*
 * Answers questions about the ISO defaults of a light set by going through its stored entries anew
 * at each call, so no result is cached that could grow stale. Both exported interfaces share one
 * tie template, which passes each call to the one extension. The getters walk the entries through
 * ForEachEntry, which filters them by type and lends each visit an ISO service to turn stored
 * texts into enum values. They collect into locals and write the caller's output after the walk.
 * Where several entries match, the getters differ: the form association takes the first that
 * converts, the size operators and the filtering text the last.
 */
#include "module/structure/iso_default_specifications.h"
#include "platform/object/boundary.h"

#include "platform/foundation/assertion.h"
#include "platform/object/allocator.h"
#include "suite/kernel/default_spec.h"

ZEK_ASSERTIONS_OF(ZEKEANXLightSetISODefaultSpecifications)

using ISODefaults = ZEKEANXLightSetISODefaultSpecifications;

namespace {

// One stored entry, unpacked for the length of a visit. The texts are values of its own; `rep` is
// a plain pointer that is handed on during the visit and not kept after it.
struct Entry {
  ZEKUnicodeString type, sub_type, code, value;
  ZEKRep* rep = nullptr;
};

/// The entries that a getter reads: those of a type, or of a type and sub-type.
struct Matching {
  const char* type;
  const char* sub_type = nullptr;

  bool operator()(const Entry& entry) const {
    // Without a sub-type the type alone decides: {"SizeOperator"} takes linear and angular entries
    // alike, while {"FormAssociation", "General"} passes over a form association of another
    // sub-type.
    return entry.type == type && (sub_type == nullptr || entry.sub_type == sub_type);
  }
};

/// What a visit asks of the walk.
enum class Walk { On, Stop };

/// Calls `visit(entry, services)`, in order, for each readable entry that matches, with a new ISO service each, until
/// a visit answers `Walk::Stop`.
template <class Visit>
HRESULT ForEachEntry(ZEKBaseUnknown* set, Matching matches, Visit visit) {
  // A set that does not answer this interface, or does not give its entries, fails the whole walk.
  // Trouble with a single entry further down costs only that entry.
  const ZEKIANXLightDefaultSpecifications_var specifications{set};
  ZEK_REQUIRE_HANDLE(specifications);
  ZEKListValZEKBaseUnknown_var objects;
  ZEK_REQUIRE_SUCCESS(specifications->GetDefaultSpecs(objects));

  for (const ZEKBaseUnknown_var& object : objects) {
    const auto* stored = ZEKSysDynamicCast<ZEKANXLightDefaultSpec>(object);
    Entry entry;
    if (!ZEK_CHECK_POINTER(stored)) continue;
    if (!ZEK_CHECK_SUCCESS(stored->GetDefaultSpec(entry.type, entry.sub_type, entry.code, entry.value, &entry.rep)))
      continue;
    // Filtered before the service is made, so that entries of other types cost no instantiation.
    if (!matches(entry)) continue;
    ZEKIANXISOSpecServices_var services;
    if (!ZEK_CHECK_SUCCESS(ZEKInstantiateComponent("ZEKEANXISOSpecServices", services)) || !ZEK_CHECK_HANDLE(services))
      continue;
    if (visit(entry, *services) == Walk::Stop) break;
  }
  // Success says only that the walk was made. An empty list, no match and an early stop all end
  // here, so a getter learns of a match from what its visit has set.
  return kISODefaultSpecSuccess;
}

/// Calls `visit(text)` for each feature filtering of a scope, in order.
template <class Visit>
HRESULT ForEachFiltering(ZEKBaseUnknown* set, ISODefaults::Scope wanted, Visit visit) {
  // The scope is stored as text in the sub-type and needs the service to become an enum value, so
  // Matching can filter by type only and the scope is compared in the visit.
  return ForEachEntry(set, {"ToleranceFeatureFiltering"}, [&](const Entry& entry, ZEKIANXISOSpecServices& services) {
    auto scope = ISODefaults::Scope::None;
    if (ZEK_CHECK_SUCCESS(services.StringToFilteringScope(entry.sub_type, scope)) && scope == wanted)
      visit(entry.value);
    // Goes on after a match, so a scope with two entries is visited twice, in stored order.
    return Walk::On;
  });
}

// The two exported interfaces declare the same methods, so one template serves both. `this->` is
// needed because the base class depends on the template parameter and its members are not found by
// plain name.
template <class Interface>
struct ISODefaultsTie : Tie<Interface, ISODefaults> {
  using Scope = ISODefaults::Scope;
  HRESULT GetLinearSizeOperator(ZEKANXLinearSizeOperatorISO& size_operator) const override try {
    ZEK_CALL;
    return this->Target().GetLinearSizeOperator(size_operator);
  }
  ZEK_BOUNDARY
  HRESULT SetLinearSizeOperator(ZEKANXLinearSizeOperatorISO size_operator, ZEKBoolean flag) override try {
    ZEK_CALL;
    return this->Target().SetLinearSizeOperator(size_operator, flag);
  }
  ZEK_BOUNDARY
  HRESULT GetAngularSizeOperator(ZEKANXAngularSizeOperatorISO& size_operator) const override try {
    ZEK_CALL;
    return this->Target().GetAngularSizeOperator(size_operator);
  }
  ZEK_BOUNDARY
  HRESULT SetAngularSizeOperator(ZEKANXAngularSizeOperatorISO size_operator, ZEKBoolean flag) override try {
    ZEK_CALL;
    return this->Target().SetAngularSizeOperator(size_operator, flag);
  }
  ZEK_BOUNDARY
  HRESULT GetFormAssociationDefaultSpecElement(ZEKANXISO1101CapitalizedSymb& symbol) const override try {
    ZEK_CALL;
    return this->Target().GetFormAssociationDefaultSpecElement(symbol);
  }
  ZEK_BOUNDARY
  HRESULT SetFormAssociationDefaultSpecElement(ZEKANXISO1101CapitalizedSymb symbol) override try {
    ZEK_CALL;
    return this->Target().SetFormAssociationDefaultSpecElement(symbol);
  }
  ZEK_BOUNDARY
  HRESULT GetGDTFeatureFilteringApplication(Scope scope, ZEKBoolean& applied) const override try {
    ZEK_CALL;
    return this->Target().GetGDTFeatureFilteringApplication(scope, applied);
  }
  ZEK_BOUNDARY
  HRESULT SetGDTFeatureFilteringApplication(Scope scope, ZEKBoolean applied) override try {
    ZEK_CALL;
    return this->Target().SetGDTFeatureFilteringApplication(scope, applied);
  }
  ZEK_BOUNDARY
  HRESULT GetGDTFeatureFiltering(Scope scope, ZEKUnicodeString& text) const override try {
    ZEK_CALL;
    return this->Target().GetGDTFeatureFiltering(scope, text);
  }
  ZEK_BOUNDARY
  HRESULT SetGDTFeatureFiltering(Scope scope, const ZEKUnicodeString* text) override try {
    ZEK_CALL;
    return this->Target().SetGDTFeatureFiltering(scope, text);
  }
  ZEK_BOUNDARY
};

}  // namespace

ZEK_DEFINE_CLASS(ZEKEANXLightSetISODefaultSpecifications, ZEKBaseUnknown, "ZEKANXLightSet", "ZEKANXResultSet")

ISODefaults::ZEKEANXLightSetISODefaultSpecifications(ZEKObject* set) : Extension(set) {}
ZEKEANXLightSetISODefaultSpecifications::~ZEKEANXLightSetISODefaultSpecifications() = default;

ZEKBaseUnknown* ISODefaults::CreateItself() try {
  ZEK_CALL;
  return ZEK_ANSWER(ZEKAllocate<ISODefaults>(ZEKAllocationKind::Extension));
}
ZEK_BOUNDARY_AS({})

HRESULT ISODefaults::GetLinearSizeOperator(ZEKANXLinearSizeOperatorISO& size_operator) const try {
  ZEK_CALL;
  ZEKANXLinearSizeOperatorISO found{};
  ZEKANXAngularSizeOperatorISO unused{};
  // The helper fills both kinds of operator; the one that was not asked for is thrown away.
  const HRESULT result = GetSizeOperatorForSubType("Linear", found, unused);
  if (!ZEK_HELD()) return E_OUTOFMEMORY;
  // Written also when `result` is a failure: a walk that could not start leaves None here, not the
  // caller's old value.
  size_operator = found;
  return result;
}
ZEK_BOUNDARY

HRESULT ISODefaults::GetAngularSizeOperator(ZEKANXAngularSizeOperatorISO& size_operator) const try {
  ZEK_CALL;
  ZEKANXLinearSizeOperatorISO unused{};
  ZEKANXAngularSizeOperatorISO found{};
  const HRESULT result = GetSizeOperatorForSubType("Angular", unused, found);
  if (!ZEK_HELD()) return E_OUTOFMEMORY;
  size_operator = found;
  return result;
}
ZEK_BOUNDARY

HRESULT ISODefaults::GetSizeOperatorForSubType(const ZEKUnicodeString& sub_type, ZEKANXLinearSizeOperatorISO& linear,
                                               ZEKANXAngularSizeOperatorISO& angular) const try {
  ZEK_CALL;
  // Both are reset first, so None is the answer when no entry converts, and for the kind that is
  // not asked for.
  linear = ZEKANXLinearSizeOperatorISO::None;
  angular = ZEKANXAngularSizeOperatorISO::None;
  // Any text other than "Linear" is taken as angular.
  const bool wants_linear = sub_type == "Linear";
  // The representation, not the entry's sub-type, tells the two kinds apart: one of the other kind has no parameters.
  ZEK_REQUIRE_SUCCESS(
      ForEachEntry(GetImpl(), {"SizeOperator"}, [&](const Entry& entry, ZEKIANXISOSpecServices& services) {
        ZEKListValZEKBaseUnknown_var parameters;
        int kind = wants_linear ? 0 : 1;
        if (ZEK_CHECK_SUCCESS(services.GetDefaultSpecRepParameters(entry.rep, parameters, kind)) &&
            !parameters.IsEmpty()) {
          ZEK_CHECK_SUCCESS(wants_linear ? services.StringToLinearSizeOperator(parameters, linear)
                                         : services.StringToAngularSizeOperator(parameters, angular));
        }
        // Only one kind is asked for, so the walk goes through every entry and the last conversion stands.
        return Walk::On;
      }));
  return kISODefaultSpecSuccess;
}
ZEK_BOUNDARY

HRESULT ISODefaults::GetFormAssociationDefaultSpecElement(ZEKANXISO1101CapitalizedSymb& symbol) const try {
  ZEK_CALL;
  auto found = ZEKANXISO1101CapitalizedSymb::None;
  const HRESULT result = ForEachEntry(
      GetImpl(), {"FormAssociation", "General"}, [&](const Entry& entry, ZEKIANXISOSpecServices& services) {
        // The first entry that converts ends the walk. If the first of three fails to convert, the
        // second is tried; once that succeeds, the third is never read.
        return ZEK_CHECK_SUCCESS(services.StringToISO1101Symbol(entry.value, found)) ? Walk::Stop : Walk::On;
      });
  if (!ZEK_HELD()) return E_OUTOFMEMORY;
  symbol = found;
  return result;
}
ZEK_BOUNDARY

HRESULT ISODefaults::GetGDTFeatureFilteringApplication(Scope scope, ZEKBoolean& applied) const try {
  ZEK_CALL;
  ZEKBoolean found = 0;
  // An entry for the scope is enough: its text is not looked at, so an empty filtering counts as
  // applied too.
  const HRESULT result = ForEachFiltering(GetImpl(), scope, [&](const ZEKUnicodeString&) { found = 1; });
  if (!ZEK_HELD()) return E_OUTOFMEMORY;
  applied = found;
  return result;
}
ZEK_BOUNDARY

HRESULT ISODefaults::GetGDTFeatureFiltering(Scope scope, ZEKUnicodeString& text) const try {
  ZEK_CALL;
  // Kept apart from the text because an entry may hold an empty one, which is still a match.
  bool matched = false;
  ZEKUnicodeString found;
  const HRESULT result = ForEachFiltering(GetImpl(), scope, [&](const ZEKUnicodeString& value) {
    found = value;
    matched = true;
  });
  if (!ZEK_HELD()) return E_OUTOFMEMORY;
  // Without a match the caller's text stays as it was and the result is still success, unlike
  // GetGDTFeatureFilteringApplication, which then writes 0. With two matches the later text has
  // replaced the earlier.
  if (matched) text = std::move(found);
  return result;
}
ZEK_BOUNDARY

int ZEKANXLightSetISODefaultSpecCondBehavior(ZEKBaseUnknown* set, const IID&) try {
  ZEK_CALL;
  const ZEKIANXLightDefaultSpecifications_var specifications{set};
  // The interface id is ignored, so the answer is the same for either interface. HasDefaultSpecs
  // stays 1 after the entries have been emptied, so the getters must cope with a set that has
  // none.
  return specifications ? specifications->HasDefaultSpecs() : 0;
}
ZEK_BOUNDARY_AS(0)

ZEK_EXPORT_TIE(ZEKIANXSetISODefaultSpecifications, ZEKEANXLightSetISODefaultSpecifications,
               ISODefaultsTie<ZEKIANXSetISODefaultSpecifications>)
ZEK_EXPORT_TIE(ZEKINOLSetISODefaultSpecifications, ZEKEANXLightSetISODefaultSpecifications,
               ISODefaultsTie<ZEKINOLSetISODefaultSpecifications>)
