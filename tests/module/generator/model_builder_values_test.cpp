/*
 * Drives the extractors that read values held by one object: the numbers of an annotation, the
 * names and version of a view, and the standards and ISO defaults of a set. Outputs are mostly
 * preset to 99, 9 or a dash, which shows whether a call wrote a default or left the caller's value
 * alone. A ScopedComponent replaces or hides a named service until the end of its scope, so the
 * order in which they are declared matters.
 */
#include "interfaces/annotation.h"
#include "interfaces/default_specifications.h"
#include "interfaces/light_capture.h"
#include "interfaces/set.h"
#include "interfaces/tolerance.h"
#include "interfaces/view.h"
#include "suite/services/components.h"
#include "suite/services/reference_standard.h"
#include "tests/module/generator/model_builder_fixture.h"

namespace {

using exact::Dimension;
using exact::Tolerance;

TEST_F(ModelBuilder, ReadsTheScalarValuesOfAnnotations) {
  // An annotation without a value reads as 1e-5, and -1 means that a property does not apply: the
  // flatness stores a free state of 1 and still gives -1. The value of a dimension is the width
  // between its limits without a sign, so 0.25 to 1 and 1 to 0.25 both give 0.75.
  const struct {
    exact::Annotation annotation;
    int type, subtype;
    double value;
    int free_state, unequally_disposed;
  } cases[] = {
      {{.type = TypeCode::kText}, 1, 0, 1e-5, -1, -1},
      {{.type = TypeCode::kUnknown}, 66, 0, 1e-5, -1, -1},
      {{.type = TypeCode::kFlatness, .values = Tolerance{.value = 0.05, .free_state = 1}}, 8, 0, 0.05, -1, -1},
      {{.type = TypeCode::kLinearDimension,
        .values = Dimension{.lower = 0.25, .upper = 1, .subtype = 2, .free_state = 1}},
       12,
       2,
       0.75,
       1,
       -1},
      {{.type = TypeCode::kAngularDimension, .values = Dimension{.lower = 1, .upper = 0.25, .subtype = 0}},
       13,
       1,
       0.75,
       0,
       -1},
      {{.type = TypeCode::kProfileOfAnyLine, .values = Tolerance{.shift = exact::Shift{}}}, 11, 0, 0, -1, 1},
  };
  // Taken by copy, because the table is const and each case still needs a name and a status before
  // it is built.
  for (auto c : cases) {
    SCOPED_TRACE(c.type);
    c.annotation.name = "It";
    c.annotation.status = 3;
    Build({.annotations = {c.annotation}});
    unsigned short type = 99;
    unsigned short subtype = 99;
    unsigned short status = 99;
    double value = 99;
    int free_state = 99;
    int unequally_disposed = 99;
    builder_.ExtractType(The("It"), type);
    // A subtype of 0 comes with S_FALSE, but it is written all the same, or the 99 above would
    // remain.
    EXPECT_EQ(builder_.ExtractSubType(The("It"), subtype), c.subtype == 0 ? S_FALSE : S_OK);
    builder_.ExtractStatus(The("It"), status);
    builder_.ExtractValue(The("It"), &value);
    builder_.ExtractFreeState(The("It"), free_state);
    builder_.ExtractUnequallyDisposedTolZone(The("It"), unequally_disposed);
    EXPECT_THAT(std::tie(type, subtype, status, value, free_state, unequally_disposed),
                testing::FieldsAre(c.type, c.subtype, 3, c.value, c.free_state, c.unequally_disposed));
  }
}

// Together with the shifted profile in the table above, the output has three values: 1 for a
// shifted zone, 0 for a profile that is also a form, and -1 for anything else tested.
TEST_F(ModelBuilder, OnlyAFormProfileHasAnEquallyDisposedZone) {
  int value = 99;
  builder_.ExtractUnequallyDisposedTolZone(A<Object<ZEKIANXForm, ZEKIANXProfileOfASurface>>(), value);
  EXPECT_EQ(value, 0);
  builder_.ExtractUnequallyDisposedTolZone(A<Object<ZEKIANXProfileOfASurface>>(), value);
  EXPECT_EQ(value, -1);
}

TEST_F(ModelBuilder, FailingGettersLeaveTheCallersValuesOrTheDefaults) {
  // Has the interfaces but overrides none of their getters, so the extractors find something to
  // ask and get no answer.
  ZEKBaseUnknown* const mute = A<Object<ZEKIANXSemanticValidity, ZEKIANXToleranceZone, ZEKIANXLightCapture>>();
  unsigned short kept = 99;
  double value = 0;
  int version = 0;
  // Type and status keep the caller's 99, whereas value and version are set to 1e-5 and 1. The
  // four calls return S_OK, so a caller cannot see from the result that a getter failed.
  EXPECT_EQ(builder_.ExtractType(mute, kept), S_OK);
  EXPECT_EQ(builder_.ExtractStatus(mute, kept), S_OK);
  EXPECT_EQ(builder_.ExtractValue(mute, &value), S_OK);
  EXPECT_EQ(builder_.ExtractVersion(mute, version), S_OK);
  EXPECT_THAT(std::tie(kept, value, version), testing::FieldsAre(99, 1e-5, 1));
}

TEST_F(ModelBuilder, ADefaultAnnotationHasACodeFromTenOn) {
  Build({.annotations = {{.name = "Default", .type = TypeCode::kFlatness, .default_kind = 2}}});
  // The code is 10 plus the kind, so kind 2 gives 12. A default annotation that cannot tell its
  // kind gives 1, and an object that is none gives 0 together with E_FAIL.
  int code = 99;
  EXPECT_EQ(builder_.ExtractDefAnnot(The("Default"), &code), S_OK);
  EXPECT_EQ(code, 12);
  EXPECT_EQ(builder_.ExtractDefAnnot(A<Object<ZEKIANXDefaultAnnotation>>(), &code), S_OK);
  EXPECT_EQ(code, 1);
  EXPECT_EQ(builder_.ExtractDefAnnot(set_, &code), E_FAIL);
  EXPECT_EQ(code, 0);
}

TEST_F(ModelBuilder, ReadsNamesTypeAndVersionOfAView) {
  Build(
      {.views = {{.name = "Front", .type = 3, .version = 5, .identity = {.uuid = "u-1"}}, {.name = "Odd", .type = 7}}});
  ZEKUnicodeString alias;
  ZEKUnicodeString node_name;
  ZEKUnicodeString uuid;
  unsigned short type = 0;
  int version = 0;
  builder_.ExtractAlias(The("Front"), alias);
  builder_.ExtractNodeName(The("Front"), node_name);
  builder_.ExtractUUID(The("Front"), uuid);
  builder_.ExtractVersion(The("Front"), version);
  builder_.ExtractViewType(The("Front"), type);
  // Reads into the same variable on purpose: the 4 expected below is the stored type 3 of Front
  // plus one, and it survives because type 7 writes nothing.
  builder_.ExtractViewType(The("Odd"), type);
  EXPECT_THAT(std::tie(alias, node_name, uuid, type, version), testing::FieldsAre("Front", "Front", "u-1", 4, 5));

  // The same builder read a version a moment ago, so the failure shows that this service is looked
  // up at each call and not kept.
  const ScopedComponent no_versions(kTTRSVersionningServices, nullptr);
  const LogCapture log;
  EXPECT_EQ(builder_.ExtractVersion(The("Front"), version), E_UNEXPECTED);
  EXPECT_EQ(log.Count("ZEKANXLightModelBuilderBase"), 1);
}

TEST_F(ModelBuilder, TheLightIdentifierServicesAnswerOnlyForLightObjects) {
  struct LightIds : Object<ZEKINOLIDServices> {
    HRESULT GetUUID(IUnknown* /*object*/, ZEKUnicodeString& uuid) override { return Give("light", &uuid); }
  };
  // These services exist but do not implement the getter, which is where the E_NOTIMPL below comes
  // from. The ones for light objects are asked after them, and just for a light object.
  const ScopedComponent failing("ZEKNOLIDServices", CreateInstanceOf<Object<ZEKINOLIDServices>>);
  const ScopedComponent answering("ZEKLightNOLIDServices", CreateInstanceOf<LightIds>);
  ZEKBaseUnknown* const light = A<Object<ZEKIANXLight>>();
  ZEKUnicodeString uuid;
  EXPECT_EQ(builder_.ExtractUUID(A<ZEKObject>(), uuid), E_NOTIMPL);
  EXPECT_EQ(builder_.ExtractUUID(light, uuid), S_OK);
  EXPECT_EQ(uuid, "light");

  // Declared later, so it takes the place of the answering services. The light object is then left
  // with the E_NOTIMPL of the first services, and with E_FAIL once those are hidden as well.
  const ScopedComponent no_second("ZEKLightNOLIDServices", nullptr);
  EXPECT_EQ(builder_.ExtractUUID(light, uuid), E_NOTIMPL);
  const ScopedComponent no_first("ZEKNOLIDServices", nullptr);
  EXPECT_EQ(builder_.ExtractUUID(light, uuid), E_FAIL);
}

TEST_F(ModelBuilder, OnlyLightObjectsHaveAValidationString) {
  struct Content : Object<ZEKIANXTextContent> {
    HRESULT GetTextContent(ZEKUnicodeString& text) override { return Give("Ø10", &text); }
  };
  ZEKUnicodeString text;
  // Neither a text without the light interface nor a light object without a text is enough; it
  // takes both on one object.
  EXPECT_EQ(builder_.GetValidationString(A<Content>(), text), S_FALSE);
  EXPECT_EQ(builder_.GetValidationString(A<Object<ZEKIANXLight>>(), text), S_FALSE);
  EXPECT_EQ(text, "");
  EXPECT_EQ(builder_.GetValidationString(A<Implements<Content, ZEKIANXLight>>(), text), S_OK);
  EXPECT_EQ(text, "Ø10");
}

TEST_F(ModelBuilder, ReferenceStandardsComeInThrees) {
  Build({.reference_standards = {{"ISO 1101", "2017", "Form"}, {"ISO 5459", "2011", "Datums"}}});
  ZEKListValZEKBaseUnknown_var standards;
  ASSERT_EQ(builder_.ExtractAnnotSetStandards(set_, standards), S_OK);
  ASSERT_EQ(standards.Size(), 2);
  // Needs its three elements before the call, as GetStandard writes into references to them.
  Texts second{"", "", ""};
  ZEKSysDynamicCast<ZEKANXAnnotSetReferenceStd>(standards[2])->GetStandard(second[1], second[2], second[3]);
  EXPECT_EQ(second, (Texts{"ISO 5459", "2011", "Datums"}));

  struct Ragged : Object<ZEKINOLSet> {
    // Five texts do not divide into groups of three, so the whole list is refused rather than cut
    // to one standard. The two standards read before stay in the output.
    HRESULT GetReferenceStandards(Texts& texts) override { return Give(Texts{"1", "2", "3", "4", "5"}, &texts); }
  };
  const LogCapture log;
  EXPECT_EQ(builder_.ExtractAnnotSetStandards(A<Ragged>(), standards), E_UNEXPECTED);
  EXPECT_EQ(builder_.ExtractAnnotSetStandards(A<ZEKObject>(), standards), E_UNEXPECTED);
  EXPECT_EQ(standards.Size(), 2);
}

// Gathers the many outputs of ExtractISODefaultSpec so that a test can compare them by name. The
// flags are counted from 0 and the filters from 1, so flag n belongs to filter n + 1.
struct IsoValues {
  HRESULT ReadFrom(ZEKBaseUnknown* set) {
    return ZEKANXLightModelBuilderBase().ExtractISODefaultSpec(
        set, linear_rep.Out(), angular_rep.Out(), association, applied[0], filters[1], applied[1], filters[2],
        applied[2], filters[3], applied[3], filters[4], linear, angular, present);
  }

