// The "ANXView" element of each view.
#include <memory>
#include <unordered_set>
#include <vector>

#include "interfaces/light_view.h"
#include "module/document/light_util.h"
#include "module/generator/generation_run.h"
#include "module/generator/object_texts.h"
#include "module/structure/triple.h"
#include "platform/object/boundary.h"

namespace {

using Texts = ZEKListValZEKUnicodeString;

/// The positions of the annotations that a view lists. A light view lists first those that it holds, in the order that
/// its document gave them, then those of its views that it does not hold. Its own answer lists its views' annotations
/// first, and where the views of a chain or a cycle of extraction views hold them in other orders, that order would
/// change at each writing.
ZEKUnicodeString ListedPositions(ZEKBaseUnknown* object, const ZEKIANXView_var& view, const ZEKRawCollPV& annotations) {
  const ZEKIANXList_var listed = QueryList(view, &ZEKIANXView::GetComponents);
  const ZEKIANXLightView_var light{object};
  const ZEKLightCollection* own = light ? light->GetANXList() : nullptr;
  if (own == nullptr || own->empty()) return PositionsText(ItemsOf(listed), annotations);
  std::vector<ZEKBaseUnknown_var> items;
  std::unordered_set<IUnknown*> in_list;
  for (const auto& item : ItemsOf(listed)) {
    items.emplace_back(item);
    in_list.insert(IdentityOf(items.back()));
  }
  std::unordered_set<IUnknown*> written;
  ZEKUnicodeString text;
  const auto append = [&](IUnknown* annotation) {
    IUnknown* identity = IdentityOf(annotation);
    if (in_list.contains(identity) && written.insert(identity).second) {
      AppendPositionText(text, PositionOf(annotation, annotations));
    }
  };
  for (ZEKBaseUnknown* annotation : *own) append(annotation);
  for (const ZEKBaseUnknown_var& item : items) append(item);
  return text;
}

Texts ViewValues(ZEKANXLightModelBuilderBase& builder, ZEKBaseUnknown* view, int id, const ZEKRawCollPV& annotations) {
  unsigned short type = 0;
  builder.ExtractViewType(view, type);
  Texts values = MakeValueList(ViewValue::kCount);
  values[ViewValue::kType] = NumberText(type);
  builder.ExtractAlias(view, values[ViewValue::kName]);
  values[ViewValue::kId] = NumberText(id);
  values[ViewValue::kUuid] = UuidOf(builder, view);
  values[ViewValue::kAttributes] = AttributesOf(builder, view, annotations);
  return values;
}

/// The texts of a plane, or none when one of its numbers cannot be written.
Texts PlaneTexts(ZEKIANXView& view, const ZEKMathPoint& origin, const ZEKMathVector& normal,
                 const ZEKMathVector& vertical) {
  constexpr std::string_view kLeftOut = "plane";
  if (!IsWritable(&view, "plane origin", origin, kLeftOut) || !IsWritable(&view, "plane normal", normal, kLeftOut) ||
      !IsWritable(&view, "plane direction", vertical, kLeftOut)) {
    return {};
  }
  return {RoundedText(origin), RoundedText(normal), RoundedText(vertical)};
}

/// The texts of a plane given by its two directions, with their cross product as its normal.
Texts PlaneTexts(ZEKIANXView& view, const ZEKMathPlane& plane) {
  ZEKMathVector horizontal;
  ZEKMathVector vertical;
  plane.GetDirections(horizontal, vertical);
  const ZEKMathVector normal = Cross(horizontal, vertical);
  // Directions so long that their product overflows still have a normal.
  return PlaneTexts(view, plane.GetOrigin(), IsFinite(normal) ? normal : plane.GetNormal(), vertical);
}

/// The origin, the normal and the vertical direction; empty when the view has no plane.
Texts PlaneValues(ZEKIANXView& view) {
  // A normal computed anew from rounded directions would drift a little further with each writing.
  if (const ZEKIANXLightView_var light{&view}) {
    const auto origin = TripleOf<ZEKMathPoint>(light, &ZEKIANXLightView::GetOrigin);
    const auto normal = TripleOf<ZEKMathVector>(light, &ZEKIANXLightView::GetNormal);
    const auto vertical = TripleOf<ZEKMathVector>(light, &ZEKIANXLightView::GetDirection);
    if (RoundedText(vertical) != u"0 0 0") return PlaneTexts(view, origin, normal, vertical);
    // Without a vertical direction, or with one so short that it is written as 0 and read again as none, the plane is
    // the one of the normal alone.
    return PlaneTexts(view, ZEKMathPlane(origin, normal));
  }
  ZEKMathPlane* handed_out = nullptr;
  const HRESULT result = view.GetViewPlane(&handed_out);
  const std::unique_ptr<ZEKMathPlane> plane(handed_out);
  if (FAILED(result) || !plane) return {};
  return PlaneTexts(view, *plane);
}

}  // namespace

HRESULT ZEKANXLightServicesAdapt::GenerateNewXMLANXView(const GenerationRun& run, const ZEKIDOMNode_var& parent) try {
  ZEK_CALL;
  if (!CanWrite()) return E_FAIL;
  const CollectedObjects& all = run.objects;
  for (int id = 1; id <= all.views.Size(); ++id) {
    ZEKBaseUnknown* object = all.views[id];
    const ZEKIANXView_var view(object);
    // An exact extraction view lies in the plane of its first view, as that view holds it. A light view lies in the
    // plane that it holds, which its document gave it: its first view, when it is an extraction view too, may be
    // written in another plane than the one it holds, and taking that one would move the planes along a chain of
    // extraction views at each writing, and swap them around a cycle.
    ZEKIANXView_var placed;
    if (ZEKIANXLightView_var(object) ||
        FAILED(GetFirstViewOfExtView(ZEKIANXExtractionView_var(object), placed.Out()))) {
      placed = view;
    }
    Texts reframe;
    if (!view || !placed || !ZEK_CHECK_SUCCESS(ReadReframeArea(*model_builder_, object, reframe))) continue;

    Text thumbnail;
    if (run.thumbnails) BufferizeANXThumbnail(object, thumbnail);
    const ObjectHyperlinks links = ExtractHyperlinks(object, run.context);
    Texts circle;
    Texts polygon;
    Texts section;
    BufferizeViewClipping(object, circle, polygon);
    BufferizeMultiPlaneSection(object, all.views, section);

    ZEKIDOMNode_var element;
    light_document_->CreateANXViewNewNode(
        parent, ViewValues(*model_builder_, object, id, all.annotations), VersionOf(*model_builder_, object),
        ListedPositions(object, view, all.annotations), PlaneValues(*placed),
        RepText(all.view_reps, id, run.target_release), RepText(all.view_hatch_reps, id, run.target_release), thumbnail,
        section, circle, polygon, reframe, links.records, links.hidden_text, element);
  }
  return S_OK;
}
ZEK_BOUNDARY
