// The result codes that callers rely on, and the operations that lead to other objects.

#include <limits>

#include "interfaces/datum.h"
#include "interfaces/dimension.h"
#include "interfaces/set.h"
#include "interfaces/text.h"
#include "interfaces/tolerance.h"
#include "interfaces/visualisation.h"
#include "platform/foundation/wide_text.h"
#include "platform/object/object.h"
#include "suite/services/lists.h"
#include "suite/services/type_mapping.h"
#include "tests/module/annotation/answers.h"

namespace {

using enum TypeCode::Value;

// A value set through ZEKINOLToleranceZone must be seen by ZEKIANXToleranceZone, which ValuesOf
// asks. The string adds section=1 and zone=2; its free state is 0 and does not show.
TEST(Tolerance, BothZoneInterfacesShareOneValue) {
  const WrittenSet set({{kFlatness, "0^0^0^1^0^2;0", "", "Val='0.1'"}});
  const ZEKINOLToleranceZone_var twin{set[1]};
  double value = 0;
  EXPECT_EQ(twin->GetValue(&value), S_OK);
  EXPECT_EQ(value, 0.1);
  EXPECT_EQ(twin->SetValue(0.25), S_OK);
  EXPECT_EQ(ValuesOf(set[1]), "value=0.25 section=1 zone=2");
}

// The modifiers 4 and -1 are answered with S_OK while the output stays untouched. A caller cannot
// tell this from the result code, only from a preset such as 77.
TEST(Tolerance, AnUnknownModifierLeavesThePresetInPlace) {
  const WrittenSet set({{kTruePosition, "4^0^0^0^-1^1;0"}});
  int value = 77;
  EXPECT_EQ(ZEKIANXThreadGeometrySpecification_var(set[1])->GetThreadGeometrySpecification(&value), S_OK);
  EXPECT_EQ(ZEKIANXIndividualElementControl_var(set[1])->GetIndividualElementControl(&value), S_OK);
  EXPECT_EQ(value, 77);
}

// Sets through one interface and reads through two others. The limits keep the order in which they
// were given, even though the first is the larger one.
TEST(Dimension, NewLimitsAreSeenThroughEveryBinding) {
  const WrittenSet set({{kLinearDimension, "1;2;3"}});
  const ZEKINOLDimensionValues_var values{set[1]};
  EXPECT_EQ(ZEKIANXDimensionLimits_var(set[1])->SetLimits(0.1, -0.2), S_OK);
  double first = 0;
  double second = 0;
  EXPECT_EQ(values->GetLimits(&first, &second), S_OK);
  // Overwrites `first`, so the comparison below checks the first limit from GetValueAt21 and the
  // second from GetLimits.
  EXPECT_EQ(ZEKIANXDimensionLimits_var(set[1])->GetValueAt21(&first), S_OK);
  EXPECT_EQ(std::pair(first, second), std::pair(0.1, -0.2));
}

TEST(Annotation, RefusesAMissingOutputWithTheCodeOfTheOperation) {
  // The strings are chosen so that the interfaces asked for are offered at all: "!1;1" brings the
  // unit basis and "!2" the pattern. Without them the calls below would have no object to go to.
  const WrittenSet set({{kTruePosition, "0;0!1;1"},
                        {kLinearDimension, "1;2;0!2"},
                        {kDatumSimple},
                        {kDatumTarget, "1^A1;3"},
                        {kRoughness, "1;2;Ra"},
                        {kText}});
  // Serves as the valid half of getters with two outputs, to show that one missing pointer is
  // enough for a refusal.
  double number = 0;
  EXPECT_THAT(
      (std::vector{
          ZEKIANXToleranceZone_var(set[1])->GetValue(nullptr),
          ZEKIANXToleranceZone_var(set[1])->GetZoneInteger(nullptr),
          ZEKIANXToleranceUnitBasisValue_var(set[1])->GetUnitBasisValues(&number, nullptr),
          ZEKIANXFreeState_var(set[1])->GetFreeState(nullptr),
          ZEKIANXAssociatedRefFrame_var(set[1])->GetReferenceFrame(nullptr),
          ZEKIANXDimensionLimits_var(set[2])->GetLimits(nullptr, &number),
          ZEKIANXDimensionLimits_var(set[2])->GetValueAt21(nullptr),
          ZEKIANXDimensionLimits_var(set[2])->GetValueAt24(nullptr),
          ZEKIANXDimensionPattern_var(set[2])->GetDimensionPattern(nullptr),
          ZEKIANXDatumSimple_var(set[3])->GetLabel(nullptr), ZEKIANXDatumSimple_var(set[3])->GetDatumTargets(nullptr),
          ZEKIANXDatumTarget_var(set[4])->GetDatum(nullptr), ZEKIANXRoughness_var(set[5])->GetFirstInteger(nullptr),
          ZEKIANXRoughness_var(set[5])->GetText(7, nullptr), ZEKIANXOrderGroup_var(set[6])->GetGroupComponents(nullptr),
          ZEKIANX_var(set[6])->GetTTRSList(nullptr), ZEKIANX_var(set[6])->GetSet(nullptr)}),
      testing::Each(E_FAIL));
  // The same mistake gets another code here. Operations of one interface can differ: GetValue of
  // the tolerance zone answers E_FAIL, GetAnyCrossSection E_INVALIDARG.
  EXPECT_THAT((std::vector{ZEKIANXToleranceZone_var(set[1])->GetAnyCrossSection(nullptr),
                           ZEKIANXCompositeTolerance_var(set[1])->GetValue(nullptr),
                           ZEKIANXProjectedToleranceZone_var(set[1])->GetPoints(nullptr, nullptr),
                           ZEKIANXMaterialCondition_var(set[1])->GetMaterialCondition(nullptr),
                           ZEKIANXThreadGeometrySpecification_var(set[1])->GetThreadGeometrySpecification(nullptr),
                           ZEKIANXEnvelopCondition_var(set[2])->GetEnvelopCondition(nullptr),
                           ZEKINOLDimensionValues_var(set[2])->GetSubType(nullptr),
                           ZEKIANXAssociatedTextVisu_var(set[2])->GetAssociatedText(nullptr),
                           ZEKIANXDatumSimple_var(set[3])->GetContact(nullptr),
                           ZEKIANXDatumTarget_var(set[4])->GetAreaForm(nullptr),
                           ZEKIANXDatumTarget_var(set[4])->GetAreaSizes(&number, nullptr),
                           ZEKIANXSpecialText_var(set[6])->GetAssociatedComponents(nullptr),
                           ZEKIANXSemanticValidity_var(set[6])->GetStatus(nullptr)}),
              testing::Each(E_INVALIDARG));
  // The exception to both groups: this operation takes a missing list as success, while
  // GetDatumTargets above fails on it.
  EXPECT_EQ(ZEKINOLDatumSimple_var(set[3])->GetDatumTargetList(nullptr), S_OK);
}

TEST(DatumTarget, TheTwoInterfacesNumberTheAreaFormsDifferently) {
  struct Case {
    const char* text;
    HRESULT result;
    int general, application;
  };
  // Form 1 is 0 for one interface and 1 for the other, form 3 is 2 and 3. Form 0 fails in both,
  // and form 4 succeeds but writes nothing.
  for (const Case& row :
       {Case{"1^A", S_OK, 0, 1}, Case{"3^1^1^A", S_OK, 2, 3}, Case{"0^A", E_FAIL, -1, -1}, Case{"4^A", S_OK, -1, -1}}) {
    const WrittenSet set({{kDatumTarget, row.text}});
    // Preset to -1 because 0 is a valid answer of the general interface and could not be told from
    // an untouched output.
    int general = -1;
    int application = -1;
    EXPECT_EQ(ZEKIANXDatumTarget_var(set[1])->GetAreaForm(&general), row.result) << row.text;
    EXPECT_EQ(ZEKINOLDatumTarget_var(set[1])->GetAreaForm(&application), row.result) << row.text;
    EXPECT_EQ(std::pair(general, application), std::pair(row.general, row.application)) << row.text;
  }
}

// a2 has no ";" and so names no datum, which gives E_FAIL. a3 names id 2, which exists but is a
// target, which gives E_NOINTERFACE. The output stays empty in both cases.
TEST(DatumTarget, TellsAMissingDatumFromAnObjectThatIsNoDatum) {
  const WrittenSet set({{kDatumSimple}, {kDatumTarget, "1^A1"}, {kDatumTarget, "1^A2;2"}});
  ZEKIANXDatumSimple_var datum;
  EXPECT_EQ(ZEKIANXDatumTarget_var(set[2])->GetDatum(datum.Out()), E_FAIL);
  EXPECT_EQ(ZEKINOLDatumTarget_var(set[3])->GetDatum(datum.Out()), E_NOINTERFACE);
  EXPECT_FALSE(datum);
}

// With a2 already in the list, GetDatumTargets appends a3 and still answers E_FAIL;
// GetDatumTargetList appends a3 once more and answers S_OK. Duplicates are kept, hence "a2 a3 a3".
TEST(Datum, AppendsItsTargetsToASuppliedListButAnswersFailure) {
  const WrittenSet set({{kDatumSimple, "0^0^A;3"}, {kText}, {kDatumTarget}});
  ZEKIANXList_var list = ListOf<ZEKIANXList>({set[2]});
  EXPECT_EQ(ZEKIANXDatumSimple_var(set[1])->GetDatumTargets(list.InOut()), E_FAIL);
  EXPECT_EQ(ZEKINOLDatumSimple_var(set[1])->GetDatumTargetList(list.InOut()), S_OK);
  EXPECT_EQ(NamesOf(list), "a2 a3 a3");
  // Handed over as a fresh output instead of a supplied list, the same operation succeeds.
  EXPECT_EQ(ZEKINOLDatumSimple_var(set[1])->GetDatumTargets(list.Out()), S_OK);
}

TEST(Datum, HasAContactFeatureOrFailsQuietlyAndAppendsItsGeometries) {
  const WrittenSet set({{kDatumSimple, " ", "<Contact Feature='2'/><ExtCG>2 1</ExtCG>"},
                        {kDatumSimple, " ", "<Contact Feature='-1'/>"}});
  ZEKITTRS_var ttrs;
  EXPECT_EQ(ZEKINOLDatumSimple_var(set[1])->GetContactFeature(ttrs), S_OK);
  // Feature -1 means failure without touching the output, so `ttrs` still holds t2 from the call
  // before.
  EXPECT_EQ(ZEKINOLDatumSimple_var(set[2])->GetContactFeature(ttrs), E_FAIL);
  EXPECT_EQ(LightNameOf(ttrs), "t2");
  // The list starts with a2 to show that geometries are added behind what is there, in the order
  // of the XML: "2 1" becomes g2, g1.
  ZEKListValZEKBaseUnknown_var geometries{set[2]};
  EXPECT_EQ(ZEKINOLDatumSimple_var(set[1])->GetExtCG(geometries), S_OK);
  EXPECT_EQ(NamesOf(geometries), "a2 g2 g1");
}

// "3 1" makes t3 the first surface and t1 the second. With three surfaces the operation fails,
// although a second one exists.
TEST(RestrictedArea, RestsOnExactlyTwoSurfaces) {
  const WrittenSet set({{kRestrictedArea, "Z", "<TTRS>3 1 </TTRS>"}, {kRestrictedArea, "Z", "<TTRS>1 2 3 </TTRS>"}});
  ZEKITTRS_var first;
  ZEKITTRS_var second;
  EXPECT_EQ(ZEKIANXRestrictedArea_var(set[1])->GetFirstTTRS(first), S_OK);
  EXPECT_EQ(ZEKINOLRestrictedArea_var(set[1])->GetSecondTTRS(second), S_OK);
  // Starts after the two successful calls, so the single message counted below belongs to the
  // failing one.
  const LogCapture log;
  EXPECT_EQ(ZEKIANXRestrictedArea_var(set[2])->GetSecondTTRS(second), E_UNEXPECTED);
  EXPECT_EQ(log.Count("BOOL IS FALSE"), 1);
  // `second` is still t1: the failed call did not clear or replace it.
  EXPECT_EQ(LightNameOf(first) + LightNameOf(second), "t3t1");
}

TEST(BasicDimension, ListsAnnotationsInFrontThenFramesAndGeometriesBehind) {
  // a1 refers to a3 and a2 and to geometry 2, and the frames f1 and f3 refer back to a1. f1 names
  // it twice.
  const WrittenSet set(
      {{kBasicDim, " ", "<BasicDimANX>3 2</BasicDimANX><BasicDimCG>2</BasicDimCG>"},
       {kFlatness, " ", "<BasicDimANX>4 1</BasicDimANX>"},
       {kTruePosition},
       {kBasicDim}},
      {"<BasicDimANX>4 1 1</BasicDimANX>", "<BasicDimANX>4</BasicDimANX>", "<BasicDimANX>1</BasicDimANX>"});
  ZEKIANXList_var list = ListOf<ZEKIANXList>({set[4]});
  EXPECT_EQ(ZEKIANXBasicDim_var(set[1])->GetAssociatedANXs(list.InOut()), S_OK);
  // a1's own annotations go in front of the supplied a4, in the order "3 2" of the XML. Behind it
  // follow the frames that name a1, f1 just once despite its double mention, and then g2.
  EXPECT_EQ(NamesOf(list), "a3 a2 a4 f1 f3 g2");
  // The list begins anew here and holds f1 and f2, the frames that name a4. The next call puts a4
  // and a1 in front of them.
  EXPECT_EQ(ZEKIANXBasicDim_var(set[4])->GetAssociatedANXs(list.Out()), S_OK);
  EXPECT_EQ(ZEKIANXAssociatedBasicDim_var(set[2])->GetBasicDimensions(list.InOut()), S_OK);
  EXPECT_EQ(NamesOf(list), "a4 a1 f1 f2");
}

TEST(BasicDimension, FindsTheFramesOfASetThatWasFilledAnew) {
  WrittenSet set({{kBasicDim}}, {"<BasicDimANX>1</BasicDimANX>", ""});
  EXPECT_EQ(ValuesOf(set[1]), "free=-1 refers-to=[f1]");
  // The reference moves from the first frame to the second. An answer remembered from the first
  // filling would still give f1.
  set.Fill({{kBasicDim}}, {"", "<BasicDimANX>1</BasicDimANX>"});
  EXPECT_EQ(ValuesOf(set[1]), "free=-1 refers-to=[f2]");
}

TEST(Noa, CountsItsLinksFromZeroWhereTheBaseInterfaceCountsFromOne) {
  const WrittenSet set({{kNoa, "N#x&own#x&u1#x&u2#x&;after"}});
  const ZEKINOLNoa_var noa{set[1]};
  const ZEKIANX_var base{set[1]};
  // Adding a link is answered with S_OK here and with E_FAIL by the base interface, but neither
  // adds one: the count below is still 2.
  EXPECT_EQ(ZEKIANXNoa_var(set[1])->AddURL(L"ignored"), S_OK);
  EXPECT_EQ(base->AddURL(L"refused"), E_FAIL);
  int count = 0;
  EXPECT_EQ(noa->GetURLCount(&count), S_OK);
  EXPECT_EQ(count, 2);
  WideText url;
  // The note's own URL is not counted, so index 0 is u1 and 1 is u2; the base interface reaches
  // the same links with 1 and 2.
  EXPECT_EQ(noa->GetURLAt(1, url.Out()), S_OK);
  EXPECT_EQ(url.Text(), "u2");
  // The largest int is included because adding 1 to it, to get from one way of counting to the
  // other, would overflow.
  for (const int index : {-1, 2, std::numeric_limits<int>::max()}) EXPECT_EQ(noa->GetURLAt(index, url.Out()), E_FAIL);
  for (const int index : {0, 3}) EXPECT_EQ(base->GetURLAt(index, url.Out()), E_FAIL);
}

// Nothing stands between the first two "#x&", so the note's own URL is empty: GetURL fails and
// hands out no text. The trailing text is empty too, but succeeds and does hand one out.
TEST(Note, AnEmptyUrlIsAFailureAndAnEmptyTrailingTextIsNot) {
  const WrittenSet set({{kNoa, "N#x&#x&u1"}});
  WideText text;
  EXPECT_EQ(ZEKINOLNoa_var(set[1])->GetURL(text.Out()), E_FAIL);
  EXPECT_FALSE(text);
  EXPECT_EQ(ZEKINOLNoa_var(set[1])->GetTrailingText(text.Out()), S_OK);
  EXPECT_TRUE(text);
}

// In ";" both integers are empty. The first fails and leaves the output alone, the second succeeds
// and replaces the preset 77 with 0. A "7" without a separator is still read as the first integer.
TEST(Roughness, AnswersMissingPiecesEachInItsOwnWay) {
  const WrittenSet set({{kRoughness, ";"}, {kRoughness, "7"}, {kRoughness, "1;2;Ra"}});
  int value = 77;
  EXPECT_EQ(ZEKIANXRoughness_var(set[1])->GetFirstInteger(&value), E_FAIL);
  EXPECT_EQ(ZEKIANXRoughness_var(set[1])->GetSecondInteger(&value), S_OK);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(ZEKIANXRoughness_var(set[2])->GetFirstInteger(&value), S_OK);
  EXPECT_EQ(value, 7);

  const ZEKIANXRoughness_var roughness{set[3]};
  WideText text;
  // Indices outside the pieces succeed without a text, so a caller has to look at the text and not
  // at the result code.
  for (const int index : {-2, 2, std::numeric_limits<int>::max()}) {
    EXPECT_EQ(roughness->GetText(index, text.Out()), S_OK);
    EXPECT_FALSE(text);
  }
  // Texts are counted from the third piece on, so index 0 falls on the second integer and gives it
  // as text.
  roughness->GetText(0, text.Out());
  EXPECT_EQ(text.Text(), "2");
}

TEST(Consumable, SucceedsWithSFalseAndIsOnlyOfferedWithAFlag) {
  const WrittenSet set({{kText, " ", "", "Consumable='1'"}, {kText, " ", "", "Consumable='-1'"}});
  ZEKBoolean flag = 0;
  // S_FALSE passes the SUCCEEDED macro but not a comparison with S_OK. The flag is written all the
  // same.
  EXPECT_EQ(ZEKINOLConsumable_var(set[1])->GetConsumable(&flag), S_FALSE);
  EXPECT_EQ(flag, 1);
  EXPECT_FALSE(Answers<ZEKINOLConsumable>(set[2]));
}

TEST(DefaultAnnotation, IsOfferedForAnyCreationCodeButOnlyWritesFromTen) {
  const WrittenSet set({{kFlatness, " ", "", "Def='12'"}, {kFlatness, " ", "", "Def='3'"}, {kFlatness}});
  // Both outputs start at -1, so an answer of -1 shows that the operation succeeded without
  // writing.
  const auto flag_and_kind = [](const auto& annotation) {
    std::pair answer(-1, -1);
    EXPECT_EQ(annotation->IsDefaultAnnotation(&answer.first), S_OK);
    EXPECT_EQ(annotation->GetDefaultAnnotationKind(&answer.second), S_OK);
    return answer;
  };
  // Code 12 gives the flag 1 and the kind 12 - 10 = 2. Code 3 lies below ten and leaves both
  // presets, and without a Def attribute the interface is not offered.
  EXPECT_EQ(flag_and_kind(ZEKIANXDefaultAnnotation_var(set[1])), std::pair(1, 2));
  EXPECT_EQ(flag_and_kind(ZEKINOLDefaultAnnotation_var(set[2])), std::pair(-1, -1));
  EXPECT_EQ(ZEKINOLDefaultAnnotation_var(set[1])->GetGeometryPaths(nullptr), E_FAIL);
  EXPECT_FALSE(Answers<ZEKIANXDefaultAnnotation>(set[3]));
}

TEST(Annotation, PutsItsSurfacesInFrontOfASuppliedListButAnswersFailure) {
  const WrittenSet set({{kText, " ", "<TTRS>3 </TTRS>"}, {kText, " ", "<TTRS>2 1 </TTRS>"}});
  ZEKITTRSList_var list;
  EXPECT_EQ(ZEKIANX_var(set[1])->GetTTRSList(list.Out()), S_OK);
  // The list already holds t3 from a1. a2 puts t2 and t1 in front of it and yet answers E_FAIL, so
  // the code does not tell whether the list has changed.
  EXPECT_EQ(ZEKIANX_var(set[2])->GetTTRSList(list.InOut()), E_FAIL);
  EXPECT_EQ(NamesOf(list), "t2 t1 t3");
  ZEKIANXSet_var owner;
  EXPECT_EQ(ZEKIANX_var(set[1])->GetSet(owner.Out()), S_OK);
  // Compares the identity of the objects, since two interface pointers to one COM object need not
  // be equal.
  EXPECT_TRUE(ZEKComCmp(owner, set.Set()));
}

TEST(Annotation, KeptBeyondItsSetKeepsItsValuesAndLeadsNowhere) {
  // An optional, so that the set can be destroyed in the middle of the test while single
  // annotations are still held.
  std::optional<WrittenSet> set;
  // The annotations are linked in many ways: a frame, surfaces, groups that name each other,
  // targets and a basic dimension. None of these links may keep the set alive or lead to it
  // afterwards.
  set.emplace(std::vector<Written>{{kTruePosition, "2;0", "<TTRS>1 </TTRS><Grou>1 2 </Grou>", "Val='0.1' Ref='1'"},
                                   {kDatumSimple, "0^0^A;3", "<Contact Feature='1'/><Grou>1 2 </Grou>"},
                                   {kDatumTarget, "1^A1;2"},
                                   {kBasicDim, " ", "<BasicDimANX>1</BasicDimANX>"}},
              std::vector<std::string>{"<BasicDimANX>4</BasicDimANX>"});
  // These references have to be taken before the reset, as the set is the way to reach an
  // annotation by its id.
  const ZEKIANX_var tolerance{(*set)[1]};
  const ZEKBaseUnknown_var datum = (*set)[2];
  const ZEKBaseUnknown_var target = (*set)[3];
  const ZEKIANXBasicDim_var basic{(*set)[4]};
  const Weak<> watched(ObjectOf(set->Set()));
  set.reset();
  // Shows that the set is really gone. Without this the checks below would prove nothing, since a
  // surviving set could still answer them.
  EXPECT_EQ(watched.Get(), nullptr);

  const LogCapture log;
  // What the annotation holds itself remains; the reference frame that Ref names no longer
  // appears. In the same way the datum loses its targets and its contact feature, and the target
  // its datum.
  EXPECT_EQ(ValuesOf(tolerance), "value=0.1 zone=2");
  EXPECT_EQ(ValuesOf(datum), "label=A contact=1");
  EXPECT_EQ(ValuesOf(target), "form=1 label=A1");
  ZEKIANXSet_var owner;
  // The failures differ once the set is gone: the owner gives E_FAIL, the surface list is checked
  // by its empty content alone, and the contact feature and the associated annotations give
  // E_UNEXPECTED.
  EXPECT_EQ(tolerance->GetSet(owner.Out()), E_FAIL);
  ZEKITTRSList_var surfaces;
  tolerance->GetTTRSList(surfaces.Out());
  EXPECT_EQ(NamesOf(surfaces), "");
  ZEKITTRS_var contact;
  EXPECT_EQ(ZEKIANXDatumSimple_var(datum)->GetContactFeature(contact), E_UNEXPECTED);
  ZEKIANXList_var list;
  EXPECT_EQ(basic->GetAssociatedANXs(list.Out()), E_UNEXPECTED);
}

}  // namespace
