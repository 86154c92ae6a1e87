/*
 * Runs service, set and object calls while allocations of one kind fail, and checks that they
 * answer E_OUTOFMEMORY and leave their outputs reading as before. The one test pairs the rows of
 * kCalls with the four allocation kinds and builds a fresh World for each pair. A row's function
 * prepares its inputs, hands the call itself to Failing, and turns the outputs into a text that
 * the test compares with the row's own. Only the call inside Failing meets the failure, so
 * anything that allocates outside it belongs before or after. When a row does not list a kind, the
 * test demands instead that the call never asked for it.
 */
#include <algorithm>
#include <memory>

#include "interfaces/annotation.h"
#include "interfaces/capture.h"
#include "interfaces/datum.h"
#include "interfaces/default_specifications.h"
#include "interfaces/dimension.h"
#include "interfaces/exposition.h"
#include "interfaces/geometry.h"
#include "interfaces/light_view.h"
#include "interfaces/links.h"
#include "interfaces/text.h"
#include "interfaces/tolerance.h"
#include "interfaces/view.h"
#include "module/generator/light_services.h"
#include "platform/foundation/number_text.h"
#include "platform/foundation/wide_text.h"
#include "platform/object/allocator.h"
#include "platform/visu/camera.h"
#include "platform/visu/path.h"
#include "platform/visu/rep.h"
#include "suite/exact/exact_model.h"
#include "suite/services/exposition.h"
#include "tests/support/assembly.h"
#include "tests/support/light_model.h"

namespace {

using enum TypeCode::Value;
using Kind = ZEKAllocationKind;
// Short names for the table below. The test loops over these same four, so a further kind would
// have to be added here and in that loop before a row could be run against it.
constexpr Kind kComponent = Kind::Component, kBinding = Kind::Binding, kExtension = Kind::Extension, kList = Kind::List;

/// Every name ends with the suffix.
ZEKBaseUnknown_var Plate(const std::string& suffix) {
  // The suffix tells the sets apart in the texts compared: "Datum" becomes "DatumA" in one set and
  // "DatumB" in another, so "[DatumB]" after a query on set A shows the caller's own entry and
  // nothing that the query added.
  const auto named = [&](const char* name) { return ZEKUnicodeString(name + suffix); };
  // The objects refer to one another by name: target and frame to the datum, tolerance to frame
  // and face, note to tolerance, section to view, capture to tolerance, view and plane. The
  // queries in the table follow these links, and dropping one could leave a query with less to
  // allocate than its row lists. The face's path {1, 7} ends in the same 7 that Assembled gives
  // its picked primitive, so change the two together.
  return exact::Build({
      .name = named("Set"),
      .annotations = {{.name = named("Datum"), .type = kDatumSimple, .values = exact::Datum{.label = "A"}},
                      {.name = named("Target"),
                       .type = kDatumTarget,
                       .values = exact::Target{.label = "A1", .datum = named("Datum")}},
                      {.name = named("Frame"),
                       .type = kReferenceFrame,
                       .values = exact::Frame{.datums = {named("Datum")}}},
                      {.name = named("Parallel"),
                       .type = kParallelism,
                       .values = exact::Tolerance{.value = 0.1, .frame = named("Frame")},
                       .ttrs = {named("Face")},
                       .rep = exact::Label("//")},
                      {.name = named("Note"), .values = exact::Note{.text = "see", .points_to = {named("Parallel")}}}},
      .ttrs = {{.name = named("Face"), .paths = {{1, 7}}}},
      .geometries = {{.name = named("Plane"),
                      .ttrs = {named("Face")},
                      .represented_ttrs = {named("Face")},
                      .rep = exact::Label("P")}},
      .views = {{.name = named("View"),
                 .plane = ZEKMathPlane({1, 0, 0}, {1, 0, 0}, {0, 1, 0}),
                 .annotations = {named("Parallel")},
                 .rep = exact::Label("V")},
                {.name = named("Section"),
                 .plane = ZEKMathPlane({0, 0, 0}, {0, 0, 1}),
                 .section = exact::Section{.views = {named("View")},
                                           .plane = ZEKMathPlane({0, 0, 0}, {0, 1, 0}),
                                           .profile = {{0, 0, 0}, {1, 0, 0}}}}},
      .captures = {{.name = named("Capture"),
                    .annotations = {named("Parallel")},
                    .views = {named("View")},
                    .active_view = named("View"),
                    .camera = exact::Camera{.origin = {1, 0, 0}},
                    .geometries = {{.geometry = named("Plane")}},
                    .rep = exact::Label("C")}},
      .order_groups = {{named("Datum"), named("Target")}},
      .iso_defaults = exact::IsoDefaults{},
      .web = {.hyperlinks = {{.anchor_text = named("Drawing"), .address = "http://drawing"}}},
  });
}

/// A set of Plate S in the shape of an assembly's car, for the services that search a context.
struct Assembled : Assembly {
  // The base Assembly is complete before this initialiser runs, so car_shape can already be given
  // as the place that the set is rebuilt into.
  ZEKIANXLightSet_var set = Rebuild(Generate(Plate("S"), {.links_as_xml_ids = false}), car_shape->GetImpl());
  // The path runs from the car's occurrence to the occurrence of its shape. The cross-highlighting
  // row needs the whole path, while the rows that use the TTRS services pass the car's occurrence
  // alone.
  ZEKPathElement context{&car->Occurrence(), car->Occurrence().RepOccurrence(car_shape_instance)};
  /// What a user picks on the face of the set's TTRS.
  ZEKBaseUnknown_var face = Make<ZEKModelForSubElement>(Make<ZEKGraphicPrimitive>(7), nullptr);
  ZEKINOLTTRSServices_var services = CreateComponent<ZEKINOLTTRSServices>("ZEKANXLightTTRSServicesImpl");
};

/// What a row starts from. Each row has its own, since an object makes its bindings and extensions once and would
/// not ask the allocator for them again.
struct World {
  // The member initialisers have run by now, so result, container and factory exist. The body then
  // fills two sets: result with Plate A, and the set that the factory hands out for the container
  // with Plate C.
  World() {
    Rebuild(Generate(Plate("A")), nullptr, result);
    Ref<IUnknown> kept;
    // An EXPECT and not an ASSERT, because GoogleTest's fatal assertions return from the function
    // and cannot be used in a constructor.
    EXPECT_EQ(factory->GetLightSet(container, kept.Out()), S_OK);
    // Rebuilding into the set just handed out is what puts Plate C in the container;
    // FindLightObjectByID later looks for CaptureC there.
    Rebuild(Generate(Plate("C")), container, ZEKIANXLightSet_var(kept));
  }

