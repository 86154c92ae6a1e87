/*
 * Puts raw strings into small light sets and checks what single interfaces make of them, down to
 * the conditions that decide whether an interface is offered at all. Most tests write a set first,
 * then take an annotation by its id and compare names or return codes. Ids count from 1 in the
 * order written, and the strings refer to other annotations by these ids, so inserting an entry
 * shifts the references after it. An annotation with id 2 is named "a2". Output variables often
 * start with a value other than the expected one, to show whether a call wrote to them.
 */
#include "interfaces/datum.h"
#include "interfaces/dimension.h"
#include "interfaces/failure.h"
#include "interfaces/text.h"
#include "interfaces/tolerance.h"
#include "interfaces/visualisation.h"
#include "platform/object/module.h"
#include "platform/object/object.h"
#include "suite/kernel/light_kernel.h"
#include "suite/services/lists.h"
#include "suite/services/type_mapping.h"
#include "tests/module/annotation/answers.h"

namespace {

using enum TypeCode::Value;

// A bare object that has only a class name, by which the model handler is found for it.
class RepresentationInstance : public ZEKObject {
 public:
  ZEKMetaClass* GetMetaObject() const override { return qrv::internal::fct_FindMetaObject("QWDMemKSMRepInstance"); }
};

TEST(ModelHandler, KeepsOneSetForAsLongAsItsRepresentationLives) {
  Ref<RepresentationInstance> representation = Make<RepresentationInstance>();
  // Asks for the handler anew at every use, so the set can survive between calls only if it is
  // kept with the representation and not by a handler that the test holds.
  const auto handler = [&] { return ZEKIANXLightModelHandler_var(representation); };
  IUnknown_var kept;
  EXPECT_EQ(handler()->GetLightSet(kept.Out()), E_FAIL);

  handler()->SetLightSet(NewLightSet());
  EXPECT_EQ(handler()->GetLightSet(kept.Out()), S_OK);
  // A weak reference does not keep the set alive. Once kept is reset, the representation is its
  // only owner, and first tells whether the set still exists.
  const Weak<> first(ObjectOf(kept));
  kept.Reset();
  // Sets the very set that is already held. If the old one were released before the new one was
  // taken, its last reference would go and the set would be destroyed here.
  handler()->SetLightSet(first.Get());
  EXPECT_NE(first.Get(), nullptr);
  handler()->SetLightSet(nullptr);
  EXPECT_EQ(first.Get(), nullptr);
  EXPECT_EQ(handler()->GetLightSet(kept.Out()), E_FAIL);

  kept = NewLightSet();
  const Weak<> second(ObjectOf(kept));
  // The exchange gives away the test's own reference, leaving the representation as the only owner
  // after this statement. Releasing the representation must therefore release the set too.
  handler()->SetLightSet(std::exchange(kept, nullptr));
  representation.Reset();
  EXPECT_EQ(second.Get(), nullptr);
}

// The failure leaves the caller's "preset" untouched. An empty text counts as given: it replaces
// "first" and is answered with S_OK, so the return code alone tells it from no text.
TEST(TextContent, IsAFailureUntilATextIsGivenEvenAnEmptyOne) {
  const WrittenSet set({{kText, "Note"}});
  ZEKUnicodeString text = "preset";
  EXPECT_EQ(ZEKIANXTextContent_var(set[1])->GetTextContent(text), E_FAIL);
  EXPECT_EQ(text, "preset");
  ZEKIANXSetTextContent_var(set[1])->SetTextContent("first");
  ZEKIANXSetTextContent_var(set[1])->SetTextContent("");
  EXPECT_EQ(ZEKIANXTextContent_var(set[1])->GetTextContent(text), S_OK);
  EXPECT_EQ(text, "");
}

TEST(Failures, ArePublishedInOrderAndReplaceTheCallersList) {
  const WrittenSet set({{kFlatness, "0;0"}, {kText, "Note"}});
  const auto failure = CreateComponent<ZEKIANXLightFailureComponent>("ZEKE3VKLightFailureComponent");
  failure->SetCode(2);
  failure->SetMessage("No datum");
  // Gets neither code nor message, and is published below with criticity 0 and an empty
  // description.
  const auto blank = CreateComponent<ZEKI3VKFailureComponent>("ZEKE3VKLightFailureComponent");
  const ZEKI3QRFailurePublisher_var publisher{set[1]};
  EXPECT_EQ(ZEKIANXLightFailurePublisher_var(set[1])->AddFailureComponent(failure), S_OK);
  EXPECT_EQ(publisher->AddFailureComponent(blank), S_OK);
  {
    const LogCapture log;
    EXPECT_EQ(publisher->AddFailureComponent(nullptr), E_UNEXPECTED);
    // An annotation is not a failure component, so it arrives as a null handler and is refused
    // like the nullptr before it: two messages in all.
    EXPECT_EQ(ZEKIANXLightFailurePublisher_var(set[1])->AddFailureComponent(set[2]), E_UNEXPECTED);
    EXPECT_EQ(log.Count("NULL handler"), 2);
    // Answers false even for the very same failure, and logs that it is not implemented, so it
    // cannot be used to find duplicates.
    EXPECT_FALSE(blank->IsSameFailure(blank));
    EXPECT_EQ(log.Count("IsSameFailure is not implemented"), 1);
  }

  // Starts with blank in the list. Were the failures appended, there would be three entries; the
  // two expected ones show that the list is replaced.
  ZEKListValZEKI3VKFailureComponent_var failures{blank};
  EXPECT_EQ(publisher->GetFailureComponents(failures), S_OK);
  std::vector<std::pair<int, ZEKUnicodeString>> published;
  for (const auto& entry : failures) {
    // Neither -1 nor "preset" is an expected answer, so the 0 and the empty text of the second
    // failure must have been written by the getters.
    auto& [criticity, description] = published.emplace_back(-1, "preset");
    entry->GetCriticity(criticity);
    entry->GetDescription(description);
  }
  EXPECT_THAT(published, testing::ElementsAre(testing::Pair(2, "No datum"), testing::Pair(0, "")));
}

TEST(AuxiliaryFeatures, EachGetterNamesItsOwnFeatureOrFails) {
  const WrittenSet set({{kParallelism, " ",
                         "<AuxFeatIndicator><OrientationPlaneDF>2</OrientationPlaneDF>"
                         "<OrientationPlaneAngleCG>1</OrientationPlaneAngleCG>"
                         "<OrientationPlaneAngleTED>5</OrientationPlaneAngleTED>"
                         "<IntersectionPlaneDF>3</IntersectionPlaneDF>"
                         "<CollectionPlaneDF>4</CollectionPlaneDF></AuxFeatIndicator>"},
                        {kDatumSimple},
                        {kDatumSimple},
                        {kDatumSimple},
                        {kBasicDim},
                        {kFlatness}});
  using Indicator = ZEKIANXToleranceAuxFeatIndicator;
  ZEKListValZEKBaseUnknown_var features;
  // The five getters are alike in signature, so they run through one loop. Every element is given
  // a different id, so a getter that reads its neighbour's element changes the names at the end.
  for (const auto get : {&Indicator::GetOrientationPlaneDF, &Indicator::GetOrientationPlaneAngleCG,
                         &Indicator::GetOrientationPlaneAngleTED, &Indicator::GetIntersectionPlaneDF,
                         &Indicator::GetCollectionPlaneDF}) {
    ZEKBaseUnknown_var feature;
    // The last annotation has no indicator string, for which every getter must fail.
    EXPECT_EQ(std::invoke(get, *Var<Indicator>(set[6]), feature), E_FAIL);
    EXPECT_EQ(std::invoke(get, *Var<Indicator>(set[1]), feature), S_OK);
    features.Append(feature);
  }
  // Follows the order of the getters, not of the ids: 2, 1, 5, 3, 4. The 1 of the CG element gives
  // "g1" and not "a1", which would be the tolerance itself.
  EXPECT_EQ(NamesOf(features), "a2 g1 a5 a3 a4");
}

TEST(OrderGroup, GivesItsMembersInGroupOrder) {
  // The first text belongs to its own group, "2 1", and is listed in the place where the string
  // has it. The third has no group string: that is a success with an empty list, not a failure and
  // not a null list.
  const WrittenSet set({{kText, " ", "<Grou>2 1 </Grou>"}, {kFlatness, " ", "<Grou>2 1 </Grou>"}, {kText}});
  ZEKIANXList_var list;
  EXPECT_EQ(ZEKIANXOrderGroup_var(set[1])->GetGroupComponents(list.Out()), S_OK);
  EXPECT_EQ(NamesOf(list), "a2 a1");
  EXPECT_EQ(ZEKIANXOrderGroup_var(set[3])->GetGroupComponents(list.Out()), S_OK);
  ASSERT_TRUE(list);
  EXPECT_EQ(NamesOf(list), "");
}

TEST(SpecialText, PutsWhatItPointsToInFrontOfTheList) {
  const WrittenSet set({{kText, " ", "<AssociatedANXs>3 2 </AssociatedANXs>"}, {kFlatness}, {kText}});
  // The list already holds a1. The text with "3 2" puts its targets before it in their own order,
  // which gives "a3 a2 a1"; the text that points to nothing leaves the list as it is.
  ZEKIANXList_var list = ListOf<ZEKIANXList>({set[1]});
  EXPECT_TRUE(ZEKIANXSpecialText_var(set[3])->HasAssociatedComponents());
  EXPECT_EQ(ZEKIANXSpecialText_var(set[3])->GetAssociatedComponents(list.InOut()), S_OK);
  EXPECT_EQ(ZEKIANXSpecialText_var(set[1])->GetAssociatedComponents(list.InOut()), S_OK);
  EXPECT_EQ(NamesOf(list), "a3 a2 a1");
}

TEST(FeatureRelations, LeadBothWays) {
  // The relation is written on the first annotation only. The way back from the second to "a1" has
  // to be found from there, as the second has no string of its own.
  const WrittenSet set(
      {{kLinearDimension, " ", "<ComplementaryFeatures>3 2 </ComplementaryFeatures>"}, {kText}, {kText}});
  ZEKListValZEKBaseUnknown_var features;
  EXPECT_EQ(ZEKINOLPrincipalFeature_var(set[1])->GetComplementaryFeatures(features), S_OK);
  EXPECT_EQ(NamesOf(features), "a3 a2");
  ZEKBaseUnknown_var principal;
  EXPECT_EQ(ZEKINOLComplementaryFeature_var(set[2])->GetPrincipalFeature(principal), S_OK);
  EXPECT_EQ(LightNameOf(principal), "a1");
  for (const int id : {1, 2}) {
    // The roles exclude each other here: annotation 1 has complementary features but no principal
    // one, and annotation 2 the reverse.
    EXPECT_EQ(ZEKINOLPrincipalFeature_var(set[id])->HasComplementaryFeatures(), id == 1);
    EXPECT_EQ(ZEKINOLComplementaryFeature_var(set[id])->HasPrincipalFeature(), id == 2);
  }
}

TEST(SizeModifiers, ComeByLimitWithTheUpperOneFirst) {
  const WrittenSet set(
      {{kLinearDimension, " ",
        "<SCSRestrictedArea><UpperLimit>4 3 </UpperLimit><LowerLimit>2 </LowerLimit></SCSRestrictedArea>"},
       {kRestrictedArea},
       {kRestrictedArea},
       {kRestrictedArea}});
  ZEKListValZEKBaseUnknown_var modifiers;
  // Limit 1 is the lower one and gives a2. The next call appends to the same list, upper limit
  // first, so a4 a3 a2 follow; neither call empties the list it is given.
  EXPECT_EQ(ZEKINOLISOSizesModifiers_var(set[1])->GetModifiers(1, modifiers), S_OK);
  EXPECT_EQ(ZEKIANXISOSizesModifiers_var(set[1])->GetAllModifiers(modifiers), S_OK);
  EXPECT_EQ(NamesOf(modifiers), "a2 a4 a3 a2");
}

/// Empty when the annotation has no list.
std::vector<IID> ValidInterfacesOf(const ZEKIANXSemanticValidity_var& validity) {
  int count = 0;
  const IID** handed_out = nullptr;
  const HRESULT result = validity->GetValidInterfaces(&count, &handed_out);
  EXPECT_EQ(result, count > 0 ? S_OK : E_FAIL);
  // The caller owns the array and frees it, but not the identifiers that its elements point to;
  // these are copied by value below.
  const std::unique_ptr<const IID*[]> array(handed_out);
  std::vector<IID> valid;
  valid.reserve(static_cast<std::size_t>(count));
  for (int index = 0; index < count; ++index) valid.push_back(*handed_out[index]);
  return valid;
}

TEST(SemanticValidity, ListsTypeAndFamilyBeforeTheModifiers) {
  const WrittenSet set(
      {{kTruePosition, "0;0!1;1"}, {kTruePosition}, {kLinearDimension, "1;2;0!3"}, {kText}, {kUnknown}});
  // Position 0 is the type, position 1 the family, and the modifiers follow. The unit-basis values
  // "1;1" add one entry at position 5, which is why this annotation lists 15 and the same type
  // without a string 14.
  const std::vector<IID> position = ValidInterfacesOf(set[1]);
  ASSERT_EQ(position.size(), 15U);
  EXPECT_EQ(position[0], ZEKIANXTruePosition::kIID);
  EXPECT_EQ(position[1], ZEKIANXPosition::kIID);
  EXPECT_EQ(position[5], ZEKIANXToleranceUnitBasisValue::kIID);
  EXPECT_EQ(ValidInterfacesOf(set[2]).size(), 14U);
  EXPECT_EQ(ValidInterfacesOf(set[3]).at(3), ZEKIANXDimensionPattern::kIID);
  EXPECT_TRUE(ValidInterfacesOf(set[4]).empty());
  EXPECT_TRUE(ValidInterfacesOf(set[5]).empty());

  // Starts at a real identifier so that the null expected below shows that a failing GetType
  // clears the pointer.
  const IID* type = &ZEKIANXText::kIID;
  EXPECT_EQ(ZEKIANXSemanticValidity_var(set[5])->GetType(&type), E_FAIL);
  EXPECT_EQ(type, nullptr);
  EXPECT_THAT(InterfacesOf(set[5]), testing::IsEmpty());
}

// Pairs each identifier with its name, which the test below prints when a condition disagrees with
// the list.
template <class... Interfaces>
const std::pair<IID, const char*> kNamed[] = {{Interfaces::kIID, Interfaces::kName}...};

TEST(SemanticValidity, IsWhatTheConditionsOfALightAnnotationGoBy) {
  // The shifted profile is left out: it also asks for a zone that is unequally disposed.
  const auto& modifiers =
      kNamed<ZEKIANXAssociatedRefFrame, ZEKIANXToleranceZone, ZEKIANXFreeState, ZEKIANXToleranceUnitBasisValue,
             ZEKIANXAssociatedBasicDim, ZEKIANXIndividualElementControl, ZEKIANXThreadGeometrySpecification,
             ZEKIANXReciprocity, ZEKIANXStatisticalTolerancing, ZEKIANXCompositeTolerance,
             ZEKIANXProjectedToleranceZone, ZEKIANXMaterialCondition, ZEKIANXDimensionLimits, ZEKIANXDimensionPattern,
             ZEKIANXIndependency, ZEKIANXEnvelopCondition, ZEKIANXControledRadius, ZEKIANXAssociatedTextVisu,
             ZEKINOLDimensionValues, ZEKINOLDatumTarget, ZEKINOLDatumSimple>;
  // With unit-basis values, with a pattern count, with neither.
  const char* const strings[] = {"0;0!1;1", "1;2;0!3", " "};
  // Every type is written once with each of the three strings, so the first type has the ids 1 to
  // 3, the second 4 to 6, and so on, with the unknown type last. Index id - 1 in this vector
  // belongs to set[id].
  std::vector<Written> written;
  for (const auto& mapping : ZEKANXTypeMappingToolbox::All()) {
    for (const char* string : strings) written.push_back({mapping.code, string});
  }
  written.push_back({kUnknown});
  const WrittenSet set(written);

  const auto condition = [](const char* name) {
    // The conditions are looked up by name at run time. The cast is not checked by the compiler,
    // so their signature must remain that of ZEKConditionFunction.
    return reinterpret_cast<ZEKConditionFunction>(ZEKFindModuleSymbol("ZEKANXLightModelBase", name));
  };
  const ZEKConditionFunction of_type = condition("ZEKANXLightCondType");
  const ZEKConditionFunction of_behavior = condition("ZEKANXLightCondBehavior");
  // The pointer is null when an annotation has no type or family, as with the unknown type; then
  // no interface may match.
  const auto is = [](const IID* known, const IID& asked) { return known != nullptr && *known == asked; };
  for (int id = 1; id <= static_cast<int>(written.size()); ++id) {
    SCOPED_TRACE(testing::Message() << "type " << written[id - 1].type << ", " << written[id - 1].attribute_string);
    const ZEKBaseUnknown_var annotation = set[id];
    const ZEKIANXSemanticValidity_var validity(annotation);
    const IID *type = nullptr, *family = nullptr;
    validity->GetType(&type);
    validity->GetSuperType(&family);
    // Each annotation is asked for the types and families of all mappings, not just its own, so a
    // condition that says yes too often fails as well.
    for (const auto& mapping : ZEKANXTypeMappingToolbox::All()) {
      for (const IID* asked : {mapping.type, mapping.family}) {
        EXPECT_EQ(of_type(annotation, *asked), is(type, *asked) || is(family, *asked)) << "of type " << mapping.code;
      }
    }
    const std::vector<IID> valid = ValidInterfacesOf(validity);
    for (const auto& [asked, name] : modifiers) {
      // Skips the type and the family in the first two places, since the behavior condition covers
      // modifiers only. The size is tested first because begin() + 2 would be invalid for the
      // empty list of a type such as a text.
      const bool listed = valid.size() > 2 && std::find(valid.begin() + 2, valid.end(), asked) != valid.end();
      EXPECT_EQ(of_behavior(annotation, asked), listed) << name;
    }
  }
}

// Both conditions must hold: a surface profile is refused for the values 0, 2 and -1, and a
// flatness or a position of a surface is refused even with 1.
TEST(ShiftedProfile, IsOnlyOfferedByAProfileWhoseZoneIsUnequallyDisposed) {
  const auto offered = [](TypeCode::Value type, const std::string& behavior) {
    const WrittenSet set({{type, " ", "", "UnequallyDisposedTolZone='" + behavior + "'"}});
    return Answers<ZEKIANXShiftedProfileTolerance>(set[1]);
  };
  EXPECT_TRUE(offered(kProfileOfASurface, "1"));
  for (const char* behavior : {"0", "2", "-1"}) EXPECT_FALSE(offered(kProfileOfASurface, behavior)) << behavior;
  for (const auto type : {kFlatness, kPositionOfASurface}) EXPECT_FALSE(offered(type, "1")) << type;
}

}  // namespace
