// The operations of the service components and of the generator component, with each allocation of the call failing
// in turn.

#include <cstdio>

#include "interfaces/annotation.h"
#include "interfaces/dimension.h"
#include "interfaces/exposition.h"
#include "interfaces/light_capture.h"
#include "interfaces/light_geometry.h"
#include "interfaces/light_view.h"
#include "interfaces/text.h"
#include "interfaces/tolerance.h"
#include "interfaces/ttrs.h"
#include "interfaces/view.h"
#include "module/generator/light_services.h"
#include "platform/plm/exposition.h"
#include "platform/visu/container.h"
#include "platform/visu/path.h"
#include "platform/visu/rep.h"
#include "suite/exact/exact_model.h"
#include "suite/services/exposition.h"
#include "suite/services/lists.h"
#include "tests/heap/operations.h"
#include "tests/support/assembly.h"

namespace {

using enum TypeCode::Value;

/// A set with an object of every kind, each name ending with the suffix.
ZEKBaseUnknown_var Plate(const std::string& suffix) {
  // References inside the description go by name, so they need the suffix as much as the names do:
  // with "L", the TTRS is "FaceL" and the tolerance must refer to "FaceL" too. Labels and texts
  // such as "A" or "see" stay the same in each plate.
  const auto named = [&](const char* name) { return ZEKUnicodeString(name + suffix); };
  // Rows below depend on details here. The capture's hidden bodies {3, 4} and {5} are what
  // `BufferizeBodyInst` is given, the note's three secondary TTRS entries, two of them for "Side",
  // go to `CasSecondaryTTRS`, and the face's paths end in the id 7 that the pick uses. Changing
  // one changes what those rows exercise.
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
                       .rep = exact::Label("//")},
                      {.name = named("Flatness"), .type = kFlatness, .ttrs = {named("Face"), named("Side")}},
                      {.name = named("Note"),
                       .values = exact::Note{.text = "see", .points_to = {named("Parallel")}},
                       .secondary_ttrs = {{"AxisSystem", named("Face")},
                                          {"DirectionTTRS", named("Side")},
                                          {"Other", named("Side")}}}},
      .ttrs = {{.name = named("Face"), .paths = {{1, 7}, {7}}, .elements = {{.geometry = named("Plane")}}},
               {.name = named("Side"), .paths = {{1, 8}}}},
      .geometries = {{.name = named("Plane"),
                      .ttrs = {named("Face")},
                      .represented_ttrs = {named("Side")},
                      .rep = exact::Label("P")}},
      .views = {{.name = named("View"),
                 .plane = ZEKMathPlane({1, 0, 0}, {1, 0, 0}, {0, 1, 0}),
                 .annotations = {named("Parallel")},
                 .rep = exact::Label("V"),
                 .thumbnail = {1, 2, 3}},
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
                    .hidden_bodies = {{3, 4}, {5}},
                    .rep = exact::Label("C")}},
      .attributes = {{.name = named("Coating"), .ttrs = {named("Face")}}},
      .iso_defaults = exact::IsoDefaults{},
      .web = {.hyperlinks = {{.anchor_text = named("Drawing"), .address = "http://drawing"}}},
      .shifted_zone_image_name = named("Shifted"),
      .context_type = 2,
      .specification_type = 1,
  });
}

/// What every row starts from: the plate in the car's shape, a result set and a light container that each hold
/// another, an exact one, and the services.
struct World : Assembly {
  // The body runs after the member initializers, so `both_sets` already refers to `result` when it
  // is filled here. Both handles mean the same object, so the list sees the filled set.
  World() { Rebuild(Generate(Plate("R")), nullptr, result); }

  // The suffixes keep the four plates apart in the shown names: "X" for the exact set, "L" for the
  // light one, "H" for held objects, "R" for the result set. A name ending in the wrong letter
  // tells which set an object came from.
  ZEKBaseUnknown_var exact = Plate("X");
  // `car_shape` comes from the `Assembly` base, which is built before these members. Passing its
  // object to `Rebuild` ties the light set to the car's shape, whose occurrence the pick rows give
  // as context.
  ZEKIANXLightSet_var light = Rebuild(Generate(Plate("L"), {.links_as_xml_ids = false}), car_shape->GetImpl());
  /// Where the objects that a caller's lists hold already come from.
  ZEKIANXLightSet_var held = Rebuild(Generate(Plate("H")));
  // Created empty here and filled by the constructor body.
  ZEKIANXLightSet_var result = NewResultSet();
  // `factory` is this same component asked for another interface, so the container must be
  // declared before it.
  ZEKBaseUnknown_var container = NewLightContainer();
  ZEKIANXLightModelFactoryAdvanced_var factory = container;
  ZEKINOLResultSetServices_var services = CreateComponent<ZEKINOLResultSetServices>("ZEKNOLResultSetServices");
  ZEKINOLLightServices_var generator = CreateComponent<ZEKINOLLightServices>("ZEKANXLightServicesBase");
  ZEKINOLTTRSServices_var ttrs_services = CreateComponent<ZEKINOLTTRSServices>("ZEKANXLightTTRSServicesImpl");
  // The same component as `ttrs_services` through its other interface; the shared rows run once
  // through each of the two.
  ZEKIANXTTRSServices_var model_ttrs_services = ttrs_services;
  ZEKINOLCrossHighlightMngt_var cross_highlight = CreateComponent<ZEKINOLCrossHighlightMngt>("ZEKANXLXRCrossHighlight");
  // A plain pointer that holds no reference. It stays valid because the car belongs to the
  // `Assembly` base, which is destroyed after the members of this struct.
  ZEKBaseUnknown* context = car->Occurrence().GetImpl();
  // Two steps: the car's occurrence, then the occurrence of its shape's representation. Other
  // paths are made from this member's address, so it has to live as long as they do, and the world
  // must not be moved.
  ZEKPathElement context_path{&car->Occurrence(), car->Occurrence().RepOccurrence(car_shape_instance)};
  /// What a user picks on the face of the plate's TTRS "FaceL".
  ZEKBaseUnknown_var face = Make<ZEKModelForSubElement>(Make<ZEKGraphicPrimitive>(7), nullptr);
  // Goes through the same two objects as `context_path`, but as a counted path of its own, for the
  // operations that take the selection and the picked element separately.
  Ref<ZEKPathElement> selection = Make<ZEKPathElement>(
      std::initializer_list<ZEKBaseUnknown_var>{context, car->Occurrence().RepOccurrence(car_shape_instance)});

