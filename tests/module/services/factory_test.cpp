/*
 * Checks the factory that makes light annotations, views and captures: which pairs of family and
 * type it takes, what it writes into a new object, how objects refer to each other, and which
 * indexes and identifiers they get. Tests call Create, which passes optional arguments on and
 * checks that result code and object agree; Load fills the set from a document where one is
 * needed. Several tests run their checks twice, on the live set and on one written out and read
 * back. Doubles stand in for the container, the set and single objects.
 */
#include "interfaces/capture.h"
#include "interfaces/datum.h"
#include "interfaces/dimension.h"
#include "interfaces/light_annotation.h"
#include "interfaces/light_capture.h"
#include "interfaces/light_geometry.h"
#include "interfaces/light_view.h"
#include "interfaces/suite_services.h"
#include "interfaces/text.h"
#include "interfaces/tolerance.h"
#include "platform/foundation/wide_text.h"
#include "platform/visu/camera.h"
#include "platform/visu/rep.h"
#include "tests/support/light_model.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum TypeCode::Value;

/// The optional arguments of a creation.
struct Arguments {
  // An argument left out reaches the factory as a null pointer, which is not the same as an empty
  // list or a zero: an empty list of paths still makes a surface.
  std::optional<ZEKUnicodeString> name = {}, text = {}, noa_name = {};
  std::optional<double> value = {};
  std::optional<ZEKLightCollection> objects = {}, related = {}, auxiliary = {};
  std::optional<ZEKRawCollPV> paths = {}, camera_or_profile = {}, hidden_bodies = {}, visible_bodies = {};
  std::optional<ZEKMathPlane> plane = {};
  // Filled by default because a flatness, for one, is refused without a representation; views and
  // captures are made with a null one too.
  Ref<ZEKRep> rep = Make<ZEK3DBagRep>();
};

template <class T>
const T* OrNull(const std::optional<T>& value) {
  // The pointer leads into the optional itself, so it is good only while the arguments live.
  return value ? &*value : nullptr;
}

ZEKUnicodeString StringOf(IUnknown* annotation) {
  // The attribute string holds value, text and references together, which lets a test check how
  // they are laid out.
  KernelText text;
  ZEKIANXLightAnnotation_var(annotation)->GetAttributes(text.Out());
  return text.Text();
}

int IndexOf(IUnknown* object) {
  int index = 0;
  ZEKIANXLight_var(object)->GetIndex(&index);
  return index;
}

ZEKUnicodeString IdOf(IUnknown* object) {
  ZEKUnicodeString id;
  // Expects success, so it does not suit an object that may lack an identifier.
  EXPECT_EQ(CreateComponent<ZEKINOLLightIDServices>("ZEKLightNOLLightIDServices")->GetLightObjectID(object, id), S_OK);
  return id;
}

/// The names in the list that an operation of the object gives.
template <class Interface, class List>
std::vector<std::string> Listed(IUnknown* object, HRESULT (Interface::*get)(List**)) {
  Var<List> list;
  // Asks the object for the interface first, then calls the operation through the member pointer.
  EXPECT_EQ(((*Var<Interface>(object)).*get)(list.Out()), S_OK);
  return LightNamesOf(ItemsOf(list));
}

/// The calls that a creation made on an object standing in for one of the kernel's.
struct Calls {
  HRESULT operator()(const char* name) {
    // Kept in the order of the calls, so a test can state the whole sequence.
    names.emplace_back(name);
    return S_OK;
  }
  std::vector<std::string> names;
};

/// Objects that a kernel might make, and the suite's never does: no light objects, or one without an index.
struct NoLightView : Object<ZEKIANXLightView> {
  HRESULT SetOrigin(double, double, double) override { return calls("SetOrigin"); }
  HRESULT SetExtractionView(ZEKBoolean) override { return calls("SetExtractionView"); }
  HRESULT AddANX(IUnknown*) override { return calls("AddANX"); }
  Calls calls;
};
struct NoLightCapture : Object<ZEKIANXLightCapture> {
  HRESULT SetCameraTypeCode(int) override { return calls("SetCameraTypeCode"); }
  HRESULT SetAttributes(const wchar_t*) override { return calls("SetAttributes"); }
  HRESULT AddANX(IUnknown*) override { return calls("AddANX"); }
  Calls calls;
};
struct NoLightAnnotation : Object<ZEKIANXLightAnnotation> {
  HRESULT SetValue(double) override { return calls("SetValue"); }
  HRESULT SetAttributes(const wchar_t*) override { return calls("SetAttributes"); }
  HRESULT SetOrientationPlaneDF(const ZEKBaseUnknown_var&) override { return calls("SetOrientationPlaneDF"); }
  HRESULT AddTTRSId(int) override { return calls("AddTTRSId"); }
  Calls calls;
};
// GetIndex is not overridden here or in the next type, which is what leaves the index unreadable.
struct UnnumberedTTRS : Object<ZEKIANXLight, ZEKIANXLightTTRS> {};
struct UnnumberedAnnotation : Object<ZEKIANXLight, ZEKIANXLightAnnotation> {
  HRESULT SetAttributes(const wchar_t*) override { return calls("SetAttributes"); }
  HRESULT AddBasicDimANXId(int) override { return calls("AddBasicDimANXId"); }
  Calls calls;
};

/// A light container that hands out the objects given to it, and the kernel's in the place of those not given: in the
/// set named, or in `into` when there is one.
struct DoubledContainer : Object<ZEKIANXLightBasicFactory> {
  // The double shows the type of the kernel's container and not its own.
  ZEKMetaClass* GetMetaObject() const override { return kernel->GetMetaObject(); }
  HRESULT CreateANX(ZEKIANXLightAnnotation** made, ZEKIANXLightSet* set) override {
    return annotation ? GiveInterface(annotation, made) : Kernel()->CreateANX(made, Into(set));
  }
  HRESULT CreateView(ZEKIANXLightView** made, ZEKIANXLightSet* set) override {
    return view ? GiveInterface(view, made) : Kernel()->CreateView(made, Into(set));
  }
  HRESULT CreateTTRS(ZEKIANXLightTTRS** made, ZEKIANXLightSet* set) override {
    return ttrs ? GiveInterface(ttrs, made) : Kernel()->CreateTTRS(made, Into(set));
  }
  HRESULT CreateCapture(ZEKIANXLightCapture** made, ZEKIANXLightSet* set) override {
    return capture ? GiveInterface(capture, made) : Kernel()->CreateCapture(made, Into(set));
  }
  ZEKIANXLightBasicFactory_var Kernel() const { return kernel; }
  ZEKIANXLightSet* Into(ZEKIANXLightSet* set) const { return into ? into.Get() : set; }

  ZEKBaseUnknown_var kernel = NewLightContainer();
  ZEKBaseUnknown_var annotation, view, ttrs, capture;
  ZEKIANXLightSet_var into;
};

