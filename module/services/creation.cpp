/*
 * Makes one annotation, capture or view for a pair of family and type, provided that a fixed table
 * lists the pair. `Run` finds the row, brings the numbering up to date with the set and hands over
 * to the creation method of the row's path. Objects made are noted through `Made`, and `Stamp`
 * gives a light object its code, index, name and identifier. The notes and the changed links stay
 * in the `Creation`, and `Run` does not undo them itself: after a failure `TakeBack` has to be
 * called on the same instance.
 */
#include "module/services/creation.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "interfaces/capture.h"
#include "interfaces/datum.h"
#include "interfaces/dimension.h"
#include "interfaces/text.h"
#include "interfaces/tolerance.h"
#include "interfaces/view.h"
#include "platform/foundation/number_text.h"
#include "platform/object/alias.h"
#include "suite/services/type_mapping.h"

namespace {

// The type code of every object stamped as a view; the type mapping is not asked for it.
constexpr unsigned short kPlainViewCode = 1;

// The answer stays `kUnknown` when the mapping sets no code for the pair.
unsigned short CodeOf(const CreationRequest& request) {
  unsigned short code = TypeCode::kUnknown;
  ZEKANXTypeMappingToolbox::GetTypeMapping(&request.type, &request.family, code);
  return code;
}

// Holds addresses of the interfaces' static ids, so a row owns nothing; `Run` compares the ids
// behind them by value.
struct Offer {
  const IID* family;
  const IID* type;
  CreationPath path;
};

template <class Family, class Type>
constexpr Offer Row(CreationPath path) {
  return {&Family::kIID, &Type::kIID, path};
}

using enum CreationPath;

/// The pairs that the factory makes, and how. Written out rather than taken from the type mapping, which knows pairs
/// that the factory must not make, and may learn more.
constexpr Offer kOffers[] = {
    Row<ZEKIANXDatum, ZEKIANXDatumSimple>(Annotation),
    Row<ZEKIANXDatum, ZEKIANXDatumTarget>(Annotation),
    Row<ZEKIANXDimension, ZEKIANXLinearDimension>(Annotation),
    Row<ZEKIANXDimension, ZEKIANXAngularDimension>(Annotation),
    Row<ZEKIANXDimension, ZEKIANXChamferDimension>(Annotation),
    Row<ZEKIANXDimension, ZEKIANXBasicDim>(Annotation),
    Row<ZEKIANXDimension, ZEKIANXOrientedLinearDimension>(Annotation),
    Row<ZEKIANXDimension, ZEKIANXOrientedAngularDimension>(Annotation),
    Row<ZEKIANXForm, ZEKIANXStraightness>(Tolerance),
    Row<ZEKIANXForm, ZEKIANXFlatness>(Tolerance),
    Row<ZEKIANXForm, ZEKIANXCircularity>(Tolerance),
    Row<ZEKIANXForm, ZEKIANXCylindricity>(Tolerance),
    Row<ZEKIANXForm, ZEKIANXProfileOfAnyLine>(Tolerance),
    Row<ZEKIANXForm, ZEKIANXProfileOfASurface>(Tolerance),
    Row<ZEKIANXOrientation, ZEKIANXAngularity>(Tolerance),
    Row<ZEKIANXOrientation, ZEKIANXPerpendicularity>(Tolerance),
    Row<ZEKIANXOrientation, ZEKIANXParallelism>(Tolerance),
    Row<ZEKIANXPosition, ZEKIANXTruePosition>(Tolerance),
    Row<ZEKIANXPosition, ZEKIANXConcentricity>(Tolerance),
    Row<ZEKIANXPosition, ZEKIANXSymmetry>(Tolerance),
    Row<ZEKIANXPosition, ZEKIANXPositionOfAnyLine>(Tolerance),
    Row<ZEKIANXPosition, ZEKIANXPositionOfASurface>(Tolerance),
    Row<ZEKIANXRunOut, ZEKIANXCircularRunOut>(Tolerance),
    Row<ZEKIANXRunOut, ZEKIANXTotalRunOut>(Tolerance),
    Row<ZEKIANXNonSemantic, ZEKIANXNonSemanticTarget>(Annotation),
    Row<ZEKIANXNonSemantic, ZEKIANXNonSemanticDatum>(Annotation),
    Row<ZEKIANXNonSemantic, ZEKIANXNonSemanticGDT>(Annotation),
    Row<ZEKIANXNonSemantic, ZEKIANXNonSemanticDimension>(Annotation),
    Row<ZEKIANXNonSemantic, ZEKIANXCoordDim>(Annotation),
    Row<ZEKIANXNonSemantic, ZEKIANXEdgeOfUndefinedShape>(Annotation),
    Row<ZEKIANXNonSemantic, ZEKIANXTransitionSpecification>(Annotation),
    Row<ZEKIANXNonSemantic, ZEKIANXRoughness>(Annotation),
    Row<ZEKIANXNonSemantic, ZEKIANXWeld>(Annotation),
    Row<ZEKIANXNonSemantic, ZEKIANXText>(Annotation),
    Row<ZEKIANXNonSemantic, ZEKIANXFlagNote>(Annotation),
    Row<ZEKIANXNonSemantic, ZEKIANXNoa>(Annotation),
    Row<ZEKIANXNonSemantic, ZEKIANXCapture>(Capture),
    Row<ZEKIANXRestrictedArea, ZEKIANXRestrictedArea>(Annotation),
    Row<ZEKIANXView, ZEKIANXView>(View),
};

/// The 32 hexadecimal digits of the type, a point and the index.
ZEKUnicodeString DefaultName(const IID& type, int index) {
  // Room for 32 digits, the point, up to 10 digits of a 32-bit index and the closing zero: 44
  // characters at most.
  std::array<char, 48> name{};
  const auto& last = type.Data4;
  // The precisions keep leading zeros, so the part before the point has the same length for each
  // type. Index 7 ends the name in ".7".
  std::snprintf(name.data(), name.size(), "%.8x%.4x%.4x%.2x%.2x%.2x%.2x%.2x%.2x%.2x%.2x.%u",
                static_cast<unsigned int>(type.Data1), type.Data2, type.Data3, last[0], last[1], last[2], last[3],
                last[4], last[5], last[6], last[7], static_cast<unsigned int>(index));
  return name.data();
}

}  // namespace

