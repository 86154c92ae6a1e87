// The generator component: its life, its binding, and what all its topics use.
#include "module/generator/light_services.h"
#include "platform/object/boundary.h"

#include <new>

#include "module/document/light_util.h"
#include "module/generator/generation_run.h"
#include "module/generator/model_builder.h"
#include "platform/object/alias.h"
#include "platform/object/allocator.h"
#include "platform/object/binding.h"
#include "platform/visu/vis_manager.h"
#include "suite/services/components.h"
#include "suite/services/product_set_services.h"

// Leaves `light_document_` and `model_builder_` null. A derived constructor has to fill them, and
// `CanWrite` answers false until both exist.
ZEKANXLightServicesAdapt::ZEKANXLightServicesAdapt()
    : viewpoint_(Make<ZEK3DViewpoint>()), visu_manager_(Make<ZEKNOLVisuMngr>()) {}

ZEKANXLightServicesAdapt::~ZEKANXLightServicesAdapt() {
  // The visualisation manager must let go of the viewpoint while `viewpoint_` still holds it; the
  // members are released only after this body has run.
  ZEKVisManager::GetVisManager()->DetachFrom(viewpoint_);
  CleanRGEandGeomPathIdMap();
}

// Pure in the class and yet defined, so that an override can fall back on it by its qualified
// name, as `ZEKANXLightServicesBase` does. E_NOTIMPL tells the caller that nothing was taken out
// of `rep`.
HRESULT ZEKANXLightServicesAdapt::RemoveGP(ZEKRep* rep) try {
  ZEK_CALL;
  return E_NOTIMPL;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightServicesAdapt::CasAnnotationSketch(ZEKIANXView* view, ZEKRep** sketch) try {
  ZEK_CALL;
  // The output is not touched, so a caller must set `*sketch` to null beforehand if it reads it
  // whatever the answer.
  return E_NOTIMPL;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightServicesAdapt::StoreGlobalImportManager(const ZEKBaseUnknown_var& manager) try {
  ZEK_CALL;
  // The type of the manager chooses the member, and the other member keeps what it held. Storing
  // an import manager and then a product set leaves both in place; a second manager of the same
  // kind replaces the first.
  if (auto* product_set = ZEKSysDynamicCast<ZEKANXResultSetFromW5PrdSetServices>(manager)) {
    product_set_ = product_set;
  } else {
    import_manager_ = manager;
  }
  return S_OK;
}
ZEK_BOUNDARY

ZEKINOLImportPathIdServices* ZEKANXLightServicesAdapt::ImportPathIdServices() try {
  ZEK_CALL;
  // Created by the first call that needs it, then reused. The pointer handed out is borrowed: the
  // reference stays with the component, so a caller must neither release it nor keep it longer
  // than the component lives.
  if (!import_path_ids_) ZEK_CHECK_SUCCESS(ZEKNOLInstantiateComponentBase(kImportPathIdServices, import_path_ids_));
  return ZEK_ANSWER(import_path_ids_.Get());
}
ZEK_BOUNDARY_AS({})

HRESULT ZEKANXLightServicesAdapt::ReleaseList(ZEKRawCollPV& identities) try {
  ZEK_CALL;
  // Each entry owns one count. Adopting takes that count over without adding another, and `Reset`
  // gives it back.
  for (ZEKBaseUnknown* identity : identities.As<ZEKBaseUnknown>()) Ref<ZEKBaseUnknown>::Adopt(identity).Reset();
  // The collection holds bare pointers and would keep the released addresses. Emptying it ensures
  // that a second call releases nothing twice.
  identities.RemoveAll();
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightServicesAdapt::ReleaseList(RepList*& reps) try {
  ZEK_CALL;
  if (reps == nullptr) return E_FAIL;
  // The entries go, but the list object and the caller's pointer to it stay valid, so the list can
  // be filled again.
  reps->clear();
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightServicesAdapt::DeleteListOfInt(ZEKRawCollPV& lists) try {
  ZEK_CALL;
  OwnedCollection<ZEKRawCollint> owner;
  // The swap hands the entries to `owner`, which deletes them on return, and leaves the caller
  // with the empty collection. The explicit template argument treats `owner` as a plain
  // `ZEKRawCollPV`, since the two types differ and deduction would fail.
  std::swap<ZEKRawCollPV>(owner, lists);
  return S_OK;
}
ZEK_BOUNDARY

ZEKUnicodeString ZEKANXLightServicesAdapt::ZEKDoubleToString(const double& value) try {
  ZEK_CALL;
  constexpr double kNoise = 0.00001;
  // Both ends of the range count as zero, so -0.000004 is written as "0" and not as "-4e-06",
  // while 0.00002 passes unchanged. A NaN fails both comparisons and therefore reaches
  // `NumberText` as it is.
  return ZEK_ANSWER(NumberText(-kNoise <= value && value <= kNoise ? 0.0 : value));
}
ZEK_BOUNDARY_AS({})

bool IsWritable(IUnknown* object, std::string_view value, std::initializer_list<double> numbers,
                std::string_view left_out) {
  // An empty list of numbers counts as writable. One NaN or infinity is enough to refuse the whole
  // value, so a point is never accepted with only some of its coordinates.
  if (AreFinite(numbers)) return true;
  const ZEKIAlias_var alias{object};
  // The alias serves only the log line, so it is looked up only after a refusal. An object without
  // that interface is logged under an empty name.
  ZEKLogUnwritable(value, alias ? alias->GetAlias().ToUtf8() : std::string(), numbers, left_out);
  return false;
}

// Links and hidden text come from two independent interfaces, and an object may offer either, both
// or neither. The part that is not offered stays empty, which a caller cannot tell from an object
// that has no links.
ObjectHyperlinks ExtractHyperlinks(IUnknown* object, ZEKBaseUnknown* context) {
  ObjectHyperlinks found;
  if (const ZEKINOLHyperlinksCompExtLinks_var links{object}) links->GetHyperlinksLightForm(context, found.records);
  if (const ZEKINOLHyperlinksManager_var manager{object}) manager->GetHiddenText(found.hidden_text);
  return found;
}

ZEK_DEFINE_CLASS(ZEKANXLightServicesBase, ZEKBaseUnknown, "ZEKANXLightServicesBase")

namespace {

/// A member that could not be allocated stays empty; the generations then refuse to run.
template <class Member>
std::unique_ptr<Member> MadeOrEmpty() noexcept {
  // Only exhausted memory becomes an empty member. The function is `noexcept`, so any other
  // exception from the constructor of `Member` would end the program.
  try {
    return std::make_unique<Member>();
  } catch (const std::bad_alloc&) {
    ZEKNoteAllocationFailure();
    return nullptr;
  }
}

}  // namespace

// The two members are made independently, so one can exist without the other. Construction
// succeeds either way, which is why `CanWrite` tests both.
ZEKANXLightServicesBase::ZEKANXLightServicesBase() {
  light_document_ = MadeOrEmpty<ZEKANXLightUtil>();
  model_builder_ = MadeOrEmpty<ZEKANXLightModelBuilderBase>();
}

HRESULT ZEKANXLightServicesBase::RemoveGP(ZEKRep* rep) try {
  ZEK_CALL;
  return ZEKANXLightServicesAdapt::RemoveGP(rep);
}
ZEK_BOUNDARY

HRESULT ZEKANXLightServicesBase::CasAnnotationSketch(ZEKIANXView* view, ZEKRep** sketch) try {
  ZEK_CALL;
  return ZEKANXLightServicesAdapt::CasAnnotationSketch(view, sketch);
}
ZEK_BOUNDARY

HRESULT ZEKANXLightServicesBase::ComputeHatchRep(const ZEKBaseUnknown_var& view, const ZEKINOLSet_var& set,
                                                 ZEKRep*& hatch) try {
  ZEK_CALL;
  // This test comes first so that an ordinary view gets E_NOTIMPL, with `hatch` untouched, and not
  // the error for a missing clipping interface. From here on that interface is required.
  if (!Answers<ZEKIANXExtractionView>(view)) return E_NOTIMPL;
  const ZEKINOLClippingForLightModel_var clipping(view);
  ZEK_REQUIRE_HANDLE(clipping);
  return clipping->ComputeHatchRep(set, viewpoint_, hatch);
}
ZEK_BOUNDARY

namespace {

// Puts the interface in front of the component. Operations that use the component's state go
// through `Target()`; the static ones are called on `Class` and need no instance. An operation
// that stops being static must move to `Target()` here as well.
struct LightServices : Tie<ZEKINOLLightServices, ZEKANXLightServicesBase> {
  using Text = ZEKUnicodeString;
  using Texts = ZEKListValZEKUnicodeString;
  using Filterings = ZEKVltList<FilteringInfo>;

  HRESULT GenerateXmlNOLLightModel(ZEKIANXList* sets, ZEKANXXMLMode mode, int& version, Text& text, char** buffer,
                                   int* length, int* compressed_length, unsigned int* target_release,
                                   ZEKBoolean* links_as_xml_ids, ZEKBaseUnknown* context,
                                   ZEKBaseUnknown* attribute_source, GenerateXmlNOLLightModelStatus* status) override
      try {
    ZEK_CALL;
    return Target().GenerateXmlNOLLightModel(sets, mode, version, text, buffer, length, compressed_length,
                                             target_release, links_as_xml_ids, context, attribute_source, status);
  }
  ZEK_BOUNDARY
  HRESULT MergeAndGenerateXmlNOLLightModel(ZEKIANXSet* first, ZEKIANXSet* second, ZEKANXXMLMode mode, int& version,
                                           Text& text, char** buffer, int* length, int* compressed_length,
                                           unsigned int* target_release) override try {
    ZEK_CALL;
    return Target().MergeAndGenerateXmlNOLLightModel(first, second, mode, version, text, buffer, length,
                                                     compressed_length, target_release);
  }
  ZEK_BOUNDARY
  HRESULT Get2DRep(ZEKBaseUnknown* light_annotation, ZEKRep** rep) override try {
    ZEK_CALL;
    return Class::Get2DRep(light_annotation, rep);
  }
  ZEK_BOUNDARY
  HRESULT GetCaptureRep(ZEKBaseUnknown* light_capture, ZEKRep** rep) override try {
    ZEK_CALL;
    return Class::GetCaptureRep(light_capture, rep);
  }
  ZEK_BOUNDARY
  HRESULT GetPointingSpecialText(ZEKIANX* light_annotation, ZEKIANXList** texts) override try {
    ZEK_CALL;
    return Class::GetPointingSpecialText(light_annotation, texts);
  }
  ZEK_BOUNDARY
  HRESULT GrabListOfRVMReps(ZEKIANXList* sets, RepList** annotation_reps, RepList** annotation_text_reps,
                            RepList** view_reps, RepList** view_hatch_reps, RepList** held_hatch_reps,
                            RepList** annotation_2d_reps, RepList** capture_hatch_reps, RepList** capture_text_reps,
                            RepList** geometry_reps, RepList** capture_reps, ZEKRawCollPV& annotations,
                            ZEKRawCollPV& views, ZEKRawCollPV& ttrs, ZEKRawCollPV& frames, ZEKRawCollPV& captures,
                            ZEKListValZEKBoolean& body_info_flags, ZEKRawCollPV& geometries,
                            unsigned int* target_release) override try {
    ZEK_CALL;
    // Ten neighbouring arguments share the type `RepList**`, and five that follow share
    // `ZEKRawCollPV&`. The compiler accepts them in any order, so this call must be kept in step
    // with the declaration by hand.
    return Target().GrabListOfRVMReps(sets, annotation_reps, annotation_text_reps, view_reps, view_hatch_reps,
                                      held_hatch_reps, annotation_2d_reps, capture_hatch_reps, capture_text_reps,
                                      geometry_reps, capture_reps, annotations, views, ttrs, frames, captures,
                                      body_info_flags, geometries, target_release);
  }
  ZEK_BOUNDARY
  HRESULT BufferizeRep(ZEKRep* rep, Text& text, unsigned int* target_release) override try {
    ZEK_CALL;
    return Target().BufferizeRep(rep, text, target_release);
  }
  ZEK_BOUNDARY
  HRESULT VisualizeAndBufferizeRep(const ZEKListValZEKBaseUnknown_var& objects, ZEKNOLVisuMngrMode mode, Text& text,
                                   Text& alternative_text) override try {
    ZEK_CALL;
    return Target().VisualizeAndBufferizeRep(objects, mode, text, alternative_text);
  }
  ZEK_BOUNDARY
  HRESULT VisualizeAndBufferizeRep(const ZEKBaseUnknown_var& object, ZEKNOLVisuMngrMode mode, Text& text,
                                   Text& alternative_text) override try {
    ZEK_CALL;
    return Target().VisualizeAndBufferizeRep(object, mode, text, alternative_text);
  }
  ZEK_BOUNDARY
  HRESULT BufferizeANXThumbnail(ZEKBaseUnknown* object, Text& text) override try {
    ZEK_CALL;
    return Class::BufferizeANXThumbnail(object, text);
  }
  ZEK_BOUNDARY
  HRESULT BufferizeMultiPlaneSection(ZEKBaseUnknown* view, const ZEKRawCollPV& views, Texts& section) override try {
    ZEK_CALL;
    return Class::BufferizeMultiPlaneSection(view, views, section);
  }
  ZEK_BOUNDARY
  HRESULT BufferizeBodyInst(ZEKBaseUnknown* capture, Texts& hidden, Filterings& visible, Filterings& relation_id_links,
                            Filterings& xml_id_links, ZEKBoolean* links_as_xml_ids, ZEKBaseUnknown* context) override
      try {
    ZEK_CALL;
    // The interface has no status parameter, so the component's own one keeps its null default on
    // this path.
    return Target().BufferizeBodyInst(capture, hidden, visible, relation_id_links, xml_id_links, links_as_xml_ids,
                                      context);
  }
  ZEK_BOUNDARY
  HRESULT CasSecondaryTTRS(ZEKIANX* annotation, ZEKITTRSList** list) override try {
    ZEK_CALL;
    return Class::CasSecondaryTTRS(annotation, list);
  }
  ZEK_BOUNDARY
};

}  // namespace

ZEK_EXPORT_COMPONENT(ZEKANXLightServicesBase)
ZEK_EXPORT_TIE(ZEKINOLLightServices, ZEKANXLightServicesBase, LightServices)
