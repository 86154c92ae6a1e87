// The "ANXCap" element of each capture.
#include "interfaces/light_capture.h"
#include "module/document/light_util.h"
#include "module/generator/generation_run.h"
#include "module/generator/object_texts.h"
#include "module/structure/triple.h"
#include "platform/object/boundary.h"
#include "platform/visu/camera.h"

namespace {

using Text = ZEKUnicodeString;
using Texts = ZEKListValZEKUnicodeString;
using Filterings = ZEKVltList<FilteringInfo>;

// Holds what CameraOf found. The values number 0, 8 or 13: none without a camera or when one of
// its values can't be written, 8 for the camera itself, and 5 more for an internal camera. The
// name is kept apart since Values may need it even when the list is empty; "Capture" stays only
// where no camera was found.
struct Camera {
  Texts values;  ///< empty when the capture has no camera
  Text name = u"Capture";
};

/// A light capture scales its rounded directions to length 1, which can move their last digit with each writing. So
/// the stored direction is written where it differs by no more than that.
Text DirectionText(const ZEKMathVector& direction, ZEKINOLCapture& capture,
                   HRESULT (ZEKIANXLightCapture::*get_stored)(double*, double*, double*)) {
  // Compared squared, so no root is needed: the limit is 4e-10. With 0.707107 in two components of
  // the direction and 0.70711 stored, each is 3e-6 apart, the sum of squares is about 1.8e-11, and
  // the stored text is written again unchanged.
  constexpr double kRounding = 2e-5;
  ZEKMathVector stored;
  // Where no stored triple can be read, the direction of the camera is rounded instead.
  if (FAILED(ReadTriple(ZEKIANXLightCapture_var(&capture), get_stored, stored))) return RoundedText(direction);
  const ZEKMathVector apart = stored + -1.0 * direction;
  return RoundedText(Dot(apart, apart) < kRounding * kRounding ? stored : direction);
}

/// The values of the internal camera, when it is defined and each can be written.
Texts InternalCameraValues(ZEKINOLCapture& capture) {
  using Light = ZEKIANXLightCapture;
  // A capture without this interface gets mode 0, the same as one whose internal camera is
  // undefined. The empty list then adds nothing to the camera's own values.
  const ZEKINOLCaptureCameraInternal_var internal(&capture);
  const int mode = internal ? internal->IsDefined() : 0;
  if (mode == 0) return {};
  const ZEKMathPoint origin = internal->GetOrigin();
  const ZEKMathDirection sight = internal->GetSightDirection();
  const ZEKMathDirection up = internal->GetUpDirection();
  const ZEKMathPoint target = internal->GetTarget();
  constexpr std::string_view kLeftOut = "internal camera";
  // One value that fails the test leaves out all five, the mode included. The eight values of the
  // ordinary camera are still written.
  if (!IsWritable(&capture, "internal camera origin", origin, kLeftOut) ||
      !IsWritable(&capture, "internal camera sight direction", sight, kLeftOut) ||
      !IsWritable(&capture, "internal camera up direction", up, kLeftOut) ||
      !IsWritable(&capture, "internal camera target", target, kLeftOut)) {
    return {};
  }
  // The mode comes first, then origin, sight, up and target. These are plain texts in a list, so
  // only their order tells them apart.
  return {NumberText(mode), RoundedText(origin), DirectionText(sight, capture, &Light::GetInternalCameraSightDirection),
          DirectionText(up, capture, &Light::GetInternalCameraUpDirection), RoundedText(target)};
}

// Turns the camera of a capture into the ordered texts and the name that Write passes on. The
// stored directions are read through different getters for the direction and the zenith, so that
// DirectionText compares like with like.
Camera CameraOf(ZEKINOLCapture& capture) {
  using Light = ZEKIANXLightCapture;
  ZEKI3DCamera_var camera;
  capture.GetCamera(camera.Out());
  // Must be noted before the fallback query below: afterwards a camera that is not null no longer
  // tells which query gave it.
  const bool is_real = camera != nullptr;
  if (!is_real) capture.GetCameraOtherThanReal(camera.Out());
  // The defaults of Camera go back: no values, and the name "Capture".
  if (!camera) return {};

  const ZEKMathPoint origin = camera->GetOrigin();
  const ZEKMathVector direction = camera->GetDirection();
  const ZEKMathVector zenith = camera->GetZenith();
  const ZEKMathPoint target = camera->GetTarget();
  const double angle = camera->GetViewAngle();
  const double zoom = camera->GetZoom();
  // A camera is written whole or not at all: the reader would give any value left out a meaning of its own.
  constexpr std::string_view kLeftOut = "camera";
  if (!IsWritable(&capture, "camera origin", origin, kLeftOut) ||
      !IsWritable(&capture, "camera direction", direction, kLeftOut) ||
      !IsWritable(&capture, "camera zenith", zenith, kLeftOut) ||
      !IsWritable(&capture, "camera target", target, kLeftOut) ||
      !IsWritable(&capture, "camera view angle", {angle}, kLeftOut) ||
      !IsWritable(&capture, "camera zoom", {zoom}, kLeftOut)) {
    // The name survives without the values, since Values can still use it to name the capture.
    return {.name = camera->GetName()};
  }
  // The texts have no labels, so their order is part of the format. The kind of camera ends the
  // first eight, and the internal camera, if there is one, follows from the ninth.
  Texts values{RoundedText(origin),
               DirectionText(direction, capture, &Light::GetCameraDirection),
               DirectionText(zenith, capture, &Light::GetCameraZenith),
               RoundedText(target),
               NumberText(angle),
               NumberText(zoom),
               NumberText(camera->GetType()),
               is_real ? u"RealCamera" : u"EquivalentCamera"};
  values.AppendAll(InternalCameraValues(capture));
  return {std::move(values), camera->GetName()};
}

/// Only exactly 1 counts as set.
Text StateText(ZEKINOLCapture& capture, HRESULT (ZEKINOLCapture::*query)(ZEKBoolean*)) {
  // The result of the query is not tested. A query that fails and leaves the flag alone therefore
  // gives "0".
  ZEKBoolean flag = 0;
  (capture.*query)(&flag);
  return flag == 1 ? u"1" : u"0";
}

Text ViewModeText(ZEKINOLCapture& capture) {
  // A mode that can't be read gives an empty text, which stays distinct from the "0" of a mode
  // that was read as 0.
  int mode = 0;
  return SUCCEEDED(capture.GetViewMode(&mode)) ? NumberText(mode) : Text();
}

// The same geometries in two forms: the position text goes into the value list under kGeometries,
// the records go to the new element as they are.
struct ShownGeometries {
  Text positions;
  Filterings records;

