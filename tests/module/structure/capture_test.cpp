/*
 * Covers what a capture stores and gives back: the objects it lists, its flags and values, its
 * text and its cameras. The struct below rebuilds a small set from text and holds one capture
 * through two interfaces, since state set through one must be seen through the other. Several
 * outputs start at 7, so a getter that leaves its argument alone can be told from one that writes
 * 0. The ordinary camera is built once and kept, while the internal one reads the stored values
 * afresh.
 */
#include "interfaces/light_capture.h"
#include "interfaces/links.h"
#include "platform/foundation/wide_text.h"
#include "platform/visu/camera.h"
#include "suite/exact/exact_model.h"
#include "tests/module/structure/listed.h"

namespace {

using testing::ElementsAre;

/// A capture named "Front", in a set with a few objects to show.
struct Capture {
  explicit Capture(const std::string& attributes = {}, const std::string& children = {}, const std::string& att = {})
      : set(Rebuild({
            .annotations = Several("ANX", 3, TypeCode::kText),
            .views = Several("ANXView", 2),
            .geometries = Several("ANXCG", 2, TypeCode::kPlane),
            .captures = Element("ANXCap", {.name = "Front", .att = att, .attributes = attributes}, children) +
                        Element("ANXCap", {.id = 2, .name = "Detail"}),
        })) {}

  ZEKINOLCapture* operator->() const { return application; }

