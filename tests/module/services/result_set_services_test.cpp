/*
 * Runs the result set services on small models: Plate builds an exact set, the fixture streams it
 * to text, and the text is read back into a light set that the tests merge, query or transform.
 * googletest makes a new fixture for each test, so a test may alter its set without touching the
 * next one. A second set comes from Plate with another suffix, which makes a reference that lands
 * in the wrong set show up as a wrong name. Refusals are checked for their result code and, in
 * many cases, for what they leave as it was: the caller's list, an out value or the set itself.
 */
#include <cmath>

#include "interfaces/datum.h"
#include "interfaces/light_geometry.h"
#include "interfaces/light_view.h"
#include "interfaces/tolerance.h"
#include "platform/foundation/wide_text.h"
#include "platform/object/allocator.h"
#include "suite/exact/exact_model.h"
#include "tests/support/light_model.h"

namespace {

using testing::ElementsAre;
using enum TypeCode::Value;

/// Every name ends with the suffix, and every object has the same index in each such set.
ZEKBaseUnknown_var Plate(const std::string& suffix, double value, int face) {
  // The references inside the model are plain names, so both ends of a link must go through this
  // helper: with suffix "1", the frame's "Datum1" matches the datum annotation of that name.
  const auto named = [&](const char* name) { return ZEKUnicodeString(name + suffix); };
  return exact::Build({
      .name = named("Set"),
      .annotations = {{.name = named("Datum"), .type = kDatumSimple, .values = exact::Datum{.label = named("A")}},
                      {.name = named("Target"),
                       .type = kDatumTarget,
                       .values = exact::Target{.label = "A1", .datum = named("Datum")}},
                      {.name = named("Frame"),
                       .type = kReferenceFrame,
                       .values = exact::Frame{.datums = {named("Datum")}}},
                      {.name = named("Parallel"),
                       .type = kParallelism,
                       .values = exact::Tolerance{.value = value, .frame = named("Frame"), .material_condition = 2},
                       .ttrs = {named("Face")},
                       .rep = exact::Label("//")}},
      .ttrs = {{.name = named("Face"), .paths = {{1, face}}}},
      .geometries = {{.name = named("Plane"), .ttrs = {named("Face")}, .rep = exact::Label("P")}},
      .views = {{.name = named("View"),
                 .plane = ZEKMathPlane({1, 0, 0}, {1, 0, 0}, {0, 1, 0}),
                 .annotations = {named("Parallel")},
                 .rep = exact::Label("V")}},
      .captures = {{.name = named("Capture"),
                    .views = {named("View")},
                    .camera = exact::Camera{.origin = {1, 0, 0}},
                    .internal_camera = exact::InternalCamera{.origin = {1, 0, 0}, .sight = {1, 0, 0}},
                    .rep = exact::Label("C")}},
      .context_type = 2,
      .specification_type = 1,
  });
}

// Only for objects whose representation is a bag. The plain representation that a later test gives
// to View1 does not belong here.
ZEK3DBagRep& RepOf(IUnknown* object) {
  ZEKRep* rep = nullptr;
  ZEKIANXLight_var(object)->GetRep(&rep);
  return *Ref(ZEKSysDynamicCast<ZEK3DBagRep>(rep));
}

struct ResultSets : testing::Test {
  // Writes a list holding just this exact set to text, then fills an empty result set from that
  // text. The checks are EXPECT because a fatal ASSERT cannot be used in a function that returns a
  // value; after a failure the set is still returned.
  ZEKIANXLightSet_var ResultOf(const ZEKBaseUnknown_var& exact_set) const {
    int version = 0;
    ZEKUnicodeString text;
    ZEKIANXLightSet_var set = NewResultSet();
    EXPECT_EQ(services->GenerateLightModelStream(ListOf<ZEKIANXList>({exact_set}), version, text, nullptr), S_OK);
    EXPECT_EQ(services->CreateLightSetFromStream(text, nullptr, set), S_OK);
    return set;
  }

