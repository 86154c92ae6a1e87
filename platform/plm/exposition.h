// Exposition carries the content of a product document over to a product and a shape of the PLM structure. Each kind
// of content has a delegation, an extension of a late type of its own.
#pragma once

#include "platform/plm/document.h"

ZEK_HANDLES(WUQIExpositionDelegation)

/// Keeps what an exposition creates loaded until the exposition ends.
using ZEKWkbLifeCycleRootsBag = ZEKListValZEKBaseUnknown_var;

class WUQIExpositionDelegation : public ZEKBaseUnknown {
  ZEK_INTERFACE(WUQIExpositionDelegation)
  /// 1 when the document holds content of the delegation's kind, else 0.
  virtual ZEKBoolean HasContainerForExposition(const ZEKDocument*) { return 0; }
  /// Adds that content to the targets.
  virtual HRESULT EnrichWithApplicativeInformation(ZEKWkbLifeCycleRootsBag&, ZEKDocument*,
                                                   ZEKBaseUnknown_var& /*target_product*/,
                                                   ZEKBaseUnknown_var& /*target_shape*/) {
    return E_NOTIMPL;
  }
  /// Removes from the shape what was added to it.
  virtual HRESULT CleanPrivateRep(ZEKBaseUnknown_var& /*target_shape*/) { return E_NOTIMPL; }
};

/// The base of every delegation: `class Mine : public DataExtension<WUQExpositionDelegationAdp>`.
class WUQExpositionDelegationAdp : public WUQIExpositionDelegation {};

/// While one lives, the geometric modeler accepts on this thread the results of product documents.
class ZEK_PLATFORM_API ZEKGeometricCompatibilityContext {
 public:
  ZEKGeometricCompatibilityContext();
  ZEKGeometricCompatibilityContext(const ZEKGeometricCompatibilityContext&) = delete;
  ZEKGeometricCompatibilityContext& operator=(const ZEKGeometricCompatibilityContext&) = delete;
  ~ZEKGeometricCompatibilityContext();

  static bool IsOpen();
};