  Ref<ZEKRep> linear_rep, angular_rep;
  ZEKUnicodeString association;
  // The values 9 and the dashes mark what was not written. The filters need all four elements up
  // front because the call takes references to them.
  std::array<ZEKBoolean, 4> applied{9, 9, 9, 9};
  ZEKListValZEKUnicodeString filters{"-", "-", "-", "-"};
  ZEKListValZEKBaseUnknown_var linear, angular;
  ZEKBoolean present = 9;
};

TEST_F(ModelBuilder, ReadsTheIsoDefaultsOfASet) {
  Build({.iso_defaults = exact::IsoDefaults{.linear = ZEKANXLinearSizeOperatorISO::Envelope,
                                            .angular = ZEKANXAngularSizeOperatorISO::GlobalMinimax,
                                            .form_association = ZEKANXISO1101CapitalizedSymb::GE,
                                            .all_filtering = "G0.8",
                                            .form_filtering = "S2.5",
                                            .location_filtering = "CW8"}});
  IsoValues values;
  ASSERT_EQ(values.ReadFrom(set_), S_OK);
  EXPECT_EQ(values.present, 1);
  EXPECT_EQ(values.association, "GE");
  EXPECT_THAT(values.applied, testing::ElementsAre(1, 1, 0, 1));
  // The third filter is not among the defaults given, so its flag is cleared to 0 while its text
  // is left as the dash.
  EXPECT_EQ(values.filters, (Texts{"G0.8", "S2.5", "-", "CW8"}));
  EXPECT_TRUE(values.linear_rep && values.angular_rep);

  // The operators come back as lists of objects, so the services turn them back into enumerators
  // for the comparison. Starting from None makes a conversion that writes nothing fail the test.
  const auto services = CreateComponent<ZEKIANXISOSpecServices>("ZEKEANXISOSpecServices");
  auto linear = ZEKANXLinearSizeOperatorISO::None;
  auto angular = ZEKANXAngularSizeOperatorISO::None;
  services->StringToLinearSizeOperator(values.linear, linear);
  services->StringToAngularSizeOperator(values.angular, angular);
  EXPECT_EQ(linear, ZEKANXLinearSizeOperatorISO::Envelope);
  EXPECT_EQ(angular, ZEKANXAngularSizeOperatorISO::GlobalMinimax);
}

TEST_F(ModelBuilder, IsoDefaultsMayBeAbsentButNotUnreadable) {
  IsoValues values;
  Build({});
  EXPECT_EQ(values.ReadFrom(set_), S_OK);
  EXPECT_EQ(values.present, 0);
  // A set without ISO defaults is a success that clears the present flag and leaves the other
  // flags untouched, so callers have to look at that flag first.
  EXPECT_THAT(values.applied, testing::Each(9));

  Build({.iso_defaults = exact::IsoDefaults{}});
  const ScopedComponent no_services("ZEKEANXISOSpecServices", nullptr);
  const LogCapture log;
  EXPECT_EQ(values.ReadFrom(set_), E_UNEXPECTED);
  // The flag is already set when the missing services make the call fail, so it says that defaults
  // exist and not that they were read.
  EXPECT_EQ(values.present, 1);
  EXPECT_EQ(values.ReadFrom(A<Object<ZEKIANXSetISODefaultSpecifications>>()), E_UNEXPECTED);
  EXPECT_EQ(log.Count("NULL handler"), 1);
  EXPECT_EQ(log.Count("BOOL IS FALSE"), 1);
}

}  // namespace
