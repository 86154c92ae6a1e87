/*
 * Checks how a light set answers questions about ISO default specifications from the entries
 * stored in it. SetWith stores entries made by Entry, and assigning the set to Defaults asks it
 * for the interface that the getters belong to. A getter picks the entries that match its type and
 * sub type and turns their text into an enumerator, for associations with the help of a service
 * component. Some tests swap that component for a double of their own, to count the conversions or
 * to make them impossible.
 */
#include "interfaces/default_specifications.h"

#include "module/structure/iso_default_specifications.h"
#include "platform/object/allocator.h"
#include "suite/exact/exact_model.h"
#include "suite/kernel/default_spec.h"
#include "tests/support/light_model.h"

namespace {

using testing::Pair;
using Linear = ZEKANXLinearSizeOperatorISO;
using Angular = ZEKANXAngularSizeOperatorISO;
using Association = ZEKANXISO1101CapitalizedSymb;
using Scope = ZEKANXFeatureFilteringScope;
using Defaults = ZEKIANXSetISODefaultSpecifications_var;

// The getters and setters answer this code and not S_OK, so comparing their result with S_OK would
// fail even when they succeed.
constexpr HRESULT kSuccess = 0x00040201;

ZEKBaseUnknown_var Entry(const char* type, const char* sub_type, const char* value) {
  // The third argument stays empty for every entry here; the tests vary just the type, the sub
  // type and the value.
  return Make<ZEKANXLightDefaultSpec>(type, sub_type, "", value);
}

ZEKIANXLightSet_var SetWith(const ZEKListValZEKBaseUnknown_var& entries) {
  ZEKIANXLightSet_var set = NewLightSet();
  EXPECT_EQ(ZEKIANXLightDefaultSpecifications_var(set)->SetDefaultSpecs(entries), S_OK);
  return set;
}

std::tuple<Linear, Angular, Association> OperatorsOf(const Defaults& defaults) {
  // The starting values differ from what the callers expect, so a getter that writes nothing is
  // noticed. Without a matching entry a getter still succeeds and writes None.
  auto linear = Linear::TwoPoint;
  auto angular = Angular::TwoLineMinimax;
  auto association = Association::C;
  EXPECT_EQ(defaults->GetLinearSizeOperator(linear), kSuccess);
  EXPECT_EQ(defaults->GetAngularSizeOperator(angular), kSuccess);
  EXPECT_EQ(defaults->GetFormAssociationDefaultSpecElement(association), kSuccess);
  return {linear, angular, association};
}

/// Whether the scope is filtered, and how.
std::pair<int, std::string> FilteringOf(const Defaults& defaults, Scope scope) {
  // Neither 7 nor "unwritten" is a possible expectation for a filtered scope. For a scope without
  // an entry the flag becomes 0 while the text stays "unwritten", so the text means something only
  // when the flag is 1.
  ZEKBoolean applied = 7;
  ZEKUnicodeString text = "unwritten";
  EXPECT_EQ(defaults->GetGDTFeatureFilteringApplication(scope, applied), kSuccess);
  EXPECT_EQ(defaults->GetGDTFeatureFiltering(scope, text), kSuccess);
  return {applied, text.ToUtf8()};
}

TEST(IsoDefaults, ALightSetAnswersThoseOfItsExactSetWhateverItIsToldLater) {
  const Defaults defaults = RoundTrip(exact::Build({.iso_defaults = {{.linear = Linear::Minimax,
                                                                      .angular = Angular::GlobalLeastSquares,
                                                                      .form_association = Association::GE,
                                                                      .form_filtering = "G0.8-"}}}));
  const ZEKUnicodeString other = "S2.5-";
  // The setters report success but change nothing: the operators and the form filtering read
  // afterwards are those of the exact set, and Location stays unfiltered.
  EXPECT_EQ(defaults->SetLinearSizeOperator(Linear::Envelope, 1), kSuccess);
  EXPECT_EQ(defaults->SetAngularSizeOperator(Angular::GlobalMinimax, 1), kSuccess);
  EXPECT_EQ(defaults->SetFormAssociationDefaultSpecElement(Association::X), kSuccess);
  EXPECT_EQ(defaults->SetGDTFeatureFilteringApplication(Scope::Location, 1), kSuccess);
  EXPECT_EQ(defaults->SetGDTFeatureFiltering(Scope::Form, &other), kSuccess);

  EXPECT_EQ(OperatorsOf(defaults), std::tuple(Linear::Minimax, Angular::GlobalLeastSquares, Association::GE));
  EXPECT_THAT(FilteringOf(defaults, Scope::Form), Pair(1, "G0.8-"));
  EXPECT_THAT(FilteringOf(defaults, Scope::Location), Pair(0, "unwritten"));
}

TEST(IsoDefaults, AreOfferedFromTheFirstEntryOnEvenWhenEmptiedAgain) {
  // A set that has not held an entry does not offer either interface, so the converted pointer is
  // null.
  EXPECT_FALSE(Defaults(SetWith({})));
  EXPECT_FALSE(ZEKINOLSetISODefaultSpecifications_var(SetWith({})));

  const auto set = SetWith({Entry("FormAssociation", "General", "G")});
  // Taking the entries away does not withdraw the interface; the getters then answer None.
  ZEKIANXLightDefaultSpecifications_var(set)->SetDefaultSpecs({});
  EXPECT_TRUE(ZEKINOLSetISODefaultSpecifications_var(set));
  EXPECT_EQ(OperatorsOf(set), std::tuple(Linear::None, Angular::None, Association::None));
}

// Among the general associations "GI" comes before "N" and wins, and the one for Flatness does not
// count. For filtering the later "second" replaces "first", while the entry for All leaves Form
// alone.
TEST(IsoDefaults, TheFirstGeneralAssociationAndTheLastFilteringOfAScopeWin) {
  const Defaults defaults = SetWith({
      Entry("SizeOperator", "Linear", "GG"),
      Entry("FormAssociation", "Flatness", "X"),
      Entry("FormAssociation", "General", "GI"),
      Entry("FormAssociation", "General", "N"),
      Entry("ToleranceFeatureFiltering", "Form", "first"),
      Entry("ToleranceFeatureFiltering", "Form", "second"),
      Entry("ToleranceFeatureFiltering", "All", "third"),
  });
  EXPECT_EQ(OperatorsOf(defaults), std::tuple(Linear::None, Angular::None, Association::GI));
  EXPECT_THAT(FilteringOf(defaults, Scope::Form), Pair(1, "second"));
}

/// The ISO service, made anew for each entry that a getter converts. It knows one association.
struct CountedServices : Object<ZEKIANXISOSpecServices> {
  // Shared by all instances, because a getter creates its own and the test cannot reach them. They
  // outlive a test and have to be cleared before use.
  static inline int made = 0;
  static inline std::vector<std::string> converted;

