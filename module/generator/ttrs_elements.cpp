// The "TTRS" element of each TTRS, and the TTRS that annotations hold beside their own.
#include <string_view>

#include "interfaces/geometry.h"
#include "interfaces/light_geometry.h"
#include "module/annotation/light_access.h"
#include "module/document/light_util.h"
#include "module/generator/generation_run.h"
#include "module/generator/object_texts.h"
#include "platform/object/alias.h"
#include "platform/object/boundary.h"
#include "platform/plm/feature.h"
#include "suite/services/product_set_services.h"

namespace {

using Text = ZEKUnicodeString;
using Texts = ZEKListValZEKUnicodeString;
using Paths = OwnedCollection<ZEKRawCollint>;

constexpr std::string_view kSecondaryTTRSAttributes[] = {
    "CtrlRefElem",      "NonUniformMMBoundry", "NonUniformLMBoundry",  "DirectionTTRS", "PerpendicularDirection",
    "MovableDirection", "AxisSystem",          "ContactingFeatureTTRS"};

/// Empty when the attribute holds no TTRS.
ZEKITTRS_var GetSecondaryTTRSFromANX(const ZEKISpecAttrAccess& annotation, std::string_view attribute) {
  return ZEKITTRS_var(ObjectAttributeOf(annotation, attribute));
}

/// Where a TTRS lies.
struct Surfaces {
  Texts paths;
  Texts xml_id_paths, relation_ids, external_paths;  ///< one of the first two lines up with the third
  Text geometries;
};

void AppendListsOfIntAsStrings(const Paths& paths, Texts& texts) {
  for (const ZEKRawCollint* path : paths) {
    if (path != nullptr) texts.Append(PathText(*path));
  }
}

/// -1 when there is no path.
int LengthOfFirst(const Paths& paths) {
  for (const ZEKRawCollint* path : paths) {
    if (path != nullptr) return path->Size();
  }
  return -1;
}

/// A composite TTRS on the way down to a component.
struct Ancestor {
  const ZEKBaseUnknown* identity;
  const Ancestor* parent;

  bool Includes(const ZEKBaseUnknown* other) const {
    return other == identity || (parent != nullptr && parent->Includes(other));
  }
};

void AppendElements(ZEKITTRS& ttrs, const Ancestor* parent, ZEKListValZEKBaseUnknown_var& elements) {
  ZEKListValZEKBaseUnknown_var components;
  if (FAILED(ttrs.GetComponents(components))) return;
  if (ttrs.IsComposite() == 0) {
    elements.AppendAll(components);
    return;
  }
  const Ancestor self{IdentityOf(&ttrs), parent};
  for (const ZEKBaseUnknown_var& component : components) {
    if (!ZEK_CHECK_HANDLE(component) || self.Includes(component)) continue;
    if (const ZEKITTRS_var part{component}) AppendElements(*part, &self, elements);
  }
}

/// The position of a constructed geometry, or of the one that stands for it in its set.
int GeometryPosition(const ZEKBaseUnknown_var& geometry, const ZEKRawCollPV& geometries) {
  if (const int position = PositionOf(geometry, geometries)) return position;
  ZEKBaseUnknown_var related;
  if (const ZEKIANXCylinder_var cylinder{geometry}) {
    cylinder->GetRelatedGeometry(related);
  } else if (const ZEKIANXPlane_var plane{geometry}) {
    plane->GetRelatedGeometry(related);
  }
  return PositionOf(related, geometries);
}

void AddProductSetLink(ZEKANXResultSetFromW5PrdSetServices& product_set, ZEKIRGE* element, Surfaces& surfaces) {
  int relation_id = 0;
  Paths paths;
  if (!ZEK_CHECK_SUCCESS(product_set.GetRelIdAndGeomPathIdFromRGE(element, relation_id, &paths))) return;
  AppendListsOfIntAsStrings(paths, surfaces.external_paths);
  while (surfaces.relation_ids.Size() < surfaces.external_paths.Size()) {
    surfaces.relation_ids.Append(NumberText(static_cast<unsigned int>(relation_id)));
  }
}

Surfaces LightSurfaces(ZEKITTRS* ttrs, const GenerationRun& run) {
  Surfaces surfaces;
  if (const ZEKINOLTTRS_var located{ttrs}) {
    if (Paths paths; SUCCEEDED(located->GetGeometricPathIds(paths))) AppendListsOfIntAsStrings(paths, surfaces.paths);
    ZEKListValZEKBaseUnknown_var geometries;
    if (const ZEKIANXLightTTRS_var light{ttrs}) light->GetRelatedObjects(geometries);
    surfaces.geometries = PositionsText(geometries, run.objects.geometries);
  }
  if (run.links_as_xml_ids == nullptr) return surfaces;
  if (const ZEKINOLGeomCompExtLinks_var links{ttrs}) {
    Texts& ids = *run.links_as_xml_ids != 0 ? surfaces.xml_id_paths : surfaces.relation_ids;
    links->GetCompExtLinksLightForm(run.context, *run.links_as_xml_ids, ids, surfaces.external_paths);
  }
  return surfaces;
}

}  // namespace