  // The arguments, made before the call.
  ZEKBaseUnknown_var note = Find(light, "NoteL"), parallel = Find(light, "ParallelL"),
                     capture = Find(light, "CaptureL"), section = Find(light, "SectionL"),
                     plane = Find(light, "PlaneL");
  // Looked up under the suffixed name in the light set, so it is the set's own TTRS: what
  // `AddGeomPathIdToTTRS` adds to it stays there for the later calls of the row.
  ZEKITTRS_var face_ttrs = Find(light, "FaceL");
  ZEKIANX_var parallel_annotation = parallel;
  // The exact counterparts, for the generator operations that take exact objects; they come from
  // `exact` and carry the suffix "X".
  ZEKBaseUnknown_var exact_parallel = exact::Find(exact, "ParallelX"), exact_view = exact::Find(exact, "ViewX"),
                     exact_capture = exact::Find(exact, "CaptureX");
  ZEKIANX_var exact_note = exact::Find(exact, "NoteX");
  // One annotation and one constructed geometry, both described with a representation ("//" and
  // "P"), so the list row meets objects of two kinds.
  ZEKListValZEKBaseUnknown_var exact_objects{exact_parallel, exact::Find(exact, "PlaneX")};
  // One light set and one result set, in this order, so `ClassifySets` meets a mixed list.
  ZEKIANXList_var both_sets = ListOf<ZEKIANXList>({ZEKBaseUnknown_var(light), ZEKBaseUnknown_var(result)});
  // An annotation and a TTRS, both under the car's context. The initializer reads `parallel`,
  // `face_ttrs` and `context_path`, so those must stay declared above it.
  ZEKListValZEKBaseUnknown_var selected{ZEKPathElement::Of(parallel, &context_path),
                                        ZEKPathElement::Of(face_ttrs, &context_path)};
  // Taken from "ParallelL" because the plate describes that annotation with a representation, the
  // label "//"; "FlatnessL", for one, is described without any.
  ZEKRep* parallel_rep = RepOf(parallel);
  /// The graphical document of the light set, once a row gave it one.
  Ref<ZEKHPRDocument> graphics;
  // Converting the literal inside the row's lambda would allocate during the call, and the walk
  // would then fail an allocation that is not the operation's.
  const ZEKUnicodeString new_text = "Another text";
  const double tolerance = 0;
  // Default-made and const, so the multi-plane section row passes a collection with no entries.
  const ZEKRawCollPV no_views;

  // Static, because it serves as an initializer while the world is still being built and must not
  // depend on members declared later.
  static ZEKRep* RepOf(const ZEKBaseUnknown_var& object) {
    ZEKRep* rep = nullptr;
    ZEKIANXLight_var(object)->GetRep(&rep);
    return rep;
  }
};

/// Gives the light set a graphical document that keeps a 2D representation for each of its first annotations and a 3D
/// one for its capture.
void KeepReps(World& w) {
  // The world keeps its own reference, so the document lasts through the walk however the light
  // set's host holds it.
  w.graphics = Make<ZEKHPRDocument>();
  ZEKHPRContainer& top = w.graphics->AddContainer("W4W5_RVM");
  ZEKWriteRepContainer(
      {Make<ZEK2DBagRep>(), Make<ZEK2DBagRep>(), Make<ZEK2DBagRep>(), Make<ZEK2DBagRep>(), Make<ZEK2DBagRep>()},
      top.AddChildContainer("ZEKANXANX2DCont"));
  // The lengths match the plate: five 2D representations for its five annotations, and one label
  // for its single capture. An annotation added to `Plate` would need another entry in the list
  // above to keep that match.
  ZEKWriteRepContainer({exact::Label("C")}, top.AddChildContainer("ZEKANXCapCont"));
  SetLightSetHost(w.light, {.graphics = w.graphics});
}

/// A list of the caller's that holds one object of the held set already.
template <class List>
Var<List> Holding(const World& world, const char* name) {
  // The held set is apart from the sets that the operations read, so the entry already present
  // cannot be mistaken for one that the call appended.
  return ListOf<List>({Find(world.held, name)});
}

