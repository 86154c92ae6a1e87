/*
 * Implements the answers that the class templates in the header share, so that they are compiled
 * once and not for each description type. `MappingOf` turns a type code into a type and a family
 * interface; `Classified` uses it for its type, its family and the condition of the `OfType`
 * bindings, and `GiveValidInterfaces` starts its array with the same pair. The other functions
 * copy links, images and hyperlinks from a description to an output. None of them keeps state
 * between calls.
 */
#include "suite/exact/objects.h"

#include <algorithm>

#include "interfaces/datum.h"
#include "interfaces/dimension.h"
#include "interfaces/tolerance.h"

namespace exact {
namespace {

// Holds its own copy of the record, so it stays usable after the description it came from has
// changed or gone.
class ExactHyperlink : public Object<ZEKINOLHyperlink> {
  ZEK_CLASS(ExactHyperlink, ZEKObject)
  explicit ExactHyperlink(Hyperlink link) : link_(std::move(link)) {}

  Text GetTargetName() override { return HasLinkType() ? Text() : link_.address; }
  Text GetAnchorText() override { return link_.anchor_text; }
  bool HasLinkType() override { return link_.type != HyperlinkCompExtLinks::kPlainAddress; }
  // S_FALSE still passes a SUCCEEDED test, yet the address has not been written; a caller has to
  // compare with S_OK or ask `HasLinkType` first.
  HRESULT GetAddress(Text& address) override { return HasLinkType() ? S_FALSE : Give(link_.address, &address); }
  HRESULT GetLinkType(unsigned int& type) override { return Give(link_.type, &type); }

 private:
  Hyperlink link_;
};

// Only interfaces in this table can be reported as modifiers, and they are reported in this order.
// An object may answer others, which then stay out of the array.
constexpr const IID* kModifierInterfaces[] = {
    &ZEKIANXAssociatedRefFrame::kIID,
    &ZEKIANXToleranceZone::kIID,
    &ZEKIANXDimensionLimits::kIID,
    &ZEKIANXDimensionPattern::kIID,
    &ZEKIANXFreeState::kIID,
    &ZEKIANXToleranceUnitBasisValue::kIID,
    &ZEKIANXAssociatedBasicDim::kIID,
    &ZEKIANXIndividualElementControl::kIID,
    &ZEKIANXThreadGeometrySpecification::kIID,
    &ZEKIANXReciprocity::kIID,
    &ZEKIANXStatisticalTolerancing::kIID,
    &ZEKIANXCompositeTolerance::kIID,
    &ZEKIANXProjectedToleranceZone::kIID,
    &ZEKIANXShiftedProfileTolerance::kIID,
    &ZEKIANXMaterialCondition::kIID,
    &ZEKIANXIndependency::kIID,
    &ZEKIANXEnvelopCondition::kIID,
    &ZEKIANXControledRadius::kIID,
    &ZEKINOLDatumSimple::kIID,
    &ZEKINOLDatumTarget::kIID,
    &ZEKIANXAssociatedTextVisu::kIID,
    &ZEKINOLDimensionValues::kIID,
};

}  // namespace

ZEK_DEFINE_CLASS(ExactObject, ZEKObject)

ZEKDocument* ExactObject::GetDocument() { return DocumentOf(set.Get()); }

HRESULT GiveObjects(const Links& links, ZEKListValZEKBaseUnknown_var& objects) {
  for (const Link& link : links) {
    if (link.Get() != nullptr) objects.Append(link.Get());
  }
  return S_OK;
}

HRESULT GiveImage(const Image& image, _SEQUENCE_octet& output) { return image.empty() ? E_FAIL : Give(image, &output); }

HRESULT GiveHyperlinks(const Web& web, ZEKVltList<ZEKINOLHyperlink>& hyperlinks) {
  for (const Hyperlink& link : web.hyperlinks) hyperlinks.emplace_back(Make<ExactHyperlink>(link));
  return S_OK;
}

ZEKANXTypeMappingToolbox::Mapping MappingOf(TypeCode::Value code) {
  ZEKANXTypeMappingToolbox::Mapping mapping{code};
  // Both fields are replaced on failure, so that callers can dereference them without a test.
  if (FAILED(ZEKANXTypeMappingToolbox::GetTypeMapping(code, &mapping.type, &mapping.family))) {
    mapping.type = mapping.family = &ZEKIANX::kIID;
  }
  return mapping;
}

HRESULT GiveValidInterfaces(ZEKBaseUnknown* object, TypeCode::Value code, int* count, const IID*** interfaces) {
  if (count == nullptr || interfaces == nullptr) return E_INVALIDARG;
  // Type and family go in without asking the object, so the count is at least 2: an object that
  // answers three modifiers gives 5, and an unknown code gives `ZEKIANX` twice at the front.
  std::vector<const IID*> valid = {MappingOf(code).type, MappingOf(code).family};
  for (const IID* modifier : kModifierInterfaces) {
    if (Answers(object, *modifier)) valid.push_back(modifier);
  }
  *interfaces = new const IID*[valid.size()];
  std::copy(valid.begin(), valid.end(), *interfaces);
  return Give(valid.size(), count);
}

}  // namespace exact
