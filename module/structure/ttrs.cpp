// Makes a light TTRS answer the TTRS interfaces.

#include "interfaces/light_geometry.h"
#include "module/annotation/light_access.h"
#include "module/structure/comp_ext_links_toolbox.h"
#include "platform/object/binding.h"
#include "platform/object/boundary.h"
#include "suite/kernel/light_rge.h"

ZEK_ASSERTIONS_OF(ZEKETTRSLight)

namespace {

/// Appends a new element of the set, which `give_path` has filled.
template <class GivePath>
void AppendRGE(ZEKListValZEKBaseUnknown_var& components, ZEKIANXLightSet* set, GivePath give_path) {
  const ZEKBaseUnknown_var rge = Make<ZEKANXLightRGE>();
  give_path(*ZEKIANXLightRGE_var(rge));
  ZEKIANXLight_var(rge)->SetLightSet(set);
  components.Append(rge);
}

class ZEKETTRSLight : public CodeExtension {
  ZEK_CLASS(ZEKETTRSLight, ZEKBaseUnknown, "ZEKANXLightTTRS")
  using Extension::Extension;

  /// One new RGE per path, own paths first; the caller's list holds their only references. Nothing is appended
  /// when memory runs out.
  HRESULT GetComponents(ZEKListValZEKBaseUnknown_var& components) {
    const ZEKAllocationWatch watch;
    const ZEKIANXLightTTRS_var ttrs{this};
    ZEK_REQUIRE(ttrs);
    const ZEKIANXLightSet_var set = LightSetOf(this);
    if (!ZEK_CHECK_HANDLE(set)) return watch.Answer(S_OK);

    ZEKListValZEKBaseUnknown_var gathered;
    ZEKRawCollPV own_paths;
    ttrs->GetGeomPathIds(own_paths);
    for (const auto* path : own_paths.As<ZEKRawCollint>()) {
      if (!ZEK_CHECK(path)) continue;
      AppendRGE(gathered, set, [&](ZEKIANXLightRGE& rge) { rge.AddGeomPathId(new ZEKRawCollint(*path)); });
    }

    ZEKRawCollint relation_ids;
    ZEKRawCollPV linked_paths;
    if (!ReadLinks(*ttrs, relation_ids, linked_paths)) return watch.AppendTo(components, std::move(gathered));
    for (int link = 1; link <= relation_ids.Size(); ++link) {
      const auto* path = linked_paths.At<ZEKRawCollint>(link);
      const auto relation_id = static_cast<unsigned int>(relation_ids[link]);
      if (!ZEK_CHECK(path != nullptr && relation_id != 0)) continue;
      AppendRGE(gathered, set,
                [&](ZEKIANXLightRGE& rge) { rge.AddExtGeomPathId(relation_id, new ZEKRawCollint(*path)); });
    }
    return watch.AppendTo(components, std::move(gathered));
  }

  /// Appends a copy of each own path to the caller's collection, all of them or none.
  HRESULT GetGeometricPathIds(ZEKRawCollPV& copies) {
    const ZEKAllocationWatch watch;
    const ZEKIANXLightTTRS_var ttrs{this};
    ZEKRawCollPV paths;
    const HRESULT result = ttrs ? ttrs->GetGeomPathIds(paths) : E_FAIL;
    if (FAILED(result)) return watch.Answer(result);
    OwnedCollection<ZEKRawCollint> made;
    for (const auto* path : paths.As<ZEKRawCollint>()) {
      if (path != nullptr) AppendCopy(made, *path);
    }
    if (watch.Failed()) return E_OUTOFMEMORY;
    ZEKRawCollPV grown = copies;
    for (ZEKRawCollint* copy : made.As<ZEKRawCollint>()) grown.Append(copy);
    copies = std::move(grown);
    made.RemoveAll();  // the caller's collection holds them now
    return result;
  }

  /// Works into lists of its own, which become the outputs unless memory ran out: a component that could not be
  /// resolved for want of memory would be taken for a dead link.
  HRESULT GetExtLinkPhysicalIdPaths(ZEKListValZEKListValZEKUnicodeString& components, ZEKRawCollPV& paths) {
    const ZEKAllocationWatch watch;
    ZEKListValZEKListValZEKUnicodeString resolved;
    ZEKRawCollPV linked;
    const HRESULT result = ResolvePhysicalIdPaths(resolved, linked);
    return watch.HandOut([&] {
      components = std::move(resolved);
      paths = std::move(linked);
      return result;
    });
  }

 private:
  HRESULT ResolvePhysicalIdPaths(ZEKListValZEKListValZEKUnicodeString& components, ZEKRawCollPV& paths) {
    ZEKBaseUnknown_var rep_reference;
    ZEK_REQUIRE_SUCCESS(ZEKANXCompExtLinksToolbox::GetRepRefFromLightObj(GetImpl(), rep_reference));
    ZEK_REQUIRE_HANDLE(rep_reference);
    const ZEKIANXLightTTRS_var ttrs{this};
    ZEK_REQUIRE(ttrs);
    ZEKRawCollint relation_ids;
    if (!ReadLinks(*ttrs, relation_ids, paths)) return E_UNEXPECTED;

    for (const int relation_id : relation_ids) {
      ZEKListValZEKUnicodeString physical_ids;
      if (ZEK_CHECK_SUCCESS(ZEKANXCompExtLinksToolbox::GetPathOfPhysicaldFromRelId(
              rep_reference, static_cast<unsigned int>(relation_id), physical_ids))) {
        components.Append(std::move(physical_ids));
      }
    }
    ZEK_REQUIRE(components.Size() == paths.Size());
    return S_OK;
  }

  /// Reports, and answers false, when the two lists do not pair up.
  static bool ReadLinks(ZEKIANXLightTTRS& ttrs, ZEKRawCollint& relation_ids, ZEKRawCollPV& paths) {
    ttrs.GetRelationIds(relation_ids);
    ttrs.GetExtGeomPathIds(paths);
    return ZEK_CHECK(relation_ids.Size() == paths.Size());
  }
};

template <class Interface>
struct TTRSTie : Tie<Interface, ZEKETTRSLight> {
  HRESULT GetComponents(ZEKListValZEKBaseUnknown_var& components) override try {
    ZEK_CALL;
    return this->Target().GetComponents(components);
  }
  ZEK_BOUNDARY
};

struct ApplicationTTRS : TTRSTie<ZEKINOLTTRS> {
  HRESULT GetGeometricPathIds(ZEKRawCollPV& paths) override try {
    ZEK_CALL;
    return Target().GetGeometricPathIds(paths);
  }
  ZEK_BOUNDARY
  HRESULT GetExtLinkPhysicalIdPaths(ZEKListValZEKListValZEKUnicodeString& components, ZEKRawCollPV& paths) override
      try {
    ZEK_CALL;
    return Target().GetExtLinkPhysicalIdPaths(components, paths);
  }
  ZEK_BOUNDARY
};

}  // namespace

ZEK_EXPORT_TIE(ZEKITTRS, ZEKETTRSLight, TTRSTie<ZEKITTRS>)
ZEK_EXPORT_TIE(ZEKINOLTTRS, ZEKETTRSLight, ApplicationTTRS)
