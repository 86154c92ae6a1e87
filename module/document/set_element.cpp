// The element of an annotation set, with its default specifications and its show/hide entries.
#include "module/document/light_element.h"
#include "platform/object/boundary.h"
#include "suite/services/engineering_symbol.h"
#include "suite/services/reference_standard.h"

namespace {

// Writes three kinds of element under a given parent node: an annotation set, a block of default
// specifications and a show/hide entry. The three methods of ZEKANXLightUtil check their input
// first, then pass LightElement::Append a lambda that fills the new element; the helpers above
// them only add children to an element they are given. Sets and show/hide entries get most texts
// as one array read by position, so caller and SetValue or ShowHideValue must agree on the order.
void WriteReferenceStandards(LightElement element, const ZEKListValZEKBaseUnknown_var& standards) {
  for (const ZEKBaseUnknown_var& entry : standards) {
    const auto* standard = ZEKSysDynamicCast<ZEKANXAnnotSetReferenceStd>(entry);
    // An entry of another class costs only its own element: the loop goes on with the remaining
    // standards.
    if (!ZEK_CHECK_POINTER(standard)) continue;
    ZEKUnicodeString code, year, title;
    standard->GetStandard(code, year, title);
    element.Child("Standard").Attribute("Title", title).Attribute("Year", year).Attribute("Code", code);
  }
}

/// Appends a "DefaultSpec" and answers its "Value".
LightElement DefaultSpecValue(LightElement norms, TextView code, TextView sub_type, TextView type) {
  const LightElement specification = norms.Child("DefaultSpec");
  // The attributes must come before the last step, since Child moves the chain on to "Value" and
  // later calls apply there.
  return specification.Attribute("Code", code).Attribute("SubType", sub_type).Attribute("Type", type).Child("Value");
}

HRESULT GetFontNameAndSymbolName(const ZEKBaseUnknown_var& object, ZEKUnicodeString& font, ZEKUnicodeString& name) {
  const auto* symbol = ZEKSysDynamicCast<ZEKANXEngineeringSymbol>(object);
  ZEK_REQUIRE_POINTER(symbol);
  // The call hands back three texts, so the description has to be received, but nothing is written
  // from it.
  ZEKUnicodeString description;
  ZEK_REQUIRE_SUCCESS(symbol->GetEngineeringSymbolInfo(font, description, name));
  return S_OK;
}

void CreateSizeOperatorTypeNode(LightElement norms, TextView sub_type, TextView rep, TextView alternative_rep,
                                const ZEKListValZEKBaseUnknown_var& symbols) {
  const LightElement value =
      DefaultSpecValue(norms, u"ISO 14405", sub_type, u"SizeOperator").Buffers(rep, alternative_rep);
  // Without symbols the value gets no "Spec" child at all, rather than an empty one.
  if (symbols.IsEmpty()) return;
  const LightElement list = value.Child("Spec");
  for (const ZEKBaseUnknown_var& symbol : symbols) {
    // Fresh texts for each symbol, so one that fails halfway cannot pass its font on to the next.
    ZEKUnicodeString font, name;
    if (!ZEK_CHECK_HANDLE(symbol) || !ZEK_CHECK_SUCCESS(GetFontNameAndSymbolName(symbol, font, name))) continue;
    list.Child("Symbol").Attribute("Name", name).Attribute("Font", font);
  }
}

void CreateTolFeatFilteringTypeNode(LightElement norms, TextView code, TextView sub_type, TextView value) {
  DefaultSpecValue(norms, code, sub_type, u"ToleranceFeatureFiltering").Text(value);
}

}  // namespace