/// Every kind of output of the rows, each preset to what no call hands out.
struct Outputs {
  // Takes the world because the presets are real objects of its held set, and the preset path
  // refers to its `context_path`. An `Outputs` must therefore not outlive the world it was made
  // from.
  explicit Outputs(const World& world)
      : annotations(Holding<ZEKIANXList>(world, "NoteH")),
        ttrs(Holding<ZEKITTRSList>(world, "FaceH")),
        views(Holding<ZEKIANXViewList>(world, "ViewH")),
        captures(Holding<ZEKINOLCaptureList>(world, "CaptureH")),
        geometries(Holding<ZEKIANXGeometryList>(world, "PlaneH")),
        attributes(Holding<ZEKIANXAttributeList>(world, "CoatingH")),
        paths{ZEKPathElement::Of(Find(world.held, "FaceH"), &world.context_path)} {}
  // Deleting the copy and declaring only the move assignment leaves no move constructor either, so
  // an `Outputs` is built in place and later only assigned to.
  Outputs(const Outputs&) = delete;
  // Swapping hands the old values to the temporary on the right, whose destructor then releases
  // them. A field added to the struct must be added here as well, or `Reset` would leave the value
  // of the previous call in it.
  Outputs& operator=(Outputs&& other) noexcept {
    if (this == &other) return *this;
    std::swap(text, other.text);
    std::swap(other_text, other.other_text);
    std::swap(number, other.number);
    std::swap(flag, other.flag);
    // `Wide` cannot be move-constructed, so `std::swap` does not accept it. Its assignment ignores
    // the right side and just empties the left, which gives the preset because a fresh `Outputs`
    // has an empty `wide`.
    wide = std::move(other.wide);
    std::swap(annotations, other.annotations);
    std::swap(others, other.others);
    std::swap(ttrs, other.ttrs);
    std::swap(views, other.views);
    std::swap(made_ttrs, other.made_ttrs);
    std::swap(made_views, other.made_views);
    std::swap(captures, other.captures);
    std::swap(geometries, other.geometries);
    std::swap(attributes, other.attributes);
    std::swap(object, other.object);
    std::swap(rep, other.rep);
    std::swap(texts, other.texts);
    std::swap(paths, other.paths);
    std::swap(path, other.path);
    std::swap(links, other.links);
    return *this;
  }

  ZEKUnicodeString text = "preset", other_text = "preset";
  int number = -7;
  // Neither 0 nor 1, so a flag that the call did not write can be told from an answer.
  ZEKBoolean flag = 7;
  Wide wide;
  // `annotations` starts with a held object and is passed with `InOut()`; `others` starts empty
  // and is passed with `Out()`. The same split separates `ttrs` and `views` from `made_ttrs` and
  // `made_views`.
  Var<ZEKIANXList> annotations, others;
  Var<ZEKITTRSList> ttrs, made_ttrs;
  Var<ZEKIANXViewList> views, made_views;
  Var<ZEKINOLCaptureList> captures;
  Var<ZEKIANXGeometryList> geometries;
  Var<ZEKIANXAttributeList> attributes;
  Ref<IUnknown> object;
  Ref<ZEKRep> rep;
  ZEKListValZEKUnicodeString texts{ZEKUnicodeString("held")};
  ZEKListValZEKBaseUnknown_var paths;
  std::array<ZEKVltList<FilteringInfo>, 3> links;
  /// A path that a TTRS takes over when it answers so.
  std::unique_ptr<ZEKRawCollint> path = std::make_unique<ZEKRawCollint>(ZEKRawCollint{3, 9});
};

std::string TextsOf(const ZEKListValZEKUnicodeString& texts) {
  std::string shown;
  for (const ZEKUnicodeString& text : texts) shown += text.ToUtf8() + ";";
  return shown;
}

/// The leaf of each path: a light object's name, or the ids of a geometric element's own path.
std::string LeavesOf(const ZEKListValZEKBaseUnknown_var& paths) {
  std::string shown;
  for (const ZEKBaseUnknown_var& entry : paths) {
    // An entry that is no path gives a null leaf here instead of a dereference of null.
    const auto* path = ZEKSysDynamicCast<ZEKPathElement>(entry);
    ZEKBaseUnknown* leaf = path != nullptr ? path->GetLeaf() : nullptr;
    ZEKRawCollPV ids;
    // The ids are asked for only when the leaf answers the geometric interface; for other leaves
    // the collection stays empty, and that selects the name below.
    if (const ZEKIANXLightRGE_var element{leaf}) element->GetGeomPathIds(ids);
    if (ids.IsEmpty()) {
      shown += LightNameOf(leaf);
    } else {
      // Positions start at 1, so this is the first path of the element, and the check for an empty
      // collection has to come before it. A path {1, 7} shows as "1 7 ;".
      for (const int id : *ids.At<ZEKRawCollint>(1)) shown += std::to_string(id) + " ";
    }
    shown += ";";
  }
  return shown;
}

/// The geometric paths of a light TTRS, which it keeps.
std::string PathsOf(const ZEKBaseUnknown_var& ttrs) {
  ZEKRawCollPV paths;
  ZEKIANXLightTTRS_var(ttrs)->GetGeomPathIds(paths);
  std::string shown;
  // Positions run from 1 to `Size()` inclusive. The paths {1, 7} and {7} show as "1 7 ;7 ;", and
  // an added {3, 9} would put "3 9 ;" after them.
  for (int at = 1; at <= paths.Size(); ++at) {
    for (const int id : *paths.At<ZEKRawCollint>(at)) shown += std::to_string(id) + " ";
    shown += ";";
  }
  return shown;
}

