// The operations of light texts, notes, default annotations, feature relations, groups, validity, failures and the
// model handler, with each allocation of the call failing in turn.

#include <memory>

#include "interfaces/annotation.h"
#include "interfaces/dimension.h"
#include "interfaces/failure.h"
#include "interfaces/light_annotation.h"
#include "interfaces/text.h"
#include "interfaces/visualisation.h"
#include "platform/visu/path.h"
#include "platform/visu/shown_object.h"
#include "tests/heap/annotation_rows.h"

namespace {

/// A row on an object that no set holds: `make` gives it, with whatever must live as long as it does.
template <class Interface, class Outputs = Nothing, class Make, class Call>
RoadCase OperationOn(std::string operation, Make make, Call call, HRESULT answers = S_OK,
                     std::function<std::string(Interface&)> shows = {}) {
  // Adds a second reference to the road, so that, for example, the set behind the annotation from
  // Published stays referenced for as long as the road exists.
  struct Kept : OperationRoad<Interface, Outputs> {
    ZEKBaseUnknown_var keeps;
  };
  // The row holds a factory instead of an object, so each road starts from a newly made object
  // that no earlier road has changed. The lambda copies make, call and shows because it outlives
  // this call.
  return {std::move(operation),
          [make, call, shows]() -> std::unique_ptr<Road> {
            auto road = std::make_unique<Kept>();
            const auto [object, keeps] = make();
            // The made object arrives as a plain ZEKBaseUnknown_var and is converted to the
            // interface under test here, so an object without that interface leaves this member
            // empty.
            road->object = object;
            road->keeps = keeps;
            // ADD_FAILURE records the failure but does not return, so a road with an empty object
            // is still handed back. The message names the interface, since the operation itself
            // has not run yet.
            if (!road->object) ADD_FAILURE() << Interface::kName << " is not answered";
            road->call = call;
            // Empty for rows that pass no reader. A row needs one when its call changes the object
            // and the output parameter cannot show that change.
            road->shows = shows;
            return road;
          },
          answers, Allocations::Any};
}

/// What a representation instance is, for its model handler.
class RepresentationInstance : public ZEKObject {
 public:
  // The class implements no handler methods itself. The conversion to ZEKIANXLightModelHandler in
  // Representation relies on the metaclass found under this name, so changing the string changes
  // what an instance can answer.
  ZEKMetaClass* GetMetaObject() const override { return qrv::internal::fct_FindMetaObject("QWDMemKSMRepInstance"); }
};

std::pair<ZEKBaseUnknown_var, ZEKBaseUnknown_var> Representation() {
  const Ref<RepresentationInstance> representation = Make<RepresentationInstance>();
  // The handler gets a set before the road starts, so that the SetLightSet(nullptr) row has
  // something to replace and the GetLightSet row has something to hand out.
  ZEKIANXLightModelHandler_var(representation)->SetLightSet(NewLightSet());
  // The representation is its own keeper: the road converts the first reference to the handler
  // interface, while the second keeps hold of the representation as such.
  return {ZEKBaseUnknown_var(representation), ZEKBaseUnknown_var(representation)};
}

std::pair<ZEKBaseUnknown_var, ZEKBaseUnknown_var> Failure() {
  // The component starts with criticity 2 and a short description. The setter rows write 3 and
  // kLongText, so the text they show tells an unchanged component from a changed one. It belongs
  // to no set, hence the empty keeper.
  const auto failure = CreateComponent<ZEKI3VKFailureComponent>("ZEKE3VKLightFailureComponent");
  failure->SetCriticity(2);
  failure->SetDescription("No datum");
  return {ZEKBaseUnknown_var(failure), {}};
}

/// An annotation of the bracket that was given two failures.
std::pair<ZEKBaseUnknown_var, ZEKBaseUnknown_var> Published() {
  const ZEKIANXLightSet_var set = LightBracket();
  const ZEKBaseUnknown_var annotation = Find(set, "Datum A");
  // Two different criticities let Failures::Show tell the components apart and show the order in
  // which they are listed; with equal ones a swapped or repeated component would look the same.
  for (const int criticity : {1, 2}) {
    const auto failure = CreateComponent<ZEKI3VKFailureComponent>("ZEKE3VKLightFailureComponent");
    failure->SetCriticity(criticity);
    ZEKI3QRFailurePublisher_var(annotation)->AddFailureComponent(failure);
  }
  // The set goes along as the keeper, because the local variable that holds it ends with this
  // function.
  return {annotation, ZEKBaseUnknown_var(set)};
}

/// A failure component for a publisher to take.
struct NewFailure {
  // The component is created together with the output object and not inside the row's call, so the
  // lambda does nothing but hand it to the publisher.
  ZEKI3VKFailureComponent_var value = CreateComponent<ZEKI3VKFailureComponent>("ZEKE3VKLightFailureComponent");
  // The component is an input, so there is nothing to show here. What the call did is read from
  // the publisher by FailuresOf.
  std::string Show() const { return ""; }
};

// Gives just the number of components as text, read through ZEKI3QRFailurePublisher. The rows for
// ZEKIANXLightFailurePublisher use it too, so what was added through one interface is counted
// through the other.
std::string FailuresOf(ZEKBaseUnknown* annotation) {
  ZEKListValZEKI3VKFailureComponent_var failures;
  ZEKI3QRFailurePublisher_var(annotation)->GetFailureComponents(failures);
  return std::to_string(failures.Size());
}

/// The failures that a publisher hands out, into a list of the caller's that holds one.
struct Failures {
  // The list starts with one null entry, so an untouched list shows as "1:-1;". This tells a call
  // that left the list alone from one that emptied it, which would show "0:".
  ZEKListValZEKI3VKFailureComponent_var value{ZEKI3VKFailureComponent_var()};
  std::string Show() const {
    std::string shown = std::to_string(value.Size()) + ":";
    for (const auto& failure : value) {
      // A null entry keeps -1, which sets it apart from the criticities 1 to 3 that the functions
      // and rows here use.
      int criticity = -1;
      if (failure) failure->GetCriticity(criticity);
      shown += std::to_string(criticity) + ";";
    }
    return shown;
  }
};

/// An identifier handed out through a pointer.
struct Identifier {
  // Starts at a real identifier instead of null, so that a call that clears the pointer, shown as
  // "none", differs from one that never wrote to it. The pointer is borrowed and must not be
  // deleted.
  const IID* value = &ZEKIANXText::kIID;
  std::string Show() const { return value != nullptr ? std::to_string(value->Data1) : "none"; }
};

/// The identifiers of a list that the caller deletes.
struct Identifiers {
  // A count of -7 marks an output that the call did not write: it shows as "-7:", whereas an empty
  // result shows as "0:". Being negative, it also keeps the loop in Show from running.
  int count = -7;
  const IID** value = nullptr;
  Identifiers() = default;
  // The array is owned through a raw pointer, so a copy would make two destructors delete the same
  // memory.
  Identifiers(const Identifiers&) = delete;
  // Takes nothing over from its argument. It frees the array held here and restores the starting
  // state, so assigning a default-constructed value resets the output for another call.
  Identifiers& operator=(Identifiers&&) noexcept {
    // The member is set to null in the same step as the array is given up, so the destructor does
    // not delete it a second time.
    delete[] std::exchange(value, nullptr);
    count = -7;
    return *this;
  }
  ~Identifiers() { delete[] value; }
  std::string Show() const {
    std::string shown = std::to_string(count) + ":";
    // Elements are read only when there is an array, so a count that was written without one does
    // not lead to a null access. Just the first field of each identifier is shown, which keeps the
    // text short.
    for (int at = 0; value != nullptr && at < count; ++at) shown += std::to_string(value[at]->Data1) + ";";
    return shown;
  }
};

/// The paths of the geometries that a default annotation stands for; room for them is made before the call, so that
/// the collector takes each without allocating.
struct Paths : Object<ZEKPathCollector> {
  // Takes a reference to the path, so that it can still be shown after the call has ended. The
  // flag is not recorded, and a difference in it would therefore not appear in the shown text.
  HRESULT Add(ZEKPathElement* path, int flag) override {
    taken.push_back(Ref<ZEKPathElement>(path));
    return S_OK;
  }
  std::vector<Ref<ZEKPathElement>> taken;
};
struct CollectedPaths {
  Ref<Paths> value = Make<Paths>();
  // Room for sixteen paths is more than the five faces of the shown product need. A seventeenth
  // path would make the vector grow inside the call, and that allocation would be counted as one
  // of the operation's own.
  CollectedPaths() { value->taken.reserve(16); }
  std::string Show() const {
    std::string shown;
    for (const Ref<ZEKPathElement>& path : value->taken) {
      // A comma ends each id and a semicolon each path, so one path with the ids 1 and 2 shows as
      // "1,2,;" and two paths of one id each as "1,;2,;".
      for (const int id : path->GetIds()) shown += std::to_string(id) + ",";
      shown += ";";
    }
    return shown;
  }
};

/// A product with two skins, the second inside a shell, whose faces end in their measurable type. It outlives every
/// set that annotates it.
ZEKShownObject& ShownProduct() {
  // Built on the first call and shared by the later ones. The pointer is never deleted, which lets
  // a set keep a plain pointer to the product without regard to the order in which objects are
  // destroyed.
  static ZEKShownObject* const product = [] {
    const auto add_skin = [](ZEKShownObject& parent, int id, std::initializer_list<int> faces) -> ZEKShownObject& {
      const auto skin = Make<ZEKSurfacicRep>();
      // The last digit of the face number becomes the type and the whole number the id: 111 gives
      // type 1 and id 111. Of the five faces, 101, 111 and 311 thus have type 1, and 102 and 312
      // have type 2.
      for (const int face : faces) skin->AddPrimitive(Make<ZEKVisMeasurableGP>(face % 10, face));
      return parent.AddChild(Make<ZEKShownObject>(id, skin));
    };
    // Detach gives up the reference to the root, object 1, so that it is not released at the end
    // of the statement. AddChild hands back the child, so shown is object 2 and the root stays
    // above it.
    ZEKShownObject& shown = Make<ZEKShownObject>(1).Detach()->AddChild(Make<ZEKShownObject>(2));
    add_skin(shown, 10, {101, 102, 111});
    // The inner call runs first and adds object 30, whose skin has no faces; its result becomes
    // the parent of 31. A search has to go one level deeper here than for object 10.
    add_skin(add_skin(shown, 30, {}), 31, {311, 312});
    return &shown;
  }();
  return *product;
}

/// A default annotation of the faces of the first measurable type, in a set that annotates the shown product.
const From kDefaultOfFaces = {
    .set =
        [] {
          ZEKIANXLightSet_var set = WrittenSet({{TypeCode::kFlatness, " ", "", "Def='11'"}}, "a1").set();
          // The host holds the address of the product. ShownProduct returns the same lasting
          // object each time, so the address stays valid for each set that is built. The host is
          // attached here because WrittenSet describes annotations alone.
          SetLightSetHost(set, {.product = &ShownProduct()});
          return set;
        },
    .object = "a1"};

/// An annotation of another kernel, which names the text "a2" of its set as its associated text.
class ForeignAnnotation : public Object<ZEKIANXLight, ZEKIANXLightAnnotation> {
 public:
  // Takes the set by value and moves it in, so the annotation holds its own reference and can hand
  // the set out in GetLightSet.
  explicit ForeignAnnotation(ZEKIANXLightSet_var set) : set_(std::move(set)) {}
  // The class has no associated-text operations of its own. The row asks it for
  // ZEKIANXAssociatedTextVisu, which has to come from the metaclass of this name.
  ZEKMetaClass* GetMetaObject() const override { return qrv::internal::fct_FindMetaObject("ZEKANXLightANX"); }
  HRESULT GetType(unsigned short* code) override { return Give(TypeCode::kLinearDimension, code); }
  HRESULT GetLightSet(ZEKIANXLightSet** set) override { return GiveInterface(set_, set); }
  // Must match the position of the wanted text in NamingAText, where the second annotation is
  // "a2". Reordering the list there without changing this number would name another text.
  HRESULT GetAssociatedTextId(int* id) override { return Give(2, id); }

