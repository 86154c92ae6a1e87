// The operations of light tolerances, dimensions, datums and restricted areas, with each allocation of the call
// failing in turn.

#include <memory>

#include "interfaces/datum.h"
#include "interfaces/dimension.h"
#include "interfaces/tolerance.h"
#include "tests/heap/annotation_rows.h"

namespace {

using enum TypeCode::Value;

/// Arrays of three coordinates that the call hands out, for the caller to delete.
struct Points {
  // Null means that nothing was handed out. A non-null pointer is owned by this object and must
  // come from new[], because Drop releases it with delete[].
  double* first = nullptr;
  // Stays null in the GetPoint row, which passes just the address of first, so that row's text
  // ends in "none". The GetPoints row passes both addresses.
  double* second = nullptr;
  // Has to be spelled out, because declaring the copy constructor below suppresses the implicit
  // default constructor.
  Points() = default;
  // A copy would hold the same two pointers, and the second destructor would then delete the
  // arrays again. Declaring this also leaves the type without a move constructor, so a Points has
  // to be built in place.
  Points(const Points&) = delete;
  // Assignment empties this object and takes nothing over: the unnamed source is not read, so it
  // keeps its arrays and frees them in its own destructor. That suits a reset from a fresh, empty
  // Points. Code that wants to pass arrays from one object to another can't use it for that.
  Points& operator=(Points&&) noexcept {
    Drop();
    return *this;
  }
  // Frees whatever was stored, also when a call filled one pointer and then failed before the
  // other.
  ~Points() { Drop(); }
  // May run any number of times, as the assignment and the destructor can both reach it for one
  // object. It leaves both pointers null, so a later run has nothing to free.
  void Drop() {
    // The exchange nulls the member before the array is deleted, so no dangling pointer remains
    // for Show or a second Drop. Deleting null does nothing, so an unfilled pointer needs no test.
    delete[] std::exchange(first, nullptr);
    delete[] std::exchange(second, nullptr);
  }
  // Reads three doubles, so a non-null pointer must refer to at least that many. It is static so
  // that Coordinates can format its plain arrays in the same way. std::to_string gives six
  // decimals: {1, 2.5, 0} becomes "1.000000,2.500000,0.000000", and differences below the sixth
  // decimal do not show.
  static std::string Of(const double* point) {
    return point != nullptr ? std::to_string(point[0]) + "," + std::to_string(point[1]) + "," + std::to_string(point[2])
                            : "none";
  }
  // A call that handed out one point {1, 2, 3} reads "1.000000,2.000000,3.000000 none", so a
  // missing array can be told apart from a point at the origin.
  std::string Show() const { return Of(first) + " " + Of(second); }
};

/// Two points written into arrays of the caller's.
struct Coordinates {
  // The callee writes into these arrays in place and nothing has to be freed, unlike with Points.
  // The start value -7 marks what was not written: if a call stops after the first coordinate, the
  // text still has -7.000000 for the other two.
  double first[3] = {-7, -7, -7};
  double second[3] = {-7, -7, -7};
  // The members are arrays and never null, so "none" can't appear here; an untouched point reads
  // "-7.000000,-7.000000,-7.000000".
  std::string Show() const { return Points::Of(first) + " " + Points::Of(second); }
};

// The six sources from here to kTargetA1 give just an object name and leave the set at the default
// of From. The sources made by WrittenSet further down bring their own set and use its generated
// names, such as "a1".
const From kBaseFlatness{.object = "Base flatness"};
const From kHolePosition{.object = "Hole position"};
// Source of the rows for limits and the dimension pattern, including SetLimits, which changes the
// object that it starts from.
const From kHoleDiameter{.object = "Hole diameter"};
// Source of the rows for ZEKINOLDimensionValues, the envelop condition, the controled radius and
// independency.
const From kBoreDiameter{.object = "Bore diameter"};
// Serves the rows for the label, the type and the plain flags. Rows that need targets, a contact
// feature or ExtCG start from kDatumWithTargets instead.
const From kDatumA{.object = "Datum A"};
// Serves the label, datum and area rows of both target interfaces. The movable rows start from
// kMovableTarget, which is written with a Movable element.
const From kTargetA1{.object = "Target A1"};

// A true position with every modifier that the tolerance part of an attribute string holds, unit-basis values too.
constexpr const char* kModifiers = "1^1^1^1^1^2^1^0.5^3^1^2^3^4^5^6^4^0.25^7^8^9^1^2^3^4^5^6;1!1;2";
// The empty third member is there to reach the fourth, the attributes; it means no child elements.
// WrittenSet counts annotations from 1, so the single one here is "a1". Nothing is built at this
// point: WrittenSet stores the strings in a lambda, and the document is put together whenever that
// lambda is called.
const From kModifiedPosition = WrittenSet({{kTruePosition, kModifiers, "", "Val='0.1'"}}, "a1");
// A copy of the source above under a name for the projected zone rows. Namespace-scope objects of
// one source file are initialized in the order of their definitions, so this has to stay below
// kModifiedPosition, or it would copy an object that is not yet constructed.
const From kProjected = kModifiedPosition;
// Takes the same modifier string as kModifiedPosition, but on a surface profile, and with the
// unequally disposed attribute in place of Val. A change to kModifiers therefore affects the rows
// of both sources.
const From kShifted = WrittenSet({{kProfileOfASurface, kModifiers, "", "UnequallyDisposedTolZone='1'"}}, "a1");
// The numbers in the indicator are positions in this very list: 2, 3 and 4 are the three datums
// and 5 is the basic dimension at the end. The exception is the CG entry, whose 1 is the geometry
// "g1" that WrittenSet adds. Inserting or moving an annotation shifts the ids, so the numbers in
// the text must be changed along with it.
const From kAuxiliary = WrittenSet({{kParallelism, " ",
                                     "<AuxFeatIndicator><OrientationPlaneDF>2</OrientationPlaneDF>"
                                     "<OrientationPlaneAngleCG>1</OrientationPlaneAngleCG>"
                                     "<OrientationPlaneAngleTED>5</OrientationPlaneAngleTED>"
                                     "<IntersectionPlaneDF>3</IntersectionPlaneDF>"
                                     "<CollectionPlaneDF>4</CollectionPlaneDF></AuxFeatIndicator>"},
                                    {kDatumSimple},
                                    {kDatumSimple},
                                    {kDatumSimple},
                                    {kBasicDim}},
                                   "a1");

// The template arguments of a row are the interface to call and the type that collects the output;
// without the second, the call receives Nothing. Then come the row's name, its source and the call
// itself. A result code may follow, such as E_NOTIMPL for Slot28, and after it a function that
// describes the object once the call is over. The setters spell out S_OK to reach that last
// parameter.
const std::vector<RoadCase> kTolerances = {
    OperationOf<ZEKIANXToleranceZone, Number>("ZEKIANXToleranceZone::GetValue", kBaseFlatness,
                                              [](auto& zone, Number& out) { return zone.GetValue(&out.value, 0); }),
    OperationOf<ZEKIANXToleranceZone>(
        "ZEKIANXToleranceZone::SetValue", kBaseFlatness, [](auto& zone, Nothing&) { return zone.SetValue(0.125); },
        S_OK,
        [](ZEKIANXToleranceZone& zone) {
          // A setter hands nothing out, so its effect is read back through the getter. Starting
          // from 0 keeps the outcomes apart: the text is "0.125000" once the new value is in
          // place, and "0.000000" if the getter writes nothing.
          double value = 0;
          zone.GetValue(&value, 0);
          return std::to_string(value);
        }),
    OperationOf<ZEKIANXToleranceZone, Integer>(
        "ZEKIANXToleranceZone::GetZoneInteger", kBaseFlatness,
        [](auto& zone, Integer& out) { return zone.GetZoneInteger(&out.value); }),
    OperationOf<ZEKIANXToleranceZone, Flag>("ZEKIANXToleranceZone::GetAnyCrossSection", kBaseFlatness,
                                            [](auto& zone, Flag& out) { return zone.GetAnyCrossSection(&out.value); }),
    OperationOf<ZEKINOLToleranceZone, Number>("ZEKINOLToleranceZone::GetValue", kHolePosition,
                                              [](auto& zone, Number& out) { return zone.GetValue(&out.value); }),
    OperationOf<ZEKINOLToleranceZone>(
        "ZEKINOLToleranceZone::SetValue", kHolePosition, [](auto& zone, Nothing&) { return zone.SetValue(0.375); },
        S_OK,
        [](ZEKINOLToleranceZone& zone) {
          // Same read-back as for the other zone interface, whose getter takes a further argument.
          // The value set is 0.375 here, so a stored value reads "0.375000".
          double value = 0;
          zone.GetValue(&value);
          return std::to_string(value);
        }),
    OperationOf<ZEKINOLToleranceZone, Integer>(
        "ZEKINOLToleranceZone::GetZoneInteger", kHolePosition,
        [](auto& zone, Integer& out) { return zone.GetZoneInteger(&out.value); }),
    OperationOf<ZEKINOLToleranceZone, Flag>("ZEKINOLToleranceZone::GetAnyCrossSection", kHolePosition,
                                            [](auto& zone, Flag& out) { return zone.GetAnyCrossSection(&out.value); }),
    OperationOf<ZEKINOLToleranceZone>(
        "ZEKINOLToleranceZone::Slot28", kHolePosition, [](auto& zone, Nothing&) { return zone.Slot28({}); }, E_NOTIMPL),
    OperationOf<ZEKIANXFreeState, Integer>(
        "ZEKIANXFreeState::GetFreeState", kModifiedPosition,
        [](auto& tolerance, Integer& out) { return tolerance.GetFreeState(&out.value); }),
    OperationOf<ZEKIANXToleranceUnitBasisValue, Numbers>(
        "ZEKIANXToleranceUnitBasisValue::GetUnitBasisValues", kModifiedPosition,
        [](auto& tolerance, Numbers& out) { return tolerance.GetUnitBasisValues(&out.first, &out.second); }),
    OperationOf<ZEKIANXIndividualElementControl, Integer>(
        "ZEKIANXIndividualElementControl::GetIndividualElementControl", kModifiedPosition,
        [](auto& tolerance, Integer& out) { return tolerance.GetIndividualElementControl(&out.value); }),
    OperationOf<ZEKIANXThreadGeometrySpecification, Integer>(
        "ZEKIANXThreadGeometrySpecification::GetThreadGeometrySpecification", kModifiedPosition,
        [](auto& tolerance, Integer& out) { return tolerance.GetThreadGeometrySpecification(&out.value); }),
    OperationOf<ZEKIANXReciprocity, Flag>(
        "ZEKIANXReciprocity::GetReciprocity", kModifiedPosition,
        [](auto& tolerance, Flag& out) { return tolerance.GetReciprocity(&out.value); }),
    OperationOf<ZEKIANXStatisticalTolerancing, Flag>(
        "ZEKIANXStatisticalTolerancing::GetStatisticalTolerancing", kModifiedPosition,
        [](auto& tolerance, Flag& out) { return tolerance.GetStatisticalTolerancing(&out.value); }),
    OperationOf<ZEKIANXCompositeTolerance, Number>(
        "ZEKIANXCompositeTolerance::GetValue", kModifiedPosition,
        [](auto& tolerance, Number& out) { return tolerance.GetValue(&out.value); }),
    OperationOf<ZEKIANXCompositeTolerance, Integer>(
        "ZEKIANXCompositeTolerance::GetIntegerValue", kModifiedPosition,
        [](auto& tolerance, Integer& out) { return tolerance.GetIntegerValue(&out.value); }),
    OperationOf<ZEKIANXMaterialCondition, Integer>(
        "ZEKIANXMaterialCondition::GetMaterialCondition", kHolePosition,
        [](auto& tolerance, Integer& out) { return tolerance.GetMaterialCondition(&out.value); }),
    OperationOf<ZEKIANXProjectedToleranceZone, Coordinates>(
        "ZEKIANXProjectedToleranceZone::GetPoints", kProjected,
        [](auto& zone, Coordinates& out) { return zone.GetPoints(out.first, out.second); }),
    OperationOf<ZEKIANXProjectedToleranceZone, Number>(
        "ZEKIANXProjectedToleranceZone::GetValue", kProjected,
        [](auto& zone, Number& out) { return zone.GetValue(&out.value); }),
    OperationOf<ZEKIANXShiftedProfileTolerance, Number>(
        "ZEKIANXShiftedProfileTolerance::GetValue", kShifted,
        [](auto& zone, Number& out) { return zone.GetValue(&out.value); }),
    OperationOf<ZEKIANXShiftedProfileTolerance, Points>(
        "ZEKIANXShiftedProfileTolerance::GetPoint", kShifted,
        [](auto& zone, Points& out) { return zone.GetPoint(&out.first); }),
    OperationOf<ZEKIANXShiftedProfileTolerance, Points>(
        "ZEKIANXShiftedProfileTolerance::GetPoints", kShifted,
        [](auto& zone, Points& out) { return zone.GetPoints(&out.first, &out.second); }),
    OperationOf<ZEKIANXAssociatedRefFrame, Handed<ZEKIANXReferenceFrame>>(
        "ZEKIANXAssociatedRefFrame::GetReferenceFrame", kHolePosition,
        [](auto& tolerance, auto& out) { return tolerance.GetReferenceFrame(out.value.Out()); }),
    OperationOf<ZEKIANXToleranceAuxFeatIndicator, Handed<ZEKBaseUnknown>>(
        "ZEKIANXToleranceAuxFeatIndicator::GetOrientationPlaneDF", kAuxiliary,
        [](auto& tolerance, auto& out) { return tolerance.GetOrientationPlaneDF(out.value); }),
    OperationOf<ZEKIANXToleranceAuxFeatIndicator, Handed<ZEKBaseUnknown>>(
        "ZEKIANXToleranceAuxFeatIndicator::GetOrientationPlaneAngleCG", kAuxiliary,
        [](auto& tolerance, auto& out) { return tolerance.GetOrientationPlaneAngleCG(out.value); }),
    OperationOf<ZEKIANXToleranceAuxFeatIndicator, Handed<ZEKBaseUnknown>>(
        "ZEKIANXToleranceAuxFeatIndicator::GetOrientationPlaneAngleTED", kAuxiliary,
        [](auto& tolerance, auto& out) { return tolerance.GetOrientationPlaneAngleTED(out.value); }),
    OperationOf<ZEKIANXToleranceAuxFeatIndicator, Handed<ZEKBaseUnknown>>(
        "ZEKIANXToleranceAuxFeatIndicator::GetIntersectionPlaneDF", kAuxiliary,
        [](auto& tolerance, auto& out) { return tolerance.GetIntersectionPlaneDF(out.value); }),
    OperationOf<ZEKIANXToleranceAuxFeatIndicator, Handed<ZEKBaseUnknown>>(
        "ZEKIANXToleranceAuxFeatIndicator::GetCollectionPlaneDF", kAuxiliary,
        [](auto& tolerance, auto& out) { return tolerance.GetCollectionPlaneDF(out.value); }),
};
// Receives the table as a whole, so a new tolerance case needs just a row in kTolerances. The
// table has to be defined above this line, and the sources that its rows name above the table.
ZEK_OPERATION_ROADS(Tolerances, kTolerances)

// A basic dimension that annotations, two frames and a geometry refer to, and an annotation that lists it.
const std::vector<Written> kBasicDimensions = {
    {kBasicDim, " ", "<BasicDimANX>3 2</BasicDimANX><BasicDimCG>2 1</BasicDimCG>"},
    {kFlatness, " ", "<BasicDimANX>4 1</BasicDimANX>"},
    {kTruePosition},
    {kBasicDim}};
// These become the frames "f1" to "f3", and their numbers are annotation ids. "f1" lists
// annotation 4 and then 1 twice, "f2" lists 4 alone and "f3" lists 1 alone. So the basic dimension
// "a1" is named by two frames, by one of them in duplicate, while "f2" is a frame that a search
// for "a1" must pass over.
const std::vector<std::string> kFramesOfBasicDimensions = {
    "<BasicDimANX>4 1 1</BasicDimANX>", "<BasicDimANX>4</BasicDimANX>", "<BasicDimANX>1</BasicDimANX>"};
// Starts from "a1", the basic dimension. Its own element names annotations 3 and 2, while "a2"
// names it back in the list "4 1".
const From kBasicDimension = WrittenSet(kBasicDimensions, "a1", kFramesOfBasicDimensions);
// Same annotations and frames as above, but starting from "a2", the flatness that lists basic
// dimensions 4 and 1. The ids are not in ascending order, so the listed order differs from the
// order in the document. WrittenSet takes its vectors by value, so the two sources share no data.
const From kListsBasicDimensions = WrittenSet(kBasicDimensions, "a2", kFramesOfBasicDimensions);

// GetAssociatedANXs has two rows because its list argument works both ways. CallersList passes a
// list that already holds an annotation of another set, through InOut; HandedList passes an empty
// place through Out and receives a new list. The hand-written sets serve the last three rows, and
// the rest start from named objects.
const std::vector<RoadCase> kDimensions = {
    OperationOf<ZEKIANXDimensionLimits>(
        "ZEKIANXDimensionLimits::SetLimits", kHoleDiameter,
        [](auto& dimension, Nothing&) { return dimension.SetLimits(6.5, 6.75); }, S_OK,
        [](ZEKIANXDimensionLimits& dimension) {
          // Numbers starts with -7.25 in both members, so limits that were not read back show as
          // "-7.250000 -7.250000". After SetLimits(6.5, 6.75) the text is "6.500000 6.750000".
          Numbers limits;
          dimension.GetLimits(&limits.first, &limits.second);
          // Prints the lower argument's place first, so limits stored the wrong way round would
          // give a different text.
          return limits.Show();
        }),
    OperationOf<ZEKIANXDimensionLimits, Numbers>(
        "ZEKIANXDimensionLimits::GetLimits", kHoleDiameter,
        [](auto& dimension, Numbers& out) { return dimension.GetLimits(&out.first, &out.second); }),
    OperationOf<ZEKIANXDimensionLimits, Number>(
        "ZEKIANXDimensionLimits::GetValueAt21", kHoleDiameter,
        [](auto& dimension, Number& out) { return dimension.GetValueAt21(&out.value); }),
    OperationOf<ZEKIANXDimensionLimits, Wide>(
        "ZEKIANXDimensionLimits::GetLimitsText", kHoleDiameter,
        [](auto& dimension, Wide& out) { return dimension.GetLimitsText(out.value.Out()); }),
    OperationOf<ZEKIANXDimensionLimits, Number>(
        "ZEKIANXDimensionLimits::GetValueAt24", kHoleDiameter,
        [](auto& dimension, Number& out) { return dimension.GetValueAt24(&out.value); }),
    OperationOf<ZEKIANXDimensionLimits, Text>(
        "ZEKIANXDimensionLimits::GetToleranceStandardName", kHoleDiameter,
        [](auto& dimension, Text& out) { return dimension.GetToleranceStandardName(out.value); }),
    OperationOf<ZEKINOLDimensionValues, Numbers>(
        "ZEKINOLDimensionValues::GetLimits", kBoreDiameter,
        [](auto& dimension, Numbers& out) { return dimension.GetLimits(&out.first, &out.second); }),
    OperationOf<ZEKINOLDimensionValues, Integer>(
        "ZEKINOLDimensionValues::GetSubType", kBoreDiameter,
        [](auto& dimension, Integer& out) { return dimension.GetSubType(&out.value); }),
    OperationOf<ZEKIANXDimensionPattern, Integer>(
        "ZEKIANXDimensionPattern::GetDimensionPattern", kHoleDiameter,
        [](auto& dimension, Integer& out) { return dimension.GetDimensionPattern(&out.value); }),
    OperationOf<ZEKIANXEnvelopCondition, Integer>(
        "ZEKIANXEnvelopCondition::GetEnvelopCondition", kBoreDiameter,
        [](auto& dimension, Integer& out) { return dimension.GetEnvelopCondition(&out.value); }),
    OperationOf<ZEKIANXControledRadius, Integer>(
        "ZEKIANXControledRadius::GetControledRadius", kBoreDiameter,
        [](auto& dimension, Integer& out) { return dimension.GetControledRadius(&out.value); }),
    OperationOf<ZEKIANXIndependency, Flag>(
        "ZEKIANXIndependency::GetIndependency", kBoreDiameter,
        [](auto& dimension, Flag& out) { return dimension.GetIndependency(&out.value); }),
    OperationOf<ZEKIANXBasicDim, CallersList<>>(
        "ZEKIANXBasicDim::GetAssociatedANXs", kBasicDimension,
        [](auto& dimension, auto& out) { return dimension.GetAssociatedANXs(out.value.InOut()); }),
    OperationOf<ZEKIANXBasicDim, HandedList<ZEKIANXList>>(
        "ZEKIANXBasicDim::GetAssociatedANXs, into a new list", kBasicDimension,
        [](auto& dimension, auto& out) { return dimension.GetAssociatedANXs(out.value.Out()); }),
    OperationOf<ZEKIANXAssociatedBasicDim, CallersList<>>(
        "ZEKIANXAssociatedBasicDim::GetBasicDimensions on ZEKEANXLightModelItf", kListsBasicDimensions,
        [](auto& annotation, auto& out) { return annotation.GetBasicDimensions(out.value.InOut()); }),
};
ZEK_OPERATION_ROADS(Dimensions, kDimensions)

const From kDatumWithTargets = WrittenSet(
    {{kDatumSimple, "0^0^A;3 2", "<Contact Feature='2'/><ExtCG>2 1</ExtCG>"}, {kDatumTarget}, {kDatumTarget}}, "a1");
// The target comes second in the list, hence "a2". Direction 3 refers to the TTRS "t3", the last
// of the three that WrittenSet adds, so a higher number would refer to nothing. The datum "a1"
// carries no target list here, unlike the one in kDatumWithTargets.
const From kMovableTarget =
    WrittenSet({{kDatumSimple, "0^0^A"}, {kDatumTarget, "1^A1;1", "<Movable Direction='3'/>"}}, "a2");
// The ids 3 and 1 stand for "t3" and "t1". They are in descending order, so the first and second
// TTRS as listed differ from the order in which the set holds them.
const From kArea = WrittenSet({{kRestrictedArea, "Z", "<TTRS>3 1 </TTRS>"}}, "a1");

// In kDatumWithTargets the "3 2" after the semicolon names the targets "a3" and "a2", and contact
// feature 2 is the TTRS "t2". GetDatumTargets is expected to return E_FAIL on both interfaces when
// it gets the caller's list, which already holds an annotation of another set. The row that asks
// for a new list, and GetDatumTargetList with the caller's list, name no such code, so the
// expectation must not be copied to them.
const std::vector<RoadCase> kDatums = {
    OperationOf<ZEKIANXDatumSimple, Wide>("ZEKIANXDatumSimple::GetLabel", kDatumA,
                                          [](auto& datum, Wide& out) { return datum.GetLabel(out.value.Out()); }),
    OperationOf<ZEKIANXDatumSimple, CallersList<>>(
        "ZEKIANXDatumSimple::GetDatumTargets", kDatumWithTargets,
        [](auto& datum, auto& out) { return datum.GetDatumTargets(out.value.InOut()); }, E_FAIL),
    OperationOf<ZEKIANXDatumSimple, HandedList<ZEKIANXList>>(
        "ZEKIANXDatumSimple::GetDatumTargets, into a new list", kDatumWithTargets,
        [](auto& datum, auto& out) { return datum.GetDatumTargets(out.value.Out()); }),
    OperationOf<ZEKIANXDatumSimple, Flag>("ZEKIANXDatumSimple::GetContact", kDatumWithTargets,
                                          [](auto& datum, Flag& out) { return datum.GetContact(&out.value); }),
    OperationOf<ZEKIANXDatumSimple, Handed<ZEKITTRS>>(
        "ZEKIANXDatumSimple::GetContactFeature", kDatumWithTargets,
        [](auto& datum, auto& out) { return datum.GetContactFeature(out.value); }),
    OperationOf<ZEKIANXDatumSimple, Flag>("ZEKIANXDatumSimple::GetTheoSizeFeat", kDatumA,
                                          [](auto& datum, Flag& out) { return datum.GetTheoSizeFeat(&out.value); }),
    OperationOf<ZEKIANXDatumSimple, Flag>(
        "ZEKIANXDatumSimple::GetTheoSizeTorusFeat", kDatumA,
        [](auto& datum, Flag& out) { return datum.GetTheoSizeTorusFeat(&out.value); }),
    OperationOf<ZEKINOLDatumSimple, Wide>("ZEKINOLDatumSimple::GetLabel", kDatumA,
                                          [](auto& datum, Wide& out) { return datum.GetLabel(out.value.Out()); }),
    OperationOf<ZEKINOLDatumSimple, CallersList<>>(
        "ZEKINOLDatumSimple::GetDatumTargets", kDatumWithTargets,
        [](auto& datum, auto& out) { return datum.GetDatumTargets(out.value.InOut()); }, E_FAIL),
    OperationOf<ZEKINOLDatumSimple, CallersList<>>(
        "ZEKINOLDatumSimple::GetDatumTargetList", kDatumWithTargets,
        [](auto& datum, auto& out) { return datum.GetDatumTargetList(out.value.InOut()); }),
    OperationOf<ZEKINOLDatumSimple, Integer>("ZEKINOLDatumSimple::GetDatumType", kDatumA,
                                             [](auto& datum, Integer& out) { return datum.GetDatumType(&out.value); }),
    OperationOf<ZEKINOLDatumSimple, Flag>("ZEKINOLDatumSimple::GetContact", kDatumWithTargets,
                                          [](auto& datum, Flag& out) { return datum.GetContact(&out.value); }),
    OperationOf<ZEKINOLDatumSimple, Handed<ZEKITTRS>>(
        "ZEKINOLDatumSimple::GetContactFeature", kDatumWithTargets,
        [](auto& datum, auto& out) { return datum.GetContactFeature(out.value); }),
    OperationOf<ZEKINOLDatumSimple, Flag>("ZEKINOLDatumSimple::GetTheoSizeFeat", kDatumA,
                                          [](auto& datum, Flag& out) { return datum.GetTheoSizeFeat(&out.value); }),
    OperationOf<ZEKINOLDatumSimple, Flag>(
        "ZEKINOLDatumSimple::GetTheoSizeTorusFeat", kDatumA,
        [](auto& datum, Flag& out) { return datum.GetTheoSizeTorusFeat(&out.value); }),
    OperationOf<ZEKINOLDatumSimple, Flag>("ZEKINOLDatumSimple::GetProjExtFeat", kDatumA,
                                          [](auto& datum, Flag& out) { return datum.GetProjExtFeat(&out.value); }),
    OperationOf<ZEKINOLDatumSimple, Flag>("ZEKINOLDatumSimple::GetProjExtDRFShow", kDatumA,
                                          [](auto& datum, Flag& out) { return datum.GetProjExtDRFShow(&out.value); }),
    OperationOf<ZEKINOLDatumSimple, Objects>("ZEKINOLDatumSimple::GetExtCG", kDatumWithTargets,
                                             [](auto& datum, Objects& out) { return datum.GetExtCG(out.value); }),
    OperationOf<ZEKIANXDatumTarget, Wide>("ZEKIANXDatumTarget::GetLabel", kTargetA1,
                                          [](auto& target, Wide& out) { return target.GetLabel(out.value.Out()); }),
    OperationOf<ZEKIANXDatumTarget, Handed<ZEKIANXDatumSimple>>(
        "ZEKIANXDatumTarget::GetDatum", kTargetA1,
        [](auto& target, auto& out) { return target.GetDatum(out.value.Out()); }),
    OperationOf<ZEKIANXDatumTarget, Integer>("ZEKIANXDatumTarget::GetAreaForm", kTargetA1,
                                             [](auto& target, Integer& out) { return target.GetAreaForm(&out.value); }),
    OperationOf<ZEKIANXDatumTarget, Number>("ZEKIANXDatumTarget::GetAreaSize", kTargetA1,
                                            [](auto& target, Number& out) { return target.GetAreaSize(&out.value); }),
    OperationOf<ZEKIANXDatumTarget, Numbers>(
        "ZEKIANXDatumTarget::GetAreaSizes", kTargetA1,
        [](auto& target, Numbers& out) { return target.GetAreaSizes(&out.first, &out.second); }),
    OperationOf<ZEKIANXDatumTarget, Handed<ZEKITTRS>>(
        "ZEKIANXDatumTarget::GetMovableDirection", kMovableTarget,
        [](auto& target, auto& out) { return target.GetMovableDirection(out.value); }),
    OperationOf<ZEKIANXDatumTarget, Flag>("ZEKIANXDatumTarget::GetMovable", kMovableTarget,
                                          [](auto& target, Flag& out) { return target.GetMovable(&out.value); }),
    OperationOf<ZEKINOLDatumTarget, Wide>("ZEKINOLDatumTarget::GetLabel", kTargetA1,
                                          [](auto& target, Wide& out) { return target.GetLabel(out.value.Out()); }),
    OperationOf<ZEKINOLDatumTarget, Handed<ZEKIANXDatumSimple>>(
        "ZEKINOLDatumTarget::GetDatum", kTargetA1,
        [](auto& target, auto& out) { return target.GetDatum(out.value.Out()); }),
    OperationOf<ZEKINOLDatumTarget, Integer>("ZEKINOLDatumTarget::GetAreaForm", kTargetA1,
                                             [](auto& target, Integer& out) { return target.GetAreaForm(&out.value); }),
    OperationOf<ZEKINOLDatumTarget, Number>("ZEKINOLDatumTarget::GetAreaSize", kTargetA1,
                                            [](auto& target, Number& out) { return target.GetAreaSize(&out.value); }),
    OperationOf<ZEKINOLDatumTarget, Numbers>(
        "ZEKINOLDatumTarget::GetAreaSizes", kTargetA1,
        [](auto& target, Numbers& out) { return target.GetAreaSizes(&out.first, &out.second); }),
    OperationOf<ZEKINOLDatumTarget, Handed<ZEKITTRS>>(
        "ZEKINOLDatumTarget::GetMovableDirection", kMovableTarget,
        [](auto& target, auto& out) { return target.GetMovableDirection(out.value); }),
    OperationOf<ZEKIANXRestrictedArea, Wide>("ZEKIANXRestrictedArea::GetLabel", kArea,
                                             [](auto& area, Wide& out) { return area.GetLabel(out.value.Out()); }),
    OperationOf<ZEKIANXRestrictedArea, Handed<ZEKITTRS>>(
        "ZEKIANXRestrictedArea::GetFirstTTRS", kArea,
        [](auto& area, auto& out) { return area.GetFirstTTRS(out.value); }),
    OperationOf<ZEKIANXRestrictedArea, Handed<ZEKITTRS>>(
        "ZEKIANXRestrictedArea::GetSecondTTRS", kArea,
        [](auto& area, auto& out) { return area.GetSecondTTRS(out.value); }),
    OperationOf<ZEKINOLRestrictedArea, Handed<ZEKITTRS>>(
        "ZEKINOLRestrictedArea::GetFirstTTRS", kArea,
        [](auto& area, auto& out) { return area.GetFirstTTRS(out.value); }),
    OperationOf<ZEKINOLRestrictedArea, Handed<ZEKITTRS>>(
        "ZEKINOLRestrictedArea::GetSecondTTRS", kArea,
        [](auto& area, auto& out) { return area.GetSecondTTRS(out.value); }),
    OperationOf<ZEKINOLRestrictedArea, Wide>("ZEKINOLRestrictedArea::GetLabel", kArea,
                                             [](auto& area, Wide& out) { return area.GetLabel(out.value.Out()); }),
    OperationOf<ZEKINOLRestrictedArea, Number>("ZEKINOLRestrictedArea::Slot24", kArea,
                                               [](auto& area, Number& out) {
                                                 // Slot24 returns its number directly instead of
                                                 // through a pointer, so the lambda stores it where
                                                 // the other rows' calls would have written it.
                                                 out.value = area.Slot24();
                                                 // The call has no result code of its own, so this
                                                 // constant fills in for one. What the row can tell
                                                 // about Slot24 lies in the stored number alone.
                                                 return S_OK;
                                               }),
};
// Covers datums, datum targets and restricted areas together, since their rows share one table.
ZEK_OPERATION_ROADS(Datums, kDatums)

}  // namespace