  ZEKBaseUnknown_var exact = Plate("X");  ///< never written before
  // Empty when initialised, and filled with Plate A by the constructor. Most rows query this set
  // or try to change it.
  ZEKIANXLightSet_var result = NewResultSet();
  // The second set, with names ending in B. It serves as another input for merging and generating,
  // and supplies the objects that mark a given list.
  ZEKIANXLightSet_var light = Rebuild(Generate(Plate("B")));
  ZEKBaseUnknown_var container = NewLightContainer();  ///< its set holds Plate C
  // The container seen through its factory interface, so it must be declared after the container:
  // members are initialised in the order of their declaration.
  ZEKIANXLightModelFactoryAdvanced_var factory = container;
  ZEKINOLResultSetServices_var services = CreateComponent<ZEKINOLResultSetServices>("ZEKNOLResultSetServices");
  ZEKINOLLightServices_var generator = CreateComponent<ZEKINOLLightServices>("ZEKANXLightServicesBase");
  // This and annotation_set are result again, through two more interfaces. Taking them here keeps
  // the conversion out of the call under test, but it also means that result has answered for
  // these interfaces before any row starts.
  ZEKINOLSet_var set = result;
  ZEKIANXSet_var annotation_set = result;
  // The representation that the CreateAnnotation rows give to a new object.
  Ref<ZEKRep> rep = Make<ZEK3DBagRep>();
};

/// Makes one call while allocations of one kind fail, and keeps what it answered and logged.
struct Failing {
  // The call is a function without arguments that answers an HRESULT. Rows pass a lambda that
  // captures by reference, which is enough because it runs before this operator returns.
  template <class Call>
  void operator()(const Call& call) {
    // Opened before the failure and read after it, so that lines logged during the call are kept.
    const LogCapture log;
    // The count is compared with its earlier value and not with zero, so failures met by previous
    // rows do not matter.
    const std::uint64_t before = ZEKAllocationFailureCount();
    {
      // The failure lasts for this block only. Ending it before the log is read and the row looks
      // at its outputs lets both allocate as usual.
      const ZEKAllocationFailure failure(kind);
      result = call();
    }
    // True when at least one allocation was refused. A call may meet a refusal and still answer
    // success, which is why the test looks at this and at the result separately.
    allocated = ZEKAllocationFailureCount() != before;
    logged = log.Lines();
  }

