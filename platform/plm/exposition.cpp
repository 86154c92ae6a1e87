/*
 * Counts the living contexts of each thread separately, so they may nest: IsOpen stays true until
 * the outermost ends.
 */
#include "platform/plm/exposition.h"

namespace {

thread_local int open_contexts = 0;

}  // namespace

ZEKGeometricCompatibilityContext::ZEKGeometricCompatibilityContext() { ++open_contexts; }

ZEKGeometricCompatibilityContext::~ZEKGeometricCompatibilityContext() { --open_contexts; }

bool ZEKGeometricCompatibilityContext::IsOpen() { return open_contexts > 0; }
