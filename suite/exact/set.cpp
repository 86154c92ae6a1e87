// What a set answers.
#include "platform/foundation/wide_text.h"
#include "suite/exact/objects.h"

namespace exact {
namespace {

// One body serves both interfaces that ask for these defaults, so their answers cannot drift
// apart.
template <class Interface>
struct DefaultSpecifications : Tie<Interface, ZEKANXSet> {
  static bool Applies(const ZEKANXSet& set) { return set.description.iso_defaults.has_value(); }

  HRESULT GetLinearSizeOperator(ZEKANXLinearSizeOperatorISO& size_operator) const override {
    size_operator = Defaults().linear;
    return kISODefaultSpecSuccess;
  }
  HRESULT GetAngularSizeOperator(ZEKANXAngularSizeOperatorISO& size_operator) const override {
    size_operator = Defaults().angular;
    return kISODefaultSpecSuccess;
  }
  HRESULT GetFormAssociationDefaultSpecElement(ZEKANXISO1101CapitalizedSymb& symbol) const override {
    symbol = Defaults().form_association;
    return kISODefaultSpecSuccess;
  }
  HRESULT GetGDTFeatureFilteringApplication(ZEKANXFeatureFilteringScope scope, ZEKBoolean& applied) const override {
    // Tests whether a filter is present, not what it says: a filter with an empty text still
    // counts as applied.
    applied = Filtering(scope) ? 1 : 0;
    return kISODefaultSpecSuccess;
  }
  HRESULT GetGDTFeatureFiltering(ZEKANXFeatureFilteringScope scope, Text& text) const override {
    // Without a filter for the scope, the caller's text stays as it was and the result is still
    // success. Only `GetGDTFeatureFilteringApplication` tells the two cases apart.
    text = Filtering(scope).value_or(text);
    return kISODefaultSpecSuccess;
  }

 private:
  // Dereferences the optional without a test, which relies on `Applies` admitting only sets that
  // have the defaults.
  const IsoDefaults& Defaults() const { return *this->Target().description.iso_defaults; }

  std::optional<Text> Filtering(ZEKANXFeatureFilteringScope scope) const {
    if (scope == ZEKANXFeatureFilteringScope::All) return Defaults().all_filtering;
    if (scope == ZEKANXFeatureFilteringScope::Form) return Defaults().form_filtering;
    if (scope == ZEKANXFeatureFilteringScope::Orientation) return Defaults().orientation_filtering;
    if (scope == ZEKANXFeatureFilteringScope::Location) return Defaults().location_filtering;
    // A scope that is not named above reads as having no filter.
    return std::nullopt;
  }
};

const Offer<DefaultSpecifications<ZEKIANXSetISODefaultSpecifications>,
            DefaultSpecifications<ZEKINOLSetISODefaultSpecifications>>
    bindings;

}  // namespace

ZEK_DEFINE_CLASS(ZEKANXSet, ExactObject)

HRESULT ZEKANXSet::GetExtractionViews(ZEKIANXViewList** list) {
  Links sections;
  for (const Link& view : views) {
    // The selection is made by interface on each call, so it follows the type of the view, and the
    // order of `views` is kept.
    if (Answers<ZEKIANXExtractionView>(view.Get())) sections.push_back(view);
  }
  return GiveList(sections, list);
}

HRESULT ZEKANXSet::GetStandard(wchar_t** standard) { return GiveKernelText(description.standard, standard); }

HRESULT ZEKANXSet::GetParentStandard(wchar_t** standard) {
  return GiveKernelText(description.parent_standard, standard);
}

HRESULT ZEKANXSet::GetReferenceStandards(ZEKListValZEKUnicodeString& texts) {
  for (const ReferenceStandard& standard : description.reference_standards) {
    // Three entries per standard, missing parts included, so that a reader can step through the
    // list in threes: two standards append 6.
    texts.AppendAll({standard.code, standard.year, standard.title});
  }
  return S_OK;
}

HRESULT ZEKANXSet::GetImage(_SEQUENCE_octet& image, int number) {
  constexpr int kFirst = 2, kLast = 4;
  if (number < kFirst || number > kLast) return E_INVALIDARG;
  // The numbers 2, 3 and 4 map to the indexes 0, 1 and 2; the range test above keeps the
  // subtraction from going below zero.
  return GiveImage(description.thumbnails[static_cast<std::size_t>(number - kFirst)], image);
}

HRESULT ZEKANXSet::BuildPath(const ZEKPathElement* context, ZEKPathElement** path) {
  if (path == nullptr) return E_INVALIDARG;
  *path = ZEKPathElement::Under(context, {product_, GetImpl()}).Detach();
  return S_OK;
}

ZEKShownObject& ZEKANXSet::NodeAt(const Path& path) {
  // An empty path runs no step and gives the product node itself.
  ZEKShownObject* node = product_;
  for (const int id : path) {
    // A reference into the map, so the assignment below stores the new node. After the path 3, 7
    // has been built, the path 3, 9 finds node 3 again and adds only node 9 under it.
    ZEKShownObject*& child = nodes_[{node, id}];
    if (child == nullptr) child = &node->AddChild(Make<ZEKShownObject>(id));
    node = child;
  }
  return *node;
}

}  // namespace exact
