// The steps of a generation on runs put together by hand, to see what they make of a run that no collection gives.
#include "module/document/light_util.h"
#include "module/generator/generation_run.h"
#include "tests/module/generator/written_model.h"

namespace {

using exact::Build;

enum class Visualisation { Present, Missing };

/// Runs single steps into a document of its own.
class StepRunner : public ZEKANXLightServicesBase {
 public:
  // Missing drops the visualisation manager before any step can use it. The steps all write below
  // root_, so each case needs a StepRunner of its own: a second run would add to what the first
  // one wrote.
  explicit StepRunner(Visualisation visualisation = Visualisation::Present) {
    if (visualisation == Visualisation::Missing) visu_manager_.Reset();
    light_document_->Init("Nolvane", "", "1");
    light_document_->GetRootNode(root_);
  }

  HRESULT Annotations(const GenerationRun& run) { return GenerateNewXMLAnnotation(run, Container("RootANXs")); }
  HRESULT Captures(const GenerationRun& run) { return GenerateNewXMLCapture(run, Container("RootCaps")); }
  HRESULT Sets(const GenerationRun& run, ZEKIANXList* sets, ZEKINOLSet** first_set) {
    return GenerateNewXMLAnnotationSet(run, sets, root_, first_set, false);
  }

  // Turns the document as it stands into text and reads that text, so it also shows what a failed
  // step left behind.
  WrittenModel Written() const {
    ZEKUnicodeString text;
    light_document_->GenerateStream(&text);
    return WrittenModel(text);
  }

 private:
  ZEKIDOMNode_var Container(const char* name) {
    ZEKIDOMNode_var container;
    light_document_->CreateNode(root_, name, container);
    return container;
  }

  ZEKIDOMNode_var root_;
};

// Each row has one annotation and one capture and leaves at most one list, or the flag, one entry
// short. The kind concerned is then left out with one report, while both steps still answer S_OK
// and the other kind is written.
TEST(GenerationStep, WritesNothingOfAKindWhoseListsDoNotLineUpWithIt) {
  const auto set = Build({.annotations = {{.name = "Note"}}, .captures = {{.name = "Overview"}}});
  using Reps = list<ZEKRep> CollectedObjects::*;
  // One below this release a capture without its text rep is dropped; at this release it is
  // written all the same.
  constexpr unsigned int kNativeText = 210042530;
  const struct {
    Reps emptied;
    bool with_flag;
    std::optional<unsigned int> release;
    const char* written;
    int reports;
  } kCases[] = {
      {nullptr, true, {}, "ANX|ANXCap", 0},
      {&CollectedObjects::annotation_2d_reps, true, {}, "ANXCap", 1},
      {&CollectedObjects::annotation_text_reps, true, {}, "ANXCap", 1},
      {&CollectedObjects::capture_text_reps, true, kNativeText - 1, "ANX", 1},
      {&CollectedObjects::capture_text_reps, true, kNativeText, "ANX|ANXCap", 0},
      {&CollectedObjects::capture_hatch_reps, true, {}, "ANX", 1},
      {nullptr, false, {}, "ANX", 1},
  };
  for (const auto& row : kCases) {
    SCOPED_TRACE(&row - kCases);
    std::optional<unsigned int> release = row.release;
    GenerationRun run;
    // The run keeps a pointer, null when no release is given, so the local copy is declared before
    // the run and outlives it.
    run.target_release = release ? &*release : nullptr;
    CollectedObjects& all = run.objects;
    all.annotations.Add(exact::Find(set, "Note"));
    all.captures.Add(exact::Find(set, "Overview"));
    for (const Reps reps : {&CollectedObjects::annotation_reps, &CollectedObjects::annotation_text_reps,
                            &CollectedObjects::annotation_2d_reps, &CollectedObjects::capture_reps,
                            &CollectedObjects::capture_text_reps, &CollectedObjects::capture_hatch_reps}) {
      // A null row.emptied equals none of the six lists, so each gets its one rep.
      if (reps != row.emptied) (all.*reps).push_back(Make<ZEK3DBagRep>());
    }
    // The flag counts for captures: the last row fills every rep list and still loses ANXCap.
    if (row.with_flag) all.body_info_flags.Append(0);

    StepRunner runner;
    const LogCapture log;
    EXPECT_EQ(runner.Annotations(run), S_OK);
    EXPECT_EQ(runner.Captures(run), S_OK);
    EXPECT_EQ(runner.Written()["*/*@"], row.written);
    EXPECT_EQ(log.Count("BOOL IS FALSE"), row.reports);
  }
}

TEST(GenerationStep, AbandonsASetWhoseDefaultsNeedTextsDrawnWithoutAVisualisationManager) {
  const auto set = Build({.iso_defaults = exact::IsoDefaults{}});
  const struct {
    std::optional<unsigned int> release;
    HRESULT result;
    const char* standard_norms;
    int reports;
  } kCases[] = {{{}, E_FAIL, "none", 1}, {210042530, S_OK, "StandardNorms", 0}};
  for (const auto& row : kCases) {
    StepRunner runner(Visualisation::Missing);
    std::optional<unsigned int> release = row.release;
    GenerationRun run;
    run.target_release = release ? &*release : nullptr;
    ZEKINOLSet_var first_set;
    const LogCapture log;
    // With no release given the step fails and hands out no set; with the release of the second
    // row it needs no manager and succeeds.
    EXPECT_EQ(runner.Sets(run, ListOf<ZEKIANXList>({set}), first_set.Out()), row.result);
    EXPECT_EQ(first_set != nullptr, SUCCEEDED(row.result));
    // The AnnotationSet element stays in the document after the failure, without its
    // StandardNorms.
    runner.Written().Expect(
        {{"AnnotationSet@", "AnnotationSet"}, {"AnnotationSet/StandardNorms@", row.standard_norms}});
    EXPECT_EQ(log.Count("ON POINTER :  ["), row.reports);
  }
}

}  // namespace
