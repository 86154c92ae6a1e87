#include "module/structure/comp_ext_links_toolbox.h"
#include "platform/object/boundary.h"

#include <cstdint>
#include <cstdio>

#include "interfaces/light_set.h"
#include "module/document/light_util.h"
#include "platform/foundation/assertion.h"
#include "platform/foundation/number_text.h"
#include "platform/foundation/split.h"
#include "platform/object/alias.h"
#include "platform/object/dictionary.h"
#include "platform/plm/descriptor.h"
#include "platform/plm/document.h"
#include "suite/services/set_navigation.h"

ZEK_ASSERTIONS_OF(ZEKANXCompExtLinksToolbox)

namespace {

using Toolbox = ZEKANXCompExtLinksToolbox;
using Relations = ZEKWkbRestrictedServicesForNOL;

constexpr LinkTrace kXmlIdPathTrace("ZEKANXCompExtLinksToolbox::GetXmlIdPathFromRelId");

/// The components on the path that a relation points to, each as an id of its own; at least one.
HRESULT GetPointedIds(ZEKBaseUnknown* context, unsigned int relation_id, std::vector<ZEKPLMID>& ids) {
  ZEKPLMID pointed;
  ZEK_REQUIRE_SUCCESS(Relations::RelationIdToPointedPLMID(context, relation_id, pointed));
  ZEKPLMID_Simple simple;
  for (ZEKPLMID_Iterator elements(pointed); SUCCEEDED(elements.Next(simple));) ids.emplace_back(simple);
  ZEK_REQUIRE(!ids.empty());
  return S_OK;
}

/// An element that names nothing fails a simple id, and is left out of a complex one.
HRESULT GetIdentificators(const ZEKPLMID& id, ZEKListPtrZEKIAdpPLMIdentificator& identificators) {
  bool is_simple = false;
  ZEKPLMID_Simple simple;
  ZEK_REQUIRE_SUCCESS(id.IsSimple(is_simple, simple));
  kXmlIdPathTrace(is_simple ? "Simple PLMId" : "Complex PLMId");
  if (!is_simple) kXmlIdPathTrace("Number of sub-simple PLMId: ", id.Size());

  for (int position = 1; position <= id.Size(); ++position) {
    ZEKIAdpPLMIdentificator_var identificator;
    ZEK_REQUIRE_SUCCESS(id.GetElementAt(position, simple));
    ZEK_REQUIRE_SUCCESS(ZEKPLMID(simple).GetAdpIdentificatorFromPLMID(identificator));
    if (ZEK_CHECK_POINTER(identificator)) identificators.Append(identificator);
  }
  return is_simple && identificators.IsEmpty() ? E_UNEXPECTED : S_OK;
}

ZEKIPLMSpace_var ResolutionSpace() {
  ZEKIPLMSpace_var space;
  if (ZEKPLMSpaceServices::GetResolutionSpace(ZEKPLMSpaceServices::k3DSpaceKind, space) == S_FALSE) {
    ZEKPLMSpaceServices::GetResolutionSpace(ZEKPLMSpaceServices::kSpaceName, space);
  }
  return space;
}

/// The components of a path by their role in it. Of several in a single role, the last holds.
struct PathRoles {
  ZEKListPtrZEKIPLMComponent instances;
  ZEKBaseUnknown_var rep_instance;
  ZEKBaseUnknown_var reference;

  void Add(const ZEKIPLMNavEntity_var& entity) {
    switch (entity->GetCoreType()) {
      case ZEKPLMCoreType::Reference:
        reference = entity;
        break;
      case ZEKPLMCoreType::Instance:
        instances.Append(entity);
        break;
      case ZEKPLMCoreType::RepInstance:
        rep_instance = entity;
        break;
      case ZEKPLMCoreType::RepReference:
        break;
      default:
        ZEK_REPORT("Unexpected coretype");
    }
  }
};

}  // namespace

void LinkTrace::operator()(std::string_view event, const ZEKUnicodeString& value) const {
  if (operation_.empty() || Toolbox::CheckCompExtLinksTraces() == 0) return;
  const std::string line = std::string(operation_).append(" ").append(event).append(value.ToUtf8()).append("\n");
  std::fputs(line.c_str(), stderr);
}

void LinkTrace::operator()(std::string_view event, int value) const { (*this)(event, NumberText(value)); }

unsigned char Toolbox::CheckCompExtLinksTraces() try {
  ZEK_CALL;
  return ZEKANXLightUtil::CheckLightUtilTraces();
}
ZEK_BOUNDARY_AS({})

