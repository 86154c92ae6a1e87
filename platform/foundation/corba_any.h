#pragma once

#include <variant>
#include <vector>

#include "platform/foundation/unicode_string.h"

/// One typed value, or nothing.
using CORBAAny = std::variant<std::monostate, bool, int, double, ZEKUnicodeString>;
using _SEQUENCE_CORBAAny = std::vector<CORBAAny>;