  // Stays ahead of the two members below, which are looked up in it when the struct is built.
  ZEKIANXLightSet_var set;
  ZEKINOLCapture_var application = Find(set, "Front");
  ZEKIANXCapture_var annotation = application;
};

std::string Camera(const std::string& attributes, const std::string& sight = "0 0 -1",
                   const std::string& zenith = "0 1 0") {
  return "<Cam " + attributes + "><Po>1 2 3</Po><Di>" + sight + "</Di><Ze>" + zenith + "</Ze><Ta>4 5 6</Ta></Cam>";
}

std::string TextOf(const ZEKINOLCapture_var& capture) {
  WideText text;
  EXPECT_EQ(capture->GetText(text.Out()), S_OK);
  // A null output becomes a marker of its own, because a capture without text answers S_OK and
  // writes nothing.
  return text ? text.Text().ToUtf8() : "(unwritten)";
}

TEST(Capture, ListsWhatItShowsInTheOrderOfTheDocument) {
  // The ids decide the order, 3 before 1, and 99 is dropped because no such annotation exists. A
  // capture can list itself: id 1 is Front.
  const Capture capture("ActVie='2'", "<ANXs>3 99 1</ANXs><Views>2 1</Views><Caps>2 1</Caps><CGs>2 1</CGs>");
  EXPECT_THAT(Listed(capture.annotation, &ZEKIANXCapture::GetComponents), ElementsAre("ANX.3", "ANX.1"));
  EXPECT_THAT(Listed(capture.annotation, &ZEKIANXCapture::GetViews), ElementsAre("ANXView.2", "ANXView.1"));
  EXPECT_THAT(Listed(capture.annotation, &ZEKIANXCapture::GetObjectList), ElementsAre("ANXCG.2", "ANXCG.1"));
  EXPECT_THAT(Listed(capture.application, &ZEKINOLCapture::GetCaptures), ElementsAre("Detail", "Front"));

  ZEKIANXView_var view;
  EXPECT_EQ(capture->GetActiveView(view.Out()), S_OK);
  EXPECT_EQ(LightNameOf(view), "ANXView.2");
  // In a list an unknown id is skipped, but as the active view it is a failure.
  EXPECT_EQ(Capture("ActVie='99'")->GetActiveView(view.Out()), E_FAIL);

  ZEKINOLSet_var owner;
  EXPECT_EQ(capture->GetSet(owner.Out()), S_OK);
  EXPECT_TRUE(ZEKComCmp(owner, capture.set));
}

TEST(Capture, AGivenListIsRefusedAndReleased) {
  const Capture capture("", "<Views>1</Views>");
  auto views = NewList<ZEKIANXViewList>();
  auto objects = NewList<ZEKIUnknownList>();
  // The caller's variable must be null on entry. If not, the call fails and the list that was
  // there is released, leaving null.
  EXPECT_EQ(capture->GetViews(views.InOut()), E_FAIL);
  EXPECT_EQ(capture->GetObjectList(objects.InOut()), E_FAIL);
  EXPECT_FALSE(views);
  EXPECT_FALSE(objects);
  EXPECT_EQ(capture->GetComponents(nullptr), E_FAIL);
}

TEST(Capture, ItsStoredFlagsOnlyEverRaiseTheCallers) {
  const auto flags_of = [](const Capture& capture) {
    // A stored 0 does not write the output, which keeps the 7, and a stored 2 is given as 1. A
    // caller therefore has to set its variable to 0 before asking.
    ZEKBoolean view_state = 7, clipping = 7;
    EXPECT_EQ(capture->GetActiveViewState(&view_state), S_OK);
    EXPECT_EQ(capture->GetClippingPlaneFlag(&clipping), S_OK);
    return std::vector<int>{view_state, clipping};
  };
  EXPECT_THAT(flags_of(Capture("ActVieSt='2' ClipPla='0'")), ElementsAre(1, 7));
  EXPECT_THAT(flags_of(Capture("ActVieSt='0' ClipPla='1'")), ElementsAre(7, 1));
  EXPECT_EQ(Capture()->GetClippingPlaneFlag(nullptr), E_FAIL);
}

TEST(Capture, ItsTransientFlagsAreSharedByBothInterfacesAndOutliveThem) {
  // The struct is gone after this line and the set alone lives on, so the flags read below,
  // through newly found interfaces, cannot have been kept in the old ones.
  const auto set = Capture().set;
  EXPECT_EQ(Find<ZEKIANXCapture>(set, "Front")->SetTransientFlag1(3), S_OK);
  EXPECT_EQ(Find<ZEKIANXCapture>(set, "Front")->SetTransientFlag2(4), S_OK);
  for (const auto& [name, first, second] : {std::tuple{"Front", 3, 4}, {"Detail", 0, 0}}) {
    const auto capture = Find<ZEKINOLCapture>(set, name);
    ZEKBoolean flag = 7;
    EXPECT_EQ(capture->GetTransientFlag1(&flag), S_OK);
    EXPECT_EQ(flag, first);
    EXPECT_EQ(capture->GetTransientFlag2(&flag), S_OK);
    EXPECT_EQ(flag, second);
    EXPECT_EQ(capture->GetTransientFlag1(nullptr), E_FAIL);
  }
}

TEST(Capture, ItsManagementValuesAreZeroOrOne) {
  const auto values_of = [](const Capture& capture) {
    unsigned int reps = 7, instances = 7, favorite = 7;
    EXPECT_EQ(capture->GetRepManagement(&reps), S_OK);
    EXPECT_EQ(capture->GetInstanceManagement(&instances), S_OK);
    EXPECT_EQ(capture->GetFavoriteContextManagement(&favorite), S_OK);
    return std::vector{reps, instances, favorite};
  };
  EXPECT_THAT(values_of(Capture("RepMngt='2'")), ElementsAre(1, 0, 0));
  EXPECT_THAT(values_of(Capture("InstMngt='2'")), ElementsAre(0, 1, 0));
  const Capture capture;
  EXPECT_EQ(capture->SetFavoriteContextManagement(5), S_OK);
  EXPECT_THAT(values_of(capture), ElementsAre(0, 0, 1));

  // Null is answered differently from getter to getter: this one accepts it, the next returns
  // E_FAIL, and GetRepManagement returns E_UNEXPECTED and logs.
  EXPECT_EQ(capture->GetFavoriteContextManagement(nullptr), S_OK);
  EXPECT_EQ(capture->GetInteger78(nullptr), E_FAIL);
  const LogCapture log;
  EXPECT_EQ(capture->GetRepManagement(nullptr), E_UNEXPECTED);
  EXPECT_EQ(log.Count("ON POINTER "), 1);
}

TEST(Capture, KeepsTheValuesThatItIsGiven) {
  const Capture capture;
  int mode = 0, integer = 0;
  ZEKBoolean flag = 0;
  // There is no default view mode: asking fails until one has been set.
  EXPECT_EQ(capture->GetViewMode(&mode), E_FAIL);
  EXPECT_EQ(capture->SetViewMode(12), S_OK);
  EXPECT_EQ(capture->SetInteger78(2), S_OK);
  EXPECT_EQ(capture->SetFlag53(1), S_OK);
  EXPECT_EQ(capture->GetViewMode(&mode), S_OK);
  EXPECT_EQ(capture->GetInteger78(&integer), S_OK);
  EXPECT_EQ(capture->GetFlag53(&flag), S_OK);
  EXPECT_EQ(std::tuple(mode, integer, int{flag}), std::tuple(12, 2, 1));
}

TEST(Capture, ItsTextIsWhatFollowsTheMarkOrElseWhatPrecedesTheFirstItem) {
  // The mark is #x&$) and items are parted by #x&. In the first case the text runs from behind the
  // mark to the next #x&, which gives word and drops head. Without a mark the text is what stands
  // before the first #x&, so #x#x& gives #x. An empty text leaves the output unwritten.
  for (const auto& [att, expected] : {std::pair{"head#x&$)word#x&http://a", "word"},
                                      {"#x&$)to the end:1:", "to the end:1:"},
                                      {"no mark", "no mark"},
                                      {"no mark#x&http://a", "no mark"},
                                      {"#x#x&", "#x"},
                                      {"#x&$)#x&http://a", "(unwritten)"},
                                      {"", "(unwritten)"}}) {
    EXPECT_EQ(TextOf(Capture("", "", att).application), expected) << att;
  }
  const Capture capture("", "", "#x&$)old");
  EXPECT_EQ(capture.annotation->SetText(L"neu \u00D8"), S_OK);
  EXPECT_EQ(TextOf(capture.application), "neu \u00D8");
  EXPECT_EQ(capture->GetText(nullptr), E_FAIL);
}

TEST(Capture, OneWithoutTextKeepsItsUrlsApartWhenWrittenOutAgain) {
  const auto exact = exact::Build({.captures = {{.name = "Front", .web = {.urls = {"http://a", "http://b"}}}}});
  // The first trip writes the URLs without a text, and the second would take a URL for the text if
  // the written form did not keep the two apart.
  const auto set = RoundTrip(RoundTrip(exact));
  EXPECT_EQ(TextOf(Find<ZEKINOLCapture>(set, "Front")), "(unwritten)");
  EXPECT_EQ(Find<ZEKIDMUURLLink>(set, "Front")->GetURLCount(), 2);
}

TEST(CaptureCamera, HasTheCapturesNameAndValuesWithUnitDirections) {
  const Capture capture("", Camera("Nature='RealCamera' Type='1' Angle='22.5' Zoom='0.25'", "2 0 0", "0 0 -4"));
  ZEKI3DCamera_var camera;
  ASSERT_EQ(capture.annotation->GetCamera(camera.Out()), S_OK);
  EXPECT_EQ(camera->GetName(), "Front");
  EXPECT_EQ(camera->GetOrigin(), (ZEKMathPoint{1, 2, 3}));
  EXPECT_EQ(camera->GetDirection(), (ZEKMathVector{1, 0, 0}));
  EXPECT_EQ(camera->GetZenith(), (ZEKMathVector{0, 0, -1}));
  EXPECT_EQ(camera->GetTarget(), (ZEKMathPoint{4, 5, 6}));
  EXPECT_EQ(camera->GetType(), 1);
  EXPECT_EQ(camera->GetViewAngle(), 22.5);
  EXPECT_EQ(camera->GetZoom(), 0.25);
}

TEST(CaptureCamera, ItsKindSaysWhichRequestGivesItAndAnEquivalentOneHasNoType) {
  // A camera without a kind answers both requests. For an equivalent one the type is 0 although
  // the document says 1.
  const struct {
    std::string kind;
    HRESULT real, other;
    int type;
  } cases[] = {{"RealCamera", S_OK, E_FAIL, 1}, {"EquivalentCamera", E_FAIL, S_OK, 0}, {"", S_OK, S_OK, 1}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.kind);
    const Capture capture("", Camera("Type='1' Nature='" + expected.kind + "'"));
    ZEKI3DCamera_var real, other;
    ASSERT_EQ(capture->GetCamera(real.Out()), expected.real);
    ASSERT_EQ(capture->GetCameraOtherThanReal(other.Out()), expected.other);
    const ZEKI3DCamera_var camera = real ? real : other;
    EXPECT_EQ(camera->GetType(), expected.type);
    EXPECT_EQ(camera->GetZoom(), 1) << "a value that the document lacks stays the camera's own";
  }
}

