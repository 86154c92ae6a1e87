// This program is not linked to the module.

#include "interfaces/light_set.h"
#include "platform/object/module.h"
#include "tests/support/testing.h"

namespace {

TEST(Loading, RegistersTheModulesOwnInterfaces) {
  const struct {
    const char* name;
    const char* iid;
  } kOwn[] = {
      {"ZEKIANXLightFailurePublisher", "{6B9B97C6-E94B-4EC9-A1FC-83AA67EF6067}"},
      {"ZEKIANXLightFailureComponent", "{4658EF04-D648-4C08-B4C6-F3F063679FA9}"},
      {"ZEKIANXLight", "{E0C56DEF-9204-4DD2-8E71-54FAB0EE91E3}"},
      {"ZEKIANXLightFake", "{1A20DF0C-FBC4-4E09-8A91-F05B7842F589}"},
      {"ZEKIANXLightView", "{75C87788-2A96-439D-A4AA-EECCC9FBF036}"},
      {"ZEKIANXLightSet", "{66664499-6EA0-41CF-9582-10E11DE95351}"},
      {"ZEKINOLHyperlinksSetCompExtLinks", "{C01734F8-95BF-4319-B253-102620E57A0D}"},
      {"ZEKIANXLightDefaultSpecifications", "{2B702813-62E9-4431-B1EF-AB337138DE4E}"},
      {"ZEKIANXSetTextContent", "{C67FBC9A-7BD5-4285-9765-DD942EEBB4E6}"},
      {"ZEKIANXLightModelHandler", "{521F72BF-CF73-4052-AB99-C4D8AD97ED7C}"},
      {"ZEKIANXLightRGE", "{7D6B6C20-F73C-4092-A982-C370A35690F8}"},
  };
  ASSERT_EQ(ZEKDictionary::FindInterface(ZEKIANXLightSet::kIID), nullptr);
  ASSERT_EQ(ZEKLoadModule("ZEKANXLightModelBase"), S_OK);

  for (const auto& [name, iid] : kOwn) {
    const ZEKMetaClass* interface = ZEKDictionary::FindInterface(IID::Parse(iid));
    ASSERT_NE(interface, nullptr) << name;
    EXPECT_STREQ(interface->IsA(), name);
    EXPECT_STREQ(interface->GetFramework(), "ZEKANXLightInterfaces");
    EXPECT_EQ(interface->GetBase(), ZEKBaseUnknown::MetaObject());
  }

  const std::size_t bindings = ZEKDictionary::Bindings().size();
  EXPECT_EQ(ZEKLoadModule("ZEKANXLightModelBase"), S_OK);
  EXPECT_EQ(ZEKDictionary::Bindings().size(), bindings) << "a second load registers nothing";
}

}  // namespace
