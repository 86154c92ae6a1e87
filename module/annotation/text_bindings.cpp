// What light texts, flag notes, NOAs and roughness symbols answer, and the associated text and consumable flag.

#include <limits>

#include "interfaces/text.h"
#include "interfaces/visualisation.h"
#include "module/annotation/annotation_extension.h"
#include "module/annotation/base_annotation.h"
#include "platform/foundation/wide_text.h"
#include "platform/object/boundary.h"

namespace {

// Answers the text interfaces of light annotations from their stored fields, their attribute
// string or their kernel data, read afresh on each call; the ties add no state of their own. The
// note ties build on one another: text first, then the URL, then the trailing text, so a NOA also
// gives the answers of a flag note. The roughness, associated text and consumable ties stand
// beside that chain.
ZEK_ASSERTIONS_OF(ZEKEANXLightModelItf)

template <class Interface>
struct TextAnswers : AnnotationTie<Interface> {
  HRESULT GetText(wchar_t** text) override try {
    ZEK_CALL;
    return GiveText(this->Fields().text, text);
  }
  ZEK_BOUNDARY
};

template <class Interface>
struct NoteAnswers : TextAnswers<Interface> {
  HRESULT GetURL(wchar_t** url) override try {
    ZEK_CALL;
    const AttributeString attributes(this->Self());
    // The type code takes part in deciding what counts as the annotation's own URL. The result is
    // a view, so `attributes` stays a named local that outlives its use.
    const std::u16string_view own = OwnURLOf(attributes.TypeCode(), attributes);
    return own.empty() ? E_FAIL : GiveText(own, url);
  }
  ZEK_BOUNDARY
};

template <class Interface>
struct NoaAnswers : NoteAnswers<Interface> {
  HRESULT GetTrailingText(wchar_t** text) override try {
    ZEK_CALL;
    const AttributeString attributes(this->Self());
    // Missing attributes are a failure, but attributes without trailing text are not: the caller
    // then gets an empty text.
    return attributes ? GiveText(TrailingTextOf(attributes).value_or(u""), text) : E_FAIL;
  }
  ZEK_BOUNDARY
};

struct Noa : NoaAnswers<ZEKIANXNoa> {
  HRESULT AddURL(const wchar_t* url) override try {
    ZEK_CALL;
    return AddURLTo(Self(), url);
  }
  ZEK_BOUNDARY
};

struct ApplicationNoa : NoaAnswers<ZEKINOLNoa> {
  HRESULT GetURLCount(int* count) override try {
    ZEK_CALL;
    return GetURLCountOf(Self(), count);
  }
  ZEK_BOUNDARY
  HRESULT GetURLAt(int index, wchar_t** url) override try {
    ZEK_CALL;
    // Indices are shifted by one for GetURLOf: index 0 asks for 1, index 1 for 2. The largest int
    // is turned away first, because adding one to it would overflow.
    return index < std::numeric_limits<int>::max() ? GetURLOf(Self(), index + 1, url) : E_FAIL;
  }
  ZEK_BOUNDARY
};

struct Roughness : AnnotationTie<ZEKIANXRoughness> {
  HRESULT GetFirstInteger(int* value) override try {
    ZEK_CALL;
    // The temporary may end with this statement, since an integer is kept and not a view into the
    // string.
    const std::optional<int> first = FirstRoughnessInteger(AttributeString(Self()).body);
    return first ? Give(*first, value, E_FAIL) : E_FAIL;
  }
  ZEK_BOUNDARY
  HRESULT Slot18() override try {
    ZEK_CALL;
    return E_FAIL;
  }
  ZEK_BOUNDARY
  HRESULT GetSecondInteger(int* value) override try {
    ZEK_CALL;
    const AttributeString attributes(Self());
    return attributes ? Give(SecondRoughnessInteger(attributes.body), value, E_FAIL) : E_FAIL;
  }
  ZEK_BOUNDARY
  HRESULT GetText(int index, wchar_t** text) override try {
    ZEK_CALL;
    if (text == nullptr) return E_FAIL;
    const AttributeString attributes(Self());
    const std::optional<std::u16string_view> piece = RoughnessText(attributes.body, index);
    // A piece that is not there gives S_OK with `text` untouched, so the caller should set its
    // pointer to null beforehand to notice this.
    return attributes && piece ? GiveText(*piece, text) : S_OK;
  }
  ZEK_BOUNDARY
};

struct AssociatedText : AnnotationTie<ZEKIANXAssociatedTextVisu> {
  HRESULT GetAssociatedText(ZEKIANXText** text) override try {
    ZEK_CALL;
    if (text == nullptr) return E_INVALIDARG;
    ZEKIANXText_var found;
    ZEK_RETURN_IF_FAILED(
        FindById(Self(), &ZEKIANXLightAnnotation::GetAssociatedTextId, ZEKLightKind::Annotation, found));
    return GiveInterface(found, text);
  }
  ZEK_BOUNDARY
};

/// Its successes are all S_FALSE.
struct Consumable : AnnotationTie<ZEKINOLConsumable> {
  HRESULT Slot16() override try {
    ZEK_CALL;
    return S_FALSE;
  }
  ZEK_BOUNDARY
  HRESULT GetConsumable(ZEKBoolean* flag) override try {
    ZEK_CALL;
    if (flag == nullptr) return E_INVALIDARG;
    if (const auto data = Data()) {
      int stored = -1;
      // A failed query leaves here, before the flag is written.
      ZEK_REQUIRE_SUCCESS(data->GetConsumable(&stored));
      *flag = static_cast<ZEKBoolean>(stored);
    }
    // Also reached without annotation data, with the flag unchanged, so the result does not tell
    // whether a value was stored.
    return S_FALSE;
  }
  ZEK_BOUNDARY
};

}  // namespace

ZEK_ANNOTATION_TIE(ZEKIANXText, TextAnswers<ZEKIANXText>)
ZEK_ANNOTATION_TIE(ZEKIANXFlagNote, NoteAnswers<ZEKIANXFlagNote>)
ZEK_ANNOTATION_TIE(ZEKIANXNoa, Noa)
ZEK_ANNOTATION_TIE(ZEKINOLNoa, ApplicationNoa)
ZEK_ANNOTATION_TIE(ZEKIANXRoughness, Roughness)
ZEK_ANNOTATION_TIE(ZEKIANXAssociatedTextVisu, AssociatedText)
ZEK_ANNOTATION_TIE(ZEKINOLConsumable, Consumable)

ZEK_ANNOTATION_MARKER(ZEKIANXNonSemantic)
