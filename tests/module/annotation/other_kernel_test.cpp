// What the stand-in kernel never does, but another may: name an associated text, keep ids that lead nowhere, and fail.

#include "interfaces/datum.h"
#include "interfaces/dimension.h"
#include "interfaces/light_annotation.h"
#include "interfaces/text.h"
#include "interfaces/tolerance.h"
#include "interfaces/visualisation.h"
#include "platform/object/object.h"
#include "tests/module/annotation/answers.h"

namespace {

using enum TypeCode::Value;

/// Every operation that it does not list fails.
class ForeignAnnotation : public Object<ZEKIANXLight, ZEKIANXLightAnnotation> {
 public:
  // Keeps the set itself rather than the WrittenSet, because GetLightSet has to hand out the set
  // in which the ids of this annotation are looked up.
  ForeignAnnotation(TypeCode::Value type, const WrittenSet& set) : type_(type), set_(set.Set()) {}

  // Borrows the class name of a light annotation. The tests reach the other interfaces through it,
  // since the class itself implements two only.
  ZEKMetaClass* GetMetaObject() const override { return qrv::internal::fct_FindMetaObject("ZEKANXLightANX"); }
  HRESULT GetType(unsigned short* code) override { return Give(type_, code); }
  HRESULT GetLightSet(ZEKIANXLightSet** set) override { return GiveInterface(set_, set); }
  HRESULT GetAssociatedTextId(int* id) override { return Give(text_id, id); }
  HRESULT GetBasicDimANXIds(ZEKRawCollint& ids) override { return Give(related_ids, &ids); }
  // Both getters answer from the same collection, so a single list with a gap can be put to the
  // group and to the special text.
  HRESULT GetGroupComponents(const ZEKLightCollection** members) override { return Give(&objects, members); }
  HRESULT GetAssociatedComponents(const ZEKLightCollection** targets) override { return Give(&objects, targets); }

  // With -1 the annotation names no text: GetAssociatedText then answers E_FAIL, not the
  // E_UNEXPECTED that a wrong id gets.
  int text_id = -1;
  ZEKRawCollint related_ids;
  ZEKLightCollection objects;

 private:
  TypeCode::Value type_;
  ZEKIANXLightSet_var set_;
};

class OtherKernel : public testing::Test {
 protected:
  Ref<ForeignAnnotation> Annotation(TypeCode::Value type) const { return Make<ForeignAnnotation>(type, set_); }

  // Ids count from 1 in the order written: the text is 1 and shows as "a1", the basic dimension is
  // 2 and shows as "a2".
  const WrittenSet set_{{{kText}, {kBasicDim}}};
};

TEST_F(OtherKernel, AnAssociatedTextIsResolvedAndOnlyAWrongIdIsReported) {
  const auto datum = Annotation(kDatumSimple);
  const ZEKIANXAssociatedTextVisu_var shown{datum};
  ZEKIANXText_var text;
  EXPECT_EQ(shown->GetAssociatedText(text.Out()), E_FAIL);
  datum->text_id = 1;
  EXPECT_EQ(shown->GetAssociatedText(text.Out()), S_OK);
  EXPECT_EQ(LightNameOf(text), "a1");
  // Id 2 exists but is a basic dimension, not a text, and 99 is not in the set. The capture is
  // made anew for each id, so each must cause exactly one message.
  for (const int id : {2, 99}) {
    const LogCapture log;
    datum->text_id = id;
    EXPECT_EQ(shown->GetAssociatedText(text.Out()), E_UNEXPECTED);
    EXPECT_EQ(log.Count(), 1);
  }
}

TEST_F(OtherKernel, IdsThatLeadNowhereAreReportedAndLeftOut) {
  const auto tolerance = Annotation(kFlatness);
  // Only 2 leads to an annotation. 0 and 99 are dropped with one message each, which makes the two
  // counted below, and the call still succeeds.
  tolerance->related_ids = {0, 2, 99};
  const LogCapture log;
  ZEKIANXList_var list;
  EXPECT_EQ(ZEKIANXAssociatedBasicDim_var(tolerance)->GetBasicDimensions(list.Out()), S_OK);
  EXPECT_EQ(NamesOf(list), "a2");
  EXPECT_EQ(log.Count("ZEKEANXLightModelItf"), 2);
}

TEST_F(OtherKernel, AGapIsPassedOverInAGroupButFailsASpecialText) {
  const auto text = Annotation(kText);
  // The text comes last although its id is 1, so "a2 a1" also shows that the order is that of the
  // collection, not of the ids.
  text->objects = {set_[2], nullptr, set_[1]};
  ZEKIANXList_var list;
  EXPECT_EQ(ZEKIANXOrderGroup_var(text)->GetGroupComponents(list.Out()), S_OK);
  EXPECT_EQ(NamesOf(list), "a2 a1");
  // The list still holds "a2 a1" from the call before. A failure must empty it, not leave the old
  // members to the caller.
  EXPECT_EQ(ZEKIANXSpecialText_var(text)->GetAssociatedComponents(list.InOut()), E_FAIL);
  EXPECT_FALSE(list);
}

TEST_F(OtherKernel, ItsFailuresAreReported) {
  const LogCapture log;
  // Starts at 1 so that the 0 expected below can only come from GetContact, which clears the flag
  // even though it fails.
  ZEKBoolean flag = 1;
  int value = 0;
  ZEKBaseUnknown_var feature;
  ZEKListValZEKBaseUnknown_var features;
  EXPECT_THAT((std::vector{ZEKIANXDatumSimple_var(Annotation(kDatumSimple))->GetContact(&flag),
                           ZEKINOLDatumSimple_var(Annotation(kDatumSimple))->GetExtCG(features),
                           ZEKIANXFreeState_var(Annotation(kLinearDimension))->GetFreeState(&value),
                           ZEKIANXISOSizesModifiers_var(Annotation(kLinearDimension))->GetAllModifiers(features),
                           ZEKIANXToleranceAuxFeatIndicator_var(Annotation(kFlatness))->GetCollectionPlaneDF(feature)}),
              testing::Each(E_UNEXPECTED));
  EXPECT_EQ(flag, 0);
  EXPECT_FALSE(Answers<ZEKIANXShiftedProfileTolerance>(Annotation(kProfileOfAnyLine)));
  // The five getters and the query for the shifted profile make six: a condition that cannot read
  // its annotation reports this too, and then answers no.
  EXPECT_EQ(log.Count("BOOL IS FALSE"), 6);
}

TEST_F(OtherKernel, AnAnnotationWithoutAStringHasTheInitialValues) {
  EXPECT_EQ(ValuesOf(Annotation(kFlatness)->GetImpl()), "zone=1 free=-1");
  wchar_t* text = nullptr;
  int value = 0;
  EXPECT_EQ(ZEKIANXNoa_var(Annotation(kNoa))->GetTrailingText(&text), E_FAIL);
  EXPECT_EQ(ZEKIANXRoughness_var(Annotation(kRoughness))->GetSecondInteger(&value), E_FAIL);
  // An index out of range is no failure here: the call succeeds and the text stays null, whereas
  // the missing trailing text and second integer answer E_FAIL.
  EXPECT_EQ(ZEKIANXRoughness_var(Annotation(kRoughness))->GetText(-1, &text), S_OK);
  EXPECT_EQ(text, nullptr);
}

}  // namespace
