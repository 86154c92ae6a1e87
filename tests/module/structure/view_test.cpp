#include <array>
#include <memory>

#include "interfaces/light_view.h"
#include "platform/visu/rep.h"
#include "tests/module/structure/listed.h"

namespace {

using testing::ElementsAre;

std::string View(int id, const std::string& annotations, const std::string& children = {}) {
  return Element("ANXView", {.id = id}, "<ANXs>" + annotations + "</ANXs>" + children);
}

std::string SectionView(int id, const std::string& annotations, const std::string& views) {
  return View(id, annotations, "<MultiClipping><Views>" + views + "</Views></MultiClipping>");
}

ZEKIANXLightSet_var SetWith(const std::string& views) {
  return Rebuild({.annotations = Several("ANX", 4, TypeCode::kText), .views = views});
}

Names AnnotationsOf(const ZEKIANXLightSet_var& set, const char* view) {
  return Listed(Find<ZEKIANXView>(set, view), &ZEKIANXView::GetComponents);
}

std::unique_ptr<ZEKMathPlane> PlaneOf(const ZEKIANXView_var& view) {
  ZEKMathPlane* plane = nullptr;
  EXPECT_EQ(view->GetViewPlane(&plane), S_OK);
  return std::unique_ptr<ZEKMathPlane>(plane);
}

TEST(View, ItsPlaneIsSpannedByTheVerticalOrElseKnownByItsNormal) {
  const auto set = SetWith(View(1, "", "<Math><Or>1 2 3</Or><No>1 0 0</No><Di>0 0 2</Di></Math>") +
                           View(2, "", "<Math><Or>4 5 6</Or><No>0 -1 0</No><Di>0 0 0</Di></Math>"));
  const auto spanned = PlaneOf(Find<ZEKIANXView>(set, "ANXView.1"));
  ZEKMathVector first, second;
  spanned->GetDirections(first, second);
  EXPECT_EQ(spanned->GetOrigin(), (ZEKMathPoint{1, 2, 3}));
  EXPECT_EQ(first, (ZEKMathVector{0, 2, 0}));
  EXPECT_EQ(second, (ZEKMathVector{0, 0, 2}));

  const auto by_normal = PlaneOf(Find<ZEKIANXView>(set, "ANXView.2"));
  EXPECT_EQ(by_normal->GetOrigin(), (ZEKMathPoint{4, 5, 6}));
  EXPECT_EQ(by_normal->GetNormal(), (ZEKMathVector{0, -1, 0}));
}

TEST(View, ItsTypeCountsFromZeroAndAnUnknownOneIsZero) {
  for (const auto& [stored, expected] : {std::pair{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 0}}) {
    int type = -1;
    EXPECT_EQ(Find<ZEKIANXView>(SetWith(Several("ANXView", 1, stored)), "ANXView.1")->GetViewType(&type), S_OK);
    EXPECT_EQ(type, expected) << stored;
  }
}

TEST(View, ItsAnnotationsGoAheadOfAGivenListAndNoneComesTwice) {
  const auto set = SetWith(View(1, "3 1 99 3 2"));
  auto list = ListOf<ZEKIANXList>({Find(set, "ANX.4"), Find(set, "ANX.1")});
  EXPECT_EQ(Find<ZEKIANXView>(set, "ANXView.1")->GetComponents(list.InOut()), S_OK);
  EXPECT_THAT(NamesIn(list), ElementsAre("ANX.3", "ANX.2", "ANX.4", "ANX.1"));
}

TEST(View, ASectionListsTheAnnotationsOfItsViewsFirstAndVisitsEachViewOnce) {
  const struct {
    const char* what;
    std::string views;
    Names expected;
  } cases[] = {
      {"shared annotation",
       SectionView(1, "1 4", "3 2") + View(2, "2 4") + View(3, "3"),
       {"ANX.3", "ANX.2", "ANX.4", "ANX.1"}},
      {"nested", SectionView(1, "1", "2") + SectionView(2, "2", "3") + View(3, "3"), {"ANX.3", "ANX.2", "ANX.1"}},
      {"lists itself", SectionView(1, "1", "1 2 1") + View(2, "2"), {"ANX.2", "ANX.1"}},
      {"list each other", SectionView(1, "1", "2") + SectionView(2, "2", "1"), {"ANX.2", "ANX.1"}},
  };
  for (const auto& [what, views, expected] : cases) {
    EXPECT_EQ(AnnotationsOf(SetWith(views), "ANXView.1"), expected) << what;
  }
}

TEST(View, ALongChainOfSectionsDoesNotExhaustTheStack) {
  constexpr int kDepth = 20000;
  std::string views;
  for (int id = 1; id < kDepth; ++id) views += SectionView(id, "1", std::to_string(id + 1));
  EXPECT_THAT(AnnotationsOf(SetWith(views + View(kDepth, "2")), "ANXView.1"), ElementsAre("ANX.2", "ANX.1"));
}

TEST(View, OnlyTheCurrentViewRaisesTheCallersFlag) {
  const auto set = SetWith(Several("ANXView", 2));
  const auto flag_of = [&](const char* view) {
    ZEKBoolean flag = 7;
    EXPECT_EQ(Find<ZEKIANXView>(set, view)->IsCurrentView(&flag), S_OK);
    return flag;
  };
  EXPECT_EQ(flag_of("ANXView.2"), 7);
  ASSERT_EQ(ZEKIANXSet_var(set)->SetCurrentView(Find<ZEKIANXView>(set, "ANXView.2")), S_OK);
  EXPECT_EQ(flag_of("ANXView.1"), 7);
  EXPECT_EQ(flag_of("ANXView.2"), 1);
}

TEST(View, ItsBoxCoversTheShownGroupsInPlaneCoordinates) {
  const auto set = SetWith(View(1, "1 2 3 4", "<Math><Or>10 20 0</Or><No>0 0 1</No><Di>0 1 0</Di></Math>"));
  const auto stroke = [](ZEKMathPointf from, ZEKMathPointf to) { return Make<ZEKPolylineRep>(std::vector{from, to}); };
  const auto show = [&](const char* annotation, ZEKMathPointf from, ZEKMathPointf to, bool hidden = false) {
    const auto group = Make<ZEK3DBagRep>();
    group->AddChild(stroke(from, to));
    group->SetFlag(hidden);
    Find<ZEKIANXLight>(set, annotation)->SetRep(group);
  };
  show("ANX.1", {11, 23, 5}, {13, 23, 5});
  show("ANX.2", {17, 18, 0}, {17, 22, 0});
  show("ANX.3", {100, 100, 0}, {101, 100, 0}, /*hidden=*/true);
  Find<ZEKIANXLight>(set, "ANX.4")->SetRep(stroke({-100, -100, 0}, {-101, -100, 0}));

  const LogCapture log;
  std::array<double, 2> lower{}, upper{};
  EXPECT_EQ(Find<ZEKIANXView>(set, "ANXView.1")->Get2DBox(lower.data(), upper.data()), S_OK);
  EXPECT_THAT(lower, ElementsAre(1, -2));
  EXPECT_THAT(upper, ElementsAre(9, 4));
  EXPECT_EQ(log.Count("ON POINTER "), 1) << "only the representation that is no group is reported";
}

TEST(View, NullOutputsAreRefusedAndAnEndedSetIsNotGiven) {
  auto set = SetWith(View(1, "1"));
  const auto view = Find<ZEKIANXView>(set, "ANXView.1");
  EXPECT_EQ(view->GetSet(nullptr), E_FAIL);
  EXPECT_EQ(view->GetViewPlane(nullptr), E_FAIL);
  EXPECT_EQ(view->GetViewType(nullptr), E_FAIL);
  EXPECT_EQ(view->IsCurrentView(nullptr), E_INVALIDARG);
  EXPECT_EQ(view->Get2DBox(nullptr, nullptr), E_INVALIDARG);
  {
    const LogCapture log;
    EXPECT_EQ(view->GetComponents(nullptr), E_UNEXPECTED);
    EXPECT_EQ(log.Count("ON POINTER "), 1);
  }

  ZEKIANXSet_var owner;
  EXPECT_EQ(view->GetSet(owner.Out()), S_OK);
  EXPECT_TRUE(ZEKComCmp(owner, set));
  owner.Reset();
  set.Reset();
  EXPECT_EQ(view->GetSet(owner.Out()), E_FAIL);
  EXPECT_EQ(Listed(view, &ZEKIANXView::GetComponents), Names{});
}

TEST(SectionView, OnlyASectionAnswersAndItsViewsGoAheadOfAGivenList) {
  const auto set = SetWith(SectionView(1, "", "3 99 2") + View(2, "") + View(3, ""));
  EXPECT_FALSE(Find<ZEKIANXExtractionView>(set, "ANXView.2"));
  const auto section = Find<ZEKIANXExtractionView>(set, "ANXView.1");
  auto views = ListOf<ZEKIANXViewList>({Find(set, "ANXView.1")});
  EXPECT_EQ(section->GetViews(views.InOut()), S_OK);
  EXPECT_THAT(NamesIn(views), ElementsAre("ANXView.3", "ANXView.2", "ANXView.1"));
  EXPECT_EQ(section->GetViews(nullptr), E_FAIL);
}

TEST(SectionView, IsFreedWithItsSetAfterItHasAnswered) {
  auto set = SetWith(SectionView(1, "1", "1"));
  EXPECT_THAT(Listed(Find<ZEKIANXExtractionView>(set, "ANXView.1"), &ZEKIANXExtractionView::GetViews),
              ElementsAre("ANXView.1"));
  const Weak<> view{ObjectOf(Find(set, "ANXView.1"))};
  set.Reset();
  EXPECT_EQ(view.Get(), nullptr);
}

TEST(SectionView, GivesItsPlaneAndAppendsItsProfile) {
  for (const auto& [inverted, expected_flag] : {std::pair{"0", 0}, {"1", 1}, {"2", 0}}) {
    SCOPED_TRACE(inverted);
    const auto set =
        SetWith(View(1, "",
                     std::string("<MultiClipping Inverted='") + inverted +
                         "'><SketchOrigin>1 2 3</SketchOrigin><SketchNormal>0 1 0</SketchNormal>"
                         "<PointsDef><Point>4 5 6</Point><Point>7 8 9</Point></PointsDef></MultiClipping>"));
    const auto section = Find<ZEKIANXExtractionView>(set, "ANXView.1");
    ZEKBoolean flag = 7;
    double held[3] = {};
    ZEKRawCollPV points{held};
    ZEKMathPlane plane;
    EXPECT_EQ(section->GetSectionPlaneAndProfile(nullptr, &points, &plane), E_FAIL);
    EXPECT_EQ(section->GetSectionPlaneAndProfile(&flag, nullptr, &plane), E_FAIL);
    ASSERT_EQ(section->GetSectionPlaneAndProfile(&flag, &points, &plane), S_OK);

    std::vector<ZEKMathPoint> profile;
    for (const double* point : points.As<double>()) {
      profile.push_back({point[0], point[1], point[2]});
      if (point != held) delete[] point;
    }
    EXPECT_EQ(flag, expected_flag);
    EXPECT_EQ(plane.GetOrigin(), (ZEKMathPoint{1, 2, 3}));
    EXPECT_EQ(plane.GetNormal(), (ZEKMathVector{0, 1, 0}));
    EXPECT_EQ(profile, (std::vector<ZEKMathPoint>{{0, 0, 0}, {4, 5, 6}, {7, 8, 9}}));
  }
}

TEST(ClippingView, GivesTheCircleOrThePolygonAndLeavesThePlaneAlone) {
  const auto set = SetWith(
      View(1, "", "<CircularClipping><Center>1 2</Center><Radius>7.5</Radius></CircularClipping>") +
      View(2, "", "<PolygonalClipping><Point>0 0</Point><Point>4 0</Point><Point>0 3</Point></PolygonalClipping>") +
      View(3, ""));
  ZEKBoolean circular = 7;
  double radius = 0;
  ZEKMathPlane plane({9, 9, 9}, {1, 0, 0});
  std::vector<ZEKMathPoint2D> outline;
  const auto read = [&](const char* view) {
    OwnedCollection<ZEKMathPoint2D> points;
    const HRESULT result = Find<ZEKINOLClippingView>(set, view)->GetClippingData(circular, points, radius, plane);
    outline.clear();
    for (const ZEKMathPoint2D* point : points) outline.push_back(*point);
    return result;
  };

  EXPECT_EQ(read("ANXView.1"), S_OK);
  EXPECT_EQ(circular, 1);
  EXPECT_EQ(radius, 7.5);
  EXPECT_THAT(outline, ElementsAre(ZEKMathPoint2D{1, 2}));
  EXPECT_EQ(read("ANXView.2"), S_OK);
  EXPECT_EQ(circular, 0);
  EXPECT_EQ(outline, (std::vector<ZEKMathPoint2D>{{0, 0}, {4, 0}, {0, 3}}));
  EXPECT_NE(read("ANXView.3"), S_OK);
  EXPECT_EQ(plane.GetOrigin(), (ZEKMathPoint{9, 9, 9}));
}

}  // namespace
