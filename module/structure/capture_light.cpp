/*
 * Answers the interfaces `ZEKIANXCapture` and `ZEKINOLCapture` for a light capture, mostly by
 * forwarding to its `ZEKIANXLightCapture` and adapting results to what the callers expect.
 * `CaptureTie` holds the operations that both interfaces share, and one struct per interface adds
 * the rest. Two flags and the built camera are not forwarded: they live in the extension, which
 * the ties reach through `Target()`. Lists are first gathered into local elements and then handed
 * out under an allocation watch that was started before the gathering.
 */
#include "module/structure/capture_light.h"
#include "platform/object/boundary.h"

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
  // Null stands for a collection that could not be had. An empty collection is not an error here
  // and goes on to `GiveElements` with no elements.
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

// Copies the object of each record into a local collection, because `GiveNewList` takes
// collections and not records. Null records are skipped: three records of which one is null give
// two objects.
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
  // Without the light capture interface, null is passed and the answer is E_FAIL; a capture that
  // merely shows nothing passes an empty collection.
  return GiveNewList(data ? &objects : nullptr, list, watch);
}

/// Raises the caller's flag when the light capture's is set, and otherwise leaves it as the caller preset it.
HRESULT RaiseFlag(IUnknown* capture, HRESULT (Capture::*get)(int*), ZEKBoolean* flag) {
  if (flag == nullptr) return E_FAIL;
  int value = 0;
  // A failed read is not reported: the value stays 0 unless the getter wrote it, and the answer is
  // S_OK. A flag preset to 1 stays 1 when the stored value is 0, so a caller who wants the stored
  // state must preset 0.
  Forward(capture, get, &value);
  if (value != 0) *flag = 1;
  return S_OK;
}

// Clears the output before reading, so a failed read leaves 0 and not the caller's old value. Any
// stored value other than 0 becomes 1: 2 is given as 1.
HRESULT GiveManagement(IUnknown* capture, HRESULT (Capture::*is_managed)(int*), unsigned int* value) {
  ZEK_REQUIRE_POINTER(value);
  *value = 0;
  int managed = 0;
  ZEK_REQUIRE_SUCCESS(Forward(capture, is_managed, &managed));
  return Give(managed != 0, value);
}

// Fails a check on purpose before answering, unlike the slots that just return E_FAIL.
HRESULT ReportNotImplemented() {
  ZEK_CHECK(false);
  return E_NOTIMPL;
}

// The base depends on `Interface`, so `Target()` has to be written as `this->Target()` in here;
// the structs derived below can call it directly.
template <class Interface>
struct CaptureTie : Tie<Interface, ZEKEANXCaptureLight> {
  HRESULT GetTransientFlag1(ZEKBoolean* flag) override try {
    ZEK_CALL;
    return Give(this->Target().first_flag, flag, E_FAIL);
  }
  ZEK_BOUNDARY
  HRESULT SetTransientFlag1(ZEKBoolean flag) override try {
    ZEK_CALL;
    return Give(flag, &this->Target().first_flag);
  }
  ZEK_BOUNDARY
  HRESULT GetTransientFlag2(ZEKBoolean* flag) override try {
    ZEK_CALL;
    // Building the camera sets this flag to 1 as well, so a 0 set by a caller does not outlast the
    // first successful build.
    return Give(this->Target().second_flag, flag, E_FAIL);
  }
  ZEK_BOUNDARY
  HRESULT SetTransientFlag2(ZEKBoolean flag) override try {
    ZEK_CALL;
    return Give(flag, &this->Target().second_flag);
  }
  ZEK_BOUNDARY

  HRESULT GetComponents(ZEKIANXList** list) override try {
    ZEK_CALL;
    return GiveCollection(this, &Capture::GetANXList, list);
  }
  ZEK_BOUNDARY
  HRESULT GetViews(ZEKIANXViewList** list) override try {
    ZEK_CALL;
    return GiveCollection(this, &Capture::GetViewList, list);
  }
  ZEK_BOUNDARY
  HRESULT GetObjectList(ZEKIUnknownList** list) override try {
    ZEK_CALL;
    return GiveShownObjects(this, list);
  }
  ZEK_BOUNDARY
  HRESULT GetVisibleBodyInstances(ZEKIUnknownList** list) override try {
    ZEK_CALL;
    // Unlike the lists above, this one may be supplied by the caller, and instances are added at
    // its end. When nothing is found, no list is created.
    return this->Target().GetVisibleBodyInstances(list);
  }
  ZEK_BOUNDARY