class ZEKANXLightServicesAdapt::TTRSWriter {
 public:
  TTRSWriter(ZEKANXLightServicesAdapt& generator, const GenerationRun& run, ZEKINOLSet* set,
             const ZEKIDOMNode_var& parent)
      : generator_(generator),
        builder_(*generator.model_builder_),
        run_(run),
        set_path_(PathOf(set)),
        parent_(parent) {}

  void Write(int id) try {
    ZEK_CALL;
    ZEKBaseUnknown* object = run_.objects.ttrs[id];
    const ZEKIAlias_var alias(object);
    if (!alias) return;
    Texts values = MakeValueList(TTRSValue::kCount);
    values[TTRSValue::kName] = alias->GetAlias();
    values[TTRSValue::kId] = NumberText(id);
    values[TTRSValue::kUuid] = UuidOf(builder_, object);

    Surfaces on;
    if (const ZEKITTRS_var ttrs{object}) {
      on = Answers<ZEKIANXLight>(ttrs) ? LightSurfaces(ttrs, run_) : ExactSurfaces(ttrs);
    }
    ZEKIDOMNode_var element;
    generator_.light_document_->CreateTTRSNewNode(parent_, values, on.paths, on.xml_id_paths, on.relation_ids, {},
                                                  on.external_paths, on.geometries, element);
  }
  ZEK_BOUNDARY_AS()

 private:
  Surfaces ExactSurfaces(ZEKITTRS* ttrs) try {
    ZEK_CALL;
    Surfaces surfaces;
    ZEKListValZEKBaseUnknown_var elements;
    GetRGE(ttrs, elements);
    for (const ZEKIRGE_var element : elements) {
      if (element) AddElement(element, surfaces);
    }
    builder_.ExtractRelIdAndExtGeomPathId(ttrs, surfaces.relation_ids, surfaces.external_paths);
    return ZEK_ANSWER(std::move(surfaces));
  }
  ZEK_BOUNDARY_AS({})

  void AddElement(ZEKIRGE* element, Surfaces& surfaces) try {
    ZEK_CALL;
    ZEKBaseUnknown_var geometry;
    element->GetGeometry(geometry);
    if (Answers<ZEKINOLGeometry>(geometry)) {
      AppendPositionText(surfaces.geometries, GeometryPosition(geometry, run_.objects.geometries));
    } else if (generator_.product_set_) {
      AddProductSetLink(*generator_.product_set_, element, surfaces);
    } else if (const Texts* paths = PathsOf(element, geometry)) {
      surfaces.paths.AppendAll(*paths);
    }
  }
  ZEK_BOUNDARY_AS()

