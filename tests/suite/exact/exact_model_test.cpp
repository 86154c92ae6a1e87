/*
 * Builds small exact sets from descriptions and checks what the resulting objects answer through
 * their interfaces. A test looks an object up by its key with exact::Find and asks it for a
 * related object or a list, which NamesIn turns into plain names. DatumSystem supplies the
 * description that the relation test and the lifetime test share. The set must be held for as long
 * as its objects are asked about their relations, because these fail once it is released.
 */
#include "suite/exact/exact_model.h"

#include "interfaces/datum.h"
#include "interfaces/dimension.h"
#include "interfaces/set.h"
#include "interfaces/tolerance.h"
#include "platform/object/alias.h"
#include "platform/plm/document.h"
#include "suite/services/lists.h"
#include "tests/support/testing.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Keeps the order of the list, so an ElementsAre on the result checks the order as well as the
// content.
template <class List>
std::vector<std::string> NamesIn(const Ref<List>& list) {
  std::vector<std::string> names;
  for (const auto& item : ItemsOf(list)) names.push_back(ZEKIAlias_var(item)->GetAlias().ToUtf8());
  return names;
}

// States relations from one side and leaves the other for Build: A1 names its datum A, while A
// names no target. Unlisted belongs to the set but must not show up among its components.
exact::Set DatumSystem() {
  return {.annotations =
              {{.name = "A1", .type = TypeCode::kDatumTarget, .values = exact::Target{.label = "A1", .datum = "A"}},
               {.name = "A", .type = TypeCode::kDatumSimple, .values = exact::Datum{.label = "A"}, .ttrs = {"Face"}},
               {.name = "Frame", .type = TypeCode::kReferenceFrame, .values = exact::Frame{.datums = {"A"}}},
               {.name = "Position",
                .type = TypeCode::kTruePosition,
                .values = exact::Tolerance{.frame = "Frame", .projected = {.first_dimension = "Basic"}}},
               {.name = "Basic", .type = TypeCode::kBasicDim, .values = exact::Dimension{.refers_to = {"Position"}}},
               {.name = "Unlisted", .identity = {.listed = false}}},
          .ttrs = {{.name = "Face", .parts = {"Face"}}},
          .order_groups = {{"Position", "A"}}};
}

TEST(ExactModel, AnObjectAnswersItsOwnTypeAndFamilyAndNoOther) {
  const auto all = ZEKANXTypeMappingToolbox::All();
  for (const auto& own : all) {
    // Codes from kPoint up are built as geometries and the rest as annotations; captures and
    // attributes fit neither list.
    if (own.code == TypeCode::kCapture || own.code == TypeCode::kAttribute) continue;
    const ZEKBaseUnknown_var set =
        exact::Build(own.code >= TypeCode::kPoint ? exact::Set{.geometries = {{.name = "It", .type = own.code}}}
                                                  : exact::Set{.annotations = {{.name = "It", .type = own.code}}});
    const ZEKBaseUnknown_var object = exact::Find(set, "It");
    for (const auto& other : all) {
      SCOPED_TRACE(testing::Message() << "a " << own.code << " asked for " << other.code);
      EXPECT_EQ(Answers(object, *other.type), other.code == own.code);
      // Families are compared by value, since types of different codes can share one.
      EXPECT_EQ(Answers(object, *other.family), *other.family == *own.family);
    }
  }
}

TEST(ExactModel, FillsInTheOtherSideOfEachRelation) {
  const ZEKBaseUnknown_var set = exact::Build(DatumSystem());
  ZEKIANXList_var list;
  ZEKIANXDatumSimple_var(exact::Find(set, "A"))->GetDatumTargets(list.Out());
  EXPECT_THAT(NamesIn(list), ElementsAre("A1"));
  ZEKIANXAssociatedBasicDim_var(exact::Find(set, "Position"))->GetBasicDimensions(list.Out());
  EXPECT_THAT(NamesIn(list), ElementsAre("Basic"));
  ZEKIANXOrderGroup_var(exact::Find(set, "A"))->GetGroupComponents(list.Out());
  EXPECT_THAT(NamesIn(list), ElementsAre("Position", "A"));
  ZEKINOLSet_var(set)->GetComponents(list.Out(), 0);
  // The components come in the order of the description, without Unlisted.
  EXPECT_THAT(NamesIn(list), ElementsAre("A1", "A", "Frame", "Position", "Basic"));
}

TEST(ExactModel, DroppingTheSetFreesItsObjectsAndASurvivorAnswersFailures) {
  ZEKBaseUnknown_var set = exact::Build(DatumSystem());
  // This reference keeps A1 alive but neither its set nor its datum; the weak one below only
  // watches A.
  const ZEKIANXDatumTarget_var survivor(exact::Find(set, "A1"));
  const Weak<> datum = ObjectOf(exact::Find(set, "A"));
  set = nullptr;

  EXPECT_EQ(datum.Get(), nullptr);
  ZEKIANXDatumSimple_var gone;
  EXPECT_EQ(survivor->GetDatum(gone.Out()), E_FAIL);
  ZEKIANXSet_var owner;
  EXPECT_EQ(ZEKIANX_var(survivor)->GetSet(owner.Out()), E_FAIL);
  EXPECT_EQ(DocumentOf(survivor), nullptr);
}

// Cut names Plane and itself as the views of its section. Plane comes first and gives Two, then
// Cut adds One, and its own Two is skipped as already listed, hence "Two", "One".
TEST(ExactModel, ASectionListsEachAnnotationOfItsViewsOnceEvenInACycle) {
  const ZEKBaseUnknown_var set = exact::Build(
      {.annotations = {{.name = "One"}, {.name = "Two"}},
       .views = {{.name = "Cut", .annotations = {"One", "Two"}, .section = exact::Section{.views = {"Plane", "Cut"}}},
                 {.name = "Plane", .annotations = {"Two"}}}});
  ZEKIANXList_var list;
  ZEKIANXView_var(exact::Find(set, "Cut"))->GetComponents(list.Out());
  EXPECT_THAT(NamesIn(list), ElementsAre("Two", "One"));
}

TEST(ExactModel, RefusesAFaultyDescriptionAndSaysWhy) {
  const struct {
    exact::Set description;
    const char* reason;
  } cases[] = {
      {{.annotations = {{.name = "Note", .ttrs = {"Fase"}}}, .ttrs = {{.name = "Face"}}},
       "no object goes by the key \"Fase\""},
      {{.annotations = {{.name = "Top"}}, .views = {{.name = "Top"}}}, "two objects go by the key \"Top\""},
      {{.annotations = {{.name = "Flat", .type = TypeCode::kFlatness, .values = exact::Dimension{}}}},
       "the values do not go with the type of \"Flat\""},
  };
  // Each case gets a fresh capture, so exactly one line must be logged for it, and Build must
  // return null.
  for (const auto& [description, reason] : cases) {
    const LogCapture log;
    EXPECT_FALSE(exact::Build(description));
    EXPECT_THAT(log.Lines(), ElementsAre(HasSubstr(reason)));
  }
}

}  // namespace
