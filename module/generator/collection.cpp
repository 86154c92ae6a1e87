// The walk over the sets that decides which objects are written, in which order, and with which representations.
#include <algorithm>
#include <iterator>
#include <utility>

#include "interfaces/datum.h"
#include "interfaces/geometry.h"
#include "interfaces/light_capture.h"
#include "interfaces/light_view.h"
#include "interfaces/set.h"
#include "interfaces/visualisation.h"
#include "module/generator/generation_run.h"
#include "platform/foundation/environment.h"
#include "platform/object/boundary.h"
#include "suite/services/components.h"

namespace {

// What a set is told before and after its objects are visualised.
constexpr int kVisualisationBegins = 17;
constexpr int kVisualisationEnded = 18;

// Puts an empty group in place of a null representation, so that a list keeps one usable entry for
// each object. The group is 3D unless the caller asks otherwise, as GrabListOfRVMReps does for the
// 2D list.
template <class Group = ZEK3DBagRep>
Ref<ZEKRep> OrEmptyGroup(Ref<ZEKRep> rep) {
  if (!rep) rep = Make<Group>();
  return rep;
}

// The hatch a light view carries itself. A null view or a view without one gives null, which the
// callers replace by an empty group.
Ref<ZEKRep> OwnHatch(ZEKIANXLightView* view) {
  ZEKRep* hatch = nullptr;
  if (view != nullptr) view->GetRepList(&hatch);
  return hatch;
}

}  // namespace

// Walks one set at a time and appends to the lists of CollectedObjects. An object and its
// representations are found again by position alone, so each Add method must extend all the lists
// of its kind. Text representations are the exception: they are gathered only when the target
// release needs them.
class ZEKANXLightServicesAdapt::Collector {
 public:
  Collector(ZEKANXLightServicesAdapt& generator, const unsigned int* target_release, CollectedObjects& found)
      : generator_(generator),
        manager_(*generator.visu_manager_),
        with_texts_(IsTessRepRequired(target_release) != 0),
        found_(found) {
    // The service may be absent; Rep2D then answers null.
    ZEKNOLInstantiateComponentBase(k2DRepServices, reps_2d_);
  }

  // Collects everything of one set between the two visualisation states. Components go first and
  // geometries last, and both orders matter to what is kept.
  void AddSet(const ZEKINOLSet_var& set) try {
    ZEK_CALL;
    const ZEKBoolean with_body_info = IsBodyInfoRequiredForCapture(set);
    const ZEKINOLSetVisuManagement_var management(set);
    // A set without this interface adds nothing at all, and is left before its state is changed.
    if (!management) return;
    management->SetVisuState(kVisualisationBegins, 0);

    // Lives for one set only, so members of a group in one set do not hide components of another.
    IdentityCollection shown_in_groups;
    // A component is recognised as a group member only if its group was met before it, so the
    // order given by ComponentsOf counts.
    for (const auto& component : ItemsOf(ComponentsOf(set))) AddComponent(component, shown_in_groups);
    for (const auto& view : ItemsOf(QueryList(set, &ZEKINOLSet::GetViews, 0))) {
      if (view) AddView(view, set);
    }
    if (ZEKITTRSList_var all_ttrs; SUCCEEDED(set->GetTTRSList(all_ttrs.Out()))) {
      for (const auto& ttrs : ItemsOf(all_ttrs)) found_.ttrs.Add(ttrs);
    }
    for (const auto& capture : ItemsOf(QueryList(set, &ZEKINOLSet::GetCaptures, 0))) {
      if (capture) AddCapture(capture, set, with_body_info);
    }
    // Geometries add a TTRS only when it is absent. Coming last, they find those of the
    // annotations and of the set already listed, and these keep their earlier positions.
    for (const auto& geometry : ItemsOf(QueryList(set, &ZEKINOLSet::GetGeometries, 0))) {
      if (geometry) AddGeometry(geometry);
    }
    management->SetVisuState(kVisualisationEnded, 0);
  }
  ZEK_BOUNDARY_AS()

