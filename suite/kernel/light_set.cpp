/*
 * Moves a set's document content out and back in, and answers look-ups among its objects. PutAside
 * empties the set into a LightSetContent, TakeBack restores it from there, and Clear is a PutAside
 * whose content is then thrown away. The lists of the set and of the content are matched by
 * position, and the UUID counts travel separately from the objects. What SetHost gave takes no
 * part in this.
 */
#include "suite/kernel/light_set.h"

#include <utility>

#include "platform/foundation/assertion.h"
#include "platform/object/allocator.h"
#include "platform/object/boundary.h"

ZEK_DEFINE_CLASS(ZEKANXLightFake, ZEKANXLightObject)
ZEK_DEFINE_CLASS(ZEKANXLightSet, ZEKANXLightObject)
ZEK_DEFINE_CLASS(ZEKANXResultSet, ZEKANXLightSet)

HRESULT ZEKANXLightSet::Clear() {
  // Goes away on return, and with it the set's references to its former objects. When PutAside
  // fails, the document count stays as it was too.
  LightSetContent dropped;
  ZEK_RETURN_IF_FAILED(PutAside(dropped));
  CountNewDocument();
  return S_OK;
}

HRESULT ZEKANXLightSet::PutAside(LightSetContent& aside) {
  // What can fail comes first: the keepers of the default specifications and of the set's own hyperlinks, which may
  // have to be made, the copy of the specifications, and the exchange of the hyperlinks for none.
  const ZEKAllocationWatch watch;
  aside.defaults = GetImpl();
  if (aside.defaults) aside.defaults->GetDefaultSpecs(aside.default_specs);
  aside.hyperlinks = GetImpl();
  // The results of the calls above are not checked, so the watch is what tells that one of them
  // ran out of memory.
  if (watch.Failed()) return E_OUTOFMEMORY;
  // The last step that can fail, while the set's own values are still untouched.
  if (aside.hyperlinks) ZEK_RETURN_IF_FAILED(aside.hyperlinks->ExchangeHyperlinksLightForm(aside.held_hyperlinks));

  aside.type = std::exchange(type, 0);
  aside.sub_type = sub_type;
  aside.status = std::exchange(status, 1);
  GetIndex(&aside.index);
  aside.name = std::exchange(name, {});
  aside.uuid = SetUUIdText({});
  aside.values = std::exchange(values, {});
  aside.attribute_tree = std::exchange(attribute_tree, {});
  // The counts leave with the objects, because TakeAll does not adjust them. A set that was
  // counting goes on from zero, so that the objects of the next document are counted as they
  // arrive.
  aside.uuids = std::exchange(uuids_, {});
  if (aside.uuids.IsCounting()) uuids_.StartCounting();
  const auto kinds = AllMembers();
  const auto aside_kinds = aside.AllMembers();
  // Null leaves the objects without a set, but their `members_` leads to the lists in `aside`, so
  // a change of index still reaches the right tables.
  for (std::size_t kind = 0; kind < kinds.size(); ++kind) aside_kinds[kind]->TakeAll(*kinds[kind], nullptr);
  // An empty list takes no room, and leaves the specifications' own for their return.
  if (aside.defaults) aside.defaults->SetDefaultSpecs({});
  return S_OK;
}

void ZEKANXLightSet::TakeBack(LightSetContent& aside) {
  const auto kinds = AllMembers();
  const auto aside_kinds = aside.AllMembers();
  // TakeAll first drops what the set has gathered in the meantime, then makes this set the owner
  // again.
  for (std::size_t kind = 0; kind < kinds.size(); ++kind) kinds[kind]->TakeAll(*aside_kinds[kind], this);
  // Replaces the counts of the objects just dropped. If the former counts had not been started,
  // the next HoldsUUId starts them afresh.
  uuids_ = std::move(aside.uuids);
  type = aside.type;
  sub_type = aside.sub_type;
  status = aside.status;
  SetIndex(aside.index);
  name = std::move(aside.name);
  SetUUIdText(std::move(aside.uuid));
  values = std::move(aside.values);
  attribute_tree = std::move(aside.attribute_tree);
  // The specifications go back into the room that they left, and the hyperlinks into their keeper's, which exists.
  if (aside.defaults) aside.defaults->SetDefaultSpecs(aside.default_specs);
  if (aside.hyperlinks) aside.hyperlinks->ExchangeHyperlinksLightForm(aside.held_hyperlinks);
}

void ZEKANXLightSet::SetHost(const LightSetHost& host) {
  product_ = ObjectOf(host.product);
  feature_container_ = ObjectOf(host.feature_container);
  graphics_ = host.graphics;
}

IUnknown* ZEKANXLightSet::FindOwnInterface(const IID& iid) {
  // A set is a feature when its host made it one, or when it has to tell the generator that it is out of date.
  if (iid == ZEKISpecObject::kIID && feature_container_.Get() == nullptr && status != 0) return nullptr;
  return Implements::FindOwnInterface(iid);
}

HRESULT ZEKANXLightSet::GetFavoriteContextRelId(int& relation_id) {
  // The optional keeps an id of 0 apart from no id at all.
  return values.favorite_relation_id ? Give(*values.favorite_relation_id, &relation_id) : E_FAIL;
}