HRESULT ZEKANXLightUtil::CreateANXSetNewNode(const ZEKIDOMNode_var& parent, const Texts& values,
                                             const Text& context_relation_id, const Text& context_xml_id_path,
                                             const Hyperlinks& hyperlinks, const Text& hidden_text,
                                             ZEKIDOMNode_var& node,
                                             const ZEKListValZEKBaseUnknown_var& reference_standards,
                                             const Text& shifted_zone_thumbnail, ZEKBoolean uncut_support) try {
  ZEK_CALL;
  if (!parent) return E_FAIL;
  // The count must match exactly, because the lambda reads the array by SetValue position and a
  // shorter one would be read past its end. CreateANXFakeNewNode also accepts a longer array.
  ZEK_REQUIRE(values.Size() == SetValue::kCount);
  return LightElement::Append(
      document_, parent, "AnnotationSet", E_FAIL, &node, [&](const LightElement& set) -> HRESULT {
        set.Attribute("Standard", values[SetValue::kStandard])
            .Attribute("ParentStandard", values[SetValue::kParentStandard])
            .Attribute("ContextType", values[SetValue::kContextType])
            .Attribute("SpecificationType", values[SetValue::kSpecificationType]);
        // The flag is written as present or absent: any nonzero value gives "1", and zero gives no
        // attribute.
        if (uncut_support != 0) set.Attribute("UncutSupport", u"1");

        set.Identification(values[SetValue::kName], values[SetValue::kUuid])
            .Attribute("Att", values[SetValue::kAttributes]);
        set.Location(values[SetValue::kType], u"", values[SetValue::kStatus]);
        set.ChildUnlessEmpty("FCRelId", context_relation_id);
        if (!context_xml_id_path.IsEmpty()) set.Child("FCXmlId").CreateOccIdNode(context_xml_id_path);
        // The argument itself creates the "Standards" element, so the test for an empty list has
        // to come first.
        if (!reference_standards.IsEmpty()) WriteReferenceStandards(set.Child("Standards"), reference_standards);
        set.HyperlinksIfAny(hyperlinks, hidden_text);
        if (!shifted_zone_thumbnail.IsEmpty()) {
          set.Child("ShiftTolZoneThumbnail").Child("ShiftTolZoneThumbnailImage", shifted_zone_thumbnail);
        }
        return S_OK;
      });
}
ZEK_BOUNDARY

HRESULT ZEKANXLightUtil::CreateANXStandardNormsNode(
    const ZEKIDOMNode_var& parent, const Text& linear_rep, const Text& linear_alternative_rep, const Text& angular_rep,
    const Text& angular_alternative_rep, const ZEKListValZEKBaseUnknown_var& linear_symbols,
    const ZEKListValZEKBaseUnknown_var& angular_symbols, const Text& form_association, ZEKBoolean filters_all,
    const Text& all_filtering, ZEKBoolean filters_form, const Text& form_filtering, ZEKBoolean filters_orientation,
    const Text& orientation_filtering, ZEKBoolean filters_location, const Text& location_filtering) try {
  ZEK_CALL;
  ZEK_REQUIRE_HANDLE(parent);
  return LightElement::Append(
      document_, parent, "StandardNorms", E_UNEXPECTED, nullptr, [&](const LightElement& norms) -> HRESULT {
        CreateSizeOperatorTypeNode(norms, u"Linear", linear_rep, linear_alternative_rep, linear_symbols);
        CreateSizeOperatorTypeNode(norms, u"Angular", angular_rep, angular_alternative_rep, angular_symbols);
        // This entry has no flag of its own and is written on each call, even for an empty text.
        DefaultSpecValue(norms, u"ISO 1101 FC", u"General", u"FormAssociation").Text(form_association);
        // The common filter excludes the three single ones. With filters_all and filters_form both
        // 1, only "ISO 1101 TF" is written, and form_filtering is ignored.
        if (filters_all != 0) {
          CreateTolFeatFilteringTypeNode(norms, u"ISO 1101 TF", u"All", all_filtering);
          return S_OK;
        }
        // The single filters are independent: form and location without orientation give a TFF
        // entry followed by a TFL entry.
        if (filters_form != 0) CreateTolFeatFilteringTypeNode(norms, u"ISO 1101 TFF", u"Form", form_filtering);
        if (filters_orientation != 0) {
          CreateTolFeatFilteringTypeNode(norms, u"ISO 1101 TFO", u"Orientation", orientation_filtering);
        }
        if (filters_location != 0)
          CreateTolFeatFilteringTypeNode(norms, u"ISO 1101 TFL", u"Location", location_filtering);
        return S_OK;
      });
}
ZEK_BOUNDARY

HRESULT ZEKANXLightUtil::CreateANXFakeNewNode(const ZEKIDOMNode_var& parent, const Texts& values, const Text& thumbnail,
                                              ZEKIDOMNode_var& node) try {
  ZEK_CALL;
  if (!parent) return E_FAIL;
  ZEK_REQUIRE(values.Size() >= ShowHideValue::kCount);
  return LightElement::Append(document_, parent, "ANXFake", E_FAIL, &node, [&](const LightElement& entry) -> HRESULT {
    entry.Child("ANXId").Attribute("Name", values[ShowHideValue::kName]);
    entry.Child("ANXLoc").Attribute("Id", values[ShowHideValue::kId]);
    // Without an image the thumbnail type is dropped too, as it would describe nothing.
    if (!thumbnail.IsEmpty()) {
      entry.Child("Thumbnail").Attribute("Type", values[ShowHideValue::kThumbnailType]).Child("Buf", thumbnail);
    }
    return S_OK;
  });
}
ZEK_BOUNDARY