/// One operation of a service, on the world that the row made.
struct ServiceRoad : Road {
  // Must stay above `out`, whose initializer reads the world. Members are destroyed in reverse
  // order, so the outputs, with paths made on the world's `context_path`, also go first.
  std::unique_ptr<World> world = std::make_unique<World>();
  Outputs out{*world};
  std::function<HRESULT(World&, Outputs&)> call;
  std::function<std::string(World&, Outputs&)> shows;

  // Only the outputs are renewed. What a call changed in the world stays for the next call, so the
  // call made again after a failure works on whatever the failure left.
  void Reset() override { out = Outputs(*world); }
  HRESULT Call() override { return call(*world, out); }
  // Gets the world as well as the outputs, because some operations change an object and hand
  // nothing out.
  std::string State() override { return shows(*world, out); }
};

/// A row on the world that `prepare` finished.
template <class Call, class Shows>
RoadCase RowOn(std::string operation, std::function<void(World&)> prepare, Call call, Shows shows,
               HRESULT answers = S_OK) {
  // Each use of the factory builds a complete new world, so no row sees what another one changed.
  // `call` and `shows` are copied into it and may be used many times.
  return {std::move(operation),
          [prepare, call, shows]() -> std::unique_ptr<Road> {
            auto road = std::make_unique<ServiceRoad>();
            // Runs while the road is being made, so the allocations of `prepare` are not part of
            // the walked call. An empty function means that the world is used as it is.
            if (prepare) prepare(*road->world);
            road->call = call;
            road->shows = shows;
            return road;
          },
          answers, Allocations::Any};
}
template <class Call, class Shows>
RoadCase RowOf(std::string operation, Call call, Shows shows, HRESULT answers = S_OK) {
  // The empty braces make an empty `std::function`, which `RowOn` tests before it calls it.
  return RowOn(std::move(operation), {}, call, shows, answers);
}

std::string Names(const auto& list) { return NamesOf(list.Get()); }

// Result-set services.

const auto kShowsText = [](World&, Outputs& out) { return out.text.ToUtf8(); };
const auto kShowsNumber = [](World&, Outputs& out) { return std::to_string(out.number); };
const auto kShowsWide = [](World&, Outputs& out) { return out.wide.Show(); };
// For calls without outputs of their own. It still writes out the whole light set, so a stray
// change shows, and so does the new text that `SetTextContent` puts into the note.
const auto kShowsNothing = [](World& w, Outputs&) { return DocumentOf(w.light); };

const std::vector<RoadCase> kResultSetServices = {
    RowOf(
        "ZEKINOLResultSetServices::ClassifySets",
        [](World& w, Outputs& out) { return w.services->ClassifySets(w.both_sets, &out.flag); },
        [](World&, Outputs& out) { return std::to_string(out.flag); }),
    RowOf(
        "ZEKINOLResultSetServices::GetStandard",
        [](World& w, Outputs& out) { return w.services->GetStandard(w.light, out.wide.value.Out()); }, kShowsWide),
    RowOf(
        "ZEKINOLResultSetServices::GetParentStandard",
        [](World& w, Outputs& out) { return w.services->GetParentStandard(w.light, out.wide.value.Out()); },
        kShowsWide),
    RowOf(
        "ZEKINOLResultSetServices::GetTTRSList",
        [](World& w, Outputs& out) { return w.services->GetTTRSList(w.light, out.made_ttrs.Out()); },
        [](World&, Outputs& out) { return Names(out.made_ttrs); }),
    RowOf(
        "ZEKINOLResultSetServices::GetTTRSList, into a list of the caller's",
        [](World& w, Outputs& out) { return w.services->GetTTRSList(w.light, out.ttrs.InOut()); },
        [](World&, Outputs& out) { return Names(out.ttrs); }),
    RowOf(
        "ZEKINOLResultSetServices::GetCaptures",
        [](World& w, Outputs& out) { return w.services->GetCaptures(w.light, out.captures.InOut()); },
        [](World&, Outputs& out) { return Names(out.captures); }),
    RowOf(
        "ZEKINOLResultSetServices::GetGeometries",
        [](World& w, Outputs& out) { return w.services->GetGeometries(w.light, out.geometries.InOut()); },
        [](World&, Outputs& out) { return Names(out.geometries); }),
    RowOf(
        "ZEKINOLResultSetServices::SplitComponentsByInterface",
        [](World& w, Outputs& out) {
          // One list is the caller's and one is made by the call; the names of both are joined in
          // the state, so an object that is lost or lands on the wrong side is visible.
          return w.services->SplitComponentsByInterface(w.light, out.annotations.InOut(), ZEKIANXToleranceZone::kIID,
                                                        out.others.Out());
        },
        [](World&, Outputs& out) { return Names(out.annotations) + Names(out.others); }),
    RowOf(
        "ZEKINOLResultSetServices::GetComponents",
        [](World& w, Outputs& out) { return w.services->GetComponents(w.light, out.annotations.InOut()); },
        [](World&, Outputs& out) { return Names(out.annotations); }),
    RowOf(
        "ZEKINOLResultSetServices::GetViews",
        [](World& w, Outputs& out) { return w.services->GetViews(w.light, out.made_views.Out()); },
        [](World&, Outputs& out) { return Names(out.made_views); }),
    RowOf(
        "ZEKINOLResultSetServices::GetViews, into a list of the caller's",
        [](World& w, Outputs& out) { return w.services->GetViews(w.light, out.views.InOut()); },
        [](World&, Outputs& out) { return Names(out.views); }),
    RowOf(
        "ZEKINOLResultSetServices::GetSetType",
        [](World& w, Outputs& out) { return w.services->GetSetType(w.light, &out.number); }, kShowsNumber),
    RowOf(
        "ZEKINOLResultSetServices::ForwardSetSlot51",
        [](World& w, Outputs&) { return w.services->ForwardSetSlot51(w.light); }, kShowsNothing),
    RowOf(
        "ZEKINOLResultSetServices::ForwardTTRSSlot16",
        [](World& w, Outputs&) { return w.services->ForwardTTRSSlot16(w.face_ttrs); }, kShowsNothing),
    RowOf(
        "ZEKINOLResultSetServices::CallSetSlot52",
        [](World& w, Outputs&) { return w.services->CallSetSlot52(w.light); }, kShowsNothing, E_FAIL),
    RowOf(
        "ZEKINOLResultSetServices::GetSpecificationType",
        [](World& w, Outputs& out) {
          return w.services->GetSpecificationType(ZEKBaseUnknown_var(w.light), &out.number);
        },
        kShowsNumber),
    RowOf(
        "ZEKINOLResultSetServices::GetShiftTolZoneThumbnailImageName",
        [](World& w, Outputs& out) { return w.services->GetShiftTolZoneThumbnailImageName(w.light, out.text); },
        kShowsText, S_FALSE),
    RowOf(
        "ZEKINOLResultSetServices::GetContextType",
        [](World& w, Outputs& out) { return w.services->GetContextType(ZEKBaseUnknown_var(w.light), out.number); },
        kShowsNumber),
    RowOf(
        "ZEKINOLResultSetServices::AddGeomPathIdToTTRS",
        [](World& w, Outputs& out) {
          // The call gets a plain pointer while `out.path` still owns the ids {3, 9}, so a failing
          // call leaves them with an owner.
          const HRESULT result = w.services->AddGeomPathIdToTTRS(w.face_ttrs, out.path.get());
          // After a success the TTRS owns the path, and keeping it in the `unique_ptr` would
          // delete it twice. After a failure the pointer is not released, and the next `Reset`
          // frees it. `S_FALSE` would count as a success here too.
          if (SUCCEEDED(result)) static_cast<void>(out.path.release());
          return result;
        },
        [](World& w, Outputs&) { return PathsOf(w.face_ttrs); }),
};
ZEK_OPERATION_ROADS(ResultSetServices, kResultSetServices)

