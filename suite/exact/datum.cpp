// What datums, datum targets, reference frames and restricted areas answer.
#include "interfaces/datum.h"

#include "platform/foundation/wide_text.h"
#include "suite/exact/annotation_binding.h"

namespace exact {
namespace {

// Answers the interfaces of datums, datum targets, reference frames and restricted areas from the
// values stored in the annotation's description. Each struct ties one interface to one kind of
// values: `Values()` reaches that kind, while `Target()` reaches the annotation itself, for what
// lies outside it, such as the list of targets that the build fills in. Templates over the
// interface let two interfaces with the same methods share their answers. The constants at the end
// list the structs on offer and the interfaces that serve as types.
template <class Interface>
struct SimpleDatum : With<Interface, Datum> {
  HRESULT GetLabel(wchar_t** label) override { return GiveText(this->Values().label, label); }
  HRESULT GetDatumTargets(ZEKIANXList** list) override { return GiveList(this->Target().targets, list); }
  HRESULT GetContact(ZEKBoolean* flag) override { return Give(this->Values().contact, flag); }
  HRESULT GetContactFeature(ZEKITTRS_var& ttrs) override { return GiveObject(this->Values().contact_feature, ttrs); }
  HRESULT GetTheoSizeFeat(ZEKBoolean* flag) override { return Give(this->Values().theoretical_size, flag); }
  HRESULT GetTheoSizeTorusFeat(ZEKBoolean* flag) override { return Give(this->Values().theoretical_size_torus, flag); }
};

struct ApplicationDatum : SimpleDatum<ZEKINOLDatumSimple> {
  // The same list under a second name; both go through the one inherited answer, so they cannot
  // drift apart.
  HRESULT GetDatumTargetList(ZEKIANXList** list) override { return GetDatumTargets(list); }
  HRESULT GetDatumType(int* type) override { return Give(Values().datum_type, type); }
  HRESULT GetProjExtFeat(ZEKBoolean* flag) override { return Give(Values().projected_extent, flag); }
  HRESULT GetProjExtDRFShow(ZEKBoolean* flag) override { return Give(Values().projected_extent_in_frame, flag); }
  HRESULT GetExtCG(ZEKListValZEKBaseUnknown_var& geometries) override {
    return GiveObjects(Values().geometries, geometries);
  }
};

/// The two interfaces number the area forms differently: `kPointForm` is the first number.
template <class Interface, int kPointForm>
struct DatumTarget : With<Interface, Target> {
  HRESULT GetLabel(wchar_t** label) override { return GiveText(this->Values().label, label); }
  HRESULT GetDatum(ZEKIANXDatumSimple** datum) override { return GiveInterface(this->Values().datum.Get(), datum); }
  // `Area` counts from `Point` = 1, so the enum's own base is taken off before the interface's is
  // added. A `Circle` (2) gives 2 - 1 + 0 = 1 for `ModelTarget` and 2 - 1 + 1 = 2 for the other
  // interface.
  HRESULT GetAreaForm(int* form) override {
    return Give(static_cast<int>(this->Values().area) - static_cast<int>(Area::Point) + kPointForm, form);
  }
  HRESULT GetAreaSize(double* size) override { return Give(this->Values().size, size); }
  HRESULT GetAreaSizes(double* first, double* second) override {
    // The second size is written only once the first pointer has been accepted.
    return SUCCEEDED(GetAreaSize(first)) ? Give(this->Values().second_size, second) : E_INVALIDARG;
  }
  HRESULT GetMovableDirection(ZEKITTRS_var& ttrs) override {
    return GiveObject(this->Values().movable_direction, ttrs);
  }
};

struct ModelTarget : DatumTarget<ZEKIANXDatumTarget, 0> {
  HRESULT GetMovable(ZEKBoolean* flag) override { return Give(Values().movable, flag); }
};

struct ReferenceFrame : With<ZEKIANXReferenceFrame, Frame> {
  HRESULT GetLabels(wchar_t** first, wchar_t** second, wchar_t** third) override {
    // All three pointers are checked before anything is written, so a null one leaves the others
    // untouched and the first two results below need no check.
    if (first == nullptr || second == nullptr || third == nullptr) return E_INVALIDARG;
    GiveText(Values().labels[0], first);
    GiveText(Values().labels[1], second);
    return GiveText(Values().labels[2], third);
  }
  HRESULT GetComponents(ZEKIANXList** list) override { return GiveList(Values().datums, list); }
  HRESULT GetAxisSystem(ZEKITTRS_var& ttrs) override { return Give(Values().axis_system.Get(), &ttrs); }
};

/// A restricted area rests on exactly two TTRS.
template <class Interface>
struct RestrictedArea : Tie<Interface, ExactAnnotation> {
  // Both interfaces are tied to the same test, so an annotation that has one of them has the other
  // too.
  static bool Applies(const ExactAnnotation& annotation) { return annotation.Is<ZEKIANXRestrictedArea>(); }
  HRESULT GetFirstTTRS(ZEKITTRS_var& ttrs) override { return GiveTtrs(0, ttrs); }
  HRESULT GetSecondTTRS(ZEKITTRS_var& ttrs) override { return GiveTtrs(1, ttrs); }

 private:
  HRESULT GiveTtrs(std::size_t position, ZEKITTRS_var& ttrs) const {
    const Links& both = this->Target().description.ttrs;
    // The count is checked before indexing. With one TTRS or three, both getters fail rather than
    // give part of the answer.
    return both.size() == 2 ? GiveObject(both[position], ttrs) : E_FAIL;
  }
};

const Offer<SimpleDatum<ZEKIANXDatumSimple>, ApplicationDatum, ModelTarget, DatumTarget<ZEKINOLDatumTarget, 1>,
            ReferenceFrame, RestrictedArea<ZEKIANXRestrictedArea>, RestrictedArea<ZEKINOLRestrictedArea>>
    bindings;

const OfferTypes<ZEKIANXDatum> types;

}  // namespace
}  // namespace exact