  // Both forms are extended here together, so they hold the same positions in the same order.
  void Add(int position, int cut) {
    AppendPositionText(positions, position);
    records.push_back(Make<FilteringInfo>(NumberText(position), kVisibleRecord, cut));
  }
};

// A light capture holds its shown objects as records with the cut flag inside. Any other capture
// gives a list of objects, and the flag of each comes from its filter. Either way an object at
// position 0, that is, one not among the collected geometries, is left out.
HRESULT ReadShownGeometries(const ZEKINOLCapture_var& capture, const ZEKRawCollPV& geometries, ShownGeometries& shown) {
  if (const ZEKIANXLightCapture_var light{capture}) {
    ZEKVltBaseVector<ZEKLightShownObject> records;
    light->GetObjects(records);
    for (const ZEKLightShownObject* record : records) {
      const int position = record != nullptr ? PositionOf(record->object, geometries) : 0;
      // A null record has position 0 above, so this test also guards the access to its cut flag.
      if (position != 0) shown.Add(position, record->cut);
    }
    return S_OK;
  }
  const ZEKIUnknownList_var objects = QueryList(capture, &ZEKINOLCapture::GetObjectList);
  // A capture without an object list shows no geometry, which is a success; the filter is needed
  // only once there is a list.
  if (!objects) return S_OK;
  const ZEKINOLCaptureVisuFilterAccess_var filter(capture);
  ZEK_REQUIRE_HANDLE(filter);
  for (const auto& object : ItemsOf(objects)) {
    if (const int position = PositionOf(object, geometries)) shown.Add(position, CutFlagOf(filter, object));
  }
  return S_OK;
}

// Expects a list that already has room for every CaptureValue, since it writes by index. Write
// checks the size before it calls this. A failing getter ends the work for a light capture, while
// for the others the results are ignored and the zeros stand in.
HRESULT ReadManagement(ZEKINOLCapture& capture, Texts& values) {
  unsigned int instances = 0;
  unsigned int reps = 0;
  if (const ZEKIANXLightCapture_var light{&capture}) {
    ZEK_REQUIRE_SUCCESS(light->GetInstanceManagement(&instances));
    ZEK_REQUIRE_SUCCESS(light->GetRepManagement(&reps));
  } else if (HasManagementModes(capture)) {
    capture.GetInstanceManagement(&instances);
    capture.GetRepManagement(&reps);
  }
  values[CaptureValue::kInstanceManagement] = NumberText(instances);
  values[CaptureValue::kRepresentationManagement] = NumberText(reps);
  return S_OK;
}

// The flag belongs to the set that holds the capture, so it is the same for all captures of one
// set.
HRESULT ReadUncutSupport(ZEKINOLCapture& capture, ZEKBoolean& supported) {
  ZEKINOLSet_var set;
  capture.GetSet(set.Out());
  ZEK_REQUIRE_POINTER(set);
  set->GetUncutSupport(supported);
  return S_OK;
}

// Filled by BufferizeBodyInst only for a capture whose body info flag is set. For the others the
// lists stay empty and are passed on like that.
struct BodyInstances {
  Texts hidden;
  Filterings visible, relation_id_links, xml_id_links;
};

}  // namespace