TEST(CaptureCamera, IsBuiltOnceBothDirectionsAreKnownAndThenNeverAgain) {
  ZEKI3DCamera_var camera, again;
  EXPECT_EQ(Capture("", Camera("", "0 0 1", "0 0 0"))->GetCamera(camera.Out()), E_FAIL);

  const Capture capture("", Camera("", "0 0 0"));
  // The second transient flag turns to 1 when the camera has been built, so it shows here whether
  // that has happened.
  const auto built = [&] {
    ZEKBoolean flag = 7;
    capture->GetTransientFlag2(&flag);
    return flag;
  };
  EXPECT_EQ(capture->GetCamera(camera.Out()), E_FAIL);
  EXPECT_EQ(built(), 0);

  const ZEKIANXLightCapture_var stored = capture.application;
  // The square of 1e-200 is too small for a double and becomes 0, so a length taken from plain
  // squares would make this direction look null. It has to be accepted and scaled to unit length,
  // 1 over the root of 3 in each part.
  stored->SetCameraDirection(1e-200, 1e-200, 1e-200);
  ASSERT_EQ(capture->GetCamera(camera.Out()), S_OK);
  EXPECT_EQ(built(), 1);

  // The kept camera does not follow this change: the same object comes back with its first
  // direction.
  stored->SetCameraDirection(0, 0, 1);
  ASSERT_EQ(capture.annotation->GetCamera(again.Out()), S_OK);
  EXPECT_EQ(again.Get(), camera.Get());
  const double third = 1 / std::sqrt(3.0);
  EXPECT_EQ(again->GetDirection(), (ZEKMathVector{third, third, third}));
  EXPECT_EQ(capture->GetCamera(nullptr), E_FAIL);
}

