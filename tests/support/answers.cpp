/*
 * Questions an object through the interfaces it answers and records the getters and their outcomes
 * as pairs of text, so that two objects can be compared answer by answer. Interview goes through
 * groups of interfaces in a fixed order; Questions holds one interface and calls its getters;
 * Argument supplies storage for a parameter; Text turns results into strings. Related objects
 * appear as short references and not as descriptions of their own, so circular links cannot make
 * it run on. The free functions at the end start an interview, collect the members of a set and
 * name an object.
 */
#include "tests/support/answers.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <unordered_set>

#include "interfaces/datum.h"
#include "interfaces/default_specifications.h"
#include "interfaces/dimension.h"
#include "interfaces/failure.h"
#include "interfaces/geometry.h"
#include "interfaces/interaction.h"
#include "interfaces/links.h"
#include "interfaces/set.h"
#include "interfaces/text.h"
#include "interfaces/tolerance.h"
#include "interfaces/visualisation.h"
#include "platform/foundation/wide_text.h"
#include "platform/object/alias.h"
#include "platform/object/dictionary.h"
#include "platform/visu/camera.h"
#include "platform/visu/interfaces.h"
#include "platform/visu/scene_graph.h"
#include "suite/services/engineering_symbol.h"
#include "suite/services/lists.h"

