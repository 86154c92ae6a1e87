// The body instances that a capture shows and hides, and the components it links to.
#include "interfaces/light_capture.h"
#include "module/generator/generation_run.h"
#include "module/generator/model_builder.h"
#include "platform/foundation/environment.h"
#include "platform/foundation/level_info.h"
#include "platform/foundation/settings.h"
#include "platform/object/boundary.h"
#include "suite/services/product_set_services.h"

namespace {

using Filterings = ZEKVltList<FilteringInfo>;

// Picks the form of the links by as_xml_ids but does not mark the records with it, so the caller
// has to pass the list that belongs to that form.
HRESULT AppendComponentLinks(ZEKBaseUnknown* capture, ZEKBaseUnknown* context, ZEKBoolean as_xml_ids,
                             Filterings& records, GenerateXmlNOLLightModelStatus* status) {
  const ZEKINOLCaptureCompExtLinks_var links(capture);
  ZEK_REQUIRE_HANDLE(links);
  ZEK_REQUIRE_SUCCESS(links->GetCompExtLinksLightForm(context, as_xml_ids, records, status));
  return S_OK;
}

// Hidden bodies are handed on as path text alone, visible ones as records that also keep the kind
// and cut which the light body already holds. Null entries are skipped.
void AppendLightBodies(ZEKIANXLightCapture& capture, ZEKListValZEKUnicodeString& hidden, Filterings& visible) {
  ZEKVltBaseVector<ZEKLightBodyInstance> bodies;
  capture.GetHiddenBodyInstancePaths(bodies);
  for (const ZEKLightBodyInstance* body : bodies) {
    if (body != nullptr) hidden.Append(PathText(body->path));
  }
  // The same vector serves both queries, so it is emptied here to keep a hidden body from turning
  // up among the visible ones.
  bodies.clear();
  capture.GetVisibleBodyInstancePaths(bodies);
  for (const ZEKLightBodyInstance* body : bodies) {
    if (body != nullptr) visible.push_back(Make<FilteringInfo>(PathText(body->path), body->kind, body->cut));
  }
}

}  // namespace

// Gathers everything in local lists through AppendBodyInstances and then appends it to the
// caller's lists, whose earlier entries stay.
HRESULT ZEKANXLightServicesAdapt::BufferizeBodyInst(ZEKBaseUnknown* capture, Texts& hidden, Filterings& visible,
                                                    Filterings& relation_id_links, Filterings& xml_id_links,
                                                    ZEKBoolean* links_as_xml_ids, ZEKBaseUnknown* context,
                                                    Status* status) try {
  ZEK_CALL;
  // The caller's lists get what was found only when memory held out: a link that could not be read would be missing.
  const ZEKAllocationWatch watch;
  Texts found_hidden;
  Filterings found_visible;
  Filterings found_relation_id_links;
  Filterings found_xml_id_links;
  // The search starts from the status that the caller already has. Without one, a null pointer is
  // passed on, so that the calls below see that nobody asked for it.
  Status found_status = status != nullptr ? *status : Status::Complete;
  const HRESULT result =
      AppendBodyInstances(capture, found_hidden, found_visible, found_relation_id_links, found_xml_id_links,
                          links_as_xml_ids, context, status != nullptr ? &found_status : nullptr);
  return watch.HandOut([&] {
    const auto append = [](Filterings& to, const Filterings& from) { to.insert(to.end(), from.begin(), from.end()); };
    hidden.AppendAll(found_hidden);
    append(visible, found_visible);
    append(relation_id_links, found_relation_id_links);
    append(xml_id_links, found_xml_id_links);
    Give(found_status, status, S_OK);
    // A failed result does not hold back the lists: what was found before the failure has been
    // appended above.
    return result;
  });
}
ZEK_BOUNDARY