 private:
  // Sorts a component into one of four cases: it leads a group and is shown by it, it is passed
  // over, it is a reference frame, or it is visualised by itself. Anything that is no annotation,
  // or is an attribute, drops out first.
  void AddComponent(ZEKIANXComponent* component, IdentityCollection& shown_in_groups) try {
    ZEK_CALL;
    const ZEKIANX_var annotation(component);
    if (!annotation || Answers<ZEKIANXAttribute>(component)) return;
    // Done before the cases below, so the secondary TTRS of components that are then passed over
    // are collected too.
    for (ZEKITTRS* ttrs : SecondaryTTRSOf(component)) found_.ttrs.Add(ttrs);

    Ref<ZEK3DBagRep> group;
    ZEKListValZEKBaseUnknown_var members;
    // The group stands for the annotation and its members together. The members are noted so that
    // they are not written a second time on their own.
    if (SUCCEEDED(CasAssociatedVisu(component, group.Out(), members))) {
      for (const ZEKBaseUnknown_var& member : members) shown_in_groups.Add(member);
      AddGroupedAnnotation(annotation, group);
    } else if (Answers<ZEKIANXDimVisu>(component) || Answers<ZEKIANXTextVisu>(component) ||
               PositionOf(component, shown_in_groups) != 0) {
      return;
    } else if (Answers<ZEKIANXReferenceFrame>(component)) {
      // Frames are listed without a representation.
      found_.frames.Add(component);
    } else {
      Visualize(component, found_.annotation_reps, &found_.annotation_text_reps);
      AddAnnotation(annotation, Rep2D(annotation));
    }
  }
  ZEK_BOUNDARY_AS()

  void AddGroupedAnnotation(ZEKIANX* annotation, ZEKRep* group) try {
    ZEK_CALL;
    found_.annotation_reps.emplace_back(group);
    if (with_texts_) found_.annotation_text_reps.push_back(manager_.BuildAlternativeTextRep(group));
    Ref<ZEKRep> rep_2d = Rep2D(annotation);
    if (rep_2d) generator_.RemoveGP(rep_2d);
    AddAnnotation(annotation, std::move(rep_2d));
  }
  ZEK_BOUNDARY_AS()

  void AddAnnotation(ZEKIANX* annotation, Ref<ZEKRep> rep_2d) try {
    ZEK_CALL;
    found_.annotation_2d_reps.push_back(std::move(rep_2d));
    found_.annotations.Add(annotation);
  }
  ZEK_BOUNDARY_AS()

  void AddView(ZEKIANXView* view, const ZEKINOLSet_var& set) try {
    ZEK_CALL;
    const ZEKIANXLightView_var light(view);
    // The size before the call shows whether Visualize added its entry. Without that test, back()
    // could name the previous view's representation, and the sketch would go into it.
    const std::size_t visualized = found_.view_reps.size();
    Visualize(view, found_.view_reps);
    // Memory ran out, and the run's watch has seen it.
    if (found_.view_reps.size() == visualized) return;
    if (!light) AddSketch(view, found_.view_reps.back());

    const Ref<ZEKRep> hatch = light ? OwnHatch(light) : ComputedHatch(view, set);
    // A view without a hatch puts two entries into the held list, a null and the empty group, and
    // one with a hatch puts a single entry. For two views of which only the second has a hatch,
    // the held list gets 3 entries and view_hatch_reps 2, so only the latter can be indexed by
    // view.
    if (!hatch) found_.held_hatch_reps.emplace_back();
    found_.held_hatch_reps.push_back(OrEmptyGroup(hatch));
    found_.view_hatch_reps.push_back(found_.held_hatch_reps.back());
    found_.views.Add(view);
  }
  ZEK_BOUNDARY_AS()

  /// The sketch goes into a copy of the group: the view's own would gain one more with every run.
  void AddSketch(ZEKIANXView* view, Ref<ZEKRep>& rep) try {
    ZEK_CALL;
    // Only a 3D group can take a child, and the cast further down relies on this test.
    if (rep->GetKind() != ZEKRepKind::Bag3D) return;
    Ref<ZEKRep> sketch;
    if (FAILED(generator_.CasAnnotationSketch(view, sketch.Out())) || !sketch) return;
    Ref<ZEKRep> copy;
    if (!ZEK_CHECK_SUCCESS(CloneRep(rep, *copy.Out()))) return;
    ZEKSysDynamicCast<ZEK3DBagRep>(copy)->AddChild(sketch);
    // This replaces the entry in view_reps, as rep refers to the last one there. On each earlier
    // return the entry stays as it was.
    rep = copy;
  }
  ZEK_BOUNDARY_AS()

