// The operations of light sets and light views, with each allocation of the call failing in turn.

#include <memory>
#include <utility>

#include "interfaces/light_view.h"
#include "interfaces/tolerance.h"
#include "interfaces/view.h"
#include "platform/visu/shown_object.h"
#include "suite/exact/exact_model.h"
#include "tests/heap/operations.h"

namespace {

/// The bracket, changed before it is written out and read again.
template <class Change>
ZEKIANXLightSet_var Bracket(Change change) {
  exact::Set described = DescribeBracket();
  // The change works on the description by reference and must come before the build, because the
  // set is made from whatever the description says at that moment.
  change(described);
  return Rebuild(Generate(exact::Build(described)));
}

/// A set whose views are clipped, and that names two reference standards.
ZEKIANXLightSet_var ClippedBracket() {
  return Bracket([](exact::Set& set) {
    // Just the first view is clipped, by the three corners (0, 0), (80, 0) and (80, 50), and no
    // radius is given. views[0] requires that the bracket describes at least one view.
    set.views[0].clipping = exact::Clipping{.points = {{0, 0}, {80, 0}, {80, 50}}};
    // The standard is appended, so those that the description already names stay in front of it.
    // Its three texts come in the same order as those in Standards.
    set.reference_standards.push_back({"ISO 5459", "2011", "Datums"});
  });
}

/// The bracket with its top view as the current one.
ZEKIANXLightSet_var BracketSeenFromTop() {
  ZEKIANXLightSet_var set = LightBracket();
  // The current view is chosen on the finished set, through the same operation that has rows of
  // its own. Without it, the rows that ask for the current view would depend on what the reader
  // left there.
  ZEKIANXSet_var(set)->SetCurrentView(Find(set, "Top"));
  return set;
}

/// The bracket as the annotations of a product, which outlives it.
ZEKIANXLightSet_var AnnotatingAProduct() {
  // Detach gives up the handle's reference, so nothing releases the product when the program ends.
  // It is made once and shared by the sets that later calls produce.
  static ZEKShownObject* const product = Make<ZEKShownObject>(5).Detach();
  ZEKIANXLightSet_var set = LightBracket();
  // The product is named as the host of the set; the GetObjectAt49 rows use this source, while
  // most set rows use the plain bracket.
  SetLightSetHost(set, {.product = product});
  return set;
}

/// Where the elements of the callers' lists come from: a set of their own, which the call does not see.
const ZEKIANXLightSet_var& CallersSet() {
  // The set is built once, on first use, and shared by the lists that need a held element. It is
  // the same bracket again, so a held element has the same name as its counterpart in the set
  // under test and can appear twice in a text.
  static const ZEKIANXLightSet_var set = LightBracket();
  return set;
}

/// A list of the caller's that holds one element, named `kHeld` in the caller's set, already.
template <class List>
struct Given {
  Var<List> value;
  // The held element has to suit the list's type: "Back" for a list of TTRS, "Top" for a list of
  // views and "Edge note" for the rest. Given<ZEKIANXList>, for example, starts with the edge
  // note.
  Given()
      : value(ListOf<List>({Find(CallersSet(), std::is_same_v<List, ZEKITTRSList>      ? "Back"
                                               : std::is_same_v<List, ZEKIANXViewList> ? "Top"
                                                                                       : "Edge note")})) {}
  // The held element is listed with the others, so the text tells whether the call kept it,
  // dropped it or put it elsewhere.
  std::string Show() const { return NamesOf(value.Get()); }
};

/// The two lists of a split, the first of which may be given.
struct Split {
  // Both lists start out null and are passed through InOut(), so the call finds no list in either
  // place.
  ZEKIANXList_var answering, others;
  std::string Show() const { return NamesOf(answering.Get()) + NamesOf(others.Get()); }
};

std::string PointText(const ZEKMathPoint& point) {
  // std::to_string writes six decimals, so the point (1, 2, 3) becomes "(1.000000 2.000000
  // 3.000000)". Differences below that precision do not show.
  return "(" + std::to_string(point.x) + " " + std::to_string(point.y) + " " + std::to_string(point.z) + ")";
}

std::string PlaneText(const ZEKMathPlane& plane) {
  // The normal is a vector and PointText takes a point, so it is added to a default point to be
  // printed in the same way as the origin.
  return PointText(plane.GetOrigin()) + PointText(ZEKMathPoint{} + plane.GetNormal());
}

/// A plane that the call makes and the caller deletes.
struct MadePlane {
  ZEKMathPlane* value = nullptr;
  // Declaring the copy constructor takes away the implicit default one, which is needed to start
  // with no plane. Copying is ruled out because two owners would delete the same plane.
  MadePlane() = default;
  MadePlane(const MadePlane&) = delete;
  MadePlane& operator=(MadePlane&& other) noexcept {
    // The inner exchange takes the plane from the other object and leaves null there; the outer
    // one stores it and hands back the old plane to be deleted. If this holds A and the other
    // holds B, this ends with B, the other with null, and A is gone.
    delete std::exchange(value, std::exchange(other.value, nullptr));
    return *this;
  }
  // Deleting null does nothing, so a row whose call made no plane needs no special case.
  ~MadePlane() { delete value; }
  std::string Show() const { return value != nullptr ? PlaneText(*value) : "none"; }
};

struct Box {
  // A corner that the call leaves alone shows as -7.250000, so the text tells unwritten
  // coordinates from written ones.
  double lower[2] = {-7.25, -7.25};
  double upper[2] = {-7.25, -7.25};
  std::string Show() const {
    return std::to_string(lower[0]) + " " + std::to_string(lower[1]) + " " + std::to_string(upper[0]) + " " +
           std::to_string(upper[1]);
  }
};

/// The section of a view, into a list of points that holds one of the caller's already.
struct Section {
  // The array is shared by all sections and is not allocated, so its address identifies the
  // caller's point. DeleteMade relies on this address and not on the coordinates.
  static inline double held[3] = {1, 2, 3};
  // The value 7 is neither 0 nor 1, so a flag that the call never wrote can be recognised.
  ZEKBoolean flag = 7;
  ZEKRawCollPV points{held};
  ZEKMathPlane plane;

