#include <algorithm>
#include <memory>

#include "interfaces/annotation.h"
#include "interfaces/capture.h"
#include "interfaces/datum.h"
#include "interfaces/light_view.h"
#include "interfaces/text.h"
#include "interfaces/tolerance.h"
#include "interfaces/view.h"
#include "platform/foundation/wide_text.h"
#include "platform/object/allocator.h"
#include "platform/visu/rep.h"
#include "suite/exact/exact_model.h"
#include "tests/support/light_model.h"

namespace {

using enum TypeCode::Value;
using Kind = ZEKAllocationKind;
constexpr Kind kComponent = Kind::Component, kBinding = Kind::Binding, kExtension = Kind::Extension, kList = Kind::List;

/// Every name ends with the suffix.
ZEKBaseUnknown_var Plate(const std::string& suffix) {
  const auto named = [&](const char* name) { return ZEKUnicodeString(name + suffix); };
  return exact::Build({
      .name = named("Set"),
      .annotations = {{.name = named("Datum"), .type = kDatumSimple, .values = exact::Datum{.label = "A"}},
                      {.name = named("Frame"),
                       .type = kReferenceFrame,
                       .values = exact::Frame{.datums = {named("Datum")}}},
                      {.name = named("Parallel"),
                       .type = kParallelism,
                       .values = exact::Tolerance{.value = 0.1, .frame = named("Frame")},
                       .ttrs = {named("Face")},
                       .rep = exact::Label("//")}},
      .ttrs = {{.name = named("Face"), .paths = {{1, 7}}}},
      .geometries = {{.name = named("Plane"), .ttrs = {named("Face")}, .rep = exact::Label("P")}},
      .views = {{.name = named("View"),
                 .plane = ZEKMathPlane({1, 0, 0}, {1, 0, 0}, {0, 1, 0}),
                 .annotations = {named("Parallel")},
                 .rep = exact::Label("V")}},
      .captures = {{.name = named("Capture"),
                    .views = {named("View")},
                    .camera = exact::Camera{.origin = {1, 0, 0}},
                    .rep = exact::Label("C")}},
  });
}

/// What a row starts from. Each row has its own, since an object makes its bindings and extensions once and would
/// not ask the allocator for them again.
struct World {
  World() {
    Rebuild(Generate(Plate("A")), nullptr, result);
    Ref<IUnknown> kept;
    EXPECT_EQ(factory->GetLightSet(container, kept.Out()), S_OK);
    Rebuild(Generate(Plate("C")), container, ZEKIANXLightSet_var(kept));
  }

  ZEKBaseUnknown_var exact = Plate("X");  ///< never written before
  ZEKIANXLightSet_var result = NewResultSet();
  ZEKIANXLightSet_var light = Rebuild(Generate(Plate("B")));
  ZEKBaseUnknown_var container = NewLightContainer();  ///< its set holds Plate C
  ZEKIANXLightModelFactoryAdvanced_var factory = container;
  ZEKINOLResultSetServices_var services = CreateComponent<ZEKINOLResultSetServices>("ZEKNOLResultSetServices");
  ZEKINOLLightServices_var generator = CreateComponent<ZEKINOLLightServices>("ZEKANXLightServicesBase");
  ZEKINOLSet_var set = result;
  ZEKIANXSet_var annotation_set = result;
  Ref<ZEKRep> rep = Make<ZEK3DBagRep>();
};

/// Makes one call while allocations of one kind fail, and keeps what it answered.
struct Failing {
  template <class Call>
  void operator()(const Call& call) {
    const LogCapture log;
    const std::uint64_t before = ZEKAllocationFailureCount();
    const ZEKAllocationFailure failure(kind);
    result = call();
    allocated = ZEKAllocationFailureCount() != before;
  }