  // Members are initialised in the order of declaration: ResultOf needs the services, and the
  // lookup of the datum needs the result. Reordering these three would use a member before it
  // exists.
  ZEKINOLResultSetServices_var services = CreateComponent<ZEKINOLResultSetServices>("ZEKNOLResultSetServices");
  ZEKIANXLightSet_var result = ResultOf(Plate("1", 0.1, 7));
  // A real object that is not a set, for the calls that must tell it apart from both a set and a
  // null pointer.
  ZEKBaseUnknown_var no_set = Find(result, "Datum1");
};

TEST_F(ResultSets, AMergedSetKeepsTheValuesAndReferencesOfEach) {
  const auto sets = ListOf<ZEKIANXList>({result, RoundTrip(Plate("2", 0.2, 8))});
  ASSERT_EQ(services->MergeSets(sets), S_OK);
  ASSERT_EQ(CountOf(sets), 1U);
  const ZEKIANXLightSet_var merged = ItemOf(sets, 0);
  // The annotations of the second set come before those of the first. The frames are not in this
  // list, though the GetComponents query does report them.
  EXPECT_THAT(LightNamesOf(*merged->GetANXList()),
              ElementsAre("Datum2", "Target2", "Parallel2", "Datum1", "Target1", "Parallel1"));

  // The first element spells out its tuple type because the second, a bare brace list, gives the
  // compiler nothing to deduce from.
  for (const auto& [n, expected_value, face] : {std::tuple<std::string, double, int>{"1", 0.1, 7}, {"2", 0.2, 8}}) {
    const auto tolerance = Find(merged, "Parallel" + n);
    double value = 0;
    int condition = 0;
    ZEKIANXToleranceZone_var(tolerance)->GetValue(&value);
    ZEKIANXMaterialCondition_var(tolerance)->GetMaterialCondition(&condition);
    EXPECT_EQ(value, expected_value);
    EXPECT_EQ(condition, 2);

    ZEKIANXReferenceFrame_var frame;
    ZEKIANXDatumSimple_var datum;
    ZEKIANXList_var datums, targets, shown;
    ZEKIANXViewList_var views;
    // Follows the links from object to object: tolerance to frame to datum, target to datum and
    // back to its targets, capture to view to tolerance. Each end must carry the suffix n, so a
    // link crossing from one merged set to the other fails here.
    ZEKIANXAssociatedRefFrame_var(tolerance)->GetReferenceFrame(frame.Out());
    frame->GetComponents(datums.Out());
    Find<ZEKIANXDatumTarget>(merged, "Target" + n)->GetDatum(datum.Out());
    datum->GetDatumTargets(targets.Out());
    Find<ZEKIANXCapture>(merged, "Capture" + n)->GetViews(views.Out());
    ItemOf(views, 0)->GetComponents(shown.Out());
    EXPECT_THAT(LightNamesOf(ItemsOf(datums)), ElementsAre("Datum" + n));
    EXPECT_THAT(LightNamesOf(ItemsOf(targets)), ElementsAre("Target" + n));
    EXPECT_THAT(LightNamesOf(ItemsOf(shown)), ElementsAre("Parallel" + n));

    ZEKITTRSList_var surfaces;
    OwnedCollection<ZEKRawCollint> paths;
    ZEKIANX_var(tolerance)->GetTTRSList(surfaces.Out());
    ZEKINOLTTRS_var(ItemOf(surfaces, 0))->GetGeometricPathIds(paths);
    ASSERT_EQ(paths.Size(), 1);
    // These collections count from 1, so this is the first path: {1, 7} for the first plate and
    // {1, 8} for the second.
    EXPECT_THAT(*paths.At<ZEKRawCollint>(1), ElementsAre(1, face));
  }
}

TEST_F(ResultSets, OnlyTwoSetsWithAResultSetAmongThemMerge) {
  const ZEKBaseUnknown_var light = NewLightSet();
  const ZEKBaseUnknown_var exact_set = Plate("2", 0.2, 8);
  // Each case holds a list that MergeSets must refuse and what ClassifySets says of it. The empty
  // list and the one with a datum cannot be classified; a light and an exact set can, but include
  // no result set; the last two include one but have one or three members instead of two.
  const struct {
    std::vector<ZEKBaseUnknown_var> sets;
    HRESULT classified;
    ZEKBoolean has_result_set;
  } kRefused[] = {
      {{}, E_FAIL, 0},     {{result, no_set}, E_FAIL, 0},         {{light, exact_set}, S_OK, 0},
      {{result}, S_OK, 1}, {{light, result, exact_set}, S_OK, 1},
  };
  for (const auto& [sets, classified, has_result_set] : kRefused) {
    const auto list = ListOf<ZEKIANXList>(sets);
    // Starts at a value that is neither 0 nor 1, which proves that ClassifySets writes the flag
    // even when it fails.
    ZEKBoolean flag = 9;
    EXPECT_EQ(services->ClassifySets(list, &flag), classified);
    EXPECT_EQ(flag, has_result_set);
    EXPECT_EQ(services->MergeSets(list), E_FAIL);
    EXPECT_EQ(CountOf(list), sets.size());
  }
  EXPECT_EQ(services->MergeSets(nullptr), E_FAIL);
  // One result set is enough, and it need not come first.
  EXPECT_EQ(services->MergeSets(ListOf<ZEKIANXList>({exact_set, result})), S_OK);
}

/// A caller's list that goes wrong where the suite's lists never do.
class CallersList : public Object<ZEKIANXList> {
 public:
  enum Fault {
    TakesNoNewElement,   ///< refuses every element but those that it began with
    KeepsWhatItRemoves,  ///< answers a removal and keeps the element
  };

