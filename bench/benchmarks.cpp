// Each benchmark has its floor, run on the same document. Neither side is timed for dropping its result, and
// both run on memory that the process already holds: see `KeepFreedMemory`.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>

#include "bench/floors.h"
#include "bench/model.h"
#include "interfaces/datum.h"
#include "interfaces/dimension.h"
#include "interfaces/light_services.h"
#include "interfaces/text.h"
#include "interfaces/tolerance.h"
#include "interfaces/view.h"
#include "platform/foundation/wide_text.h"
#include "platform/object/dictionary.h"
#include "platform/object/module.h"
#include "platform/visu/path.h"
#include "suite/kernel/light_kernel.h"
#include "suite/services/lists.h"

namespace {

constexpr int kSizes[] = {1'000, 10'000, 100'000};

void Require(bool holds, const char* what) {
  if (!holds) throw std::runtime_error(what);
}

struct Output {
  ZEKUnicodeString text;
  std::unique_ptr<char[]> buffer;
  int length = 0, compressed_length = 0;
};

Output GenerateFrom(const ZEKBaseUnknown_var& set, ZEKANXXMLMode mode) {
  Output output;
  int version = 0;
  char* buffer = nullptr;
  const HRESULT result = CreateComponent<ZEKINOLLightServices>("ZEKANXLightServicesBase")
                             ->GenerateXmlNOLLightModel(ListOf<ZEKIANXList>({set}), mode, version, output.text, &buffer,
                                                        &output.length, &output.compressed_length);
  output.buffer.reset(buffer);
  Require(result == S_OK, "the generation failed");
  return output;
}

ZEKINOLResultSetServices_var Services() { return CreateComponent<ZEKINOLResultSetServices>("ZEKNOLResultSetServices"); }

ZEKIANXLightSet_var RebuildFrom(const ZEKUnicodeString& text) {
  ZEKIANXLightSet_var set = NewResultSet();
  Require(Services()->CreateLightSetFromStream(text, nullptr, set) == S_OK, "the document could not be rebuilt");
  return set;
}

/// One exact set with its document.
struct Model {
  explicit Model(int annotations, const std::string& name = "Model")
      : size(annotations),
        set(exact::Build(DescribeModel(annotations, name))),
        text(GenerateFrom(set, ZEKANXXMLMode::Text).text),
        bytes(text.ToUtf8()) {}

  int size;
  ZEKBaseUnknown_var set;
  ZEKUnicodeString text;
  std::string bytes;
};

/// The benchmarks run size after size, so one model at a time is enough.
const Model& ModelFor(const benchmark::State& state) {
  static std::unique_ptr<Model> model;
  if (!model || model->size != state.range(0)) {
    model.reset();
    model = std::make_unique<Model>(state.range(0));
  }
  return *model;
}

/// Times `run(prepare())`, and checks its result, with the clock stopped for everything but the run. A first
/// run, which grows the heap, is not timed.
template <class Prepare, class Run, class Check>
void Measure(benchmark::State& state, Prepare prepare, Run run, Check check) {
  run(prepare());
  for ([[maybe_unused]] auto iteration : state) {
    state.PauseTiming();
    {
      auto input = prepare();
      state.ResumeTiming();
      const auto result = run(input);
      state.PauseTiming();
      Require(check(result), "a benchmark gave a wrong result");
    }
    state.ResumeTiming();
  }
}

template <class Run, class Check>
void Measure(benchmark::State& state, Run run, Check check) {
  Measure(
      state, [] { return 0; }, [&](int) { return run(); }, check);
}

double StatusBytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != field) {
  }
  double kilobytes = 0;
  Require(static_cast<bool>(status >> kilobytes), "the memory of the process cannot be read");
  return kilobytes * 1024;
}

/// How far one generation raises the resident memory of the process, its output included.
double PeakBytesOfGeneration(const Model& model) {
  malloc_trim(0);
  Require(static_cast<bool>(std::ofstream("/proc/self/clear_refs") << "5" << std::flush),
          "the peak of memory cannot be reset");
  const double before = StatusBytes("VmRSS:");
  const Output output = GenerateFrom(model.set, ZEKANXXMLMode::Text);
  return StatusBytes("VmHWM:") - before;
}

void Generate(benchmark::State& state) {
  const Model& model = ModelFor(state);
  state.counters["peak_over_document"] = PeakBytesOfGeneration(model) / static_cast<double>(model.bytes.size());
  state.counters["document_bytes"] = static_cast<double>(model.bytes.size());
  Measure(
      state, [&] { return GenerateFrom(model.set, ZEKANXXMLMode::Text); },
      [&](const Output& output) { return output.text == model.text; });
}