  Kind kind;
  HRESULT result = S_OK;
  bool allocated = false;
};

/// The names in a list, or "no list".
template <class List>
std::string Listed(const Var<List>& list) {
  if (!list) return "no list";
  std::string names;
  for (const std::string& name : LightNamesOf(ItemsOf(list))) names += (names.empty() ? "" : " ") + name;
  return "[" + names + "]";
}

/// The version and the document that a generation hands out.
std::string Document(int version, const ZEKUnicodeString& text) {
  return std::to_string(version) + " " + text.ToUtf8();
}

ZEKUnicodeString IdentifierOf(IUnknown* object) {
  KernelText uuid;
  ZEKIANXLight_var(object)->GetUUId(uuid.Out());
  return uuid.Text();
}

/// A list query that starts from a list given, or from none.
template <class List, class Query>
std::string ListQuery(Failing& failing, Var<List> list, const Query& query) {
  failing([&] { return query(list.InOut()); });
  return Listed(list);
}

struct Call {
  const char* name;
  std::vector<Kind> kinds;  ///< those that the call allocates
  /// Makes the call on a fresh world, and tells how its outputs read afterwards.
  std::string (*run)(World& world, Failing& failing);
  /// How they read before: a failed call leaves them so.
  const char* outputs;
};

// A generation that keeps the text "before" hands out no document at all, let alone one that cannot be read.
const Call kCalls[] = {
    {"GenerateLightModelStream of an exact set",
     {kComponent, kBinding, kList},
     [](World& w, Failing& failing) {
       const auto sets = ListOf<ZEKIANXList>({w.exact});
       int version = 7;
       ZEKUnicodeString text = u"before";
       failing([&] { return w.services->GenerateLightModelStream(sets, version, text, {}); });
       return Document(version, text);
     },
     "7 before"},
    {"GenerateLightModelStream of a light set",
     {kComponent, kBinding, kExtension, kList},
     [](World& w, Failing& failing) {
       const auto sets = ListOf<ZEKIANXList>({w.light});
       int version = 7;
       ZEKUnicodeString text = u"before";
       failing([&] { return w.services->GenerateLightModelStream(sets, version, text, {}); });
       return Document(version, text);
     },
     "7 before"},
    // The set itself is left as the parser left it; there is no other output.
    {"CreateLightSetFromStream",
     {kBinding, kExtension},
     [](World& w, Failing& failing) {
       const ZEKUnicodeString text = Generate(w.light);
       failing([&] { return w.services->CreateLightSetFromStream(text, nullptr, NewResultSet()); });
       return std::string();
     },
     ""},
    {"MergeSets",
     {kComponent, kBinding, kExtension, kList},
     [](World& w, Failing& failing) {
       const auto sets = ListOf<ZEKIANXList>({w.result, w.light});
       failing([&] { return w.services->MergeSets(sets); });
       return Listed(sets);
     },
     "[SetA SetB]"},
    {"GetComponents of the services",
     {kBinding, kList},
     [](World& w, Failing& failing) {
       return ListQuery(failing, Var<ZEKIANXList>(),
                        [&](auto list) { return w.services->GetComponents(w.result, list); });
     },
     "no list"},
    {"GetComponents of the services into a given list",
     {kBinding},
     [](World& w, Failing& failing) {
       return ListQuery(failing, ListOf<ZEKIANXList>({Find(w.light, "DatumB")}),
                        [&](auto list) { return w.services->GetComponents(w.result, list); });
     },
     "[DatumB]"},
    {"GetViews of the services",
     {kBinding, kList},
     [](World& w, Failing& failing) {
       return ListQuery(failing, Var<ZEKIANXViewList>(),
                        [&](auto list) { return w.services->GetViews(w.result, list); });
     },
     "no list"},
    {"GetCaptures of the services",
     {kBinding, kExtension, kList},
     [](World& w, Failing& failing) {
       return ListQuery(failing, Var<ZEKINOLCaptureList>(),
                        [&](auto list) { return w.services->GetCaptures(w.result, list); });
     },
     "no list"},
    {"GetGeometries of the services",
     {kComponent, kBinding, kExtension, kList},
     [](World& w, Failing& failing) {
       return ListQuery(failing, Var<ZEKIANXGeometryList>(),
                        [&](auto list) { return w.services->GetGeometries(w.result, list); });
     },
     "no list"},
    {"GetTTRSList of the services into a given list",
     {kBinding},
     [](World& w, Failing& failing) {
       return ListQuery(failing, ListOf<ZEKITTRSList>({Find(w.light, "FaceB")}),
                        [&](auto list) { return w.services->GetTTRSList(w.result, list); });
     },
     "[FaceB]"},
    {"SplitComponentsByInterface of the services",
     {kBinding, kList},
     [](World& w, Failing& failing) {
       ZEKIANXList_var answering, others;
       failing([&] {
         return w.services->SplitComponentsByInterface(w.result, answering.Out(), ZEKIANXReferenceFrame::kIID,
                                                       others.Out());
       });
       return Listed(answering) + " " + Listed(others);
     },
     "no list no list"},
    {"ApplyTransformation",
     {kComponent, kBinding, kExtension, kList},
     [](World& w, Failing& failing) {
       failing([&] { return w.services->ApplyTransformation(w.result, ZEKMathTransformation({0, 0, 5})); });
       double x = 0, y = 0, z = 0;
       Find<ZEKIANXLightView>(w.result, "ViewA")->GetOrigin(&x, &y, &z);
       ZEKRep* rep = nullptr;
       Find<ZEKIANXLight>(w.result, "ParallelA")->GetRep(&rep);
       const ZEK4x4Matrix* matrix = Ref(ZEKSysDynamicCast<ZEK3DBagRep>(rep))->GetMatrix();
       return "view at " + std::to_string(z) + (matrix != nullptr ? ", a matrix" : ", no matrix");
     },
     "view at 0.000000, no matrix"},

    {"GetComponents of the set",
     {kBinding, kList},
     [](World& w, Failing& failing) {
       return ListQuery(failing, Var<ZEKIANXList>(), [&](auto list) { return w.set->GetComponents(list, 0); });
     },
     "no list"},
    {"GetViews of the set",
     {kBinding, kList},
     [](World& w, Failing& failing) {
       return ListQuery(failing, Var<ZEKIANXViewList>(), [&](auto list) { return w.set->GetViews(list, 0); });
     },
     "no list"},
    {"GetCaptures of the set",
     {kBinding, kExtension, kList},
     [](World& w, Failing& failing) {
       return ListQuery(failing, Var<ZEKINOLCaptureList>(), [&](auto list) { return w.set->GetCaptures(list, 0); });
     },
     "no list"},
    {"GetCaptures of the annotation set",
     {kBinding, kExtension, kList},
     [](World& w, Failing& failing) {
       return ListQuery(failing, Var<ZEKIANXCaptureList>(),
                        [&](auto list) { return w.annotation_set->GetCaptures(list); });
     },
     "no list"},
    {"GetGeometries of the set",
     {kComponent, kBinding, kExtension, kList},
     [](World& w, Failing& failing) {
       return ListQuery(failing, Var<ZEKIANXGeometryList>(), [&](auto list) { return w.set->GetGeometries(list, 0); });
     },
     "no list"},
    {"GetAttributes of the set",
     {kList},
     [](World& w, Failing& failing) {
       return ListQuery(failing, Var<ZEKIANXAttributeList>(), [&](auto list) { return w.set->GetAttributes(list); });
     },
     "no list"},
    {"GetTTRSList of the set",
     {kBinding, kList},
     [](World& w, Failing& failing) {
       return ListQuery(failing, Var<ZEKITTRSList>(), [&](auto list) { return w.set->GetTTRSList(list, 0); });
     },
     "no list"},
    {"GetExtractionViews of the set into a given list",
     {kBinding, kList},
     [](World& w, Failing& failing) {
       return ListQuery(failing, ListOf<ZEKIANXViewList>({Find(w.light, "ViewB")}),
                        [&](auto list) { return w.set->GetExtractionViews(list); });
     },
     "[ViewB]"},
    {"SplitComponentsByInterface of the set into given lists",
     {kBinding, kList},
     [](World& w, Failing& failing) {
       auto answering = ListOf<ZEKIANXList>({Find(w.light, "DatumB"), Find(w.light, "FrameB")});
       auto others = ListOf<ZEKIANXList>({Find(w.light, "ParallelB")});
       failing([&] {
         return w.set->SplitComponentsByInterface(answering.InOut(), ZEKIANXReferenceFrame::kIID, others.InOut());
       });
       return Listed(answering) + " " + Listed(others);
     },
     "[DatumB FrameB] [ParallelB]"},

    {"GenerateXmlNOLLightModel, compressed",
     {kComponent, kBinding, kList},
     [](World& w, Failing& failing) {
       const auto sets = ListOf<ZEKIANXList>({w.exact});
       int version = 7, length = 5, compressed_length = 6;
       ZEKUnicodeString text = u"before";
       char* buffer = nullptr;
       failing([&] {
         return w.generator->GenerateXmlNOLLightModel(sets, ZEKANXXMLMode::Compressed, version, text, &buffer, &length,
                                                      &compressed_length);
       });
       const std::unique_ptr<char[]> owned(buffer);
       return Document(version, text) + (owned ? " a buffer " : " no buffer ") + std::to_string(length) + " " +
              std::to_string(compressed_length);
     },
     "7 before no buffer 5 6"},
    {"MergeAndGenerateXmlNOLLightModel",
     {kComponent, kBinding, kExtension, kList},
     [](World& w, Failing& failing) {
       const ZEKIANXSet_var first{w.result}, second{w.light};
       int version = 7;
       ZEKUnicodeString text = u"before";
       failing([&] {
         return w.generator->MergeAndGenerateXmlNOLLightModel(first, second, ZEKANXXMLMode::Text, version, text);
       });
       return Document(version, text);
     },
     "7 before"},

    {"FindLightObjectByID",
     {kBinding, kExtension, kList},
     [](World& w, Failing& failing) {
       const auto identifiers = CreateComponent<ZEKINOLLightIDServices>("ZEKLightNOLLightIDServices");
       Ref<IUnknown> set, found;
       w.factory->GetLightSet(w.container, set.Out());
       const ZEKUnicodeString capture = IdentifierOf(Find(ZEKIANXLightSet_var(set), "CaptureC"));
       failing([&] { return identifiers->FindLightObjectByID(capture, w.container, found.Out()); });
       return std::string(found ? "found" : "not found");
     },
     "not found"},
    {"GetLightSet of the factory",
     {kComponent},
     [](World& w, Failing& failing) {
       Ref<IUnknown> set;
       failing([&] { return w.factory->GetLightSet(w.container, set.Out()); });
       return std::string(set ? "a set" : "no set");
     },
     "no set"},
    // A new object stays in the set; it is only not handed out.
    {"CreateAnnotation of a flatness",
     {kExtension},
     [](World& w, Failing& failing) {
       Ref<IUnknown> created;
       const double value = 0.1;
       failing([&] {
         return w.factory->CreateAnnotation(w.result, created.Out(), &ZEKIANXForm::kIID, &ZEKIANXFlatness::kIID, w.rep,
                                            nullptr, nullptr, nullptr, nullptr, nullptr, &value, nullptr, nullptr,
                                            nullptr, nullptr, nullptr, nullptr);
       });
       return std::string(created ? "created" : "nothing");
     },
     "nothing"},
    {"CreateAnnotation of a capture of a view",
     {kBinding, kExtension},
     [](World& w, Failing& failing) {
       Ref<IUnknown> created;
       const ZEKLightCollection shown{Find(w.result, "ViewA").Get()};
       failing([&] {
         return w.factory->CreateAnnotation(w.result, created.Out(), &ZEKIANXNonSemantic::kIID, &ZEKIANXCapture::kIID,
                                            w.rep, nullptr, &shown, nullptr, nullptr, nullptr, nullptr, nullptr,
                                            nullptr, nullptr, nullptr, nullptr, nullptr);
       });
       return std::string(created ? "created" : "nothing");
     },
     "nothing"},
    {"SetTextContent",
     {kBinding, kExtension},
     [](World& w, Failing& failing) {
       const ZEKBaseUnknown_var datum = Find(w.result, "DatumA");
       failing([&] { return w.factory->SetTextContent(datum, u"Deburr"); });
       ZEKUnicodeString text;
       ZEKIANXTextContent_var(datum)->GetTextContent(text);
       return text.IsEmpty() ? std::string("no text") : text.ToUtf8();
     },
     "no text"},
};

TEST(OutOfMemory, EveryCallFailsAndLeavesItsOutputsAsTheyWere) {
  for (const Call& call : kCalls) {
    for (const Kind kind : {kComponent, kBinding, kExtension, kList}) {
      SCOPED_TRACE(std::string(call.name) + ", allocation kind " + std::to_string(static_cast<int>(kind)));
      World world;
      Failing failing{kind};
      const std::string outputs = call.run(world, failing);
      if (std::ranges::find(call.kinds, kind) == call.kinds.end()) {
        EXPECT_FALSE(failing.allocated) << "the call allocates the kind, and needs it in its row";
        continue;
      }
      EXPECT_TRUE(failing.allocated) << "the call does not allocate the kind, which has no place in its row";
      EXPECT_EQ(failing.result, E_OUTOFMEMORY);
      EXPECT_EQ(outputs, call.outputs);
    }
  }
}

}  // namespace
