// The links of light captures and light TTRS to other components: in light form, to be written into a document, and
// in live form, as the components that they lead to now.

#include "interfaces/capture.h"
#include "interfaces/light_capture.h"
#include "interfaces/light_geometry.h"
#include "interfaces/light_set.h"
#include "interfaces/links.h"
#include "interfaces/set.h"
#include "module/structure/comp_ext_links_toolbox.h"
#include "platform/foundation/assertion.h"
#include "platform/foundation/number_text.h"
#include "platform/object/binding.h"
#include "platform/object/boundary.h"
#include "platform/plm/descriptor.h"

namespace {

using Toolbox = ZEKANXCompExtLinksToolbox;

/// The relation id as a number, or as its XmlId path, which is empty when there is none.
ZEKUnicodeString LinkText(unsigned int relation_id, ZEKBoolean as_xml_ids, ZEKBaseUnknown* document,
                          GenerateXmlNOLLightModelStatus* status) {
  if (as_xml_ids == 0) return NumberText(relation_id);
  ZEKUnicodeString path;
  Toolbox::GetXmlIdPathFromRelId(document, static_cast<int>(relation_id), path, status);
  return path;
}

/// What the live form of a light object's links starts from. `Data` is the light interface that holds them.
template <class Data>
struct HeldLinks {
  ZEKBaseUnknown_var rep_reference;
  Var<Data> data;
  ZEKBoolean as_relation_ids = 0;
  ZEKBoolean as_xml_id_paths = 0;

  HRESULT Read(const ZEKBaseUnknown_var& light_object) {
    static constexpr const char* kAssertionSource =
        std::is_same_v<Data, ZEKIANXLightCapture> ? "ZEKENOLCaptureCompExtLinksLight" : "ZEKENOLGeomCompExtLinksLight";
    ZEK_REQUIRE_HANDLE(light_object);
    ZEK_REQUIRE_SUCCESS(Toolbox::GetRepRefFromLightObj(light_object, rep_reference));
    data = light_object;
    ZEK_REQUIRE(data);
    ZEK_REQUIRE_SUCCESS(data->GetCompExtLinkKinds(as_relation_ids, as_xml_id_paths));
    return S_OK;
  }
};

class ZEKENOLCaptureCompExtLinksLight : public StatelessExtension<ZEKINOLCaptureCompExtLinks> {
  ZEK_CLASS(ZEKENOLCaptureCompExtLinksLight, ZEKINOLCaptureCompExtLinks, "ZEKANXLightCapture")
  using Extension::Extension;

  /// Links that are held as XmlId paths are not part of the light form.
  HRESULT GetCompExtLinksLightForm(ZEKBaseUnknown* document, ZEKBoolean as_xml_ids, ZEKVltList<FilteringInfo>& records,
                                   GenerateXmlNOLLightModelStatus* status) override try {
    ZEK_CALL;
    constexpr int kVisible = 1;
    const ZEKIANXLightCapture_var capture = this;
    ZEK_REQUIRE(capture);
    Links links;
    ZEK_REQUIRE_SUCCESS(capture->GetCompExtLinkRelIds(links));
    kLightTrace("Number of RelId: ", static_cast<int>(links.size()));
    // Made apart: a path that could not be found for want of memory would pass for one that is not there.
    ZEKVltList<FilteringInfo> made;
    for (const ZEKLightCompExtLink* link : links) {
      if (!ZEK_CHECK_POINTER(link)) continue;
      made.push_back(
          Make<FilteringInfo>(LinkText(link->relation_id, as_xml_ids, document, status), kVisible, link->cut));
    }
    if (!ZEK_HELD()) return E_OUTOFMEMORY;
    records.insert(records.end(), made.begin(), made.end());
    return S_OK;
  }
  ZEK_BOUNDARY

  HRESULT GetLiveSessionCompExtLinks(ZEKVltList<ComponentFilteringInfo>& records) override try {
    ZEK_CALL;
    HeldLinks<ZEKIANXLightCapture> held;
    ZEK_RETURN_IF_FAILED(held.Read(this));
    // Made apart, and added to the caller's records only once every link was resolved.
    ZEKVltList<ComponentFilteringInfo> made;
    if (held.as_relation_ids != 0) ZEK_RETURN_IF_FAILED(ResolveRelationIds(*held.data, held.rep_reference, made));
    const HRESULT result = held.as_xml_id_paths != 0 ? ResolveXmlIdPaths(*held.data, made) : S_OK;
    if (!ZEK_HELD()) return E_OUTOFMEMORY;
    records.insert(records.end(), made.begin(), made.end());
    return result;
  }
  ZEK_BOUNDARY

