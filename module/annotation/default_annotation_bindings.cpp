// What a light annotation answers that stands for a whole class of geometry.

#include "interfaces/annotation.h"
#include "module/annotation/annotation_extension.h"
#include "module/annotation/default_geometry.h"
#include "platform/object/boundary.h"

namespace {

/// The creation code of the default annotation of kind 0; the other kinds follow it.
constexpr int kFirstDefaultCode = 10;

/// An ordinary annotation leaves the caller's presets in place.
template <class Interface>
struct DefaultAnswers : AnnotationTie<Interface> {
  HRESULT IsDefaultAnnotation(int* flag) override try {
    ZEK_CALL;
    if (flag == nullptr) return E_FAIL;
    if (Code() >= kFirstDefaultCode) *flag = 1;
    return S_OK;
  }
  ZEK_BOUNDARY
  HRESULT GetDefaultAnnotationKind(int* kind, int /*mode*/) override try {
    ZEK_CALL;
    if (kind == nullptr) return E_FAIL;
    if (const int code = Code(); code >= kFirstDefaultCode) *kind = code - kFirstDefaultCode;
    return S_OK;
  }
  ZEK_BOUNDARY
  HRESULT GetGeometryPaths(ZEKPathCollector* paths) override try {
    ZEK_CALL;
    return GetDefaultGeometryPaths(this->Self(), paths);
  }
  ZEK_BOUNDARY

 private:
  int Code() const {
    int code = 0;
    if (const auto data = this->Data()) data->GetDefAnnotCode(&code);
    return code;
  }
};

}  // namespace

ZEK_ANNOTATION_TIE(ZEKIANXDefaultAnnotation, DefaultAnswers<ZEKIANXDefaultAnnotation>)
ZEK_ANNOTATION_TIE(ZEKINOLDefaultAnnotation, DefaultAnswers<ZEKINOLDefaultAnnotation>)
