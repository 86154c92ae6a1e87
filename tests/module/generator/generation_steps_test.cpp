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
  explicit StepRunner(Visualisation visualisation = Visualisation::Present) {
    if (visualisation == Visualisation::Missing) visu_manager_.Reset();
    light_document_->Init("Nolvane", "", "1");
    light_document_->GetRootNode(root_);
  }

  HRESULT Sets(const GenerationRun& run, ZEKIANXList* sets, ZEKINOLSet** first_set) {
    return GenerateNewXMLAnnotationSet(run, sets, root_, first_set, false);
  }

  WrittenModel Written() const {
    ZEKUnicodeString text;
    light_document_->GenerateStream(&text);
    return WrittenModel(text);
  }

 private:
  ZEKIDOMNode_var root_;
};

TEST(GenerationStep, AbandonsASetWhoseDefaultsNeedTextsDrawnWithoutAVisualisationManager) {
  const auto set = Build({.iso_defaults = exact::IsoDefaults{}});
  const struct {
    std::optional<unsigned int> release;
    HRESULT result;
    const char* standard_norms;
  } kCases[] = {{{}, E_FAIL, "none"}, {210042530, S_OK, "StandardNorms"}};
  for (const auto& row : kCases) {
    StepRunner runner(Visualisation::Missing);
    std::optional<unsigned int> release = row.release;
    GenerationRun run;
    run.target_release = release ? &*release : nullptr;
    ZEKINOLSet_var first_set;
    const LogCapture log;
    EXPECT_EQ(runner.Sets(run, ListOf<ZEKIANXList>({set}), first_set.Out()), row.result);
    EXPECT_EQ(first_set != nullptr, SUCCEEDED(row.result));
    runner.Written().Expect(
        {{"AnnotationSet@", "AnnotationSet"}, {"AnnotationSet/StandardNorms@", row.standard_norms}});
    EXPECT_EQ(log.Count("ON POINTER :  ["), FAILED(row.result) ? 1 : 0);
  }
}

}  // namespace