/// The set of another kernel: it lists the objects of a light set of this one, and finds none of them by its numbers.
struct SetThatFindsNothing : Object<ZEKIANXLightSet, ZEKIANXLightObjectResolver> {
  // The lists are passed on, while the resolver's operations stay as the interface has them; the
  // factory then has to learn the numbers by reading the objects.
  const ZEKLightCollection* GetANXList() override { return kernel->GetANXList(); }
  HRESULT GetTTRSList(const ZEKLightCollection** list) override { return kernel->GetTTRSList(list); }
  HRESULT GetRefFrameList(const ZEKLightCollection** list) override { return kernel->GetRefFrameList(list); }
  HRESULT GetCaptureList(const ZEKLightCollection** list) override { return kernel->GetCaptureList(list); }
  HRESULT GetCGList(const ZEKLightCollection** list) override { return kernel->GetCGList(list); }
  HRESULT GetFakeList(const ZEKLightCollection** list) override { return kernel->GetFakeList(list); }
  HRESULT GetAttributeList(const ZEKLightCollection** list) override { return kernel->GetAttributeList(list); }
  HRESULT GetViewList(const ZEKLightCollection** list) override { return kernel->GetViewList(list); }

  ZEKIANXLightSet_var kernel = NewLightSet();
};

/// Answers for the container services, and hands out no interface.
struct EmptyHanded : ZEKObject {
  HRESULT QueryInterface(const IID& iid, void** answer) override {
    if (iid != ZEKINOLServicesContainers::kIID) return ZEKObject::QueryInterface(iid, answer);
    *answer = nullptr;
    // Success together with a null interface, which a caller that looks at the result code alone
    // would take for an answer.
    return S_OK;
  }
};

struct Factory : testing::Test {
  // Opens the container's light set once; tests that put another factory or set in place assign
  // the fields afterwards.
  Factory() { EXPECT_EQ(factory->GetLightSet(container, kept.Out()), S_OK); }

  // Asks kept anew on each call, so it follows a test that exchanges the set.
  ZEKIANXLightSet_var Set() const { return kept; }
  // Refills the same set instead of making another, so tests look their objects up again after a
  // load.
  void Load(const LightDocument& document) const { Rebuild(document, container, Set()); }

  /// Empty when the factory refuses.
  ZEKBaseUnknown_var Create(const IID& family, const IID& type, const Arguments& with = {}) const {
    Ref<IUnknown> created;
    const HRESULT result = factory->CreateAnnotation(
        kept, created.Out(), &family, &type, with.rep, OrNull(with.paths), OrNull(with.objects), OrNull(with.name),
        OrNull(with.text), OrNull(with.noa_name), OrNull(with.value), OrNull(with.camera_or_profile),
        OrNull(with.plane), OrNull(with.hidden_bodies), OrNull(with.visible_bodies), OrNull(with.related),
        OrNull(with.auxiliary));
    // An object goes with S_OK and no object with E_FAIL. This is checked for each creation, so
    // tests can look at the returned object alone.
    EXPECT_EQ(result, created ? S_OK : E_FAIL);
    return created;
  }
  template <class Family, class Type = Family>
  ZEKBaseUnknown_var Create(const Arguments& with = {}) const {
    // Naming one type makes it both family and type, as views need; a text or a capture asked for
    // this way is refused.
    return Create(Family::kIID, Type::kIID, with);
  }

  template <class Family, class... Types>
  void ExpectCreatable() const {
    for (const IID* type : {&Types::kIID...}) {
      const ZEKBaseUnknown_var created = Create(Family::kIID, *type);
      // The trace counts the objects in the set so far, which tells the failing type apart from
      // its neighbours.
      SCOPED_TRACE("type " + std::to_string(AllObjectsOf(Set()).size()) + " of " + Family::MetaObject()->IsA());
      EXPECT_TRUE(Answers(created, *type));
    }
  }

  ZEKBaseUnknown_var container = NewLightContainer();
  ZEKIANXLightModelFactoryAdvanced_var factory = container;
  Ref<IUnknown> kept;
};

TEST_F(Factory, MakesEveryTypeThatItOffersAndTheSetSurvivesItsDocument) {
  ExpectCreatable<ZEKIANXDatum, ZEKIANXDatumSimple, ZEKIANXDatumTarget>();
  ExpectCreatable<ZEKIANXDimension, ZEKIANXLinearDimension, ZEKIANXAngularDimension, ZEKIANXChamferDimension,
                  ZEKIANXBasicDim, ZEKIANXOrientedLinearDimension, ZEKIANXOrientedAngularDimension>();
  ExpectCreatable<ZEKIANXForm, ZEKIANXStraightness, ZEKIANXFlatness, ZEKIANXCircularity, ZEKIANXCylindricity,
                  ZEKIANXProfileOfAnyLine, ZEKIANXProfileOfASurface>();
  ExpectCreatable<ZEKIANXOrientation, ZEKIANXAngularity, ZEKIANXPerpendicularity, ZEKIANXParallelism>();
  ExpectCreatable<ZEKIANXPosition, ZEKIANXTruePosition, ZEKIANXConcentricity, ZEKIANXSymmetry, ZEKIANXPositionOfAnyLine,
                  ZEKIANXPositionOfASurface>();
  ExpectCreatable<ZEKIANXRunOut, ZEKIANXCircularRunOut, ZEKIANXTotalRunOut>();
  ExpectCreatable<ZEKIANXNonSemantic, ZEKIANXNonSemanticTarget, ZEKIANXNonSemanticDatum, ZEKIANXNonSemanticGDT,
                  ZEKIANXNonSemanticDimension, ZEKIANXCoordDim, ZEKIANXEdgeOfUndefinedShape,
                  ZEKIANXTransitionSpecification, ZEKIANXRoughness, ZEKIANXWeld, ZEKIANXText, ZEKIANXFlagNote,
                  ZEKIANXNoa, ZEKIANXCapture>();
  ExpectCreatable<ZEKIANXRestrictedArea, ZEKIANXRestrictedArea>();
  ExpectCreatable<ZEKIANXView, ZEKIANXView>();

  const auto rebuilt = RoundTrip(Set());
  // The calls above name 2 + 6 + 6 + 3 + 5 + 2 + 13 + 1 + 1 types, 39 in all, and each creation
  // adds a single object since no paths are given.
  ASSERT_EQ(AllObjectsOf(Set()).size(), 39U);
  for (ZEKBaseUnknown* made : AllObjectsOf(Set())) {
    // Different start values, so that two reads that both fail do not compare equal.
    unsigned short before = 0, after = 1;
    ZEKIANXLight_var(made)->GetType(&before);
    Find<ZEKIANXLight>(rebuilt, LightNameOf(made))->GetType(&after);
    EXPECT_EQ(after, before) << LightNameOf(made);
  }
}

