// What the steps of one generation share. Only the generator's sources include it.
#pragma once

#include "interfaces/links.h"
#include "interfaces/set.h"
#include "module/generator/light_services.h"
#include "platform/foundation/assertion.h"
#include "platform/foundation/number_text.h"
#include "platform/object/allocator.h"
#include "platform/visu/path.h"
#include "suite/services/lists.h"
#include "suite/services/visu_manager.h"

ZEK_ASSERTIONS_OF(ZEKANXLightServicesAdapt)

/// Object identities, of which it holds one reference each.
class IdentityCollection : public ZEKRawCollPV {
 public:
  IdentityCollection() = default;
  IdentityCollection(const IdentityCollection&) = delete;
  IdentityCollection& operator=(const IdentityCollection&) = delete;
  ~IdentityCollection() { ZEKANXLightServicesAdapt::ReleaseList(*this); }

  /// Passes over null. The reference is handed over only once the room for it is there.
  void Add(IUnknown* object) {
    if (object == nullptr) return;
    Ref<ZEKBaseUnknown> identity(IdentityOf(object));
    // The collection takes the reference over only once it holds the entry.
    Append(identity.Get());
    static_cast<void>(identity.Detach());
  }
  void AddIfAbsent(IUnknown* object) {
    if (PositionOf(object, *this) == 0) Add(object);
  }
  ZEKBaseUnknown* operator[](int position) const { return At<ZEKBaseUnknown>(position); }
};

/// Whether a list holds one entry for each of `count` objects.
inline bool HoldsOneEach(const list<ZEKRep>& reps, int count) { return reps.size() == static_cast<std::size_t>(count); }

/// The objects of a run in writing order, each kind with the lists that line up with it. The lists of alternative
/// texts are empty when the target release needs none, and may hold null.
struct CollectedObjects {
  IdentityCollection annotations;
  list<ZEKRep> annotation_reps, annotation_text_reps;
  list<ZEKRep> annotation_2d_reps;  ///< null, as for most annotations, stands for an empty group

  IdentityCollection views;
  list<ZEKRep> view_reps, view_hatch_reps;
  list<ZEKRep> held_hatch_reps;  ///< each hatching as it was obtained, null followed by the group that stands in

  IdentityCollection captures;
  list<ZEKRep> capture_reps, capture_text_reps, capture_hatch_reps;
  ZEKListValZEKBoolean body_info_flags;

  IdentityCollection geometries;
  list<ZEKRep> geometry_reps;

  IdentityCollection ttrs;
  IdentityCollection frames;

  /// Whether the lists of the annotations, or of the captures, line up with them; those of alternative texts count
  /// only when texts are wanted.
  bool AnnotationListsLineUp(bool with_texts) const {
    const int count = annotations.Size();
    return HoldsOneEach(annotation_reps, count) && HoldsOneEach(annotation_2d_reps, count) &&
           (!with_texts || HoldsOneEach(annotation_text_reps, count));
  }
  bool CaptureListsLineUp(bool with_texts) const {
    const int count = captures.Size();
    return HoldsOneEach(capture_reps, count) && HoldsOneEach(capture_hatch_reps, count) &&
           body_info_flags.Size() == count && (!with_texts || HoldsOneEach(capture_text_reps, count));
  }
};

/// One generation: what the caller asked for, and the objects to write.
struct GenerationRun {
  unsigned int* target_release = nullptr;
  ZEKBoolean* links_as_xml_ids = nullptr;  ///< null leaves component links out
  ZEKBaseUnknown* context = nullptr;       ///< the document in which relation ids are resolved
  GenerateXmlNOLLightModelStatus* status = nullptr;
  bool thumbnails = false;  ///< whether the document carries thumbnails
  CollectedObjects objects;
};

/// Where the caller of a generation wants the document, and in which form.
struct ModelOutput {
  ZEKANXXMLMode mode;
  ZEKUnicodeString& text;
  char** buffer;
  int* length;
  int* compressed_length;
};

/// Hands the document out in the form asked for; an unknown mode hands nothing out. A failure changes no output.
HRESULT GenerateFinalStream(ZEKUnicodeString document, const ModelOutput& output);

/// Whether one of the switches is set that leave the writing to the suite's SAX component.
bool IsSaxRoadSelected();
/// Has that component write, and dump, each set. The output is that of the last set that got through; E_UNEXPECTED
/// when none did, although the sets are dumped all the same. Nothing is handed out once the run's watch has seen an
/// allocation fail.
HRESULT GenerateThroughSax(ZEKIANXList* sets, const ZEKBoolean* links_as_xml_ids, const ModelOutput& output,
                           const ZEKAllocationWatch& watch);

