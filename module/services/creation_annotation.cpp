#include <algorithm>
#include <cstddef>
#include <optional>

#include "interfaces/datum.h"
#include "interfaces/dimension.h"
#include "interfaces/light_annotation.h"
#include "interfaces/light_geometry.h"
#include "interfaces/text.h"
#include "module/annotation/attribute_cut.h"
#include "module/annotation/light_access.h"
#include "module/services/creation.h"
#include "module/structure/forward.h"
#include "platform/foundation/assertion.h"
#include "platform/foundation/number_text.h"
#include "suite/services/type_mapping.h"

ZEK_ASSERTIONS_OF(ZEKEANXLightModelFactoryAdvanced)

namespace {

/// Stands in the place of the values in an attribute string that only holds cross references.
constexpr std::u16string_view kNoValues = u"DefaultName";

/// Nothing when the index cannot be read.
std::optional<int> IndexOf(IUnknown* light_object) {
  int index = 0;
  if (FAILED(Forward(light_object, &ZEKIANXLight::GetIndex, &index))) return std::nullopt;
  return index;
}

void SetAttributeString(IUnknown* annotation, const ZEKUnicodeString& text) {
  Forward(annotation, &ZEKIANXLightAnnotation::SetAttributes, text.ToWide().c_str());
}

/// A value v gives the limits -v and v; a text becomes the one item of the tail.
ZEKUnicodeString InitialAttributeString(const CreationRequest& request) {
  ZEKUnicodeString text;
  if (request.value != nullptr) text = NumberText(0.0 - *request.value) + u";" + NumberText(*request.value) + u";0";
  if (request.text != nullptr) text.Append(kItemMark).Append(request.text->View()).Append(kItemMark);
  return text;
}

void LinkAuxiliaryFeatures(ZEKIANXLightAnnotation& tolerance, ZEKLightCollection features) {
  enum { kOrientationDatum, kAngleGeometry, kAngleDimension, kIntersectionDatum, kCollectionDatum, kCount };
  features.resize(kCount);
  if (auto* datum = features[kOrientationDatum]) tolerance.SetOrientationPlaneDF(datum);
  if (const int index = IndexOf(features[kAngleGeometry]).value_or(0); index > 0)
    tolerance.SetOrientationPlaneAngleCGIndex(index);
  if (auto* dimension = features[kAngleDimension]) tolerance.SetOrientationPlaneAngleTED(dimension);
  if (auto* datum = features[kIntersectionDatum]) tolerance.SetIntersectionPlaneDF(datum);
  if (auto* datum = features[kCollectionDatum]) tolerance.SetCollectionPlaneDF(datum);
}

ZEKUnicodeString WithBasicDimension(const AttributeString& attributes, int index) {
  if (!CanCarryIndexTrailer(attributes.TypeCode())) return attributes.Text();
  return attributes.Text() + (attributes.trailer.empty() ? u":" : u"") + NumberText(index) + u":";
}

ZEKUnicodeString WithDatum(const AttributeString& attributes, int index) {
  if (attributes.TypeCode() != TypeCode::kDatumTarget) return attributes.Text();
  return ZEKUnicodeString(attributes.body) + u";" + NumberText(index) + attributes.tail + attributes.trailer;
}

/// How one kind of annotation lists related annotations, and how they point back to it.
struct CrossReferences {
  std::u16string_view separator;
  std::u16string_view ending;
  /// The string of an annotation that has values, with one more reference where the generator would have put it.
  ZEKUnicodeString (*with_reference)(const AttributeString& attributes, int index);
};

constexpr CrossReferences kOfBasicDimension{u":", u":", WithBasicDimension};
constexpr CrossReferences kOfDatum{u";", u"", WithDatum};

/// Points each object to the new annotation, whose index is given. The annotation lists them in turn when all are
/// light objects, which is the answer; one whose index cannot be read is pointed to it, but not listed.
bool WriteCrossReferences(IUnknown* annotation, int own_index, const ZEKLightCollection& objects,
                          const CrossReferences& form, ChangedLinks& links) {
  ZEKUnicodeString own_text = kNoValues;
  bool all_light = true;
  for (ZEKBaseUnknown* object : objects) {
    if (!Answers<ZEKIANXLight>(object)) {
      all_light = false;
      continue;
    }
    const AttributeString attributes(object);
    const bool has_values = !attributes.Text().IsEmpty() && attributes.Text() != u" ";
    links.SetText(object, attributes.Text(),
                  has_values ? form.with_reference(attributes, own_index)
                             : ZEKUnicodeString(kNoValues) + form.separator + NumberText(own_index) + form.ending);
    if (const auto index = IndexOf(object)) own_text.Append(form.separator) += NumberText(*index);
  }
  if (all_light) SetAttributeString(annotation, own_text + form.ending);
  return all_light;
}

/// The interfaces, and the generator with them, follow the ids that the kernel keeps and not the index trailer.
/// A dimension whose index cannot be read is linked to nothing.
void LinkBasicDimension(ZEKIANXLightAnnotation& dimension, const ZEKLightCollection& objects, ChangedLinks& links) {
  const auto own_index = IndexOf(&dimension);
  if (!own_index) return;
  const bool lists_objects = WriteCrossReferences(&dimension, *own_index, objects, kOfBasicDimension, links);
  for (ZEKBaseUnknown* object : objects) {
    const ZEKIANXLightAnnotation_var annotation{object};
    if (!annotation || Answers<ZEKIANXLightRefFrame>(object)) continue;
    if (CanCarryIndexTrailer(TypeCodeOf(object))) links.AddBasicDimension(annotation, *own_index);
    if (const auto index = IndexOf(object); index && lists_objects) dimension.AddBasicDimANXId(*index);
  }
}

/// False, for the datum to be refused, when its index cannot be read or it cannot list every object.
bool LinkDatum(IUnknown* datum, const ZEKLightCollection& objects, ChangedLinks& links) {
  const auto own_index = IndexOf(datum);
  return own_index && WriteCrossReferences(datum, *own_index, objects, kOfDatum, links);
}

ZEKRawCollint IndexesOf(const ZEKLightCollection& objects) {
  ZEKRawCollint indexes;
  for (ZEKBaseUnknown* object : objects) {
    if (object == nullptr || !ZEK_CHECK_POINTER(Answers<ZEKIANXLight>(object))) continue;
    if (const int index = IndexOf(object).value_or(0); index > 0) indexes.Append(index);
  }
  return indexes;
}

}  // namespace