TEST_F(Factory, RefusesOtherPairsAndCreatesNothing) {
  EXPECT_FALSE((Create<ZEKIANXDimension, ZEKIANXFlatness>()));
  EXPECT_FALSE((Create<ZEKIANXDimension, ZEKIANXSecondLinearDim>()));
  EXPECT_FALSE((Create<ZEKIANXPosition, ZEKIANXPatternTruePos>()));
  EXPECT_FALSE((Create<ZEKIANXNonSemantic, ZEKIANXView>()));
  // Text and capture are types of the non-semantic family and no families themselves.
  EXPECT_FALSE(Create<ZEKIANXText>());
  EXPECT_FALSE(Create<ZEKIANXCapture>());
  for (const auto& [code, type, family] : ZEKANXTypeMappingToolbox::All()) {
    // Reference frames and the codes from kAttribute on are in the mapping, but the factory does
    // not make them.
    if (code == kReferenceFrame || code >= kAttribute) {
      EXPECT_FALSE(Create(*family, *type)) << code;
    }
  }
  EXPECT_FALSE((Create<ZEKIANXForm, ZEKIANXFlatness>({.rep = nullptr})));

  Ref<IUnknown> created;
  const IID* view = &ZEKIANXView::kIID;
  // The first call passes the container where the set belongs, the second has no place for the
  // result, and the third names no family.
  EXPECT_EQ(factory->CreateAnnotation(container, created.Out(), view, view, nullptr), E_FAIL);
  EXPECT_EQ(factory->CreateAnnotation(kept, nullptr, view, view, nullptr), E_FAIL);
  EXPECT_EQ(factory->CreateAnnotation(kept, created.Out(), nullptr, view, nullptr), E_FAIL);
  // These refusals must come before anything is created, or a half-made object would stay in the
  // set.
  EXPECT_THAT(AllObjectsOf(Set()), IsEmpty());
}

TEST_F(Factory, WritesTheValueAndTheTextAndNamesTheObject) {
  const auto string = [&](const Arguments& with) {
    return StringOf(Create<ZEKIANXDimension, ZEKIANXLinearDimension>(with));
  };
  // A value of 2.5 becomes the limits -2.5 and 2.5 and a third field of 0, and the text follows
  // between its marks.
  EXPECT_EQ(string({.text = "ABC", .value = 2.5}), "-2.5;2.5;0#x&ABC#x&");
  EXPECT_EQ(string({.text = "ABC"}), "#x&ABC#x&");
  // Zero is a value like another and is written, unlike an argument left out.
  EXPECT_EQ(string({.value = 0}), "0;0;0");

  // Both names are given in both calls: the first type takes noa_name, while the flag note keeps
  // the general name.
  EXPECT_EQ(LightNameOf(Create<ZEKIANXNonSemantic, ZEKIANXNoa>({.name = "Name", .noa_name = "Noa"})), "Noa");
  EXPECT_EQ(LightNameOf(Create<ZEKIANXNonSemantic, ZEKIANXFlagNote>({.name = "Name", .noa_name = "Noa"})), "Name");
  const std::string first = LightNameOf(Create<ZEKIANXView>());
  // Without a name the object gets the 32 hexadecimal digits of its type's IID, a dot and a
  // running number. Data1 fills the first eight digits, and the last byte of Data4 fills digits 30
  // and 31, counted from 0.
  EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{32}\\.1"));
  EXPECT_EQ(std::stoul(first.substr(0, 8), nullptr, 16), ZEKIANXView::kIID.Data1);
  EXPECT_EQ(std::stoul(first.substr(30, 2), nullptr, 16), ZEKIANXView::kIID.Data4[7]);
  // Characters 0 to 32 are the digits and the dot, so only the number after them moves on.
  EXPECT_EQ(LightNameOf(Create<ZEKIANXView>()), first.substr(0, 33) + "2");
}

TEST_F(Factory, ValuesSurfacesAndAuxiliaryFeaturesSurviveTheDocument) {
  Load({.geometries = Element("ANXCG", {.id = 4, .type = kPlane, .name = "Plane"})});
  ZEKRawCollint path{7, 2};
  const auto a = Create<ZEKIANXDatum, ZEKIANXDatumSimple>({.name = "A"});
  const auto b = Create<ZEKIANXDatum, ZEKIANXDatumSimple>({.name = "B"});
  const auto angle = Create<ZEKIANXDimension, ZEKIANXBasicDim>({.name = "Angle"});
  Create<ZEKIANXDimension, ZEKIANXLinearDimension>({.name = "Length", .value = 0.25});
  // Null entries sit in all three lists on purpose. In auxiliary the place decides the role, so
  // the null in fourth place leaves the intersection plane empty and b, in fifth, still becomes
  // the collection plane. In related and paths a null is simply dropped.
  Create<ZEKIANXForm, ZEKIANXFlatness>({.name = "Flat",
                                        .value = 0.05,
                                        .related = {{nullptr, Find(Set(), "Plane")}},
                                        .auxiliary = {{a, Find(Set(), "Plane"), angle, nullptr, b, a}},
                                        .paths = {{&path, nullptr}}});

  for (const auto& set : {Set(), RoundTrip(Set())}) {
    double value = 0, lower = 0, upper = 0;
    Find<ZEKIANXToleranceZone>(set, "Flat")->GetValue(&value);
    Find<ZEKIANXDimensionLimits>(set, "Length")->GetLimits(&lower, &upper);
    // A length of 0.25 is read back as limits on both sides of zero.
    EXPECT_THAT((std::vector{value, lower, upper}), ElementsAre(0.05, -0.25, 0.25));

    const auto indicator = Find<ZEKIANXToleranceAuxFeatIndicator>(set, "Flat");
    std::vector<ZEKBaseUnknown_var> features(5);
    indicator->GetOrientationPlaneDF(features[0]);
    indicator->GetOrientationPlaneAngleCG(features[1]);
    indicator->GetOrientationPlaneAngleTED(features[2]);
    indicator->GetIntersectionPlaneDF(features[3]);
    indicator->GetCollectionPlaneDF(features[4]);
    EXPECT_THAT(LightNamesOf(features), ElementsAre("A", "Plane", "Angle", "", "B"));

    ZEKITTRSList_var surfaces;
    Find<ZEKIANX>(set, "Flat")->GetTTRSList(surfaces.Out());
    ASSERT_EQ(CountOf(surfaces), 1U);
    const ZEKIANXLightTTRS_var ttrs = ItemOf(surfaces, 0);
    ZEKRawCollPV paths;
    ttrs->GetGeomPathIds(paths);
    ASSERT_EQ(paths.Size(), 1);
    EXPECT_EQ(*paths.At<ZEKRawCollint>(1), path);
    ZEKListValZEKBaseUnknown_var related;
    ttrs->GetRelatedObjects(related);
    EXPECT_THAT(LightNamesOf(related), ElementsAre("Plane"));
  }
}

