// Representations and thumbnails as Base64 text.
#include "interfaces/visualisation.h"
#include "module/frame/native_tess.h"
#include "module/generator/generation_run.h"
#include "platform/foundation/base64.h"
#include "platform/object/boundary.h"
#include "platform/visu/scene_graph.h"

namespace {

/// The first release whose readers draw texts themselves.
constexpr unsigned int kNativeTextRelease = 210042530;

enum Image { kObjectImage = 1, kHideAllImage, kShowImage, kShowAllImage };

HRESULT WriteImage(IUnknown* object, Image number, ZEKUnicodeString& text) {
  const ZEKINOLThumbnail_var thumbnail(object);
  _SEQUENCE_octet image;
  if (!thumbnail || FAILED(thumbnail->GetImage(image, number))) return E_FAIL;
  return ZEKANXLightServicesAdapt::BufferizeThumbnail(&image, text);
}

}  // namespace

ZEKBoolean ZEKANXLightServicesAdapt::IsTessRepRequired(const unsigned int* target_release) try {
  ZEK_CALL;
  return NativeTessAntiFlag != nullptr || target_release == nullptr || *target_release < kNativeTextRelease;
}
ZEK_BOUNDARY_AS({})

HRESULT ZEKANXLightServicesAdapt::BufferizeRep(ZEKRep* rep, Text& text, unsigned int* target_release) try {
  ZEK_CALL;
  if (rep == nullptr) return E_FAIL;
  const ZEKSettingHpr setting = IsTessRepRequired(target_release) ? ZEKSettingHpr::Standard : ZEKSettingHpr::NativeText;
  const HRESULT written = target_release != nullptr
                              ? ZEKWriteTargetReleaseSceneGraph(rep, scene_graph_bytes_, setting, *target_release)
                              : ZEKWriteSceneGraph(rep, scene_graph_bytes_, setting);
  if (FAILED(written)) {
    ZEK_REPORT("ANX Abend");
    return E_FAIL;
  }
  return ZEKCodePage::ConvertToBase64(scene_graph_bytes_.data(), scene_graph_bytes_.size(), text);
}
ZEK_BOUNDARY

ZEKUnicodeString ZEKANXLightServicesAdapt::RepText(const RepList& reps, int position,
                                                   unsigned int* target_release) try {
  ZEK_CALL;
  Text text;
  const auto index = static_cast<std::size_t>(position - 1);
  if (index < reps.size()) BufferizeRep(reps[index], text, target_release);
  return ZEK_ANSWER(std::move(text));
}
ZEK_BOUNDARY_AS({})

HRESULT ZEKANXLightServicesAdapt::VisualizeAndBufferizeRep(const ZEKBaseUnknown_var& object, ZEKNOLVisuMngrMode mode,
                                                           Text& text, Text& alternative_text) try {
  ZEK_CALL;
  ZEK_REQUIRE_HANDLE(object);
  ZEK_REQUIRE_POINTER(visu_manager_);
  const VisualisationScope visualisation(*visu_manager_, mode);
  ZEK_REQUIRE_SUCCESS(visualisation.Result());
  Ref<ZEKRep> rep;
  Ref<ZEKRep> text_rep;
  ZEK_REQUIRE_SUCCESS(visu_manager_->Visualize(object, rep, &text_rep));
  if (rep) ZEK_REQUIRE_SUCCESS(BufferizeRep(rep, text, nullptr));
  if (text_rep) ZEK_REQUIRE_SUCCESS(BufferizeRep(text_rep, alternative_text, nullptr));
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightServicesAdapt::VisualizeAndBufferizeRep(const ZEKListValZEKBaseUnknown_var& objects,
                                                           ZEKNOLVisuMngrMode mode, Text& text,
                                                           Text& alternative_text) try {
  ZEK_CALL;
  ZEK_REQUIRE_POINTER(visu_manager_);
  ZEK_REQUIRE(!objects.IsEmpty());
  const VisualisationScope visualisation(*visu_manager_, mode);
  ZEK_REQUIRE_SUCCESS(visualisation.Result());
  const Ref<ZEK3DBagRep> reps = Make<ZEK3DBagRep>();
  const Ref<ZEK3DBagRep> text_reps = Make<ZEK3DBagRep>();
  for (const ZEKBaseUnknown_var& object : objects) {
    Ref<ZEKRep> rep;
    Ref<ZEKRep> text_rep;
    visu_manager_->Visualize(object, rep, &text_rep);
    // A new group only refuses null.
    reps->AddChild(rep);
    text_reps->AddChild(text_rep);
  }
  if (reps->HasChildren()) ZEK_REQUIRE_SUCCESS(BufferizeRep(reps, text, nullptr));
  if (text_reps->HasChildren()) ZEK_REQUIRE_SUCCESS(BufferizeRep(text_reps, alternative_text, nullptr));
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightServicesAdapt::CloneRep(ZEKRep* rep, ZEKRep*& clone) try {
  ZEK_CALL;
  ZEK_REQUIRE_POINTER(rep);
  ZEKSceneGraph graph;
  if (FAILED(graph.AttachTo(rep))) return E_FAIL;
  Ref<ZEKRep> copy;
  if (ZEKSGReadOnlyTransaction* transaction = nullptr; SUCCEEDED(graph.CreateReadOnlyTransaction(transaction))) {
    transaction->CloneCurrentRep(copy);
    graph.CloseTransaction();
  }
  if (FAILED(graph.DetachFrom()) || !copy) return E_FAIL;
  clone = copy.Detach();
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightServicesAdapt::BufferizeThumbnail(const _SEQUENCE_octet* image, Text& text) try {
  ZEK_CALL;
  if (image == nullptr || image->empty()) return E_FAIL;
  return ZEKCodePage::ConvertToBase64(image->data(), image->size(), text);
}
ZEK_BOUNDARY

HRESULT ZEKANXLightServicesAdapt::BufferizeANXThumbnail(ZEKBaseUnknown* object, Text& text) try {
  ZEK_CALL;
  return WriteImage(object, kObjectImage, text);
}
ZEK_BOUNDARY

HRESULT ZEKANXLightServicesAdapt::BufferizeSetThumbnails(ZEKINOLSet* set, Text& hide_all, Text& show,
                                                         Text& show_all) try {
  ZEK_CALL;
  const bool has_hide_all = SUCCEEDED(WriteImage(set, kHideAllImage, hide_all));
  const bool has_show = SUCCEEDED(WriteImage(set, kShowImage, show));
  const bool has_show_all = SUCCEEDED(WriteImage(set, kShowAllImage, show_all));
  return has_hide_all && has_show && has_show_all ? S_OK : E_FAIL;
}
ZEK_BOUNDARY