// Writes one capture for each call of Write. It keeps references to the generator, the run and the
// parent node, so all three must outlive it; GenerateNewXMLCapture makes it on the stack for a
// single pass.
class ZEKANXLightServicesAdapt::CaptureWriter {
 public:
  CaptureWriter(ZEKANXLightServicesAdapt& generator, const GenerationRun& run, const ZEKIDOMNode_var& parent)
      : generator_(generator), builder_(*generator.model_builder_), run_(run), all_(run.objects), parent_(parent) {}

  /// S_FALSE, after a report, when the object is no capture.
  HRESULT Write(int id) try {
    ZEK_CALL;
    // The id counts from 1 and is used for the collected captures, their body info flags and their
    // representations alike. This works only while those lists line up, which
    // GenerateNewXMLCapture checks first.
    ZEKBaseUnknown* object = all_.captures[id];
    const ZEKINOLCapture_var capture(object);
    if (!ZEK_CHECK_HANDLE(capture)) return S_FALSE;

    // Camera and geometries are read first because the value list takes the camera's name and the
    // position text.
    const Camera camera = CameraOf(*capture);
    ShownGeometries geometries;
    ZEK_RETURN_IF_FAILED(ReadShownGeometries(capture, all_.geometries, geometries));
    Texts values = Values(capture, id, camera.name, geometries.positions);
    // Only running out of memory leaves the list without its entries, and the run's watch has seen it.
    if (values.Size() != CaptureValue::kCount) return E_OUTOFMEMORY;
    ZEK_RETURN_IF_FAILED(ReadManagement(*capture, values));
    ZEKBoolean uncut_support = 0;
    ZEK_RETURN_IF_FAILED(ReadUncutSupport(*capture, uncut_support));

    // The result is not tested; a query that leaves the 0 in place writes the context as not
    // managed.
    unsigned int favourite_context = 0;
    capture->GetFavoriteContextManagement(&favourite_context);
    Text thumbnail;
    if (run_.thumbnails) BufferizeANXThumbnail(object, thumbnail);
    BodyInstances bodies;
    if (all_.body_info_flags[id] != 0) {
      generator_.BufferizeBodyInst(object, bodies.hidden, bodies.visible, bodies.relation_id_links, bodies.xml_id_links,
                                   run_.links_as_xml_ids, run_.context, run_.status);
    }
    const ObjectHyperlinks links = ExtractHyperlinks(object, run_.context);

    Text version = VersionOf(builder_, object);
    ZEKIDOMNode_var element;
    generator_.light_document_->CreateANXCaptureNewNode(
        parent_, values, version,
        PositionsText(ItemsOf(QueryList(capture, &ZEKINOLCapture::GetComponents)), all_.annotations),
        PositionsText(ItemsOf(QueryList(capture, &ZEKINOLCapture::GetViews)), all_.views),
        RepText(all_.capture_hatch_reps, id), RepText(all_.capture_text_reps, id), RepText(all_.capture_reps, id),
        camera.values, bodies.hidden, bodies.visible, geometries.records, bodies.relation_id_links, bodies.xml_id_links,
        ViewModeText(*capture), thumbnail, favourite_context != 0, uncut_support, links.records, links.hidden_text,
        element);
    return S_OK;
  }
  ZEK_BOUNDARY

