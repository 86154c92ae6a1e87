// What constructed geometries, TTRS and their elements answer.
#include <unordered_set>

#include "platform/foundation/number_text.h"
#include "suite/exact/annotation_binding.h"
#include "suite/services/components.h"

namespace exact {
namespace {

// Builds on the type binding, so the related geometry can be asked for only through an interface
// that is the geometry's own type or family.
template <class Interface>
struct WithRelatedGeometry : OfType<Interface, ExactGeometry> {
  HRESULT GetRelatedGeometry(ZEKBaseUnknown_var& geometry) override {
    return GiveObject(this->Target().description.related, geometry);
  }
};

struct ExtendedCylinder : OfType<ZEKINOLExtendedCylinder, ExactGeometry> {
  HRESULT GetRefPlaneTTRS(ZEKITTRS** ttrs) override {
    return GiveInterface(Target().description.reference_plane.Get(), ttrs);
  }
};

// Agrees for each geometry whatever its type code, unlike the bindings built on `OfType`.
struct GeometryBasicDimensions : BasicDimensionsOf<ExactGeometry> {
  static bool Applies(const ExactGeometry& /*geometry*/) { return true; }
};

const Offer<OfType<ZEKIANXPoint, ExactGeometry>, OfType<ZEKIANXLine, ExactGeometry>,
            OfType<ZEKIANXCircle, ExactGeometry>, WithRelatedGeometry<ZEKIANXPlane>,
            WithRelatedGeometry<ZEKIANXCylinder>, ExtendedCylinder, GeometryBasicDimensions>
    bindings;

/// `open` holds the composites being walked, so that one that contains itself is not followed again.
void AppendPaths(const ExactTtrs& ttrs, std::unordered_set<const ExactTtrs*>& open, ZEKRawCollPV& paths) {
  // The set holds only the current chain of composites, because the last line takes each one out
  // again. If A has parts B and C and both contain D, the paths of D are appended twice; if B
  // contains A, the walk stops at the second A.
  if (!open.insert(&ttrs).second) return;
  for (const Link& link : ttrs.description.parts) {
    if (const auto* part = ZEKSysDynamicCast<ExactTtrs>(link.Get())) AppendPaths(*part, open, paths);
  }
  for (const ExactElement* element : ttrs.elements) GiveCopies(element->description.paths, paths);
  open.erase(&ttrs);
}

}  // namespace

ZEK_DEFINE_CLASS(ExactGeometry, ExactObject)
ZEK_DEFINE_CLASS(ExactElement, ZEKObject)
ZEK_DEFINE_CLASS(ExactTtrs, ExactObject)

HRESULT ExactGeometry::GetGeometryTypeChecked(unsigned int* type) {
  ZEKINOLTypeConversionServices_var conversion;
  if (FAILED(ZEKNOLInstantiateComponentBase(kTypeConversionServices, conversion))) return E_FAIL;
  const unsigned int code = description.type;
  return conversion->ConvertGeometryType(&code, type);
}

HRESULT ExactElement::GetGeometry(ZEKBaseUnknown_var& geometry) {
  // The link is null for an element without constructed geometry, and the caller then gets the
  // element itself.
  ZEKBaseUnknown* constructed = description.geometry.Get();
  return Give(constructed != nullptr ? constructed : GetImpl(), &geometry);
}

HRESULT ExactTtrs::GetComponents(ZEKListValZEKBaseUnknown_var& components) {
  // The choice rests on the number of links, not on their targets: a composite whose parts have
  // all gone appends nothing and does not fall back to its elements.
  if (IsComposite() != 0) return GiveObjects(description.parts, components);
  for (const Ref<ExactElement>& element : elements) components.Append(element);
  return S_OK;
}

HRESULT ExactTtrs::GetGeometricPathIds(ZEKRawCollPV& paths) {
  std::unordered_set<const ExactTtrs*> open;
  AppendPaths(*this, open, paths);
  return S_OK;
}

HRESULT ExactTtrs::GetCompExtLinksLightForm(ZEKBaseUnknown* /*document*/, ZEKBoolean as_xml_ids,
                                            ZEKListValZEKUnicodeString& links, ZEKListValZEKUnicodeString& paths) {
  // Refused before either list is touched. Below, each linked path appends one entry to both
  // lists, so entries at the same position belong together if the lists came in with equal
  // lengths.
  if (as_xml_ids != 0) return E_NOTIMPL;
  for (const LinkedPath& linked : description.linked_paths) {
    links.Append(NumberText(linked.relation_id));
    paths.Append(JoinNumbers<unsigned int>(linked.path, Blanks::AfterEach));
  }
  return S_OK;
}

}  // namespace exact
