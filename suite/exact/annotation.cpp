// What annotations of several families answer, and notes, roughnesses and their like.
#include "interfaces/dimension.h"
#include "interfaces/text.h"
#include "interfaces/tolerance.h"
#include "platform/foundation/wide_text.h"
#include "suite/exact/annotation_binding.h"

namespace exact {
namespace {

// Presents one failure record as a component. It holds its own copy of the record, so it does not
// depend on the annotation after it is made.
class ExactFailure : public Object<ZEKI3VKFailureComponent> {
  ZEK_CLASS(ExactFailure, ZEKObject)
  explicit ExactFailure(Failure failure) : failure_(std::move(failure)) {}

  HRESULT GetCriticity(int& criticity) override { return Give(failure_.criticity, &criticity); }
  HRESULT GetDescription(Text& description) override { return Give(failure_.description, &description); }

 private:
  Failure failure_;
};

// An absent text answers E_FAIL, while a text that is present but empty still goes to GiveText.
HRESULT GiveIfAny(const std::optional<Text>& text, wchar_t** output) { return text ? GiveText(*text, output) : E_FAIL; }

/// The entry at a position counted from 1.
template <class Entry>
HRESULT GiveEntry(const std::vector<Entry>& texts, int position, wchar_t** output) {
  // The test against 1 comes before the cast, which would turn a negative position into a huge
  // unsigned one. With three texts, positions 1 to 3 pass, and 0 and 4 answer E_FAIL. An entry in
  // range can still answer E_FAIL when it is an optional without a text.
  if (position < 1 || static_cast<std::size_t>(position) > texts.size()) return E_FAIL;
  return GiveIfAny(texts[static_cast<std::size_t>(position) - 1], output);
}

// Narrows the binding from all annotations with note values to those of one type code. This
// Applies hides the one of With and does not look at the values, so an annotation with that type
// code must hold a Note: Values() dereferences it unchecked.
template <class Interface, TypeCode::Value kType>
struct NoteOfType : With<Interface, Note> {
  static bool Applies(const ExactAnnotation& annotation) { return annotation.description.type == kType; }
  HRESULT GetText(wchar_t** text) override { return GiveText(this->Values().text, text); }
};

struct FlagNote : NoteOfType<ZEKIANXFlagNote, TypeCode::kFlagNote> {
  HRESULT GetURL(wchar_t** url) override { return GiveIfAny(Values().url, url); }
};

template <class Interface>
struct Noa : NoteOfType<Interface, TypeCode::kNoa> {
  HRESULT GetTrailingText(wchar_t** text) override { return GiveIfAny(this->Values().trailing_text, text); }
  HRESULT GetURL(wchar_t** url) override { return GiveIfAny(this->Values().url, url); }
};

// The single URL still comes from the note values through Noa, while the indexed ones come from
// the annotation's web description.
struct NoaWithUrls : Noa<ZEKINOLNoa> {
  HRESULT GetURLCount(int* count) override { return Target().GetURLCount(count); }
  // This interface counts from 0 and the annotation from 1: index 0 becomes position 1 and reads
  // the first URL, and index -1 becomes 0 and answers E_FAIL.
  HRESULT GetURLAt(int index, wchar_t** url) override { return Target().GetURLAt(index + 1, url); }
};

struct SpecialText : With<ZEKIANXSpecialText, Note> {
  static bool Applies(const ExactAnnotation& annotation) {
    // The base test has to come first, because it makes the pointer on its right non-null.
    return With::Applies(annotation) && !annotation.ValuesIf<Note>()->points_to.empty();
  }
  HRESULT GetAssociatedComponents(ZEKIANXList** list) override { return GiveList(Values().points_to, list); }
  // Applies has already turned away annotations that point to nothing, so no test is needed here.
  bool HasAssociatedComponents() override { return true; }
};

struct SurfaceTexture : With<ZEKIANXRoughness, Roughness> {
  HRESULT GetFirstInteger(int* value) override { return Give(Values().first, value); }
  HRESULT GetSecondInteger(int* value) override { return Give(Values().second, value); }
  // The index is handed on unchanged and so counts from 1, unlike the one in NoaWithUrls.
  HRESULT GetText(int index, wchar_t** text) override { return GiveEntry(Values().texts, index, text); }
};

template <class Interface>
struct DefaultAnnotation : Tie<Interface, ExactAnnotation> {
  static bool Applies(const ExactAnnotation& annotation) { return annotation.description.default_kind.has_value(); }
  HRESULT IsDefaultAnnotation(int* flag) override { return Give(1, flag); }
  HRESULT GetDefaultAnnotationKind(int* kind, int /*mode*/) override {
    // Applies has made sure of a kind, so the 0 is a fallback that bound annotations do not reach.
    // The mode has no influence on the answer.
    return Give(this->Target().description.default_kind.value_or(0), kind);
  }
};

struct Consumable : Tie<ZEKINOLConsumable, ExactAnnotation> {
  static bool Applies(const ExactAnnotation& annotation) { return annotation.description.consumable.has_value(); }
  // An annotation whose value is present but false still answers the interface, with a false flag.
  // One without a value is not bound at all.
  HRESULT GetConsumable(ZEKBoolean* flag) override { return Give(Target().description.consumable == true, flag); }
};

/// A modifier that two kinds of values hold.
template <class Interface, class First, class Second>
struct WithEither : Tie<Interface, ExactAnnotation> {
  // The type test limits the second kind alone: a non-semantic dimension is left out, while values
  // of the first kind are accepted whatever the type code.
  static bool Applies(const ExactAnnotation& annotation) {
    return annotation.ValuesIf<First>() != nullptr ||
           (annotation.ValuesIf<Second>() != nullptr && annotation.description.type != TypeCode::kNonSemanticDimension);
  }