namespace {

/// Makes room for one more record before anything is changed, growing as appending would, so that noting a change
/// never fails after it and a creation that links many objects copies its records only now and then.
template <class Records>
void RoomForOne(Records& records) {
  if (records.size() == records.capacity()) records.reserve(std::max<std::size_t>(8, 2 * records.size()));
}

}  // namespace

void ChangedLinks::SetText(IUnknown* object, const ZEKUnicodeString& former, const ZEKUnicodeString& text) {
  RoomForOne(texts_);
  if (const ZEKIANXLightAnnotation_var annotation{object}) {
    ZEKUnicodeString swapped = text;
    if (SUCCEEDED(annotation->ExchangeAttributes(swapped))) {
      texts_.push_back({object, std::move(swapped), annotation});
      return;
    }
  }
  texts_.push_back({object, former, {}});
  SetAttributeString(object, text);
}

void ChangedLinks::AddBasicDimension(const Ref<ZEKIANXLightAnnotation>& annotation, int id) {
  RoomForOne(ids_);
  if (SUCCEEDED(annotation->AddBasicDimANXId(id))) ids_.push_back({annotation, id});
}

void ChangedLinks::PutBack() {
  for (; !ids_.empty(); ids_.pop_back()) ids_.back().annotation->TakeBackBasicDimANXId(ids_.back().id);
  for (; !texts_.empty(); texts_.pop_back()) {
    Text& text = texts_.back();
    if (text.swapped) {
      text.swapped->ExchangeAttributes(text.former);
    } else {
      SetAttributeString(text.object, text.former);
    }
  }
}

ZEKBaseUnknown_var Creation::CreateANXLightAnnotation(CreationPath path) {
  ZEKIANXLightAnnotation_var annotation;
  if (request_.rep == nullptr || FAILED(factory_.CreateANX(annotation.Out(), &set_))) return nullptr;
  Made(annotation);
  // An annotation that is no light object is left unfilled, and is linked all the same.
  if (Answers<ZEKIANXLight>(annotation)) FillANXLightAnnotation(*annotation, path);
  if (request_.geometric_paths != nullptr) CreateTTRS(*annotation);

  if (request_.objects == nullptr) return annotation;
  if (request_.type == ZEKIANXBasicDim::kIID) LinkBasicDimension(*annotation, *request_.objects, links_);
  if (request_.type == ZEKIANXDatumSimple::kIID && !LinkDatum(annotation, *request_.objects, links_)) return nullptr;
  return annotation;
}

void Creation::FillANXLightAnnotation(ZEKIANXLightAnnotation& annotation, CreationPath path) {
  if (request_.value != nullptr || request_.text != nullptr)
    SetAttributeString(&annotation, InitialAttributeString(request_));
  const bool named_as_noa = request_.noa_name != nullptr && request_.type == ZEKIANXNoa::kIID;
  Stamp(&annotation, Numbering::Kind::Annotation, named_as_noa ? request_.noa_name : request_.name, request_.rep);
  if (path == CreationPath::Tolerance) {
    // A tolerance reads its value from the kernel, never from its string.
    if (request_.value != nullptr) annotation.SetValue(*request_.value);
    if (request_.auxiliary_features != nullptr) LinkAuxiliaryFeatures(annotation, *request_.auxiliary_features);
  }
}

void Creation::CreateTTRS(ZEKIANXLightAnnotation& annotation) {
  ZEKIANXLightTTRS_var ttrs;
  factory_.CreateTTRS(ttrs.Out(), &set_);
  Made(ttrs);
  const ZEKIANXLight_var light{ttrs};
  if (!light) return;
  if (const int index = numbering_.IndexFor(set_, Numbering::Kind::TTRS, ttrs); index != 0) light->SetIndex(index);
  for (const auto* path : EntriesOf<ZEKRawCollint>(request_.geometric_paths)) {
    if (path != nullptr) ttrs->AddGeomPathId(new ZEKRawCollint(*path));
  }
  if (request_.related_objects != nullptr) ttrs->SetRelatedObjectIds(IndexesOf(*request_.related_objects));
  if (const auto index = IndexOf(ttrs)) annotation.AddTTRSId(*index);
}