void GenerateFloor(benchmark::State& state) {
  const Model& model = ModelFor(state);
  const DocumentRecipe recipe(model.bytes);
  Measure(
      state, [&] { return recipe.BuildAndSave(); },
      [&](const std::string& saved) { return model.bytes.ends_with(saved); });
}

void Compress(benchmark::State& state) {
  const Model& model = ModelFor(state);
  Measure(
      state, [&] { return GenerateFrom(model.set, ZEKANXXMLMode::Compressed); },
      [&](const Output& output) { return output.length == std::ssize(model.bytes); });
}

void CompressFloor(benchmark::State& state) {
  const Model& model = ModelFor(state);
  Measure(
      state, [&] { return CompressAlone(model.bytes); }, [](std::size_t size) { return size > 0; });
}

void Rebuild(benchmark::State& state) {
  const Model& model = ModelFor(state);
  Measure(
      state, [&] { return RebuildFrom(model.text); },
      [&](const ZEKIANXLightSet_var& set) { return std::ssize(*set->GetANXList()) == model.size; });
}

void RebuildFloor(benchmark::State& state) {
  const Model& model = ModelFor(state);
  Measure(
      state, [&] { return ParseAlone(model.bytes); }, [](const auto& parsed) { return parsed != nullptr; });
}

/// Asks an annotation for the main interface of its type, and that for its main value.
HRESULT AskMainValue(ZEKBaseUnknown* annotation) {
  unsigned short type = 0;
  ZEKIANXLight_var(annotation)->GetType(&type);
  double first = 0, second = 0;
  WideText text;
  switch (type) {
    case TypeCode::kText:
      return ZEKIANXText_var(annotation)->GetText(text.Out());
    case TypeCode::kRoughness:
      return ZEKIANXRoughness_var(annotation)->GetText(1, text.Out());
    case TypeCode::kDatumSimple:
      return ZEKIANXDatumSimple_var(annotation)->GetLabel(text.Out());
    case TypeCode::kDatumTarget:
      return ZEKIANXDatumTarget_var(annotation)->GetLabel(text.Out());
    case TypeCode::kLinearDimension:
    case TypeCode::kAngularDimension:
    case TypeCode::kBasicDim:
      return ZEKIANXDimensionLimits_var(annotation)->GetLimits(&first, &second);
    default:
      return ZEKIANXToleranceZone_var(annotation)->GetValue(&first);
  }
}

void Answer(benchmark::State& state) {
  const Model& model = ModelFor(state);
  const auto ask_all = [](const ZEKIANXLightSet_var& set) {
    int answered = 0;
    for (ZEKBaseUnknown* annotation : *set->GetANXList()) answered += AskMainValue(annotation) == S_OK ? 1 : 0;
    return answered;
  };
  Measure(
      state, [&] { return RebuildFrom(model.text); }, ask_all, [&](int answered) { return answered == model.size; });
}

void Merge(benchmark::State& state) {
  const int size = ModelFor(state).size;
  const ZEKUnicodeString first = Model(size / 2, "First").text;
  const ZEKUnicodeString second = Model(size / 2, "Second").text;
  // The list lets go of the two sets; they are held here too, so that freeing them is not timed.
  using Sets = std::array<ZEKBaseUnknown_var, 2>;
  const auto merge = [](const Sets& sets) {
    ZEKIANXList_var list = ListOf<ZEKIANXList>(sets);
    Services()->MergeSets(list);
    return ZEKIANXLightSet_var(ItemOf(list, 0));
  };
  Measure(
      state,
      [&] {
        return Sets{RebuildFrom(first), RebuildFrom(second)};
      },
      merge, [&](const ZEKIANXLightSet_var& merged) { return std::ssize(*merged->GetANXList()) == size; });
}

/// Fills a new light container through the factory, as a module that annotates a product does: texts, dimensions and
/// flatnesses, with a view per 100. Each creation numbers its object, which must not cost more as the set grows.
void Create(benchmark::State& state) {
  const auto size = static_cast<int>(state.range(0));
  const auto create_all = [size] {
    const ZEKBaseUnknown_var container = NewLightContainer();
    const ZEKIANXLightModelFactoryAdvanced_var factory{container};
    Ref<IUnknown> set;
    factory->GetLightSet(container, set.Out());
    const std::pair<const IID*, const IID*> kKinds[] = {{&ZEKIANXNonSemantic::kIID, &ZEKIANXText::kIID},
                                                        {&ZEKIANXDimension::kIID, &ZEKIANXLinearDimension::kIID},
                                                        {&ZEKIANXForm::kIID, &ZEKIANXFlatness::kIID}};
    const Ref<ZEKRep> rep = Make<ZEK3DBagRep>();
    const double value = 0.1;
    int created = 0;
    for (int number = 0; number < size; ++number) {
      const auto [family, type] =
          number % 100 == 99 ? std::pair{&ZEKIANXView::kIID, &ZEKIANXView::kIID} : kKinds[number % std::size(kKinds)];
      Ref<IUnknown> made;
      created += SUCCEEDED(factory->CreateAnnotation(set, made.Out(), family, type, rep, nullptr, nullptr, nullptr,
                                                     nullptr, nullptr, &value))
                     ? 1
                     : 0;
    }
    return std::pair{created, container};
  };
  Measure(state, create_all, [size](const auto& result) { return result.first == size; });
}

