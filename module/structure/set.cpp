// Makes a light set answer the interfaces of an annotation set.

#include "module/structure/set_queries.h"
#include "module/structure/type_code.h"
#include "platform/object/binding.h"
#include "suite/services/reference_standard.h"

ZEK_ASSERTIONS_OF(ZEKEANXSetLight)

namespace {

class ZEKEANXSetLight : public DataExtension<> {
  ZEK_CLASS(ZEKEANXSetLight, ZEKBaseUnknown, "ZEKANXLightSet")
  static constexpr ENUMTypeOfClass kBindingKind = ENUMTypeOfClass::ChainedTie;
  using Extension::Extension;

  HRESULT GetCurrentView(IUnknown** view) const {
    if (view == nullptr || !current_view_) return E_FAIL;
    *view = Ref(current_view_).Detach();
    return S_OK;
  }

  HRESULT SetCurrentView(IUnknown* view) {
    if (view == nullptr) return E_FAIL;
    current_view_ = view;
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
    ZEKListValZEKBaseUnknown_var entries;
    ZEK_REQUIRE_SUCCESS(AskLightSet(&ZEKIANXLightSet::GetReferenceStandards, entries));
    for (const ZEKBaseUnknown_var& entry : entries) {
      const auto* standard = ZEKSysDynamicCast<ZEKANXAnnotSetReferenceStd>(entry);
      if (!ZEK_CHECK_POINTER(standard)) continue;
      ZEKUnicodeString code, year, title;
      standard->GetStandard(code, year, title);
      texts.AppendAll({code, year, title});
    }
    ZEK_REQUIRE(texts.Size() % 3 == 0);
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
  Ref<IUnknown> current_view_;
};

template <class Interface>
struct SetTie : Tie<Interface, ZEKEANXSetLight> {
  HRESULT GetComponents(ZEKIANXList** list) override { return GetSetComponents(this, list, GivenList::Refuse); }
  HRESULT GetTTRSList(ZEKITTRSList** list) override { return GetSetTTRS(this, list, GivenList::Keep); }
  HRESULT GetParentStandard(wchar_t** standard) override { return GetSetParentStandard(this, standard); }
  HRESULT GetStandard(wchar_t** standard) override { return GetSetStandard(this, standard); }
  HRESULT GetCurrentView(IUnknown** view) override { return this->Target().GetCurrentView(view); }
  HRESULT GetObjectAt49(IUnknown** product) override { return this->Target().GetProduct(product); }
};

struct ApplicationSet : SetTie<ZEKINOLSet> {
  HRESULT SplitComponentsByInterface(ZEKIANXList** answering, const IID& iid, ZEKIANXList** others) override {
    return SplitSetComponents(this, answering, iid, others);
  }
  HRESULT GetComponents(ZEKIANXList** list, int) override { return SetTie::GetComponents(list); }
  HRESULT GetGeometries(ZEKIANXGeometryList** list, int) override {
    return GetSetGeometries(this, list, GivenList::Refuse);
  }
  HRESULT GetAttributes(ZEKIANXAttributeList** list) override {
    return GetSetAttributes(this, list, GivenList::Refuse);
  }
  HRESULT GetTTRSList(ZEKITTRSList** list, int) override { return SetTie::GetTTRSList(list); }
  HRESULT GetViews(ZEKIANXViewList** list, int) override { return GetSetViews(this, list, GivenList::Refuse); }
  HRESULT GetExtractionViews(ZEKIANXViewList** list) override { return Target().GetExtractionViews(list); }
  HRESULT SetCurrentView(IUnknown* view, ZEKBoolean) override { return Target().SetCurrentView(view); }
  HRESULT GetCaptures(ZEKINOLCaptureList** list, int) override { return GetSetCaptures(this, list, GivenList::Refuse); }
  HRESULT GetSetType(int* type) override { return GiveTypeCode(this, type); }
  HRESULT GetValueAt36(int* value) override {
    Give(0, value);
    return E_FAIL;
  }
  HRESULT GetReferenceStandards(ZEKListValZEKUnicodeString& texts) override {
    return Target().GetReferenceStandards(texts);
  }
  HRESULT GetContextType(int& type) override {
    const ZEKIANXLightSet_var set{this};
    if (!set) return E_FAIL;
    type = 0;
    set->GetContextType(&type);
    return S_OK;
  }
  HRESULT SetContextType(int type) override {
    const ZEKIANXLightSet_var set{this};
    if (!set) return E_FAIL;
    set->SetContextType(type);
    return S_OK;
  }
  HRESULT GetShiftTolZoneThumbnailImageName(ZEKUnicodeString& name) override {
    return GetSetThumbnailImageName(this, name);
  }
  HRESULT GetValueAt70() override { return Target().AskLightSet(&ZEKIANXLightSet::GetValueAt70); }
  HRESULT GetUncutSupport(ZEKBoolean& flag) override {
    return Target().AskLightSet(&ZEKIANXLightSet::GetUncutSupport, flag);
  }
};

struct AnnotationSet : SetTie<ZEKIANXSet> {
  HRESULT GetGeometries(ZEKIANXGeometryList** list) override { return GetSetGeometries(this, list, GivenList::Refuse); }
  HRESULT GetSpecificationType(int* type) override {
    ZEK_REQUIRE_SUCCESS(Target().AskLightSet(&ZEKIANXLightSet::GetSpecificationType, type));
    return S_FALSE;
  }
  int QueryAt24() override { return 1; }
  HRESULT GetViews(ZEKIANXViewList** list) override { return GetSetViews(this, list, GivenList::Refuse); }
  HRESULT SetCurrentView(IUnknown* view) override { return Target().SetCurrentView(view); }
  HRESULT GetCaptures(ZEKIANXCaptureList** list) override {
    ZEKINOLCaptureList_var captures;
    if (const HRESULT listed = GetSetCaptures(this, captures.Out(), GivenList::Refuse); FAILED(listed)) return listed;
    return GiveInterface(captures, list);
  }
};

struct SemanticStandards : Tie<ZEKINOLSemanticStandards, ZEKEANXSetLight> {
  HRESULT GetReferenceStandards(ZEKListValZEKUnicodeString& texts) override {
    return Target().GetReferenceStandards(texts);
  }
};

struct TechnoAttributes : Tie<ZEKINOLTechnoAttributesProvider, ZEKEANXSetLight> {
  HRESULT GetTechnoAttributes(ZEKBaseUnknown_var& root) override {
    return Target().AskLightSet(&ZEKIANXLightSet::GetTechnoAttributes, root);
  }
};

}  // namespace

ZEK_EXPORT_TIE(ZEKINOLSet, ZEKEANXSetLight, ApplicationSet)
ZEK_EXPORT_TIE(ZEKINOLSemanticStandards, ZEKEANXSetLight, SemanticStandards)
ZEK_EXPORT_TIE(ZEKINOLTechnoAttributesProvider, ZEKEANXSetLight, TechnoAttributes)
ZEK_MARKER_TIE(ZEKIANXComponent, ZEKEANXSetLight)
ZEK_EXPORT_TIE(ZEKIANXSet, ZEKEANXSetLight, AnnotationSet)