  HRESULT GetActiveView(ZEKIANXView** view) override try {
    ZEK_CALL;
    const ZEKAllocationWatch watch;
    ZEKIANXLightView_var active;
    // The light capture gives a light view, while the caller asks for a `ZEKIANXView`. The result
    // of the call is dropped, so what counts is whether `active` was filled.
    Forward(this, &Capture::GetActiveView, active.Out());
    return GiveObject(active, view, watch);
  }
  ZEK_BOUNDARY
  HRESULT GetActiveViewState(ZEKBoolean* flag) override try {
    ZEK_CALL;
    return RaiseFlag(this, &Capture::GetActiveViewState, flag);
  }
  ZEK_BOUNDARY
  HRESULT GetClippingPlaneFlag(ZEKBoolean* flag) override try {
    ZEK_CALL;
    return RaiseFlag(this, &Capture::GetClippingPlaneFlag, flag);
  }
  ZEK_BOUNDARY
  HRESULT GetCamera(ZEKI3DCamera** camera) override try {
    ZEK_CALL;
    // Refuses the kind "EquivalentCamera", as `GetCameraOtherThanReal` refuses "RealCamera". A
    // capture of either kind thus answers through just one of the two methods, and one of another
    // kind through both, with the same kept camera.
    return this->Target().GetCamera("EquivalentCamera", camera);
  }
  ZEK_BOUNDARY

  HRESULT GetText(wchar_t** text) override try {
    ZEK_CALL;
    const AttributeString attributes(this);
    if (text == nullptr || !attributes) return E_FAIL;
    // The factory and `SetText` store a text as it is, without the mark that the generator puts in front of it. An
    // item mark ends it all the same, as it does behind the mark, so that the text reads alike once written out.
    const std::u16string_view found = attributes.HiddenText().value_or(attributes.body);
    // Having no text is a success, but `text` is then not written, so the caller must preset it to
    // tell the two cases apart.
    return found.empty() ? S_OK : GiveText(found, text);
  }
  ZEK_BOUNDARY
  HRESULT SetText(const wchar_t* text) override try {
    ZEK_CALL;
    return Forward(this, &Capture::SetAttributes, text);
  }
  ZEK_BOUNDARY
};

// `GetSet` cannot move to the shared base, since the two interfaces ask for different set types.
struct AnnotationCapture : CaptureTie<ZEKIANXCapture> {
  HRESULT GetSet(ZEKIANXSet** set) override try {
    ZEK_CALL;
    return GiveOwningSet(this, set);
  }
  ZEK_BOUNDARY
};

struct ApplicationCapture : CaptureTie<ZEKINOLCapture> {
  HRESULT GetSet(ZEKINOLSet** set) override try {
    ZEK_CALL;
    return GiveOwningSet(this, set);
  }
  ZEK_BOUNDARY
  HRESULT GetCaptures(ZEKIANXCaptureList** list) override try {
    ZEK_CALL;
    return GiveCollection(this, &Capture::GetCaptureList, list);
  }
  ZEK_BOUNDARY
  HRESULT GetCameraOtherThanReal(ZEKI3DCamera** camera) override try {
    ZEK_CALL;
    return Target().GetCamera("RealCamera", camera);
  }
  ZEK_BOUNDARY
  HRESULT GetGeometryCompExtLinks(ZEKListValZEKBaseUnknown_var& components) override try {
    ZEK_CALL;
    // Appends to the caller's list, whereas `GetExtLinkPhysicalIdPaths` replaces it. Links are
    // collected only while `GetInteger78` gives 2; for other values the call succeeds and adds
    // nothing.
    return Target().GetGeometryCompExtLinks(components);
  }
  ZEK_BOUNDARY
  HRESULT GetExtLinkPhysicalIdPaths(ZEKListValZEKListValZEKUnicodeString& paths) override try {
    ZEK_CALL;
    return Target().GetExtLinkPhysicalIdPaths(paths);
  }
  ZEK_BOUNDARY