// The factory, on a light container whose set is not made yet.

const std::vector<RoadCase> kFactory = {
    RowOf(
        "ZEKIANXLightModelFactoryAdvanced::GetLightSet",
        [](World& w, Outputs& out) { return w.factory->GetLightSet(w.container, out.object.Out()); },
        [](World&, Outputs& out) { return out.object ? DocumentOf(ZEKIANXLightSet_var(out.object)) : "none"; }),
    RowOf(
        "ZEKIANXLightModelFactoryAdvanced::SetTextContent",
        [](World& w, Outputs&) { return w.factory->SetTextContent(w.note, w.new_text); }, kShowsNothing),
    RowOf(
        "ZEKIANXLightModelFactoryAdvanced::ResetResultSet",
        [](World& w, Outputs&) { return w.factory->ResetResultSet(w.result); },
        [](World& w, Outputs&) { return DocumentOf(w.result); }),
};
ZEK_OPERATION_ROADS(Factory, kFactory)

// The generator's own operations.

const std::vector<RoadCase> kGenerator = {
    RowOf(
        "ZEKINOLLightServices::GetLightSet",
        [](World& w, Outputs& out) { return w.generator->GetLightSet(w.light, out.annotations.InOut()); },
        [](World&, Outputs& out) { return Names(out.annotations); }, E_NOTIMPL),
    RowOn(
        "ZEKINOLLightServices::Get2DRep", KeepReps,
        [](World& w, Outputs& out) { return w.generator->Get2DRep(w.parallel, out.rep.Out()); },
        [](World&, Outputs& out) { return out.rep ? std::string(out.rep->ClassName()) : "none"; }),
    RowOn(
        "ZEKINOLLightServices::GetCaptureRep", KeepReps,
        [](World& w, Outputs& out) { return w.generator->GetCaptureRep(w.capture, out.rep.Out()); },
        [](World&, Outputs& out) { return out.rep ? std::string(out.rep->ClassName()) : "none"; }),
    RowOf(
        "ZEKINOLLightServices::GetPointingSpecialText",
        [](World& w, Outputs& out) {
          // The list passed in already holds "NoteH", so the state shows both what was appended
          // and whether the earlier entry survived.
          return w.generator->GetPointingSpecialText(w.parallel_annotation, out.annotations.InOut());
        },
        [](World&, Outputs& out) { return Names(out.annotations); }),
    RowOf(
        "ZEKINOLLightServices::BufferizeRep",
        [](World& w, Outputs& out) { return w.generator->BufferizeRep(w.parallel_rep, out.text, nullptr); },
        kShowsText),
    RowOf(
        "ZEKINOLLightServices::VisualizeAndBufferizeRep, of a list",
        [](World& w, Outputs& out) {
          // The call writes two texts, and the state joins both with a line break, so a failure
          // that filled only one of them can be seen.
          return w.generator->VisualizeAndBufferizeRep(w.exact_objects, ZEKNOLVisuMngrMode::Document, out.text,
                                                       out.other_text);
        },
        [](World&, Outputs& out) { return out.text.ToUtf8() + "\n" + out.other_text.ToUtf8(); }),
    RowOf(
        "ZEKINOLLightServices::VisualizeAndBufferizeRep, of one object",
        [](World& w, Outputs& out) {
          return w.generator->VisualizeAndBufferizeRep(w.exact_parallel, ZEKNOLVisuMngrMode::Document, out.text,
                                                       out.other_text);
        },
        [](World&, Outputs& out) { return out.text.ToUtf8() + "\n" + out.other_text.ToUtf8(); }),
    RowOf(
        "ZEKINOLLightServices::BufferizeANXThumbnail",
        [](World& w, Outputs& out) { return w.generator->BufferizeANXThumbnail(w.exact_view, out.text); }, kShowsText),
    RowOf(
        "ZEKINOLLightServices::BufferizeMultiPlaneSection",
        [](World& w, Outputs& out) {
          // `out.texts` starts with "held" and `TextsOf` ends each text with ";", so the state
          // begins with "held;" as long as the call leaves that entry in front.
          return w.generator->BufferizeMultiPlaneSection(w.section, w.no_views, out.texts);
        },
        [](World&, Outputs& out) { return TextsOf(out.texts); }),
    RowOf(
        "ZEKINOLLightServices::BufferizeBodyInst",
        [](World& w, Outputs& out) {
          // Takes the exact capture, with its two hidden bodies, and fills three link lists next
          // to the texts. The state gives just the number of links in each list.
          return w.generator->BufferizeBodyInst(w.exact_capture, out.texts, out.links[0], out.links[1], out.links[2],
                                                &out.flag, nullptr);
        },
        [](World&, Outputs& out) {
          return TextsOf(out.texts) + " " + std::to_string(out.links[0].size()) + " " +
                 std::to_string(out.links[1].size()) + " " + std::to_string(out.links[2].size());
        }),
    RowOf(
        "ZEKINOLLightServices::CasSecondaryTTRS",
        [](World& w, Outputs& out) { return w.generator->CasSecondaryTTRS(w.exact_note, out.ttrs.InOut()); },
        [](World&, Outputs& out) { return Names(out.ttrs); }),
};
ZEK_OPERATION_ROADS(Generator, kGenerator)

