// The "ANXCG" element of each constructed geometry, and the "RefFrame" element of each reference frame.
#include "interfaces/datum.h"
#include "interfaces/geometry.h"
#include "module/document/light_util.h"
#include "module/generator/generation_run.h"
#include "module/generator/object_texts.h"
#include "platform/object/boundary.h"

namespace {

using Texts = ZEKListValZEKUnicodeString;
using Builder = ZEKANXLightModelBuilderBase;

// Positions start at 1, so -1 cannot be mistaken for one.
constexpr int kNoPlane = -1;

// The `id` is both the position in `all.geometries` and the number written as the element's id.
// References to TTRS are likewise positions in `all.ttrs`, so reordering either collection during
// a run would make written numbers point at other objects.
Texts GeometryValues(const Builder& builder, int id, const CollectedObjects& all) {
  using At = GeometryValue;
  ZEKBaseUnknown* object = all.geometries[id];
  const ZEKINOLGeometry_var geometry(object);
  Texts values = MakeValueList(At::kCount);
  values[At::kType] = TypeOf(builder, object);
  values[At::kName] = NodeNameOf(builder, object);
  values[At::kId] = NumberText(id);
  values[At::kStatus] = StatusOf(builder, object);
  values[At::kAttributes] = AttributesOf(builder, object, all.geometries);
  values[At::kUuid] = UuidOf(builder, object);
  // A TTRS that was not collected has position 0 and adds nothing: with three found at 3, 0 and 1,
  // the text is "3 1 ".
  values[At::kTTRS] = PositionsText(ItemsOf(QueryList(geometry, &ZEKINOLGeometry::GetTTRSList)), all.ttrs);
  values[At::kRepresentedTTRS] =
      PositionsText(ItemsOf(QueryList(geometry, &ZEKINOLGeometry::GetRepresentedTTRSList)), all.ttrs);
  return values;
}

Texts FrameValues(const Builder& builder, int id, const CollectedObjects& all) {
  using At = ReferenceFrameValue;
  ZEKBaseUnknown* frame = all.frames[id];
  Texts values = MakeValueList(At::kCount);
  values[At::kName] = NodeNameOf(builder, frame, {});
  values[At::kId] = NumberText(id);
  values[At::kAttributes] = AttributesOf(builder, frame, all.frames);
  values[At::kUuid] = UuidOf(builder, frame);
  values[At::kStatus] = StatusOf(builder, frame);
  return values;
}

// Answers positions in `all.annotations`, for geometries and frames alike.
HRESULT ReadBasicDimensions(const Builder& builder, ZEKBaseUnknown* object, const CollectedObjects& all,
                            ZEKUnicodeString& text) {
  return ReadPositions(builder, &Builder::ExtractBasicDimFromANX, object, all.annotations, text);
}

}  // namespace

HRESULT ZEKANXLightServicesAdapt::GenerateNewXMLCG(const GenerationRun& run, const ZEKIDOMNode_var& parent) try {
  ZEK_CALL;
  // The loop uses the builder and the document without further checks, so this test has to come
  // first.
  if (!CanWrite()) return E_FAIL;
  const CollectedObjects& all = run.objects;
  for (int id = 1; id <= all.geometries.Size(); ++id) {
    ZEKBaseUnknown* geometry = all.geometries[id];
    int plane = kNoPlane;
    Text basic_dimensions;
    // Both values are read before the node is created, so a failure leaves no partial element. The
    // geometry is skipped but the others keep their ids: if the second of three fails, 1 and 3 are
    // written.
    if (!ZEK_CHECK_SUCCESS(model_builder_->ExtractRefPlane(geometry, all.ttrs, plane)) ||
        !ZEK_CHECK_SUCCESS(ReadBasicDimensions(*model_builder_, geometry, all, basic_dimensions))) {
      continue;
    }
    const ObjectHyperlinks links = ExtractHyperlinks(geometry, run.context);
    ZEKIDOMNode_var element;
    // A plane still at `kNoPlane` is passed as an empty text, not as "-1".
    light_document_->CreateANXCGNewNode(parent, GeometryValues(*model_builder_, id, all),
                                        plane != kNoPlane ? NumberText(plane) : Text(), basic_dimensions,
                                        RepText(all.geometry_reps, id, run.target_release), links.records,
                                        links.hidden_text, element);
  }
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightServicesAdapt::GenerateNewXMLRefFrame(const GenerationRun& run, const ZEKIDOMNode_var& parent) try {
  ZEK_CALL;
  if (!CanWrite()) return E_FAIL;
  const CollectedObjects& all = run.objects;
  for (int id = 1; id <= all.frames.Size(); ++id) {
    ZEKBaseUnknown* frame = all.frames[id];
    Text axis_system;
    // The axis system does not decide whether the frame is written; only the basic dimensions
    // below can skip it.
    model_builder_->ExtractAxisSystem(frame, all.ttrs, axis_system);
    Text basic_dimensions;
    if (!ZEK_CHECK_SUCCESS(ReadBasicDimensions(*model_builder_, frame, all, basic_dimensions))) continue;

    // When the frame lacks the interface or the query fails, the list is null and the frame is
    // still written. Datums are looked up among the annotations, so one that was not collected
    // there is left out.
    const ZEKIANXList_var datums = QueryList(ZEKIANXReferenceFrame_var(frame), &ZEKIANXReferenceFrame::GetComponents);
    // `DocumentWriter` writes the attributes before the frames and hands them the same TTRS
    // collection, so positions found here can include TTRS added by that step, which the
    // geometries were written too early to see.
    const ZEKITTRSList_var ttrs = QueryList(ZEKIANX_var(frame), &ZEKIANX::GetTTRSList);
    const ObjectHyperlinks links = ExtractHyperlinks(frame, run.context);
    ZEKIDOMNode_var element;
    light_document_->CreateANXRefFrameNewNode(parent, FrameValues(*model_builder_, id, all),
                                              PositionsText(ItemsOf(datums), all.annotations),
                                              PositionsText(ItemsOf(ttrs), all.ttrs), axis_system, basic_dimensions,
                                              links.records, links.hidden_text, element);
  }
  return S_OK;
}
ZEK_BOUNDARY
