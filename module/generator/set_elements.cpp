// The "AnnotationSet" element of each set, with its ISO default specifications.
#include <utility>

#include "interfaces/tolerance.h"
#include "module/document/light_util.h"
#include "module/generator/generation_run.h"
#include "module/generator/object_texts.h"
#include "platform/foundation/wide_text.h"
#include "platform/object/alias.h"
#include "platform/object/boundary.h"
#include "platform/plm/feature.h"
#include "suite/services/messages.h"

namespace {

using Text = ZEKUnicodeString;
using Texts = ZEKListValZEKUnicodeString;

Text StandardText(ZEKINOLSet& set, HRESULT (ZEKINOLSet::*query)(wchar_t**)) {
  KernelText standard;
  (set.*query)(standard.Out());
  return standard.Text();
}

bool IsPlainSet(const ZEKBaseUnknown& set) {
  return set.IsAKindOf("ZEKANXSet") || set.IsAKindOf("ZEKANXLightSet") || set.IsAKindOf("ZEKANXResultSet");
}

bool IsUpToDate(IUnknown* set) {
  const ZEKISpecObject_var feature(set);
  return !feature || feature->GetFlagAt49() != 0;
}

/// The picture of a default size operator.
struct SizeOperator {
  Ref<ZEKRep> rep;
  Text rep_text, alternative_text;
  ZEKListValZEKBaseUnknown_var symbols;
};

struct Filter {
  ZEKBoolean is_set = 0;
  Text text;
};

}  // namespace

class ZEKANXLightServicesAdapt::SetWriter {
 public:
  SetWriter(ZEKANXLightServicesAdapt& generator, const GenerationRun& run, const ZEKIDOMNode_var& root)
      : generator_(generator),
        builder_(*generator.model_builder_),
        document_(*generator.light_document_),
        run_(run),
        root_(root) {}

  /// S_FALSE for a set without name, which is not written. A failure abandons the set; its element may stay.
  HRESULT Write(const ZEKINOLSet_var& set) try {
    ZEK_CALL;
    const ZEKIAlias_var alias(set);
    if (!alias) return S_FALSE;
    ZEKBaseUnknown* object = IdentityOf(set);
    Texts values = MakeValueList(SetValue::kCount);
    values[SetValue::kName] = alias->GetAlias();
    ZEK_RETURN_IF_FAILED(ReadValues(*set, values));

    const ObjectHyperlinks links = ExtractHyperlinks(set, run_.context);
    Text context_relation_id;
    Text context_xml_id_path;
    GetFavoriteContextStreams(set, context_relation_id, context_xml_id_path, run_.context, run_.status);
    ZEKListValZEKBaseUnknown_var standards;
    builder_.ExtractAnnotSetStandards(object, standards);
    Text thumbnail;
    if (IsShiftTolZoneThumbnailSupportedOnAnnot(set)) builder_.ExtractShifTolZoneThumbnailImageName(set, thumbnail);
    ZEKBoolean uncut_support = 0;
    set->GetUncutSupport(uncut_support);

    ZEKIDOMNode_var element;
    document_.CreateANXSetNewNode(root_, values, context_relation_id, context_xml_id_path, links.records,
                                  links.hidden_text, element, standards, thumbnail, uncut_support);
    return WriteDefaultSpecifications(object, element);
  }
  ZEK_BOUNDARY

  void WriteSubstitute() try {
    ZEK_CALL;
    const Texts values{
        LightMessage("TechAttrSetName") + u".1", u"ISO", u"0", u"1", last_uuid_, kMissingText, u"0", u"0", u"ISO"};
    ZEKIDOMNode_var element;
    document_.CreateANXSetNewNode(root_, values, {}, {}, {}, {}, element, {}, {}, 0);
  }
  ZEK_BOUNDARY_AS()

 private:
  HRESULT ReadValues(ZEKINOLSet& set, Texts& values) try {
    ZEK_CALL;
    using At = SetValue;
    ZEKBaseUnknown* object = IdentityOf(&set);
    int context_type = 0;
    set.GetContextType(context_type);
    last_uuid_ = UuidOf(builder_, object);
    values[At::kStandard] = StandardText(set, &ZEKINOLSet::GetStandard);
    values[At::kType] = IsPlainSet(*object) ? u"0" : u"1";
    values[At::kStatus] = IsUpToDate(object) ? u"1" : u"0";
    values[At::kUuid] = last_uuid_;
    values[At::kAttributes] = AttributesOf(builder_, object, {});
    values[At::kContextType] = NumberText(context_type);

    const ZEKIANXSet_var specified(object);
    ZEK_REQUIRE_HANDLE(specified);
    int specification_type = 0;
    ZEK_REQUIRE_SUCCESS(specified->GetSpecificationType(&specification_type));
    values[At::kSpecificationType] = NumberText(specification_type);
    values[At::kParentStandard] = StandardText(set, &ZEKINOLSet::GetParentStandard);
    return S_OK;
  }
  ZEK_BOUNDARY

