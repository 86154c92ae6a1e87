/*
 * Turns an annotation's answers into one line of text, and builds light sets from hand-written
 * annotations that can be asked. ValuesOf sends one Interview through its groups in a fixed order;
 * the helpers ask the object for an interface, call one getter and hand the result on to Write,
 * which appends to a shared stream. Result codes are mostly dropped there: an interface that is
 * not offered and a value of zero both leave no trace. WrittenSet goes the other way, from Written
 * records over XML elements to a set made by Rebuild, whose annotations are found again by their
 * position.
 */
#include "tests/module/annotation/answers.h"

#include <memory>
#include <sstream>

#include "interfaces/datum.h"
#include "interfaces/dimension.h"
#include "interfaces/text.h"
#include "interfaces/tolerance.h"
#include "interfaces/visualisation.h"
#include "platform/foundation/wide_text.h"
#include "suite/services/lists.h"

namespace {

/// Asks one object, and writes down what it answers.
class Interview {
 public:
  // Keeps the bare pointer without a reference of its own, so the caller has to hold the object
  // for as long as the interview lasts.
  explicit Interview(IUnknown* object) : object_(object) {}
  std::string Text() const { return out_.str(); }

  // The order of these calls is the order of the text. Tests compare whole strings, so moving a
  // line here breaks their expected values.
  void Tolerance() {
    // A lambda gives the compiler nothing to deduce from, so the value type and the interface are
    // spelled out; for a member pointer both are deduced.
    Number<double, ZEKIANXToleranceZone>("value", [](auto& i, auto* v) { return i.GetValue(v); });
    Number("thread", &ZEKIANXThreadGeometrySpecification::GetThreadGeometrySpecification);
    Number("reciprocity", &ZEKIANXReciprocity::GetReciprocity);
    Number("statistical", &ZEKIANXStatisticalTolerancing::GetStatisticalTolerancing);
    Number("section", &ZEKIANXToleranceZone::GetAnyCrossSection);
    Number("individual", &ZEKIANXIndividualElementControl::GetIndividualElementControl);
    Number("zone", &ZEKIANXToleranceZone::GetZoneInteger);
    Number<int, ZEKIANXMaterialCondition>("material", [](auto& i, auto* v) { return i.GetMaterialCondition(v); });
    Number("composite", &ZEKIANXCompositeTolerance::GetValue);
    Number("composite-integer", &ZEKIANXCompositeTolerance::GetIntegerValue);
    ProjectedZone();
    ShiftedZone();
    Number("free", &ZEKIANXFreeState::GetFreeState);
    Pair("unit", &ZEKIANXToleranceUnitBasisValue::GetUnitBasisValues);
    Related("frame", &ZEKIANXAssociatedRefFrame::GetReferenceFrame);
  }

  void Dimension() {
    Number("independency", &ZEKIANXIndependency::GetIndependency);
    Number("radius", &ZEKIANXControledRadius::GetControledRadius);
    Number("envelope", &ZEKIANXEnvelopCondition::GetEnvelopCondition);
    Pair("limits", &ZEKIANXDimensionLimits::GetLimits);
    Number("third", &ZEKIANXDimensionLimits::GetValueAt24);
    Words("limits-text", &ZEKIANXDimensionLimits::GetLimitsText);
    Words("standard", &ZEKIANXDimensionLimits::GetToleranceStandardName);
    Number("pattern", &ZEKIANXDimensionPattern::GetDimensionPattern);
    Listed("refers-to", &ZEKIANXBasicDim::GetAssociatedANXs);
    Listed("basic", &ZEKIANXAssociatedBasicDim::GetBasicDimensions);
  }