  Section() = default;
  Section(const Section&) = delete;
  Section& operator=(Section&& other) noexcept {
    // The points held so far are freed first, which leaves just the static one. The swap then
    // passes that harmless collection to the other section, whose destructor finds nothing to
    // delete.
    DeleteMade();
    flag = other.flag;
    // The arrays must have a single owner. Copying the pointers would have both destructors delete
    // the same points.
    std::swap(points, other.points);
    plane = other.plane;
    return *this;
  }
  ~Section() { DeleteMade(); }
  std::string Show() const {
    std::string shown = std::to_string(flag) + " " + PlaneText(plane);
    for (const double* point : points.As<double>()) {
      // Each pointer is read as three doubles. The caller's point appears as "[1.000000 2.000000
      // 3.000000]" if the call left it in the collection.
      shown += " [" + std::to_string(point[0]) + " " + std::to_string(point[1]) + " " + std::to_string(point[2]) + "]";
    }
    return shown;
  }
  void DeleteMade() {
    for (const double* point : points.As<double>()) {
      // Points that the call adds are arrays for the caller to delete. The held one is static, and
      // passing it to delete[] would be undefined.
      if (point != held) delete[] point;
    }
    // Going back to the starting state drops the pointers that were just freed, so a second run,
    // such as the destructor's after an assignment, deletes nothing twice.
    points = ZEKRawCollPV{held};
  }
};

/// The clipping of a view, into a list of points that holds one of the caller's already.
struct Clipping {
  // As in Section, 7 marks a flag that nobody wrote; the radius below uses -7.25 in the same way.
  ZEKBoolean circular = 7;
  OwnedCollection<ZEKMathPoint2D> points;
  double radius = -7.25;
  ZEKMathPlane plane;