 private:
  ZEKIANXLightSet_var set_;
};

std::pair<ZEKBaseUnknown_var, ZEKBaseUnknown_var> NamingAText() {
  // The wanted text comes second, behind one with different content. Code that took the first text
  // of the set, and not the one with id 2, would hand out "Other" in place of "Nominal".
  const ZEKIANXLightSet_var set = WrittenSet({{TypeCode::kText, "Other"}, {TypeCode::kText, "Nominal"}}, "a2").set();
  return {ZEKBaseUnknown_var(Make<ForeignAnnotation>(set)), ZEKBaseUnknown_var(set)};
}

/// The bracket, whose hole diameter was given a text content.
const From kHoleDiameterWithContent = {
    .set =
        [] {
          ZEKIANXLightSet_var set = LightBracket();
          // The result of Find is used without a check, so the bracket must contain an object of
          // this name that answers ZEKIANXSetTextContent. The content is set here, outside the
          // row's call, so that the getter row has something to read.
          Find<ZEKIANXSetTextContent>(set, "Hole diameter")->SetTextContent(ZEKUnicodeString("10 H7 through"));
          return set;
        },
    .object = "Hole diameter"};

using enum TypeCode::Value;

// Made before any walk, so that a setter's row counts the call's allocations alone.
const ZEKUnicodeString kLongText("a text of more than a few characters, so that it takes memory of its own");

// No set is given here or in the three definitions below, so the default that From declares for it
// applies. The names must match objects in that set.
const From kEdgeNote{.object = "Edge note"};
const From kBoreFinish{.object = "Bore finish"};
const From kHoleDiameter{.object = "Hole diameter"};
const From kHolePosition{.object = "Hole position"};
// Serves as the base of kNoaWithLinks, which calls set() on it. Both therefore describe the same
// annotation and differ only in whether its links have been read.
const From kNoaOnly = WrittenSet({{kNoa, "N#x&own#x&u1#x&u2#x&;after"}}, "a1");
// Its links are read once before the walk: what the first reading does when memory runs out is the links' own road.
const From kNoaWithLinks = {.set =
                                [] {
                                  ZEKIANXLightSet_var set = kNoaOnly.set();
                                  int count = 0;
                                  // The count itself is thrown away; the call is made for the
                                  // reading of the links that it brings about. It has to come
                                  // before the set is returned, because the road starts from the
                                  // set in that state.
                                  ZEKINOLNoa_var(Find(set, "a1"))->GetURLCount(&count);
                                  return set;
                                },
                            .object = "a1"};
const From kFlagNoteWithLink = WrittenSet({{kFlagNote, "Flag#x&own"}}, "a1");
// The attribute names its text by id: 2 is the second annotation, "Nominal". The row runs on the
// dimension "a1", so it starts from the annotation that refers to the text and not from the text.
const From kWithAssociatedText =
    WrittenSet({{kLinearDimension, " ", "", "AssociatedText='2'"}, {kText, "Nominal"}}, "a1");
// The row on this text expects S_FALSE, not S_OK. The flag that the call writes is shown
// separately through its output, so both the answer and the value are covered.
const From kConsumable = WrittenSet({{kText, " ", "", "Consumable='1'"}}, "a1");

// A row gives the operation's name, the object it runs on, the call and, where needed, the HRESULT
// it answers. The lambdas take the interface as auto, because its type is already fixed by the
// first template argument. A row with Nothing as output shows a change only through a reader
// passed at the end.
const std::vector<RoadCase> kTexts = {
    OperationOf<ZEKIANXText, Wide>("ZEKIANXText::GetText", kEdgeNote,
                                   [](auto& text, Wide& out) { return text.GetText(out.value.Out()); }),
    OperationOf<ZEKIANXFlagNote, Wide>("ZEKIANXFlagNote::GetText", kFlagNoteWithLink,
                                       [](auto& note, Wide& out) { return note.GetText(out.value.Out()); }),
    OperationOf<ZEKIANXFlagNote, Wide>("ZEKIANXFlagNote::GetURL", kFlagNoteWithLink,
                                       [](auto& note, Wide& out) { return note.GetURL(out.value.Out()); }),
    OperationOf<ZEKIANXNoa, Wide>("ZEKIANXNoa::GetTrailingText", kNoaWithLinks,
                                  [](auto& noa, Wide& out) { return noa.GetTrailingText(out.value.Out()); }),
    OperationOf<ZEKIANXNoa, Wide>("ZEKIANXNoa::GetText", kNoaWithLinks,
                                  [](auto& noa, Wide& out) { return noa.GetText(out.value.Out()); }),
    OperationOf<ZEKIANXNoa, Wide>("ZEKIANXNoa::GetURL", kNoaWithLinks,
                                  [](auto& noa, Wide& out) { return noa.GetURL(out.value.Out()); }),
    OperationOf<ZEKIANXNoa>(
        "ZEKIANXNoa::AddURL", kNoaWithLinks, [](auto& noa, Nothing&) { return noa.AddURL(L"https://example.com/x"); },
        S_OK,
        [](ZEKIANXNoa& noa) {
          int count = 0;
          // AddURL has no output, so its effect is read back as the number of links. The count
          // comes from ZEKINOLNoa although the link was added through ZEKIANXNoa, so the row also
          // covers that both see the same links.
          ZEKINOLNoa_var(&noa)->GetURLCount(&count);
          return std::to_string(count);
        }),
    OperationOf<ZEKINOLNoa, Wide>("ZEKINOLNoa::GetTrailingText", kNoaWithLinks,
                                  [](auto& noa, Wide& out) { return noa.GetTrailingText(out.value.Out()); }),
    OperationOf<ZEKINOLNoa, Wide>("ZEKINOLNoa::GetText", kNoaWithLinks,
                                  [](auto& noa, Wide& out) { return noa.GetText(out.value.Out()); }),
    OperationOf<ZEKINOLNoa, Wide>("ZEKINOLNoa::GetURL", kNoaWithLinks,
                                  [](auto& noa, Wide& out) { return noa.GetURL(out.value.Out()); }),
    OperationOf<ZEKINOLNoa, Integer>("ZEKINOLNoa::GetURLCount", kNoaWithLinks,
                                     [](auto& noa, Integer& out) { return noa.GetURLCount(&out.value); }),
    OperationOf<ZEKINOLNoa, Wide>("ZEKINOLNoa::GetURLAt", kNoaWithLinks,
                                  [](auto& noa, Wide& out) { return noa.GetURLAt(1, out.value.Out()); }),
    OperationOf<ZEKIANXRoughness, Integer>(
        "ZEKIANXRoughness::GetFirstInteger", kBoreFinish,
        [](auto& roughness, Integer& out) { return roughness.GetFirstInteger(&out.value); }),
    OperationOf<ZEKIANXRoughness, Integer>(
        "ZEKIANXRoughness::GetSecondInteger", kBoreFinish,
        [](auto& roughness, Integer& out) { return roughness.GetSecondInteger(&out.value); }),
    OperationOf<ZEKIANXRoughness, Wide>(
        "ZEKIANXRoughness::GetText", kBoreFinish,
        [](auto& roughness, Wide& out) { return roughness.GetText(0, out.value.Out()); }),
    OperationOf<ZEKIANXAssociatedTextVisu>(
        "ZEKIANXAssociatedTextVisu::Slot16", kWithAssociatedText,
        [](auto& visu, Nothing&) { return visu.Slot16(ZEKUnicodeString("text")); }, E_NOTIMPL),
    OperationOn<ZEKIANXAssociatedTextVisu, Handed<ZEKIANXText>>(
        "ZEKIANXAssociatedTextVisu::GetAssociatedText, named by another kernel", NamingAText,
        [](auto& visu, auto& out) { return visu.GetAssociatedText(out.value.Out()); }),
    OperationOf<ZEKINOLConsumable, Flag>(
        "ZEKINOLConsumable::GetConsumable", kConsumable,
        [](auto& text, Flag& out) { return text.GetConsumable(&out.value); }, S_FALSE),
};
ZEK_OPERATION_ROADS(AnnotationTexts, kTexts)

const From kDefault = WrittenSet({{kFlatness, " ", "", "Def='12'"}}, "a1");
// The dimension lists ids 3 and 2 in falling order, so a list sorted by id differs from one in the
// order written. The two texts have to follow the dimension, since they are the second and third
// annotations that the list names.
const From kFeatures = WrittenSet(
    {{kLinearDimension, " ", "<ComplementaryFeatures>3 2 </ComplementaryFeatures>"}, {kText}, {kText}}, "a1");
// Uses the same set function but starts at "a2", which the dimension names, so the relation is
// followed from the other end. This copies the function from kFeatures, which must therefore be
// defined above: the initialisers of one source file run in order.
const From kComplementary = {.set = kFeatures.set, .object = "a2"};
// The upper limit names two areas and the lower limit one. The uneven split lets the size of a
// list tell one limit from the other, and both from the three areas together. The ids 2 to 4 are
// the three areas that follow the dimension.
const From kSizeModifiers =
    WrittenSet({{kLinearDimension, " ",
                 "<SCSRestrictedArea><UpperLimit>4 3 </UpperLimit><LowerLimit>2 </LowerLimit></SCSRestrictedArea>"},
                {kRestrictedArea},
                {kRestrictedArea},
                {kRestrictedArea}},
               "a1");
// Both annotations carry the same list, and it includes the annotation itself. The ids are again
// in falling order, so the order of the components handed out can be seen.
const From kGroup = WrittenSet({{kText, " ", "<Grou>2 1 </Grou>"}, {kFlatness, " ", "<Grou>2 1 </Grou>"}}, "a1");
// The two associated annotations have different types, a text and a flatness, and are named as 3
// and then 2. Neither the type nor the position in the set gives the order that is written.
const From kSpecialText =
    WrittenSet({{kText, " ", "<AssociatedANXs>3 2 </AssociatedANXs>"}, {kFlatness}, {kText}}, "a1");
const From kWithSurfaces = WrittenSet({{kText, " ", "<TTRS>2 1 </TTRS>"}}, "a1");
const From kValid = WrittenSet({{kTruePosition, "0;0!1;1"}}, "a1");

// Default annotations and size modifiers are offered through a ZEKIANX and a ZEKINOL interface.
// The operations that both offer get a row for each on the same object, so a change to one must
// keep the other's row passing.
const std::vector<RoadCase> kRelations = {
    OperationOf<ZEKIANXDefaultAnnotation, Integer>(
        "ZEKIANXDefaultAnnotation::IsDefaultAnnotation", kDefault,
        [](auto& annotation, Integer& out) { return annotation.IsDefaultAnnotation(&out.value); }),
    OperationOf<ZEKIANXDefaultAnnotation, Integer>(
        "ZEKIANXDefaultAnnotation::GetDefaultAnnotationKind", kDefault,
        [](auto& annotation, Integer& out) { return annotation.GetDefaultAnnotationKind(&out.value); }),
    OperationOf<ZEKIANXDefaultAnnotation, CollectedPaths>(
        "ZEKIANXDefaultAnnotation::GetGeometryPaths", kDefaultOfFaces,
        [](auto& annotation, CollectedPaths& out) { return annotation.GetGeometryPaths(out.value.Get()); }),
    OperationOf<ZEKINOLDefaultAnnotation, Integer>(
        "ZEKINOLDefaultAnnotation::IsDefaultAnnotation", kDefault,
        [](auto& annotation, Integer& out) { return annotation.IsDefaultAnnotation(&out.value); }),
    OperationOf<ZEKINOLDefaultAnnotation, Integer>(
        "ZEKINOLDefaultAnnotation::GetDefaultAnnotationKind", kDefault,
        [](auto& annotation, Integer& out) { return annotation.GetDefaultAnnotationKind(&out.value); }),
    OperationOf<ZEKINOLDefaultAnnotation, CollectedPaths>(
        "ZEKINOLDefaultAnnotation::GetGeometryPaths", kDefaultOfFaces,
        [](auto& annotation, CollectedPaths& out) { return annotation.GetGeometryPaths(out.value.Get()); }),
    OperationOf<ZEKINOLComplementaryFeature, Handed<ZEKBaseUnknown>>(
        "ZEKINOLComplementaryFeature::GetPrincipalFeature", kComplementary,
        [](auto& feature, auto& out) { return feature.GetPrincipalFeature(out.value); }),
    OperationOf<ZEKINOLComplementaryFeature, Flag>("ZEKINOLComplementaryFeature::Slot17", kComplementary,
                                                   [](auto& feature, Flag& out) {
                                                     // Slot17 answers a value and no HRESULT, so the
                                                     // value goes to the output and the lambda reports
                                                     // S_OK by itself. Any effect of a failed allocation
                                                     // can then be seen only in the flag.
                                                     out.value = feature.Slot17();
                                                     return S_OK;
                                                   }),
    OperationOf<ZEKINOLComplementaryFeature>("ZEKINOLComplementaryFeature::HasPrincipalFeature", kComplementary,
                                             [](auto& feature, Nothing&) {
                                               // A call that answers a flag answers false when memory ran out.
                                               return feature.HasPrincipalFeature() ? S_OK : E_OUTOFMEMORY;
                                             }),
    OperationOf<ZEKINOLPrincipalFeature, Objects>(
        "ZEKINOLPrincipalFeature::GetComplementaryFeatures", kFeatures,
        [](auto& feature, Objects& out) { return feature.GetComplementaryFeatures(out.value); }),
    OperationOf<ZEKINOLPrincipalFeature, Flag>("ZEKINOLPrincipalFeature::Slot18", kFeatures,
                                               [](auto& feature, Flag& out) {
                                                 // Handled as Slot17 is: the answer goes to the
                                                 // output and S_OK is fixed. Returning the answer
                                                 // itself would make the row read a flag as an
                                                 // HRESULT, where both 0 and 1 count as success.
                                                 out.value = feature.Slot18();
                                                 return S_OK;
                                               }),
    OperationOf<ZEKINOLPrincipalFeature, Flag>("ZEKINOLPrincipalFeature::Slot19", kFeatures,
                                               [](auto& feature, Flag& out) {
                                                 out.value = feature.Slot19();
                                                 return S_OK;
                                               }),
    OperationOf<ZEKINOLPrincipalFeature>("ZEKINOLPrincipalFeature::HasComplementaryFeatures", kFeatures,
                                         [](auto& feature, Nothing&) {
                                           // A call that answers a flag answers false when memory ran out.
                                           return feature.HasComplementaryFeatures() ? S_OK : E_OUTOFMEMORY;
                                         }),
    OperationOf<ZEKINOLISOSizesModifiers, Objects>(
        "ZEKINOLISOSizesModifiers::GetModifiers", kSizeModifiers,
        [](auto& dimension, Objects& out) { return dimension.GetModifiers(1, out.value); }),
    OperationOf<ZEKIANXISOSizesModifiers, Objects>(
        "ZEKIANXISOSizesModifiers::GetModifiers", kSizeModifiers,
        [](auto& dimension, Objects& out) { return dimension.GetModifiers(1, out.value); }),
    OperationOf<ZEKIANXISOSizesModifiers, Objects>(
        "ZEKIANXISOSizesModifiers::GetAllModifiers", kSizeModifiers,
        [](auto& dimension, Objects& out) { return dimension.GetAllModifiers(out.value); }),
    OperationOf<ZEKIANXISOSizesModifiers, Objects>(
        "ZEKIANXISOSizesModifiers::GetAllModifiersAt24", kSizeModifiers,
        [](auto& dimension, Objects& out) { return dimension.GetAllModifiersAt24(out.value); }),
    OperationOf<ZEKIANXOrderGroup, HandedList<ZEKIANXList>>(
        "ZEKIANXOrderGroup::GetGroupComponents", kGroup,
        [](auto& annotation, auto& out) { return annotation.GetGroupComponents(out.value.Out()); }),
    OperationOf<ZEKIANXSpecialText, CallersList<>>(
        "ZEKIANXSpecialText::GetAssociatedComponents", kSpecialText,
        [](auto& text, auto& out) { return text.GetAssociatedComponents(out.value.InOut()); }),
    OperationOf<ZEKIANXSpecialText>("ZEKIANXSpecialText::HasAssociatedComponents", kSpecialText,
                                    [](auto& text, Nothing&) {
                                      // A call that answers a flag answers false when memory ran out.
                                      return text.HasAssociatedComponents() ? S_OK : E_OUTOFMEMORY;
                                    }),
    OperationOf<ZEKIANXSemanticValidity, Identifier>(
        "ZEKIANXSemanticValidity::GetType", kValid,
        [](auto& validity, Identifier& out) { return validity.GetType(&out.value); }),
    OperationOf<ZEKIANXSemanticValidity, Identifier>(
        "ZEKIANXSemanticValidity::GetSuperType", kValid,
        [](auto& validity, Identifier& out) { return validity.GetSuperType(&out.value); }),
    OperationOf<ZEKIANXSemanticValidity, Identifiers>(
        "ZEKIANXSemanticValidity::GetValidInterfaces", kValid,
        [](auto& validity, Identifiers& out) { return validity.GetValidInterfaces(&out.count, &out.value); }),
    OperationOf<ZEKIANXSemanticValidity, Integer>(
        "ZEKIANXSemanticValidity::GetStatus", kValid,
        [](auto& validity, Integer& out) { return validity.GetStatus(&out.value); }),
};
ZEK_OPERATION_ROADS(AnnotationRelations, kRelations)

/// A TTRS list of the caller's, which holds a TTRS of the bracket's already: a list that cannot take an element out.
struct CallersTTRS {
  // Must stay above value: members are initialised in the order of their declaration, and the list
  // is filled with an object found in this set. It also keeps the bracket referenced for as long
  // as the list is in use.
  ZEKIANXLightSet_var held = LightBracket();
  // The list starts with "Base" and is passed through InOut, so the call receives it instead of an
  // empty pointer. The row expects E_FAIL, and the names shown afterwards tell what the refused
  // call did to the caller's list.
  Var<ZEKITTRSList> value = ListOf<ZEKITTRSList>({Find(held, "Base")});
  std::string Show() const { return NamesOf(value.Get()); }
};

// The link rows run on "Edge note", where GetURL and AddURL are expected to answer E_FAIL while
// GetURLCount and GetURLAt have rows of their own. Calls through ZEKIANX thus differ from the note
// interfaces in kTexts, where AddURL succeeds.
const std::vector<RoadCase> kComponents = {
    OperationOf<ZEKIANX, HandedList<ZEKITTRSList>>(
        "ZEKIANX::GetTTRSList on ZEKEANXLightModel", kWithSurfaces,
        [](auto& annotation, auto& out) { return annotation.GetTTRSList(out.value.Out()); }),
    OperationOf<ZEKIANX, CallersTTRS>(
        "ZEKIANX::GetTTRSList on ZEKEANXLightModel, into a list of the caller's", kWithSurfaces,
        [](auto& annotation, auto& out) { return annotation.GetTTRSList(out.value.InOut()); }, E_FAIL),
    OperationOf<ZEKIANX, Handed<ZEKIANXSet>>(
        "ZEKIANX::GetSet on ZEKEANXLightModel", kHolePosition,
        [](auto& annotation, auto& out) { return annotation.GetSet(out.value.Out()); }),
    OperationOf<ZEKIANX, Text>(
        "ZEKIANX::GetURL on ZEKEANXLightModel", kEdgeNote,
        [](auto& annotation, Text& out) { return annotation.GetURL(out.value); }, E_FAIL),
    OperationOf<ZEKIANX, Integer>("ZEKIANX::GetURLCount on ZEKEANXLightModel", kEdgeNote,
                                  [](auto& annotation, Integer& out) { return annotation.GetURLCount(&out.value); }),
    OperationOf<ZEKIANX, Wide>("ZEKIANX::GetURLAt on ZEKEANXLightModel", kEdgeNote,
                               [](auto& annotation, Wide& out) { return annotation.GetURLAt(1, out.value.Out()); }),
    OperationOf<ZEKIANX>(
        "ZEKIANX::AddURL on ZEKEANXLightModel", kEdgeNote,
        [](auto& annotation, Nothing&) { return annotation.AddURL(L"https://example.com/y"); }, E_FAIL,
        [](ZEKIANX& annotation) {
          // The call is expected to fail, so the count shows whether the refused link was added
          // all the same. It starts at 0, which is also what shows if GetURLCount writes nothing.
          int count = 0;
          annotation.GetURLCount(&count);
          return std::to_string(count);
        }),
    OperationOf<ZEKIANXTextContent, Text>(
        "ZEKIANXTextContent::GetTextContent", kHoleDiameterWithContent,
        [](auto& annotation, Text& out) { return annotation.GetTextContent(out.value); }),
    OperationOf<ZEKIANXSetTextContent>(
        "ZEKIANXSetTextContent::SetTextContent", kHoleDiameter,
        [](auto& annotation, Nothing&) { return annotation.SetTextContent(kLongText); }, S_OK,
        [](ZEKIANXSetTextContent& annotation) {
          // The setter's interface is converted to ZEKIANXTextContent to read the text back. The
          // whole text is shown, so a content that was cut short or left as it was differs from
          // kLongText.
          ZEKUnicodeString text;
          ZEKIANXTextContent_var(&annotation)->GetTextContent(text);
          return text.ToUtf8();
        }),
    OperationOn<ZEKIANXLightModelHandler>(
        "ZEKIANXLightModelHandler::SetLightSet", Representation,
        [](auto& handler, Nothing&) { return handler.SetLightSet(nullptr); }, S_OK,
        [](ZEKIANXLightModelHandler& handler) {
          // The shown number is the HRESULT, with 0 for S_OK, and not the address of the set: each
          // road makes its own set, so addresses could differ between roads. The variable is there
          // to receive and release whatever is handed out.
          IUnknown_var set;
          return std::to_string(handler.GetLightSet(set.Out()));
        }),
    OperationOn<ZEKIANXLightModelHandler, Handed<IUnknown>>(
        "ZEKIANXLightModelHandler::GetLightSet", Representation,
        [](auto& handler, auto& out) { return handler.GetLightSet(out.value.Out()); }),
    OperationOn<ZEKIANXLightModelHandler>(
        "ZEKIANXLightModelHandler::Slot20", Representation,
        [](auto& handler, Nothing&) {
          // The call gets two valid addresses although E_NOTIMPL is expected. The values are not
          // shown, so this row checks the answer alone.
          int first = 0, second = 0;
          return handler.Slot20(&first, &second);
        },
        E_NOTIMPL),
};
ZEK_OPERATION_ROADS(AnnotationComponents, kComponents)

const std::vector<RoadCase> kFailures = {
    OperationOn<ZEKI3QRFailurePublisher, NewFailure>(
        "ZEKI3QRFailurePublisher::AddFailureComponent", Published,
        [](auto& publisher, NewFailure& out) { return publisher.AddFailureComponent(out.value); }, S_OK,
        [](ZEKI3QRFailurePublisher& publisher) { return FailuresOf(&publisher); }),
    OperationOn<ZEKI3QRFailurePublisher, Failures>(
        "ZEKI3QRFailurePublisher::GetFailureComponents", Published,
        [](auto& publisher, Failures& out) { return publisher.GetFailureComponents(out.value); }),
    OperationOn<ZEKIANXLightFailurePublisher, NewFailure>(
        "ZEKIANXLightFailurePublisher::AddFailureComponent", Published,
        [](auto& publisher, NewFailure& out) { return publisher.AddFailureComponent(ZEKBaseUnknown_var(out.value)); },
        S_OK, [](ZEKIANXLightFailurePublisher& publisher) { return FailuresOf(&publisher); }),
    OperationOn<ZEKI3VKFailureComponent>(
        "ZEKI3VKFailureComponent::SetCriticity", Failure,
        [](auto& failure, Nothing&) { return failure.SetCriticity(3); }, S_OK,
        [](ZEKI3VKFailureComponent& failure) {
          // Failure starts the component at 2 and the call sets 3. The text is thus "3" after a
          // change, "2" if the component was left alone and "0" if the getter wrote nothing.
          int criticity = 0;
          failure.GetCriticity(criticity);
          return std::to_string(criticity);
        }),
    OperationOn<ZEKI3VKFailureComponent, Integer>(
        "ZEKI3VKFailureComponent::GetCriticity", Failure,
        [](auto& failure, Integer& out) { return failure.GetCriticity(out.value); }),
    OperationOn<ZEKI3VKFailureComponent>(
        "ZEKI3VKFailureComponent::SetDescription", Failure,
        [](auto& failure, Nothing&) { return failure.SetDescription(kLongText); }, S_OK,
        [](ZEKI3VKFailureComponent& failure) {
          // The component starts with "No datum" and the call writes kLongText, so the whole text
          // shows whether a call that failed kept the old description, lost it or stored a part.
          // An empty text is also what a getter that writes nothing leaves here.
          ZEKUnicodeString text;
          failure.GetDescription(text);
          return text.ToUtf8();
        }),
    OperationOn<ZEKI3VKFailureComponent, Text>(
        "ZEKI3VKFailureComponent::GetDescription", Failure,
        [](auto& failure, Text& out) { return failure.GetDescription(out.value); }),
    OperationOn<ZEKI3VKFailureComponent, Flag>("ZEKI3VKFailureComponent::IsSameFailure", Failure,
                                               [](auto& failure, Flag& out) {
                                                 // The component is compared with itself, so one
                                                 // object is enough for the row. The answer is a
                                                 // plain value, which goes to the output while the
                                                 // lambda reports S_OK.
                                                 out.value = failure.IsSameFailure(&failure);
                                                 return S_OK;
                                               }),
    OperationOn<ZEKIANXLightFailureComponent>(
        "ZEKIANXLightFailureComponent::SetCode", Failure, [](auto& failure, Nothing&) { return failure.SetCode(4); },
        S_OK,
        [](ZEKIANXLightFailureComponent& failure) {
          // Failure sets a criticity and a description but no code, so this row starts from
          // whatever code a new component has and shows "4" once the call has taken effect. The
          // object is the same kind of component, reached through ZEKIANXLightFailureComponent.
          int code = 0;
          failure.GetCode(code);
          return std::to_string(code);
        }),
    OperationOn<ZEKIANXLightFailureComponent, Integer>(
        "ZEKIANXLightFailureComponent::GetCode", Failure,
        [](auto& failure, Integer& out) { return failure.GetCode(out.value); }),
    OperationOn<ZEKIANXLightFailureComponent>(
        "ZEKIANXLightFailureComponent::SetMessage", Failure,
        [](auto& failure, Nothing&) { return failure.SetMessage(kLongText); }, S_OK,
        [](ZEKIANXLightFailureComponent& failure) {
          // Failure calls SetDescription and not SetMessage, so the row's own call is the first to
          // write through this interface. The text is read back in full, so that a partly stored
          // message would differ from kLongText.
          ZEKUnicodeString text;
          failure.GetMessage(text);
          return text.ToUtf8();
        }),
    OperationOn<ZEKIANXLightFailureComponent, Text>(
        "ZEKIANXLightFailureComponent::GetMessage", Failure,
        [](auto& failure, Text& out) { return failure.GetMessage(out.value); }),
};
ZEK_OPERATION_ROADS(AnnotationFailures, kFailures)

}  // namespace