TEST_F(Factory, ACrossReferenceKeepsWhatItsAnnotationAlreadySays) {
  // Each row gives the string of object 1 before, and then after a basic dimension or a datum that
  // names it is created as object 2. The dimension appends its number between colons, behind an
  // existing list if there is one, so "u:7:" becomes "u:7:2:". The datum puts ";2" ahead of the
  // text marks, and does so for the flatness and the datum targets but not for the true position.
  // The linear dimension and the text stay as they are in both cases.
  const struct {
    int type;
    const char *before, *with_basic_dimension, *with_datum;
  } kCases[] = {
      {kFlatness, " ", "DefaultName:2:", "DefaultName;2"},
      {kDatumTarget, "", "DefaultName:2:", "DefaultName;2"},
      {kTruePosition, "0^0^0^0^0^1;0#x&http://a;b", "0^0^0^0^0^1;0#x&http://a;b:2:", "0^0^0^0^0^1;0#x&http://a;b"},
      {kDatumTarget, "2^10^A1#x&u:7:", "2^10^A1#x&u:7:2:", "2^10^A1;2#x&u:7:"},
      {kDatumTarget, "#x&A1#x&", "#x&A1#x&:2:", ";2#x&A1#x&"},
      {kLinearDimension, "9.8;10.2;0", "9.8;10.2;0", "9.8;10.2;0"},
      {kText, "Deburr", "Deburr", "Deburr"},
  };
  for (const auto& [type, before, with_basic_dimension, with_datum] : kCases) {
    SCOPED_TRACE(before);
    Load({.annotations = Anx(1, type, before)});
    auto object = Find(Set(), "ANX.1");
    // The new object in turn names object 1, so the link is written on both sides.
    EXPECT_EQ(StringOf(Create<ZEKIANXDimension, ZEKIANXBasicDim>({.objects = {{object}}})), "DefaultName:1:");
    EXPECT_EQ(StringOf(object), with_basic_dimension);

    // Loaded anew because the dimension has just changed the string; the datum also gets number 2
    // this way.
    Load({.annotations = Anx(1, type, before)});
    object = Find(Set(), "ANX.1");
    EXPECT_EQ(StringOf(Create<ZEKIANXDatum, ZEKIANXDatumSimple>({.objects = {{object}}})), "DefaultName;1");
    EXPECT_EQ(StringOf(object), with_datum);
  }
}

TEST_F(Factory, CrossReferencesLeadBothWaysAndSurviveTheDocument) {
  // ANX.5 already refers to dimension 9, behind a URL that has a port after a colon of its own, so
  // the reader has to tell the port from the list of numbers.
  Load({.annotations = Anx(3, kDatumTarget, "2^10^A1") + Anx(9, kBasicDim, " :5:", "<BasicDimANX>5 </BasicDimANX>") +
                       Anx(5, kTruePosition, "0^0^0^0^0^1;0#x&http://host:8080:9:", "<BasicDimANX>9 </BasicDimANX>")});
  const auto bodiless = Create<ZEKIANXDatum, ZEKIANXDatumTarget>({.name = "Bodiless", .text = "note"});
  Create<ZEKIANXDatum, ZEKIANXDatumSimple>({.name = "Datum", .objects = {{Find(Set(), "ANX.3"), bodiless}}});
  Create<ZEKIANXDimension, ZEKIANXBasicDim>({.name = "Basic", .objects = {{Find(Set(), "ANX.5"), bodiless}}});

  for (const auto& set : {Set(), RoundTrip(Set())}) {
    EXPECT_THAT(Listed(Find(set, "Datum"), &ZEKIANXDatumSimple::GetDatumTargets), ElementsAre("ANX.3", "Bodiless"));
    // The text "note" does not become a label, so "Bodiless" has an empty one; the label of ANX.3
    // is the last field of "2^10^A1".
    for (const auto& [name, expected_label] : {std::pair{"ANX.3", "A1"}, {"Bodiless", ""}}) {
      const auto target = Find<ZEKIANXDatumTarget>(set, name);
      ZEKIANXDatumSimple_var datum;
      WideText label;
      target->GetDatum(datum.Out());
      target->GetLabel(label.Out());
      EXPECT_EQ(LightNameOf(datum), "Datum");
      EXPECT_EQ(label.Text(), expected_label);
    }
    EXPECT_THAT(Listed(Find(set, "Basic"), &ZEKIANXBasicDim::GetAssociatedANXs), ElementsAre("ANX.5", "Bodiless"));
    EXPECT_THAT(Listed(Find(set, "ANX.5"), &ZEKIANXAssociatedBasicDim::GetBasicDimensions),
                ElementsAre("ANX.9", "Basic"));
    WideText url;
    Find<ZEKIANX>(set, "ANX.5")->GetURLAt(1, url.Out());
    // The port stays part of the URL, and neither the 9 nor the number added for "Basic" does.
    EXPECT_EQ(url.Text(), "http://host:8080");
  }
}

TEST_F(Factory, AnObjectThatIsNotLightFailsADatumButNotABasicDimension) {
  const auto target = Create<ZEKIANXDatum, ZEKIANXDatumTarget>();
  // The null entry makes the factory report failure, but the target behind it is linked to the
  // datum all the same.
  EXPECT_FALSE((Create<ZEKIANXDatum, ZEKIANXDatumSimple>({.objects = {{nullptr, target}}})));
  EXPECT_EQ(Set()->GetANXList()->size(), 2U) << "the datum stays in the set";
  // The container is no light object; the dimension passes over it and still links the target.
  EXPECT_EQ(StringOf(Create<ZEKIANXDimension, ZEKIANXBasicDim>({.value = 1, .objects = {{container, target}}})),
            "-1;1;0");
  // The refused datum has left its number 2 here, and the dimension, object 3, adds its own behind
  // it.
  EXPECT_EQ(StringOf(target), "DefaultName;2:3:");
}

TEST_F(Factory, AnObjectWhoseIndexCannotBeReadIsNotListed) {
  const ZEKBaseUnknown_var unnumbered = Make<UnnumberedTTRS>()->GetImpl();
  // The colon opens a list that stays empty; the datum in the next line writes no separator at
  // all.
  EXPECT_EQ(StringOf(Create<ZEKIANXDimension, ZEKIANXBasicDim>({.objects = {{unnumbered}}})), "DefaultName:");
  EXPECT_EQ(StringOf(Create<ZEKIANXDatum, ZEKIANXDatumSimple>({.objects = {{unnumbered}}})), "DefaultName");

  const auto container = Make<DoubledContainer>();
  // The surface made for the text's paths is now the one without an index, so the annotation must
  // not list it.
  container->ttrs = unnumbered;
  factory = container->GetImpl();
  ZEKRawCollint* ids = nullptr;
  ZEKIANXLightAnnotation_var(Create<ZEKIANXNonSemantic, ZEKIANXText>({.paths = ZEKRawCollPV()}))->GetTTRSIds(&ids);
  // The caller owns the list of ids, hence the pointer that deletes it.
  EXPECT_EQ(*std::unique_ptr<ZEKRawCollint>(ids), ZEKRawCollint{});
}