namespace {

// The buffer holds 31 characters and the terminator, and snprintf cuts off anything longer. The
// formats used here stay below that, the longest result being a 64-bit hash of 16 hex digits.
template <class Value>
std::string Printed(const char* format, Value value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

/// Every value that a getter can give, as text.
struct Text {
  // Values that print as nothing leave no trace, because Append puts a separator only between two
  // texts that are not empty: 1, an empty text and 2 give "1 2".
  template <class... Values>
  static std::string Joined(const Values&... values) {
    std::string text;
    (Append(text, Of(values)), ...);
    return text;
  }

  // Takes text that is already printed, without adding quotes. The empty value of an input
  // argument comes through here and so disappears from the answer.
  static std::string Of(const std::string& text) { return text; }
  // Six significant digits are kept, so numbers that differ further down give the same answer:
  // 0.1234567 and 0.1234568 both print as 0.123457.
  static std::string Of(double number) { return Printed("%g", number); }
  template <class Whole>
  static std::string Of(Whole number) requires std::is_integral_v<Whole> || std::is_enum_v<Whole> {
    return std::to_string(static_cast<long long>(number));
  }
  // The quotes keep an empty string visible; without them Append would drop it and it would look
  // like no value.
  static std::string Of(const ZEKUnicodeString& text) { return '"' + text.ToUtf8() + '"'; }
  template <void (*Free)(wchar_t*)>
  static std::string Of(const ReceivedText<Free>& text) {
    return Of(text.Text());
  }

  static std::string Of(const ZEKMathPoint2D& p) { return '(' + Joined(p.x, p.y) + ')'; }
  static std::string Of(const ZEKMathPoint& p) { return '(' + Joined(p.x, p.y, p.z) + ')'; }
  static std::string Of(const ZEKMathVector& v) { return '(' + Joined(v.x, v.y, v.z) + ')'; }
  // An array that is not null has to hold three numbers. As this overload is no template, it is
  // preferred to the general one for owned pointers further down.
  static std::string Of(const std::unique_ptr<double[]>& p) { return p ? Of(ZEKMathPoint{p[0], p[1], p[2]}) : "none"; }
  // Both directions are given and not just the normal, so a plane that is turned within itself
  // counts as different.
  static std::string Of(const ZEKMathPlane& plane) {
    ZEKMathVector first, second;
    plane.GetDirections(first, second);
    return Joined(plane.GetOrigin(), first, second);
  }

  // Contents are compared by length and hash. The standard promises equal hashes for equal input
  // only within one run of a program, so these texts must not be stored and compared with those of
  // another run.
  static std::string Of(const _SEQUENCE_octet& bytes) {
    const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return std::to_string(bytes.size()) + " bytes " + Printed("%zx", std::hash<std::string_view>{}(view));
  }
  // A group without children reads like a representation that cannot be written, so the answer
  // does not tell the two apart. Others are compared through their written bytes, and so by
  // content and not by address.
  static std::string Of(ZEKRep* rep) {
    if (const auto* group = ZEKSysDynamicCast<ZEKGroupRep>(rep); group != nullptr && !group->HasChildren())
      return "none";
    std::vector<unsigned char> bytes;
    return SUCCEEDED(ZEKWriteSceneGraph(rep, bytes)) ? Of(bytes) : "none";
  }
  static std::string Of(const IID* iid) {
    const ZEKMetaClass* interface = iid != nullptr ? KnownInterface(*iid) : nullptr;
    return interface != nullptr ? interface->IsA() : "none";
  }

  static std::string Of(const Ref<FilteringInfo>& link) { return Joined(link->identifier, link->kind, link->cut); }
  static std::string Of(const Ref<ComponentFilteringInfo>& link) { return Joined(link->component, link->cut); }
  static std::string Of(const Ref<HyperlinkCompExtLinks>& link) {
    return Joined(link->anchor_text, link->address, link->type);
  }
  static std::string Of(const Ref<ZEKINOLHyperlink>& link) {
    ZEKUnicodeString address;
    // The preset 0 is what gets printed when the link gives no type, and HasLinkType beside it
    // tells that from a real 0.
    unsigned int type = 0;
    link->GetAddress(address);
    link->GetLinkType(type);
    // The target comes as a bare pointer, and Adopt takes over the reference that comes with it,
    // so that it is released after printing.
    const auto target = Ref<ZEKBaseUnknown>::Adopt(link->GetTargetComponent());
    return Joined(link->GetAnchorText(), link->GetTargetName(), address, link->HasLinkType(), type, target);
  }
  static std::string Of(const Ref<ZEKI3VKFailureComponent>& failure) {
    int criticity = 0;
    ZEKUnicodeString description;
    failure->GetCriticity(criticity);
    failure->GetDescription(description);
    return Joined(criticity, description);
  }
  // Prints the values of the camera in place of a reference, so two separate cameras with equal
  // values give equal answers.
  static std::string Of(const Ref<ZEKI3DCamera>& c) {
    if (!c) return "none";
    return Joined(c->GetName(), c->GetOrigin(), c->GetDirection(), c->GetZenith(), c->GetTarget(), c->GetType(),
                  c->GetViewAngle(), c->GetZoom());
  }

  // An interface with an ElementType is treated as a list and prints its items; another one
  // becomes a reference. Describing the object in full at this point would not end where two
  // objects refer to each other.
  template <class Interface>
  static std::string Of(const Ref<Interface>& object) {
    if constexpr (requires { typename Interface::ElementType; }) {
      return Listed(ItemsOf(object));
    } else {
      return ReferenceTo(object);
    }
  }
  template <class T>
  static std::string Of(const std::unique_ptr<T>& owned) {
    return owned ? Of(*owned) : "none";
  }
  template <class T>
  static std::string Of(const ZEKListVal<T>& list) {
    return Listed(list);
  }
  template <class T>
  static std::string Of(const std::vector<T>& list) {
    return Listed(list);
  }
  template <class T>
  static std::string Of(const OwnedCollection<T>& owned) {
    std::vector<T> values;
    for (const T* value : owned) values.push_back(*value);
    return Listed(values);
  }

 private:
  static void Append(std::string& text, const std::string& more, const char* separator = " ") {
    if (!text.empty() && !more.empty()) text += separator;
    text += more;
  }

  // The brackets keep an empty list visible and show where a nested one ends: a list of 1, 2 and a
  // list of 3 inside another give [[1, 2], [3]].
  template <class Range>
  static std::string Listed(const Range& range) {
    std::string text;
    for (const auto& item : range) Append(text, Of(item), ", ");
    return '[' + text + ']';
  }

  static const ZEKMetaClass* KnownInterface(const IID& iid) {
    // The bindings are fetched at the first call and kept, so interfaces bound later are not
    // found. A search without result gives null, which is printed as none.
    static const std::vector<ZEKBindingEntry> bindings = ZEKDictionary::Bindings();
    for (const ZEKBindingEntry& entry : bindings) {
      if (entry.interface->GetClassId() == iid) return entry.interface;
    }
    return nullptr;
  }
};

/// What stands for one parameter of a getter during the call. One that is taken by value is the question's input.
template <class Parameter>
struct Argument {
  // The value stays an empty string: the input is already part of the question, so it adds nothing
  // to the answer.
  Parameter Pass(int input) { return static_cast<Parameter>(input); }
  std::string value;
};
template <class T>
struct Argument<T&> {
  T& Pass(int) { return value; }
  // The braces start numbers and pointers at zero, so a getter that succeeds without writing its
  // output gives a repeatable answer and not an indeterminate one.
  T value{};
};
template <class T>
struct Argument<T*> {
  T* Pass(int) { return &value; }
  T value{};
};
template <class Interface>
struct Argument<Interface**> {
  // This form is more specialised than the one for plain pointers, so it is chosen for getters
  // that hand out an interface. The reference received through Out is held by the argument and
  // goes with it.
  Interface** Pass(int) { return value.Out(); }
  Ref<Interface> value;
};
template <>
struct Argument<wchar_t**> {
  // A full specialisation wins over the one for interfaces, which would otherwise treat the text
  // as a counted object.
  wchar_t** Pass(int) { return value.Out(); }
  WideText value;
};

/// The questions to one interface of an object.
template <class Interface>
class Questions {
 public:
  Questions(IUnknown* object, std::vector<Answer>& answers) : interface_(object), answers_(answers) {
    // Presence gets an answer of its own, while an interface that the object does not answer
    // leaves no entry at all.
    if (interface_) answers_.push_back({Interface::kName, "yes"});
  }
  explicit operator bool() const { return interface_ != nullptr; }

  /// A getter whose parameters say all about its outputs.
  template <class Owner, class... Parameters>
  void Ask(const char* name, HRESULT (Owner::*get)(Parameters...), int input = kNoInput) {
    Call<Parameters...>(name, get, input);
  }
  // Pointers to const member functions have a type of their own, so the overload above does not
  // accept them.
  template <class Owner, class... Parameters>
  void Ask(const char* name, HRESULT (Owner::*get)(Parameters...) const, int input = kNoInput) {
    Call<Parameters...>(name, get, input);
  }
  /// A function around a getter, whose parameters own what that hands out.
  template <class... Parameters>
  void Ask(const char* name, HRESULT (*get)(Interface&, Parameters...), int input = kNoInput) {
    Call<Parameters...>(name, get, input);
  }
  /// A getter, or a function around one, that returns its value.
  template <class Get>
  void Read(const char* name, Get get) {
    // A getter that returns its value has no result code to check, so the value is recorded
    // directly. std::invoke takes member pointers and lambdas alike.
    answers_.push_back({Question(name, kNoInput), Text::Of(std::invoke(get, *interface_))});
  }

 private:
  // A parameter taken by value receives this number when no input is given, so getters that have
  // one need an explicit input. An input of -1 would not show in the question.
  static constexpr int kNoInput = -1;

  // A getter that is asked several times needs the input in its question to keep the answers
  // apart: GetImage with input 3 ends in ::GetImage(3), and without an input the parentheses are
  // missing.
  static std::string Question(const char* name, int input) {
    return std::string(Interface::kName) + "::" + name + (input == kNoInput ? "" : '(' + std::to_string(input) + ')');
  }

  // Makes one Argument per parameter of the getter, chosen by its type, and passes them to the
  // lambda as a pack. They live until the answer text is complete, so what they own can still be
  // read there and is released afterwards.
  template <class... Parameters, class Get>
  void Call(const char* name, Get get, int input) {
    const auto call = [&](auto&&... arguments) {
      const HRESULT result = std::invoke(get, *interface_, arguments.Pass(input)...);
      // A failure records its code alone and ignores the outputs, which the getter may not have
      // set. Success codes are not told apart, so S_OK and S_FALSE look alike.
      return FAILED(result) ? Printed("failed %x", static_cast<unsigned int>(result))
                            : Text::Joined(arguments.value...);
    };
    answers_.push_back({Question(name, input), call(Argument<Parameters>{}...)});
  }

  Var<Interface> interface_;
  std::vector<Answer>& answers_;
};

// `ABOUT(Interface) { ASK(Getter); }` enters the braces when the object answers the interface, which is `I` there.
#define ABOUT(Interface) if (typedef Interface I; Questions<I> questions{object_, answers_})
// The input is optional: __VA_OPT__ puts the comma in only when there is one. Turning the name
// itself into text ties the question to the getter that is really called.
#define ASK(Getter, ...) questions.Ask(#Getter, &I::Getter __VA_OPT__(, ) __VA_ARGS__)
#define READ(Getter) questions.Read(#Getter, &I::Getter)

// Keeps the object as a bare pointer and the answers in one list that the questions append to. The
// object must stay alive until Run returns.
class Interview {
 public:
  explicit Interview(IUnknown* object) : object_(object) {}

  // Needs an expiring object, since it moves the answers out and leaves nothing for a second run.
  // The order of the groups is the order of the answers, so the descriptions of two objects line
  // up where both answer the same interfaces.
  std::vector<Answer> Run() && {
    Identity();
    Annotation();
    Links();
    Display();
    Notes();
    ToleranceZones();
    ToleranceModifiers();
    Dimension();
    Datum();
    DatumReferences();
    Geometry();
    View();
    Capture();
    Set();
    DefaultSpecifications();
    return std::move(answers_);
  }

 private:
  using Point = std::unique_ptr<double[]>;

  // Records presence alone and calls no getter; an interface that is not answered adds no entry.
  template <class... Interfaces>
  void Markers() {
    ((Answers<Interfaces>(object_) ? answers_.push_back({Interfaces::kName, "yes"}) : void()), ...);
  }

  void Identity() {
    ABOUT(ZEKIAlias) { READ(GetAlias); }
    ABOUT(ZEKINavigateObject) {
      questions.Read("GetNames", [](I& i) { return std::unique_ptr<ZEKListValZEKUnicodeString>(i.GetNames()); });
    }
    ABOUT(ZEKIANXSemanticValidity) {
      // The plus turns the lambda into a function pointer. Ask deduces the parameter types from
      // such a pointer, and deduction does not apply that conversion by itself.
      questions.Ask(
          "GetType", +[](I& i, const IID*& type) { return i.GetType(&type); });
      questions.Ask(
          "GetSuperType", +[](I& i, const IID*& family) { return i.GetSuperType(&family); });
      questions.Ask("GetValidInterfaces", ValidInterfaces);
      ASK(GetStatus);
    }
    Markers<ZEKIANXComponent, ZEKIANXNonSemantic, ZEKIANXNonSemanticTarget, ZEKIANXNonSemanticDatum,
            ZEKIANXNonSemanticGDT, ZEKIANXCoordDim, ZEKIANXEdgeOfUndefinedShape, ZEKIANXTransitionSpecification,
            ZEKIANXWeld, ZEKIANXDatum, ZEKIANXForm, ZEKIANXStraightness, ZEKIANXFlatness, ZEKIANXCircularity,
            ZEKIANXCylindricity, ZEKIANXProfileOfAnyLine, ZEKIANXProfileOfASurface, ZEKIANXOrientation,
            ZEKIANXParallelism, ZEKIANXPerpendicularity, ZEKIANXAngularity, ZEKIANXPosition, ZEKIANXTruePosition,
            ZEKIANXPatternTruePos, ZEKIANXConcentricity, ZEKIANXSymmetry, ZEKIANXPositionOfAnyLine,
            ZEKIANXPositionOfASurface, ZEKIANXRunOut, ZEKIANXCircularRunOut, ZEKIANXTotalRunOut, ZEKIANXDimension,
            ZEKIANXNonSemanticDimension, ZEKIANXLinearDimension, ZEKIANXAngularDimension, ZEKIANXSecondLinearDim,
            ZEKIANXChamferDimension, ZEKIANXOrientedLinearDimension, ZEKIANXOrientedAngularDimension, ZEKIANXPoint,
            ZEKIANXLine, ZEKIANXCircle, ZEKIANXDimVisu, ZEKIANXTextVisu>();
  }

  static HRESULT ValidInterfaces(ZEKIANXSemanticValidity& validity, std::vector<const IID*>& interfaces) {
    int count = 0;
    const IID** array = nullptr;
    const HRESULT result = validity.GetValidInterfaces(&count, &array);
    // The array belongs to the caller and is deleted here, while the identifiers it points to are
    // not freed. A null array leaves the output empty, whatever the count says.
    const std::unique_ptr<const IID*[]> owned(array);
    if (owned) interfaces.assign(array, array + count);
    return result;
  }

  /// The URLs of an interface that counts them from `kFirst`.
  template <int kFirst, class I>
  static HRESULT Urls(I& i, ZEKListValZEKUnicodeString& urls) {
    // With a count of 2, counting from 1 asks for 1 and 2, and counting from 0 asks for 0 and 1.
    // The count starts at 0, so a call that fails without setting it asks for no URL.
    int count = 0;
    const HRESULT result = i.GetURLCount(&count);
    WideText url;
    for (int index = kFirst; index < kFirst + count; ++index) {
      // A URL that cannot be read leaves a question mark, so those after it keep their places.
      urls.Append(i.GetURLAt(index, url.Out()) == S_OK ? url.Text() : "?");
    }
    return result;
  }

  template <class Interface>
  void DefaultAnnotation() {
    ABOUT(Interface) {
      ASK(IsDefaultAnnotation);
      ASK(GetDefaultAnnotationKind, 0);
    }
  }

  void Annotation() {
    ABOUT(ZEKIANX) {
      ASK(GetTTRSList);
      ASK(GetSet);
      ASK(GetURL);
      questions.Ask("GetURLAt", Urls<1, I>);
    }
    DefaultAnnotation<ZEKIANXDefaultAnnotation>();
    DefaultAnnotation<ZEKINOLDefaultAnnotation>();
    ABOUT(ZEKIANXOrderGroup) { ASK(GetGroupComponents, 1); }
    ABOUT(ZEKINOLConsumable) { ASK(GetConsumable); }
    ABOUT(ZEKINOLComplementaryFeature) {
      READ(HasPrincipalFeature);
      ASK(GetPrincipalFeature);
    }
    ABOUT(ZEKINOLPrincipalFeature) {
      READ(HasComplementaryFeatures);
      ASK(GetComplementaryFeatures);
    }
    ABOUT(ZEKIANXTextContent) { ASK(GetTextContent); }
    ABOUT(ZEKI3QRFailurePublisher) { ASK(GetFailureComponents); }
    ABOUT(ZEKIANXAttribute) {
      ASK(GetCategory);
      ASK(GetTTRSList);
      ASK(GetSet);
    }
  }

  void Links() {
    ABOUT(ZEKIDMUURLLink) {
      READ(GetName);
      READ(GetURLCount);
      questions.Read("GetURLs", [](I& i) {
        // The list is owned here and deleted after copying. A null list is printed like an empty
        // one, so the answer does not tell them apart.
        const std::unique_ptr<ZEKListValZEKUnicodeString> urls(i.GetURLs());
        return urls ? *urls : ZEKListValZEKUnicodeString();
      });
    }
    ABOUT(ZEKINOLHyperlinksManager) {
      ASK(GetHyperlinks);
      ASK(GetHiddenText);
    }
    ABOUT(ZEKINOLHyperlinksCompExtLinks) {
      questions.Ask(
          "GetHyperlinksLightForm",
          +[](I& i, ZEKVltList<HyperlinkCompExtLinks>& records) { return i.GetHyperlinksLightForm(nullptr, records); });
    }
    ABOUT(ZEKINOLCaptureCompExtLinks) {
      ASK(GetLiveSessionCompExtLinks);
      // Both forms are asked for. The input is passed on as the flag and also marks the question,
      // so the two answers stay distinct.
      for (const int as_xml_ids : {0, 1}) {
        questions.Ask(
            "GetCompExtLinksLightForm",
            +[](I& i, ZEKBoolean form, ZEKVltList<FilteringInfo>& records) {
              return i.GetCompExtLinksLightForm(nullptr, form, records, nullptr);
            },
            as_xml_ids);
      }
    }
    ABOUT(ZEKINOLGeomCompExtLinks) {
      using Texts = ZEKListValZEKUnicodeString;
      ASK(GetLiveSessionCompExtLinks);
      for (const int as_xml_ids : {0, 1}) {
        questions.Ask(
            "GetCompExtLinksLightForm",
            +[](I& i, ZEKBoolean form, Texts& links, Texts& paths) {
              return i.GetCompExtLinksLightForm(nullptr, form, links, paths);
            },
            as_xml_ids);
      }
    }
  }

  void Display() {
    ABOUT(ZEKI3DGeoVisu) { READ(GetRepAt24); }
    ABOUT(ZEKIVisProperties) {
      // The answer tells the show attribute alone, so other differences in the properties do not
      // appear here.
      questions.Ask(
          "GetProperties", +[](I& i, int& show) {
            ZEKVisPropertiesValues values;
            const HRESULT result = i.GetProperties(values, I::kShowProperty, 0, 0, 0);
            show = values.GetShowAttr();
            return result;
          });
    }
    ABOUT(ZEKIANXVisuSource) {
      READ(GetAlternativeTextRep);
      READ(Get2DRep);
    }
    ABOUT(ZEKIANXAssociatedTextVisu) {
      ASK(GetAssociatedComponent);
      ASK(GetAssociatedText);
    }
    ABOUT(ZEKIANXAssociatedDimVisu) { ASK(GetAssociatedDimensions); }
    ABOUT(ZEKINOLAnnotationTextProperties) { ASK(GetBlankingMode); }
    ABOUT(ZEKINOLParallelOnScreen) {
      ASK(GetIsParallel);
      ASK(GetIsZoomable);
    }
    ABOUT(ZEKINOLThumbnail) {
      for (int number = 1; number <= 4; ++number) ASK(GetImage, number);
    }
  }

  void Notes() {
    ABOUT(ZEKIANXText) { ASK(GetText); }
    ABOUT(ZEKIANXFlagNote) {
      ASK(GetText);
      ASK(GetURL);
    }
    ABOUT(ZEKIANXNoa) {
      ASK(GetText);
      ASK(GetTrailingText);
      ASK(GetURL);
    }
    ABOUT(ZEKINOLNoa) {
      ASK(GetText);
      ASK(GetTrailingText);
      ASK(GetURL);
      questions.Ask("GetURLAt", Urls<0, I>);
    }
    ABOUT(ZEKIANXRoughness) {
      ASK(GetFirstInteger);
      ASK(GetSecondInteger);
      for (int index = 1; index <= 9; ++index) ASK(GetText, index);
    }
    ABOUT(ZEKIANXSpecialText) {
      READ(HasAssociatedComponents);
      ASK(GetAssociatedComponents);
    }
  }

  void ToleranceZones() {
    ABOUT(ZEKIANXToleranceZone) {
      questions.Ask(
          "GetValue", +[](I& i, double* value) { return i.GetValue(value); });
      ASK(GetZoneInteger);
      ASK(GetAnyCrossSection);
    }
    ABOUT(ZEKINOLToleranceZone) {
      ASK(GetValue);
      ASK(GetZoneInteger);
      ASK(GetAnyCrossSection);
    }
    ABOUT(ZEKIANXCompositeTolerance) {
      ASK(GetValue);
      ASK(GetIntegerValue);
    }
    ABOUT(ZEKIANXProjectedToleranceZone) {
      ASK(GetValue);
      questions.Ask(
          "GetPoints", +[](I& i, std::vector<double>& points) {
            // The six numbers are two points of three coordinates. The vector has to be sized
            // first, because the getter is handed bare pointers to its first and second half.
            points.resize(6);
            return i.GetPoints(points.data(), &points[3]);
          });
    }
    ABOUT(ZEKIANXShiftedProfileTolerance) {
      ASK(GetValue, 1);
      questions.Ask(
          "GetPoint", +[](I& i, Point& point) {
            // The unique pointer takes over the array that the getter hands out. The pointer
            // starts as null, so a call that sets nothing leaves an empty point.
            double* array = nullptr;
            const HRESULT result = i.GetPoint(&array);
            point.reset(array);
            return result;
          });
      questions.Ask(
          "GetPoints", +[](I& i, Point& first, Point& second) {
            double* arrays[2] = {};
            const HRESULT result = i.GetPoints(&arrays[0], &arrays[1]);
            first.reset(arrays[0]);
            second.reset(arrays[1]);
            return result;
          });
    }
  }

  void ToleranceModifiers() {
    ABOUT(ZEKIANXToleranceUnitBasisValue) { ASK(GetUnitBasisValues); }
    ABOUT(ZEKIANXMaterialCondition) { ASK(GetMaterialCondition, 0); }
    ABOUT(ZEKIANXFreeState) { ASK(GetFreeState); }
    ABOUT(ZEKIANXStatisticalTolerancing) { ASK(GetStatisticalTolerancing); }
    ABOUT(ZEKIANXReciprocity) { ASK(GetReciprocity); }
    ABOUT(ZEKIANXThreadGeometrySpecification) { ASK(GetThreadGeometrySpecification); }
    ABOUT(ZEKIANXIndividualElementControl) { ASK(GetIndividualElementControl); }
    ABOUT(ZEKIANXToleranceAuxFeatIndicator) {
      ASK(GetOrientationPlaneDF);
      ASK(GetOrientationPlaneAngleCG);
      ASK(GetOrientationPlaneAngleTED);
      ASK(GetIntersectionPlaneDF);
      ASK(GetCollectionPlaneDF);
    }
  }

  void Dimension() {
    ABOUT(ZEKIANXDimensionLimits) {
      ASK(GetLimits);
      ASK(GetValueAt21);
      ASK(GetValueAt24);
      ASK(GetLimitsText);
      ASK(GetToleranceStandardName);
    }
    ABOUT(ZEKINOLDimensionValues) {
      ASK(GetLimits);
      ASK(GetSubType);
    }
    ABOUT(ZEKIANXToleranceGeneralValue) { ASK(GetGeneralValueText); }
    ABOUT(ZEKIANXDimensionPattern) { ASK(GetDimensionPattern); }
    ABOUT(ZEKIANXEnvelopCondition) { ASK(GetEnvelopCondition); }
    ABOUT(ZEKIANXControledRadius) { ASK(GetControledRadius); }
    ABOUT(ZEKIANXIndependency) { ASK(GetIndependency); }
    ABOUT(ZEKIANXBasicDim) { ASK(GetAssociatedANXs); }
    ABOUT(ZEKIANXAssociatedBasicDim) { ASK(GetBasicDimensions); }
    ABOUT(ZEKINOLISOSizesModifiers) {
      for (const int group : {0, 1}) ASK(GetModifiers, group);
    }
    ABOUT(ZEKIANXISOSizesModifiers) {
      for (const int group : {0, 1}) ASK(GetModifiers, group);
      ASK(GetAllModifiers);
      ASK(GetAllModifiersAt24);
    }
  }

  /// What the two interfaces of a simple datum share, and those of a target and of a restricted area.
  template <class Simple, class Target, class Area>
  void DatumTwins() {
    ABOUT(Simple) {
      ASK(GetLabel);
      ASK(GetDatumTargets);
      ASK(GetContact);
      ASK(GetContactFeature);
      ASK(GetTheoSizeFeat);
      ASK(GetTheoSizeTorusFeat);
      // The condition depends on the template's parameter, so the branch is not instantiated for
      // the other interface. That lets the twins share one body although these further getters are
      // asked of one of them alone.
      if constexpr (std::is_same_v<I, ZEKINOLDatumSimple>) {
        ASK(GetDatumTargetList);
        ASK(GetDatumType);
        ASK(GetProjExtFeat);
        ASK(GetProjExtDRFShow);
        ASK(GetExtCG);
      }
    }
    ABOUT(Target) {
      ASK(GetLabel);
      ASK(GetDatum);
      ASK(GetAreaForm);
      ASK(GetAreaSize);
      ASK(GetAreaSizes);
      ASK(GetMovableDirection);
      if constexpr (std::is_same_v<I, ZEKIANXDatumTarget>) ASK(GetMovable);
    }
    ABOUT(Area) {
      ASK(GetLabel);
      ASK(GetFirstTTRS);
      ASK(GetSecondTTRS);
    }
  }

  void Datum() {
    DatumTwins<ZEKIANXDatumSimple, ZEKIANXDatumTarget, ZEKIANXRestrictedArea>();
    DatumTwins<ZEKINOLDatumSimple, ZEKINOLDatumTarget, ZEKINOLRestrictedArea>();
  }

  void DatumReferences() {
    ABOUT(ZEKIANXReferenceFrame) {
      ASK(GetLabels);
      ASK(GetComponents);
      ASK(GetAxisSystem);
    }
    ABOUT(ZEKIANXAssociatedRefFrame) { ASK(GetReferenceFrame); }
  }

  void Geometry() {
    ABOUT(ZEKITTRS) {
      ASK(GetTTRSClass);
      READ(IsComposite);
      ASK(GetComponents);
    }
    ABOUT(ZEKINOLTTRS) {
      ASK(GetTTRSClass);
      READ(IsComposite);
      ASK(GetComponents);
      questions.Ask(
          "GetGeometricPathIds",
          +[](I& i, OwnedCollection<ZEKRawCollint>& paths) { return i.GetGeometricPathIds(paths); });
      questions.Ask(
          "GetExtLinkPhysicalIdPaths", +[](I& i, ZEKListValZEKListValZEKUnicodeString& components) {
            ZEKRawCollPV paths;
            return i.GetExtLinkPhysicalIdPaths(components, paths);
          });
    }
    ABOUT(ZEKIANXGeometry) {
      ASK(GetTTRSList);
      ASK(GetRepresentedTTRSList);
      ASK(GetValidityValue);
      ASK(GetGeometryTypeChecked);
      ASK(GetSet);
    }
    ABOUT(ZEKINOLGeometry) {
      ASK(GetTTRSList);
      ASK(GetRepresentedTTRSList);
      ASK(GetValidityValue);
      ASK(GetGeometryType);
      ASK(GetSet);
    }
    ABOUT(ZEKINOLExtendedCylinder) { ASK(GetRefPlaneTTRS); }
    ABOUT(ZEKIANXCylinder) { ASK(GetRelatedGeometry); }
    ABOUT(ZEKIANXPlane) { ASK(GetRelatedGeometry); }
  }

  void View() {
    ABOUT(ZEKIANXView) {
      ASK(GetSet);
      ASK(GetComponents);
      ASK(IsCurrentView);
      ASK(GetViewType);
      questions.Ask(
          "GetViewPlane", +[](I& i, std::unique_ptr<ZEKMathPlane>& plane) {
            ZEKMathPlane* given = nullptr;
            const HRESULT result = i.GetViewPlane(&given);
            plane.reset(given);
            return result;
          });
      questions.Ask(
          "Get2DBox", +[](I& i, std::vector<double>& box) {
            box.resize(4);
            return i.Get2DBox(box.data(), &box[2]);
          });
    }
    ABOUT(ZEKIANXExtractionView) {
      ASK(GetViews);
      questions.Ask(
          "GetSectionFlag", +[](I& i, ZEKBoolean* flag) { return i.GetSectionFlag(flag); });
      questions.Ask(
          "GetSectionPlaneAndProfile",
          +[](I& i, ZEKBoolean* flag, ZEKMathPoint& origin, ZEKMathVector& normal, std::vector<Point>& profile) {
            ZEKRawCollPV points;
            ZEKMathPlane plane;
            const HRESULT result = i.GetSectionPlaneAndProfile(flag, &points, &plane);
            origin = plane.GetOrigin();
            normal = plane.GetNormal();
            // Each point is an array of its own, and adding it to the profile hands it to a unique
            // pointer. This happens whatever the result was, so points delivered along with a
            // failure are freed too.
            for (double* point : points.As<double>()) profile.emplace_back(point);
            return result;
          });
    }
    ABOUT(ZEKINOLClippingView) {
      questions.Ask(
          "GetClippingData", +[](I& i, ZEKBoolean& circular, OwnedCollection<ZEKMathPoint2D>& points, double& radius) {
            // The call needs a place for the plane, but the answer leaves it out, so a difference
            // in the plane alone does not show in this question.
            ZEKMathPlane plane;
            return i.GetClippingData(circular, points, radius, plane);
          });
    }
  }

  template <class Interface>
  void CaptureTwin() {
    ABOUT(Interface) {
      ASK(GetSet);
      ASK(GetTransientFlag1);
      ASK(GetTransientFlag2);
      ASK(GetComponents);
      ASK(GetViews);
      ASK(GetActiveView);
      ASK(GetActiveViewState);
      ASK(GetClippingPlaneFlag);
      ASK(GetCamera);
      ASK(GetObjectList);
      ASK(GetText);
      ASK(GetVisibleBodyInstances);
      if constexpr (std::is_same_v<I, ZEKINOLCapture>) {
        ASK(GetCaptures);
        ASK(GetHiddenBodyInstances);
        ASK(HasManagementModes);
        ASK(GetViewMode);
        ASK(GetFlag53);
        ASK(GetRepManagement);
        ASK(GetFavoriteContextManagement);
        ASK(GetInteger78);
        ASK(GetGeometryCompExtLinks);
        ASK(GetInstanceManagement);
        ASK(GetCameraOtherThanReal);
        ASK(GetExtLinkPhysicalIdPaths);
      }
    }
  }

  void Capture() {
    CaptureTwin<ZEKIANXCapture>();
    CaptureTwin<ZEKINOLCapture>();
    ABOUT(ZEKINOLCaptureCameraInternal) {
      READ(IsDefined);
      READ(GetOrigin);
      READ(GetTarget);
      READ(GetSightDirection);
      READ(GetUpDirection);
    }
  }

  template <class I>
  static void AskStandards(Questions<I>& questions) {
    questions.Ask(
        "GetStandard", +[](I& i, KernelText& text) { return i.GetStandard(text.Out()); });
    questions.Ask(
        "GetParentStandard", +[](I& i, KernelText& text) { return i.GetParentStandard(text.Out()); });
  }

  void Set() {
    ABOUT(ZEKIANXSet) {
      AskStandards(questions);
      ASK(GetComponents);
      ASK(GetGeometries);
      ASK(GetTTRSList);
      ASK(GetViews);
      ASK(GetCaptures);
      ASK(GetCurrentView);
      ASK(GetSpecificationType);
    }
    ABOUT(ZEKINOLSet) {
      AskStandards(questions);
      questions.Ask(
          "GetComponents", +[](I& i, ZEKIANXList** list) { return i.GetComponents(list); });
      questions.Ask(
          "GetTTRSList", +[](I& i, ZEKITTRSList** list) { return i.GetTTRSList(list); });
      ASK(GetGeometries, 0);
      ASK(GetAttributes);
      ASK(GetViews, 0);
      ASK(GetExtractionViews);
      ASK(GetCaptures, 0);
      ASK(GetCurrentView);
      ASK(GetSetType);
      ASK(GetBodyInfoFlagA);
      ASK(GetBodyInfoFlagB);
      ASK(GetValueAt36);
      ASK(GetReferenceStandards);
      ASK(GetContextType);
      ASK(GetShiftTolZoneThumbnailImageName);
      ASK(GetUncutSupport);
    }
    ABOUT(ZEKINOLSemanticStandards) { ASK(GetReferenceStandards); }
  }

  template <class Interface>
  void DefaultSpecificationsTwin() {
    ABOUT(Interface) {
      ASK(GetLinearSizeOperator);
      ASK(GetAngularSizeOperator);
      ASK(GetFormAssociationDefaultSpecElement);
      // The scopes are gone through by number, from 0 up to Location, so an enumerator with a
      // higher number would not be asked about.
      for (int scope = 0; scope <= static_cast<int>(ZEKANXFeatureFilteringScope::Location); ++scope) {
        ASK(GetGDTFeatureFilteringApplication, scope);
        ASK(GetGDTFeatureFiltering, scope);
      }
      if constexpr (std::is_same_v<I, ZEKINOLSetISODefaultSpecifications>) {
        ASK(GetISODefaultSpecificationParameters);
        for (const int scope : {0, 1}) ASK(GetTextWithSymbolAsString, scope);
      }
    }
  }

  void DefaultSpecifications() {
    DefaultSpecificationsTwin<ZEKIANXSetISODefaultSpecifications>();
    DefaultSpecificationsTwin<ZEKINOLSetISODefaultSpecifications>();
  }

  IUnknown* object_;
  std::vector<Answer> answers_;
};

// The first match decides, so the order sets the kind of an object that answers several of these
// interfaces. The frame and the attribute are tried before the annotation; after it, one that
// answers the annotation interface as well would lose its closer name.
const char* KindOf(IUnknown* object) {
  if (Answers<ZEKIANXReferenceFrame>(object)) return "frame";
  if (Answers<ZEKIANXAttribute>(object)) return "attribute";
  if (Answers<ZEKIANX>(object)) return "annotation";
  if (Answers<ZEKITTRS>(object)) return "TTRS";
  if (Answers<ZEKIRGE>(object)) return "RGE";
  if (Answers<ZEKIANXView>(object)) return "view";
  if (Answers<ZEKIANXCapture>(object)) return "capture";
  if (Answers<ZEKIANXGeometry>(object)) return "geometry";
  return Answers<ZEKIANXSet>(object) ? "set" : "object";
}

}  // namespace

std::vector<Answer> Describe(IUnknown* object) { return Interview(object).Run(); }

// Collects the members list by list. An object found in several lists is kept once, at its first
// place, and null items are skipped, so the order of the calls below decides the order of the
// result.
std::vector<ZEKBaseUnknown_var> ContentsOf(IUnknown* set) {
  std::vector<ZEKBaseUnknown_var> contents;
  // Identities are stored and not the items' own pointers, because one object can have a different
  // address for each of its interfaces.
  std::unordered_set<ZEKBaseUnknown*> seen;
  // The interface and the type of list are deduced from the getter, so one lambda serves both set
  // interfaces. When the set does not answer the interface, the getter is not called and the list
  // adds nothing.
  const auto add = [&]<class Interface, class List>(HRESULT (Interface::*get)(List**)) {
    Ref<List> list;
    if (const Var<Interface> owner{set}) std::invoke(get, *owner, list.Out());
    for (const auto& item : ItemsOf(list)) {
      if (item && seen.insert(IdentityOf(item)).second) contents.emplace_back(item);
    }
  };
  add(&ZEKIANXSet::GetComponents);
  add(&ZEKIANXSet::GetViews);
  add(&ZEKIANXSet::GetTTRSList);
  add(&ZEKIANXSet::GetGeometries);
  add(&ZEKIANXSet::GetCaptures);
  add(&ZEKINOLSet::GetAttributes);
  return contents;
}

std::string ReferenceTo(IUnknown* object) {
  if (object == nullptr) return "none";
  // Symbols are named by font and name, ahead of the general form. The description is fetched
  // because the getter needs a place for it, and is not printed.
  if (const auto* symbol = ZEKSysDynamicCast<ZEKANXEngineeringSymbol>(object)) {
    ZEKUnicodeString font, description, name;
    symbol->GetEngineeringSymbolInfo(font, description, name);
    return "symbol " + Text::Joined(font, name);
  }
  const ZEKIAlias_var alias{object};
  // An annotation with the alias Datum A gives: annotation "Datum A". Without the alias interface
  // the kind stands alone.
  return KindOf(object) + (alias ? ' ' + Text::Of(alias->GetAlias()) : "");
}