  CountedServices() { ++made; }
  HRESULT StringToISO1101Symbol(const ZEKUnicodeString& text, Association& symbol) override {
    converted.push_back(text.ToUtf8());
    // The symbol is left untouched on failure, so the getter has to go by the result code.
    if (text != "GI") return E_FAIL;
    symbol = Association::GI;
    return S_OK;
  }
};

// The filtering and Flatness entries are passed over without a conversion. "unknown" is tried and
// fails, which gives the one log entry, then "GI" succeeds and "N" is not tried. Two conversions
// therefore mean two services made.
TEST(IsoDefaults, OnlyGeneralAssociationsAreConvertedAndOnlyUntilOneIs) {
  const Defaults defaults = SetWith({
      Entry("ToleranceFeatureFiltering", "Form", "G0.8-"),
      Entry("FormAssociation", "Flatness", "X"),
      Entry("FormAssociation", "General", "unknown"),
      Entry("FormAssociation", "General", "GI"),
      Entry("FormAssociation", "General", "N"),
  });
  CountedServices::made = 0;
  CountedServices::converted.clear();
  const ScopedComponent counted("ZEKEANXISOSpecServices", CreateInstanceOf<CountedServices>);
  const LogCapture log;
  auto association = Association::None;
  EXPECT_EQ(defaults->GetFormAssociationDefaultSpecElement(association), kSuccess);
  EXPECT_EQ(association, Association::GI);
  EXPECT_THAT(CountedServices::converted, testing::ElementsAre("unknown", "GI"));
  EXPECT_EQ(CountedServices::made, 2);
  EXPECT_EQ(log.Count("BOOL IS FALSE"), 1);
}

TEST(IsoDefaults, AnEntryThatCannotBeReadIsReportedAndPassedOver) {
  // The container is no default specification and is reported as a bad pointer; "%s%n" is one, but
  // its value does not convert and is reported differently. The search goes on past both to "CE".
  const Defaults defaults = SetWith({
      NewLightContainer(),
      Entry("FormAssociation", "General", "%s%n"),
      Entry("FormAssociation", "General", "CE"),
  });
  const LogCapture log;
  auto association = Association::None;
  EXPECT_EQ(defaults->GetFormAssociationDefaultSpecElement(association), kSuccess);
  EXPECT_EQ(association, Association::CE);
  EXPECT_EQ(log.Count("ON POINTER "), 1);
  EXPECT_EQ(log.Count("BOOL IS FALSE"), 1);
}

/// Created, but hands out no services.
struct NoServices : ZEKObject {
  HRESULT QueryInterface(const IID& iid, void** answer) override {
    // Other interfaces go to the base class, so that the object can be created as usual. The
    // success code with a null pointer forces the getter to check the pointer itself.
    if (iid != ZEKIANXISOSpecServices::kIID) return ZEKObject::QueryInterface(iid, answer);
    *answer = nullptr;
    return S_OK;
  }
};

TEST(IsoDefaults, AServiceThatIsNotHandedOutIsReportedForEachEntry) {
  const Defaults defaults = SetWith({Entry("FormAssociation", "General", "GI"), Entry("SizeOperator", "Linear", "LP")});
  const ScopedComponent none("ZEKEANXISOSpecServices", CreateInstanceOf<NoServices>);
  const LogCapture log;
  auto association = Association::C;
  auto linear = Linear::TwoPoint;
  EXPECT_EQ(defaults->GetFormAssociationDefaultSpecElement(association), kSuccess);
  EXPECT_EQ(defaults->GetLinearSizeOperator(linear), kSuccess);
  // One report comes from each getter, as each has one entry to convert. The missing service does
  // not show in their result codes.
  EXPECT_EQ(log.Count("NULL handler"), 2);
}

TEST(IsoDefaults, TheExportedClassFailsWithoutASet) {
  const LogCapture log;
  auto linear = Linear::TwoPoint;
  EXPECT_EQ(Make<ZEKEANXLightSetISODefaultSpecifications>()->GetLinearSizeOperator(linear), E_UNEXPECTED);
  // The output is reset to None even though the call fails, so the starting value TwoPoint does
  // not survive.
  EXPECT_EQ(linear, Linear::None);
  EXPECT_EQ(log.Count("ON POINTER "), 1);

  // CreateItself hands over a reference of its own; adopting it releases the object at the end of
  // the statement.
  EXPECT_TRUE(Ref<ZEKBaseUnknown>::Adopt(ZEKEANXLightSetISODefaultSpecifications::CreateItself()));
  // From here to the end of the test an extension cannot be allocated, and CreateItself has to
  // answer null.
  const ZEKAllocationFailure no_memory(ZEKAllocationKind::Extension);
  EXPECT_EQ(ZEKEANXLightSetISODefaultSpecifications::CreateItself(), nullptr);
}

}  // namespace
