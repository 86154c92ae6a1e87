// The module's start-up: its registration table and its only two static initialisers.

#include "platform/object/module.h"

#include <iterator>

#include "module/frame/native_tess.h"
#include "platform/foundation/environment.h"
#include "platform/object/binding.h"

#define TIE(Interface, Class) ENTRY(RegisterTIE##Interface##Class)
#define BOA(Interface, Class) ENTRY(RegisterBOA##Interface##Class)
#define COMPONENT(Class) ENTRY(RegisterComponent##Class)
#define INTERFACE(Interface) ENTRY(RegisterInterface##Interface)

#define ENTRY(Function) const ZEKOMModule* Function();
#include "module/frame/registration_table.h"
#undef ENTRY

#define ENTRY(Function) Function,
static constexpr ZEKOMRegistration kRegistrationTable[] = {
    nullptr,
#include "module/frame/registration_table.h"
};

// The build makes a static initialiser anywhere else in the module an error.
#ifdef __clang__
#pragma clang diagnostic ignored "-Wglobal-constructors"
#endif

static const ZEKOMModule module_object({std::begin(kRegistrationTable), std::end(kRegistrationTable)});
const char* const NativeTessAntiFlag = ZEKGetEnv("ZEK_NOL_NATIVE_TESS_Anti_QE");

const ZEKOMModule* ThisModule() { return &module_object; }
