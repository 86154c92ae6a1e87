#pragma once

#include "interfaces/default_specifications.h"
#include "platform/object/binding.h"
#include "platform/object/boundary.h"

/// Answers the ISO default specifications of a light set from its default-specification entries.
///
/// Every operation answers `kISODefaultSpecSuccess`, also when no entry matches; an entry that cannot be converted is
/// reported and passed over. A getter answers E_UNEXPECTED when the set's entries cannot be reached at all.
class ZEK_MODULE_API ZEKEANXLightSetISODefaultSpecifications : public StatelessExtension<> {
  ZEK_DECLARE_CLASS(ZEKEANXLightSetISODefaultSpecifications)
  using Scope = ZEKIANXSetISODefaultSpecifications::GDTFeatureFilteringScope;

  explicit ZEKEANXLightSetISODefaultSpecifications(ZEKObject* set = nullptr);
  ~ZEKEANXLightSetISODefaultSpecifications() override;
  /// A counted instance that extends no set.
  static ZEKBaseUnknown* CreateItself();

  /// These three write `None` when the set declares no such default.
  HRESULT GetLinearSizeOperator(ZEKANXLinearSizeOperatorISO& size_operator) const;
  HRESULT GetAngularSizeOperator(ZEKANXAngularSizeOperatorISO& size_operator) const;
  HRESULT GetFormAssociationDefaultSpecElement(ZEKANXISO1101CapitalizedSymb& symbol) const;
  HRESULT GetGDTFeatureFilteringApplication(Scope scope, ZEKBoolean& applied) const;
  /// Leaves the text alone when no filtering has that scope.
  HRESULT GetGDTFeatureFiltering(Scope scope, ZEKUnicodeString& text) const;

  /// A light set is read-only: the setters change nothing.
  HRESULT SetLinearSizeOperator(ZEKANXLinearSizeOperatorISO, ZEKBoolean) try {
    ZEK_CALL;
    return kISODefaultSpecSuccess;
  }
  ZEK_BOUNDARY
  HRESULT SetAngularSizeOperator(ZEKANXAngularSizeOperatorISO, ZEKBoolean) try {
    ZEK_CALL;
    return kISODefaultSpecSuccess;
  }
  ZEK_BOUNDARY
  HRESULT SetFormAssociationDefaultSpecElement(ZEKANXISO1101CapitalizedSymb) try {
    ZEK_CALL;
    return kISODefaultSpecSuccess;
  }
  ZEK_BOUNDARY
  HRESULT SetGDTFeatureFilteringApplication(Scope, ZEKBoolean) try {
    ZEK_CALL;
    return kISODefaultSpecSuccess;
  }
  ZEK_BOUNDARY
  HRESULT SetGDTFeatureFiltering(Scope, const ZEKUnicodeString*) try {
    ZEK_CALL;
    return kISODefaultSpecSuccess;
  }
  ZEK_BOUNDARY

 private:
  HRESULT GetSizeOperatorForSubType(const ZEKUnicodeString& sub_type, ZEKANXLinearSizeOperatorISO& linear,
                                    ZEKANXAngularSizeOperatorISO& angular) const;
};

/// 1 for a set that has been given default specifications.
extern "C" ZEK_MODULE_API int ZEKANXLightSetISODefaultSpecCondBehavior(ZEKBaseUnknown* set, const IID& iid);
