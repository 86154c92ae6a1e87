// How every extension reaches what its light object refers to: the owning set, and objects by id.
#pragma once

#include <iterator>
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

/// Adds `front` at the front of a list and `back` at its end, all or none: when an addition fails for want of memory,
/// those made are taken out again, the last first, where the list can take an element out, and the failure goes on.
template <class List>
void AddAllOrNone(List& list, const ListElements<List>& front, const ListElements<List>& back) {
  std::vector<typename List::ElementType*> added;
  added.reserve(front.size() + back.size());  // throws before the list changes
  const ZEKAllocationWatch watch;
  const auto put_back = [&] {
    if constexpr (requires { list.Remove(added.back()); }) {
      for (auto element = added.rbegin(); element != added.rend(); ++element) list.Remove(*element);
    }
  };
  try {
    unsigned int position = 0;
    const auto add = [&](const auto& element) {
      if (SUCCEEDED(list.Add(position, element))) {
        ++position;
        added.push_back(element.Get());
      }
      return !watch.Failed();
    };
    for (const auto& element : front) {
      if (!add(element)) return put_back();
    }
    position = CountOf(&list);
    for (const auto& element : back) {
      if (!add(element)) return put_back();
    }
  } catch (...) {
    put_back();
    throw;
  }
}

/// Hands the elements out: in a new list when the output holds none, else into the caller's list, `front` before what
/// it holds and `back` after it. E_OUTOFMEMORY, and the output as it was, when an allocation failed since the watch
/// began. A caller's list that runs short while it grows gives the elements back where it can take one out; one that
/// cannot is replaced, in the output, by a copy of what it held, made before it grew.
template <class List>
HRESULT GiveElements(List** list, const ListElements<List>& front, const ListElements<List>& back,
                     const ZEKAllocationWatch& watch) {
  if (*list == nullptr) {
    // A new list is dropped whole when it runs short: there is nothing to give back.
    Var<List> made = NewList<List>();
    if (watch.Failed()) return E_OUTOFMEMORY;
    if (!made) return E_FAIL;
    ListFiller(made.Get(), Insert::AtFront).AddAll(front);
    ListFiller(made.Get(), Insert::AtEnd).AddAll(back);
    return watch.HandOut([&] {
      *list = made.Detach();
      return S_OK;
    });
  }
  if (watch.Failed()) return E_OUTOFMEMORY;
  constexpr bool kTakesBack = requires(List & taking, typename List::ElementType * element) { taking.Remove(element); };
  Var<List> as_given;
  if (!kTakesBack && !(front.empty() && back.empty())) {
    as_given = NewList(*list);
    if (watch.Failed()) return E_OUTOFMEMORY;
  }
  const auto give_back = [&] {
    if (!as_given) return;
    DropList(list);
    *list = as_given.Detach();
  };
  try {
    AddAllOrNone(**list, front, back);
  } catch (...) {
    give_back();
    throw;
  }
  if (watch.Failed()) {
    give_back();
    return E_OUTOFMEMORY;
  }
  return S_OK;
}
template <class List>
HRESULT GiveElements(List** list, const ListElements<List>& elements, Insert where, const ZEKAllocationWatch& watch) {
  const ListElements<List> none;
  return where == Insert::AtFront ? GiveElements(list, elements, none, watch)
                                  : GiveElements(list, none, elements, watch);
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

/// Gathers the objects of an id list of the light object. An id that leads nowhere is reported and left out; any other
/// failure is reported and answers E_UNEXPECTED.
template <class Data>
HRESULT GatherComponentsById(IUnknown* light_object, HRESULT (Data::*get_ids)(ZEKRawCollint&), ZEKLightKind kind,
                             ListElements<ZEKIANXList>& elements) {
  ZEK_ASSERTIONS_OF(ZEKEANXLightModelItf)
  const IdResolver resolver(light_object, OnMissing::Assert);
  if (!resolver) return E_UNEXPECTED;
  const Var<Data> data{light_object};
  ZEK_REQUIRE_POINTER(data);
  ZEKRawCollint ids;
  ZEK_REQUIRE_SUCCESS((data.Get()->*get_ids)(ids));
  ListElements<ZEKIANXList> found = resolver.Gather<ZEKIANXList>(ids, kind);
  elements.insert(elements.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
  return S_OK;
}

/// Adds the objects of an id list of the light object to the list, creating the list if need be, as
/// `GatherComponentsById` finds them.
template <class Data>
HRESULT GiveComponentsById(IUnknown* light_object, HRESULT (Data::*get_ids)(ZEKRawCollint&), ZEKLightKind kind,
                           Insert where, ZEKIANXList** list) {
  ZEK_ASSERTIONS_OF(ZEKEANXLightModelItf)
  ZEK_REQUIRE_POINTER(list);
  const ZEKAllocationWatch watch;
  ListElements<ZEKIANXList> elements;
  ZEK_RETURN_IF_FAILED(GatherComponentsById(light_object, get_ids, kind, elements));
  return GiveElements(list, elements, where, watch);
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