TEST_F(Factory, ANewAnnotationWhoseIndexCannotBeReadRefersToNothing) {
  const auto target = Create<ZEKIANXDatum, ZEKIANXDatumTarget>();
  const ZEKUnicodeString before = StringOf(target);
  const auto container = Make<DoubledContainer>();
  const auto unnumbered = Make<UnnumberedAnnotation>();
  container->annotation = unnumbered->GetImpl();
  factory = container->GetImpl();
  // The dimension is still handed out, just without links on either side, while the datum further
  // down is refused.
  EXPECT_EQ((Create<ZEKIANXDimension, ZEKIANXBasicDim>({.objects = {{target}}})), container->annotation);
  EXPECT_EQ(StringOf(target), before);
  EXPECT_THAT(unnumbered->calls.names, testing::Not(testing::Contains("AddBasicDimANXId")));
  EXPECT_FALSE((Create<ZEKIANXDatum, ZEKIANXDatumSimple>({.objects = {{target}}})));
  EXPECT_EQ(StringOf(target), before);
}

TEST_F(Factory, AnObjectThatIsNoLightObjectIsOnlyGivenItsObjects) {
  const auto container = Make<DoubledContainer>();
  const auto view = Make<NoLightView>();
  const auto capture = Make<NoLightCapture>();
  const auto annotation = Make<NoLightAnnotation>();
  // Made while the kernel's own container is still in use, so this is a real light object to hand
  // over.
  const auto text = Create<ZEKIANXNonSemantic, ZEKIANXText>();
  factory = container->GetImpl();
  container->view = view->GetImpl();
  container->capture = capture->GetImpl();
  container->annotation = annotation->GetImpl();
  ZEKMathPoint2D a{0, 0}, b{1, 0}, c{1, 2};
  ZEKRawCollPV profile{&a, &b, &c};
  ZEKRawColldouble xyz{1, 2, 3};
  // Both views are the same double, so its record covers the two calls; only the first of them has
  // an object to add.
  EXPECT_EQ(Create<ZEKIANXView>({.objects = {{text}}, .plane = ZEKMathPlane({0, 0, 1}, {1, 0, 0}, {0, 1, 0})}),
            container->view);
  EXPECT_EQ(Create<ZEKIANXView>({.camera_or_profile = {{&profile}}}), container->view);
  EXPECT_EQ((Create<ZEKIANXNonSemantic, ZEKIANXCapture>(
                {.text = "Cap", .objects = {{text}}, .camera_or_profile = {{&xyz, &xyz, &xyz, &xyz}}})),
            container->capture);
  EXPECT_EQ((Create<ZEKIANXForm, ZEKIANXFlatness>(
                {.text = "Flat", .value = 0.1, .auxiliary = {{text}}, .paths = ZEKRawCollPV()})),
            container->annotation);
  // Plane, profile, camera, value and texts are all given above, yet none of the recorded setters
  // for them is called on an object that is no light object.
  EXPECT_THAT(view->calls.names, ElementsAre("AddANX"));
  EXPECT_THAT(capture->calls.names, ElementsAre("AddANX"));
  EXPECT_THAT(annotation->calls.names, ElementsAre("AddTTRSId"));
}

TEST_F(Factory, ContainerServicesThatHandOutNothingAreAFault) {
  const ScopedComponent empty_handed("ZEKEANXServicesContainers", CreateInstanceOf<EmptyHanded>);
  const LogCapture log;
  Ref<IUnknown> set;
  // The services answer S_OK with nothing, so the factory has to test the interface itself; it
  // fails and logs one line.
  EXPECT_EQ(factory->GetLightSet(container, set.Out()), E_FAIL);
  EXPECT_FALSE(set);
  EXPECT_EQ(log.Count("ZEKEANXLightModelFactoryAdvanced"), 1);
}

TEST_F(Factory, NewObjectsTakeNoIndexOrIdentifierThatIsInUse) {
  Load({.annotations = Anx(3, kText) + Anx(4, kText),
        .views = Element("ANXView", {.id = 2}),
        .ttrs = Element("TTRS", {.id = 2}),
        .captures = Element("ANXCap", {.id = 7})});
  // These three take the identifiers 1, 2 and 4 on objects of different kinds, since annotations,
  // views and captures share one run of identifiers while indexes are counted for each kind.
  ZEKIANXLight_var(Find(Set(), "ANX.3"))->SetUUId(L"1");
  ZEKIANXLight_var(Find(Set(), "ANXView.2"))->SetUUId(L"2");
  ZEKIANXLight_var(Find(Set(), "ANXCap.7"))->SetUUId(L"4");

  const std::vector made{Create<ZEKIANXNonSemantic, ZEKIANXText>({.paths = ZEKRawCollPV()}),
                         Create<ZEKIANXNonSemantic, ZEKIANXText>(), Create<ZEKIANXView>(),
                         Create<ZEKIANXNonSemantic, ZEKIANXCapture>(), Create<ZEKIANXNonSemantic, ZEKIANXCapture>()};
  std::vector<int> indexes;
  std::vector<ZEKUnicodeString> identifiers;
  for (const auto& object : made) {
    indexes.push_back(IndexOf(object));
    identifiers.push_back(IdOf(object));
  }
  // The texts follow 4 and become 5 and 6, the view follows 2, and the captures become 2 and 3
  // although the loaded one has 7. Identifiers run on across the kinds: 3 is the first free one,
  // and 4 is stepped over.
  EXPECT_THAT(indexes, ElementsAre(5, 6, 3, 2, 3));
  EXPECT_THAT(identifiers, ElementsAre("3", "5", "6", "7", "8"));
  ZEKITTRSList_var surfaces;
  ZEKIANX_var(made[0])->GetTTRSList(surfaces.Out());
  // The surface made for the first text follows the loaded surface 2. It has used up no
  // identifier: the texts have 3 and 5, with only the taken 4 between them.
  EXPECT_EQ(IndexOf(ItemOf(surfaces, 0)), 3);

  const auto ids = CreateComponent<ZEKINOLLightIDServices>("ZEKLightNOLLightIDServices");
  // As in Create, the result code and the object must agree.
  const auto find = [&](const char* id, IUnknown* handler) {
    Ref<IUnknown> found;
    const HRESULT result = ids->FindLightObjectByID(id, handler, found.Out());
    EXPECT_EQ(result, found ? S_OK : E_FAIL);
    return ZEKBaseUnknown_var(found);
  };
  EXPECT_EQ(find("5", container), made[1]);
  EXPECT_EQ(find("8", container), made[4]);
  // Identifiers are compared with their case: the same one in capitals is not found.
  EXPECT_EQ(LightNameOf(find("uuid-ANX.4", container)), "ANX.4");
  EXPECT_FALSE(find("UUID-ANX.4", container));
  EXPECT_FALSE(find("6", container)) << "views are not searched";
  EXPECT_FALSE(find("5", kept)) << "a set is no model handler";
  ZEKUnicodeString id;
  EXPECT_EQ(ids->GetLightObjectID(container, id), E_FAIL);
}

