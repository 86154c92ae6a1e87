/*
 * Drives the extractors that turn links between objects into positions in the lists of exported
 * objects that the caller passes. Positions count from 1 in the order of that list, not of the
 * model, which is why the tests export in a shuffled order and leave some objects out. A linked
 * object that is not in the list is given as 0, skipped or reported as a failure, depending on the
 * extractor, and the tests pin down which. The last tests cover path identifiers, texts with fixed
 * places and the parallel lists of failures.
 */
#include "interfaces/datum.h"
#include "interfaces/dimension.h"
#include "interfaces/failure.h"
#include "interfaces/light_object.h"
#include "platform/visu/path.h"
#include "suite/services/components.h"
#include "suite/services/lists.h"
#include "tests/module/generator/model_builder_fixture.h"

namespace {

using Positions = ZEKRawCollint;

/// A member of an order group, which counts how often the group is asked.
struct Member : Object<ZEKIANXComponent, ZEKIANXOrderGroup> {
  // Shared by the members of one group and owned by the test, so it has to outlive the calls made
  // on them. The pointers own nothing; the fixture keeps the members alive.
  struct Group {
    std::vector<ZEKBaseUnknown*> members;
    int asked = 0;
  };
  // Members join in the order in which they are constructed, which sets the order of the group
  // whatever the order of export.
  explicit Member(Group* own) : group(own) { group->members.push_back(GetImpl()); }
  HRESULT GetGroupComponents(ZEKIANXList** list, int /*mode*/) override {
    ++group->asked;
    return GiveInterface(ListOf<ZEKIANXList>(group->members), list);
  }
  Group* group;
};

TEST_F(ModelBuilder, AnExactMemberListsItsPredecessorsAndALightOneTheWholeGroup) {
  Member::Group group;
  Member::Group other;
  ZEKBaseUnknown* const first = A<Member>(&group);
  ZEKBaseUnknown* const unexported = A<Member>(&group);
  ZEKBaseUnknown* const third = A<Member>(&group);
  ZEKBaseUnknown* const light = A<Implements<Member, ZEKIANXLight>>(&group);
  ZEKBaseUnknown* const other_first = A<Member>(&other);
  ZEKBaseUnknown* const other_second = A<Member>(&other);
  ZEKBaseUnknown* const loner = A<ZEKObject>();
  // Gives the positions third 1, other_second 2, loner 3, first 4, other_first 5 and light 6.
  const ZEKRawCollPV exported{third, other_second, loner, first, other_first, light};

  // The predecessors of third are first, at 4, and unexported, which gives 0 and so keeps its
  // place. A member without predecessors succeeds with an empty list, whereas an object without a
  // group, one that is not exported and null all fail.
  const struct {
    ZEKBaseUnknown* object;
    Positions positions;
    HRESULT result = S_OK;
  } cases[] = {{third, {4, 0}},   {other_second, {5}}, {loner, {}, E_FAIL},      {first, {}},
               {other_first, {}}, {third, {4, 0}},     {unexported, {}, E_FAIL}, {nullptr, {}, E_FAIL}};
  // One cache serves all the cases. third is looked up twice and two other members of its group
  // once each, yet the group is asked a single time.
  OrderGroupCache cache;
  for (const auto& c : cases) {
    Positions positions;
    EXPECT_EQ(builder_.ExtractGroup(c.object, exported, positions, cache), c.result);
    EXPECT_EQ(positions, c.positions);
  }
  EXPECT_EQ(group.asked, 1);
  EXPECT_EQ(other.asked, 1);

  Positions positions;
  // A light member gets the whole group in group order, itself included: first 4, unexported 0,
  // third 1, light 6.
  EXPECT_EQ(builder_.ExtractGroup(light, exported, positions, cache), S_OK);
  EXPECT_EQ(positions, (Positions{4, 0, 1, 6}));
}

TEST_F(ModelBuilder, ASpecialTextListsTheExportedComponentsThatItPointsTo) {
  Build({.annotations = {{.name = "Text", .values = exact::Note{.points_to = {"A", "Left out", "B"}}},
                         {.name = "A"},
                         {.name = "B"},
                         {.name = "Left out"}}});
  ZEKUnicodeString text;
  // With B at 1, Text at 2 and A at 3, the links A, Left out, B become 3 and 1. The component that
  // is not exported is dropped without a 0, and each position is followed by a space.
  EXPECT_EQ(builder_.ExtractAssociated(The("Text"), Exported({"B", "Text", "A"}), text), S_OK);
  // A points to nothing, so this call succeeds and leaves the text of the previous one as it was.
  EXPECT_EQ(builder_.ExtractAssociated(The("A"), Exported({"B", "Text", "A"}), text), S_OK);
  EXPECT_EQ(text, "3 1 ");
}

TEST_F(ModelBuilder, FollowsBasicDimensionsBothWaysAndReportsOnlyAMissingDimension) {
  const auto basic = [](const char* name, exact::Links refers_to) {
    return exact::Annotation{
        .name = name, .type = TypeCode::kBasicDim, .values = exact::Dimension{.refers_to = std::move(refers_to)}};
  };
  Build({.annotations = {{.name = "Position", .type = TypeCode::kTruePosition},
                         basic("X", {"Axis", "Position"}),
                         basic("Y", {"Position"})},
         .geometries = {{.name = "Axis"}}});
  const ZEKRawCollPV annotations = Exported({"Position", "X"});

  // The calls append to one list. X refers to Position, which adds 1, while its link to Axis adds
  // nothing as that is a geometry; Axis and Position are both pointed to by X, which adds 2 twice.
  // Y also points to Position but is not exported, and is passed over here.
  Positions positions;
  EXPECT_EQ(builder_.ExtractANXFromBasicDim(The("X"), annotations, positions), S_OK);
  EXPECT_EQ(builder_.ExtractPointingANX(The("Axis"), annotations, positions), S_OK);
  EXPECT_EQ(builder_.ExtractPointingANX(The("Position"), annotations, positions), S_OK);
  EXPECT_EQ(builder_.ExtractPointingANX(set_, annotations, positions), E_FAIL);
  EXPECT_EQ(builder_.ExtractBasicDimFromANX(set_, annotations, positions), S_OK);
  EXPECT_EQ(positions, (Positions{1, 2, 2}));

  // In the other direction the missing Y is logged as one failed check, but the call still
  // succeeds and gives the 2 for X.
  const LogCapture log;
  positions = {};
  EXPECT_EQ(builder_.ExtractBasicDimFromANX(The("Position"), annotations, positions), S_OK);
  EXPECT_EQ(positions, Positions{2});
  EXPECT_EQ(log.Count("BOOL IS FALSE"), 1);
  EXPECT_EQ(builder_.ExtractBasicDimFromANX(A<Object<ZEKIANXAssociatedBasicDim>>(), annotations, positions),
            E_UNEXPECTED);
}

TEST_F(ModelBuilder, ReportsAndSkipsUnexportedGeometriesAndFeatures) {
  Build({.annotations = {{.name = "Datum",
                          .type = TypeCode::kDatumSimple,
                          .values = exact::Datum{.geometries = {"P", "Q", "R"}},
                          .complementary_features = {"F", "G"}},
                         {.name = "F"},
                         {.name = "G"}},
         .geometries = {{.name = "P"}, {.name = "Q"}, {.name = "R"}}});
  const LogCapture log;
  Positions geometries;
  Positions features;
  // P is at 2 and R at 1, given in the order of the datum's own links. Q is logged and left out,
  // and so is F in the next call, which makes two entries.
  EXPECT_EQ(builder_.ExtractExtCG(The("Datum"), Exported({"R", "P"}), geometries), S_OK);
  EXPECT_EQ(builder_.ExtractComplementaryFeatures(The("Datum"), Exported({"Datum", "G"}), features), S_OK);
  EXPECT_EQ(geometries, (Positions{2, 1}));
  EXPECT_EQ(features, Positions{2});
  EXPECT_EQ(log.Count("BOOL IS FALSE"), 2);
  // An empty list of exported annotations is an error of its own and not a case of every feature
  // being skipped.
  EXPECT_EQ(builder_.ExtractComplementaryFeatures(The("Datum"), {}, features), E_UNEXPECTED);
}

TEST_F(ModelBuilder, ALinkedTtrsIsAbsentExportedOrAFailure) {
  using Builder = ZEKANXLightModelBuilderBase;
  Build({.annotations = {{.name = "Datum",
                          .type = TypeCode::kDatumSimple,
                          .values = exact::Datum{.contact = true, .contact_feature = "Face"}},
                         {.name = "Plain datum", .type = TypeCode::kDatumSimple},
                         {.name = "Target",
                          .type = TypeCode::kDatumTarget,
                          .values = exact::Target{.movable = true, .movable_direction = "Face"}},
                         {.name = "Plain target", .type = TypeCode::kDatumTarget}},
         .ttrs = {{.name = "Face"}, {.name = "Other"}},
         .geometries = {{.name = "Cylinder", .type = TypeCode::kExtendedCylinder, .reference_plane = "Face"},
                        {.name = "Plain cylinder", .type = TypeCode::kExtendedCylinder}}});
  // The three extractors share one signature, so a pointer to member lets the same checks run on
  // each of them.
  const struct {
    HRESULT (Builder::*extract)(ZEKBaseUnknown*, const ZEKRawCollPV&, int&) const;
    const char* linked;
    const char* plain;
  } cases[] = {{&Builder::ExtractContactFeature, "Datum", "Plain datum"},
               {&Builder::ExtractMovableDirection, "Target", "Plain target"},
               {&Builder::ExtractRefPlane, "Cylinder", "Plain cylinder"}};
  for (const auto& c : cases) {
    const auto extract = [&](const char* name, const ZEKRawCollPV& ttrs) {
      // Starts at 99 because both 0 and -1 have a meaning: -1 stands for no link, and 0 comes with
      // the failure when the linked object is not exported.
      int position = 99;
      const HRESULT result = (builder_.*c.extract)(The(name), ttrs, position);
      return std::pair(result, position);
    };
    SCOPED_TRACE(c.linked);
    EXPECT_EQ(extract(c.linked, Exported({"Other", "Face"})), std::pair(S_OK, 2));
    EXPECT_EQ(extract(c.plain, Exported({"Other", "Face"})), std::pair(S_OK, -1));
    const LogCapture log;
    EXPECT_EQ(extract(c.linked, Exported({"Other"})), std::pair(E_UNEXPECTED, 0));
    EXPECT_EQ(log.Count(), 1);
  }
}

TEST_F(ModelBuilder, FindsAReferenceFrameAndItsAxisSystem) {
  Build({.annotations =
             {{.name = "Position", .type = TypeCode::kTruePosition, .values = exact::Tolerance{.frame = "A|B"}},
              {.name = "Free", .type = TypeCode::kTruePosition},
              {.name = "A|B", .type = TypeCode::kReferenceFrame, .values = exact::Frame{.axis_system = "Axes"}}},
         .ttrs = {{.name = "Axes"}, {.name = "Other"}}});
  // An annotation without a frame leaves the position as the caller set it, while a frame that is
  // not in the list sets it to 0. Callers therefore have to preset the position to tell the two
  // apart.
  int position = 99;
  builder_.ExtractRefFrame(The("Free"), Exported({"Free", "A|B"}), &position);
  EXPECT_EQ(position, 99);
  builder_.ExtractRefFrame(The("Position"), Exported({"Free", "A|B"}), &position);
  EXPECT_EQ(position, 2);
  builder_.ExtractRefFrame(The("Position"), {}, &position);
  EXPECT_EQ(position, 0);

  // Axes is second in the list, so the first call replaces the text with 2. An empty list is
  // accepted, a list that lacks the axis system is a failure, and the text is still 2 after both.
  ZEKUnicodeString text = "replaced";
  EXPECT_EQ(builder_.ExtractAxisSystem(The("A|B"), Exported({"Other", "Axes"}), text), S_OK);
  EXPECT_EQ(builder_.ExtractAxisSystem(The("A|B"), {}, text), S_OK);
  const LogCapture log;
  EXPECT_EQ(builder_.ExtractAxisSystem(The("A|B"), Exported({"Other"}), text), E_UNEXPECTED);
  EXPECT_EQ(text, "2");
}

TEST_F(ModelBuilder, GeometricPathsNeedTheComponentThatACopyShares) {
  Build({.ttrs = {{.name = "Face", .paths = {{1, 7}}}, {.name = "Far", .linked_paths = {{5, {2, 9}}}}}});
  ZEKListValZEKBaseUnknown_var elements;
  ZEKITTRS_var(The("Face"))->GetComponents(elements);
  const ZEKIRGE_var rge{elements[1]};
  ZEKPathElement set_path{set_};

  // Hides the component before late is constructed, so that late has to do without it. builder_
  // was constructed with the fixture and already holds it, which is why assigning builder_ to late
  // makes the same calls work while the component is still hidden.
  const ScopedComponent none(ComponentName(kGeomPathIdServices), nullptr);
  ZEKANXLightModelBuilderBase late;
  OwnedCollection<Positions> paths;
  Positions ids;
  EXPECT_EQ(late.ExtractGeomPathId(rge, &set_path, &paths), E_FAIL);
  EXPECT_EQ(late.ExtractGeomPathId(&set_path, ids), E_FAIL);
  late = builder_;
  ASSERT_EQ(late.ExtractGeomPathId(rge, &set_path, &paths), S_OK);
  ASSERT_EQ(paths.Size(), 1);
  EXPECT_EQ(*paths.At<Positions>(1), (Positions{1, 7}));

  Texts relations;
  Texts external_paths;
  EXPECT_EQ(late.ExtractRelIdAndExtGeomPathId(ZEKITTRS_var(The("Far")), relations, external_paths), S_OK);
  EXPECT_EQ(relations, Texts{"5"});
  EXPECT_EQ(external_paths.Size(), 1);
}

TEST_F(ModelBuilder, SizeModifiersComeAsTwoTextsUpperLimitFirst) {
  Build({.annotations = {{.name = "Size",
                          .type = TypeCode::kLinearDimension,
                          .values = exact::Dimension{.upper_modifiers = {"A", "B"}, .lower_modifiers = {"B", "C"}}},
                         {.name = "A"},
                         {.name = "B"},
                         {.name = "C"}}});
  Texts texts;
  EXPECT_EQ(builder_.ExtractISOSizesModifiers(set_, Exported({"A"}), texts), S_OK);
  const LogCapture log;
  EXPECT_EQ(builder_.ExtractISOSizesModifiers(The("Size"), {}, texts), E_UNEXPECTED);
  // B is at 1 and A at 3, so the upper modifiers A, B give 3 1. Of the lower ones, B gives 1 and
  // the missing C leaves just the separator behind it. The call still succeeds.
  EXPECT_EQ(builder_.ExtractISOSizesModifiers(The("Size"), Exported({"B", "Size", "A"}), texts), S_OK);
  EXPECT_EQ(texts, (Texts{"3 1", "1 "}));
  EXPECT_EQ(log.Count("BOOL IS FALSE"), 2);
}

TEST_F(ModelBuilder, AuxiliaryFeaturesKeepTheirFivePlaces) {
  // The second of the five places is a geometry and is looked up in the second list; the other
  // four are annotations and are looked up in the first.
  const auto tolerance = [](const char* name, exact::AuxiliaryFeatures features) {
    return exact::Annotation{
        .name = name, .type = TypeCode::kParallelism, .values = exact::Tolerance{.auxiliary = std::move(features)}};
  };
  Build({.annotations = {tolerance("Full", {"A", "Plane", "B", "C", "D"}),
                         tolerance("Sparse", {.orientation_geometry = "Plane", .collection_plane = "D"}),
                         {.name = "A"},
                         {.name = "B"},
                         {.name = "C"},
                         {.name = "D"}},
         .geometries = {{.name = "Plane"}}});
  Texts texts;
  // Plane is 1 in its own list, while A to D are 2 to 5 because Full itself takes the first
  // position.
  builder_.ExtractAuxiliaryFeatures(The("Full"), Exported({"Full", "A", "B", "C", "D"}), Exported({"Plane"}), texts);
  EXPECT_EQ(texts, (Texts{"2", "1", "3", "4", "5"}));
  texts = {};
  // D is linked but no annotation is exported, so its place holds 0. Places without a link stay in
  // the list, so that the index still tells which feature is meant.
  builder_.ExtractAuxiliaryFeatures(The("Sparse"), {}, Exported({"Plane"}), texts);
  EXPECT_EQ(texts, (Texts{"", "1", "", "", "0"}));
  const LogCapture log;
  EXPECT_EQ(builder_.ExtractAuxiliaryFeatures(The("Full"), {}, {}, texts), E_UNEXPECTED);
}

TEST_F(ModelBuilder, FailureListsStayParallel) {
  // Has a description but does not override the getter for its criticity, so it is listed with 0
  // in place of one.
  struct Unrated : Object<ZEKI3VKFailureComponent> {
    HRESULT GetDescription(ZEKUnicodeString& description) override { return Give("Unrated", &description); }
  };
  struct Publisher : Object<ZEKI3QRFailurePublisher> {
    HRESULT GetFailureComponents(ZEKListValZEKI3VKFailureComponent_var& failures) override {
      // The null entry and the component without a description have to be dropped from both lists
      // at once; dropping them from one would shift the pairs after them.
      failures = {nullptr, Make<Object<ZEKI3VKFailureComponent>>(), Make<Unrated>()};
      return S_OK;
    }
  };
  Build({.annotations = {{.name = "Broken", .failures = {{"No datum", 2}, {"No face", 1}}}}});
  Texts descriptions;
  Texts criticities;
  EXPECT_EQ(builder_.ExtractFailures(The("Broken"), descriptions, criticities), S_OK);
  EXPECT_EQ(std::pair(descriptions, criticities), std::pair(Texts{"No datum", "No face"}, Texts{"2", "1"}));

  const LogCapture log;
  // The lists still hold the failures of Broken, so the single entry expected below shows that the
  // extractor replaces them and does not append.
  EXPECT_EQ(builder_.ExtractFailures(A<Publisher>(), descriptions, criticities), S_OK);
  EXPECT_EQ(std::pair(descriptions, criticities), std::pair(Texts{"Unrated"}, Texts{"0"}));
  EXPECT_EQ(log.Count(), 3);
  EXPECT_EQ(builder_.ExtractFailures(A<Object<ZEKI3QRFailurePublisher>>(), descriptions, criticities), E_UNEXPECTED);
}

}  // namespace