/// Selects every annotation of a set whose surfaces stand on constructed geometry, and asks what is related to them:
/// the cost of each path found must not grow with the number found before it.
void Highlight(benchmark::State& state) {
  const auto size = static_cast<int>(state.range(0));
  const ZEKIANXLightSet_var set =
      RebuildFrom(GenerateFrom(exact::Build(DescribeSurfaces(size)), ZEKANXXMLMode::Text).text);
  const auto highlighter = CreateComponent<ZEKINOLCrossHighlightMngt>("ZEKANXLXRCrossHighlight");
  const auto context = Make<ZEKPathElement>();
  ZEKListValZEKBaseUnknown_var selected;
  for (ZEKBaseUnknown* annotation : *set->GetANXList()) selected.Append(ZEKPathElement::Of(annotation, context));
  std::size_t found = 0;
  Measure(
      state,
      [&] {
        ZEKListValZEKBaseUnknown_var related;
        ZEKBoolean any = 0;
        highlighter->GetRelatedEltFromElt(selected, context, 0, any, related);
        return related;
      },
      [&](const ZEKListValZEKBaseUnknown_var& related) {
        found = related.Size();
        return found > 0;
      });
  state.counters["paths"] = static_cast<double>(found);
}

/// Prints, after the usual lines, each benchmark as a multiple of its floor.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      figures_[run.run_name.function_name + "/" + run.run_name.args] = run.GetAdjustedRealTime();
      for (const auto& [name, counter] : run.counters) figures_[name + "/" + run.run_name.args] = counter.value;
    }
  }

  void Finalize() override {
    std::printf("\n%-20s %8s", "times the floor", "at most");
    for (const int size : kSizes) std::printf(" %8d", size);
    PrintRow("Generate", {"GenerateFloor"}, 5);
    PrintRow("Compress", {"CompressFloor"}, 1.8);
    PrintRow("Rebuild", {"RebuildFloor"}, 10);
    PrintRow("Answer", {"RebuildFloor"}, 3);
    PrintRow("Merge", {"GenerateFloor", "RebuildFloor"}, 8);
    PrintRow("peak_over_document", {}, 8);
    std::puts("");
  }

 private:
  void PrintRow(const char* name, std::initializer_list<const char*> floors, double limit) {
    std::printf("\n%-20s %8.1f", name, limit);
    for (const int size : kSizes) {
      const auto figure = [&](const char* of) { return figures_[std::string(of) + "/" + std::to_string(size)]; };
      double floor = floors.size() == 0 ? 1 : 0;
      for (const char* part : floors) floor += figure(part);
      figure(name) > 0 && floor > 0 ? std::printf(" %8.2f", figure(name) / floor) : std::printf(" %8s", "-");
    }
  }

  std::map<std::string, double> figures_;
};

/// Left to itself, the allocator returns memory to the system above thresholds that move with what was freed before.
/// One side of a ratio would then pay for fresh pages in every run and the other never, whichever it happens to be.
void KeepFreedMemory() {
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, -1);
}

void RegisterAll() {
  constexpr std::pair<const char*, void (*)(benchmark::State&)> kBenchmarks[] = {
      {"Generate", Generate}, {"GenerateFloor", GenerateFloor},
      {"Compress", Compress}, {"CompressFloor", CompressFloor},
      {"Rebuild", Rebuild},   {"RebuildFloor", RebuildFloor},
      {"Answer", Answer},     {"Merge", Merge},
      {"Create", Create}};
  for (const int size : kSizes) {
    for (const auto& [name, function] : kBenchmarks)
      benchmark::RegisterBenchmark(name, function)->Arg(size)->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("Highlight", Highlight)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv) || FAILED(ZEKLoadModule("ZEKANXLightModelBase"))) return 1;
  KeepFreedMemory();
  RegisterAll();
  RatioReporter reporter;
  try {
    return benchmark::RunSpecifiedBenchmarks(&reporter) > 0 ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
