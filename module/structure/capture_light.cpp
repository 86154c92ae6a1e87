#include "module/structure/capture_light.h"

#include "interfaces/light_view.h"
#include "module/annotation/attribute_cut.h"
#include "module/structure/forward.h"
#include "module/structure/set_queries.h"
#include "platform/foundation/wide_text.h"

ZEK_ASSERTIONS_OF(ZEKEANXCaptureLight)
ZEK_DEFINE_CLASS(ZEKEANXCaptureLight, ZEKBaseUnknown, "ZEKANXLightCapture")

namespace {

using Capture = ZEKIANXLightCapture;

/// A new list of the objects, into an output that holds none; E_FAIL, and no list, when they cannot be had.
template <class List>
HRESULT GiveNewList(const ZEKLightCollection* objects, List** list, const ZEKAllocationWatch& watch) {
  if (objects == nullptr) return watch.Answer(E_FAIL);
  ListElements<List> elements;
  Gather<List>(elements, objects);
  return GiveElements(list, elements, Insert::AtEnd, watch);
}

/// The same for one of the capture's collections. A list that the output holds already is refused.
template <class List>
HRESULT GiveCollection(IUnknown* capture, HRESULT (Capture::*get)(const ZEKLightCollection**), List** list) {
  if (!CanFill(list, GivenList::Refuse)) return E_FAIL;
  const ZEKAllocationWatch watch;
  return GiveNewList(CollectionOf(capture, get), list, watch);
}

HRESULT GiveShownObjects(IUnknown* capture, ZEKIUnknownList** list) {
  if (!CanFill(list, GivenList::Refuse)) return E_FAIL;
  const ZEKAllocationWatch watch;
  const ZEKIANXLightCapture_var data{capture};
  ZEKVltBaseVector<ZEKLightShownObject> records;
  if (data) data->GetObjects(records);
  ZEKLightCollection objects;
  for (const ZEKLightShownObject* record : records) {
    if (record != nullptr) objects.push_back(record->object);
  }
  return GiveNewList(data ? &objects : nullptr, list, watch);
}

/// Raises the caller's flag when the light capture's is set, and otherwise leaves it as the caller preset it.
HRESULT RaiseFlag(IUnknown* capture, HRESULT (Capture::*get)(int*), ZEKBoolean* flag) {
  if (flag == nullptr) return E_FAIL;
  int value = 0;
  Forward(capture, get, &value);
  if (value != 0) *flag = 1;
  return S_OK;
}

HRESULT GiveManagement(IUnknown* capture, HRESULT (Capture::*is_managed)(int*), unsigned int* value) {
  ZEK_REQUIRE_POINTER(value);
  *value = 0;
  int managed = 0;
  ZEK_REQUIRE_SUCCESS(Forward(capture, is_managed, &managed));
  return Give(managed != 0, value);
}

HRESULT ReportNotImplemented() {
  ZEK_CHECK(false);
  return E_NOTIMPL;
}

template <class Interface>
struct CaptureTie : Tie<Interface, ZEKEANXCaptureLight> {
  HRESULT GetTransientFlag1(ZEKBoolean* flag) override { return Give(this->Target().first_flag, flag, E_FAIL); }
  HRESULT SetTransientFlag1(ZEKBoolean flag) override { return Give(flag, &this->Target().first_flag); }
  HRESULT GetTransientFlag2(ZEKBoolean* flag) override { return Give(this->Target().second_flag, flag, E_FAIL); }
  HRESULT SetTransientFlag2(ZEKBoolean flag) override { return Give(flag, &this->Target().second_flag); }

  HRESULT GetComponents(ZEKIANXList** list) override { return GiveCollection(this, &Capture::GetANXList, list); }
  HRESULT GetViews(ZEKIANXViewList** list) override { return GiveCollection(this, &Capture::GetViewList, list); }
  HRESULT GetObjectList(ZEKIUnknownList** list) override { return GiveShownObjects(this, list); }
  HRESULT GetVisibleBodyInstances(ZEKIUnknownList** list) override {
    return this->Target().GetVisibleBodyInstances(list);
  }

  HRESULT GetActiveView(ZEKIANXView** view) override {
    const ZEKAllocationWatch watch;
    ZEKIANXLightView_var active;
    Forward(this, &Capture::GetActiveView, active.Out());
    return GiveObject(active, view, watch);
  }
  HRESULT GetActiveViewState(ZEKBoolean* flag) override { return RaiseFlag(this, &Capture::GetActiveViewState, flag); }
  HRESULT GetClippingPlaneFlag(ZEKBoolean* flag) override {
    return RaiseFlag(this, &Capture::GetClippingPlaneFlag, flag);
  }
  HRESULT GetCamera(ZEKI3DCamera** camera) override { return this->Target().GetCamera("EquivalentCamera", camera); }