/// `GrabListOfRVMReps` of the plate's light set: the representations and the counted identities it hands out.
struct Grab : Road {
  // This road needs a single light set, so it builds one itself and does without a `World`.
  ZEKIANXLightSet_var set = Rebuild(Generate(Plate("L")));
  ZEKIANXList_var sets = ListOf<ZEKIANXList>({ZEKBaseUnknown_var(set)});
  ZEKINOLLightServices_var generator = CreateComponent<ZEKINOLLightServices>("ZEKANXLightServicesBase");
  std::array<ZEKVltList<ZEKRep>, 10> reps;
  // Plain pointers, which the collection neither counts nor frees; the references that come with
  // them have to be given back through `ReleaseList` in `Drop`.
  std::array<ZEKRawCollPV, 6> objects;
  ZEKListValZEKBoolean flags;

  // Gives back what the last call handed out, since no further `Reset` follows it.
  ~Grab() override { Drop(); }
  // The release has to come before the assignments below: clearing a collection first would lose
  // the pointers and with them the references. On collections that are still empty there is
  // nothing to give back.
  void Drop() {
    for (ZEKRawCollPV& identities : objects) ZEKANXLightServicesAdapt::ReleaseList(identities);
    for (ZEKVltList<ZEKRep>& list : reps) {
      ZEKVltList<ZEKRep>* given = &list;
      ZEKANXLightServicesAdapt::ReleaseList(given);
    }
    reps = {};
    objects = {};
    flags = {};
  }
  void Reset() override { Drop(); }
  HRESULT Call() override {
    // The operation takes ten separate list addresses. They point into `reps`, whose elements stay
    // in place when their contents are replaced, so the results land directly where `State` and
    // `Drop` look.
    std::array<ZEKVltList<ZEKRep>*, 10> to{};
    for (std::size_t i = 0; i < reps.size(); ++i) to[i] = &reps[i];
    // The flags stand between the fifth and the sixth identity collection, so `objects[5]` comes
    // after `flags`; moving an argument would show results under another index.
    return generator->GrabListOfRVMReps(sets, &to[0], &to[1], &to[2], &to[3], &to[4], &to[5], &to[6], &to[7], &to[8],
                                        &to[9], objects[0], objects[1], objects[2], objects[3], objects[4], flags,
                                        objects[5], nullptr);
  }
  std::string State() override {
    // The state has ten list lengths, then six bracketed groups of names, then the number of
    // flags. An empty identity collection shows as "[]", so the groups keep their positions.
    std::string state;
    for (const auto& list : reps) state += std::to_string(list.size()) + " ";
    for (const ZEKRawCollPV& identities : objects) {
      state += "[";
      for (int at = 1; at <= identities.Size(); ++at)
        state += LightNameOf(static_cast<ZEKBaseUnknown*>(identities[at])) + ";";
      state += "]";
    }
    return state + std::to_string(flags.Size());
  }
};

