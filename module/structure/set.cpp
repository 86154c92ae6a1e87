// Makes a light set answer the interfaces of an annotation set.

#include "module/structure/set_queries.h"
#include "module/structure/type_code.h"
#include "platform/object/binding.h"
#include "platform/object/boundary.h"
#include "suite/services/reference_standard.h"

ZEK_ASSERTIONS_OF(ZEKEANXSetLight)

namespace {

class ZEKEANXSetLight : public DataExtension<> {
  ZEK_CLASS(ZEKEANXSetLight, ZEKBaseUnknown, "ZEKANXLightSet")
  static constexpr ENUMTypeOfClass kBindingKind = ENUMTypeOfClass::ChainedTie;
  using Extension::Extension;

  HRESULT GetCurrentView(IUnknown** view) {
    if (view == nullptr) return E_FAIL;
    ForgetViewOfFormerDocument();
    if (!current_view_) return E_FAIL;
    *view = Ref(current_view_).Detach();
    return S_OK;
  }

  HRESULT SetCurrentView(IUnknown* view) {
    if (view == nullptr) return E_FAIL;
    current_view_ = view;
    view_document_ = DocumentOfSet();
    return S_OK;
  }

  HRESULT GetExtractionViews(ZEKIANXViewList** list) {
    if (list == nullptr) return E_FAIL;
    const ZEKAllocationWatch watch;
    ZEKIANXViewList_var views;
    if (const HRESULT listed = GetSetViews(this, views.Out(), GivenList::Refuse); FAILED(listed)) return listed;
    ListElements<ZEKIANXViewList> extraction_views;
    for (const auto& view : ItemsOf(views)) {
      if (Answers<ZEKIANXExtractionView>(view)) extraction_views.push_back(view);
    }
    return GiveElements(list, extraction_views, Insert::AtEnd, watch);
  }

  HRESULT GetProduct(IUnknown** product) {
    const ZEKIANXLightSet_var set{this};
    Ref<IUnknown> object;
    return set && SUCCEEDED(set->GetObjectAt49(object.Out())) ? GiveInterface(object, product) : E_FAIL;
  }

  HRESULT GetReferenceStandards(ZEKListValZEKUnicodeString& texts) {
    const ZEKAllocationWatch watch;
    ZEKListValZEKBaseUnknown_var entries;
    ZEK_REQUIRE_SUCCESS(AskLightSet(&ZEKIANXLightSet::GetReferenceStandards, entries));
    // Gathered apart, so that the caller's list gets all of them or none.
    ZEKListValZEKUnicodeString gathered;
    for (const ZEKBaseUnknown_var& entry : entries) {
      const auto* standard = ZEKSysDynamicCast<ZEKANXAnnotSetReferenceStd>(entry);
      if (!ZEK_CHECK_POINTER(standard)) continue;
      ZEKUnicodeString code, year, title;
      standard->GetStandard(code, year, title);
      gathered.AppendAll({code, year, title});
    }
    const bool whole = (texts.Size() + gathered.Size()) % 3 == 0;
    ZEK_RETURN_IF_FAILED(watch.AppendTo(texts, std::move(gathered)));
    ZEK_REQUIRE(whole);
    return S_OK;
  }

  /// The light set's own answer to an operation.
  template <class Operation, class... Arguments>
  HRESULT AskLightSet(Operation operation, Arguments&... arguments) {
    const ZEKIANXLightSet_var set{this};
    ZEK_REQUIRE_HANDLE(set);
    return (set.Get()->*operation)(arguments...);
  }

 private:
  /// The document that the light set holds now, by its count; 0 for a set that does not count them.
  unsigned int DocumentOfSet() {
    unsigned int document = 0;
    if (const ZEKIANXLightSet_var set{this}) set->GetDocumentCount(&document);
    return document;
  }

  /// A view is current in the document for which it was given: once the set has been read again or emptied, it is as
  /// though none had been given.
  void ForgetViewOfFormerDocument() {
    if (current_view_ && view_document_ != DocumentOfSet()) current_view_.Reset();
  }