  // The name "label" stands for three interfaces. Whichever the object does not offer writes
  // nothing, so one group can serve datums, targets and areas alike.
  void Datum() {
    Number("datum-type", &ZEKINOLDatumSimple::GetDatumType);
    Words("label", &ZEKIANXDatumSimple::GetLabel);
    Listed("targets", &ZEKIANXDatumSimple::GetDatumTargets);
    Number("contact", &ZEKIANXDatumSimple::GetContact);
    Surface("contact-feature", &ZEKIANXDatumSimple::GetContactFeature);
    Number("theoretical", &ZEKIANXDatumSimple::GetTheoSizeFeat);
    Number("torus", &ZEKIANXDatumSimple::GetTheoSizeTorusFeat);
    Number("extent", &ZEKINOLDatumSimple::GetProjExtFeat);
    Number("extent-shown", &ZEKINOLDatumSimple::GetProjExtDRFShow);
    // Asked through ZEKINOLDatumTarget, which numbers the forms from 1. ZEKIANXDatumTarget answers
    // 0 for the first form, and WriteNumbers would leave that out.
    Number("form", &ZEKINOLDatumTarget::GetAreaForm);
    Pair("sizes", &ZEKIANXDatumTarget::GetAreaSizes);
    Words("label", &ZEKIANXDatumTarget::GetLabel);
    Related("datum", &ZEKIANXDatumTarget::GetDatum);
    Number("movable", &ZEKIANXDatumTarget::GetMovable);
    Surface("direction", &ZEKIANXDatumTarget::GetMovableDirection);
    Words("label", &ZEKIANXRestrictedArea::GetLabel);
  }

  void Notes() {
    Words("text", &ZEKIANXText::GetText);
    Words("text", &ZEKIANXFlagNote::GetText);
    Words("url", &ZEKIANXFlagNote::GetURL);
    Words("text", &ZEKIANXNoa::GetText);
    Words("url", &ZEKIANXNoa::GetURL);
    Words("trailing", &ZEKIANXNoa::GetTrailingText);
    if (const ZEKIANXRoughness_var roughness{object_}) {
      Number("first", &ZEKIANXRoughness::GetFirstInteger);
      Number("second", &ZEKIANXRoughness::GetSecondInteger);
      // Starts at 1 because index 0 leads to the piece of the second integer: for "1;2;Ra" it
      // gives "2", and index 1 gives "Ra".
      for (int index = 1; index <= 9; ++index) {
        // A new text for each round, so that an index without a text cannot repeat the one before.
        WideText text;
        roughness->GetText(index, text.Out());
        Write("text" + std::to_string(index), text.Text().ToUtf8());
      }
    }
  }

  void Links() {
    Words("hidden", &ZEKIANX::GetURL);
    // Used without a check, unlike in the helpers below, so the object has to offer ZEKIANX.
    const ZEKIANX_var annotation{object_};
    WideText url;
    // Counts from 1 up to the first index that is not answered with S_OK. All links share one
    // name, so two of them read "link=u1 link=u2".
    for (int index = 1; annotation->GetURLAt(index, url.Out()) == S_OK; ++index) Write("link", url.Text().ToUtf8());
  }

 private:
  void Write(const std::string& name, const std::string& value) {
    // tellp() is 0 until something has been written, which puts a blank between the entries and
    // none in front. Values are not quoted and may hold blanks themselves, as in "standard=ISO
    // 2768#m pattern=12".
    if (!value.empty()) out_ << (out_.tellp() > 0 ? " " : "") << name << '=' << value;
  }

  void WriteNumbers(const char* name, const std::vector<double>& numbers) {
    // Leaves a group out only if all of its numbers are zero. One other number is enough to write
    // the zeros too: 10 and 0 become "sizes=10,0".
    if (numbers == std::vector<double>(numbers.size())) return;
    std::ostringstream text;
    // The stream's default format keeps six significant digits, so 0.000001 appears as "1e-06" and
    // 0.25 as "0.25".
    for (const double number : numbers) text << (text.tellp() > 0 ? "," : "") << number;
    Write(name, text.str());
  }

