// Every type of annotation is described, generated and rebuilt, and must then answer its own values through its own
// interfaces only: also after it has been written out once more.

#include <sstream>

#include "interfaces/dimension.h"
#include "interfaces/visualisation.h"
#include "suite/exact/exact_model.h"
#include "tests/module/annotation/answers.h"
#include "tests/support/light_model.h"

namespace {

using enum TypeCode::Value;

// One row of a Kind. The interface names are divided by blanks, and ExpectSurvives joins them to
// those of the Kind before it splits them.
struct Type {
  TypeCode::Value code;
  const char* interfaces;  ///< those that this type has beside the ones of its row
};

// Types that share one description and must all give the same values after the round trip. Only
// the interfaces may differ from type to type, by what Type adds.
struct Kind {
  std::vector<Type> types;
  // Has the type of the values of an exact annotation, so a tolerance, a dimension, a note and so
  // on fit in the same field. An empty {} describes a type without values of its own.
  decltype(exact::Annotation::values) described;
  std::string interfaces;
  // The expected text of ValuesOf without the link, which ExpectSurvives appends for every type.
  std::string values;
};

// Splits at any run of white space, so leading, doubled and closing blanks give no empty words. An
// empty Kind::interfaces joined to "RestrictedArea NOLRestrictedArea" thus yields two words, not
// three.
std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  return {std::istream_iterator<std::string>(in), {}};
}

// Supplies what the descriptions refer to by name: a datum, a frame that uses it, and the two
// geometry entries Top and Side. A description that names DatumA, FrameA, Top or Side relies on
// these spellings, so renaming one here means changing the tests as well.
exact::Set SetAround(const exact::Annotation& subject) {
  return {.annotations = {{.name = "DatumA", .type = kDatumSimple, .values = exact::Datum{.label = "A"}},
                          {.name = "FrameA", .type = kReferenceFrame, .values = exact::Frame{.datums = {"DatumA"}}},
                          subject},
          .ttrs = {{.name = "Top", .paths = {{1, 7}}}, {.name = "Side", .paths = {{1, 8}}}}};
}

// Checks each type of the Kind twice, with the same expectations for both passes. The subject is
// called "It" so that it can be found again by name in the rebuilt set, and it carries a link
// whose address contains ; and !, which also divide the fields of attribute strings.
void ExpectSurvives(const Kind& kind) {
  for (const Type& type : kind.types) {
    SCOPED_TRACE(type.code);
    ZEKBaseUnknown_var set = exact::Build(SetAround({.name = "It",
                                                     .type = type.code,
                                                     .values = kind.described,
                                                     .ttrs = {"Top", "Side"},
                                                     .web = {.urls = {"http://h:80/a;b!c^d#e"}}}));
    for (const char* pass : {"from the exact set", "from the light set"}) {
      SCOPED_TRACE(pass);
      const ZEKIANXLightSet_var rebuilt = RoundTrip(set);
      // Makes the second pass start from the result of the first. Anything that is read correctly
      // but written out differently by a light set shows up only there.
      set = rebuilt;
      const ZEKBaseUnknown_var light = Find(rebuilt, "It");
      // Leaves the whole function when the annotation is missing, as the checks below need it; the
      // remaining types of this Kind are then not tried.
      ASSERT_TRUE(light);
      // The match is exact apart from order: an interface that is offered but not listed fails as
      // much as one that is missing, and a name listed twice would fail too.
      EXPECT_THAT(InterfacesOf(light),
                  testing::UnorderedElementsAreArray(Words(kind.interfaces + " " + type.interfaces)));
      // The link comes last. For a type without values the blank is left out, so the expected text
      // is just "link=" and the address.
      EXPECT_EQ(ValuesOf(light), kind.values + (kind.values.empty() ? "" : " ") + "link=http://h:80/a;b!c^d#e");
    }
  }
}

// The closing blank matters: the tests append further names directly, and without it
// "ToleranceAuxFeatIndicator" and "Form" would become one word.
const char* const kOfEveryTolerance =
    "ToleranceZone NOLToleranceZone FreeState AssociatedBasicDim ThreadGeometrySpecification Reciprocity "
    "StatisticalTolerancing ProjectedToleranceZone MaterialCondition ToleranceAuxFeatIndicator ";

TEST(RoundTrip, FormTolerances) {
  ExpectSurvives({{{kStraightness, "Straightness"},
                   {kFlatness, "Flatness"},
                   {kCircularity, "Circularity"},
                   {kCylindricity, "Cylindricity"},
                   {kProfileOfAnyLine, "ProfileOfAnyLine"},
                   {kProfileOfASurface, "ProfileOfASurface"}},
                  exact::Tolerance{.value = 0.02,
                                   .zone = 3,
                                   .material_condition = 2,
                                   .free_state = 1,
                                   .statistical = true,
                                   .thread = 1,
                                   .unit_basis = {{25, 12.5}}},
                  std::string(kOfEveryTolerance) + "Form ToleranceUnitBasisValue",
                  "value=0.02 thread=1 statistical=1 zone=3 material=2 free=1 unit=25,12.5"});
}

