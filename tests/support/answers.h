// Asks an exact or light object everything, through the public interfaces, and writes down what it answers.
//
//   {"ZEKIANXFlatness", "yes"}
//   {"ZEKIANXToleranceZone::GetValue", "0.05"}
//   {"ZEKIANX::GetTTRSList", "[TTRS \"Top\"]"}
//   {"ZEKIANXAssociatedRefFrame::GetReferenceFrame", "failed 80004005"}
#pragma once

#include <string>
#include <vector>

#include "platform/object/handle.h"

struct Answer {
  /// An interface, or one of its getters with the input, if any, in parentheses. Unique within a description.
  std::string question;
  /// The outputs, which start as zeros, with a blank between them: numbers as "%g" writes them, texts in quotes, lists
  /// in brackets, objects by kind and name, and representations and images as a digest. A failure is "failed" and its
  /// code.
  std::string text;

  friend bool operator==(const Answer&, const Answer&) = default;
};

/// Each interface that the object answers, followed by its getters, always in the same order.
std::vector<Answer> Describe(IUnknown* object);

/// What a set lists, each once: components, views, TTRS, geometries, captures, then attributes.
std::vector<ZEKBaseUnknown_var> ContentsOf(IUnknown* set);

/// The kind and name by which answers refer to an object: `annotation "Flatness.1"`, or `none`.
std::string ReferenceTo(IUnknown* object);