TEST_F(Factory, TheKernelTakesBackOnlyTheLastObjectOfItsKindAndForgetsItsNumbers) {
  const auto first = Create<ZEKIANXNonSemantic, ZEKIANXText>({.name = "First"});
  const auto last = Create<ZEKIANXNonSemantic, ZEKIANXText>({.name = "Last", .paths = ZEKRawCollPV()});
  const ZEKUnicodeString last_id = IdOf(last);
  const ZEKIANXLightBasicFactory_var kernel = container;
  const auto set = Set();
  ZEKITTRSList_var surfaces;
  ZEKIANX_var(last)->GetTTRSList(surfaces.Out());
  ASSERT_EQ(CountOf(surfaces), 1U);

  // Refused because "Last" was made after it.
  EXPECT_EQ(kernel->TakeBackCreated(first, set), E_FAIL);
  EXPECT_EQ(kernel->TakeBackCreated(NewLightSet(), set), E_FAIL);
  // The surface is the last of its own kind, so it can go although the text that uses it is still
  // in the set.
  EXPECT_EQ(kernel->TakeBackCreated(ItemOf(surfaces, 0), set), S_OK) << "the last TTRS";
  EXPECT_EQ(kernel->TakeBackCreated(last, set), S_OK);
  EXPECT_EQ(kernel->TakeBackCreated(last, set), E_FAIL);

  // Everything that recorded the object has to forget it: the list, the identifiers, the indexes
  // and the object's own link to its set. The variable still holds the object itself.
  EXPECT_THAT(LightNamesOf(AllObjectsOf(set)), ElementsAre("First"));
  EXPECT_EQ(ZEKIANXLightObjectResolver_var(set)->HoldsUUId(last_id), S_FALSE);
  Ref<IUnknown> holder;
  ZEKIANXLightObjectResolver_var(set)->GetObjectByIndex(ZEKLightCollectionKind::Annotation, 2, holder.Out());
  EXPECT_FALSE(holder);
  ZEKIANXLightSet_var owner;
  EXPECT_EQ(ZEKIANXLight_var(last)->GetLightSet(owner.Out()), E_FAIL);
  // Number 2 is free again and goes to the next text.
  EXPECT_EQ(IndexOf(Create<ZEKIANXNonSemantic, ZEKIANXText>()), 2);
}

TEST_F(Factory, NewObjectsTakeNoNumberThatAnotherModuleGaveMeanwhile) {
  Load({.annotations = Anx(1, kText), .ttrs = Element("TTRS", {.id = 1})});
  const auto first = Create<ZEKIANXNonSemantic, ZEKIANXText>({.paths = ZEKRawCollPV()});
  ZEKITTRSList_var surfaces;
  ZEKIANX_var(first)->GetTTRSList(surfaces.Out());
  // The numbers given here are the ones that would come next after the first creation, so a
  // factory that merely counted on from its own last number would give them out twice.
  ZEKIANXLight_var(first)->SetUUId(L"2");
  ZEKIANXLight_var(first)->SetIndex(3);
  ZEKIANXLight_var(Find(Set(), "ANX.1"))->SetIndex(4);
  ZEKIANXLight_var(ItemOf(surfaces, 0))->SetIndex(3);

  const auto second = Create<ZEKIANXNonSemantic, ZEKIANXText>({.paths = ZEKRawCollPV()});
  surfaces = nullptr;
  ZEKIANX_var(second)->GetTTRSList(surfaces.Out());
  // Identifier 2 and the indexes 3 and 4 are taken, so the text gets 3 and 5. Among the surfaces 3
  // is the highest, which leaves 4.
  EXPECT_EQ(IdOf(second), "3");
  EXPECT_EQ(IndexOf(second), 5);
  EXPECT_EQ(IndexOf(ItemOf(surfaces, 0)), 4);
  Ref<IUnknown> found;
  CreateComponent<ZEKINOLLightIDServices>("ZEKLightNOLLightIDServices")
      ->FindLightObjectByID(IdOf(second), container, found.Out());
  EXPECT_EQ(ZEKBaseUnknown_var(found), second);
}

TEST_F(Factory, NewObjectsTakeNoNumberThatAnotherModuleGaveAnOlderObject) {
  Load({.annotations = Anx(1, kText) + Anx(2, kText) + Anx(3, kText),
        .views = Element("ANXView", {.id = 1}) + Element("ANXView", {.id = 2})});
  const auto first = Create<ZEKIANXNonSemantic, ZEKIANXText>();
  const auto first_view = Create<ZEKIANXView>();
  ASSERT_EQ(IdOf(first), "1");
  ASSERT_EQ(IndexOf(first_view), 3);
  // Another module numbers objects that the factory has read already, with the numbers that would come next.
  ZEKIANXLight_var(Find(Set(), "ANX.1"))->SetUUId(L"3");
  ZEKIANXLight_var(Find(Set(), "ANX.2"))->SetIndex(5);
  ZEKIANXLight_var(Find(Set(), "ANXView.1"))->SetIndex(4);

  const auto second = Create<ZEKIANXNonSemantic, ZEKIANXText>();
  const auto second_view = Create<ZEKIANXView>();
  // The first text has identifier 1 and the first view 2, so 3 would be next but is taken, and 4
  // and 5 follow. Among the annotations 4 was given last and 5 is taken; among the views 3 was
  // given last and 4 is taken.
  EXPECT_EQ(IdOf(second), "4");
  EXPECT_EQ(IdOf(second_view), "5");
  EXPECT_EQ(IndexOf(second), 6);
  EXPECT_EQ(IndexOf(second_view), 5);
}