  // The original members are kept apart from the working list, so Add can still recognise them
  // after they have been removed.
  CallersList(Fault fault, const std::vector<ZEKBaseUnknown_var>& members)
      : fault_(fault), members_(members), list_(ListOf<ZEKIANXList>(members)) {}
  HRESULT Count(unsigned int* count) override { return list_->Count(count); }
  HRESULT Item(unsigned int position, ZEKIANXComponent** element) override { return list_->Item(position, element); }
  HRESULT Remove(ZEKIANXComponent* element) override {
    // The faulty removal reports success while Count and Item go on showing the element, so the
    // result code alone does not reveal it.
    return fault_ == KeepsWhatItRemoves ? S_OK : list_->Remove(element);
  }
  HRESULT Add(unsigned int position, ZEKIANXComponent* element) override {
    // Locate gives 0 for an element it does not hold. The merged set is therefore refused, while
    // Set1 and Set2 can be put back.
    return fault_ != TakesNoNewElement || members_.Locate(element) != 0 ? list_->Add(position, element) : E_FAIL;
  }

 private:
  Fault fault_;
  ZEKListValZEKBaseUnknown_var members_;
  ZEKIANXList_var list_;
};

TEST_F(ResultSets, AListThatDoesNotTakeTheMergeIsLeftAsItWas) {
  for (const auto fault : {CallersList::TakesNoNewElement, CallersList::KeepsWhatItRemoves}) {
    SCOPED_TRACE(fault);
    const ZEKIANXList_var list =
        Make<CallersList>(fault, std::vector<ZEKBaseUnknown_var>{result, ResultOf(Plate("2", 0.2, 8))});
    EXPECT_EQ(services->MergeSets(list), E_FAIL);
    // Checks names and order, so a member that is lost, doubled or put back in the wrong place
    // fails the test.
    EXPECT_THAT(LightNamesOf(ItemsOf(list)), ElementsAre("Set1", "Set2"));
  }
}

TEST_F(ResultSets, BadInputChangesNothing) {
  int version = 0;
  ZEKUnicodeString text;
  EXPECT_EQ(services->GenerateLightModelStream(nullptr, version, text, nullptr), E_FAIL);
  // An empty list is not an error like the null one above: it has its own success code, S_FALSE.
  EXPECT_EQ(services->GenerateLightModelStream(NewList<ZEKIANXList>(), version, text, nullptr), S_FALSE);
  EXPECT_EQ(text, "");
  // The text is a light document but the receiver is a datum. The call further down has it the
  // other way round: a proper result set and a foreign root element.
  EXPECT_EQ(services->CreateLightSetFromStream(LightDocument().Text(), nullptr, no_set), E_FAIL);

  // Capturing starts here so that whatever the calls above log stays out of the count.
  const LogCapture log;
  const ZEKLightCollection before = AllObjectsOf(result);
  EXPECT_EQ(services->CreateLightSetFromStream("<Other/>", nullptr, result), E_FAIL);
  EXPECT_EQ(AllObjectsOf(result), before);
  EXPECT_EQ(log.Count(), 1);
}

TEST_F(ResultSets, QueriesKeepAGivenListAndPassOverWhatIsNoLightSet) {
  const auto other = ResultOf(Plate("2", 0.2, 8));
  // List is deduced from the member pointer, so one helper serves all five queries. The same list
  // variable goes through every call, and the results of both sets gather in it.
  const auto both = [&]<class List>(HRESULT (ZEKINOLResultSetServices::*query)(IUnknown*, List**)) {
    Var<List> list;
    for (IUnknown* set : std::initializer_list<IUnknown*>{result, no_set, other}) {
      EXPECT_EQ(((*services).*query)(set, list.InOut()), S_OK);
    }
    // The null argument comes last, when the list is already filled, and the names returned
    // afterwards show that the failure did not clear it.
    EXPECT_EQ(((*services).*query)(nullptr, list.InOut()), E_FAIL);
    return LightNamesOf(ItemsOf(list));
  };
  // A later set's objects go in front as a block: View2 precedes View1, yet within a set the order
  // stays, as in Frame2, Datum2, Target2, Parallel2 below.
  EXPECT_THAT(both(&ZEKINOLResultSetServices::GetViews), ElementsAre("View2", "View1"));
  EXPECT_THAT(both(&ZEKINOLResultSetServices::GetCaptures), ElementsAre("Capture2", "Capture1"));
  EXPECT_THAT(both(&ZEKINOLResultSetServices::GetGeometries), ElementsAre("Plane2", "Plane1"));
  EXPECT_EQ(both(&ZEKINOLResultSetServices::GetTTRSList).size(), 2U);
  EXPECT_THAT(both(&ZEKINOLResultSetServices::GetComponents),
              ElementsAre("Frame2", "Datum2", "Target2", "Parallel2", "Frame1", "Datum1", "Target1", "Parallel1"));

  // 9 differs from the values that Plate sets, 1 and 2, so a value left unwritten can be told from
  // an answer.
  int specification = 9, context = 9;
  KernelText standard;
  // For an object that is no set, these two succeed without writing their out value, whereas
  // GetStandard fails.
  EXPECT_EQ(services->GetSpecificationType(no_set, &specification), S_OK);
  EXPECT_EQ(services->GetContextType(no_set, context), S_OK);
  EXPECT_EQ(services->GetStandard(no_set, standard.Out()), E_FAIL);
  EXPECT_EQ(services->CallSetSlot52(no_set), E_FAIL);
  EXPECT_TRUE(specification == 9 && context == 9);

  EXPECT_EQ(services->GetSpecificationType(result, &specification), S_OK);
  EXPECT_EQ(services->GetContextType(result, context), S_OK);
  EXPECT_EQ(services->GetStandard(result, standard.Out()), S_OK);
  EXPECT_EQ(services->CallSetSlot52(result), E_FAIL) << "whatever the set answers";
  EXPECT_EQ(specification, 1);
  EXPECT_EQ(context, 2);
  EXPECT_EQ(standard.Text(), "ISO");

  const LogCapture log;
  ZEKUnicodeString image;
  // Unlike the queries above, these calls answer E_UNEXPECTED, and the four of them leave four log
  // entries.
  EXPECT_EQ(services->GetSpecificationType(nullptr, &specification), E_UNEXPECTED);
  EXPECT_EQ(services->GetShiftTolZoneThumbnailImageName(no_set, image), E_UNEXPECTED);
  EXPECT_EQ(services->ForwardTTRSSlot16(no_set), E_UNEXPECTED);
  EXPECT_EQ(services->ApplyTransformation(nullptr, {}), E_UNEXPECTED);
  EXPECT_EQ(log.Count(), 4);
}

TEST_F(ResultSets, AQueryThatCannotMakeItsListFails) {
  const auto without_lists = [&]<class List>(HRESULT (ZEKINOLResultSetServices::*query)(IUnknown*, List**)) {
    Var<List> list;
    // Lives only until the helper returns, so the failure is in force for this one query and lists
    // can be made again for the next.
    const ZEKAllocationFailure no_lists(ZEKAllocationKind::List);
    EXPECT_EQ(((*services).*query)(result, list.Out()), E_OUTOFMEMORY);
    EXPECT_FALSE(list);
  };
  without_lists(&ZEKINOLResultSetServices::GetTTRSList);
  without_lists(&ZEKINOLResultSetServices::GetCaptures);
  without_lists(&ZEKINOLResultSetServices::GetGeometries);
  without_lists(&ZEKINOLResultSetServices::GetComponents);
  without_lists(&ZEKINOLResultSetServices::GetViews);
}

TEST_F(ResultSets, ATTRSTakesOverAnAddedPath) {
  ZEKITTRSList_var surfaces;
  services->GetTTRSList(result, surfaces.Out());
  // The path is not deleted here, since after a successful call it belongs to the TTRS. It joins
  // the path from Plate as number 2.
  ASSERT_EQ(services->AddGeomPathIdToTTRS(ItemOf(surfaces, 0), new ZEKRawCollint{4, 5}), S_OK);
  ZEKRawCollPV paths;
  ZEKIANXLightTTRS_var(ItemOf(surfaces, 0))->GetGeomPathIds(paths);
  ASSERT_EQ(paths.Size(), 2);
  EXPECT_THAT(*paths.At<ZEKRawCollint>(2), ElementsAre(4, 5));
}

TEST_F(ResultSets, RepresentationsPlanesAndCamerasAgreeAfterAShiftAndATurn) {
  // An object that shares its representation with another is still moved once.
  Find<ZEKIANXLight>(result, "Datum1")->SetRep(&RepOf(Find(result, "Parallel1")));
  ASSERT_EQ(services->ApplyTransformation(result, ZEKMathTransformation({10, 0, 0})), S_OK);
  // The first three vectors are the images of the x, y and z axes and the last is the shift: a
  // quarter turn about z, then 5 upwards. The point (1, 0, 0) goes to (11, 0, 0) in the call
  // above, then turns to (0, 11, 0) and rises to (0, 11, 5).
  ASSERT_EQ(services->ApplyTransformation(result, {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, 5}}), S_OK);

