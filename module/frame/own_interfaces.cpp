// The metaobjects and registration functions of the interfaces that this module defines.

#include "interfaces/annotation.h"
#include "interfaces/default_specifications.h"
#include "interfaces/failure.h"
#include "interfaces/light_geometry.h"
#include "interfaces/light_set.h"
#include "interfaces/light_view.h"
#include "interfaces/links.h"
#include "platform/object/binding.h"

#define ZEK_OWN_INTERFACE(Interface)                                                          \
  ZEKMetaClass* Interface::MetaObject() {                                                     \
    ZEK_RETURN_METAOBJECT(qrv::internal::DefineInterface<Interface>("ZEKANXLightInterfaces")) \
  }                                                                                           \
  const ZEKOMModule* RegisterInterface##Interface() {                                         \
    ZEKFillDictionary::Register(Interface::kIID, Interface::MetaObject());                    \
    return ThisModule();                                                                      \
  }

ZEK_OWN_INTERFACE(ZEKIANXLightFailurePublisher)
ZEK_OWN_INTERFACE(ZEKIANXLightFailureComponent)
ZEK_OWN_INTERFACE(ZEKIANXLight)
ZEK_OWN_INTERFACE(ZEKIANXLightFake)
ZEK_OWN_INTERFACE(ZEKIANXLightView)
ZEK_OWN_INTERFACE(ZEKIANXLightSet)
ZEK_OWN_INTERFACE(ZEKINOLHyperlinksSetCompExtLinks)
ZEK_OWN_INTERFACE(ZEKIANXLightDefaultSpecifications)
ZEK_OWN_INTERFACE(ZEKIANXSetTextContent)
ZEK_OWN_INTERFACE(ZEKIANXLightModelHandler)
ZEK_OWN_INTERFACE(ZEKIANXLightRGE)