HRESULT Toolbox::GetRepRefFromLightObj(const ZEKBaseUnknown_var& light_object, ZEKBaseUnknown_var& rep_reference) try {
  ZEK_CALL;
  ZEK_REQUIRE_HANDLE(light_object);
  const ZEKIANXLight_var light = light_object;
  ZEK_REQUIRE(light);
  ZEKIANXLightSet_var set;
  ZEK_REQUIRE_SUCCESS(light->GetLightSet(set.Out()));
  ZEK_REQUIRE_POINTER(set);
  return ZEKANXAnnotSetNavToolbox::GetRepRefOfLightSet(set, rep_reference);
}
ZEK_BOUNDARY

HRESULT Toolbox::GetPLMIdFromRelId(ZEKBaseUnknown* context, unsigned int relation_id,
                                   ZEKBaseUnknown_var& component) try {
  ZEK_CALL;
  constexpr LinkTrace kTrace("ZEKANXCompExtLinksToolbox::GetPLMIdFromRelId");
  ZEK_REQUIRE_POINTER(context);
  ZEK_REQUIRE(relation_id != 0);
  kTrace("iRelId on RelId: ", static_cast<int>(relation_id));
  std::vector<ZEKPLMID> ids;
  ZEK_RETURN_IF_FAILED(GetPointedIds(context, relation_id, ids));

  ZEKListValZEKBaseUnknown_var path;
  for (const ZEKPLMID& id : ids) {
    ZEKIAdpPLMIdentificator_var identificator;
    id.GetAdpIdentificatorFromPLMID(identificator);
    ZEK_REQUIRE_POINTER(identificator);
    ZEKBaseUnknown_var resolved;
    GetCompFromPLMId(identificator, resolved);
    path.Append(resolved);
  }
  GetComponentFromComponentsList(path, component);
  return S_OK;
}
ZEK_BOUNDARY

HRESULT Toolbox::GetCompFromRelId(ZEKBaseUnknown* context, unsigned int relation_id,
                                  ZEKBaseUnknown_var& component) try {
  ZEK_CALL;
  ZEK_REQUIRE_POINTER(context);
  ZEK_REQUIRE(relation_id != 0);
  // What the caller's handle held before must not pass for the answer.
  ZEKBaseUnknown_var found;
  GetPLMIdFromRelId(context, relation_id, found);
  ZEK_REQUIRE_HANDLE(found);
  return Give(found, &component);
}
ZEK_BOUNDARY

HRESULT Toolbox::GetPathOfPhysicaldFromRelId(ZEKBaseUnknown* context, unsigned int relation_id,
                                             ZEKListValZEKUnicodeString& physical_ids) try {
  ZEK_CALL;
  ZEK_REQUIRE_POINTER(context);
  std::vector<ZEKPLMID> ids;
  ZEK_RETURN_IF_FAILED(GetPointedIds(context, relation_id, ids));
  for (const ZEKPLMID& id : ids) {
    ZEKUnicodeString text = id.GetPhysicalId().ToString();
    if (ZEK_CHECK(!text.IsEmpty())) physical_ids.Append(std::move(text));
  }
  return S_OK;
}
ZEK_BOUNDARY

HRESULT Toolbox::GetXmlIdPathFromRelId(ZEKBaseUnknown* document, int relation_id, ZEKUnicodeString& path,
                                       GenerateXmlNOLLightModelStatus* status) try {
  ZEK_CALL;
  ZEK_REQUIRE_POINTER(document);
  ZEK_REQUIRE_POINTER(document->GetImpl());
  kXmlIdPathTrace("RelId: ", relation_id);
  ZEK_REQUIRE(relation_id != 0);
  ZEKPLMID pointed;
  ZEK_REQUIRE_SUCCESS(Relations::RelationIdToPointedPLMID(document->GetImpl(), Relations::kTransitionWorkspace,
                                                          static_cast<unsigned int>(relation_id), pointed));

  ZEKListPtrZEKIAdpPLMIdentificator identificators;
  ZEK_RETURN_IF_FAILED(GetIdentificators(pointed, identificators));
  kXmlIdPathTrace("Number of PLMId for current RelId: ", identificators.Size());
  if (identificators.IsEmpty()) return S_OK;

  ZEKListValZEKUnicodeString xml_ids;
  ZEK_REQUIRE_SUCCESS(ZEKPLMXmlIdentification::RetrieveAssociatedXMLIds(identificators, xml_ids));
  kXmlIdPathTrace("Number of XmlId for current RelId: ", xml_ids.Size());
  if (!AppendXmlIdPath(xml_ids, path, kXmlIdPathTrace) && status != nullptr) {
    *status = GenerateXmlNOLLightModelStatus::EmptyComponentXmlId;
  }
  return S_OK;
}
ZEK_BOUNDARY

