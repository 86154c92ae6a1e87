#pragma once

#include <optional>

#include "interfaces/light_object.h"
#include "platform/object/handle.h"

/// The UUID text of a light object; nothing for any other object, or one that has none.
std::optional<ZEKUnicodeString> IdentifierOf(IUnknown* light_object);
std::optional<ZEKUnicodeString> IdentifierOf(ZEKIANXLight& light);
