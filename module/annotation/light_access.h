// How every extension reaches what its light object refers to: the owning set, and objects by id.
#pragma once

#include <memory>
#include <vector>

#include "interfaces/light_set.h"
#include "interfaces/set.h"
#include "platform/foundation/assertion.h"
#include "platform/object/allocator.h"
#include "suite/services/lists.h"

/// The set that owns a light object; empty for any other object, and once the set has ended.
ZEKIANXLightSet_var LightSetOf(IUnknown* light_object);

/// The type code of a light object; 0 for any other object.
unsigned short TypeCodeOf(IUnknown* light_object);

// Each operation that hands something out gathers it first, and hands it out only when no allocation failed since
// its watch began: less than the object holds would pass for all of it.

/// What a call gathers for a list output before it hands anything out.
template <class List>
using ListElements = std::vector<Var<typename List::ElementType>>;

/// Adds those objects of a kernel collection that answer the list's element interface.
template <class List>
void Gather(ListElements<List>& elements, const ZEKLightCollection* collection) {
  if (collection == nullptr) return;
  for (ZEKBaseUnknown* object : *collection) {
    if (Var<typename List::ElementType> element{object}) elements.push_back(std::move(element));
  }
}

/// Adds the elements to a list of the caller's, which may find no room for one of them on the way: it then throws or
/// refuses the element, and E_OUTOFMEMORY is the answer. A list that can take elements out again is given back what it
/// held, in its order, for which it had room. The other kinds of list cannot be taken from, and keep what they took.
template <class List>
HRESULT AddAllOrNone(List& list, const ListElements<List>& elements, Insert where, const ZEKAllocationWatch& watch) {
  constexpr bool kCanTakeBack = requires(typename List::ElementType * element) { list.Remove(element); };
  std::vector<Var<typename List::ElementType>> held;
  if constexpr (kCanTakeBack) {
    held.reserve(CountOf(&list));
    for (const auto& element : ItemsOf(&list)) held.emplace_back(element);
  }
  const auto take_back = [&] {
    if constexpr (kCanTakeBack) {
      for (unsigned int left = CountOf(&list); left > 0; --left) list.Remove(ItemOf(&list, 0));
      unsigned int position = 0;
      for (const auto& element : held) list.Add(position++, element);
    }
  };
  try {
    ListFiller(&list, where).AddAll(elements);
  } catch (...) {
    take_back();
    throw;
  }
  if (!watch.Failed()) return S_OK;
  take_back();
  return E_OUTOFMEMORY;
}

/// Hands the elements out: in a new list when the output holds none, else into the caller's list. E_OUTOFMEMORY, and
/// the output as it was, when an allocation failed since the watch began.
template <class List>
HRESULT GiveElements(List** list, const ListElements<List>& elements, Insert where, const ZEKAllocationWatch& watch) {
  Var<List> made;
  if (*list == nullptr) made = NewList<List>();
  return watch.HandOut([&] {
    if (!made && *list == nullptr) return E_FAIL;
    if (!made) return AddAllOrNone(**list, elements, where, watch);
    ListFiller(made.Get(), where).AddAll(elements);
    *list = made.Detach();
    return S_OK;
  });
}

/// Hands out the object as the output's interface, counted, as `GiveInterface` does; E_OUTOFMEMORY, and the output as
/// it was, when an allocation failed since the watch began, the query of the interface included.
template <class Source, class Interface>
HRESULT GiveObject(const Source& object, Interface** output, const ZEKAllocationWatch& watch) {
  if (output == nullptr || !object) return watch.Answer(E_FAIL);
  Var<Interface> answer(object);
  return watch.HandOut([&] {
    if (!answer) return E_NOINTERFACE;
    *output = answer.Detach();
    return S_OK;
  });
}

/// Hands out an interface of the owning set: E_FAIL without output or set, else the result of the query.
template <class Interface>
HRESULT GiveOwningSet(IUnknown* light_object, Interface** set) {
  const ZEKAllocationWatch watch;
  return GiveObject(LightSetOf(light_object), set, watch);
}

/// What happens when a set, an id or an interface is not there: nothing, or an assertion.
enum class OnMissing { Skip, Assert };

/// Resolves the ids that one light object holds, in its set.
class IdResolver {
 public:
  IdResolver(IUnknown* light_object, OnMissing on_missing);

  /// False when the object has no set that resolves ids; nothing is found then.
  explicit operator bool() const { return resolver_ != nullptr; }

