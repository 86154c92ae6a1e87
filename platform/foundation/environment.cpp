/*
 * Looks variables up with getenv; the text belongs to the C library, so callers must not free it.
 */
#include "platform/foundation/environment.h"

#include <cstdlib>

const char* ZEKGetEnv(const char* name) { return std::getenv(name); }
