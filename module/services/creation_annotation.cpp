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

int IndexOf(IUnknown* light_object) {
  int index = 0;
  Forward(light_object, &ZEKIANXLight::GetIndex, &index);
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
  if (const int index = IndexOf(features[kAngleGeometry]); index > 0) tolerance.SetOrientationPlaneAngleCGIndex(index);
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

/// Points each object to the new annotation. The annotation lists them in turn when all are light objects, which
/// is the answer.
bool WriteCrossReferences(IUnknown* annotation, const ZEKLightCollection& objects, const CrossReferences& form) {
  const int own_index = IndexOf(annotation);
  ZEKUnicodeString own_text = kNoValues;
  bool all_light = true;
  for (ZEKBaseUnknown* object : objects) {
    if (!Answers<ZEKIANXLight>(object)) {
      all_light = false;
      continue;
    }
    const AttributeString attributes(object);
    const bool has_values = !attributes.Text().IsEmpty() && attributes.Text() != u" ";
    SetAttributeString(object,
                       has_values ? form.with_reference(attributes, own_index)
                                  : ZEKUnicodeString(kNoValues) + form.separator + NumberText(own_index) + form.ending);
    own_text.Append(form.separator) += NumberText(IndexOf(object));
  }
  if (all_light) SetAttributeString(annotation, own_text + form.ending);
  return all_light;
}

/// The interfaces, and the generator with them, follow the ids that the kernel keeps and not the index trailer.
void LinkBasicDimension(ZEKIANXLightAnnotation& dimension, const ZEKLightCollection& objects) {
  const bool lists_objects = WriteCrossReferences(&dimension, objects, kOfBasicDimension);
  for (ZEKBaseUnknown* object : objects) {
    const ZEKIANXLightAnnotation_var annotation{object};
    if (!annotation || Answers<ZEKIANXLightRefFrame>(object)) continue;
    if (CanCarryIndexTrailer(TypeCodeOf(object))) annotation->AddBasicDimANXId(IndexOf(&dimension));
    if (lists_objects) dimension.AddBasicDimANXId(IndexOf(object));
  }
}

ZEKRawCollint IndexesOf(const ZEKLightCollection& objects) {
  ZEKRawCollint indexes;
  for (ZEKBaseUnknown* object : objects) {
    if (object == nullptr || !ZEK_CHECK_POINTER(Answers<ZEKIANXLight>(object))) continue;
    if (const int index = IndexOf(object); index > 0) indexes.Append(index);
  }
  return indexes;
}

}  // namespace

ZEKBaseUnknown_var Creation::CreateANXLightAnnotation(CreationPath path) {
  ZEKIANXLightAnnotation_var annotation;
  if (request_.rep == nullptr || FAILED(factory_.CreateANX(annotation.Out(), &set_))) return nullptr;

  if (request_.value != nullptr || request_.text != nullptr)
    SetAttributeString(annotation, InitialAttributeString(request_));
  const bool named_as_noa = request_.noa_name != nullptr && request_.type == ZEKIANXNoa::kIID;
  Stamp(annotation, Numbering::Kind::Annotation, named_as_noa ? request_.noa_name : request_.name, request_.rep);
  if (path == CreationPath::Tolerance) {
    // A tolerance reads its value from the kernel, never from its string.
    if (request_.value != nullptr) annotation->SetValue(*request_.value);
    if (request_.auxiliary_features != nullptr) LinkAuxiliaryFeatures(*annotation, *request_.auxiliary_features);
  }
  if (request_.geometric_paths != nullptr) CreateTTRS(*annotation);

  if (request_.objects == nullptr) return annotation;
  if (request_.type == ZEKIANXBasicDim::kIID) LinkBasicDimension(*annotation, *request_.objects);
  if (request_.type == ZEKIANXDatumSimple::kIID && !WriteCrossReferences(annotation, *request_.objects, kOfDatum))
    return nullptr;
  return annotation;
}

void Creation::CreateTTRS(ZEKIANXLightAnnotation& annotation) {
  ZEKIANXLightTTRS_var ttrs;
  factory_.CreateTTRS(ttrs.Out(), &set_);
  const ZEKIANXLight_var light{ttrs};
  if (!light) return;
  if (const int index = numbering_.IndexFor(set_, Numbering::Kind::TTRS, ttrs); index != 0) light->SetIndex(index);
  for (const auto* path : EntriesOf<ZEKRawCollint>(request_.geometric_paths)) {
    if (path != nullptr) ttrs->AddGeomPathId(new ZEKRawCollint(*path));
  }
  if (request_.related_objects != nullptr) ttrs->SetRelatedObjectIds(IndexesOf(*request_.related_objects));
  annotation.AddTTRSId(IndexOf(ttrs));
}