  HRESULT GetText(wchar_t** text) override {
    const AttributeString attributes(this);
    if (text == nullptr || !attributes) return E_FAIL;
    // The factory and `SetText` store a text as it is, without the mark that the generator puts in front of it. An
    // item mark ends it all the same, as it does behind the mark, so that the text reads alike once written out.
    const std::u16string_view found = attributes.HiddenText().value_or(attributes.body);
    return found.empty() ? S_OK : GiveText(found, text);
  }
  HRESULT SetText(const wchar_t* text) override { return Forward(this, &Capture::SetAttributes, text); }
};

struct AnnotationCapture : CaptureTie<ZEKIANXCapture> {
  HRESULT GetSet(ZEKIANXSet** set) override { return GiveOwningSet(this, set); }
};

struct ApplicationCapture : CaptureTie<ZEKINOLCapture> {
  HRESULT GetSet(ZEKINOLSet** set) override { return GiveOwningSet(this, set); }
  HRESULT GetCaptures(ZEKIANXCaptureList** list) override {
    return GiveCollection(this, &Capture::GetCaptureList, list);
  }
  HRESULT GetCameraOtherThanReal(ZEKI3DCamera** camera) override { return Target().GetCamera("RealCamera", camera); }
  HRESULT GetGeometryCompExtLinks(ZEKListValZEKBaseUnknown_var& components) override {
    return Target().GetGeometryCompExtLinks(components);
  }
  HRESULT GetExtLinkPhysicalIdPaths(ZEKListValZEKListValZEKUnicodeString& paths) override {
    return Target().GetExtLinkPhysicalIdPaths(paths);
  }

  HRESULT GetViewMode(int* mode) override { return Forward(this, &Capture::GetViewMode, mode); }
  HRESULT SetViewMode(unsigned int mode) override { return Forward(this, &Capture::SetViewMode, mode); }
  HRESULT GetFlag53(ZEKBoolean* flag) override { return Forward(this, &Capture::GetFlagAt39, flag); }
  HRESULT SetFlag53(ZEKBoolean flag) override { return Forward(this, &Capture::SetFlagAt40, flag); }

  HRESULT GetRepManagement(unsigned int* value) override { return GiveManagement(this, &Capture::IsRepManaged, value); }
  HRESULT GetInstanceManagement(unsigned int* value) override {
    return GiveManagement(this, &Capture::IsInstanceManaged, value);
  }
  HRESULT GetFavoriteContextManagement(unsigned int* value) override {
    const ZEKIANXLightCapture_var capture{this};
    ZEK_REQUIRE_POINTER(capture);
    int managed = 0;
    const HRESULT result = capture->GetFavoriteContextManagement(&managed);
    Give(managed != 0, value);
    return result;
  }
  HRESULT SetFavoriteContextManagement(unsigned int value) override {
    const ZEKIANXLightCapture_var capture{this};
    ZEK_REQUIRE_POINTER(capture);
    return capture->SetFavoriteContextManagement(value);
  }
  HRESULT GetInteger78(int* value) override {
    int stored = 0;
    ZEK_REQUIRE_SUCCESS(Forward(this, &Capture::GetIntegerAt86, &stored));
    return Give(stored, value, E_FAIL);
  }
  HRESULT SetInteger78(unsigned int value) override {
    ZEK_REQUIRE_SUCCESS(Forward(this, &Capture::SetIntegerAt87, value));
    return S_OK;
  }

  HRESULT Slot22() override { return E_FAIL; }
  HRESULT Slot48() override { return E_FAIL; }
  HRESULT Slot49() override { return E_FAIL; }
  HRESULT Slot72() override { return ReportNotImplemented(); }
  HRESULT Slot73() override { return ReportNotImplemented(); }
  HRESULT Slot83() override { return ReportNotImplemented(); }
  HRESULT Slot84() override { return ReportNotImplemented(); }
  HRESULT Slot85() override { return ReportNotImplemented(); }
};

}  // namespace

ZEK_EXPORT_TIE(ZEKIANXCapture, ZEKEANXCaptureLight, AnnotationCapture)
ZEK_EXPORT_TIE(ZEKINOLCapture, ZEKEANXCaptureLight, ApplicationCapture)