HRESULT Toolbox::GetPLMIdFromXmlId(const ZEKUnicodeString& xml_id, ZEKBaseUnknown_var& identificator) try {
  ZEK_CALL;
  constexpr LinkTrace kTrace("ZEKANXCompExtLinksToolbox::GetPLMIdFromXmlId");
  ZEK_REQUIRE(!xml_id.IsEmpty());
  kTrace("Search on XmlId: ", xml_id);
  ZEKListPtrZEKIAdpPLMIdentificator found;
  ZEK_REQUIRE_SUCCESS(ZEKPLMXmlIdentification::GetIdentificatorsFromXMLIDs({xml_id}, found));
  ZEK_REQUIRE(found.Size() == 1);
  ZEK_REQUIRE_POINTER(found[1]);
  return Give(found[1], &identificator);
}
ZEK_BOUNDARY

HRESULT Toolbox::GetCompFromPLMId(const ZEKBaseUnknown_var& identificator, ZEKBaseUnknown_var& component) try {
  ZEK_CALL;
  constexpr LinkTrace kTrace("ZEKANXCompExtLinksToolbox::GetCompFromPLMId");
  const ZEKIAdpPLMIdentificator_var id = identificator;
  ZEK_REQUIRE_HANDLE(id);
  const ZEKIPLMSpace_var space = ResolutionSpace();
  ZEK_REQUIRE_HANDLE(space);

  void* loaded = nullptr;
  space->Resolve(id, CLSID_ZEKBaseUnknown, &loaded);
  component = loaded != nullptr ? ZEKBaseUnknown_var::Adopt(static_cast<ZEKBaseUnknown*>(loaded)) : identificator;
  if (CheckCompExtLinksTraces() != 0) {
    kTrace("Component found:");
    ZEK_REQUIRE_SUCCESS(DumpObjAlias(component));
  }
  return S_OK;
}
ZEK_BOUNDARY

HRESULT Toolbox::GetCompFromXmlId(const ZEKUnicodeString& xml_id, ZEKBaseUnknown_var& component) try {
  ZEK_CALL;
  ZEK_REQUIRE(!xml_id.IsEmpty());
  ZEKBaseUnknown_var identificator;
  ZEK_REQUIRE_SUCCESS(GetPLMIdFromXmlId(xml_id, identificator));
  ZEK_REQUIRE_SUCCESS(GetCompFromPLMId(identificator, component));
  return S_OK;
}
ZEK_BOUNDARY

HRESULT Toolbox::GetDetailedXmlPathId(const ZEKUnicodeString& path, ZEKListValZEKUnicodeString& xml_ids) try {
  ZEK_CALL;
  constexpr LinkTrace kTrace("ZEKANXCompExtLinksToolbox::GetDetailedXmlPathId");
  ZEK_REQUIRE(!path.IsEmpty());
  kTrace("Details input path: ", path);
  for (const std::u16string_view xml_id : Split(path.View(), u" ")) {
    if (!ZEK_CHECK(!xml_id.empty())) continue;
    xml_ids.Append(xml_id);
    kTrace("OccId found with value: ", xml_id);
  }
  return path.View().ends_with(u' ') ? E_UNEXPECTED : S_OK;
}
ZEK_BOUNDARY

HRESULT Toolbox::GetCompFromXmlPathId(const ZEKListValZEKUnicodeString& xml_ids, ZEKBaseUnknown_var& component) try {
  ZEK_CALL;
  constexpr LinkTrace kTrace("ZEKANXCompExtLinksToolbox::GetCompFromXmlPathId");
  ZEK_REQUIRE(!xml_ids.IsEmpty());
  kTrace("Instance list creation");
  ZEKListValZEKBaseUnknown_var path;
  for (const ZEKUnicodeString& xml_id : xml_ids) {
    if (!ZEK_CHECK(!xml_id.IsEmpty())) continue;
    ZEKBaseUnknown_var element;
    GetCompFromXmlId(xml_id, element);
    if (ZEK_CHECK_HANDLE(element)) path.Append(element);
  }
  GetComponentFromComponentsList(path, component);
  return S_OK;
}
ZEK_BOUNDARY