  const ZEKMathPoint moved{0, 11, 5};  // from (1, 0, 0); in the other order it would be (10, 1, 5)
  // The second pass repeats the checks on a copy written to text and read back, so the moved state
  // must survive the stream too.
  for (const auto& set : {result, RoundTrip(result)}) {
    for (const char* name : {"Datum1", "Parallel1", "Plane1", "View1", "Capture1"}) {
      const ZEK4x4Matrix* matrix = RepOf(Find(set, name)).GetMatrix();
      ASSERT_NE(matrix, nullptr) << name;
      EXPECT_EQ(matrix->Apply({1, 0, 0}).ToPoint(), moved) << name;
    }

    ZEKMathPlane* handed_out = nullptr;
    Find<ZEKIANXView>(set, "View1")->GetViewPlane(&handed_out);
    // The caller owns the plane that GetViewPlane hands out, so it must be deleted here.
    const std::unique_ptr<ZEKMathPlane> plane{handed_out};
    EXPECT_EQ(plane->GetOrigin(), moved);
    // The plane's axes have turned to (0, 1, 0) and (-1, 0, 0), so the parameters (1, 2) give (0,
    // 11, 5) + (0, 1, 0) + 2 * (-1, 0, 0) = (-2, 12, 5).
    EXPECT_EQ(plane->EvalPoint({1, 2}), (ZEKMathPoint{-2, 12, 5}));

    const auto internal = Find<ZEKINOLCaptureCameraInternal>(set, "Capture1");
    EXPECT_EQ(internal->GetOrigin(), moved);
    EXPECT_EQ(internal->GetTarget(), (ZEKMathPoint{0, 10, 5}));
    // Directions take the turn but not the shifts: the sight (1, 0, 0) becomes (0, 1, 0).
    EXPECT_EQ(internal->GetSightDirection(), (ZEKMathVector{0, 1, 0}));
    EXPECT_EQ(internal->GetUpDirection(), (ZEKMathVector{-1, 0, 0}));
  }
}

