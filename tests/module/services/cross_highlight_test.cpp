/*
 * Checks which objects are highlighted along with a selection, in both directions: from an
 * annotation to its faces and to the annotations it refers to, and from a picked face back to the
 * annotations standing on it. The shared test class builds an exact set, turns it into a light set
 * in the car's shape and offers short ways to select an object or pick a face. Some tests go
 * through Related, which runs the highlighter and returns leaf names; others call single hooks to
 * reach cycles and errors.
 */
#include "interfaces/light_geometry.h"
#include "platform/foundation/number_text.h"
#include "platform/visu/frame.h"
#include "platform/visu/shown_object.h"
#include "suite/exact/exact_model.h"
#include "suite/services/components.h"
#include "suite/services/cross_highlight_adapt.h"
#include "tests/support/assembly.h"
#include "tests/support/light_model.h"

namespace {

using Names = std::vector<std::string>;
using Paths = ZEKListValZEKBaseUnknown_var;

/// The name of each path's leaf; for a geometric element, the ids of its own path.
Names LeavesOf(const Paths& paths) {
  Names names;
  for (const ZEKBaseUnknown_var& path : paths) {
    ZEKBaseUnknown* leaf = ZEKSysDynamicCast<ZEKPathElement>(path)->GetLeaf();
    ZEKRawCollPV ids;
    if (const ZEKIANXLightRGE_var element{leaf}) element->GetGeomPathIds(ids);
    // Collections count from 1 and the first id path alone is printed, so a leaf on {1, 7} reads
    // "1 7". A leaf without ids falls back on its light name.
    names.push_back(ids.IsEmpty() ? LightNameOf(leaf)
                                  : JoinNumbers(*ids.At<ZEKRawCollint>(1), Blanks::Between).ToUtf8());
  }
  return names;
}

// The annotation "Hidden" stands on the same Top as "Parallelism" and "Deburr"; with this flag set
// on its representation, the expected results leave it out.
Ref<ZEKRep> HiddenRep() {
  Ref<ZEKRep> rep = Make<ZEK3DBagRep>();
  rep->SetFlag(true);
  return rep;
}

/// A path whose leaf has no father, as a host's paths may have.
struct Fatherless : ZEKPathElement {
  explicit Fatherless(const ZEKPathElement& path) : ZEKPathElement(path) {}
  ZEKBaseUnknown* NextFatherElement() override { return nullptr; }
};

/// A light set in the car's shape. "Axis" and "Mid" each stand on a geometry that represents the other.
struct CrossHighlight : testing::Test, Assembly {
  CrossHighlight() {
    // The relation must exist before the set is built, since its id goes into the linked path of
    // "Rim": face 90 is then reached through the front wheel's shape and not the car's own.
    const unsigned int to_wheel = Relate({front, wheel_instance, wheel_shape_instance});
    exact_set = exact::Build({
        .annotations = {{.name = "Datum A",
                         .type = TypeCode::kDatumSimple,
                         .values = exact::Datum{.label = "A"},
                         .ttrs = {"Base"}},
                        {.name = "A1",
                         .type = TypeCode::kDatumTarget,
                         .values = exact::Target{.label = "A1", .datum = "Datum A"}},
                        {.name = "A", .type = TypeCode::kReferenceFrame, .values = exact::Frame{.datums = {"Datum A"}}},
                        {.name = "Parallelism",
                         .type = TypeCode::kParallelism,
                         .values = exact::Tolerance{.value = 0.1, .frame = "A"},
                         .ttrs = {"Top"}},
                        {.name = "Deburr", .ttrs = {"Top"}},
                        {.name = "Hidden", .ttrs = {"Top"}, .rep = HiddenRep()},
                        {.name = "Centred", .ttrs = {"Axis"}},
                        {.name = "On wheel", .ttrs = {"Rim"}}},
        .ttrs = {{.name = "Base", .paths = {{1, 6}}},
                 {.name = "Top", .paths = {{1, 7}, {1, 8}}},
                 {.name = "Axis", .paths = {{1, 20}}, .elements = {{.geometry = "Line"}}},
                 {.name = "Mid", .paths = {{1, 21}}, .elements = {{.geometry = "Plane"}}},
                 {.name = "Rim", .linked_paths = {{to_wheel, {4, 90}}}}},
        .geometries = {{.name = "Line", .type = TypeCode::kLine, .represented_ttrs = {"Mid"}},
                       {.name = "Plane", .represented_ttrs = {"Axis"}}},
        .attributes = {{.name = "Coating", .ttrs = {"Base"}}},
        .document = car_shape->GetDocument(),
    });
    set = Rebuild(Generate(exact_set, {.links_as_xml_ids = false}), car_shape->GetImpl());
  }