  void AddCapture(ZEKINOLCapture* capture, const ZEKINOLSet_var& set, ZEKBoolean with_body_info) try {
    ZEK_CALL;
    found_.capture_hatch_reps.push_back(OrEmptyGroup(CaptureHatch(capture, set)));
    Visualize(capture, found_.capture_reps, &found_.capture_text_reps);
    found_.body_info_flags.Append(with_body_info);
    found_.captures.Add(capture);
  }
  ZEK_BOUNDARY_AS()

  Ref<ZEKRep> CaptureHatch(ZEKINOLCapture* capture, const ZEKINOLSet_var& set) try {
    ZEK_CALL;
    ZEKBoolean clips = 0;
    capture->GetClippingPlaneFlag(&clips);
    ZEKIANXView_var view;
    if (clips != 1 || FAILED(capture->GetActiveView(view.Out()))) return nullptr;
    const ZEKIANXLightCapture_var light(capture);
    if (!light) return ZEK_ANSWER(ComputedHatch(OwningView(view), set));
    ZEKIANXLightView_var light_view;
    light->GetActiveView(light_view.Out());
    return ZEK_ANSWER(OwnHatch(light_view));
  }
  ZEK_BOUNDARY_AS({})

  void AddGeometry(ZEKIANXComponent* component) try {
    ZEK_CALL;
    Visualize(component, found_.geometry_reps);
    // Listed before the test below, so a component that does not answer ZEKINOLGeometry still
    // keeps its position beside its representation.
    found_.geometries.Add(component);
    const ZEKINOLGeometry_var geometry(component);
    if (!geometry) return;
    // The same TTRS can come from both queries or from several geometries; it is kept once, at the
    // place where it was first met.
    for (const auto query : {&ZEKINOLGeometry::GetTTRSList, &ZEKINOLGeometry::GetRepresentedTTRSList}) {
      for (const auto& ttrs : ItemsOf(QueryList(geometry, query))) found_.ttrs.AddIfAbsent(ttrs);
    }
    const ZEKINOLExtendedCylinder_var cylinder(component);
    ZEKITTRS_var plane;
    if (cylinder && SUCCEEDED(cylinder->GetRefPlaneTTRS(plane.Out()))) found_.ttrs.AddIfAbsent(plane);
  }
  ZEK_BOUNDARY_AS()

  void Visualize(IUnknown* object, RepList& reps, RepList* text_reps = nullptr) try {
    ZEK_CALL;
    Ref<ZEKRep> rep;
    const bool with_text = with_texts_ && text_reps != nullptr;
    // The new text entry is handed over by address, so its list must not grow until the call is
    // done.
    manager_.Visualize(IdentityOf(object), rep, with_text ? &text_reps->emplace_back() : nullptr);
    reps.push_back(OrEmptyGroup(std::move(rep)));
  }
  ZEK_BOUNDARY_AS()

  Ref<ZEKRep> Rep2D(ZEKIANX* annotation) try {
    ZEK_CALL;
    Ref<ZEKRep> rep;
    if (reps_2d_) reps_2d_->Get2DRep(annotation, rep.Out());
    return ZEK_ANSWER(std::move(rep));
  }
  ZEK_BOUNDARY_AS({})

  Ref<ZEKRep> ComputedHatch(ZEKIANXView* view, const ZEKINOLSet_var& set) try {
    ZEK_CALL;
    Ref<ZEKRep> hatch;
    generator_.ComputeHatchRep(view, set, *hatch.Out());
    return ZEK_ANSWER(std::move(hatch));
  }
  ZEK_BOUNDARY_AS({})

  ZEKANXLightServicesAdapt& generator_;
  ZEKNOLVisuMngr& manager_;
  ZEKINOL2DRepServices_var reps_2d_;
  bool with_texts_;
  CollectedObjects& found_;
};

// Items that are no set are passed over. The lists of all sets run on in one CollectedObjects, so
// positions count across sets.
void ZEKANXLightServicesAdapt::CollectObjects(ZEKIANXList* sets, const unsigned int* target_release,
                                              CollectedObjects& objects) try {
  ZEK_CALL;
  // The mode is chosen before the collector visualises its first object.
  if (IsSaxRoadSelected() || ZEKIsEnvSet("W6_ORBML")) visu_manager_->Init(ZEKNOLVisuMngrMode::Streamed);
  Collector collector(*this, target_release, objects);
  for (const auto& item : ItemsOf(sets)) {
    if (const ZEKINOLSet_var set{item}) collector.AddSet(set);
  }
}
ZEK_BOUNDARY_AS()

