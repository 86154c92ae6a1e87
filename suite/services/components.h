// How the suite's service components are created. A numbered component is a named one under the name below, so a
// host, or a test, replaces either kind through the dictionary.
//
//   ZEKINOLThumbnailSwitch_var thumbnails;
//   ZEKNOLInstantiateComponentBase(kThumbnailSwitch, thumbnails);
#pragma once

#include <string_view>

#include "interfaces/suite_services.h"
#include "platform/object/dictionary.h"

/// The numbered components of the annotation application.
enum ZEKNOLComponent {
  k2DRepServices = 0,
  kGeomPathIdServices = 1,
  kPickPathServices = 12,
  kResultSetBuilder = 23,
  kTypeConversionServices = 40,
  kApplicationTTRSServices = 56,
  kLightModelWriter = 61,
  kThumbnailSwitch = 62,
  kRelatedAnnotationServices = 68,
  kImportPathIdServices = 77,
};

/// The numbered components of the annotation model.
enum ZEKANXComponent { kExtractionViewServices = 45, kModelTTRSServices = 60 };

inline std::string ComponentName(ZEKNOLComponent number) { return "NOL." + std::to_string(number); }
inline std::string ComponentName(ZEKANXComponent number) { return "ANX." + std::to_string(number); }

template <class Interface>
HRESULT ZEKNOLInstantiateComponentBase(ZEKNOLComponent number, Var<Interface>& component) {
  return ZEKInstantiateComponent(ComponentName(number), component);
}

template <class Interface>
HRESULT ZEKANXInstantiateComponentBase(ZEKANXComponent number, Var<Interface>& component) {
  return ZEKInstantiateComponent(ComponentName(number), component);
}

inline constexpr std::string_view kTTRSVersionningServices = "ZEKTTRSVersionningServices";

inline HRESULT CreateZEKITTRSVersionningServices(ZEKITTRSVersionningServices_var& services) {
  return ZEKInstantiateComponent(kTTRSVersionningServices, services);
}

/// Offers a class of the suite under a name when the library is loaded:
/// `const ProvideComponent<ThumbnailSwitch> thumbnail_switch{ComponentName(kThumbnailSwitch)};`
template <class Class>
struct ProvideComponent {
  explicit ProvideComponent(std::string_view name) {
    ZEKFillDictionary::RegisterFunctionCreation(name, CreateInstanceOf<Class>);
  }
};