  template <class Value, class Interface, class Get>
  void Number(const char* name, Get get) {
    // Starts at zero, so a missing interface and a getter that leaves its output alone both end as
    // zero and are not written.
    Value value{};
    if (const Var<Interface> answer{object_}) std::invoke(get, *answer, &value);
    WriteNumbers(name, {static_cast<double>(value)});
  }
  template <class Interface, class Value>
  void Number(const char* name, HRESULT (Interface::*get)(Value*)) {
    // Naming all three template arguments picks the general overload above; a plain Number(name,
    // get) would call this one again without end.
    Number<Value, Interface, decltype(get)>(name, get);
  }

  template <class Interface>
  void Pair(const char* name, HRESULT (Interface::*get)(double*, double*)) {
    std::vector<double> pair(2);
    // Both outputs land in one vector, so a zero beside another value is kept: limits of 9.8 and 0
    // read "limits=9.8,0".
    if (const Var<Interface> answer{object_}) std::invoke(get, *answer, pair.data(), &pair[1]);
    WriteNumbers(name, pair);
  }

  // One overload takes getters that hand out characters through a pointer, the other those that
  // fill a string object. In both, an empty text ends in Write and is dropped.
  template <class Interface>
  void Words(const char* name, HRESULT (Interface::*get)(wchar_t**)) {
    WideText text;
    if (const Var<Interface> answer{object_}) std::invoke(get, *answer, text.Out());
    Write(name, text.Text().ToUtf8());
  }
  template <class Interface>
  void Words(const char* name, HRESULT (Interface::*get)(ZEKUnicodeString&)) {
    ZEKUnicodeString text;
    if (const Var<Interface> answer{object_}) std::invoke(get, *answer, text);
    Write(name, text.ToUtf8());
  }

  template <class Interface, class Other>
  void Related(const char* name, HRESULT (Interface::*get)(Other**)) {
    Var<Other> other;
    if (const Var<Interface> answer{object_}) std::invoke(get, *answer, other.Out());
    // Writes the light name of the object, such as "datum=a2", and nothing if the getter gave
    // none.
    if (other) Write(name, LightNameOf(other));
  }
  template <class Interface>
  void Surface(const char* name, HRESULT (Interface::*get)(ZEKITTRS_var&)) {
    ZEKITTRS_var ttrs;
    if (const Var<Interface> answer{object_}) std::invoke(get, *answer, ttrs);
    if (ttrs) Write(name, LightNameOf(ttrs));
  }
  template <class Interface>
  void Listed(const char* name, HRESULT (Interface::*get)(ZEKIANXList**)) {
    ZEKIANXList_var list;
    if (const Var<Interface> answer{object_}) std::invoke(get, *answer, list.Out());
    // The count has to be tested here: the brackets would turn an empty list into "[]", which
    // Write does not take for empty.
    if (CountOf(list) > 0) Write(name, "[" + NamesOf(list) + "]");
  }

  /// The two points, then the length.
  void ProjectedZone() {
    const ZEKIANXProjectedToleranceZone_var zone{object_};
    if (!zone) return;
    // Room for seven numbers: 0 to 2 take the first point, 3 to 5 the second and 6 the length.
    // GetPoints writes into this memory, so the size must not shrink.
    std::vector<double> numbers(7);
    zone->GetPoints(numbers.data(), &numbers[3]);
    zone->GetValue(&numbers[6]);
    WriteNumbers("projected", numbers);
  }

  /// The value, then the three points.
  void ShiftedZone() {
    const ZEKIANXShiftedProfileTolerance_var zone{object_};
    if (!zone) return;
    std::vector<double> numbers(1);
    // Unlike the projected zone, these getters hand out arrays of their own, and three pointers
    // receive them.
    double* points[3] = {};
    zone->GetValue(numbers.data());
    zone->GetPoint(&points[0]);
    zone->GetPoints(&points[1], &points[2]);
    for (double* point : points) {
      // Takes over the array before it is copied, so it is freed with delete[] even if the
      // insertion throws. The array has to hold three numbers.
      const std::unique_ptr<double[]> owned(point);
      numbers.insert(numbers.end(), point, point + 3);
    }
    WriteNumbers("shifted", numbers);
  }