TEST(CaptureCamera, TheInternalOneIsReadAfreshAndHasDefaults) {
  // The internal camera has elements of its own, apart from those of the ordinary one, and its
  // directions are scaled too: 0 -2 0 is read as 0 -1 0.
  const Capture capture(
      "", "<Cam Mode='2'><PoRe>1 2 3</PoRe><DiRe>0 -2 0</DiRe><ZeRe>0 0 8</ZeRe><TaRe>4 5 6</TaRe></Cam>");
  const ZEKINOLCaptureCameraInternal_var camera = capture.application;
  EXPECT_EQ(camera->IsDefined(), 2);
  EXPECT_EQ(camera->GetOrigin(), (ZEKMathPoint{1, 2, 3}));
  EXPECT_EQ(camera->GetTarget(), (ZEKMathPoint{4, 5, 6}));
  EXPECT_EQ(camera->GetSightDirection(), (ZEKMathVector{0, -1, 0}));
  EXPECT_EQ(camera->GetUpDirection(), (ZEKMathVector{0, 0, 1}));
  ZEKIANXLightCapture_var(camera)->SetInternalCameraOrigin(7, 8, 9);
  EXPECT_EQ(camera->GetOrigin(), (ZEKMathPoint{7, 8, 9}));

  const auto none = Find<ZEKINOLCaptureCameraInternal>(capture.set, "Detail");
  EXPECT_EQ(none->IsDefined(), 0);
  // Without a camera element the up direction is 1 0 0 and not a null vector.
  EXPECT_EQ(none->GetUpDirection(), (ZEKMathVector{1, 0, 0}));
}

}  // namespace