HRESULT ZEKANXLightSet::GetFavoriteContextId(ZEKUnicodeString& xml_id_path) {
  return values.favorite_xml_id_path.IsEmpty() ? E_FAIL : Give(values.favorite_xml_id_path, &xml_id_path);
}

HRESULT ZEKANXLightSet::GetReferenceStandards(ZEKListValZEKBaseUnknown_var& standards) {
  return Give(values.reference_standards, &standards);
}

HRESULT ZEKANXLightSet::GetShiftTolZoneThumbnailImageName(ZEKUnicodeString& output) {
  return Give(values.shifted_zone_image_name, &output);
}

HRESULT ZEKANXLightSet::GetObjectById(int id, ZEKLightKind kind, IUnknown** object) {
  // The id is the object's index. Each kind has its own tables, so one id may name both an
  // annotation and a TTRS; for a kind other than these three, nothing is found.
  ZEKObject* found = nullptr;
  if (kind == ZEKLightKind::Annotation) found = annotations.Find(id);
  if (kind == ZEKLightKind::TTRS) found = ttrs.Find(id);
  if (kind == ZEKLightKind::Geometry) found = geometries.Find(id);
  return GiveInterface(found, object);
}

HRESULT ZEKANXLightSet::GetObjectByIndex(ZEKLightCollectionKind kind, int index, IUnknown** object) {
  // In the order of the collection kinds.
  LightMembers* const by_kind[] = {&annotations, &views, &captures, &ttrs, &frames, &attributes};
  // A negative kind becomes a huge position, so the one comparison below turns away both ends.
  const auto at = static_cast<std::size_t>(kind);
  return GiveInterface(at < std::size(by_kind) ? by_kind[at]->Find(index) : nullptr, object);
}

HRESULT ZEKANXLightSet::HoldsUUId(const ZEKUnicodeString& uuid) {
  if (!uuids_.IsCounting()) {
    // Counting has to be on before CountAll, which does nothing otherwise. From here on, additions
    // and changes of UUID keep the counts current.
    uuids_.StartCounting();
    for (LightMembers* kind : AllMembers()) kind->CountAll();
  }
  // S_FALSE is a success code too, so a caller has to compare with S_OK. A different UUID with the
  // same hash also gives S_OK.
  return uuids_.Holds(UUIdCounts::KeyOf(uuid)) ? S_OK : S_FALSE;
}

HRESULT ZEKANXLightSet::GetLightModelHandler(ZEKIANXLightModelHandler** handler) {
  return GiveInterface(handler_.Get(), handler);
}

HRESULT ZEKANXLightSet::GetObjectAt49(IUnknown** product) {
  // The handler's object also steps in once the product is gone, since the set holds it weakly.
  return GiveInterface(product_.Get() != nullptr ? product_.Get() : handler_.Get(), product);
}

HRESULT ZEKANXLightSet::GetImage(_SEQUENCE_octet& image, int number) {
  // Image 2 belongs to the pseudo-object with index 1, wherever it stands in the list. The cast
  // requires that nothing but ZEKANXLightFake objects is ever created in `fakes`.
  auto* fake = number > 1 ? static_cast<ZEKANXLightFake*>(fakes.Find(number - 1)) : nullptr;
  return fake != nullptr ? fake->thumbnail.Get(image) : E_FAIL;
}

HRESULT ZEKANXLightSet::ComputeChildren(ZEKTAFilter* filter, ZEKTANodeFactory* factory, ZEKTANode* node) {
  // Without a factory the set's own attributes are skipped, while the providers are still asked.
  if (factory != nullptr) attribute_tree.own.AppendChildren(*factory, node);
  return attribute_tree.AppendProviders(filter, factory, node);
}

HRESULT ZEKANXResultSet::SetResultFlag(const ZEKBoolean* flag) {
  return flag != nullptr ? Keep(result_flag, *flag != 0) : E_INVALIDARG;
}

// Clear does not touch `result_flag`, so HasResultFlag answers the same after a reset.
HRESULT ZEKANXResultSet::Reset() try { return Clear(); }
ZEK_BOUNDARY

ZEKIANXLightSet_var NewLightSet() { return Make<ZEKANXLightSet>(); }

ZEKIANXLightSet_var NewResultSet() { return Make<ZEKANXResultSet>(); }

HRESULT SetLightSetHost(IUnknown* set, const LightSetHost& host) {
  // A result set is accepted as well, since its class derives from this one.
  auto* light_set = ZEKSysDynamicCast<ZEKANXLightSet>(set);
  if (light_set == nullptr) return E_INVALIDARG;
  light_set->SetHost(host);
  return S_OK;
}

bool HasResultFlag(IUnknown* set) {
  const auto* result_set = ZEKSysDynamicCast<ZEKANXResultSet>(set);
  return result_set != nullptr && result_set->result_flag;
}

bool ZEKANXLightSet::TakeBackLast(const ZEKANXLightObject& object) {
  for (LightMembers* kind : AllMembers()) {
    // Returns at the first hit, because RemoveLast may have destroyed the object and `object` must
    // not be used again.
    if (kind->RemoveLast(object)) return true;
  }
  return false;
}