// The shift is printed as its value followed by the three triples in the order described, so two
// swapped triples would be noticed. Only the two profile types appear, as no other type offers
// ShiftedProfileTolerance.
TEST(RoundTrip, UnequallyDisposedProfiles) {
  ExpectSurvives({{{kProfileOfAnyLine, "ProfileOfAnyLine"}, {kProfileOfASurface, "ProfileOfASurface"}},
                  exact::Tolerance{.value = 0.4, .shift = exact::Shift{-0.1, {1, 2, 3}, {4, 5, 6}, {7, 8, 9}}},
                  std::string(kOfEveryTolerance) + "Form ShiftedProfileTolerance",
                  "value=0.4 shifted=-0.1,1,2,3,4,5,6,7,8,9"});
}

// The projected zone is described with its length first but printed with it last: both points,
// then 30. The family, such as Orientation or RunOut, stands with each type because it differs
// between the rows, unlike Form above.
TEST(RoundTrip, TolerancesWithAReferenceFrame) {
  ExpectSurvives({{{kParallelism, "Orientation Parallelism"},
                   {kPerpendicularity, "Orientation Perpendicularity"},
                   {kAngularity, "Orientation Angularity"},
                   {kTruePosition, "Position TruePosition"},
                   {kPatternTruePos, "Position PatternTruePos"},
                   {kConcentricity, "Position Concentricity"},
                   {kSymmetry, "Position Symmetry"},
                   {kPositionOfAnyLine, "Position PositionOfAnyLine"},
                   {kPositionOfASurface, "Position PositionOfASurface"},
                   {kCircularRunOut, "RunOut CircularRunOut"},
                   {kTotalRunOut, "RunOut TotalRunOut"}},
                  exact::Tolerance{.value = 0.125,
                                   .frame = "FrameA",
                                   .zone = 4,
                                   .material_condition = 1,
                                   .reciprocity = true,
                                   .any_cross_section = true,
                                   .thread = 3,
                                   .individual_control = 2,
                                   .composite_value = 0.05,
                                   .composite_integer = 5,
                                   .projected = {.length = 30, .first = {1, 2, 3}, .second = {-4, 5, 6.5}}},
                  std::string(kOfEveryTolerance) + "AssociatedRefFrame IndividualElementControl CompositeTolerance",
                  "value=0.125 thread=3 reciprocity=1 section=1 individual=2 zone=4 material=1 composite=0.05 "
                  "composite-integer=5 projected=1,2,3,-4,5,6.5,30 frame=FrameA"});
}

// Shared by the semantic dimensions. DimensionPattern is not among them, because it depends on a
// pattern count being given.
const char* const kOfEveryDimension =
    "Dimension DimensionLimits NOLDimensionValues StatisticalTolerancing Independency EnvelopCondition ControledRadius "
    "AssociatedTextVisu FreeState ISOSizesModifiers NOLISOSizesModifiers ";

// The nominal value of 12 comes back as "third", after the lower and the upper limit. The standard
// and the general value share one text, joined by #, hence "ISO 286#f".
TEST(RoundTrip, Dimensions) {
  ExpectSurvives({{{kLinearDimension, "LinearDimension"},
                   {kAngularDimension, "AngularDimension"},
                   {kSecondLinearDim, "SecondLinearDim"},
                   {kChamferDimension, "ChamferDimension"},
                   {kOrientedLinearDimension, "OrientedLinearDimension"},
                   {kOrientedAngularDimension, "OrientedAngularDimension"}},
                  exact::Dimension{.lower = -0.02,
                                   .upper = 0.015,
                                   .nominal = 12,
                                   .limits_text = "H7",
                                   .standard = "ISO 286",
                                   .general_value = "f",
                                   .pattern = 4,
                                   .independency = true,
                                   .controlled_radius = true,
                                   .envelope = 2,
                                   .free_state = 1},
                  std::string(kOfEveryDimension) + "DimensionPattern",
                  "free=1 independency=1 radius=1 envelope=2 limits=-0.02,0.015 third=12 limits-text=H7 "
                  "standard=ISO 286#f pattern=4"});
  // This type keeps its limits and limits text but loses the other dimension interfaces, so
  // NonSemantic takes the place of the common list.
  ExpectSurvives({{{kNonSemanticDimension, "NonSemanticDimension"}},
                  exact::Dimension{.lower = -1, .upper = 2, .nominal = 40, .limits_text = "REF"},
                  "NonSemantic DimensionLimits NOLDimensionValues",
                  "limits=-1,2 third=40 limits-text=REF"});
  // Both limits equal the nominal 25. The references are given by name and must come back in the
  // same order; no pattern is described, so DimensionPattern is absent.
  ExpectSurvives({{{kBasicDim, "BasicDim"}},
                  exact::Dimension{.lower = 25, .upper = 25, .nominal = 25, .refers_to = {"DatumA", "FrameA"}},
                  kOfEveryDimension,
                  "limits=25,25 third=25 refers-to=[DatumA FrameA]"});
}

