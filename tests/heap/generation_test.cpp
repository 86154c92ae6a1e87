// The generations of a light model, with each allocation of the call failing in turn. The components live across the
// calls, so that the call made again after a failure shows what the failure left in them.

#include <memory>
#include <string>
#include <vector>

#include "interfaces/set.h"
#include "tests/heap/operations.h"

namespace {

using Sets = ZEKBaseUnknown_var (*)();

ZEKBaseUnknown_var Exact() { return ExactBracket(); }
ZEKBaseUnknown_var Light() { return ZEKBaseUnknown_var(LightBracket()); }
/// The light set once written out: its objects have made the extensions that the first query of each makes. The
/// first writing is walked by the result-set services' road, which keeps the generator walks short.
ZEKBaseUnknown_var WrittenLight() {
  ZEKBaseUnknown_var set = Light();
  Generate(set);
  return set;
}

/// `ZEKINOLResultSetServices::GenerateLightModelStream`, which makes a generator of its own for the call.
struct ResultSetGeneration : Road {
  explicit ResultSetGeneration(Sets sets) : sets(ListOf<ZEKIANXList>({sets()})) {}

  HRESULT Call() override { return services->GenerateLightModelStream(sets, version, text, nullptr); }
  std::string State() override { return std::to_string(version) + "\n" + text.ToUtf8(); }

  ZEKINOLResultSetServices_var services = CreateComponent<ZEKINOLResultSetServices>("ZEKNOLResultSetServices");
  ZEKIANXList_var sets;
  int version = -1;
  ZEKUnicodeString text = u"untouched";
};

/// What a generation of `ZEKINOLLightServices` hands out, starting from values that no generation writes.
struct GeneratorOutputs {
  /// Takes over the array that the generation handed out, if any.
  void Keep(char* given) {
    if (given != nullptr) buffer.reset(given);
  }
  std::string State() const {
    std::string state = std::to_string(version) + " " + std::to_string(length) + " " +
                        std::to_string(compressed_length) + "\n" + text.ToUtf8();
    if (buffer) state += "\nbuffer " + BufferText(buffer.get(), length, compressed_length);
    return state;
  }

  int version = -1;
  ZEKUnicodeString text = u"untouched";
  std::unique_ptr<char[]> buffer;
  int length = -1;
  int compressed_length = -1;
};

/// `ZEKINOLLightServices::GenerateXmlNOLLightModel` of one generator, in one mode, with the technological attributes
/// of the set, as a host calls it.
struct Generation : Road {
  Generation(Sets sets, ZEKANXXMLMode mode) : set(sets()), sets(ListOf<ZEKIANXList>({set})), mode(mode) {
    if (const ZEKINOLTechnoAttributesProvider_var provider{set}) provider->GetTechnoAttributes(attributes);
  }

  HRESULT Call() override {
    char* given = nullptr;
    const HRESULT result =
        generator->GenerateXmlNOLLightModel(sets, mode, out.version, out.text, &given, &out.length,
                                            &out.compressed_length, nullptr, nullptr, nullptr, attributes);
    out.Keep(given);
    return result;
  }
  std::string State() override { return out.State(); }

  ZEKINOLLightServices_var generator = CreateComponent<ZEKINOLLightServices>("ZEKANXLightServicesBase");
  ZEKBaseUnknown_var set;
  ZEKIANXList_var sets;
  ZEKBaseUnknown_var attributes;
  ZEKANXXMLMode mode;
  GeneratorOutputs out;
};

/// `ZEKINOLLightServices::MergeAndGenerateXmlNOLLightModel` of the bracket's light set after its exact one.
struct MergeGeneration : Road {
  HRESULT Call() override {
    char* given = nullptr;
    const HRESULT result = generator->MergeAndGenerateXmlNOLLightModel(
        exact, light, mode, out.version, out.text, &given, &out.length, &out.compressed_length, nullptr);
    out.Keep(given);
    return result;
  }
  std::string State() override { return out.State(); }

  ZEKINOLLightServices_var generator = CreateComponent<ZEKINOLLightServices>("ZEKANXLightServicesBase");
  ZEKIANXSet_var exact{ExactBracket()};
  ZEKIANXSet_var light{WrittenLight()};
  ZEKANXXMLMode mode = ZEKANXXMLMode::Compressed;
  GeneratorOutputs out;
};

template <class Kind, class... Arguments>
RoadCase RoadOf(std::string name, Arguments... arguments) {
  return {std::move(name), [=] { return std::make_unique<Kind>(arguments...); }};
}

/// Each generation road, from each kind of set.
std::vector<RoadCase> GenerationRoadList() {
  return {RoadOf<ResultSetGeneration>("ZEKINOLResultSetServices::GenerateLightModelStream, of the exact set", Exact),
          RoadOf<ResultSetGeneration>("ZEKINOLResultSetServices::GenerateLightModelStream, of the light set", Light),
          RoadOf<Generation>("ZEKINOLLightServices::GenerateXmlNOLLightModel, compressed, of the exact set", Exact,
                             ZEKANXXMLMode::Compressed),
          RoadOf<Generation>("ZEKINOLLightServices::GenerateXmlNOLLightModel, Base64, of the exact set", Exact,
                             ZEKANXXMLMode::Base64),
          RoadOf<Generation>("ZEKINOLLightServices::GenerateXmlNOLLightModel, text, of the exact set", Exact,
                             ZEKANXXMLMode::Text),
          RoadOf<Generation>("ZEKINOLLightServices::GenerateXmlNOLLightModel, compressed, of the light set",
                             WrittenLight, ZEKANXXMLMode::Compressed),
          RoadOf<Generation>("ZEKINOLLightServices::GenerateXmlNOLLightModel, Base64, of the light set", WrittenLight,
                             ZEKANXXMLMode::Base64),
          RoadOf<Generation>("ZEKINOLLightServices::GenerateXmlNOLLightModel, text, of the light set", WrittenLight,
                             ZEKANXXMLMode::Text),
          RoadOf<MergeGeneration>("ZEKINOLLightServices::MergeAndGenerateXmlNOLLightModel")};
}

ZEK_OPERATION_ROADS(Generation, GenerationRoadList())

}  // namespace