  /// Computed once in the component's life; null when they cannot be.
  const Texts* PathsOf(ZEKIRGE* element, const ZEKBaseUnknown_var& geometry) try {
    ZEK_CALL;
    ZEKBaseUnknown* identity = IdentityOf(element);
    auto& known = generator_.rge_paths_;
    if (const auto entry = known.find(identity); entry != known.end()) return ZEK_ANSWER(&entry->second.paths);
    // Paths that memory cut short must not be kept: every later run of the component would write them.
    const ZEKAllocationWatch watch;
    Paths paths;
    if (FAILED(ComputePaths(element, geometry, paths))) return nullptr;
    KnownPaths computed{identity, {}};
    AppendListsOfIntAsStrings(paths, computed.paths);
    if (watch.Failed()) return nullptr;
    return ZEK_ANSWER(&known.emplace(identity, std::move(computed)).first->second.paths);
  }
  ZEK_BOUNDARY_AS({})

  HRESULT ComputePaths(ZEKIRGE* element, const ZEKBaseUnknown_var& geometry, Paths& paths) const try {
    ZEK_CALL;
    if (!generator_.import_manager_) {
      builder_.ExtractGeomPathId(element, set_path_, &paths);
      return S_OK;
    }
    ZEKINOLImportPathIdServices* services = generator_.ImportPathIdServices();
    if (services == nullptr) return E_FAIL;
    Paths local;
    if (services->NeedsLocalPathIds(geometry)) builder_.ExtractGeomPathId(element, set_path_, &local);
    services->TranslateRGEPathIds(element, generator_.import_manager_, LengthOfFirst(local), &paths);
    return S_OK;
  }
  ZEK_BOUNDARY

  ZEKANXLightServicesAdapt& generator_;
  const ZEKANXLightModelBuilderBase& builder_;
  const GenerationRun& run_;
  Ref<ZEKPathElement> set_path_;
  const ZEKIDOMNode_var& parent_;
};

HRESULT ZEKANXLightServicesAdapt::GenerateNewXMLTTRS(const GenerationRun& run, ZEKINOLSet* set,
                                                     const ZEKIDOMNode_var& parent) try {
  ZEK_CALL;
  if (set == nullptr || !CanWrite()) return E_FAIL;
  rge_paths_.reserve(static_cast<std::size_t>(run.objects.ttrs.Size()));
  TTRSWriter writer(*this, run, set, parent);
  for (int id = 1; id <= run.objects.ttrs.Size(); ++id) writer.Write(id);
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightServicesAdapt::GetRGE(ZEKITTRS* ttrs, ZEKListValZEKBaseUnknown_var& elements) try {
  ZEK_CALL;
  if (ttrs == nullptr) return E_FAIL;
  AppendElements(*ttrs, nullptr, elements);
  return elements.IsEmpty() ? E_FAIL : S_OK;
}
ZEK_BOUNDARY

ZEKVltList<ZEKITTRS> SecondaryTTRSOf(IUnknown* annotation) {
  ZEKVltList<ZEKITTRS> found;
  const ZEKISpecAttrAccess_var feature(annotation);
  if (!feature) return found;
  for (const std::string_view name : kSecondaryTTRSAttributes) {
    if (ZEKITTRS_var ttrs = GetSecondaryTTRSFromANX(*feature, name)) found.push_back(std::move(ttrs));
  }
  return found;
}

HRESULT ZEKANXLightServicesAdapt::CasSecondaryTTRS(ZEKIANX* annotation, ZEKITTRSList** list) try {
  ZEK_CALL;
  if (annotation == nullptr || list == nullptr || *list == nullptr) return E_INVALIDARG;
  const ZEKAllocationWatch watch;
  const ZEKVltList<ZEKITTRS> found = SecondaryTTRSOf(annotation);
  const ListElements<ZEKITTRSList> secondary(found.begin(), found.end());
  return GiveElements(list, secondary, Insert::AtEnd, watch);
}
ZEK_BOUNDARY