TEST_F(ResultSets, ATransformationThatIsNotFiniteMovesNothing) {
  const double nan = std::nan("");
  // The whole set as text serves as the snapshot, so a partial move of any object that is written
  // out would show.
  const ZEKUnicodeString before = Generate(result);
  // One case has an infinite shift, the other a single NaN in an axis and finite numbers
  // elsewhere. One bad component must be enough for a refusal.
  for (const ZEKMathTransformation& transformation :
       {ZEKMathTransformation({HUGE_VAL, 0, 0}), ZEKMathTransformation({0, 1, 0}, {nan, 0, 0}, {0, 0, 1}, {})}) {
    EXPECT_EQ(services->ApplyTransformation(result, transformation), E_INVALIDARG);
  }
  EXPECT_EQ(Generate(result), before);
}

TEST_F(ResultSets, AViewWithoutAGroupKeepsItsPlaneAndTheRestStillMoves) {
  // Replaces the view's bag with a plain representation, which leaves the view without a group to
  // carry the matrix.
  Find<ZEKIANXLight>(result, "View1")->SetRep(ZEKRep::CreateRep());
  // An object that is no set is passed over with S_OK. The call stands before the capture so that
  // its log entries, if there are any, are not counted.
  EXPECT_EQ(services->ApplyTransformation(no_set, ZEKMathTransformation({5, 0, 0})), S_OK);
  const LogCapture log;
  EXPECT_EQ(services->ApplyTransformation(result, ZEKMathTransformation({10, 0, 0})), S_OK);
  ZEKMathPoint origin;
  Find<ZEKIANXLightView>(result, "View1")->GetOrigin(&origin.x, &origin.y, &origin.z);
  // The view stays at its starting origin while the camera of the capture that shows it moves from
  // 1 to 11; the call still returns S_OK, and the log is where the skipped view shows.
  EXPECT_EQ(origin, (ZEKMathPoint{1, 0, 0}));
  EXPECT_EQ(Find<ZEKINOLCaptureCameraInternal>(result, "Capture1")->GetOrigin(), (ZEKMathPoint{11, 0, 0}));
  EXPECT_EQ(log.Count(), 2);
}

}  // namespace
