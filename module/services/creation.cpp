#include "module/services/creation.h"

#include <array>
#include <cstdio>

#include "interfaces/view.h"
#include "platform/foundation/number_text.h"
#include "platform/object/alias.h"
#include "suite/services/type_mapping.h"

namespace {

constexpr unsigned short kPlainViewCode = 1;

unsigned short CodeOf(const CreationRequest& request) {
  unsigned short code = TypeCode::kUnknown;
  ZEKANXTypeMappingToolbox::GetTypeMapping(&request.type, &request.family, code);
  return code;
}

/// Whether the factory makes annotations of the type.
bool IsCreatable(unsigned short code) {
  switch (code) {
    case TypeCode::kSecondLinearDim:
    case TypeCode::kPatternTruePos:
    case TypeCode::kReferenceFrame:
      return false;
    default:
      return code <= TypeCode::kTransitionSpecification;
  }
}

/// The 32 hexadecimal digits of the type, a point and the index.
ZEKUnicodeString DefaultName(const IID& type, int index) {
  std::array<char, 48> name{};
  const auto& last = type.Data4;
  std::snprintf(name.data(), name.size(), "%.8x%.4x%.4x%.2x%.2x%.2x%.2x%.2x%.2x%.2x%.2x.%u",
                static_cast<unsigned int>(type.Data1), type.Data2, type.Data3, last[0], last[1], last[2], last[3],
                last[4], last[5], last[6], last[7], static_cast<unsigned int>(index));
  return name.data();
}

}  // namespace

ZEKBaseUnknown_var Creation::Run() {
  if (request_.family == ZEKIANXView::kIID && request_.type == ZEKIANXView::kIID) return CreateANXLightView();
  const unsigned short code = CodeOf(request_);
  if (code == TypeCode::kCapture) return CreateANXLightCapture();
  return IsCreatable(code) ? CreateANXLightAnnotation() : nullptr;
}

void Creation::Stamp(IUnknown* object, Numbering::Kind kind, const ZEKUnicodeString* name, ZEKRep* rep) {
  const ZEKIANXLight_var light{object};
  if (!light) return;
  light->SetType(kind == Numbering::Kind::View ? kPlainViewCode : CodeOf(request_));
  if (const int index = numbering_.IndexFor(set_, kind, object); index != 0) {
    if (const ZEKIAlias_var alias{object}) alias->SetAlias(name != nullptr ? *name : DefaultName(request_.type, index));
    light->SetIndex(index);
  }
  light->SetStatus(1);
  light->SetUUId(NumberText(numbering_.NewIdentifier(set_, object)).ToWide().c_str());
  if (rep != nullptr) light->SetRep(rep);
}
