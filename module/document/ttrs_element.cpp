#include "module/document/light_element.h"
#include "platform/foundation/split.h"
#include "platform/object/boundary.h"

namespace {

using Texts = ZEKANXLightUtil::Texts;

/// The links of a TTRS to geometry in other components, in parallel lists. A list of components may be empty.
struct Links {
  const Texts& xml_id_paths;
  const Texts& relation_ids;
  const Texts& external_paths;

  bool LineUp() const {
    const int count = external_paths.Size();
    const auto covers = [count](const Texts& list) { return list.IsEmpty() || list.Size() >= count; };
    return (xml_id_paths.Size() == count || relation_ids.Size() == count) && covers(xml_id_paths) &&
           covers(relation_ids);
  }

  bool IsComplete(int link) const {
    const auto has_entry = [link](const Texts& list) { return list.IsEmpty() || !list[link].IsEmpty(); };
    return has_entry(external_paths) && has_entry(relation_ids) && has_entry(xml_id_paths);
  }
};

/// Passes over empty identifiers. False when the last one, which names the component itself, is missing.
bool WriteOccurrences(LightElement element, TextView path) {
  for (const TextView identifier : Split(path, u" ")) {
    if (ZEK_CHECK(!identifier.empty())) element.Child("OccId", identifier);
  }
  return !path.ends_with(u' ');
}

void WriteLink(LightElement element, const Links& links, int link) {
  if (!links.xml_id_paths.IsEmpty() && !WriteOccurrences(element.Child("CompXmlId"), links.xml_id_paths[link])) return;
  if (!links.relation_ids.IsEmpty()) element.Child("CompRelId", links.relation_ids[link]);
  element.Child("ExtGeomPath", links.external_paths[link]);
}

}  // namespace

HRESULT ZEKANXLightUtil::CreateTTRSNewNode(const ZEKIDOMNode_var& parent, const Texts& values, const Texts& paths,
                                           const Texts& xml_id_paths, const Texts& relation_ids,
                                           const Texts& /*not read*/, const Texts& external_paths,
                                           const Text& referenced_geometries, ZEKIDOMNode_var& /*node*/) try {
  ZEK_CALL;
  if (!parent) return E_FAIL;
  ZEK_REQUIRE(values.Size() >= TTRSValue::kCount);
  return LightElement::Append(document_, parent, "TTRS", E_FAIL, nullptr, [&](const LightElement& ttrs) -> HRESULT {
    ttrs.Identification(values[TTRSValue::kName], values[TTRSValue::kUuid]);
    ttrs.Location(u"", values[TTRSValue::kId], u"");
    for (const Text& path : paths) ttrs.Child("GeoP", path);

    const Links links{xml_id_paths, relation_ids, external_paths};
    ZEK_REQUIRE(links.LineUp());
    for (int link = 1; link <= external_paths.Size(); ++link) {
      if (ZEK_CHECK(links.IsComplete(link))) WriteLink(ttrs.Child("GeomLink"), links, link);
    }
    ttrs.ChildUnlessEmpty("ReferencedCGs", referenced_geometries);
    return S_OK;
  });
}
ZEK_BOUNDARY
