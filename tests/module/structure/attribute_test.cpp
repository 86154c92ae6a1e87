/*
 * Reads one attribute back from a rebuilt light set, through its own interface and through that of
 * an annotation.
 */
#include "tests/module/structure/listed.h"

namespace {

using testing::ElementsAre;

struct Attribute : testing::Test {
  // No TTRS has the id 99, so it drops out and 3, 1 remain, in the order written.
  const ZEKIANXLightSet_var set = Rebuild({
      .ttrs = Several("TTRS", 3),
      .attributes = Element("ANXAttribute", {.name = "Thread", .attributes = "Categ='5'"}, "<TTRS>3 99 1</TTRS>"),
  });
  const ZEKIANXAttribute_var attribute = Find(set, "Thread");
};

TEST_F(Attribute, ItsCategoryFillsTheWholeOutputAndCanBeChanged) {
  // All bits start set, so a getter that wrote just the low 16 would be noticed.
  unsigned int category = ~0U;
  EXPECT_EQ(attribute->GetCategory(&category), S_OK);
  EXPECT_EQ(category, 5U);
  EXPECT_EQ(attribute->SetCategory(65535), S_OK);
  EXPECT_EQ(attribute->GetCategory(&category), S_OK);
  EXPECT_EQ(category, 65535U);
  EXPECT_EQ(attribute->GetCategory(nullptr), E_INVALIDARG);
}

TEST_F(Attribute, ItsTtrsGoAheadOfAGivenListWhichAnswersAFailure) {
  auto ttrs = ListOf<ZEKITTRSList>({Find(set, "TTRS.2")});
  // The call fails when a list is given, yet TTRS.3 and TTRS.1 have been put in front of its
  // entry.
  EXPECT_EQ(attribute->GetTTRSList(ttrs.InOut()), E_FAIL);
  EXPECT_THAT(NamesIn(ttrs), ElementsAre("TTRS.3", "TTRS.1", "TTRS.2"));
}

TEST_F(Attribute, PassesForAnAnnotationOfItsSet) {
  const ZEKIANX_var annotation = attribute;
  EXPECT_THAT(Listed(annotation, &ZEKIANX::GetTTRSList), ElementsAre("TTRS.3", "TTRS.1"));
  ZEKIANXSet_var owner;
  EXPECT_EQ(annotation->GetSet(owner.Out()), S_OK);
  EXPECT_TRUE(ZEKComCmp(owner, set));
  int count = 0;
  EXPECT_EQ(annotation->GetURLCount(&count), E_NOTIMPL);
}

}  // namespace
