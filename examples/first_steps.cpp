// The code sample of the README: keep the two alike.
#include <cstdio>

#include "interfaces/light_services.h"
#include "interfaces/set.h"
#include "interfaces/tolerance.h"
#include "platform/object/dictionary.h"
#include "platform/object/module.h"
#include "suite/exact/exact_model.h"
#include "suite/kernel/light_kernel.h"
#include "suite/services/lists.h"

int main() {
  if (FAILED(ZEKLoadModule("ZEKANXLightModelBase"))) return 1;
  const auto services = CreateComponent<ZEKINOLResultSetServices>("ZEKNOLResultSetServices");

  // An exact set becomes a light document...
  const ZEKBaseUnknown_var plate = exact::Build({
      .name = "Plate",
      .annotations = {{.name = "Flatness.1", .type = TypeCode::kFlatness, .values = exact::Tolerance{.value = 0.05}}},
  });
  int version = 0;
  ZEKUnicodeString xml;
  if (FAILED(services->GenerateLightModelStream(ListOf<ZEKIANXList>({plate}), version, xml, nullptr))) return 1;

  // ...and the document a light set, whose annotations answer the same interfaces.
  const ZEKBaseUnknown_var light = NewLightSet();
  if (FAILED(services->CreateLightSetFromStream(xml, nullptr, light))) return 1;
  ZEKIANXList_var annotations;
  ZEKIANXSet_var(light)->GetComponents(annotations.Out());

  double value = 0;
  if (const ZEKIANXToleranceZone_var zone{ItemOf(annotations, 0)}) zone->GetValue(&value);
  std::printf("Flatness %g\n", value);
}