  HRESULT GetViewMode(int* mode) override try {
    ZEK_CALL;
    return Forward(this, &Capture::GetViewMode, mode);
  }
  ZEK_BOUNDARY
  HRESULT SetViewMode(unsigned int mode) override try {
    ZEK_CALL;
    return Forward(this, &Capture::SetViewMode, mode);
  }
  ZEK_BOUNDARY
  HRESULT GetFlag53(ZEKBoolean* flag) override try {
    ZEK_CALL;
    // The numbers in the names differ between the two interfaces. This getter and the setter below
    // are the place where they are matched, so change them as a pair.
    return Forward(this, &Capture::GetFlagAt39, flag);
  }
  ZEK_BOUNDARY
  HRESULT SetFlag53(ZEKBoolean flag) override try {
    ZEK_CALL;
    return Forward(this, &Capture::SetFlagAt40, flag);
  }
  ZEK_BOUNDARY

  HRESULT GetRepManagement(unsigned int* value) override try {
    ZEK_CALL;
    return GiveManagement(this, &Capture::IsRepManaged, value);
  }
  ZEK_BOUNDARY
  HRESULT GetInstanceManagement(unsigned int* value) override try {
    ZEK_CALL;
    return GiveManagement(this, &Capture::IsInstanceManaged, value);
  }
  ZEK_BOUNDARY
  HRESULT GetFavoriteContextManagement(unsigned int* value) override try {
    ZEK_CALL;
    const ZEKIANXLightCapture_var capture{this};
    ZEK_REQUIRE_POINTER(capture);
    int managed = 0;
    const HRESULT result = capture->GetFavoriteContextManagement(&managed);
    // Written even when the read failed, unlike in `GiveManagement`, and the result of the read is
    // returned after it. Only a missing light capture leaves `value` untouched.
    Give(managed != 0, value);
    return result;
  }
  ZEK_BOUNDARY
  HRESULT SetFavoriteContextManagement(unsigned int value) override try {
    ZEK_CALL;
    const ZEKIANXLightCapture_var capture{this};
    ZEK_REQUIRE_POINTER(capture);
    return capture->SetFavoriteContextManagement(value);
  }
  ZEK_BOUNDARY
  HRESULT GetInteger78(int* value) override try {
    ZEK_CALL;
    int stored = 0;
    // Reads into a local first, so a failed read does not disturb the caller's value.
    ZEK_REQUIRE_SUCCESS(Forward(this, &Capture::GetIntegerAt86, &stored));
    return Give(stored, value, E_FAIL);
  }
  ZEK_BOUNDARY
  HRESULT SetInteger78(unsigned int value) override try {
    ZEK_CALL;
    // Success codes other than S_OK are not passed on.
    ZEK_REQUIRE_SUCCESS(Forward(this, &Capture::SetIntegerAt87, value));
    return S_OK;
  }
  ZEK_BOUNDARY

  HRESULT Slot22() override try {
    ZEK_CALL;
    return E_FAIL;
  }
  ZEK_BOUNDARY
  HRESULT Slot48() override try {
    ZEK_CALL;
    return E_FAIL;
  }
  ZEK_BOUNDARY
  HRESULT Slot49() override try {
    ZEK_CALL;
    return E_FAIL;
  }
  ZEK_BOUNDARY
  HRESULT Slot72() override try {
    ZEK_CALL;
    return ReportNotImplemented();
  }
  ZEK_BOUNDARY
  HRESULT Slot73() override try {
    ZEK_CALL;
    return ReportNotImplemented();
  }
  ZEK_BOUNDARY
  HRESULT Slot83() override try {
    ZEK_CALL;
    return ReportNotImplemented();
  }
  ZEK_BOUNDARY
  HRESULT Slot84() override try {
    ZEK_CALL;
    return ReportNotImplemented();
  }
  ZEK_BOUNDARY
  HRESULT Slot85() override try {
    ZEK_CALL;
    return ReportNotImplemented();
  }
  ZEK_BOUNDARY
};

}  // namespace

ZEK_EXPORT_TIE(ZEKIANXCapture, ZEKEANXCaptureLight, AnnotationCapture)
ZEK_EXPORT_TIE(ZEKINOLCapture, ZEKEANXCaptureLight, ApplicationCapture)