TEST_F(Factory, NewObjectsTakeNoIndexThatAnotherObjectSharedAndStillHas) {
  const auto annotations = [](int first, int last) {
    std::string elements;
    for (int id = first; id <= last; ++id) elements += Anx(id, kText);
    return elements;
  };
  // The moves make two objects share an index for a moment and then part them; the index must
  // still count as taken by the one that keeps it. In the first case the texts get 11, 12 and then
  // 14, as ANX.1 still has 13. In the second case the document itself already has a shared number,
  // as "Twin" is loaded with the id of ANX.1.
  const struct {
    const char* duplicate_by;
    std::string document;
    std::vector<std::pair<const char*, int>> moves;
    std::vector<std::pair<int, const char*>> holders;
    std::vector<int> indexes;
  } kCases[] = {
      {"SetIndex", annotations(1, 10), {{"ANX.1", 13}, {"ANX.2", 13}, {"ANX.2", 2}}, {{13, "ANX.1"}}, {11, 12, 14}},
      {"a document",
       annotations(1, 10) + Element("ANX", {.id = 1, .name = "Twin"}),
       {{"Twin", 14}, {"ANX.1", 14}, {"ANX.1", 1}},
       {{14, "Twin"}, {1, "ANX.1"}},
       {12, 13, 15}},
  };
  for (const auto& [duplicate_by, document, moves, holders, indexes] : kCases) {
    SCOPED_TRACE(duplicate_by);
    Load({.annotations = document});
    std::vector<int> made{IndexOf(Create<ZEKIANXNonSemantic, ZEKIANXText>())};
    // Another module gives an index that one object has to another, and takes it back.
    for (const auto& [name, index] : moves) ZEKIANXLight_var(Find(Set(), name))->SetIndex(index);
    // Whoever kept a shared index must also be found by it, and not only be stepped over when new
    // numbers are given.
    for (const auto& [index, name] : holders) {
      Ref<IUnknown> holder;
      ZEKIANXLightObjectResolver_var(Set())->GetObjectByIndex(ZEKLightCollectionKind::Annotation, index, holder.Out());
      EXPECT_EQ(LightNameOf(holder), name) << index;
    }
    for (int more = 0; more < 2; ++more) made.push_back(IndexOf(Create<ZEKIANXNonSemantic, ZEKIANXText>()));
    EXPECT_EQ(made, indexes);
  }
}

// A set that cannot find its objects by their numbers: the numbers that the creator of a new object gives it are seen
// at the next creation, and those given to the others once the factory has made as many objects as the set held.
TEST_F(Factory, NumbersASetThatFindsNothingByWhatItReadsAgain) {
  const auto set = Make<SetThatFindsNothing>();
  const auto doubled = Make<DoubledContainer>();
  // The kernel creates in the set that it made itself, while the factory is shown the wrapper
  // around it.
  doubled->into = set->kernel;
  factory = doubled->GetImpl();
  kept = set->GetImpl();
  Rebuild({.annotations = Anx(1, kText)}, nullptr, set->kernel);

  std::vector<int> indexes;
  std::vector<ZEKUnicodeString> identifiers;
  const auto create = [&] {
    auto made = Create<ZEKIANXNonSemantic, ZEKIANXText>();
    indexes.push_back(IndexOf(made));
    identifiers.push_back(IdOf(made));
    return made;
  };
  const ZEKIANXLight_var first{create()};
  // The creator of the new object numbers it anew, and another module the object that the factory read before it.
  first->SetUUId(L"2");
  first->SetIndex(3);
  const ZEKIANXLight_var older{Find(Set(), "ANX.1")};
  older->SetUUId(L"4");
  older->SetIndex(5);
  create();
  create();
  // The second text sees the 3 and the 2 given to the first and takes index 4 and identifier 3.
  // The third steps over the 5 and the 4 given to the older object, which leads to 6 and 5.
  EXPECT_THAT(indexes, ElementsAre(2, 4, 6));
  EXPECT_THAT(identifiers, ElementsAre("1", "3", "5"));
}

TEST_F(Factory, TiesAResultSetToItsContainerAndCountsFromOneAfterAReset) {
  const ZEKBaseUnknown_var annotation_container = NewAnnotationContainer();
  // Replaces the set taken in the constructor; from here on Create works in the result set of this
  // container.
  ASSERT_EQ(factory->GetLightSet(annotation_container, kept.Out()), S_OK);
  EXPECT_TRUE(HasResultFlag(kept));
  ZEKIANXLightModelHandler_var handler;
  Set()->GetLightModelHandler(handler.Out());
  EXPECT_EQ(ZEKBaseUnknown_var(handler), annotation_container);

  const auto text = Create<ZEKIANXNonSemantic, ZEKIANXText>();
  ZEKUnicodeString content;
  EXPECT_EQ(factory->SetTextContent(text, "Deburr"), S_OK);
  ZEKIANXTextContent_var(text)->GetTextContent(content);
  EXPECT_EQ(content, "Deburr");
  EXPECT_EQ(factory->SetTextContent(kept, "Deburr"), E_FAIL);

  // A text is no set: the call succeeds, but the text stays where it is.
  EXPECT_EQ(factory->ResetResultSet(text), S_OK);
  EXPECT_EQ(AllObjectsOf(Set()).size(), 1U);
  EXPECT_EQ(factory->ResetResultSet(kept), S_OK);
  // Numbering starts over once the set itself has been reset.
  EXPECT_EQ(IndexOf(Create<ZEKIANXNonSemantic, ZEKIANXText>()), 1);

  const LogCapture log;
  Ref<IUnknown> none;
  EXPECT_EQ(factory->ResetResultSet(nullptr), E_UNEXPECTED);
  EXPECT_EQ(factory->GetLightSet(text, none.Out()), E_FAIL);
  EXPECT_EQ(factory->GetLightSet(container, nullptr), E_FAIL);
  // Of the three failing calls, two write a line to the log.
  EXPECT_EQ(log.Count(), 2);
}

