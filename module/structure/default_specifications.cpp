// Keeps the default-specification entries that the parser gives a light set.

#include "interfaces/default_specifications.h"
#include "platform/object/boundary.h"

#include "platform/object/binding.h"

namespace {

class ZEKEANXLightDefaultSpecifications : public DataExtension<> {
  ZEK_CLASS(ZEKEANXLightDefaultSpecifications, ZEKBaseUnknown, "ZEKANXLightSet", "ZEKANXResultSet")
  static constexpr ENUMTypeOfClass kBindingKind = ENUMTypeOfClass::ChainedTie;
  using Extension::Extension;

  ZEKListValZEKBaseUnknown_var entries;
  /// Never lowered again, so that a set does not stop answering an interface that it has answered.
  bool ever_had_entries = false;
};

struct DefaultSpecifications : Tie<ZEKIANXLightDefaultSpecifications, ZEKEANXLightDefaultSpecifications> {
  HRESULT SetDefaultSpecs(const ZEKListValZEKBaseUnknown_var& entries) override try {
    ZEK_CALL;
    ZEKListValZEKBaseUnknown_var copy = entries;
    Target().entries = std::move(copy);
    Target().ever_had_entries |= !Target().entries.IsEmpty();
    return S_OK;
  }
  ZEK_BOUNDARY
  HRESULT GetDefaultSpecs(ZEKListValZEKBaseUnknown_var& entries) override try {
    ZEK_CALL;
    ZEKListValZEKBaseUnknown_var copy = Target().entries;
    entries = std::move(copy);
    return S_OK;
  }
  ZEK_BOUNDARY
  int HasDefaultSpecs() override try {
    ZEK_CALL;
    return Target().ever_had_entries ? 1 : 0;
  }
  ZEK_BOUNDARY_AS({})
};

}  // namespace

ZEK_EXPORT_TIE(ZEKIANXLightDefaultSpecifications, ZEKEANXLightDefaultSpecifications, DefaultSpecifications)
