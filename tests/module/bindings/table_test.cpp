// The registration table of the loaded module, walked entry by entry.

#include <map>

#include "interfaces/links.h"
#include "platform/object/module.h"
#include "tests/support/light_model.h"
#include "tests/support/random_set.h"

namespace {

constexpr std::string_view kModule = "ZEKANXLightModelBase";

// Entries are chosen by the framework of their bound class. An interface from elsewhere that is
// bound to a class of kModule therefore counts too.
std::vector<ZEKBindingEntry> ModuleBindings() {
  std::vector<ZEKBindingEntry> bindings = ZEKDictionary::Bindings();
  std::erase_if(bindings, [](const ZEKBindingEntry& entry) { return entry.bound_class->GetFramework() != kModule; });
  return bindings;
}

/// The linker's name of a static operation without parameters.
std::string SymbolOf(const std::string& type, const std::string& operation) {
  // Follows the Itanium C++ name mangling, where a length precedes each name and "Ev" closes an
  // empty parameter list. SymbolOf("TIEAB", "MetaObject") gives "_ZN5TIEAB10MetaObjectEv".
  return "_ZN" + std::to_string(type.size()) + type + std::to_string(operation.size()) + operation + "Ev";
}

TEST(RegistrationTable, HoldsEveryEntryAndExportsEveryCreator) {
  // Walks back from the last module until one has a table of exactly 148 slots. That size is the
  // only mark by which the module is recognized, so a table that grows or shrinks makes the walk
  // end at null.
  const ZEKOMModule* module = ZEKOMModule::GetLast();
  while (module != nullptr && module->GetInfo().end - module->GetInfo().begin != 148) module = module->GetPrevious();
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(module->GetInfo().begin[0], nullptr);

  std::map<std::string, int> count;
  for (const ZEKBindingEntry& entry : ModuleBindings()) {
    // Interface name and class name are joined without a separator, as the exported creator
    // symbols expect.
    const std::string pair = std::string(entry.interface->IsA()) + entry.bound_class->IsA();
    SCOPED_TRACE(pair);
    void* const creator = reinterpret_cast<void*>(entry.creator);
    // The entry does not tell its form, so the exports are asked: a pair without a "CreateTIE"
    // symbol is taken for a BOA, and the comparison below then requires the matching "CreateBOA"
    // symbol to be the entry's creator.
    const std::string form = ZEKFindModuleSymbol(kModule, "CreateTIE" + pair) != nullptr ? "TIE" : "BOA";
    const std::string binding = form + pair;
    EXPECT_EQ(ZEKFindModuleSymbol(kModule, "Create" + binding), creator);
    ++count[form];
    // Only a TIE is asked for a meta object of its own, so a BOA is finished once it is counted.
    if (form == "BOA") continue;
    // The TIE classes are not declared here, so their static MetaObject() is reached through its
    // mangled name and must report the joined name.
    const auto meta_object =
        reinterpret_cast<ZEKMetaClass* (*)()>(ZEKFindModuleSymbol(kModule, SymbolOf(binding, "MetaObject")));
    ASSERT_NE(meta_object, nullptr);
    EXPECT_EQ(meta_object()->IsA(), binding);
  }
  // Together 130 entries. Adding or removing a binding in the module means adjusting these totals,
  // and the table size above with them.
  EXPECT_EQ(count["TIE"], 120);
  EXPECT_EQ(count["BOA"], 10);

  // The conditions need only be exported here; none is called.
  for (const char* condition :
       {"ZEKANXLightCondType", "ZEKANXLightCondTypeDefAnnot", "ZEKANXLightCondBehavior", "ZEKANXLightCondBehaviorForRA",
        "ZEKANXLightCondBehaviorForANX", "ZEKEANXSpecialTextLightCond", "ZEKEANXExtractionViewLightCond",
        "ZEKANXLightSetISODefaultSpecCondBehavior"}) {
    EXPECT_NE(ZEKFindModuleSymbol(kModule, condition), nullptr) << condition;
  }
}

/// An object of a late type that no set lists.
struct OfLateType : ZEKObject {
  // An unknown name is not caught here; the value found is stored as it is.
  explicit OfLateType(const char* name) : type(qrv::internal::fct_FindMetaObject(name)) {}
  ZEKMetaClass* GetMetaObject() const override { return type; }
  ZEKMetaClass* type;
};

TEST(RegistrationTable, EveryBindingIsObtainedOnEachOfItsLateTypes) {
  std::vector<ZEKBaseUnknown_var> objects = {NewLightContainer(), NewAnnotationContainer()};
  for (unsigned int seed = 1; seed <= 16; ++seed) {
    // Here the set goes through Generate() before it is rebuilt, and the parity of the seed picks
    // the kind of set that receives it.
    const ZEKIANXLightSet_var set =
        Rebuild(Generate(exact::Build(RandomSet(seed))), nullptr, seed % 2 == 0 ? NewResultSet() : NewLightSet());
    objects.emplace_back(set);
    for (ZEKBaseUnknown* object : AllObjectsOf(set)) {
      objects.emplace_back(object);
      ZEKVltList<ZEKINOLHyperlink> links;
      // The manager is a handle made from the object, and it tests false where the object does not
      // offer the interface.
      if (const ZEKINOLHyperlinksManager_var manager{object}) manager->GetHyperlinks(links);
      objects.insert(objects.end(), links.begin(), links.end());
    }
  }
  for (const char* name : {"ZEKE3VKLightFailureComponent", "ZEKNOLResultSetServices", "ZEKLightNOLLightIDServices",
                           "ZEKANXLXRCrossHighlight", "ZEKANXLightServicesBase", "ZEKANXLightTTRSServicesImpl"}) {
    ASSERT_TRUE(objects.emplace_back(CreateComponent<ZEKBaseUnknown>(name))) << name;
  }
  for (const char* name :
       {"ORBMLKWBInstance", "QWDMemKSMRepInstance", "QWDMemKSMRepReference", "ZEKQWDPLMSpecializedEntity",
        "ZEKQWDMemPLMSpecializedEntity_PLMComponent", "ZEKANXLightAttributeStructuralNode", "NOLSetInZEKProduct"}) {
    // These classes are represented by a bare object that only reports the class, which is enough
    // for a binding found through the meta object.
    objects.emplace_back(Make<OfLateType>(name));
  }

  for (const ZEKBindingEntry& entry : ModuleBindings()) {
    // Late types are those on which the binding must be obtained; each gets its own expectation,
    // so a failure names interface, bound class and type.
    std::vector<const ZEKMetaClass*> types = entry.bound_class->GetLateTypes();
    if (entry.bound_class->GetTypeOfClass() == ENUMTypeOfClass::Component) types = {entry.bound_class};
    for (const ZEKMetaClass* type : types) {
      const bool obtained = std::ranges::any_of(objects, [&](const ZEKBaseUnknown_var& object) {
        // A fresh reference for each candidate, so that a binding obtained from one object is
        // released before the next is tried.
        Ref<IUnknown> binding;
        return object->GetMetaObject()->IsAKindOf(type) &&
               object->QueryInterface(entry.interface->GetClassId(), reinterpret_cast<void**>(binding.Out())) == S_OK;
      });
      EXPECT_TRUE(obtained) << entry.interface->IsA() << " of " << entry.bound_class->IsA() << " on " << type->IsA();
    }
  }
}

}  // namespace