HRESULT Toolbox::GetComponentFromComponentsList(const ZEKListValZEKBaseUnknown_var& path,
                                                ZEKBaseUnknown_var& chosen) try {
  ZEK_CALL;
  PathRoles roles;
  for (const ZEKBaseUnknown_var& element : path) {
    const ZEKIPLMNavEntity_var entity = element;
    if (!entity && path.Size() == 1) break;
    ZEK_REQUIRE_HANDLE(entity);
    roles.Add(entity);
  }

  if (!roles.instances.IsEmpty()) {
    ZEKBaseUnknown_var built;
    BuildVODFromComp(roles.instances, built);
    const PLMIWkbVirtualObjectDescriptor_var descriptor = built;
    if (descriptor && roles.rep_instance) descriptor->SetRepInstance(ZEKIPLMComponent_var(roles.rep_instance));
    chosen = built;
  } else if (roles.rep_instance) {
    chosen = roles.rep_instance;
  } else if (!path.IsEmpty()) {
    chosen = roles.reference ? roles.reference : path[1];
  }
  return S_OK;
}
ZEK_BOUNDARY

HRESULT Toolbox::BuildVODFromComp(const ZEKListPtrZEKIPLMComponent& instances, ZEKBaseUnknown_var& descriptor) try {
  ZEK_CALL;
  using Factory = PLMIWkbVirtualObjectDescriptorFactory;
  const Var<Factory> factory = CreateComponent<Factory>(Factory::kComponentName);
  ZEK_REQUIRE_POINTER(factory);
  PLMIWkbVirtualObjectDescriptor_var created;
  factory->CreateDescriptor(created.Out());
  ZEK_REQUIRE_HANDLE(created);
  ZEK_REQUIRE_SUCCESS(created->LoadInstances(instances));
  return Give(created, &descriptor);
}
ZEK_BOUNDARY

HRESULT Toolbox::GetObjAlias(const ZEKBaseUnknown_var& object, ZEKUnicodeString& alias) try {
  ZEK_CALL;
  ZEK_REQUIRE_HANDLE(object);
  if (const ZEKIAlias_var named{object}) alias = named->GetAlias();
  return S_OK;
}
ZEK_BOUNDARY

HRESULT Toolbox::DumpObjAlias(const ZEKBaseUnknown_var& object) try {
  ZEK_CALL;
  ZEKUnicodeString alias;
  ZEK_REQUIRE_SUCCESS(GetObjAlias(object, alias));
  const auto address = static_cast<unsigned int>(reinterpret_cast<std::uintptr_t>(object->GetImpl()));
  std::fprintf(stderr, "ZEKANXCompExtLinksToolbox::DumpObjAlias Obj name = %s with adress = %x\n",
               alias.ToUtf8().c_str(), address);
  return S_OK;
}
ZEK_BOUNDARY

ZEKBaseUnknown_var ComponentOfXmlIdPath(const ZEKUnicodeString& path, LinkTrace trace) {
  ZEKListValZEKUnicodeString xml_ids;
  if (!ZEK_CHECK(!path.IsEmpty()) || !ZEK_CHECK_SUCCESS(Toolbox::GetDetailedXmlPathId(path, xml_ids))) return {};

  // A lone instance is the component itself; only a longer path needs a descriptor.
  const bool is_direct = xml_ids.Size() == 1;
  trace(is_direct ? "PartInst/RepInst case: Number of Path elements: " : "Occurence case: Number of Path elements: ",
        xml_ids.Size());
  ZEKBaseUnknown_var component;
  const HRESULT result =
      is_direct ? Toolbox::GetCompFromXmlId(xml_ids[1], component) : Toolbox::GetCompFromXmlPathId(xml_ids, component);
  return ZEK_CHECK_SUCCESS(result) && ZEK_CHECK_HANDLE(component) ? component : nullptr;
}

bool AppendXmlIdPath(const ZEKListValZEKUnicodeString& xml_ids, ZEKUnicodeString& path, LinkTrace trace) {
  for (int position = 1; position <= xml_ids.Size(); ++position) {
    trace("XmlId = ", xml_ids[position]);
    if (xml_ids[position].IsEmpty()) {
      path = {};
      return false;
    }
    if (position > 1) path += u' ';
    path += xml_ids[position];
  }
  return true;
}