 protected:
  // Both member pointers must have the same value type, since Value is deduced from the two. The
  // first kind is tried first, and the second pointer is dereferenced without a test, so this
  // relies on Applies having held.
  template <class Value>
  Value Read(Value First::*in_first, Value Second::*in_second) const {
    const ExactAnnotation& annotation = this->Target();
    const First* first = annotation.ValuesIf<First>();
    return first != nullptr ? first->*in_first : annotation.ValuesIf<Second>()->*in_second;
  }
};

struct FreeState : WithEither<ZEKIANXFreeState, Tolerance, Dimension> {
  HRESULT GetFreeState(int* value) override {
    return Give(Read(&Tolerance::free_state, &Dimension::free_state), value);
  }
};

struct Statistical : WithEither<ZEKIANXStatisticalTolerancing, Tolerance, Dimension> {
  HRESULT GetStatisticalTolerancing(ZEKBoolean* flag) override {
    return Give(Read(&Tolerance::statistical, &Dimension::statistical), flag);
  }
};

struct Thread : WithEither<ZEKIANXThreadGeometrySpecification, Tolerance, Datum> {
  HRESULT GetThreadGeometrySpecification(int* value) override {
    return Give(Read(&Tolerance::thread, &Datum::thread), value);
  }
};

// Target here names a kind of values; inside the bindings, Target() is the annotation itself.
bool IsDatumOrTarget(const ExactAnnotation& annotation) {
  return annotation.ValuesIf<Datum>() != nullptr || annotation.ValuesIf<Target>() != nullptr;
}

// Tolerances, datums, datum targets and frames answer the interface even when their list is empty.
// Other annotations need at least one basic dimension.
struct BasicDimensions : BasicDimensionsOf<ExactAnnotation> {
  static bool Applies(const ExactAnnotation& annotation) {
    return annotation.ValuesIf<Tolerance>() != nullptr || IsDatumOrTarget(annotation) ||
           annotation.ValuesIf<Frame>() != nullptr || !annotation.basic_dimensions.empty();
  }
};

// Datums, targets and dimensions are bound whether or not they have an associated text or
// component, so either link may be null when the methods below run.
struct AssociatedText : Tie<ZEKIANXAssociatedTextVisu, ExactAnnotation> {
  static bool Applies(const ExactAnnotation& annotation) {
    const Display& display = annotation.description.display;
    return IsDatumOrTarget(annotation) || annotation.Is<ZEKIANXDimension>() ||
           display.associated_text.Get() != nullptr || display.associated_component.Get() != nullptr;
  }
  // The text argument is left as the caller passed it.
  HRESULT GetAssociatedComponent(ZEKIANXComponent** component, Text& /*text*/) override {
    return GiveInterface(Target().description.display.associated_component.Get(), component);
  }
  HRESULT GetAssociatedText(ZEKIANXText** text) override {
    return GiveInterface(Target().description.display.associated_text.Get(), text);
  }
};

struct AssociatedDimensions : Tie<ZEKIANXAssociatedDimVisu, ExactAnnotation> {
  static bool Applies(const ExactAnnotation& annotation) {
    return !annotation.description.display.associated_dimensions.empty();
  }
  HRESULT GetAssociatedDimensions(ZEKIANXList** list) override {
    return GiveList(Target().description.display.associated_dimensions, list);
  }
};

// Depends on how the annotation is shown, not on its type code or values, and adds no operations
// of its own.
template <class Interface, ShownOnlyAs kRole>
struct OnlyInGroup : Tie<Interface, ExactAnnotation> {
  static bool Applies(const ExactAnnotation& annotation) {
    return annotation.description.display.shown_only_as == kRole;
  }
};

// The conditions are independent, so several bindings can hold for one annotation: a flag note
// that points to components meets those of both FlagNote and SpecialText. A template serving two
// interfaces, such as DefaultAnnotation, is listed once for each.
const Offer<NoteOfType<ZEKIANXText, TypeCode::kText>, FlagNote, Noa<ZEKIANXNoa>, NoaWithUrls, SpecialText,
            SurfaceTexture, DefaultAnnotation<ZEKIANXDefaultAnnotation>, DefaultAnnotation<ZEKINOLDefaultAnnotation>,
            Consumable, FreeState, Statistical, Thread, BasicDimensions, AssociatedText, AssociatedDimensions,
            OnlyInGroup<ZEKIANXDimVisu, ShownOnlyAs::AssociatedDimension>,
            OnlyInGroup<ZEKIANXTextVisu, ShownOnlyAs::AssociatedText>>
    bindings;

const OfferTypes<ZEKIANXNonSemantic, ZEKIANXWeld, ZEKIANXNonSemanticTarget, ZEKIANXNonSemanticDatum,
                 ZEKIANXNonSemanticGDT, ZEKIANXCoordDim, ZEKIANXEdgeOfUndefinedShape, ZEKIANXTransitionSpecification>
    types;

}  // namespace

ZEK_DEFINE_CLASS(ExactAnnotation, ExactObject)

HRESULT ExactAnnotation::GetURLAt(int index, wchar_t** url) { return GiveEntry(description.web.urls, index, url); }

HRESULT ExactAnnotation::GetBlankingMode(int& mode) {
  const std::optional<int>& blanking = description.display.blanking_mode;
  // S_FALSE passes a SUCCEEDED test although the mode has not been written, so a caller must tell
  // it from S_OK before reading the mode.
  return blanking ? Give(*blanking, &mode) : S_FALSE;
}

HRESULT ExactAnnotation::GetFailureComponents(ZEKListValZEKI3VKFailureComponent_var& failures) {
  // The caller's list may hold entries from before. Clearing it first means that an annotation
  // without failures answers an empty list and S_OK.
  failures.RemoveAll();
  for (const Failure& failure : description.failures) failures.Append(Make<ExactFailure>(failure));
  return S_OK;
}

}  // namespace exact