  HRESULT GetFavoriteContextComponent(ZEKIPLMComponent_var& component,
                                      PLMIWkbVirtualObjectDescriptor_var& descriptor) override try {
    ZEK_CALL;
    ZEKBaseUnknown_var context;
    if (const HRESULT found = FindFavoriteContext(context); found != S_OK) return found;
    PLMIWkbVirtualObjectDescriptor_var found_descriptor = context;
    ZEKIPLMComponent_var found_component = context;
    if (found_descriptor) found_descriptor->GetLeafComponent(found_component.Out());
    if (!ZEK_HELD()) return E_OUTOFMEMORY;
    descriptor = std::move(found_descriptor);
    component = std::move(found_component);
    return component ? S_OK : S_FALSE;
  }
  ZEK_BOUNDARY

 private:
  ZEK_ASSERTIONS_OF(ZEKENOLCaptureCompExtLinksLight)
  using Links = ZEKVltBaseVector<ZEKLightCompExtLink>;
  static constexpr LinkTrace kLightTrace{"ZEKENOLCaptureCompExtLinksLight::GetCompExtLinksLightForm"};
  static constexpr LinkTrace kLiveTrace{"ZEKENOLCaptureCompExtLinksLight::GetLiveSessionCompExtLinks"};

  /// A relation that leads nowhere gives no record.
  static HRESULT ResolveRelationIds(ZEKIANXLightCapture& capture, ZEKBaseUnknown* rep_reference,
                                    ZEKVltList<ComponentFilteringInfo>& records) {
    kLiveTrace("RelId found");
    Links links;
    ZEK_REQUIRE_SUCCESS(capture.GetCompExtLinkRelIds(links));
    kLiveTrace("Number of RelId: ", static_cast<int>(links.size()));
    for (const ZEKLightCompExtLink* link : links) {
      ZEKBaseUnknown_var component;
      if (ZEK_CHECK_POINTER(link) &&
          ZEK_CHECK_SUCCESS(Toolbox::GetCompFromRelId(rep_reference, link->relation_id, component))) {
        records.push_back(Make<ComponentFilteringInfo>(component, link->cut));
      }
    }
    return S_OK;
  }

  /// A path that leads nowhere gives a record without a component.
  static HRESULT ResolveXmlIdPaths(ZEKIANXLightCapture& capture, ZEKVltList<ComponentFilteringInfo>& records) {
    kLiveTrace("XmlId found");
    Links links;
    ZEK_REQUIRE_SUCCESS(capture.GetCompExtLinkXmlPathIds(links));
    kLiveTrace("Number of XmlPathId: ", static_cast<int>(links.size()));
    for (const ZEKLightCompExtLink* link : links) {
      if (!ZEK_CHECK_POINTER(link)) continue;
      records.push_back(Make<ComponentFilteringInfo>(ComponentOfXmlIdPath(link->xml_id_path, kLiveTrace), link->cut));
    }
    return S_OK;
  }

  /// S_FALSE when the set names no favourite context; one that leads nowhere leaves the output empty.
  HRESULT FindFavoriteContext(ZEKBaseUnknown_var& context) {
    const ZEKINOLCapture_var capture = this;
    ZEK_REQUIRE_HANDLE(capture);
    ZEKINOLSet_var owner;
    capture->GetSet(owner.Out());
    const ZEKIANXLightSet_var set = owner;
    ZEK_REQUIRE_HANDLE(set);

    if (int relation_id = 0; SUCCEEDED(set->GetFavoriteContextRelId(relation_id))) {
      ZEKBaseUnknown_var rep_reference;
      Toolbox::GetRepRefFromLightObj(this, rep_reference);
      ZEK_REQUIRE_HANDLE(rep_reference);
      Toolbox::GetPLMIdFromRelId(rep_reference, static_cast<unsigned int>(relation_id), context);
      return S_OK;
    }
    ZEKUnicodeString path;
    if (FAILED(set->GetFavoriteContextId(path))) return S_FALSE;
    context = ComponentOfXmlIdPath(path, kLiveTrace);
    return S_OK;
  }
};

class ZEKENOLGeomCompExtLinksLight : public StatelessExtension<ZEKINOLGeomCompExtLinks> {
  ZEK_CLASS(ZEKENOLGeomCompExtLinksLight, ZEKINOLGeomCompExtLinks, "ZEKANXLightTTRS")
  using Extension::Extension;