  Ref<IUnknown> current_view_;
  unsigned int view_document_ = 0;
};

template <class Interface>
struct SetTie : Tie<Interface, ZEKEANXSetLight> {
  HRESULT GetComponents(ZEKIANXList** list) override try {
    ZEK_CALL;
    return GetSetComponents(this, list, GivenList::Refuse);
  }
  ZEK_BOUNDARY
  HRESULT GetTTRSList(ZEKITTRSList** list) override try {
    ZEK_CALL;
    return GetSetTTRS(this, list, GivenList::Keep);
  }
  ZEK_BOUNDARY
  HRESULT GetParentStandard(wchar_t** standard) override try {
    ZEK_CALL;
    return GetSetParentStandard(this, standard);
  }
  ZEK_BOUNDARY
  HRESULT GetStandard(wchar_t** standard) override try {
    ZEK_CALL;
    return GetSetStandard(this, standard);
  }
  ZEK_BOUNDARY
  HRESULT GetCurrentView(IUnknown** view) override try {
    ZEK_CALL;
    return this->Target().GetCurrentView(view);
  }
  ZEK_BOUNDARY
  HRESULT GetObjectAt49(IUnknown** product) override try {
    ZEK_CALL;
    return this->Target().GetProduct(product);
  }
  ZEK_BOUNDARY
};

struct ApplicationSet : SetTie<ZEKINOLSet> {
  HRESULT SplitComponentsByInterface(ZEKIANXList** answering, const IID& iid, ZEKIANXList** others) override try {
    ZEK_CALL;
    return SplitSetComponents(this, answering, iid, others);
  }
  ZEK_BOUNDARY
  HRESULT GetComponents(ZEKIANXList** list, int) override try {
    ZEK_CALL;
    return SetTie::GetComponents(list);
  }
  ZEK_BOUNDARY
  HRESULT GetGeometries(ZEKIANXGeometryList** list, int) override try {
    ZEK_CALL;
    return GetSetGeometries(this, list, GivenList::Refuse);
  }
  ZEK_BOUNDARY
  HRESULT GetAttributes(ZEKIANXAttributeList** list) override try {
    ZEK_CALL;
    return GetSetAttributes(this, list, GivenList::Refuse);
  }
  ZEK_BOUNDARY
  HRESULT GetTTRSList(ZEKITTRSList** list, int) override try {
    ZEK_CALL;
    return SetTie::GetTTRSList(list);
  }
  ZEK_BOUNDARY
  HRESULT GetViews(ZEKIANXViewList** list, int) override try {
    ZEK_CALL;
    return GetSetViews(this, list, GivenList::Refuse);
  }
  ZEK_BOUNDARY
  HRESULT GetExtractionViews(ZEKIANXViewList** list) override try {
    ZEK_CALL;
    return Target().GetExtractionViews(list);
  }
  ZEK_BOUNDARY
  HRESULT SetCurrentView(IUnknown* view, ZEKBoolean) override try {
    ZEK_CALL;
    return Target().SetCurrentView(view);
  }
  ZEK_BOUNDARY
  HRESULT GetCaptures(ZEKINOLCaptureList** list, int) override try {
    ZEK_CALL;
    return GetSetCaptures(this, list, GivenList::Refuse);
  }
  ZEK_BOUNDARY
  HRESULT GetSetType(int* type) override try {
    ZEK_CALL;
    return GiveTypeCode(this, type);
  }
  ZEK_BOUNDARY
  HRESULT GetValueAt36(int* value) override try {
    ZEK_CALL;
    Give(0, value);
    return E_FAIL;
  }
  ZEK_BOUNDARY
  HRESULT GetReferenceStandards(ZEKListValZEKUnicodeString& texts) override try {
    ZEK_CALL;
    return Target().GetReferenceStandards(texts);
  }
  ZEK_BOUNDARY
  HRESULT GetContextType(int& type) override try {
    ZEK_CALL;
    const ZEKIANXLightSet_var set{this};
    if (!set) return E_FAIL;
    type = 0;
    set->GetContextType(&type);
    return S_OK;
  }
  ZEK_BOUNDARY
  HRESULT SetContextType(int type) override try {
    ZEK_CALL;
    const ZEKIANXLightSet_var set{this};
    if (!set) return E_FAIL;
    set->SetContextType(type);
    return S_OK;
  }
  ZEK_BOUNDARY
  HRESULT GetShiftTolZoneThumbnailImageName(ZEKUnicodeString& name) override try {
    ZEK_CALL;
    return GetSetThumbnailImageName(this, name);
  }
  ZEK_BOUNDARY
  HRESULT GetValueAt70() override try {
    ZEK_CALL;
    return Target().AskLightSet(&ZEKIANXLightSet::GetValueAt70);
  }
  ZEK_BOUNDARY
  HRESULT GetUncutSupport(ZEKBoolean& flag) override try {
    ZEK_CALL;
    return Target().AskLightSet(&ZEKIANXLightSet::GetUncutSupport, flag);
  }
  ZEK_BOUNDARY
};

struct AnnotationSet : SetTie<ZEKIANXSet> {
  HRESULT GetGeometries(ZEKIANXGeometryList** list) override try {
    ZEK_CALL;
    return GetSetGeometries(this, list, GivenList::Refuse);
  }
  ZEK_BOUNDARY
  HRESULT GetSpecificationType(int* type) override try {
    ZEK_CALL;
    ZEK_REQUIRE_SUCCESS(Target().AskLightSet(&ZEKIANXLightSet::GetSpecificationType, type));
    return S_FALSE;
  }
  ZEK_BOUNDARY
  int QueryAt24() override try {
    ZEK_CALL;
    return 1;
  }
  ZEK_BOUNDARY_AS({})
  HRESULT GetViews(ZEKIANXViewList** list) override try {
    ZEK_CALL;
    return GetSetViews(this, list, GivenList::Refuse);
  }
  ZEK_BOUNDARY
  HRESULT SetCurrentView(IUnknown* view) override try {
    ZEK_CALL;
    return Target().SetCurrentView(view);
  }
  ZEK_BOUNDARY
  HRESULT GetCaptures(ZEKIANXCaptureList** list) override try {
    ZEK_CALL;
    ZEKINOLCaptureList_var captures;
    if (const HRESULT listed = GetSetCaptures(this, captures.Out(), GivenList::Refuse); FAILED(listed)) return listed;
    return GiveInterface(captures, list);
  }
  ZEK_BOUNDARY
};

struct SemanticStandards : Tie<ZEKINOLSemanticStandards, ZEKEANXSetLight> {
  HRESULT GetReferenceStandards(ZEKListValZEKUnicodeString& texts) override try {
    ZEK_CALL;
    return Target().GetReferenceStandards(texts);
  }
  ZEK_BOUNDARY
};

struct TechnoAttributes : Tie<ZEKINOLTechnoAttributesProvider, ZEKEANXSetLight> {
  HRESULT GetTechnoAttributes(ZEKBaseUnknown_var& root) override try {
    ZEK_CALL;
    return Target().AskLightSet(&ZEKIANXLightSet::GetTechnoAttributes, root);
  }
  ZEK_BOUNDARY
};

}  // namespace

ZEK_EXPORT_TIE(ZEKINOLSet, ZEKEANXSetLight, ApplicationSet)
ZEK_EXPORT_TIE(ZEKINOLSemanticStandards, ZEKEANXSetLight, SemanticStandards)
ZEK_EXPORT_TIE(ZEKINOLTechnoAttributesProvider, ZEKEANXSetLight, TechnoAttributes)
ZEK_MARKER_TIE(ZEKIANXComponent, ZEKEANXSetLight)
ZEK_EXPORT_TIE(ZEKIANXSet, ZEKEANXSetLight, AnnotationSet)
