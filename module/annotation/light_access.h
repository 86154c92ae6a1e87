// How every extension reaches what its light object refers to: the owning set, and objects by id.
#pragma once

#include <memory>

#include "interfaces/light_set.h"
#include "interfaces/set.h"
#include "platform/foundation/assertion.h"
#include "suite/services/lists.h"

/// The set that owns a light object; empty for any other object, and once the set has ended.
ZEKIANXLightSet_var LightSetOf(IUnknown* light_object);

/// The type code of a light object; 0 for any other object.
unsigned short TypeCodeOf(IUnknown* light_object);

/// Hands out an interface of the owning set: E_FAIL without output or set, else the result of the query.
template <class Interface>
HRESULT GiveOwningSet(IUnknown* light_object, Interface** set) {
  return GiveInterface(LightSetOf(light_object), set);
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
    Var<Interface> answer{object};
    if (object && on_missing_ == OnMissing::Assert) ZEK_CHECK_HANDLE(answer);
    return answer;
  }

  /// Adds the objects of the ids to a list, in order, without those that are missing.
  template <class List>
  void Fill(List* list, Insert where, const ZEKRawCollint& ids, ZEKLightKind kind) const {
    ListFiller filler(list, where);
    for (const int id : ids) filler.Add(Find<typename List::ElementType>(id, kind));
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
  const ListOutput output = EnsureList(list);
  if (output == ListOutput::Failed) return E_FAIL;
  const HRESULT result = output == ListOutput::Created ? S_OK : E_FAIL;
  const Var<Data> data{light_object};
  ZEKRawCollint* handed_out = nullptr;
  if (data) (data.Get()->*get_ids)(&handed_out);
  if (const std::unique_ptr<ZEKRawCollint> ids{handed_out}) {
    IdResolver(light_object, OnMissing::Skip).Fill(*list, where, *ids, ZEKLightKind::TTRS);
  }
  return result;
}

/// Adds the objects of an id list of the light object to the list, creating the list if need be. An
/// id that leads nowhere is reported and left out; any other failure is reported and answers E_UNEXPECTED.
template <class Data>
HRESULT GiveComponentsById(IUnknown* light_object, HRESULT (Data::*get_ids)(ZEKRawCollint&), ZEKLightKind kind,
                           Insert where, ZEKIANXList** list) {
  ZEK_ASSERTIONS_OF(ZEKEANXLightModelItf)
  ZEK_REQUIRE_POINTER(list);
  if (EnsureList(list) == ListOutput::Failed) return E_FAIL;
  const IdResolver resolver(light_object, OnMissing::Assert);
  if (!resolver) return E_UNEXPECTED;
  const Var<Data> data{light_object};
  ZEK_REQUIRE_POINTER(data);
  ZEKRawCollint ids;
  ZEK_REQUIRE_SUCCESS((data.Get()->*get_ids)(ids));
  resolver.Fill(*list, where, ids, kind);
  return S_OK;
}

/// Gives the object of the one id that the light object holds for it. E_FAIL, the output untouched, when it holds
/// none; any other failure is reported and answers E_UNEXPECTED.
template <class Data, class Interface>
HRESULT FindById(IUnknown* light_object, HRESULT (Data::*get_id)(int*), ZEKLightKind kind, Var<Interface>& output) {
  ZEK_ASSERTIONS_OF(ZEKEANXLightModelItf)
  const Var<Data> data{light_object};
  ZEK_REQUIRE_POINTER(data);
  int id = -1;
  ZEK_REQUIRE_SUCCESS((data.Get()->*get_id)(&id));
  if (id <= 0) return E_FAIL;
  const auto found = IdResolver(light_object, OnMissing::Assert).Find<Interface>(id, kind);
  return found ? Give(found, &output) : E_UNEXPECTED;
}

/// A collection of the light kernel; null when the object does not answer `Data` or cannot give it.
template <class Data>
const ZEKLightCollection* CollectionOf(IUnknown* light_object, HRESULT (Data::*get)(const ZEKLightCollection**)) {
  const Var<Data> data{light_object};
  const ZEKLightCollection* collection = nullptr;
  return data && SUCCEEDED((data.Get()->*get)(&collection)) ? collection : nullptr;
}
