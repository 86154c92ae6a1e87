// The module's bindings and conditions, as the dictionary uses them.

#include "interfaces/datum.h"
#include "interfaces/links.h"
#include "interfaces/tolerance.h"
#include "platform/object/module.h"
#include "tests/support/light_model.h"
#include "tests/support/random_set.h"

namespace {

constexpr std::string_view kModule = "ZEKANXLightModelBase";

// Filters its own copy of the dictionary's entries, so the dictionary stays whole. The framework
// of the bound class decides, not that of the interface.
std::vector<ZEKBindingEntry> ModuleBindings() {
  std::vector<ZEKBindingEntry> bindings = ZEKDictionary::Bindings();
  std::erase_if(bindings, [](const ZEKBindingEntry& entry) { return entry.bound_class->GetFramework() != kModule; });
  return bindings;
}

/// An object of a late type that no set lists.
struct OfLateType : ZEKObject {
  // The class is looked up by name at run time, and GetMetaObject() answers with it, so the object
  // passes the IsAKindOf() test below for that class without being built by a factory.
  explicit OfLateType(const char* name) : type(qrv::internal::fct_FindMetaObject(name)) {}
  ZEKMetaClass* GetMetaObject() const override { return type; }
  ZEKMetaClass* type;
};

TEST(RegistrationTable, EveryBindingIsObtainedOnEachOfItsLateTypes) {
  std::vector<ZEKBaseUnknown_var> objects = {NewLightContainer(), NewAnnotationContainer()};
  // Sixteen seeds vary the contents. Even seeds rebuild into a result set and odd ones into a
  // light set, so both kinds of set supply eight samples.
  for (unsigned int seed = 1; seed <= 16; ++seed) {
    const ZEKIANXLightSet_var set = Rebuild(GenerateBeyondTheFormat(exact::Build(RandomSet(seed))), nullptr,
                                            seed % 2 == 0 ? NewResultSet() : NewLightSet());
    objects.emplace_back(set);
    for (ZEKBaseUnknown* object : AllObjectsOf(set)) {
      objects.emplace_back(object);
      // Hyperlinks are asked of the manager and added separately. An object without that interface
      // gives an empty handle and leaves the list empty.
      ZEKVltList<ZEKINOLHyperlink> links;
      if (const ZEKINOLHyperlinksManager_var manager{object}) manager->GetHyperlinks(links);
      objects.insert(objects.end(), links.begin(), links.end());
    }
  }
  for (const char* name : {"ZEKE3VKLightFailureComponent", "ZEKNOLResultSetServices", "ZEKLightNOLLightIDServices",
                           "ZEKANXLXRCrossHighlight", "ZEKANXLightServicesBase", "ZEKANXLightTTRSServicesImpl"}) {
    // emplace_back() returns the stored handle, so a component that cannot be created ends the
    // test here, before the search below would dereference it.
    ASSERT_TRUE(objects.emplace_back(CreateComponent<ZEKBaseUnknown>(name))) << name;
  }
  for (const char* name :
       {"ORBMLKWBInstance", "QWDMemKSMRepInstance", "QWDMemKSMRepReference", "ZEKQWDPLMSpecializedEntity",
        "ZEKQWDMemPLMSpecializedEntity_PLMComponent", "ZEKANXLightAttributeStructuralNode", "NOLSetInZEKProduct"}) {
    objects.emplace_back(Make<OfLateType>(name));
  }

  for (const ZEKBindingEntry& entry : ModuleBindings()) {
    std::vector<const ZEKMetaClass*> types = entry.bound_class->GetLateTypes();
    // A component is itself the class to look for, so it replaces the list of late types.
    if (entry.bound_class->GetTypeOfClass() == ENUMTypeOfClass::Component) types = {entry.bound_class};
    for (const ZEKMetaClass* type : types) {
      // One object that is of the type and answers S_OK is enough. The type test comes first, so
      // an object of another type cannot stand in for a missing binding.
      const bool obtained = std::ranges::any_of(objects, [&](const ZEKBaseUnknown_var& object) {
        Ref<IUnknown> binding;
        return object->GetMetaObject()->IsAKindOf(type) &&
               object->QueryInterface(entry.interface->GetClassId(), reinterpret_cast<void**>(binding.Out())) == S_OK;
      });
      EXPECT_TRUE(obtained) << entry.interface->IsA() << " of " << entry.bound_class->IsA() << " on " << type->IsA();
    }
  }
}

TEST(Conditions, AlsoJudgeAnObjectThatIsNoLightAnnotation) {
  const ZEKBaseUnknown_var set = exact::Build({.annotations = {{.name = "Flat", .type = TypeCode::kFlatness}}});
  const auto agrees = [&](const char* condition, const IID& iid) {
    // The condition is called directly through its exported name, with the annotation found again
    // by its name "Flat", so no QueryInterface() takes part in the verdict.
    return reinterpret_cast<ZEKConditionFunction>(ZEKFindModuleSymbol(kModule, condition))(exact::Find(set, "Flat"),
                                                                                           iid);
  };
  EXPECT_EQ(agrees("ZEKANXLightCondType", ZEKIANXFlatness::kIID), 1);
  EXPECT_EQ(agrees("ZEKANXLightCondType", ZEKIANXSymmetry::kIID), 0);
  EXPECT_EQ(agrees("ZEKANXLightCondBehavior", ZEKIANXFreeState::kIID), 1);
  EXPECT_EQ(agrees("ZEKANXLightCondBehavior", ZEKIANXAssociatedRefFrame::kIID), 0);
  EXPECT_EQ(agrees("ZEKANXLightCondBehavior", ZEKIANXFlatness::kIID), 0) << "a type is no modifier";
}

}  // namespace
