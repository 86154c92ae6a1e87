// What a host makes of the light kernel. Everything else is reached through "interfaces/light_*.h".
#pragma once

#include "interfaces/light_set.h"

/// The late types that the module extends.
inline constexpr const char* kLightSetType = "ZEKANXLightSet";
/// Derives from the light set, and answers `ZEKINOLResultSet` too.
inline constexpr const char* kResultSetType = "ZEKANXResultSet";

ZEK_SUITE_API ZEKIANXLightSet_var NewLightSet();
ZEK_SUITE_API ZEKIANXLightSet_var NewResultSet();

/// A "ZEKANXLightContainer": the basic factory, a set manager, and the model handler of one light set.
ZEK_SUITE_API ZEKBaseUnknown_var NewLightContainer();
/// A container that "ZEKEANXServicesContainers" recognises: a set manager, and the model handler of one result set.
ZEK_SUITE_API ZEKBaseUnknown_var NewAnnotationContainer();

/// What a light set learns from its host and not from its document.
struct LightSetHost {
  /// The product object that the set annotates, which the set does not keep alive. Without one it is the object of
  /// the set's model handler.
  ZEKBaseUnknown_var product = {};
  /// Answers `ZEKIHPRDocument`.
  ZEKBaseUnknown_var graphics = {};
  /// The feature container that holds the set, which the set does not keep alive. With one, the set answers
  /// `ZEKISpecObject`.
  ZEKBaseUnknown_var feature_container = {};
};

/// Replaces what the set knew of its host. E_INVALIDARG for an object that is no light set.
ZEK_SUITE_API HRESULT SetLightSetHost(IUnknown* set, const LightSetHost& host);

/// Whether the object is a result set that was last given a flag other than 0.
ZEK_SUITE_API bool HasResultFlag(IUnknown* set);