  // Stays the first member: the test writes Failing{kind}, which sets this one and leaves the
  // others at their defaults.
  Kind kind;
  // Starts as S_OK, so a row that forgot to make its call could not pass for one that answered
  // E_OUTOFMEMORY.
  HRESULT result = S_OK;
  bool allocated = false;
  // Read by Contents alone, which looks for the message that memory ran out.
  std::vector<std::string> logged;
};

/// The names in a list, or "no list".
template <class List>
std::string Listed(const Var<List>& list) {
  // A missing list reads "no list" and an empty one "[]". A call that made its list and then gave
  // up before filling it is thus told from one that handed out nothing.
  if (!list) return "no list";
  std::string names;
  // The blank goes before a name once there is something to part it from: SetA and SetB read
  // "[SetA SetB]".
  for (const std::string& name : LightNamesOf(ItemsOf(list))) names += (names.empty() ? "" : " ") + name;
  return "[" + names + "]";
}

/// The version and the document that a generation hands out.
std::string Document(int version, const ZEKUnicodeString& text) {
  // The marks that rows start from, version 7 and the text "before", read "7 before".
  return std::to_string(version) + " " + text.ToUtf8();
}

/// The name of the light object handed out, or "nothing".
std::string Handed(IUnknown* object) { return object != nullptr ? LightNameOf(object) : "nothing"; }

/// The names of a set and of its objects, its hyperlinks and default specifications, and whether the log says that
/// memory ran out.
std::string Contents(const ZEKIANXLightSet_var& set, const Failing& failing) {
  // A new set without a name or objects leaves just ":" here, while a filled one begins "SetA:
  // DatumA TargetA".
  std::string text = LightNameOf(set) + ":";
  for (const std::string& name : LightNamesOf(AllObjectsOf(set))) text += " " + name;
  // The hyperlinks and the default specifications are asked from the set through two other
  // interfaces, as they are not among the objects listed above. A hyperlink of Plate A adds ",
  // DrawingA".
  ZEKVltList<ZEKINOLHyperlink> hyperlinks;
  ZEKINOLHyperlinksManager_var(set)->GetHyperlinks(hyperlinks);
  for (const auto& hyperlink : hyperlinks) text += ", " + hyperlink->GetAnchorText().ToUtf8();
  ZEKListValZEKBaseUnknown_var specifications;
  ZEKIANXLightDefaultSpecifications_var(set)->GetDefaultSpecs(specifications);
  // The number is written even when it is 0, so a set left empty reads ":, 0 default
  // specifications".
  text += ", " + std::to_string(specifications.Size()) + " default specifications";
  // One matching line is enough, wherever it stands in the log. Only part of the message is
  // compared, so wording before or after it may change freely.
  const bool said = std::ranges::any_of(failing.logged, [](const std::string& line) {
    return line.find("cannot be read: memory ran out") != std::string::npos;
  });
  // The log's answer becomes part of the text, so the expected outputs of the stream rows also
  // require the message: an unfilled set without it would not match.
  return text + (said ? ", memory ran out" : "");
}

/// Numbers, between blanks.
std::string Numbers(std::initializer_list<double> numbers) {
  std::string text;
  // Whole numbers come out without decimals, as in "7 7 7 7". Rows therefore cast their counts to
  // double and send them through here.
  for (const double number : numbers) text += (text.empty() ? "" : " ") + NumberText(number).ToUtf8();
  return text;
}

// Reads the identifier through ZEKIANXLight, so the object given must answer that interface.
ZEKUnicodeString IdentifierOf(IUnknown* object) {
  KernelText uuid;
  ZEKIANXLight_var(object)->GetUUId(uuid.Out());
  return uuid.Text();
}

/// A list query that starts from a list given, or from none.
template <class List, class Query>
std::string ListQuery(Failing& failing, Var<List> list, const Query& query) {
  // The parameter is this function's own handle, and the query receives it as an in-out argument.
  // A null one shows whether a list was handed out, a filled one whether the caller's entries
  // survived. Find and ListOf in a row's arguments are evaluated before this function is entered,
  // hence before the failure begins.
  failing([&] { return query(list.InOut()); });
  return Listed(list);
}

// One row of the table. The function is a plain pointer, so a row's lambda can capture nothing and
// takes what it needs from the world and the Failing that it is given.
struct Call {
  const char* name;
  // Checked in both directions: a listed kind must be asked for, and a kind left out must not be.
  // A change to what a call allocates therefore shows up as a row to correct, even when its
  // outputs are still right.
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
       // The list of sets is made before the failure, so that kList in the row stands for a list
       // made by the call. The set is the exact one, which nothing has written yet.
       const auto sets = ListOf<ZEKIANXList>({w.exact});
       // The version and the text carry marks, so that a write to either shows. A failed
       // generation has to leave "7 before".
       int version = 7;
       ZEKUnicodeString text = u"before";
       failing([&] { return w.services->GenerateLightModelStream(sets, version, text, {}); });
       return Document(version, text);
     },
     "7 before"},
    {"GenerateLightModelStream of a light set",
     {kComponent, kBinding, kExtension, kList},
     [](World& w, Failing& failing) {
       // The same call on a light set. The row adds kExtension, which generating from the exact
       // set does not ask for.
       const auto sets = ListOf<ZEKIANXList>({w.light});
       int version = 7;
       ZEKUnicodeString text = u"before";
       failing([&] { return w.services->GenerateLightModelStream(sets, version, text, {}); });
       return Document(version, text);
     },
     "7 before"},
    {"CreateLightSetFromStream into a new set",
     {kBinding, kExtension},
     [](World& w, Failing& failing) {
       // The text is generated before the failure, so the failure meets the reading alone.
       const ZEKUnicodeString text = Generate(w.light);
       // A set that has never been filled: it must end up as empty as it began, without part of
       // Plate B.
       const ZEKIANXLightSet_var set = NewResultSet();
       failing([&] { return w.services->CreateLightSetFromStream(text, nullptr, set); });
       return Contents(set, failing);
     },
     ":, 0 default specifications, memory ran out"},
    // The set takes back what it held, its own hyperlinks and default specifications included, and an object held
    // meanwhile is one of its objects again, found by its index.
    {"CreateLightSetFromStream into a filled set",
     {kBinding},
     [](World& w, Failing& failing) {
       const ZEKUnicodeString text = Generate(w.light);
       // Taken before the call, to find out whether a handle that a caller already holds still
       // belongs to the set once the set has taken its contents back.
       const auto held = Find<ZEKIANXLight>(w.result, "ParallelA");
       // The text describes Plate B and the set holds Plate A. A name ending in B in the outcome
       // would come from the failed reading, and a missing name ending in A would be one that was
       // not taken back.
       failing([&] { return w.services->CreateLightSetFromStream(text, nullptr, w.result); });
       int index = 0;
       // Asked after the failed call, so it is the index that the object has in the restored set.
       // Looking it up there must lead back to ParallelA.
       held->GetIndex(&index);
       IUnknown_var found;
       ZEKIANXLightObjectResolver_var(w.result)->GetObjectById(index, ZEKLightKind::Annotation, found.Out());
       ZEKIANXLightSet_var owner;
       held->GetLightSet(owner.Out());
       // The owner is compared by COM identity and not by name, so another set that happened to be
       // called SetA would not yield " in it".
       return Contents(w.result, failing) + ", " + Handed(found) + (ZEKComCmp(owner, w.result) ? " in it" : "");
     },
     "SetA: DatumA TargetA ParallelA NoteA ViewA SectionA FaceA FrameA PlaneA CaptureA Hide All NOL Show Assembly NOL "
     "Show All NOL, DrawingA, 3 default specifications, memory ran out, ParallelA in it"},
    {"MergeSets",
     {kComponent, kBinding, kExtension, kList},
     [](World& w, Failing& failing) {
       // The list is input and output at once, so after a failure it must still hold both sets, in
       // their order.
       const auto sets = ListOf<ZEKIANXList>({w.result, w.light});
       failing([&] { return w.services->MergeSets(sets); });
       return Listed(sets);
     },
     "[SetA SetB]"},
    {"GetComponents of the services",
     {kBinding, kList},
     [](World& w, Failing& failing) {
       // Starts without a list and must end without one, even if the list could be made and the
       // failure came while it was being filled.
       return ListQuery(failing, Var<ZEKIANXList>(),
                        [&](auto list) { return w.services->GetComponents(w.result, list); });
     },
     "no list"},
    {"GetComponents of the services into a given list",
     {kBinding},
     [](World& w, Failing& failing) {
       // The caller brings the list, so kList drops out of the kinds of the row above. DatumB
       // belongs to the other set, and finding it alone shows that nothing was added and nothing
       // removed.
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
     {kBinding, kList},
     [](World& w, Failing& failing) {
       // Here kList stays although a list is given: unlike GetComponents, this query allocates a
       // list of its own either way.
       return ListQuery(failing, ListOf<ZEKITTRSList>({Find(w.light, "FaceB")}),
                        [&](auto list) { return w.services->GetTTRSList(w.result, list); });
     },
     "[FaceB]"},
    {"SplitComponentsByInterface of the services",
     {kBinding, kList},
     [](World& w, Failing& failing) {
       // The call has two outputs, and neither may be handed out when the other cannot be
       // completed.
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
       // Plate puts the view's origin at z = 0, and the transformation would move it by 5 along z.
       // A view moved before the failure would read "view at 5.000000".
       failing([&] { return w.services->ApplyTransformation(w.result, ZEKMathTransformation({0, 0, 5})); });
       double x = 0, y = 0, z = 0;
       // All three coordinates are asked because GetOrigin hands them out together; z alone goes
       // into the text, being the one that the transformation changes.
       Find<ZEKIANXLightView>(w.result, "ViewA")->GetOrigin(&x, &y, &z);
       ZEKRep* rep = nullptr;
       Find<ZEKIANXLight>(w.result, "ParallelA")->GetRep(&rep);
       // A matrix would show that the annotation's representation had been moved although the call
       // failed. The pointer is only compared with null below: the Ref made on this line is a
       // temporary, gone before the next one.
       const ZEK4x4Matrix* matrix = Ref(ZEKSysDynamicCast<ZEK3DBagRep>(rep))->GetMatrix();
       return "view at " + std::to_string(z) + (matrix != nullptr ? ", a matrix" : ", no matrix");
     },
     "view at 0.000000, no matrix"},

    {"GetComponents of the set",
     {kBinding, kList},
     [](World& w, Failing& failing) {
       // From here the set is asked directly and not through the services. The kinds are those of
       // the matching services rows, so a change in one suggests a look at the other.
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
       // The list is the only thing allocated: Plate defines no attributes to put in it.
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
     {kBinding, kExtension, kList},
     [](World& w, Failing& failing) {
       // The list given holds a view of the other set, so SectionA appearing beside it would
       // betray a partial answer.
       return ListQuery(failing, ListOf<ZEKIANXViewList>({Find(w.light, "ViewB")}),
                        [&](auto list) { return w.set->GetExtractionViews(list); });
     },
     "[ViewB]"},
    {"SplitComponentsByInterface of the set into given lists",
     {kBinding, kList},
     [](World& w, Failing& failing) {
       // The lists are filled unevenly, and the first mixes a datum with a reference frame. Lists
       // that were swapped, filtered by the interface or added to would thus read differently from
       // "[DatumB FrameB] [ParallelB]".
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
       // Three different marks, so that one number written over another shows as well as a new
       // value.
       int version = 7, length = 5, compressed_length = 6;
       ZEKUnicodeString text = u"before";
       char* buffer = nullptr;
       failing([&] {
         return w.generator->GenerateXmlNOLLightModel(sets, ZEKANXXMLMode::Compressed, version, text, &buffer, &length,
                                                      &compressed_length);
       });
       // A buffer handed out belongs to the caller and is released with delete[]. Taking it here
       // frees it even in the runs where the call succeeds and does hand one out.
       const std::unique_ptr<char[]> owned(buffer);
       return Document(version, text) + (owned ? " a buffer " : " no buffer ") + std::to_string(length) + " " +
              std::to_string(compressed_length);
     },
     "7 before no buffer 5 6"},
    {"MergeAndGenerateXmlNOLLightModel",
     {kComponent, kBinding, kExtension, kList},
     [](World& w, Failing& failing) {
       // Both sets are converted to ZEKIANXSet before the failure, which keeps the bindings needed
       // for that out of the count.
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
       // The identifier comes from the capture in the container's set, so the search has something
       // to find, and only the failure can keep it from doing so.
       const ZEKUnicodeString capture = IdentifierOf(Find(ZEKIANXLightSet_var(set), "CaptureC"));
       // An unknown identifier would leave the output null too. What tells running out of memory
       // from a plain miss is the result, which the test requires to be E_OUTOFMEMORY.
       failing([&] { return identifiers->FindLightObjectByID(capture, w.container, found.Out()); });
       return std::string(found ? "found" : "not found");
     },
     "not found"},
    {"GetLightSet of the factory",
     {kComponent},
     [](World& w, Failing& failing) {
       Ref<IUnknown> set;
       // The world has already asked for this set once, to fill it with Plate C, yet the call
       // still allocates a component.
       failing([&] { return w.factory->GetLightSet(w.container, set.Out()); });
       return std::string(set ? "a set" : "no set");
     },
     "no set"},
    // A new object stays in the set; it is only not handed out.
    {"CreateAnnotation of a flatness",
     {kExtension},
     [](World& w, Failing& failing) {
       Ref<IUnknown> created;
       // Passed by address, so it is a named variable that outlives the call.
       const double value = 0.1;
       failing([&] {
         // The two interface identifiers choose the kind of annotation, here a form tolerance that
         // is a flatness. Arguments are told apart by position alone, so count them when editing:
         // the value is the sixth after the representation.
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
       // The view that the capture is to show. Looking it up is done before the failure, and with
       // it the row adds kBinding to what the flatness needs.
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
       // Plate gives the datum no text content, so reading "Deburr" afterwards could only mean
       // that the failed call had stored it.
       const ZEKBaseUnknown_var datum = Find(w.result, "DatumA");
       failing([&] { return w.factory->SetTextContent(datum, u"Deburr"); });
       ZEKUnicodeString text;
       ZEKIANXTextContent_var(datum)->GetTextContent(text);
       // An empty text reads "no text", which keeps the expected output from being an empty
       // string.
       return text.IsEmpty() ? std::string("no text") : text.ToUtf8();
     },
     "no text"},

    {"GetComponents of a view",
     {kBinding, kList},
     [](World& w, Failing& failing) {
       // The rows from here on ask single objects. Each is found, with the interface it needs,
       // before the failure starts.
       const auto view = Find<ZEKIANXView>(w.result, "ViewA");
       return ListQuery(failing, Var<ZEKIANXList>(), [&](auto list) { return view->GetComponents(list); });
     },
     "no list"},
    {"GetComponents of a section view into a given list",
     {kBinding, kExtension, kList},
     [](World& w, Failing& failing) {
       // The section view adds kExtension to the kinds of an ordinary view, and the row keeps
       // kList although a list is given.
       const auto view = Find<ZEKIANXView>(w.result, "SectionA");
       return ListQuery(failing, ListOf<ZEKIANXList>({Find(w.light, "DatumB")}),
                        [&](auto list) { return view->GetComponents(list); });
     },
     "[DatumB]"},
    {"Get2DBox of a view",
     {kBinding, kList},
     [](World& w, Failing& failing) {
       const auto view = Find<ZEKIANXView>(w.result, "ViewA");
       // Both corners start at 7 and not at 0, since a 0 written by a failed call would otherwise
       // go unnoticed.
       double lower[2] = {7, 7}, upper[2] = {7, 7};
       failing([&] { return view->Get2DBox(lower, upper); });
       return Numbers({lower[0], lower[1], upper[0], upper[1]});
     },
     "7 7 7 7"},
    {"GetViews of a section view",
     {kBinding, kList},
     [](World& w, Failing& failing) {
       const auto section = Find<ZEKIANXExtractionView>(w.result, "SectionA");
       return ListQuery(failing, Var<ZEKIANXViewList>(), [&](auto list) { return section->GetViews(list); });
     },
     "no list"},
    {"GetSet of a view",
     {kBinding, kExtension},
     [](World& w, Failing& failing) {
       // View B and not view A: World has already taken the ZEKIANXSet interface of result, and an
       // object makes its bindings once, so in set A there might be nothing left to allocate.
       const auto view = Find<ZEKIANXView>(w.light, "ViewB");
       Ref<ZEKIANXSet> set;
       failing([&] { return view->GetSet(set.Out()); });
       return Handed(set);
     },
     "nothing"},
    // The flag is only ever raised, and stays down here: making the view the set's current one would allocate
    // beforehand what the call allocates.
    {"IsCurrentView of a view",
     {kBinding, kExtension},
     [](World& w, Failing& failing) {
       const auto view = Find<ZEKIANXView>(w.light, "ViewB");
       // The expected "0" is the starting value as well as the true answer for this view. The row
       // therefore rests on the result and on the refused allocations more than on its output.
       ZEKBoolean current = 0;
       failing([&] { return view->IsCurrentView(&current); });
       return std::to_string(current);
     },
     "0"},

    {"GetComponents of a capture",
     {kBinding, kList},
     [](World& w, Failing& failing) {
       const auto capture = Find<ZEKIANXCapture>(w.result, "CaptureA");
       return ListQuery(failing, Var<ZEKIANXList>(), [&](auto list) { return capture->GetComponents(list); });
     },
     "no list"},
    {"GetViews of a capture",
     {kBinding, kList},
     [](World& w, Failing& failing) {
       const auto capture = Find<ZEKIANXCapture>(w.result, "CaptureA");
       return ListQuery(failing, Var<ZEKIANXViewList>(), [&](auto list) { return capture->GetViews(list); });
     },
     "no list"},
    {"GetCaptures of a capture",
     {kList},
     [](World& w, Failing& failing) {
       // Plate nests no captures in this one, and the row expects the list to be the only
       // allocation.
       const auto capture = Find<ZEKINOLCapture>(w.result, "CaptureA");
       return ListQuery(failing, Var<ZEKIANXCaptureList>(), [&](auto list) { return capture->GetCaptures(list); });
     },
     "no list"},
    {"GetObjectList of a capture",
     {kList},
     [](World& w, Failing& failing) {
       const auto capture = Find<ZEKIANXCapture>(w.result, "CaptureA");
       return ListQuery(failing, Var<ZEKIUnknownList>(), [&](auto list) { return capture->GetObjectList(list); });
     },
     "no list"},
    {"GetActiveView of a capture",
     {kBinding},
     [](World& w, Failing& failing) {
       // Plate names the view as the capture's active one, so "nothing" comes from the failure and
       // not from a capture without an active view.
       const auto capture = Find<ZEKIANXCapture>(w.result, "CaptureA");
       Ref<ZEKIANXView> view;
       failing([&] { return capture->GetActiveView(view.Out()); });
       return Handed(view);
     },
     "nothing"},
    {"GetCamera of a capture",
     {kExtension},
     [](World& w, Failing& failing) {
       // Plate gives the capture a camera; without it, "no camera" would be a correct answer and
       // the row would prove little.
       const auto capture = Find<ZEKIANXCapture>(w.result, "CaptureA");
       Ref<ZEKI3DCamera> camera;
       failing([&] { return capture->GetCamera(camera.Out()); });
       return std::string(camera ? "a camera" : "no camera");
     },
     "no camera"},

    {"GetComponents of a reference frame",
     {kBinding, kList},
     [](World& w, Failing& failing) {
       const auto frame = Find<ZEKIANXReferenceFrame>(w.result, "FrameA");
       return ListQuery(failing, Var<ZEKIANXList>(), [&](auto list) { return frame->GetComponents(list); });
     },
     "no list"},
    {"GetBasicDimensions of a reference frame",
     {kList},
     [](World& w, Failing& failing) {
       // No basic dimensions are defined in Plate, so the row lists kList alone.
       const auto frame = Find<ZEKIANXAssociatedBasicDim>(w.result, "FrameA");
       return ListQuery(failing, Var<ZEKIANXList>(), [&](auto list) { return frame->GetBasicDimensions(list); });
     },
     "no list"},
    {"GetTTRSList of a reference frame",
     {kList},
     [](World& w, Failing& failing) {
       // The frame has no TTRS in Plate. That is why kBinding is missing here, while the same
       // query on ParallelA, which has a face, needs it.
       const auto frame = Find<ZEKIANX>(w.result, "FrameA");
       return ListQuery(failing, Var<ZEKITTRSList>(), [&](auto list) { return frame->GetTTRSList(list); });
     },
     "no list"},

    {"GetDatumTargets of a datum",
     {kBinding, kList},
     [](World& w, Failing& failing) {
       // Follows a link backwards: Plate records the datum in the target, and the datum is asked
       // for its targets. The next row asks the same through another interface, with its own
       // method.
       const auto datum = Find<ZEKIANXDatumSimple>(w.result, "DatumA");
       return ListQuery(failing, Var<ZEKIANXList>(), [&](auto list) { return datum->GetDatumTargets(list); });
     },
     "no list"},
    {"GetDatumTargetList of a datum",
     {kBinding, kList},
     [](World& w, Failing& failing) {
       const auto datum = Find<ZEKINOLDatumSimple>(w.result, "DatumA");
       return ListQuery(failing, Var<ZEKIANXList>(), [&](auto list) { return datum->GetDatumTargetList(list); });
     },
     "no list"},
    {"GetGroupComponents of a datum",
     {kBinding, kList},
     [](World& w, Failing& failing) {
       // Plate puts the datum and its target in one order group, which gives this query components
       // to collect.
       const auto group = Find<ZEKIANXOrderGroup>(w.result, "DatumA");
       return ListQuery(failing, Var<ZEKIANXList>(), [&](auto list) { return group->GetGroupComponents(list, 0); });
     },
     "no list"},
    {"GetAssociatedComponents of a special text",
     {kBinding},
     [](World& w, Failing& failing) {
       // The note points to ParallelA, so there is a component to add. The list is given, which
       // leaves kBinding as the only kind.
       const auto text = Find<ZEKIANXSpecialText>(w.result, "NoteA");
       return ListQuery(failing, ListOf<ZEKIANXList>({Find(w.light, "DatumB")}),
                        [&](auto list) { return text->GetAssociatedComponents(list); });
     },
     "[DatumB]"},
    {"GetDatum of a datum target",
     {kBinding, kExtension},
     [](World& w, Failing& failing) {
       // The link in its own direction, from the target to the datum it names. With a single
       // object handed out, no list is involved.
       const auto target = Find<ZEKIANXDatumTarget>(w.result, "TargetA");
       Ref<ZEKIANXDatumSimple> datum;
       failing([&] { return target->GetDatum(datum.Out()); });
       return Handed(datum);
     },
     "nothing"},
    {"GetReferenceFrame of a tolerance",
     {kBinding},
     [](World& w, Failing& failing) {
       const auto tolerance = Find<ZEKIANXAssociatedRefFrame>(w.result, "ParallelA");
       Ref<ZEKIANXReferenceFrame> frame;
       failing([&] { return tolerance->GetReferenceFrame(frame.Out()); });
       return Handed(frame);
     },
     "nothing"},
    {"GetTTRSList of an annotation",
     {kBinding, kList},
     [](World& w, Failing& failing) {
       // The tolerance lies on FaceA, so the call has to bind an object as well as make a list.
       const auto annotation = Find<ZEKIANX>(w.result, "ParallelA");
       return ListQuery(failing, Var<ZEKITTRSList>(), [&](auto list) { return annotation->GetTTRSList(list); });
     },
     "no list"},
    {"GetTTRSList of an annotation into a given list",
     {kBinding, kList},
     [](World& w, Failing& failing) {
       // As with the services' GetTTRSList, giving a list does not spare the call one of its own,
       // and kList stays.
       const auto annotation = Find<ZEKIANX>(w.result, "ParallelA");
       return ListQuery(failing, ListOf<ZEKITTRSList>({Find(w.light, "FaceB")}),
                        [&](auto list) { return annotation->GetTTRSList(list); });
     },
     "[FaceB]"},
    {"GetSet of an annotation",
     {kBinding, kExtension},
     [](World& w, Failing& failing) {
       // An annotation of set B for the same reason as with GetSet of a view: the interface that
       // the call asks for has already been taken from set A.
       const auto annotation = Find<ZEKIANX>(w.light, "ParallelB");
       Ref<ZEKIANXSet> set;
       failing([&] { return annotation->GetSet(set.Out()); });
       return Handed(set);
     },
     "nothing"},
    {"GetTTRSList of a geometry",
     {kBinding, kList},
     [](World& w, Failing& failing) {
       const auto geometry = Find<ZEKIANXGeometry>(w.result, "PlaneA");
       return ListQuery(failing, Var<ZEKITTRSList>(), [&](auto list) { return geometry->GetTTRSList(list); });
     },
     "no list"},
    {"GetRepresentedTTRSList of a geometry",
     {kBinding, kList},
     [](World& w, Failing& failing) {
       // Plate names the same face as the geometry's TTRS and as its represented one, so this row
       // and the one before it differ in the list asked for, not in the face to be found.
       const auto geometry = Find<ZEKINOLGeometry>(w.result, "PlaneA");
       return ListQuery(failing, Var<ZEKITTRSList>(),
                        [&](auto list) { return geometry->GetRepresentedTTRSList(list); });
     },
     "no list"},

    {"GetBasicDimensions of a geometry",
     {kList},
     [](World& w, Failing& failing) {
       const auto geometry = Find<ZEKIANXAssociatedBasicDim>(w.result, "PlaneA");
       return ListQuery(failing, Var<ZEKIANXList>(), [&](auto list) { return geometry->GetBasicDimensions(list); });
     },
     "no list"},
    {"GetGeometryCompExtLinks of a capture that asks for them",
     {kBinding, kExtension, kList},
     [](World& w, Failing& failing) {
       const auto capture = Find<ZEKINOLCapture>(w.result, "CaptureA");
       // Must come before the call, as this is how the capture asks for the links. The other
       // captures in the table are left without it.
       capture->SetInteger78(2);
       // Starts with one component, which must remain the only one. The row reports the size
       // alone.
       ZEKListValZEKBaseUnknown_var components{w.exact};
       failing([&] { return capture->GetGeometryCompExtLinks(components); });
       return Numbers({static_cast<double>(components.Size())});
     },
     "1"},
    {"GetPointingSpecialText",
     {kBinding, kExtension, kList},
     [](World& w, Failing& failing) {
       // Another link followed backwards: NoteA records that it points to ParallelA, and the
       // search starts from ParallelA.
       const auto annotation = Find<ZEKIANX>(w.result, "ParallelA");
       return ListQuery(failing, Var<ZEKIANXList>(),
                        [&](auto list) { return w.generator->GetPointingSpecialText(annotation, list); });
     },
     "no list"},
    {"GrabListOfRVMReps of a light set",
     {kComponent, kBinding, kExtension, kList},
     [](World& w, Failing& failing) {
       const auto sets = ListOf<ZEKIANXList>({w.light});
       // The ten lists of representations are owned by this array. The call takes the address of a
       // pointer to each, hence the second array, which has to be filled before the call.
       std::array<ZEKVltList<ZEKRep>, 10> reps;
       std::array<ZEKVltList<ZEKRep>*, 10> outputs{};
       for (std::size_t i = 0; i < reps.size(); ++i) outputs[i] = &reps[i];
       ZEKRawCollPV annotations, views, ttrs, frames, captures, geometries;
       ZEKListValZEKBoolean flags;
       failing([&] {
         return w.generator->GrabListOfRVMReps(sets, &outputs[0], &outputs[1], &outputs[2], &outputs[3], &outputs[4],
                                               &outputs[5], &outputs[6], &outputs[7], &outputs[8], &outputs[9],
                                               annotations, views, ttrs, frames, captures, flags, geometries, nullptr);
       });
       // Two sums are enough, because nothing may be listed anywhere: the first covers the
       // representations, the second the identities and the flags. A single entry in any of them
       // turns "0 0" into something else.
       std::size_t listed = 0;
       for (const auto& list : reps) listed += list.size();
       std::string counts =
           Numbers({static_cast<double>(listed),
                    static_cast<double>(annotations.Size() + views.Size() + ttrs.Size() + frames.Size() +
                                        captures.Size() + geometries.Size() + flags.Size())});
       // The identity lists are raw collections whose entries have to be released by the caller.
       // This is done in successful runs too, and after the counts are taken, so that releasing
       // cannot alter them. The flags hold plain values and are left out.
       for (ZEKRawCollPV* identities : {&annotations, &views, &ttrs, &frames, &captures, &geometries}) {
         ZEKANXLightServicesAdapt::ReleaseList(*identities);
       }
       return counts;
     },
     "0 0"},
    {"BufferizeBodyInst of a light capture, with its links",
     {kExtension},
     [](World& w, Failing& failing) {
       const ZEKBaseUnknown_var capture = Find(w.result, "CaptureA");
       // One list starts with an entry and three start empty, so the expected "1 0 0 0" notices
       // both an entry lost and an entry added.
       ZEKListValZEKUnicodeString hidden{"before"};
       ZEKVltList<FilteringInfo> visible, relation_id_links, xml_id_links;
       // Handed over by address, but left out of the text: the row makes no statement about its
       // value after a failure.
       ZEKBoolean as_xml_ids = 1;
       failing([&] {
         return w.generator->BufferizeBodyInst(capture, hidden, visible, relation_id_links, xml_id_links, &as_xml_ids,
                                               nullptr);
       });
       return Numbers({static_cast<double>(hidden.Size()), static_cast<double>(visible.size()),
                       static_cast<double>(relation_id_links.size()), static_cast<double>(xml_id_links.size())});
     },
     "1 0 0 0"},
    {"BufferizeMultiPlaneSection of a light section view",
     {kBinding, kExtension, kList},
     [](World& w, Failing& failing) {
       const ZEKBaseUnknown_var section = Find(w.result, "SectionA");
       // The entry given must stay the only one; a text for part of the section would raise the
       // count to 2.
       ZEKListValZEKUnicodeString texts{"before"};
       failing([&] { return w.generator->BufferizeMultiPlaneSection(section, ZEKRawCollPV(), texts); });
       return Numbers({static_cast<double>(texts.Size())});
     },
     "1"},

    {"GetAnnotationsOnTTRS",
     {kBinding, kExtension, kList},
     [](World& /*w*/, Failing& failing) {
       // This row and the other searches in an assembly use their own objects and leave the world
       // alone. Building them here, before the failure, also gives each run fresh ones, whose
       // bindings and extensions are still to be made.
       const Assembled assembled;
       const auto face = Find<ZEKITTRS>(assembled.set, "FaceS");
       return ListQuery(failing, Var<ZEKIANXList>(), [&](auto list) {
         return assembled.services->GetAnnotationsOnTTRS(face, list, assembled.car->Occurrence().GetImpl());
       });
     },
     "no list"},
    {"GetAttributesOnTTRS",
     {kBinding, kExtension, kList},
     [](World& /*w*/, Failing& failing) {
       const Assembled assembled;
       const auto face = Find<ZEKITTRS>(assembled.set, "FaceS");
       // Plate has no attributes, yet the row lists more than kList, unlike GetAttributes of the
       // set: the search through the assembly allocates too.
       return ListQuery(failing, Var<ZEKIANXAttributeList>(), [&](auto list) {
         return assembled.services->GetAttributesOnTTRS(face, list, assembled.car->Occurrence().GetImpl());
       });
     },
     "no list"},
    {"GetTTRSOfSelectedElement",
     {kBinding, kExtension, kList},
     [](World& /*w*/, Failing& failing) {
       const Assembled assembled;
       // Converted ahead of the call, so that a binding made for this interface is not taken for
       // one made by the search.
       const ZEKIANXTTRSServices_var services = assembled.services;
       return ListQuery(failing, Var<ZEKITTRSList>(), [&](auto list) {
         return services->GetTTRSOfSelectedElement(assembled.face, 0, list, assembled.car->Occurrence().GetImpl(),
                                                   nullptr);
       });
     },
     "no list"},
    {"GetAnnotationsOfSelectedElement",
     {kBinding, kExtension, kList},
     [](World& /*w*/, Failing& failing) {
       const Assembled assembled;
       // Starts from the picked face, as the row above does, but asks for the annotations on it
       // and not for the TTRS.
       return ListQuery(failing, Var<ZEKIANXList>(), [&](auto list) {
         return assembled.services->GetAnnotationsOfSelectedElement(assembled.face, list,
                                                                    assembled.car->Occurrence().GetImpl(), nullptr);
       });
     },
     "no list"},
    {"GetRelatedEltFromElt of the cross-highlighting",
     {kComponent, kBinding, kExtension, kList},
     [](World& /*w*/, Failing& failing) {
       // Not const, unlike in the rows above, because the address of its context is passed on.
       Assembled assembled;
       const auto highlighter = CreateComponent<ZEKINOLCrossHighlightMngt>("ZEKANXLXRCrossHighlight");
       // The selection is a path that leads to ParallelS under the assembly's context, not the
       // bare annotation.
       const ZEKListValZEKBaseUnknown_var selected{
           ZEKPathElement::Of(Find(assembled.set, "ParallelS"), &assembled.context)};
       ZEKListValZEKBaseUnknown_var related;
       // Neither 0 nor 1, so that an answer of either kind would show. The expected "0 2" gives
       // the number of related elements first and this flag second.
       ZEKBoolean found = 2;
       failing([&] { return highlighter->GetRelatedEltFromElt(selected, &assembled.context, 0, found, related); });
       return Numbers({static_cast<double>(related.Size()), static_cast<double>(found)});
     },
     "0 2"},
    {"EnrichWithApplicativeInformation of the exposition",
     {kComponent, kBinding, kExtension, kList},
     [](World& /*w*/, Failing& failing) {
       // A plain Assembly, whose car shape has no light set yet. One found there afterwards would
       // come from the call.
       const Assembly assembly;
       const Ref<ZEKDocument> document = Make<ZEKDocument>();
       // The document to be exposed holds an exact set, the source from which the call would make
       // the light one.
       ZEKRootProduct::AddTo(*document).AddSet(Plate("E"));
       ZEKBaseUnknown_var product = assembly.car;
       ZEKBaseUnknown_var shape = assembly.car_shape;
       const WUQIExpositionDelegation_var delegation = AnnotationSetDelegation();
       ZEKWkbLifeCycleRootsBag bag;
       failing([&] { return delegation->EnrichWithApplicativeInformation(bag, document, product, shape); });
       // The outcome is not an argument of the call but a change to the car's shape, so it is read
       // back from there: a failed exposition must leave no set behind.
       IUnknown_var exposed;
       ZEKIANXLightModelHandler_var(assembly.car_shape)->GetLightSet(exposed.Out());
       return std::string(exposed ? "a set" : "no set");
     },
     "no set"},
    {"CleanPrivateRep of the exposition",
     {kBinding, kExtension},
     [](World& /*w*/, Failing& failing) {
       const Assembly assembly;
       // The relation is what the cleaning could remove. It is made before the failure, and its
       // number serves to look for it afterwards.
       const unsigned int relation = assembly.Relate({assembly.front});
       ZEKBaseUnknown_var shape = assembly.car_shape;
       const WUQIExpositionDelegation_var delegation = AnnotationSetDelegation();
       failing([&] { return delegation->CleanPrivateRep(shape); });
       // The relation must still be in the document: a cleaning that fails may not have cut the
       // link already.
       return std::string(assembly.car_shape->GetDocument()->FindRelation(relation) ? "linked" : "not linked");
     },
     "linked"},
};

// Runs the whole table once per allocation kind, so that a kind missing from a row is tested as
// well as those it lists.
TEST(OutOfMemory, EveryCallFailsAndLeavesItsOutputsAsTheyWere) {
  for (const Call& call : kCalls) {
    for (const Kind kind : {kComponent, kBinding, kExtension, kList}) {
      // Names the row and the kind in the messages below, since all pairs share the same
      // assertions.
      SCOPED_TRACE(std::string(call.name) + ", allocation kind " + std::to_string(static_cast<int>(kind)));
      // Built anew for each kind and not just for each row: bindings made during one run would no
      // longer be asked for in the next.
      World world;
      Failing failing{kind};
      const std::string outputs = call.run(world, failing);
      // When the row does not list the kind, the call should run untouched by the failure. Its
      // outputs are then those of a success, so they are not compared, and the result is not
      // looked at either.
      if (std::ranges::find(call.kinds, kind) == call.kinds.end()) {
        EXPECT_FALSE(failing.allocated) << "the call allocates the kind, and needs it in its row";
        continue;
      }
      // Without this, a row could list a kind that its call never asks for, and the entry would go
      // stale unnoticed.
      EXPECT_TRUE(failing.allocated) << "the call does not allocate the kind, which has no place in its row";
      EXPECT_EQ(failing.result, E_OUTOFMEMORY);
      // Compared even when the result was right, since answering E_OUTOFMEMORY after changing an
      // output would break the rule just as much.
      EXPECT_EQ(outputs, call.outputs);
    }
  }
}

}  // namespace