  // The collection owns its points, so the caller's one goes in as a copy. If it is kept, it shows
  // as "[-1.000000 -2.000000]" ahead of points appended later.
  Clipping() { AppendCopy(points, ZEKMathPoint2D{-1, -2}); }
  std::string Show() const {
    // The flag, the radius and the plane come before the points, so these fixed parts stand at the
    // front however many points follow.
    std::string shown = std::to_string(circular) + " " + std::to_string(radius) + " " + PlaneText(plane);
    for (const ZEKMathPoint2D* point : points)
      shown += " [" + std::to_string(point->x) + " " + std::to_string(point->y) + "]";
    return shown;
  }
};

/// The texts of the reference standards, into a list of the caller's that holds one standard already.
struct Standards {
  // A standard takes up three consecutive texts, so the list starts with exactly one whole
  // standard and reads "ISO 1;2002;held;". Further standards appended to it add three texts at a
  // time.
  ZEKListValZEKUnicodeString value{ZEKUnicodeString("ISO 1"), ZEKUnicodeString("2002"), ZEKUnicodeString("held")};
  std::string Show() const {
    std::string shown;
    for (const ZEKUnicodeString& text : value) shown += text.ToUtf8() + ";";
    return shown;
  }
};

/// The root of a set's technological attributes.
struct Root {
  ZEKBaseUnknown_var value;
  // NamesOf works on lists, so the root is wrapped in a list of one to be named. A missing root is
  // caught before that and reads "none".
  std::string Show() const { return value ? "[" + NamesOf(ListOf<ZEKIUnknownList>({value}).Get()) + "]" : "none"; }
};

// With no field given, the source falls back on its defaults, and the rows that use it run on the
// set itself.
const From kBracket{};
const From kClipped{.set = ClippedBracket};
const From kTop{.object = "Top"};
// This view serves the rows on extraction views, planes and section profiles.
const From kSection{.object = "Section D-D"};

/// The first view of a set, found without allocating.
IUnknown* TopViewOf(IUnknown* set) {
  // The lookup happens inside the call lambdas of the SetCurrentView rows. One that allocated
  // would add allocations of its own to those that are made to fail, and the row would no longer
  // be about SetCurrentView alone.
  const ZEKLightCollection* views = nullptr;
  ZEKIANXLightSet_var(set)->GetViewList(&views);
  // The view is returned as a plain pointer that the caller does not release, and it is valid
  // while the set lives. The set must have a view, since front() needs a list that is not empty.
  return views->front();
}

template <class Set>
std::string CurrentViewOf(Set& set) {
  // The handle starts empty and the HRESULT is not looked at, so a failed call and a set without a
  // current view both read "none". The template lets ZEKIANXSet and ZEKINOLSet share this reading.
  Var<IUnknown> view;
  set.GetCurrentView(view.Out());
  return view ? LightNameOf(view) : "none";
}

// The rows differ in who supplies the list. HandedList takes one from the call through Out(),
// while Given passes in a list with an element already there through InOut(), and so shows what
// the call does to earlier contents.
const std::vector<RoadCase> kSets = {
    OperationOf<ZEKIANXSet, HandedList<ZEKIANXList>>(
        "ZEKIANXSet::GetComponents", kBracket, [](auto& set, auto& out) { return set.GetComponents(out.value.Out()); }),
    OperationOf<ZEKIANXSet, HandedList<ZEKIANXGeometryList>>(
        "ZEKIANXSet::GetGeometries", kBracket, [](auto& set, auto& out) { return set.GetGeometries(out.value.Out()); }),
    OperationOf<ZEKIANXSet, Given<ZEKITTRSList>>(
        "ZEKIANXSet::GetTTRSList", kBracket, [](auto& set, auto& out) { return set.GetTTRSList(out.value.InOut()); }),
    OperationOf<ZEKIANXSet, Wide>("ZEKIANXSet::GetParentStandard", kBracket,
                                  [](auto& set, Wide& out) { return set.GetParentStandard(out.value.Out()); }),
    OperationOf<ZEKIANXSet, Wide>("ZEKIANXSet::GetStandard", kBracket,
                                  [](auto& set, Wide& out) { return set.GetStandard(out.value.Out()); }),
    OperationOf<ZEKIANXSet, Integer>(
        "ZEKIANXSet::GetSpecificationType", kBracket,
        [](auto& set, Integer& out) { return set.GetSpecificationType(&out.value); }, S_FALSE),
    OperationOf<ZEKIANXSet, Integer>("ZEKIANXSet::QueryAt24", kBracket,
                                     [](auto& set, Integer& out) {
                                       // The number is the return value itself, so the row
                                       // supplies the S_OK.
                                       out.value = set.QueryAt24();
                                       return S_OK;
                                     }),
    OperationOf<ZEKIANXSet, HandedList<ZEKIANXViewList>>(
        "ZEKIANXSet::GetViews", kBracket, [](auto& set, auto& out) { return set.GetViews(out.value.Out()); }),
    OperationOf<ZEKIANXSet, Handed<IUnknown>>("ZEKIANXSet::GetCurrentView", From{.set = BracketSeenFromTop},
                                              [](auto& set, auto& out) { return set.GetCurrentView(out.value.Out()); }),
    OperationOf<ZEKIANXSet>(
        "ZEKIANXSet::SetCurrentView", kBracket,
        [](ZEKIANXSet& set, Nothing&) { return set.SetCurrentView(TopViewOf(&set)); }, S_OK,
        [](ZEKIANXSet& set) { return CurrentViewOf(set); }),
    OperationOf<ZEKIANXSet, HandedList<ZEKIANXCaptureList>>(
        "ZEKIANXSet::GetCaptures", kBracket, [](auto& set, auto& out) { return set.GetCaptures(out.value.Out()); }),
    OperationOf<ZEKIANXSet, Handed<IUnknown>>("ZEKIANXSet::GetObjectAt49", From{.set = AnnotatingAProduct},
                                              [](auto& set, auto& out) { return set.GetObjectAt49(out.value.Out()); }),

    OperationOf<ZEKINOLSet, Split>("ZEKINOLSet::SplitComponentsByInterface", kBracket,
                                   [](auto& set, Split& out) {
                                     // The interface id decides the split: components that answer
                                     // to ZEKIANXToleranceZone go to the first list and the rest
                                     // to the second. Show prints the two in that order.
                                     return set.SplitComponentsByInterface(
                                         out.answering.InOut(), ZEKIANXToleranceZone::kIID, out.others.InOut());
                                   }),
    OperationOf<ZEKINOLSet, HandedList<ZEKIANXList>>(
        "ZEKINOLSet::GetComponents", kBracket,
        [](auto& set, auto& out) { return set.GetComponents(out.value.Out(), 0); }),
    OperationOf<ZEKINOLSet, HandedList<ZEKIANXList>>(
        "ZEKINOLSet::GetComponents, without a mode", kBracket,
        [](auto& set, auto& out) { return set.GetComponents(out.value.Out()); }),
    OperationOf<ZEKINOLSet, HandedList<ZEKIANXGeometryList>>(
        "ZEKINOLSet::GetGeometries", kBracket,
        [](auto& set, auto& out) { return set.GetGeometries(out.value.Out(), 0); }),
    OperationOf<ZEKINOLSet, HandedList<ZEKIANXAttributeList>>(
        "ZEKINOLSet::GetAttributes", kBracket, [](auto& set, auto& out) { return set.GetAttributes(out.value.Out()); }),
    OperationOf<ZEKINOLSet, Given<ZEKITTRSList>>(
        "ZEKINOLSet::GetTTRSList", kBracket,
        [](auto& set, auto& out) { return set.GetTTRSList(out.value.InOut(), 0); }),
    OperationOf<ZEKINOLSet, Given<ZEKITTRSList>>(
        "ZEKINOLSet::GetTTRSList, without a mode", kBracket,
        [](auto& set, auto& out) { return set.GetTTRSList(out.value.InOut()); }),
    OperationOf<ZEKINOLSet, Wide>("ZEKINOLSet::GetParentStandard", kBracket,
                                  [](auto& set, Wide& out) { return set.GetParentStandard(out.value.Out()); }),
    OperationOf<ZEKINOLSet, Wide>("ZEKINOLSet::GetStandard", kBracket,
                                  [](auto& set, Wide& out) { return set.GetStandard(out.value.Out()); }),
    OperationOf<ZEKINOLSet, HandedList<ZEKIANXViewList>>(
        "ZEKINOLSet::GetViews", kBracket, [](auto& set, auto& out) { return set.GetViews(out.value.Out(), 0); }),
    OperationOf<ZEKINOLSet, HandedList<ZEKIANXViewList>>(
        "ZEKINOLSet::GetExtractionViews", kBracket,
        [](auto& set, auto& out) { return set.GetExtractionViews(out.value.Out()); }),
    OperationOf<ZEKINOLSet, Handed<IUnknown>>("ZEKINOLSet::GetCurrentView", From{.set = BracketSeenFromTop},
                                              [](auto& set, auto& out) { return set.GetCurrentView(out.value.Out()); }),
    OperationOf<ZEKINOLSet>(
        "ZEKINOLSet::SetCurrentView", kBracket,
        [](ZEKINOLSet& set, Nothing&) { return set.SetCurrentView(TopViewOf(&set), 1); }, S_OK,
        [](ZEKINOLSet& set) { return CurrentViewOf(set); }),
    OperationOf<ZEKINOLSet, HandedList<ZEKINOLCaptureList>>(
        "ZEKINOLSet::GetCaptures", kBracket, [](auto& set, auto& out) { return set.GetCaptures(out.value.Out(), 0); }),
    OperationOf<ZEKINOLSet, Handed<IUnknown>>("ZEKINOLSet::GetObjectAt49", From{.set = AnnotatingAProduct},
                                              [](auto& set, auto& out) { return set.GetObjectAt49(out.value.Out()); }),
    OperationOf<ZEKINOLSet, Integer>("ZEKINOLSet::GetSetType", kBracket,
                                     [](auto& set, Integer& out) { return set.GetSetType(&out.value); }),
    OperationOf<ZEKINOLSet, Integer>(
        "ZEKINOLSet::GetValueAt36", kBracket, [](auto& set, Integer& out) { return set.GetValueAt36(&out.value); },
        E_FAIL),
    OperationOf<ZEKINOLSet, Standards>("ZEKINOLSet::GetReferenceStandards", kClipped,
                                       [](auto& set, Standards& out) { return set.GetReferenceStandards(out.value); }),
    OperationOf<ZEKINOLSet, Integer>("ZEKINOLSet::GetContextType", kBracket,
                                     [](auto& set, Integer& out) { return set.GetContextType(out.value); }),
    OperationOf<ZEKINOLSet>(
        "ZEKINOLSet::SetContextType", kBracket, [](ZEKINOLSet& set, Nothing&) { return set.SetContextType(2); }, S_OK,
        [](ZEKINOLSet& set) {
          // The start value cannot be mistaken for the 2 that the row sets. If GetContextType
          // writes nothing, the text is "-7"; after a successful change it is "2".
          int type = -7;
          set.GetContextType(type);
          return std::to_string(type);
        }),
    OperationOf<ZEKINOLSet, Text>(
        "ZEKINOLSet::GetShiftTolZoneThumbnailImageName", kBracket,
        [](auto& set, Text& out) { return set.GetShiftTolZoneThumbnailImageName(out.value); }, S_FALSE),
    OperationOf<ZEKINOLSet>("ZEKINOLSet::GetValueAt70", kBracket,
                            [](ZEKINOLSet& set, Nothing&) { return set.GetValueAt70(); }),
    OperationOf<ZEKINOLSet, Flag>("ZEKINOLSet::GetUncutSupport", kBracket,
                                  [](auto& set, Flag& out) { return set.GetUncutSupport(out.value); }),
    OperationOf<ZEKINOLSemanticStandards, Standards>(
        "ZEKINOLSemanticStandards::GetReferenceStandards", kClipped,
        [](auto& set, Standards& out) { return set.GetReferenceStandards(out.value); }),
    OperationOf<ZEKINOLTechnoAttributesProvider, Root>(
        "ZEKINOLTechnoAttributesProvider::GetTechnoAttributes", kBracket,
        [](auto& set, Root& out) { return set.GetTechnoAttributes(out.value); }),
};
ZEK_OPERATION_ROADS(StructureSets, kSets)

const std::vector<RoadCase> kViews = {
    OperationOf<ZEKIANXView, Handed<ZEKIANXSet>>("ZEKIANXView::GetSet", kTop,
                                                 [](auto& view, auto& out) { return view.GetSet(out.value.Out()); }),
    OperationOf<ZEKIANXView, Given<ZEKIANXList>>(
        "ZEKIANXView::GetComponents", kTop,
        [](auto& view, auto& out) { return view.GetComponents(out.value.InOut()); }),
    OperationOf<ZEKIANXView, Given<ZEKIANXList>>(
        "ZEKIANXView::GetComponents, of a section", kSection,
        [](auto& view, auto& out) { return view.GetComponents(out.value.InOut()); }),
    OperationOf<ZEKIANXView, Flag>("ZEKIANXView::IsCurrentView", From{.set = BracketSeenFromTop, .object = "Top"},
                                   [](auto& view, Flag& out) { return view.IsCurrentView(&out.value); }),
    OperationOf<ZEKIANXView, MadePlane>("ZEKIANXView::GetViewPlane", kSection,
                                        [](auto& view, MadePlane& out) { return view.GetViewPlane(&out.value); }),
    OperationOf<ZEKIANXView, Integer>("ZEKIANXView::GetViewType", kSection,
                                      [](auto& view, Integer& out) { return view.GetViewType(&out.value); }),
    OperationOf<ZEKIANXView, Box>("ZEKIANXView::Get2DBox", kTop,
                                  [](auto& view, Box& out) { return view.Get2DBox(out.lower, out.upper); }),
    OperationOf<ZEKIANXExtractionView, Given<ZEKIANXViewList>>(
        "ZEKIANXExtractionView::GetViews", kSection,
        [](auto& view, auto& out) { return view.GetViews(out.value.InOut()); }),
    OperationOf<ZEKIANXExtractionView, Flag>(
        "ZEKIANXExtractionView::GetSectionFlag", kSection,
        [](auto& view, Flag& out) { return view.GetSectionFlag(&out.value, nullptr, nullptr); }),
    OperationOf<ZEKIANXExtractionView, Section>(
        "ZEKIANXExtractionView::GetSectionPlaneAndProfile", kSection,
        [](auto& view, Section& out) { return view.GetSectionPlaneAndProfile(&out.flag, &out.points, &out.plane); }),
    OperationOf<ZEKINOLClippingView, Clipping>(
        "ZEKINOLClippingView::GetClippingData", From{.set = ClippedBracket, .object = "Top"},
        [](auto& view, Clipping& out) {
          // The source is the clipped bracket, since the plain one gets no clipping from this
          // file. The four outputs are filled separately, and each has a start value that shows if
          // it was passed over.
          return view.GetClippingData(out.circular, out.points, out.radius, out.plane);
        }),
};
ZEK_OPERATION_ROADS(StructureViews, kViews)

}  // namespace