const std::vector<RoadCase> kGrab = {
    {"ZEKINOLLightServices::GrabListOfRVMReps", [] { return std::make_unique<Grab>(); }, S_OK, Allocations::Any}};
ZEK_OPERATION_ROADS(GeneratorLists, kGrab)

// TTRS services, cross-highlighting and picks.

const auto kShowsAnnotations = [](World&, Outputs& out) { return Names(out.annotations); };
const auto kShowsTTRS = [](World&, Outputs& out) { return Names(out.made_ttrs); };
const auto kShowsCallersTTRS = [](World&, Outputs& out) { return Names(out.ttrs); };
const auto kShowsAttributes = [](World&, Outputs& out) { return Names(out.attributes); };

// The member pointer names the service without a world, because the worlds are made only later,
// one for each road. `interface` becomes the front of the row names, so the same five operations
// are counted separately for the two interfaces.
template <class Services>
std::vector<RoadCase> SharedTTRSRows(const std::string& interface, Services World::*services) {
  return {
      RowOf(
          interface + "::GetTTRSClassLabel",
          [services](World& w, Outputs& out) { return (w.*services)->GetTTRSClassLabel(w.face_ttrs, out.text); },
          kShowsText),
      RowOf(
          interface + "::GetTTRSNatureLabel",
          [services](World& w, Outputs& out) { return (w.*services)->GetTTRSNatureLabel(w.face_ttrs, out.text); },
          kShowsText),
      RowOf(
          interface + "::Slot18",
          [services](World& w, Outputs& out) { return (w.*services)->Slot18(w.light, out.annotations.InOut()); },
          kShowsAnnotations, E_FAIL),
      RowOf(
          interface + "::GetAnnotationsOfSelectedElement",
          [services](World& w, Outputs& out) {
            // `w.face` carries the primitive 7, the last id in both paths of the face, {1, 7} and
            // {7}; the side has just {1, 8}. The pick therefore belongs to "FaceL" and not to
            // "SideL".
            return (w.*services)->GetAnnotationsOfSelectedElement(w.face, out.annotations.InOut(), w.context, nullptr);
          },
          kShowsAnnotations),
      RowOf(
          interface + "::GetAnnotationsOnTTRS",
          [services](World& w, Outputs& out) {
            return (w.*services)->GetAnnotationsOnTTRS(w.face_ttrs, out.annotations.InOut(), w.context);
          },
          kShowsAnnotations),
  };
}

std::vector<RoadCase> TTRSServiceRows() {
  std::vector<RoadCase> rows = SharedTTRSRows("ZEKIANXTTRSServices", &World::model_ttrs_services);
  // The second batch is a temporary that the loop keeps alive, so its rows can be moved out. With
  // the nine rows below, the group comes to 5 + 5 + 9 = 19.
  for (RoadCase& row : SharedTTRSRows("ZEKINOLTTRSServices", &World::ttrs_services)) rows.push_back(std::move(row));
  const std::vector<RoadCase> own = {
      RowOf(
          "ZEKIANXTTRSServices::GetTTRSOfSelectedElement",
          [](World& w, Outputs& out) {
            return w.model_ttrs_services->GetTTRSOfSelectedElement(w.face, 0, out.made_ttrs.Out(), w.context, nullptr);
          },
          kShowsTTRS),
      RowOf(
          "ZEKIANXTTRSServices::GetTTRSOfSelectedElement, into a list of the caller's",
          [](World& w, Outputs& out) {
            return w.model_ttrs_services->GetTTRSOfSelectedElement(w.face, 0, out.ttrs.InOut(), w.context, nullptr);
          },
          kShowsCallersTTRS),
      RowOf(
          "ZEKIANXTTRSServices::GetTTRSOfSelectedElement, of a constructed geometry",
          [](World& w, Outputs& out) {
            // Here the picked object is the set's own geometry "PlaneL", which "FaceL" names as
            // its element and which represents "SideL", so the pick does not go through a
            // primitive's number.
            return w.model_ttrs_services->GetTTRSOfSelectedElement(w.plane, 0, out.made_ttrs.Out(), w.context, nullptr);
          },
          kShowsTTRS),
      RowOf(
          "ZEKINOLTTRSServices::GetTTRSOfSelectedElement",
          [](World& w, Outputs& out) {
            // This interface takes the path of the selection first and the picked element second,
            // unlike the row above, which passes the element alone with the context.
            return w.ttrs_services->GetTTRSOfSelectedElement(w.selection, w.face, out.made_ttrs.Out(), w.context);
          },
          kShowsTTRS),
      RowOf(
          "ZEKINOLTTRSServices::GetTTRSOfSelectedElement, into a list of the caller's",
          [](World& w, Outputs& out) {
            return w.ttrs_services->GetTTRSOfSelectedElement(w.selection, w.face, out.ttrs.InOut(), w.context);
          },
          kShowsCallersTTRS),
      RowOf(
          "ZEKINOLTTRSServices::GetAnnotationsOfSelection",
          [](World& w, Outputs& out) {
            return w.ttrs_services->GetAnnotationsOfSelection(w.selection, w.face, out.annotations.InOut(), w.context);
          },
          kShowsAnnotations),
      RowOf(
          "ZEKINOLTTRSServices::GetAttributesOfSelectedElement",
          [](World& w, Outputs& out) {
            return w.ttrs_services->GetAttributesOfSelectedElement(w.face, out.attributes.InOut(), w.context, nullptr);
          },
          kShowsAttributes),
      RowOf(
          "ZEKINOLTTRSServices::GetAttributesOnTTRS",
          [](World& w, Outputs& out) {
            return w.ttrs_services->GetAttributesOnTTRS(w.face_ttrs, out.attributes.InOut(), w.context);
          },
          kShowsAttributes),
      RowOf(
          "ZEKINOLCrossHighlightMngt::GetRelatedEltFromElt",
          [](World& w, Outputs& out) {
            // The flag and the paths are both outputs. `out.paths` starts with a path to "FaceH",
            // so the state tells appended leaves from the one that was there.
            return w.cross_highlight->GetRelatedEltFromElt(w.selected, &w.context_path, w.tolerance, out.flag,
                                                           out.paths);
          },
          [](World&, Outputs& out) { return std::to_string(out.flag) + " " + LeavesOf(out.paths); }),
  };
  // `own` is const, so its rows are copied; moving would not apply.
  for (const RoadCase& row : own) rows.push_back(row);
  return rows;
}
ZEK_OPERATION_ROADS(TTRSServices, TTRSServiceRows())