ZEKBaseUnknown_var Creation::Run() {
  const auto* offer = std::ranges::find_if(
      kOffers, [&](const Offer& row) { return *row.family == request_.family && *row.type == request_.type; });
  // A pair that is not listed is refused before the numbering or the set is touched.
  if (offer == std::end(kOffers)) return nullptr;
  // Has to come before anything is made, because `Stamp` draws its index and identifier from this
  // numbering.
  numbering_.CatchUp(set_);
  switch (offer->path) {
    case Annotation:
    case Tolerance:
      return CreateANXLightAnnotation(offer->path);
    case Capture:
      return CreateANXLightCapture();
    case View:
      return CreateANXLightView();
  }
  return nullptr;
}

// Null is passed over, so a caller may hand in what a creation call left empty without testing it
// first. The array has two places, and nothing is noted beyond them.
void Creation::Made(IUnknown* object) noexcept {
  if (object != nullptr && made_count_ < made_.size()) made_[made_count_++] = object;
}

// The links go back first, while the new objects that they point to are still in the set. A second
// call finds nothing left to do.
void Creation::TakeBack() {
  links_.PutBack();
  while (made_count_ > 0) {
    // The count drops before the access, so with two objects noted `made_[1]` goes first and then
    // `made_[0]`.
    Ref<IUnknown>& last = made_[--made_count_];
    factory_.TakeBackCreated(last, &set_);
    last = {};
  }
}

bool Creation::Stamp(IUnknown* object, Numbering::Kind kind, const ZEKUnicodeString* name, ZEKRep* rep) {
  const ZEKIANXLight_var light{object};
  if (!light) return false;
  light->SetType(kind == Numbering::Kind::View ? kPlainViewCode : CodeOf(request_));
  // An index of 0 means that none was given: the object then gets neither alias nor index, but
  // still its status, identifier and representation.
  if (const int index = numbering_.IndexFor(set_, kind, object); index != 0) {
    // A name from the caller is taken as it is, even an empty one; only a null pointer leads to
    // the default name.
    if (const ZEKIAlias_var alias{object}) alias->SetAlias(name != nullptr ? *name : DefaultName(request_.type, index));
    light->SetIndex(index);
  }
  light->SetStatus(1);
  // The temporary wide string lives until the end of this statement, so its pointer holds for the
  // length of the call only.
  light->SetUUId(NumberText(numbering_.NewIdentifier(set_)).ToWide().c_str());
  if (rep != nullptr) light->SetRep(rep);
  return true;
}
