// The extension behind the annotation interfaces of a light annotation. Its bindings stand in one file per family;
// which of them an annotation really offers is up to the condition functions.
#pragma once

#include "interfaces/light_annotation.h"
#include "module/annotation/attribute_fields.h"
#include "platform/foundation/assertion.h"
#include "platform/object/binding.h"

/// The values of `ZEKIANXLightAnnotation::GetPatternFlag`.
struct PatternFlag {
  static constexpr int kNeither = -1;
  static constexpr int kUnitBasis = 0;
  static constexpr int kPattern = 1;
};

/// Reads the attribute string once, when it is made, and sets the annotation's pattern flag from it.
class ZEKEANXLightModelItf : public DataExtension<> {
  ZEK_DECLARE_CLASS(ZEKEANXLightModelItf)
  explicit ZEKEANXLightModelItf(ZEKObject* annotation = nullptr);

  const AttributeFields& Fields() const { return fields_; }
  /// In memory only: the attribute string stays as it is.
  void SetLimits(double first, double second) {
    fields_.dimension.first_limit = first;
    fields_.dimension.second_limit = second;
  }

 private:
  ZEKEANXLightModelItf(ZEKObject* annotation, const AttributeString& attributes);

  AttributeFields fields_;
};

/// Makes the annotation's extension unless it has one, so that its pattern flag is the one that the attribute string
/// implies whatever the object was asked before, and reads that flag; `PatternFlag::kNeither` for any other object.
int MakeExtensionAndReadPatternFlag(ZEKBaseUnknown* light_object);

/// The base of what a binding of the extension answers.
template <class Interface>
class AnnotationTie : public Tie<Interface, ZEKEANXLightModelItf> {
 protected:
  const AttributeFields& Fields() const { return this->Target().Fields(); }
  /// What the light kernel keeps beside the attribute string.
  ZEKIANXLightAnnotation_var Data() const { return this->Self(); }
};

/// Writes two values, or neither when an output is missing.
inline HRESULT GiveBoth(double first, double second, double* first_output, double* second_output, HRESULT on_null) {
  if (first_output == nullptr || second_output == nullptr) return on_null;
  *first_output = first;
  *second_output = second;
  return S_OK;
}

/// (interface, what it answers)
#define ZEK_ANNOTATION_TIE(Interface, ...) ZEK_EXPORT_TIE(Interface, ZEKEANXLightModelItf, __VA_ARGS__)
/// An interface that only classifies the annotation.
#define ZEK_ANNOTATION_MARKER(Interface) ZEK_MARKER_TIE(Interface, ZEKEANXLightModelItf)