HRESULT ZEKANXLightServicesAdapt::AppendBodyInstances(ZEKBaseUnknown* capture, Texts& hidden, Filterings& visible,
                                                      Filterings& relation_id_links, Filterings& xml_id_links,
                                                      const ZEKBoolean* links_as_xml_ids, ZEKBaseUnknown* context,
                                                      Status* status) try {
  ZEK_CALL;
  // A light capture reads its links only when links_as_xml_ids is given, and its value also
  // selects the list: 0 fills relation_id_links, anything else xml_id_links. Links come first, so
  // a failure there leaves the bodies unread.
  if (const ZEKIANXLightCapture_var light{capture}) {
    if (links_as_xml_ids != nullptr) {
      Filterings& links = *links_as_xml_ids != 0 ? xml_id_links : relation_id_links;
      ZEK_RETURN_IF_FAILED(AppendComponentLinks(capture, context, *links_as_xml_ids, links, status));
    }
    AppendLightBodies(*light, hidden, visible);
    return S_OK;
  }

  const ZEKINOLCapture_var exact(capture);
  if (!exact) return E_FAIL;
  const ZEKINOLCaptureVisuFilterAccess_var filter(capture);
  ZEK_REQUIRE_HANDLE(filter);
  if (!HasManagementModes(*exact)) return E_FAIL;
  // An exact capture only knows its links as relation ids.
  if (product_set_ || (links_as_xml_ids != nullptr && *links_as_xml_ids == 0)) {
    // A product set replaces the caller's context and has the links read whatever links_as_xml_ids
    // says. Without one, they are read only for a value of 0; a null pointer or another value
    // skips them.
    ZEK_RETURN_IF_FAILED(
        AppendComponentLinks(capture, product_set_ ? product_set_->GetImpl() : context, 0, relation_id_links, status));
  }

  // The caller wants only the identifiers of hidden bodies, so their full records stay in a local
  // list.
  Filterings hidden_records;
  const HRESULT hidden_result =
      FillBodyValues(nullptr, kHiddenRecord, QueryList(exact, &ZEKINOLCapture::GetHiddenBodyInstances), hidden_records);
  for (const FilteringInfo* record : hidden_records) hidden.Append(record->identifier);
  // The visible bodies are read even if the hidden ones failed; either failure then makes the
  // whole result E_FAIL.
  const HRESULT visible_result =
      FillBodyValues(filter, kVisibleRecord, QueryList(exact, &ZEKINOLCapture::GetVisibleBodyInstances), visible);
  return SUCCEEDED(hidden_result) && SUCCEEDED(visible_result) ? S_OK : E_FAIL;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightServicesAdapt::FillBodyValues(const ZEKINOLCaptureVisuFilterAccess_var& filter, int kind,
                                                 ZEKIUnknownList* objects, Filterings& records) try {
  ZEK_CALL;
  // A null list counts as a failure, an empty one as success without records.
  if (model_builder_ == nullptr || objects == nullptr) return E_FAIL;
  HRESULT result = S_OK;
  for (const auto& body : ItemsOf(objects)) {
    if (ZEKRawCollint ids; SUCCEEDED(GetBodyPath(body, ids))) {
      records.push_back(Make<FilteringInfo>(PathText(ids), kind, CutFlagOf(filter, body)));
    } else {
      // A body without a path is left out and the loop goes on: of three bodies with the second
      // unreadable, two records are added and the answer is E_FAIL.
      result = E_FAIL;
    }
  }
  return result;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightServicesAdapt::GetBodyPath(IUnknown* body, ZEKRawCollint& ids) try {
  ZEK_CALL;
  // model_builder_ is used below without a check, so callers have to test it first, as
  // FillBodyValues does.
  const Ref<ZEKPathElement> path = PathOf(body);
  if (!path) return E_FAIL;
  const HRESULT result = model_builder_->ExtractGeomPathId(path, ids);
  if (!import_manager_) return result;

  ZEKINOLImportPathIdServices* services = ImportPathIdServices();
  if (services == nullptr) return E_FAIL;
  // The count has to be taken before the list is emptied, because the translation gets the length
  // of the local path, not its ids.
  const int local_count = ids.Size();
  ids.RemoveAll();
  return services->TranslatePathIds(body, import_manager_, local_count, ids);
}
ZEK_BOUNDARY

ZEKBoolean ZEKANXLightServicesAdapt::IsBodyInfoRequiredForCapture(const ZEKINOLSet_var& set) try {
  ZEK_CALL;
  if (!ZEK_CHECK_HANDLE(set)) return 0;
  const ZEKSysSettingRepository* settings = ZEKSysSettingRepository::GetRepository("ZEKANXEditor");
  if (!ZEK_CHECK_POINTER(settings)) return 0;
  int always = 0;
  settings->ReadAttr("ZEKHQT_NOL_ARM_OPTION", &always);
  // Either condition settles the answer as required, and the set's own flags are then not
  // consulted.
  if (always != 0 || VersionManagement::IsZekback() != 1) return 1;

  // The flag has the opposite sense of the answer: 1 gives 0, and a value left at 0 gives 1. The
  // environment variable only decides which of the two flags is read.
  ZEKBoolean left_out = 0;
  ZEKIsEnvSet("ZEK_NOL_NEW_ASSY_SET_CHECK") ? set->GetBodyInfoFlagA(&left_out) : set->GetBodyInfoFlagB(&left_out);
  return left_out == 0;
}
ZEK_BOUNDARY_AS({})