  HRESULT WriteDefaultSpecifications(ZEKBaseUnknown* set, const ZEKIDOMNode_var& element) try {
    ZEK_CALL;
    SizeOperator linear;
    SizeOperator angular;
    Text form_association;
    Filter all;
    Filter form;
    Filter orientation;
    Filter location;
    ZEKBoolean declared = 0;
    const HRESULT result =
        builder_.ExtractISODefaultSpec(set, linear.rep.Out(), angular.rep.Out(), form_association, all.is_set, all.text,
                                       form.is_set, form.text, orientation.is_set, orientation.text, location.is_set,
                                       location.text, linear.symbols, angular.symbols, declared);
    if (FAILED(result) || declared == 0) return S_OK;

    ZEK_RETURN_IF_FAILED(MakeTexts(linear));
    ZEK_RETURN_IF_FAILED(MakeTexts(angular));
    ZEK_REQUIRE_SUCCESS(document_.CreateANXStandardNormsNode(
        element, linear.rep_text, linear.alternative_text, angular.rep_text, angular.alternative_text, linear.symbols,
        angular.symbols, form_association, all.is_set, all.text, form.is_set, form.text, orientation.is_set,
        orientation.text, location.is_set, location.text));
    return S_OK;
  }
  ZEK_BOUNDARY

  HRESULT MakeTexts(SizeOperator& size) try {
    ZEK_CALL;
    if (!size.rep) return S_OK;
    ZEK_REQUIRE_SUCCESS(generator_.BufferizeRep(size.rep, size.rep_text, run_.target_release));
    if (!IsTessRepRequired(run_.target_release)) return S_OK;
    ZEK_REQUIRE_POINTER(generator_.visu_manager_);
    if (const Ref<ZEKRep> texts = generator_.visu_manager_->BuildAlternativeTextRep(size.rep)) {
      ZEK_REQUIRE_SUCCESS(generator_.BufferizeRep(texts, size.alternative_text, run_.target_release));
    }
    return S_OK;
  }
  ZEK_BOUNDARY

  ZEKANXLightServicesAdapt& generator_;
  const ZEKANXLightModelBuilderBase& builder_;
  ZEKANXLightUtil& document_;
  const GenerationRun& run_;
  const ZEKIDOMNode_var& root_;
  Text last_uuid_ = kMissingText;  ///< a substitute takes over the identifier of the set it stands in for
};

HRESULT ZEKANXLightServicesAdapt::GenerateNewXMLAnnotationSet(const GenerationRun& run, ZEKIANXList* sets,
                                                              const ZEKIDOMNode_var& root, ZEKINOLSet** first_set,
                                                              bool has_attributes) try {
  ZEK_CALL;
  if (sets == nullptr || first_set == nullptr || !CanWrite()) return E_FAIL;
  if (run.status != nullptr) *run.status = Status::Complete;
  SetWriter writer(*this, run, root);
  bool any_written = false;
  for (const auto& item : ItemsOf(sets)) {
    ZEKINOLSet_var set(item);
    const HRESULT result = set ? writer.Write(set) : E_FAIL;
    any_written = any_written || result == S_OK;
    if (SUCCEEDED(result) && *first_set == nullptr) *first_set = set.Detach();
  }
  if (any_written || !has_attributes) return *first_set != nullptr ? S_OK : E_FAIL;
  writer.WriteSubstitute();
  return S_OK;
}
ZEK_BOUNDARY

ZEKBoolean ZEKANXLightServicesAdapt::IsShiftTolZoneThumbnailSupportedOnAnnot(const ZEKINOLSet_var& set) try {
  ZEK_CALL;
  if (!ZEK_CHECK_HANDLE(set)) return 0;
  for (const auto& annotation : ItemsOf(ComponentsOf(set))) {
    if (Answers<ZEKIANXShiftedProfileTolerance>(annotation)) return 1;
  }
  return 0;
}
ZEK_BOUNDARY_AS({})