  IUnknown* object_;
  std::ostringstream out_;
};

template <class Range>
std::string JoinNames(const Range& objects) {
  std::string names;
  for (const auto& object : objects) names += (names.empty() ? "" : " ") + LightNameOf(object);
  return names;
}

}  // namespace

std::string ValuesOf(IUnknown* annotation) {
  Interview interview(annotation);
  interview.Tolerance();
  interview.Dimension();
  interview.Datum();
  interview.Notes();
  interview.Links();
  return interview.Text();
}

// Walks through all bindings of the dictionary and keeps those bound to one of four classes, if
// the annotation answers to the interface. The names come in dictionary order and are not sorted
// or freed from duplicates.
std::vector<std::string> InterfacesOf(IUnknown* annotation) {
  std::vector<std::string> names;
  for (const ZEKBindingEntry& entry : ZEKDictionary::Bindings()) {
    const std::string_view bound = entry.bound_class->IsA();
    const bool conditional = bound == "ZEKEANXLightModelItf" || bound == "ZEKEANXLightToleranceAuxFeatIndicator" ||
                             bound == "ZEKENOLLightISOSizesModifiers" || bound == "ZEKEANXSpecialTextANXLight";
    if (!conditional || !Answers(annotation, entry.interface->GetClassId())) continue;
    const std::string name = entry.interface->IsA();
    // Cutting 7 characters makes "FreeState" of "ZEKIANXFreeState", and cutting 4 makes "NOLNoa"
    // of "ZEKINOLNoa". A name with fewer than 7 characters would make substr throw.
    names.push_back(name.substr(name.starts_with("ZEKINOL") ? 4 : 7));
  }
  return names;
}

std::string NamesOf(ZEKIANXList* list) { return JoinNames(ItemsOf(list)); }
std::string NamesOf(ZEKITTRSList* list) { return JoinNames(ItemsOf(list)); }
std::string NamesOf(const ZEKListValZEKBaseUnknown_var& list) { return JoinNames(list); }

void WrittenSet::Fill(const std::vector<Written>& annotations, const std::vector<std::string>& frames) {
  LightDocument document;
  const auto head = [](char prefix, int id, int type) {
    return ElementHead{.id = id, .type = type, .name = prefix + std::to_string(id)};
  };
  // Ids count from 1 within each kind, so a1, f1, t1 and g1 all have id 1. XML in a test refers to
  // these numbers, and its element decides which kind is meant.
  int id = 0;
  for (const Written& written : annotations) {
    ElementHead annotation = head('a', ++id, written.type);
    annotation.att = written.attribute_string;
    annotation.attributes = written.attributes;
    document.annotations += Element("ANX", annotation, written.children);
  }
  id = 0;
  for (const std::string& frame : frames) {
    document.frames += Element("RefFrame", head('f', ++id, TypeCode::kReferenceFrame), frame);
  }
  // These are the same for every set, so a test can refer to surfaces 1 to 3 and geometries 1 and
  // 2 without declaring them.
  for (id = 1; id <= 3; ++id) document.ttrs += Element("TTRS", head('t', id, 0));
  for (id = 1; id <= 2; ++id) document.geometries += Element("ANXCG", head('g', id, TypeCode::kPlane));
  // On the first call set_ is still empty; later calls pass the existing set in, so holders of it
  // see the new content.
  set_ = Rebuild(document, nullptr, set_);
}

ZEKBaseUnknown_var WrittenSet::operator[](int id) const {
  Ref<IUnknown> object;
  // Looks among annotations only, so the ids of frames, surfaces and geometries cannot be reached
  // with this operator.
  ZEKIANXLightObjectResolver_var(set_)->GetObjectById(id, ZEKLightKind::Annotation, object.Out());
  return object;
}
