// The message catalogue of the light model.
#pragma once

#include <string>
#include <string_view>

#include "platform/foundation/message_catalog.h"

inline constexpr std::string_view kLightCatalog = "ZEKANXLightBase";

/// The text under "ZEKANXLight." and a short name, such as "HideAll"; empty when the catalogue lacks it.
inline ZEKUnicodeString LightMessage(std::string_view short_name) {
  return ZEKMsgCatalog::BuildMessage(kLightCatalog, std::string("ZEKANXLight.").append(short_name));
}
