// The operations of light TTRS, geometries, reference frames, attributes, and of the names and refusals of light
// objects, with each allocation of the call failing in turn.

#include "interfaces/annotation.h"
#include "interfaces/attribute.h"
#include "interfaces/datum.h"
#include "interfaces/dimension.h"
#include "interfaces/geometry.h"
#include "interfaces/interaction.h"
#include "interfaces/ttrs.h"
#include "suite/exact/exact_model.h"
#include "tests/heap/structure_links.h"

namespace {

/// Paths of ids that the caller owns, in a collection that holds one already.
struct OwnedPaths {
  // Filled by a function because the element has to be appended as a copy that the collection
  // owns, which a plain initialiser does not do.
  OwnedCollection<ZEKRawCollint> value = Held();
  static OwnedCollection<ZEKRawCollint> Held() {
    OwnedCollection<ZEKRawCollint> held;
    // The temporary path ends with this statement; what stays in the collection is the copy.
    AppendCopy(held, ZEKRawCollint{-1});
    return held;
  }
  std::string Show() const {
    std::string shown;
    // Each path is dereferenced, so the collection must not hold a null, unlike the one in
    // PhysicalPaths. A path of ids 4 and 7 reads "4 7 ;", and an empty one just ";".
    for (const ZEKRawCollint* path : value) {
      for (const int id : *path) shown += std::to_string(id) + " ";
      shown += ";";
    }
    return shown;
  }
};

/// The physical-id paths of a TTRS's links, and the paths of ids inside the linked components.
struct PhysicalPaths {
  // Both lists start with one entry, a path "held" here and a null below, so they begin at equal
  // length and an index means the same in each.
  ZEKListValZEKListValZEKUnicodeString components{ZEKListValZEKUnicodeString{ZEKUnicodeString("held")}};
  ZEKRawCollPV paths{nullptr};
  std::string Show() const {
    std::string shown;
    for (const ZEKListValZEKUnicodeString& path : components) {
      for (const ZEKUnicodeString& id : path) shown += id.ToUtf8() + "/";
      shown += ";";
    }
    shown += " |";
    // The collection holds untyped pointers, and As gives them back as collections of ids. If the
    // ids that LinkedRims describes, 4 and 7 for one link and 9 for the other, are added after the
    // null, this part reads " | none 4,7, 9,".
    for (const ZEKRawCollint* path : paths.As<ZEKRawCollint>()) {
      // The preset entry is a null, so this test is needed even when the call adds nothing; the
      // loop below would otherwise dereference it.
      if (path == nullptr) {
        shown += " none";
        continue;
      }
      shown += " ";
      for (const int id : *path) shown += std::to_string(id) + ",";
    }
    return shown;
  }
};

/// The three labels of a reference frame.
struct Labels {
  // Three separate outputs of a single call, shown in the order of its arguments, so swapped
  // labels change the text.
  Wide first, second, third;
  std::string Show() const { return first.Show() + " " + second.Show() + " " + third.Show(); }
};

/// What a refusal to copy or delete answers and writes.
struct Refusal {
  // The presets show which parts a call left alone. Take does not store the answer when memory ran
  // out and the answer is the failure value, so -7 then remains, while the call itself may already
  // have written `allowed` and `message`.
  int answer = -7;
  int allowed = 7;
  ZEKUnicodeString message = "preset";
  std::string Show() const { return std::to_string(answer) + " " + std::to_string(allowed) + " " + message.ToUtf8(); }
};

// Made before any row runs, so the allocation for this text is not among those of the SetAlias
// call.
const ZEKUnicodeString kNewName = "Renamed flatness";

/// The bracket with a cylinder through the bore, which stands on the base.
ZEKIANXLightSet_var BracketWithCylinder() {
  exact::Set bracket = DescribeBracket();
  // "Base" is a reference by name, so the bracket's description has to contain something of that
  // name for the cylinder to stand on.
  bracket.geometries.push_back(
      exact::Geometry{.name = "Bore cylinder", .type = TypeCode::kExtendedCylinder, .reference_plane = "Base"});
  // No context and no shape are passed, unlike in LinkedRims, whose links lead into the car. The
  // description is not needed afterwards and is moved into Build.
  return Rebuild(Generate(exact::Build(std::move(bracket))));
}

// These name only the object and leave the set to the default of From. Each name has to be found
// in that set, as a row needs an object to call.
const From kHoles{.object = "Holes"};
const From kBoreAxis{.object = "Bore axis"};
const From kFrame{.object = "A|B|C"};
const From kAnodising{.object = "Anodising"};
/// A reference frame that two basic dimensions refer to.
const From kDimensionedFrame{
    .set =
        [] {
          // Written by hand and not built from a description. The "1 2" inside the frame are the
          // ids of the two dimensions on the line above, so they have to change together. The
          // frame's own id is also 1, but it stands in a section of its own.
          return Rebuild({.annotations = Anx(1, TypeCode::kBasicDim) + Anx(2, TypeCode::kBasicDim),
                          .frames = Element("RefFrame", {.id = 1, .type = TypeCode::kReferenceFrame, .name = "f1"},
                                            "<BasicDimANX>1 2 </BasicDimANX>")});
        },
    .object = "f1"};
const From kFlatness{.object = "Base flatness"};

// Objects at namespace scope are initialised in the order they are written, so this table must
// stay below the From constants that its rows copy. The last row wraps LinkedRims in a lambda
// because a default argument is not part of a function's type: passed directly, it would still ask
// for its bool.
const std::vector<RoadCase> kTTRS = {
    OperationOf<ZEKITTRS, Objects>("ZEKITTRS::GetComponents", kHoles,
                                   [](auto& ttrs, Objects& out) { return ttrs.GetComponents(out.value); }),
    OperationOf<ZEKITTRS, Integer>("ZEKITTRS::Slot27", kHoles,
                                   [](auto& ttrs, Integer& out) {
                                     // The call answers a number and no result code, so the row
                                     // stores it and reports S_OK itself.
                                     out.value = ttrs.Slot27();
                                     return S_OK;
                                   }),
    OperationOf<ZEKINOLTTRS, Objects>("ZEKINOLTTRS::GetComponents", kHoles,
                                      [](auto& ttrs, Objects& out) { return ttrs.GetComponents(out.value); }),
    OperationOf<ZEKINOLTTRS, OwnedPaths>(
        "ZEKINOLTTRS::GetGeometricPathIds", kHoles,
        [](auto& ttrs, OwnedPaths& out) { return ttrs.GetGeometricPathIds(out.value); }),
    OperationOf<ZEKINOLTTRS, Flag>("ZEKINOLTTRS::Slot48", kHoles,
                                   [](auto& ttrs, Flag& out) {
                                     // The answer is reduced to 1 or 0, so the text depends only
                                     // on whether it is true. The Flag's preset is replaced in
                                     // either case.
                                     out.value = ttrs.Slot48() ? 1 : 0;
                                     return S_OK;
                                   }),
    OperationOf<ZEKINOLTTRS, Flag>("ZEKINOLTTRS::Slot49", kHoles,
                                   [](auto& ttrs, Flag& out) {
                                     out.value = ttrs.Slot49() ? 1 : 0;
                                     return S_OK;
                                   }),
    OperationOf<ZEKINOLTTRS, PhysicalPaths>(
        "ZEKINOLTTRS::GetExtLinkPhysicalIdPaths", From{.set = [] { return LinkedRims(); }, .object = "Rims"},
        [](auto& ttrs, PhysicalPaths& out) { return ttrs.GetExtLinkPhysicalIdPaths(out.components, out.paths); }),
};
ZEK_OPERATION_ROADS(TTRS, kTTRS)

/// The rows that the two geometry interfaces share.
template <class Interface>
std::vector<RoadCase> GeometryRows(const std::string& prefix) {
  // Both interfaces hand out the set as ZEKIANXSet here, so one template parameter is enough; the
  // shared rows of the captures need a second one for the set's type. The prefix already ends in
  // "::" and is joined to the name of the call as it is.
  return {
      OperationOf<Interface, HandedList<ZEKITTRSList>>(
          prefix + "GetTTRSList", kBoreAxis,
          [](auto& geometry, HandedList<ZEKITTRSList>& out) { return geometry.GetTTRSList(out.value.Out()); }),
      OperationOf<Interface, HandedList<ZEKITTRSList>>(prefix + "GetRepresentedTTRSList", kBoreAxis,
                                                       [](auto& geometry, HandedList<ZEKITTRSList>& out) {
                                                         return geometry.GetRepresentedTTRSList(out.value.Out());
                                                       }),
      OperationOf<Interface, Integer>(
          prefix + "GetValidityValue", kBoreAxis,
          [](auto& geometry, Integer& out) { return geometry.GetValidityValue(&out.value); }),
      OperationOf<Interface, Handed<ZEKIANXSet>>(
          prefix + "GetSet", kBoreAxis,
          [](auto& geometry, Handed<ZEKIANXSet>& out) { return geometry.GetSet(out.value.Out()); }),
  };
}

std::vector<RoadCase> Geometries() {
  std::vector<RoadCase> rows = GeometryRows<ZEKIANXGeometry>("ZEKIANXGeometry::");
  // The rows are moved out of the temporary vector, which lives until the loop ends.
  for (RoadCase& row : GeometryRows<ZEKINOLGeometry>("ZEKINOLGeometry::")) rows.push_back(std::move(row));
  // The type is asked for by a differently named call on each interface, so these two rows cannot
  // be part of GeometryRows. Code presets 77, which shows if a call succeeds without writing.
  rows.push_back(OperationOf<ZEKIANXGeometry, Code>(
      "ZEKIANXGeometry::GetGeometryTypeChecked", kBoreAxis,
      [](auto& geometry, Code& out) { return geometry.GetGeometryTypeChecked(&out.value); }));
  rows.push_back(OperationOf<ZEKINOLGeometry, Code>(
      "ZEKINOLGeometry::GetGeometryType", kBoreAxis,
      [](auto& geometry, Code& out) { return geometry.GetGeometryType(&out.value); }));
  // The only row here that does not start from the bore axis: it needs a cylinder with a reference
  // plane, so it brings its own set, where "Bore cylinder" refers to "Base".
  rows.push_back(OperationOf<ZEKINOLExtendedCylinder, Handed<ZEKITTRS>>(
      "ZEKINOLExtendedCylinder::GetRefPlaneTTRS", {.set = BracketWithCylinder, .object = "Bore cylinder"},
      [](auto& cylinder, Handed<ZEKITTRS>& out) { return cylinder.GetRefPlaneTTRS(out.value.Out()); }));
  // Frames() has rows for the same interface and the same call on a reference frame, so the class
  // in the name keeps the two apart.
  rows.push_back(OperationOf<ZEKIANXAssociatedBasicDim, HandedList<ZEKIANXList>>(
      "ZEKIANXAssociatedBasicDim::GetBasicDimensions on ZEKEANXLightGeometry", kBoreAxis,
      [](auto& geometry, HandedList<ZEKIANXList>& out) { return geometry.GetBasicDimensions(out.value.Out()); }));
  return rows;
}
ZEK_OPERATION_ROADS(Geometries, Geometries())

/// The rows of `ZEKIANX` on a class that passes for an annotation.
std::vector<RoadCase> AsAnnotationRows(const std::string& suffix, const From& from, HRESULT urls) {
  // `urls` is the result code expected of the four URL calls, which differs between the classes;
  // GetTTRSList and GetSet are expected to succeed on both. The suffix begins with a space, giving
  // names such as "ZEKIANX::GetSet on ZEKEANXReferenceFrameLight".
  return {
      OperationOf<ZEKIANX, HandedList<ZEKITTRSList>>(
          "ZEKIANX::GetTTRSList" + suffix, from,
          [](auto& annotation, HandedList<ZEKITTRSList>& out) { return annotation.GetTTRSList(out.value.Out()); }),
      OperationOf<ZEKIANX, Handed<ZEKIANXSet>>(
          "ZEKIANX::GetSet" + suffix, from,
          [](auto& annotation, Handed<ZEKIANXSet>& out) { return annotation.GetSet(out.value.Out()); }),
      OperationOf<ZEKIANX, Text>(
          "ZEKIANX::GetURL" + suffix, from, [](auto& annotation, Text& out) { return annotation.GetURL(out.value); },
          urls),
      OperationOf<ZEKIANX, Integer>(
          "ZEKIANX::GetURLCount" + suffix, from,
          [](auto& annotation, Integer& out) { return annotation.GetURLCount(&out.value); }, urls),
      OperationOf<ZEKIANX, Wide>(
          "ZEKIANX::GetURLAt" + suffix, from,
          [](auto& annotation, Wide& out) { return annotation.GetURLAt(1, out.value.Out()); }, urls),
      OperationOf<ZEKIANX>(
          "ZEKIANX::AddURL" + suffix, from, [](auto& annotation, Nothing&) { return annotation.AddURL(L"https://x"); },
          urls,
          [](ZEKIANX& annotation) {
            int count = -1;
            return std::to_string(annotation.GetURLCount(&count)) + " " + std::to_string(count);
          }),
  };
}

std::vector<RoadCase> Frames() {
  std::vector<RoadCase> rows = {
      OperationOf<ZEKIANXReferenceFrame, Labels>("ZEKIANXReferenceFrame::GetLabels", kFrame,
                                                 [](auto& frame, Labels& out) {
                                                   // One call fills all three labels, so a failing
                                                   // allocation can fall between two of them. The
                                                   // result code and the three texts are therefore
                                                   // judged together in one row.
                                                   return frame.GetLabels(out.first.value.Out(), out.second.value.Out(),
                                                                          out.third.value.Out());
                                                 }),
      OperationOf<ZEKIANXReferenceFrame, HandedList<ZEKIANXList>>(
          "ZEKIANXReferenceFrame::GetComponents", kFrame,
          [](auto& frame, HandedList<ZEKIANXList>& out) { return frame.GetComponents(out.value.Out()); }),
      OperationOf<ZEKIANXReferenceFrame, Handed<ZEKITTRS>>(
          "ZEKIANXReferenceFrame::GetAxisSystem", kFrame,
          [](auto& frame, Handed<ZEKITTRS>& out) { return frame.GetAxisSystem(out.value); }),
      OperationOf<ZEKIANXAssociatedBasicDim, HandedList<ZEKIANXList>>(
          "ZEKIANXAssociatedBasicDim::GetBasicDimensions on ZEKEANXReferenceFrameLight", kDimensionedFrame,
          [](auto& frame, HandedList<ZEKIANXList>& out) { return frame.GetBasicDimensions(out.value.Out()); }),
  };
  // A reference frame is expected to answer the URL calls with E_FAIL, where an attribute answers
  // E_NOTIMPL. Swapping the two codes would make these rows expect the wrong refusal.
  for (RoadCase& row : AsAnnotationRows(" on ZEKEANXReferenceFrameLight", kFrame, E_FAIL)) rows.push_back(row);
  return rows;
}
ZEK_OPERATION_ROADS(Frames, Frames())

std::vector<RoadCase> Attributes() {
  // SetCategory has no output of its own, so its row passes a function that reads the category
  // back from the attribute. The GetCategory row needs none, as its answer is the output itself.
  std::vector<RoadCase> rows = {
      OperationOf<ZEKIANXAttribute>(
          "ZEKIANXAttribute::SetCategory", kAnodising,
          [](auto& attribute, Nothing&) { return attribute.SetCategory(5); }, S_OK,
          [](ZEKIANXAttribute& attribute) {
            unsigned int category = 0;
            return std::to_string(attribute.GetCategory(&category)) + " " + std::to_string(category);
          }),
      OperationOf<ZEKIANXAttribute, Code>("ZEKIANXAttribute::GetCategory", kAnodising,
                                          [](auto& attribute, Code& out) { return attribute.GetCategory(&out.value); }),
      OperationOf<ZEKIANXAttribute, HandedList<ZEKITTRSList>>(
          "ZEKIANXAttribute::GetTTRSList", kAnodising,
          [](auto& attribute, HandedList<ZEKITTRSList>& out) { return attribute.GetTTRSList(out.value.Out()); }),
      OperationOf<ZEKIANXAttribute, Handed<ZEKIANXSet>>(
          "ZEKIANXAttribute::GetSet", kAnodising,
          [](auto& attribute, Handed<ZEKIANXSet>& out) { return attribute.GetSet(out.value.Out()); }),
  };
  // E_NOTIMPL is expected of the four URL calls only; the rows for the TTRS list and the set keep
  // S_OK.
  for (RoadCase& row : AsAnnotationRows(" on ZEKEANXLightAttributeANX", kAnodising, E_NOTIMPL)) rows.push_back(row);
  return rows;
}
ZEK_OPERATION_ROADS(Attributes, Attributes())

/// A fixed answer of cut-and-paste, which makes and changes nothing.
template <class Answer>
RoadCase Pastable(const std::string& slot, Answer (ZEKICutAndPastable::*operation)()) {
  // Answer is deduced from the member function passed in, so one helper serves slots with
  // different return types. The pointer is captured by copy, because the row outlives this call.
  return OperationOf<ZEKICutAndPastable, Integer>("ZEKICutAndPastable::" + slot, kFlatness,
                                                  [operation](auto& pastable, Integer& out) {
                                                    const Answer answer = (pastable.*operation)();
                                                    // The choice is made at compile time, and only the
                                                    // branch that fits the type is compiled: an int has
                                                    // no Size(), and a list could not be stored as an
                                                    // int. A slot with some other return type falls into
                                                    // the last branch and has to offer Size().
                                                    if constexpr (std::is_same_v<Answer, int>) {
                                                      out.value = answer;
                                                    } else if constexpr (std::is_same_v<Answer, ZEKBaseUnknown_var>) {
                                                      // Only the presence of an object is recorded, not
                                                      // which one it is, so a null reads 0.
                                                      out.value = answer ? 1 : 0;
                                                    } else {
                                                      // A list is reduced to its length. An empty one
                                                      // reads 0, the same as a null object from another
                                                      // slot.
                                                      out.value = answer.Size();
                                                    }
                                                    return S_OK;
                                                  });
}

// All rows here share the flatness annotation and differ in the interface asked of it. As with
// kTTRS, the table has to stay below the constants it uses, here kFlatness and kNewName.
const std::vector<RoadCase> kInteraction = {
    OperationOf<ZEKIAlias>(
        "ZEKIAlias::SetAlias", kFlatness,
        [](auto& alias, Nothing&) {
          // Has to be made before the call, so that it covers the call's allocations. SetAlias
          // answers nothing, which leaves the watch as the only sign that memory ran out.
          const ZEKAllocationWatch watch;
          alias.SetAlias(kNewName);
          // Turns what the watch saw into a result code, so the row can be judged like those whose
          // calls report failure themselves.
          return watch.Failed() ? E_OUTOFMEMORY : S_OK;
        },
        S_OK, [](ZEKIAlias& alias) { return alias.GetAlias().ToUtf8(); }),
    OperationOf<ZEKIAlias, Text>("ZEKIAlias::GetAlias", kFlatness,
                                 [](auto& alias, Text& out) {
                                   const ZEKAllocationWatch watch;
                                   // GetAlias runs as an argument, so it has finished by the time
                                   // Take asks the watch. An empty alias counts as a failure only
                                   // if an allocation failed; otherwise it is stored as the true
                                   // answer.
                                   return Take(watch, alias.GetAlias(), ZEKUnicodeString(), out.value);
                                 }),
    OperationOf<ZEKICCPable, Refusal>("ZEKICCPable::CheckDelete", kFlatness,
                                      [](auto& permission, Refusal& out) {
                                        const ZEKAllocationWatch watch;
                                        // The failure value is 0, which can also be a proper
                                        // answer. With a failed allocation, 0 becomes
                                        // E_OUTOFMEMORY and out.answer keeps its -7; without one,
                                        // 0 is stored and the row reports S_OK. Any other answer
                                        // is stored even if an allocation failed.
                                        return Take(watch, permission.CheckDelete(nullptr, &out.allowed, out.message),
                                                    0, out.answer);
                                      }),
    OperationOf<ZEKICCPable, Refusal>("ZEKICCPable::CheckCopy", kFlatness,
                                      [](auto& permission, Refusal& out) {
                                        const ZEKAllocationWatch watch;
                                        // Judged as in the row for CheckDelete: `allowed` and
                                        // `message` are written by the call itself, and only the
                                        // answer passes through Take.
                                        return Take(watch, permission.CheckCopy(nullptr, &out.allowed, out.message), 0,
                                                    out.answer);
                                      }),
    Pastable("Slot16", &ZEKICutAndPastable::Slot16),
    Pastable("Slot17", &ZEKICutAndPastable::Slot17),
    Pastable("Slot18", &ZEKICutAndPastable::Slot18),
    Pastable("Slot19", &ZEKICutAndPastable::Slot19),
    Pastable("Slot20", &ZEKICutAndPastable::Slot20),
    Pastable("Slot21", &ZEKICutAndPastable::Slot21),
    Pastable("Slot22", &ZEKICutAndPastable::Slot22),
    Pastable("Slot24", &ZEKICutAndPastable::Slot24),
    Pastable("Slot25", &ZEKICutAndPastable::Slot25),
    Pastable("Slot26", &ZEKICutAndPastable::Slot26),
    Pastable("Slot27", &ZEKICutAndPastable::Slot27),
};
// The table is passed by name, as kTTRS is, while the geometries, frames and attributes pass a
// function call that puts their rows together.
ZEK_OPERATION_ROADS(Interaction, kInteraction)

}  // namespace
