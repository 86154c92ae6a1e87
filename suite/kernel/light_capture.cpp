/*
 * Keeps what a capture shows and gives it back as records. Geometries are stored with a link
 * beside each record, so that GetObjects can leave out those that are gone. Body paths go into
 * separate hidden and visible lists, and links into other components are kept in two lists by the
 * way they are identified.
 */
#include "suite/kernel/light_capture.h"

#include "interfaces/light_view.h"

ZEK_DEFINE_CLASS(ZEKANXLightCapture, ZEKANXLightObject)

HRESULT ZEKANXLightCapture::GetObjects(ZEKVltBaseVector<ZEKLightShownObject>& objects) {
  objects.clear();
  // Entries whose link is empty are passed over but not erased, so the result may be shorter than
  // the stored list. The pointers lead into geometries_ itself, and AddObject may move its
  // elements.
  for (const ShownGeometry& shown : geometries_) {
    if (shown.link.Get() != nullptr) objects.push_back(&shown.record);
  }
  return S_OK;
}

HRESULT ZEKANXLightCapture::AddObject(IUnknown* geometry, int cut) {
  ZEKObject* object = ObjectOf(geometry);
  if (object == nullptr) return E_INVALIDARG;
  // The object is entered twice: once as the link that GetObjects tests, once in the record handed
  // to the caller. Both must name the same object.
  geometries_.push_back({object, {.object = object, .cut = cut}});
  return S_OK;
}

HRESULT ZEKANXLightCapture::GetActiveView(ZEKIANXLightView** view) { return GiveInterface(active_view.Get(), view); }

HRESULT ZEKANXLightCapture::AddHiddenBodyInstancePath(const ZEKRawCollint* path) {
  if (path == nullptr) return E_INVALIDARG;
  // Hidden bodies take no cut value, unlike visible ones. A null path is refused before anything
  // is added.
  hidden_bodies_.push_back({.path = *path, .kind = 0});
  return S_OK;
}

HRESULT ZEKANXLightCapture::GetHiddenBodyInstancePaths(ZEKVltBaseVector<ZEKLightBodyInstance>& instances) {
  return GiveRecords(hidden_bodies_, instances);
}

HRESULT ZEKANXLightCapture::AddVisibleBodyInstancePath(const ZEKRawCollint* path, int cut) {
  if (path == nullptr) return E_INVALIDARG;
  visible_bodies_.push_back({.path = *path, .cut = cut});
  return S_OK;
}

HRESULT ZEKANXLightCapture::GetVisibleBodyInstancePaths(ZEKVltBaseVector<ZEKLightBodyInstance>& instances) {
  return GiveRecords(visible_bodies_, instances);
}

HRESULT ZEKANXLightCapture::GetCompExtLinkKinds(ZEKBoolean& as_relation_ids, ZEKBoolean& as_xml_id_paths) {
  // Derived from the lists on each call, so there is no flag to keep in step with them. Both
  // answers can be true at once.
  as_relation_ids = !relation_id_links.empty();
  as_xml_id_paths = !xml_id_links.empty();
  return S_OK;
}

HRESULT ZEKANXLightCapture::GetCompExtLinkRelIds(ZEKVltBaseVector<ZEKLightCompExtLink>& links) {
  return GiveRecords(relation_id_links, links);
}

HRESULT ZEKANXLightCapture::GetCompExtLinkXmlPathIds(ZEKVltBaseVector<ZEKLightCompExtLink>& links) {
  return GiveRecords(xml_id_links, links);
}