/// Keeps the visualisation manager in a mode while it lives.
class VisualisationScope {
 public:
  VisualisationScope(ZEKNOLVisuMngr& manager, ZEKNOLVisuMngrMode mode)
      : manager_(manager), result_(manager.Init(mode)) {}
  VisualisationScope(const VisualisationScope&) = delete;
  VisualisationScope& operator=(const VisualisationScope&) = delete;
  ~VisualisationScope() { manager_.Destroy(); }

  HRESULT Result() const { return result_; }

 private:
  ZEKNOLVisuMngr& manager_;
  HRESULT result_;
};

struct ObjectHyperlinks {
  ZEKVltList<HyperlinkCompExtLinks> records;
  ZEKUnicodeString hidden_text;
};

/// What the object has of them; relation ids are resolved in the context.
ObjectHyperlinks ExtractHyperlinks(IUnknown* object, ZEKBaseUnknown* context);

/// The TTRS that an annotation holds in feature attributes, once per attribute that holds it.
ZEKVltList<ZEKITTRS> SecondaryTTRSOf(IUnknown* annotation);

/// Appends a position and a blank; nothing for an object that has none.
inline void AppendPositionText(ZEKUnicodeString& text, int position) {
  if (position <= 0) return;
  AppendNumber(text, position);
  text += u' ';
}

/// The positions of those objects of a range that are in the collection: "3 1 ".
template <class Range>
ZEKUnicodeString PositionsText(const Range& objects, const ZEKRawCollPV& collection) {
  ZEKUnicodeString text;
  for (const auto& object : objects) AppendPositionText(text, PositionOf(object, collection));
  return text;
}

/// The list that a query hands out, or none when the query fails: `QueryList(set, &ZEKINOLSet::GetViews, 0)`.
template <class Interface, class List, class... Arguments>
Var<List> QueryList(const Ref<Interface>& object, HRESULT (Interface::*query)(List**, Arguments...),
                    std::type_identity_t<Arguments>... arguments) {
  Var<List> list;
  if (object && FAILED((object.Get()->*query)(list.Out(), arguments...))) list.Reset();
  return list;
}

/// The annotations, reference frames and technological attributes of a set; none when the query fails.
inline ZEKIANXList_var ComponentsOf(ZEKINOLSet* set) {
  ZEKIANXList_var components;
  return set != nullptr && SUCCEEDED(set->GetComponents(components.Out(), 0)) ? components : nullptr;
}

/// The ids of a geometric path: "12 7 3 ".
inline ZEKUnicodeString PathText(const ZEKRawCollint& ids) { return JoinNumbers<unsigned int>(ids, Blanks::AfterEach); }

/// Whether the numbers of a value of the object can be written. When one is not finite, the error log names the
/// value, the object, its numbers and what the document goes without: the value itself, or all that `left_out` names.
bool IsWritable(IUnknown* object, std::string_view value, std::initializer_list<double> numbers,
                std::string_view left_out = {});
template <class Triple>
bool IsWritable(IUnknown* object, std::string_view value, const Triple& triple, std::string_view left_out = {}) {
  return IsWritable(object, value, {triple.x, triple.y, triple.z}, left_out);
}

/// The coordinates of a point or vector, without the noise around zero: "10 0 2.5".
template <class Triple>
ZEKUnicodeString RoundedText(const Triple& triple) {
  constexpr auto kText = ZEKANXLightServicesAdapt::ZEKDoubleToString;
  return kText(triple.x) + u" " + kText(triple.y) + u" " + kText(triple.z);
}

/// The kinds of a `FilteringInfo`.
inline constexpr int kHiddenRecord = 0;
inline constexpr int kVisibleRecord = 1;

/// Whether a capture's clipping plane cuts the object: it does, unless the filter says otherwise.
inline int CutFlagOf(ZEKINOLCaptureVisuFilterAccess* filter, IUnknown* object) {
  int cut = 1;
  if (filter != nullptr) filter->GetCutFlag(object, cut);
  return cut;
}

/// Whether an exact capture says which instances and representations it shows.
inline bool HasManagementModes(ZEKINOLCapture& capture) {
  ZEKBoolean flag = 0;
  return SUCCEEDED(capture.HasManagementModes(&flag)) && flag != 0;
}

/// The selection path of an object; empty when it has none.
inline Ref<ZEKPathElement> PathOf(IUnknown* object) {
  const ZEKIBuildPath_var builder(object);
  Ref<ZEKPathElement> path;
  return builder && SUCCEEDED(builder->BuildPath(nullptr, path.Out())) ? path : nullptr;
}