  /// A relation without an XmlId path keeps its place, as an empty text, so that the two lists stay parallel.
  HRESULT GetCompExtLinksLightForm(ZEKBaseUnknown* document, ZEKBoolean as_xml_ids, ZEKListValZEKUnicodeString& links,
                                   ZEKListValZEKUnicodeString& paths) override try {
    ZEK_CALL;
    const ZEKIANXLightTTRS_var ttrs = this;
    ZEK_REQUIRE_HANDLE(ttrs);
    ZEKListValZEKUnicodeString made_links;
    if (ZEKRawCollint relation_ids; SUCCEEDED(ttrs->GetRelationIds(relation_ids))) {
      made_links.Reserve(relation_ids.Size());
      for (const int id : relation_ids) {
        made_links.Append(LinkText(static_cast<unsigned int>(id), as_xml_ids, document, nullptr));
      }
    }
    ZEKRawCollPV inner_paths;
    const HRESULT result = ttrs->GetExtGeomPathIds(inner_paths);
    ZEKListValZEKUnicodeString made_paths;
    made_paths.Reserve(inner_paths.Size());
    for (const auto* ids : inner_paths.As<ZEKRawCollint>()) {
      if (ZEK_CHECK_POINTER(ids)) made_paths.Append(JoinNumbers<unsigned int>(*ids, Blanks::AfterEach));
    }
    // Both lists grow, or neither: room is made in both before anything is appended.
    if (!ZEK_HELD()) return E_OUTOFMEMORY;
    links.Reserve(links.Size() + made_links.Size());
    paths.Reserve(paths.Size() + made_paths.Size());
    for (ZEKUnicodeString& link : made_links) links.Append(std::move(link));
    for (ZEKUnicodeString& path : made_paths) paths.Append(std::move(path));
    return result;
  }
  ZEK_BOUNDARY

  /// Only the links that are held as XmlId paths give components.
  HRESULT GetLiveSessionCompExtLinks(ZEKListValZEKBaseUnknown_var& components) override try {
    ZEK_CALL;
    HeldLinks<ZEKIANXLightTTRS> held;
    ZEK_RETURN_IF_FAILED(held.Read(this));
    if (held.as_relation_ids != 0) kLiveTrace("RelId found");
    if (held.as_xml_id_paths == 0) return S_OK;

    kLiveTrace("XmlId found");
    ZEKListValZEKUnicodeString paths;
    ZEK_REQUIRE_SUCCESS(held.data->GetXmlPathIds(paths));
    kLiveTrace("Number of XmlPathId: ", paths.Size());
    // A path whose component could not be found for want of memory is no dead link: nothing is appended then.
    ZEKListValZEKBaseUnknown_var found;
    for (const ZEKUnicodeString& path : paths) {
      if (ZEKBaseUnknown_var component = ComponentOfXmlIdPath(path, kLiveTrace)) found.Append(std::move(component));
    }
    if (!ZEK_HELD()) return E_OUTOFMEMORY;
    components.Reserve(components.Size() + found.Size());  // throws before anything is appended
    for (ZEKBaseUnknown_var& component : found) components.Append(std::move(component));
    return S_OK;
  }
  ZEK_BOUNDARY

 private:
  ZEK_ASSERTIONS_OF(ZEKENOLGeomCompExtLinksLight)
  static constexpr LinkTrace kLiveTrace{"ZEKENOLGeomCompExtLinksLight::GetLiveSessionCompExtLinks"};
};

}  // namespace

ZEK_EXPORT_BOA(ZEKINOLCaptureCompExtLinks, ZEKENOLCaptureCompExtLinksLight)
ZEK_EXPORT_BOA(ZEKINOLGeomCompExtLinks, ZEKENOLGeomCompExtLinksLight)
