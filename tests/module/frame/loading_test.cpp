// This program is not linked to the module.

#include <iterator>
#include <map>
#include <sstream>

#include "interfaces/light_set.h"
#include "platform/object/allocator.h"
#include "platform/object/module.h"
#include "tests/module/frame/registered_classes.h"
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

constexpr const char* kModule = "ZEKANXLightModelBase";

std::vector<std::string> Words(const char* text) {
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

std::vector<ZEKBindingEntry> BindingsOfModule() {
  EXPECT_EQ(ZEKLoadModule(kModule), S_OK);
  std::vector<ZEKBindingEntry> bindings = ZEKDictionary::Bindings();
  std::erase_if(bindings, [](const auto& entry) { return std::string(entry.bound_class->GetFramework()) != kModule; });
  return bindings;
}

/// An exported member without arguments, as the linker names it.
void* FindMember(const std::string& owner, const std::string& member) {
  const auto counted = [](const std::string& name) { return std::to_string(name.size()) + name; };
  return ZEKFindModuleSymbol(kModule, "_ZN" + counted(owner) + (member == "~" ? "D1" : counted(member)) + "Ev");
}

TEST(Table, RegistersEveryClassInOrderWithItsKindsAndLateTypes) {
  const std::vector<ZEKBindingEntry> bindings = BindingsOfModule();
  const auto [begin, end] = ZEKOMModule::GetLast()->GetInfo();
  ASSERT_EQ(end - begin, 148);
  ASSERT_EQ(bindings.size(), 130U);
  EXPECT_EQ(*begin, nullptr);

  const ZEKOMRegistration* entry = begin;
  auto binding = bindings.begin();
  std::map<std::string, int> counts;
  for (const registered::Class& expected : registered::kClasses) {
    for (const std::string& word : Words(expected.entries)) {
      SCOPED_TRACE(word + " of " + expected.name);
      const std::string form = word == "new" ? word : word.starts_with("BOA:") ? "BOA" : "TIE";
      ++counts[form];
      ++entry;
      if (form == "new") {
        const ScopedComponent withdrawn(expected.name, nullptr);
        EXPECT_EQ((*entry)(), ZEKOMModule::GetLast());
        const ZEKComponentCreator create = ZEKDictionary::FindCreator(expected.name);
        ASSERT_NE(create, nullptr);
        const ZEKAllocationFailure no_memory(ZEKAllocationKind::Component);
        EXPECT_EQ(create(), nullptr);
        continue;
      }
      const auto& [bound_class, interface, creator, condition] = *binding++;
      ASSERT_STREQ(bound_class->IsA(), expected.name);
      ASSERT_EQ(interface->IsA(), word.substr(word.find(':') + 1));
      EXPECT_EQ(bound_class->GetTypeOfClass(), expected.kind);
      EXPECT_EQ(condition, nullptr);
      std::vector<std::string> late_types;
      for (const ZEKMetaClass* late_type : bound_class->GetLateTypes()) late_types.emplace_back(late_type->IsA());
      EXPECT_EQ(late_types, Words(expected.late_types));

      const std::string name = form + interface->IsA() + expected.name;
      EXPECT_EQ(ZEKFindModuleSymbol(kModule, "Create" + name), reinterpret_cast<void*>(creator));
      if (form == "BOA") continue;
      const auto meta_object = reinterpret_cast<ZEKMetaClass* (*)()>(FindMember(name, "MetaObject"));
      ASSERT_NE(meta_object, nullptr);
      EXPECT_EQ(meta_object()->GetTypeOfClass(), expected.tie_kind);
    }
  }
  EXPECT_EQ(counts, (std::map<std::string, int>{{"TIE", 120}, {"BOA", 10}, {"new", 6}}));
  EXPECT_EQ(end - entry - 1, 11) << "the module's own interfaces come last";
}

TEST(Table, TheClassesThatOtherModulesUseAreExported) {
  for (const std::string& name :
       Words("ZEKTANodeImpl ZEKTATTRSNodeImpl ZEKTAInternalLinksNodeImpl ZEKTAFilterImpl ZEKTANodeFactoryImpl "
             "ZEKANXLightServicesBase ZEKEANXLightSetISODefaultSpecifications "
             "WUQEExpositionDelegationForNOLSetInZEKProduct")) {
    EXPECT_NE(FindMember(name, "MetaObject"), nullptr) << name;
  }
  EXPECT_NE(FindMember("ZEKANXLightServicesAdapt", "~"), nullptr);
  EXPECT_NE(FindMember("ZEKANXLightUtil", "~"), nullptr);
  EXPECT_NE(FindMember("ZEKANXLightModelBuilderBase", "~"), nullptr);
  EXPECT_NE(FindMember("ZEKANXCompExtLinksToolbox", "CheckCompExtLinksTraces"), nullptr);
}

}  // namespace