HRESULT ZEKANXLightServicesAdapt::GrabListOfRVMReps(
    ZEKIANXList* sets, RepList** annotation_reps, RepList** annotation_text_reps, RepList** view_reps,
    RepList** view_hatch_reps, RepList** held_hatch_reps, RepList** annotation_2d_reps, RepList** capture_hatch_reps,
    RepList** capture_text_reps, RepList** geometry_reps, RepList** capture_reps, ZEKRawCollPV& annotations,
    ZEKRawCollPV& views, ZEKRawCollPV& ttrs, ZEKRawCollPV& frames, ZEKRawCollPV& captures,
    ZEKListValZEKBoolean& body_info_flags, ZEKRawCollPV& geometries, unsigned int* target_release) try {
  ZEK_CALL;
  // Starts before anything is collected, so that a shortage during the walk is seen by the test
  // that follows it.
  const ZEKAllocationWatch watch;
  CollectedObjects found;
  // Pairs each list found with the caller's list. The check for null, the reservation and the
  // copying all go through this table, so a new output needs just one more row.
  const std::pair<const RepList&, RepList**> rep_outputs[] = {
      {found.annotation_reps, annotation_reps},
      {found.annotation_text_reps, annotation_text_reps},
      {found.view_reps, view_reps},
      {found.view_hatch_reps, view_hatch_reps},
      {found.held_hatch_reps, held_hatch_reps},
      {found.annotation_2d_reps, annotation_2d_reps},
      {found.capture_hatch_reps, capture_hatch_reps},
      {found.capture_text_reps, capture_text_reps},
      {found.geometry_reps, geometry_reps},
      {found.capture_reps, capture_reps},
  };
  const auto is_missing = [](const auto& output) { return output.second == nullptr || *output.second == nullptr; };
  // Both the pointer and the list it points to must exist, since the results are appended to lists
  // of the caller.
  if (sets == nullptr || std::any_of(std::begin(rep_outputs), std::end(rep_outputs), is_missing)) return E_FAIL;
  if (!ZEK_CHECK_POINTER(visu_manager_)) return E_FAIL;

  // A geometry does not add a TTRS that the caller has already.
  for (ZEKBaseUnknown* known : ttrs.As<ZEKBaseUnknown>()) found.ttrs.Add(known);
  // Marks where the new TTRS begin. If the caller brought 3 and the walk finds 2 more, the list
  // holds 5 and only those from position 4 on are handed out.
  const int known_ttrs = found.ttrs.Size();
  CollectObjects(sets, target_release, found);
  // An object that could not be asked for want of memory would be missing, and so would its representations.
  if (watch.Failed()) return E_OUTOFMEMORY;
  for (Ref<ZEKRep>& rep : found.annotation_2d_reps) rep = OrEmptyGroup<ZEK2DBagRep>(std::move(rep));

  // Every output finds its room before any of them takes anything, so that none is handed out in part.
  for (const auto& [reps, output] : rep_outputs) (*output)->reserve((*output)->size() + reps.size());
  const std::pair<const IdentityCollection&, ZEKRawCollPV&> identity_outputs[] = {
      {found.annotations, annotations}, {found.views, views},       {found.ttrs, ttrs},
      {found.frames, frames},           {found.captures, captures}, {found.geometries, geometries},
  };
  for (const auto& [objects, output] : identity_outputs) output.Reserve(output.Size() + objects.Size());
  body_info_flags.Reserve(body_info_flags.Size() + found.body_info_flags.Size());
  // The room was reserved above, so the lists need not grow here.
  for (const auto& [reps, output] : rep_outputs) (*output)->insert((*output)->end(), reps.begin(), reps.end());
  const auto hand_out = [](const IdentityCollection& objects, ZEKRawCollPV& output, int first = 1) {
    // A reference is taken for each object and then detached, so the raw collection holds one that
    // the caller must release.
    for (int i = first; i <= objects.Size(); ++i) output.Append(Ref<ZEKBaseUnknown>(objects[i]).Detach());
  };
  hand_out(found.annotations, annotations);
  hand_out(found.views, views);
  hand_out(found.ttrs, ttrs, known_ttrs + 1);
  hand_out(found.frames, frames);
  hand_out(found.captures, captures);
  hand_out(found.geometries, geometries);
  body_info_flags.AppendAll(found.body_info_flags);
  return S_OK;
}
ZEK_BOUNDARY
