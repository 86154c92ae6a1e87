// The favourite context of a set: the place in a product from which it is meant to be seen.
#include "interfaces/light_set.h"
#include "module/generator/generation_run.h"
#include "module/structure/comp_ext_links_toolbox.h"
#include "platform/object/boundary.h"
#include "platform/plm/document.h"

namespace {

using Relations = ZEKWkbRestrictedServicesForNOL;

// Turns the relation id that the set keeps into a PLM id, resolved in `document`, and that into
// one XML id per element, joined in `xml_id_path`. A relation id of 0 or an empty target ends the
// search before the path is touched.
HRESULT GetLightContext(ZEKIANXLightSet& set, ZEKBaseUnknown* document, ZEKUnicodeString& xml_id_path,
                        GenerateXmlNOLLightModelStatus* status) {
  int relation_id = 0;
  if (FAILED(set.GetFavoriteContextRelId(relation_id))) return E_FAIL;
  ZEK_REQUIRE(relation_id != 0);
  ZEKPLMID target;
  ZEK_REQUIRE_SUCCESS(Relations::RelationIdToPointedPLMID(document, Relations::kTransitionWorkspace,
                                                          static_cast<unsigned int>(relation_id), target));
  ZEK_REQUIRE(target.Size() > 0);

  ZEKListPtrZEKIAdpPLMIdentificator identificators;
  ZEKPLMID_Iterator elements(target);
  for (ZEKPLMID_Simple element; SUCCEEDED(elements.Next(element));) {
    ZEKIAdpPLMIdentificator_var identificator;
    ZEKPLMID(element).GetAdpIdentificatorFromPLMID(identificator);
    // An element without identificator is passed over and the others still count, so the list can
    // be shorter than the target.
    if (ZEK_CHECK_POINTER(identificator)) identificators.Append(identificator);
  }
  ZEKListValZEKUnicodeString xml_ids;
  ZEK_REQUIRE_SUCCESS(ZEKPLMXmlIdentification::RetrieveAssociatedXMLIds(identificators, xml_ids));
  // A path that gets no text is not a failure: the answer stays S_OK, and only a caller that
  // passed `status` learns of it.
  if (!AppendXmlIdPath(xml_ids, xml_id_path) && status != nullptr) {
    *status = GenerateXmlNOLLightModelStatus::EmptyFavoriteContextXmlId;
  }
  return S_OK;
}

HRESULT GetExactContext(ZEKINOLSet* set, ZEKUnicodeString& relation_id_text) {
  const ZEKILinkableObject_var stored(set);
  ZEK_REQUIRE_HANDLE(stored);
  void* found = nullptr;
  const HRESULT result = ZEKGetApplicativeContainer(&found, stored->GetDocument(), ZEKIContainer::kIID, "ZEK3vkCont");
  // S_FALSE is a success code, so a caller that tests with FAILED sees no error here, only an
  // untouched text. E_NOINTERFACE goes on to the handle check instead.
  if (FAILED(result) && result != E_NOINTERFACE) return S_FALSE;
  const auto container = ZEKIContainer_var::Adopt(static_cast<ZEKIContainer*>(found));
  ZEK_REQUIRE_HANDLE(container);

  ZEKListValZEKBaseUnknown_var members;
  // The list counts from 1, so this test is what makes `members[1]` valid; further members are
  // ignored.
  if (container->ListMembersOfType("ZEKIDftFCPriv", members) < 1) return E_FAIL;
  const ZEKISpecAttrAccess_var feature(members[1]);
  ZEK_REQUIRE_HANDLE(feature);
  const ZEKISpecAttrKey_var key = feature->GetAttrKey("ProductContext");
  if (!key) return E_FAIL;
  ZEK_REQUIRE(feature->HasValue(key));
  unsigned int relation_id = 0;
  ZEK_REQUIRE_SUCCESS(Relations::AttributeToRelationId(feature, key, relation_id, 0));
  ZEK_REQUIRE(relation_id != 0);
  relation_id_text = NumberText(relation_id);
  return S_OK;
}

}  // namespace

HRESULT ZEKANXLightServicesAdapt::GetFavoriteContextStreams(ZEKINOLSet* set, Text& relation_id, Text& xml_id_path,
                                                            ZEKBaseUnknown* context, Status* status) try {
  ZEK_CALL;
  const ZEKIANXLightSet_var light(set);
  // A light set fills only the path and an exact one only the relation id; the other text stays as
  // the caller passed it.
  return light ? GetLightContext(*light, context, xml_id_path, status) : GetExactContext(set, relation_id);
}
ZEK_BOUNDARY