  /// The object of an id as an `Interface`, or an empty handle.
  template <class Interface = ZEKBaseUnknown>
  Var<Interface> Find(int id, ZEKLightKind kind) const {
    const Ref<IUnknown> object = Lookup(id, kind);
    // An object that could not be given the interface for want of memory is no fault of the document.
    const ZEKAllocationWatch watch;
    Var<Interface> answer{object};
    if (object && on_missing_ == OnMissing::Assert && !watch.Failed()) ZEK_CHECK_HANDLE(answer);
    return answer;
  }

  /// The objects of the ids for a list, in order, without those that are missing.
  template <class List>
  ListElements<List> Gather(const ZEKRawCollint& ids, ZEKLightKind kind) const {
    ListElements<List> elements;
    for (const int id : ids) {
      if (auto element = Find<typename List::ElementType>(id, kind)) elements.push_back(std::move(element));
    }
    return elements;
  }

 private:
  ZEK_ASSERTIONS_OF(ZEKEANXLightModelItf)
  Ref<IUnknown> Lookup(int id, ZEKLightKind kind) const;

  ZEKIANXLightObjectResolver_var resolver_;
  OnMissing on_missing_;
};

/// Gives the TTRS whose ids one of the light object's data interfaces lists. S_OK when it created the list; a list
/// that the caller supplied is filled all the same, but the answer is then E_FAIL.
template <class Data>
HRESULT GiveTTRSList(IUnknown* light_object, HRESULT (Data::*get_ids)(ZEKRawCollint**), Insert where,
                     ZEKITTRSList** list) {
  if (list == nullptr) return E_FAIL;
  const ZEKAllocationWatch watch;
  const bool given = *list != nullptr;
  const Var<Data> data{light_object};
  ZEKRawCollint* handed_out = nullptr;
  if (data) (data.Get()->*get_ids)(&handed_out);
  ListElements<ZEKITTRSList> ttrs;
  if (const std::unique_ptr<ZEKRawCollint> ids{handed_out}) {
    ttrs = IdResolver(light_object, OnMissing::Skip).Gather<ZEKITTRSList>(*ids, ZEKLightKind::TTRS);
  }
  const HRESULT handed = GiveElements(list, ttrs, where, watch);
  return SUCCEEDED(handed) && given ? E_FAIL : handed;
}

/// Adds the objects of an id list of the light object to the list, creating the list if need be. An
/// id that leads nowhere is reported and left out; any other failure is reported and answers E_UNEXPECTED.
template <class Data>
HRESULT GiveComponentsById(IUnknown* light_object, HRESULT (Data::*get_ids)(ZEKRawCollint&), ZEKLightKind kind,
                           Insert where, ZEKIANXList** list) {
  ZEK_ASSERTIONS_OF(ZEKEANXLightModelItf)
  ZEK_REQUIRE_POINTER(list);
  const ZEKAllocationWatch watch;
  const IdResolver resolver(light_object, OnMissing::Assert);
  if (!resolver) return E_UNEXPECTED;
  const Var<Data> data{light_object};
  ZEK_REQUIRE_POINTER(data);
  ZEKRawCollint ids;
  ZEK_REQUIRE_SUCCESS((data.Get()->*get_ids)(ids));
  return GiveElements(list, resolver.Gather<ZEKIANXList>(ids, kind), where, watch);
}

/// Gives the object of the one id that the light object holds for it. E_FAIL, the output untouched, when it holds
/// none; any other failure is reported and answers E_UNEXPECTED.
template <class Data, class Interface>
HRESULT FindById(IUnknown* light_object, HRESULT (Data::*get_id)(int*), ZEKLightKind kind, Var<Interface>& output) {
  ZEK_ASSERTIONS_OF(ZEKEANXLightModelItf)
  const ZEKAllocationWatch watch;
  const Var<Data> data{light_object};
  ZEK_REQUIRE_POINTER(data);
  int id = -1;
  ZEK_REQUIRE_SUCCESS((data.Get()->*get_id)(&id));
  if (id <= 0) return E_FAIL;
  const auto found = IdResolver(light_object, OnMissing::Assert).Find<Interface>(id, kind);
  return watch.HandOut([&] { return found ? Give(found, &output) : E_UNEXPECTED; });
}

/// A collection of the light kernel; null when the object does not answer `Data` or cannot give it.
template <class Data>
const ZEKLightCollection* CollectionOf(IUnknown* light_object, HRESULT (Data::*get)(const ZEKLightCollection**)) {
  const Var<Data> data{light_object};
  const ZEKLightCollection* collection = nullptr;
  return data && SUCCEEDED((data.Get()->*get)(&collection)) ? collection : nullptr;
}