 private:
  // Fills all entries but the two management values, which ReadManagement adds. If the boundary
  // cuts it short, the list comes back empty, and Write sees that by its size.
  Texts Values(const ZEKINOLCapture_var& capture, int id, const Text& camera_name, const Text& geometries) const try {
    ZEK_CALL;
    using At = CaptureValue;
    ZEKBaseUnknown* object = all_.captures[id];
    ZEKIANXView_var active_view;
    capture->GetActiveView(active_view.Out());

    // The list gets its full size at once and is then filled by index, so the order of the
    // assignments below does not affect the output.
    Texts values = MakeValueList(At::kCount);
    values[At::kId] = NumberText(id);
    values[At::kActiveView] = NumberText(PositionOf(OwningView(active_view), all_.views));
    values[At::kClipping] = StateText(*capture, &ZEKINOLCapture::GetClippingPlaneFlag);
    // Captures of the older kind go by the name of their camera.
    values[At::kName] = object->IsAKindOf("ZEKANXCaptureW4") ? camera_name : NodeNameOf(builder_, object, camera_name);
    values[At::kUuid] = UuidOf(builder_, object);
    values[At::kAttributes] = AttributesOf(builder_, object, all_.annotations);
    values[At::kGeometries] = geometries;
    values[At::kCaptures] = PositionsText(ItemsOf(QueryList(capture, &ZEKINOLCapture::GetCaptures)), all_.captures);
    values[At::kActiveViewState] = StateText(*capture, &ZEKINOLCapture::GetActiveViewState);
    return ZEK_ANSWER(std::move(values));
  }
  ZEK_BOUNDARY_AS({})

  Text RepText(const RepList& reps, int id) const try {
    ZEK_CALL;
    return ZEK_ANSWER(generator_.RepText(reps, id, run_.target_release));
  }
  ZEK_BOUNDARY_AS({})

  ZEKANXLightServicesAdapt& generator_;
  const ZEKANXLightModelBuilderBase& builder_;
  const GenerationRun& run_;
  const CollectedObjects& all_;
  const ZEKIDOMNode_var& parent_;
};

HRESULT ZEKANXLightServicesAdapt::GenerateNewXMLCapture(const GenerationRun& run, const ZEKIDOMNode_var& parent) try {
  ZEK_CALL;
  if (!CanWrite()) return E_FAIL;
  // As for annotations, lists that do not line up are a fault of the generator, and nothing is written.
  if (!ZEK_CHECK(run.objects.CaptureListsLineUp(IsTessRepRequired(run.target_release)))) return S_OK;
  CaptureWriter writer(*this, run, parent);
  // S_FALSE is a success code, so an object that is no capture is passed over and the next one
  // keeps its own id. A failure ends the loop, and nothing here removes the elements written
  // before it.
  for (int id = 1; id <= run.objects.captures.Size(); ++id) ZEK_RETURN_IF_FAILED(writer.Write(id));
  return S_OK;
}
ZEK_BOUNDARY