// The same datum type is described twice, as the plain and the torus size, and likewise the two
// forms of the projected extent, are separate values that must not be mistaken for one another.
TEST(RoundTrip, DatumsTargetsAndAreas) {
  const std::string of_datums = "Datum AssociatedBasicDim AssociatedTextVisu";
  const Type datum{kDatumSimple, "DatumSimple NOLDatumSimple ThreadGeometrySpecification"};
  const Type target{kDatumTarget, "DatumTarget NOLDatumTarget"};
  ExpectSurvives({{datum},
                  exact::Datum{.label = "B",
                               .datum_type = 2,
                               .thread = 1,
                               .contact = true,
                               .contact_feature = "Side",
                               .theoretical_size = true,
                               .projected_extent_in_frame = true},
                  of_datums,
                  "thread=1 datum-type=2 label=B contact=1 contact-feature=Side theoretical=1 extent-shown=1"});
  ExpectSurvives({{datum},
                  exact::Datum{.label = "C", .theoretical_size_torus = true, .projected_extent = true},
                  of_datums,
                  "label=C torus=1 extent=1"});
  // A rectangle is read back as form 3 with both sizes. The datum and the direction are
  // references, so they are printed by the names that SetAround gave them.
  ExpectSurvives({{target},
                  exact::Target{.label = "A1",
                                .datum = "DatumA",
                                .area = exact::Area::Rectangle,
                                .size = 4,
                                .second_size = 2.5,
                                .movable = true,
                                .movable_direction = "Top"},
                  of_datums,
                  "form=3 sizes=4,2.5 label=A1 datum=DatumA movable=1 direction=Top"});
  // The string has no place for the label of an area, which comes back as a blank.
  ExpectSurvives({{{kRestrictedArea, "RestrictedArea NOLRestrictedArea"}}, {}, "", "label= "});
}

TEST(RoundTrip, NotesAndSymbols) {
  // The text holds ;, ! and ^ as well as characters beyond ASCII, and all of them must return
  // unchanged instead of dividing the string.
  ExpectSurvives({{{kText, "Text SpecialText"}}, exact::Note{.text = "Ø8; 2×^!"}, "NonSemantic", "text=Ø8; 2×^!"});
  // The address of a flag note is a value of its own, beside the link that ExpectSurvives gives to
  // every subject; both must be present and distinct.
  ExpectSurvives({{{kFlagNote, "FlagNote"}}, exact::Note{.text = "F", .url = "own"}, "NonSemantic", "text=F url=own"});
  ExpectSurvives({{{kNoa, "Noa NOLNoa"}},
                  exact::Note{.text = "N", .trailing_text = "after"},
                  "NonSemantic",
                  "text=N trailing=after"});
  // The second text is absent, not empty. It leaves a hole in the numbering: "milled" remains
  // text3 and does not move up to text2.
  ExpectSurvives({{{kRoughness, "Roughness"}},
                  exact::Roughness{.first = 2, .second = 3, .texts = {"Ra 1.6", std::nullopt, "milled"}},
                  "NonSemantic",
                  "first=2 second=3 text1=Ra 1.6 text3=milled"});
  // Nothing but NonSemantic may be offered for these types, and the link is the only value that
  // they answer.
  ExpectSurvives({{{kWeld, ""},
                   {kNonSemanticTarget, ""},
                   {kNonSemanticDatum, ""},
                   {kNonSemanticGDT, ""},
                   {kCoordDim, ""},
                   {kEdgeOfUndefinedShape, ""},
                   {kTransitionSpecification, ""}},
                  {},
                  "NonSemantic",
                  ""});
}

// Subtype and status are asked for directly, as the expected texts above do not show them. The
// status of 3 differs from both subtypes, so the reused variable cannot pass the last check with
// its old content.
TEST(RoundTrip, SubTypeAndStatus) {
  for (const int subtype : {1, 2}) {
    const auto set = RoundTrip(exact::Build(SetAround(
        {.name = "It", .type = kLinearDimension, .values = exact::Dimension{.subtype = subtype}, .status = 3})));
    int answer = 0;
    EXPECT_EQ(ZEKINOLDimensionValues_var(Find(set, "It"))->GetSubType(&answer), S_OK);
    EXPECT_EQ(answer, subtype);
    EXPECT_EQ(ZEKIANXSemanticValidity_var(Find(set, "It"))->GetStatus(&answer), S_OK);
    EXPECT_EQ(answer, 3);
  }
}

}  // namespace