// Exposition of the annotation sets of a product document.

/// A document whose root product keeps a set with a link into the car, and the car as the target.
struct ExpositionWorld : Road, Assembly {
  // Chooses the one operation that this road calls, and is set before the constructor body because
  // `Clean` needs extra preparation there.
  enum Asked { Has, Enrich, Clean } asked;
  explicit ExpositionWorld(Asked asked) : asked(asked) {
    // The TTRS element has the path {5, 8} together with `to_rim`, the relation to the rear
    // wheel's shape, which makes it a link out of the root product's set.
    product.AddSet(exact::Build({
        .annotations = {{.name = "Run-out",
                         .type = TypeCode::kCircularRunOut,
                         .values = exact::Tolerance{.value = 0.05},
                         .ttrs = {"Rim"}}},
        .ttrs = {{.name = "Rim", .elements = {{.paths = {{5, 8}}, .relation_id = to_rim}}}},
        .document = document,
    }));
    // Cleaning needs something to clean, so the set is exposed into the car's shape first. The
    // check is an `EXPECT`, because a fatal assertion returns from its function and cannot be used
    // in a constructor.
    if (asked == Clean) EXPECT_EQ(ExposeDocument(*document, car, car_shape), S_OK);
  }

  HRESULT Call() override {
    switch (asked) {
      case Has:
        // 0 is the answer of a call that ran out of memory.
        has = delegation->HasContainerForExposition(document.Get());
        // The operation answers a boolean, while the walk judges an `HRESULT`, so 0 is turned into
        // the out-of-memory failure and other values into a success.
        return has != 0 ? S_OK : E_OUTOFMEMORY;
      case Enrich:
        return delegation->EnrichWithApplicativeInformation(bag, document.Get(), target_product, target_shape);
      case Clean:
        return delegation->CleanPrivateRep(target_shape);
    }
    return E_UNEXPECTED;
  }
  // The document and the car are left alone, so a set that an earlier call put into the shape is
  // still there at the next one.
  void Reset() override { has = 7; }
  std::string State() override {
    IUnknown_var set;
    ZEKIANXLightModelHandler_var(car_shape)->GetLightSet(set.Out());
    // A failing call overwrites `has` with 0. Showing that as 7, the preset, makes the state equal
    // to the one before the call: 1 shows as "1", 0 as "7". The set in the car's shape follows,
    // which is where enriching and cleaning take effect.
    return std::to_string(has != 0 ? has : 7) + "\n" + DocumentOf(ZEKIANXLightSet_var(set));
  }

  const Ref<ZEKDocument> document = Make<ZEKDocument>();
  // A reference into `*document`, so the document has to be declared first.
  ZEKRootProduct& product = ZEKRootProduct::AddTo(*document);
  // Uses the `Assembly` base, which is complete by now, and has to exist before the constructor
  // body puts it into the set's link.
  const unsigned int to_rim = document->AddRelation(PLMIDOfPath({rear, wheel_instance, wheel_shape_instance}));
  const WUQIExpositionDelegation_var delegation = AnnotationSetDelegation();
  ZEKBaseUnknown_var target_product = car;
  ZEKBaseUnknown_var target_shape = car_shape;
  // One bag serves all calls of the road and is made beforehand, like the two target handles, so
  // that making them is not part of the walk.
  ZEKWkbLifeCycleRootsBag bag;
  ZEKBoolean has = 7;
};

RoadCase ExpositionRow(std::string operation, ExpositionWorld::Asked asked) {
  // Only the chosen operation is captured; the document, the assembly and the set are built anew
  // for each road.
  return {std::move(operation), [asked] { return std::make_unique<ExpositionWorld>(asked); }, S_OK, Allocations::Any};
}

const std::vector<RoadCase> kExposition = {
    ExpositionRow("WUQIExpositionDelegation::HasContainerForExposition", ExpositionWorld::Has),
    ExpositionRow("WUQIExpositionDelegation::EnrichWithApplicativeInformation", ExpositionWorld::Enrich),
    ExpositionRow("WUQIExpositionDelegation::CleanPrivateRep", ExpositionWorld::Clean),
};
ZEK_OPERATION_ROADS(Exposition, kExposition)

}  // namespace