TEST_F(Factory, ACaptureGetsItsCameraTextBodiesAndObjects) {
  Load({.annotations = Anx(1, kText),
        .views = Element("ANXView", {.id = 1}) + Element("ANXView", {.id = 2}),
        .geometries = Element("ANXCG", {.type = kPlane}),
        .captures = Element("ANXCap", {})});
  ZEKLightCollection objects;
  // The order matters for the views: the first one listed becomes the active view, and the other
  // goes into the list of views. The annotation, the capture and the geometry each land in a list
  // of their own, as checked below.
  for (const char* name : {"ANXView.2", "ANX.1", "ANXCap.1", "ANXCG.1", "ANXView.1"}) {
    objects.push_back(Find(Set(), name));
  }
  // Origin, direction, zenith and target, in the order the capture takes them. The direction has
  // length 2 here and is read back with length 1.
  ZEKRawColldouble origin{1, 2, 3}, sight{0, 0, -2}, zenith{0, 1, 0}, target{4, 5, 6};
  ZEKRawCollint hidden{10, 1}, visible{20, 2};
  const ZEKIANXLightCapture_var made =
      Create<ZEKIANXNonSemantic, ZEKIANXCapture>({.name = "Shot",
                                                  .text = "Cap",
                                                  .objects = objects,
                                                  .camera_or_profile = {{&origin, &sight, &zenith, &target}},
                                                  .hidden_bodies = {{nullptr, &hidden}},
                                                  .visible_bodies = {{&visible}},
                                                  .rep = nullptr});
  ZEKVltBaseVector<ZEKLightBodyInstance> bodies;
  // The null entry among the hidden bodies is dropped. The next call fills the same vector again,
  // and its earlier content must be gone.
  made->GetHiddenBodyInstancePaths(bodies);
  EXPECT_THAT(bodies, ElementsAre(testing::Field(&ZEKLightBodyInstance::path, hidden)));
  made->GetVisibleBodyInstancePaths(bodies);
  EXPECT_THAT(bodies, ElementsAre(testing::Field(&ZEKLightBodyInstance::path, visible)));

  for (const auto& set : {Set(), RoundTrip(Set())}) {
    const auto capture = Find<ZEKINOLCapture>(set, "Shot");
    ZEKI3DCamera_var camera;
    ASSERT_EQ(capture->GetCamera(camera.Out()), S_OK);
    EXPECT_EQ(camera->GetOrigin(), (ZEKMathPoint{1, 2, 3}));
    EXPECT_EQ(camera->GetDirection(), (ZEKMathVector{0, 0, -1}));
    EXPECT_EQ(camera->GetZenith(), (ZEKMathVector{0, 1, 0}));
    EXPECT_EQ(camera->GetTarget(), (ZEKMathPoint{4, 5, 6}));
    EXPECT_EQ(camera->GetType(), 1);

    WideText text;
    ZEKIANXView_var active;
    // Both start at 0, so the 1 expected of each has to come from the capture.
    ZEKBoolean clips = 0, state = 0;
    capture->GetText(text.Out());
    capture->GetActiveView(active.Out());
    capture->GetClippingPlaneFlag(&clips);
    capture->GetActiveViewState(&state);
    EXPECT_EQ(text.Text(), "Cap");
    EXPECT_EQ(LightNameOf(active), "ANXView.2");
    EXPECT_TRUE(clips == 1 && state == 1);
    EXPECT_THAT(Listed(capture, &ZEKINOLCapture::GetViews), ElementsAre("ANXView.1"));
    EXPECT_THAT(Listed(capture, &ZEKINOLCapture::GetComponents), ElementsAre("ANX.1"));
    EXPECT_THAT(Listed(capture, &ZEKINOLCapture::GetCaptures), ElementsAre("ANXCap.1"));
    EXPECT_THAT(Listed(capture, &ZEKINOLCapture::GetObjectList), ElementsAre("ANXCG.1"));
  }

  ZEKRawColldouble flat{0, 1};
  // One list lacks the target, and the other has a direction with two coordinates instead of
  // three. The capture is made in both cases and only the camera is left out.
  for (const ZEKRawCollPV& broken : {ZEKRawCollPV{&origin, &sight, &zenith}, {&origin, &flat, &zenith, &target}}) {
    ZEKI3DCamera_var camera;
    const ZEKIANXCapture_var capture = Create<ZEKIANXNonSemantic, ZEKIANXCapture>({.camera_or_profile = broken});
    EXPECT_EQ(capture->GetCamera(camera.Out()), E_FAIL);
  }
}

TEST_F(Factory, APlainViewGetsItsPlaneAndAnnotations) {
  const auto text = Create<ZEKIANXNonSemantic, ZEKIANXText>({.name = "Text"});
  // Null entries and a null representation are accepted. A camera_or_profile list with nothing but
  // nulls leaves the view a plain one.
  Create<ZEKIANXView>({.name = "Side",
                       .objects = {{nullptr, text}},
                       .camera_or_profile = {{nullptr, nullptr}},
                       .plane = ZEKMathPlane({1, 2, 3}, {1, 0, 0}, {0, 0, 1}),
                       .rep = nullptr});
  for (const auto& set : {Set(), RoundTrip(Set())}) {
    const auto view = Find<ZEKIANXLightView>(set, "Side");
    ZEKMathVector origin, normal, direction;
    view->GetOrigin(&origin.x, &origin.y, &origin.z);
    view->GetNormal(&normal.x, &normal.y, &normal.z);
    view->GetDirection(&direction.x, &direction.y, &direction.z);
    // The normal is the cross product of the two plane directions: (1, 0, 0) by (0, 0, 1) gives
    // (0, -1, 0). The direction of the view is the second of them.
    EXPECT_EQ((std::vector{origin, normal, direction}), (std::vector<ZEKMathVector>{{1, 2, 3}, {0, -1, 0}, {0, 0, 1}}));
    EXPECT_FALSE(Answers<ZEKIANXExtractionView>(view));
    EXPECT_THAT(Listed(view, &ZEKIANXView::GetComponents), ElementsAre("Text"));
  }
}

TEST_F(Factory, ASectionViewKeepsThePointsThatThereAreAndLogsWhatIsWrong) {
  // near_b lies a ten-millionth away from b, which is too close for the distance check.
  ZEKMathPoint2D a{0, 0}, b{1, 0}, c{1, 2}, near_b{1, 1e-7};
  const ZEKMathPlane plane({0, 0, 10}, {1, 0, 0}, {0, 1, 0});
  // Points are given in the plane and stored in space, three numbers each: c at (1, 2), on the
  // plane through (0, 0, 10), becomes 1, 2, 10. Two points, or points too close together, are
  // logged and stored all the same; a null point is dropped and the other two are kept; without a
  // plane nothing is stored.
  struct {
    ZEKRawCollPV points;
    std::optional<ZEKMathPlane> plane;
    ZEKRawColldouble profile;
    const char* complaint;
  } cases[] = {
      {{&a, &b, &c}, plane, {0, 0, 10, 1, 0, 10, 1, 2, 10}, nullptr},
      {{&a, &b}, plane, {0, 0, 10, 1, 0, 10}, "Points number must be greater than 3"},
      {{&b, &a, &near_b}, plane, {1, 0, 10, 0, 0, 10, 1, 1e-7, 10}, "Points must be distant"},
      {{&a, nullptr, &c}, plane, {0, 0, 10, 1, 2, 10}, "Points process problem"},
      {{&a, &b, &c}, {}, {}, "No plane support"},
  };
  for (auto& [points, support, profile, complaint] : cases) {
    const LogCapture log;
    const ZEKIANXLightView_var view = Create<ZEKIANXView>({.camera_or_profile = {{&points}}, .plane = support});
    // Asking for a profile makes the view an extraction view even when the profile comes out
    // empty.
    EXPECT_TRUE(Answers<ZEKIANXExtractionView>(view));
    EXPECT_EQ(*view->GetSectionProfilePoints(), profile);
    if (complaint == nullptr) {
      EXPECT_EQ(log.Count(), 0);
    } else {
      // Exactly one line for each case, so the list with a null point, which leaves two, is not
      // reported a second time for the number of its points.
      EXPECT_THAT(log.AbendLines(),
                  ElementsAre(HasSubstr(std::string("CreateANXLightView: Clipping Profile: ") + complaint)));
    }
  }
}

}  // namespace