  Ref<ZEKPathElement> Select(std::string_view name) { return ZEKPathElement::Of(Find(set, name), &context); }
  static ZEKBaseUnknown_var Face(int id) { return Make<ZEKModelForSubElement>(Make<ZEKGraphicPrimitive>(id), nullptr); }
  // The face is placed directly under the car's shape, so a number that belongs to a linked
  // component, such as 90, finds nothing through this.
  Ref<ZEKPathElement> Pick(int face) { return ZEKPathElement::Under(&context, {Face(face)}); }

  Names Related(const Paths& selected) {
    Paths related;
    // Starts at 2, a value that is neither answer, so the check below fails if the call leaves it
    // unwritten.
    ZEKBoolean found = 2;
    EXPECT_EQ(highlighter->GetRelatedEltFromElt(selected, &context, 0, found, related), S_OK);
    EXPECT_EQ(found, related.IsEmpty() ? 0 : 1);
    return LeavesOf(related);
  }

  ZEKBaseUnknown_var exact_set;
  ZEKIANXLightSet_var set;
  ZEKPathElement context{&car->Occurrence(), car->Occurrence().RepOccurrence(car_shape_instance)};
  ZEKINOLCrossHighlightMngt_var highlighter = CreateComponent<ZEKINOLCrossHighlightMngt>("ZEKANXLXRCrossHighlight");
  // Refers into the component held by the line above, so the highlighter must stay declared first:
  // members are set up in the order of their declaration.
  ZEKANXNOLLXRCrossHighlightAdapt& hooks = *ZEKSysDynamicCast<ZEKANXNOLLXRCrossHighlightAdapt>(highlighter);
};

TEST_F(CrossHighlight, AnObjectLeadsToItsGeometryAndWhatItRefersTo) {
  // Top gives its two faces, then comes the frame "A", and then the datum that the frame names.
  EXPECT_EQ(Related({Select("Parallelism")}), (Names{"1 7", "1 8", "A", "Datum A"}));
  EXPECT_EQ(Related({Select("Datum A")}), (Names{"1 6", "A1"}));
  EXPECT_EQ(Related({Select("A1"), Select("A")}), (Names{"Datum A"}));
  EXPECT_EQ(Related({Select("Coating")}), (Names{"1 6"}));
  // The first object of the set is the datum again, here without a father path; the car is no
  // annotation and adds nothing.
  EXPECT_EQ(Related({ZEKPathElement::Of(AllObjectsOf(set).front(), nullptr), car}), (Names{"1 6", "A1"}));
}

TEST_F(CrossHighlight, GeometryLeadsToWhatIsShownOnItOnce) {
  // Faces 7 and 8 both belong to Top, so each annotation would come twice if the results were not
  // merged.
  EXPECT_EQ(Related({Pick(7), Pick(8)}), (Names{"Parallelism", "Deburr"}));
  EXPECT_THAT(Related({Pick(6)}), testing::UnorderedElementsAre("Datum A", "Coating"));
  EXPECT_EQ(Related({Pick(99)}), Names{});
  EXPECT_EQ(Related({Select("Line")}), (Names{"Centred"}));

  // A selected surface answers in both directions: its own faces first, then the annotations that
  // stand on it.
  ZEKITTRSList_var surfaces;
  Find<ZEKIANX>(set, "Deburr")->GetTTRSList(surfaces.Out());
  EXPECT_EQ(Related({ZEKPathElement::Of(ItemOf(surfaces, 0), &context)}),
            (Names{"1 7", "1 8", "Parallelism", "Deburr"}));
}

TEST_F(CrossHighlight, EndsOnGeometriesThatReferBackToTheirTTRS) {
  // Axis holds Line, Line represents Mid, Mid holds Plane, and Plane represents Axis again. The
  // walk has to stop there, having listed both geometries and the faces 20 and 21 once each.
  ZEKITTRSList_var surfaces;
  Find<ZEKIANX>(set, "Centred")->GetTTRSList(surfaces.Out());
  Paths related;
  ASSERT_EQ(hooks.AddLightGeometryPaths(ItemOf(surfaces, 0), &context, related), S_OK);
  EXPECT_EQ(LeavesOf(related), (Names{"Line", "Plane", "1 20", "1 21"}));
}

// Else a short document would ask for as many paths as it has repeats times elements.
TEST_F(CrossHighlight, FollowsARepeatedTTRSOnce) {
  const auto representing = [](int id) { return Element("ANXCG", {.id = id}, "<TRep>2</TRep>"); };
  // The annotation names surface 1 three times, and both of its geometries represent surface 2.
  // Walked anew each time, that is five paths a round (7, the two geometries, and 8 twice) and
  // fifteen in all, against the four expected.
  set = Rebuild({.annotations = Anx(1, TypeCode::kText, " ", "<TTRS>1 1 1</TTRS>"),
                 .ttrs = Element("TTRS", {.id = 1}, "<GeoP>7</GeoP><ReferencedCGs>1 2</ReferencedCGs>") +
                         Element("TTRS", {.id = 2}, "<GeoP>8</GeoP>"),
                 .geometries = representing(1) + representing(2)});
  EXPECT_EQ(Related({Select("ANX.1")}), (Names{"7", "ANXCG.1", "8", "ANXCG.2"}));
}

TEST_F(CrossHighlight, APickInALinkedComponentFindsTheAssemblysAnnotation) {
  const auto on_wheel = Make<ZEKPathElement>(ZEKPathElement{
      &car->Occurrence(), &WheelOn(front), WheelOn(front).RepOccurrence(wheel_shape_instance), Face(90)});
  EXPECT_EQ(Related({on_wheel}), (Names{"On wheel"}));
  EXPECT_EQ(Related({Pick(90)}), Names{});

  Paths related;
  ZEKBoolean found = 0;
  // Face 7 does carry annotations, but it lies in the car's own shape; this hook reports success
  // and adds nothing for it.
  EXPECT_EQ(hooks.GetRelatedEltFromRepPath({Pick(7)}, &context, 0, found, related), S_OK);
  EXPECT_TRUE(related.IsEmpty());

  const LogCapture log;
  // The path without a father is logged once and passed over, and the complete path after it still
  // gets its answer.
  EXPECT_EQ(hooks.GetRelatedEltFromRepPath({Make<Fatherless>(*on_wheel), on_wheel}, &context, 0, found, related), S_OK);
  EXPECT_EQ(LeavesOf(related), (Names{"On wheel"}));
  EXPECT_EQ(log.Count("NULL handler"), 1);
}

TEST_F(CrossHighlight, ExactObjectsAddNothing) {
  Paths related;
  const ZEKITTRS_var ttrs = exact::Find(exact_set, "Axis");
  EXPECT_EQ(hooks.AddLightAnnotationRelated(exact::Find(exact_set, "Parallelism"), &context, related), S_OK);
  EXPECT_EQ(hooks.AddLightGeometryPaths(ttrs, &context, related), S_OK);
  EXPECT_EQ(hooks.AddTTRSRGEPaths(ttrs, &context, related), E_INVALIDARG);
  EXPECT_TRUE(related.IsEmpty());
}

TEST_F(CrossHighlight, MissingArgumentsAndServicesAreReported) {
  Paths related;
  ZEKBoolean found = 0;
  ZEKIANXList_var list;
  // Called before the log is captured, so that the count at the end covers the four E_UNEXPECTED
  // calls alone.
  EXPECT_EQ(highlighter->GetRelatedEltFromElt({Pick(7)}, nullptr, 0, found, related), E_INVALIDARG);
  const LogCapture log;
  EXPECT_EQ(hooks.GetRelatedEltFromRepPath({}, nullptr, 0, found, related), E_UNEXPECTED);
  EXPECT_EQ(hooks.AddLightAnnotationRelated(car, &context, related), E_UNEXPECTED);
  EXPECT_EQ(hooks.GetPathsViaServiceComponent(Make<ZEKPathElement>(), &context, list.Out()), E_UNEXPECTED);
  // Takes the service away until the end of the scope, so a pick that is complete in itself fails
  // for want of it.
  const ScopedComponent missing(ComponentName(kApplicationTTRSServices), nullptr);
  EXPECT_EQ(hooks.GetPathsViaServiceComponent(Pick(7), &context, list.Out()), E_UNEXPECTED);
  EXPECT_EQ(log.Count("ZEKANXLXRCrossHighlight"), 4);
}

TEST_F(CrossHighlight, RepresentationPathsAreThoseOfTheCurrentViewer) {
  const auto product = Make<ZEKShownObject>(1);
  const auto body = ZEKPathElement::Of(product->AddChild(Make<ZEKShownObject>(2)).GetImpl(), &context);
  ZEKRepPath reps;
  // No window is there yet. Further down, a window without a viewer fails just the same, and
  // success comes once the product is attached to the main viewpoint of the current window's
  // viewer.
  EXPECT_EQ(hooks.GetRepPathFromPathElement(body, reps), E_FAIL);
  ZEKFrmLayout layout;
  layout.SetCurrentWindow(&layout.AddWindow());
  EXPECT_EQ(hooks.GetRepPathFromPathElement(body, reps), E_FAIL);
  ZEKVisManager::GetVisManager()->AttachTo(ZEKPathElement::Of(product->GetImpl(), &context),
                                           &layout.GetCurrentWindow()->CreateViewer().GetMain3DViewpoint());
  ASSERT_EQ(hooks.GetRepPathFromPathElement(body, reps), S_OK);
  EXPECT_EQ(reps.GetIds(), (ZEKRawCollint{1, 2}));
}

}  // namespace
