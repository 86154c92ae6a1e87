#include "interfaces/datum.h"
#include "interfaces/default_specifications.h"
#include "interfaces/links.h"
#include "platform/foundation/wide_text.h"
#include "platform/object/allocator.h"
#include "tests/module/structure/listed.h"
#include "tests/module/structure/refilled.h"

namespace {

using testing::ElementsAre;

struct LightSet : testing::Test {
  const ZEKIANXLightSet_var light = Rebuild({
      .set = Element("AnnotationSet",
                     {.type = 3,
                      .attributes = "Standard='Works' ParentStandard='ASME' ContextType='2' SpecificationType='4' "
                                    "UncutSupport='1'"},
                     "<Standards><Standard Code='ISO 1101' Year='2017' Title='Geometry'/>"
                     "<Standard Code='ISO 8015' Year='' Title='Principles'/></Standards>"),
      .annotations = Anx(1, TypeCode::kDatumSimple) + Anx(2, TypeCode::kText) + Anx(3, TypeCode::kDatumSimple),
      .views = Several("ANXView", 1) + Element("ANXView", {.id = 2}, "<MultiClipping/>"),
      .ttrs = Several("TTRS", 2),
      .frames = Several("RefFrame", 2, TypeCode::kReferenceFrame),
      .geometries = Several("ANXCG", 2, TypeCode::kPlane),
      .captures = Several("ANXCap", 2),
      .attributes = Several("ANXAttribute", 1, TypeCode::kAttribute),
  });
  const ZEKINOLSet_var set = light;
  const ZEKIANXSet_var annotation_set = light;
};

TEST_F(LightSet, ListsEachKindAndItsComponentsAsAttributesFramesAnnotations) {
  EXPECT_THAT(Listed(annotation_set, &ZEKIANXSet::GetComponents),
              ElementsAre("ANXAttribute.1", "RefFrame.1", "RefFrame.2", "ANX.1", "ANX.2", "ANX.3"));
  EXPECT_THAT(Listed(annotation_set, &ZEKIANXSet::GetGeometries), ElementsAre("ANXCG.1", "ANXCG.2"));
  EXPECT_THAT(Listed(annotation_set, &ZEKIANXSet::GetTTRSList), ElementsAre("TTRS.1", "TTRS.2"));
  EXPECT_THAT(Listed(annotation_set, &ZEKIANXSet::GetViews), ElementsAre("ANXView.1", "ANXView.2"));
  EXPECT_THAT(Listed(annotation_set, &ZEKIANXSet::GetCaptures), ElementsAre("ANXCap.1", "ANXCap.2"));
  EXPECT_THAT(Listed(set, &ZEKINOLSet::GetAttributes), ElementsAre("ANXAttribute.1"));
}

TEST_F(LightSet, AGivenListIsRefusedAndReleased) {
  const auto expect_refused = [](auto list, auto fill) {
    EXPECT_EQ(fill(list.InOut()), E_FAIL);
    EXPECT_FALSE(list);
    EXPECT_EQ(fill(nullptr), E_FAIL);
  };
  expect_refused(NewList<ZEKIANXList>(), [&](ZEKIANXList** list) { return set->GetComponents(list, 0); });
  expect_refused(NewList<ZEKIANXViewList>(), [&](ZEKIANXViewList** list) { return set->GetViews(list); });
  expect_refused(NewList<ZEKINOLCaptureList>(), [&](ZEKINOLCaptureList** list) { return set->GetCaptures(list); });
  expect_refused(NewList<ZEKIANXGeometryList>(), [&](ZEKIANXGeometryList** list) { return set->GetGeometries(list); });
  expect_refused(NewList<ZEKIANXAttributeList>(),
                 [&](ZEKIANXAttributeList** list) { return set->GetAttributes(list); });
}

TEST_F(LightSet, EveryListOutputFailsWhenNoListCanBeMade) {
  auto ttrs = ListOf<ZEKITTRSList>({Find(light, "TTRS.1")});
  auto views = ListOf<ZEKIANXViewList>({Find(light, "ANXView.1")});
  const auto first = ListOf<ZEKIANXList>({Find(light, "ANX.1")});
  const auto second = ListOf<ZEKIANXList>({Find(light, "ANX.2")});
  const ZEKAllocationFailure no_lists(ZEKAllocationKind::List);

  const auto expect_failed = [](auto list, auto fill) {
    EXPECT_EQ(fill(list.Out()), E_OUTOFMEMORY);
    EXPECT_FALSE(list);
  };
  expect_failed(Var<ZEKIANXList>(), [&](ZEKIANXList** list) { return set->GetComponents(list, 0); });
  expect_failed(Var<ZEKIANXList>(), [&](ZEKIANXList** list) { return annotation_set->GetComponents(list); });
  expect_failed(Var<ZEKIANXGeometryList>(), [&](ZEKIANXGeometryList** list) { return set->GetGeometries(list); });
  expect_failed(Var<ZEKIANXAttributeList>(), [&](ZEKIANXAttributeList** list) { return set->GetAttributes(list); });
  expect_failed(Var<ZEKITTRSList>(), [&](ZEKITTRSList** list) { return set->GetTTRSList(list); });
  expect_failed(Var<ZEKIANXViewList>(), [&](ZEKIANXViewList** list) { return set->GetViews(list); });
  expect_failed(Var<ZEKIANXViewList>(), [&](ZEKIANXViewList** list) { return set->GetExtractionViews(list); });
  expect_failed(Var<ZEKINOLCaptureList>(), [&](ZEKINOLCaptureList** list) { return set->GetCaptures(list); });
  expect_failed(Var<ZEKIANXCaptureList>(),
                [&](ZEKIANXCaptureList** list) { return annotation_set->GetCaptures(list); });

  // A given list is copied first, so that it can be given back whole when it cannot take every element.
  EXPECT_EQ(set->GetTTRSList(ttrs.InOut()), E_OUTOFMEMORY);
  EXPECT_THAT(NamesIn(ttrs), ElementsAre("TTRS.1"));
  EXPECT_EQ(set->GetExtractionViews(views.InOut()), E_OUTOFMEMORY);
  EXPECT_THAT(NamesIn(views), ElementsAre("ANXView.1"));

  // A split that fails leaves the caller's lists as they were, and keeps none that it made.
  const struct {
    Var<ZEKIANXList> answering, others;
    Names answering_after, others_after;
  } splits[] = {
      {first, nullptr, {"ANX.1"}, {}},
      {nullptr, second, {}, {"ANX.2"}},
      {first, second, {"ANX.1"}, {"ANX.2"}},
  };
  for (auto [answering, others, answering_after, others_after] : splits) {
    EXPECT_EQ(set->SplitComponentsByInterface(answering.InOut(), ZEKIANXDatumSimple::kIID, others.InOut()),
              E_OUTOFMEMORY);
    EXPECT_EQ(NamesIn(answering), answering_after);
    EXPECT_EQ(NamesIn(others), others_after);
    EXPECT_EQ(static_cast<bool>(answering), !answering_after.empty());
    EXPECT_EQ(static_cast<bool>(others), !others_after.empty());
  }
}

TEST_F(LightSet, TtrsGoAheadOfAGivenListAndSectionViewsBehindIt) {
  auto ttrs = ListOf<ZEKITTRSList>({Find(light, "TTRS.1")});
  EXPECT_EQ(set->GetTTRSList(ttrs.InOut()), S_OK);
  EXPECT_THAT(NamesIn(ttrs), ElementsAre("TTRS.1", "TTRS.2", "TTRS.1"));
  auto views = ListOf<ZEKIANXViewList>({Find(light, "ANXView.1")});
  EXPECT_EQ(set->GetExtractionViews(views.InOut()), S_OK);
  EXPECT_THAT(NamesIn(views), ElementsAre("ANXView.1", "ANXView.2"));
}

TEST_F(LightSet, SplitsAllItsComponentsOrThoseOfAGivenList) {
  const IID& datum = ZEKIANXDatumSimple::kIID;
  ZEKIANXList_var datums, others;
  EXPECT_EQ(set->SplitComponentsByInterface(datums.Out(), datum, others.Out()), S_OK);
  EXPECT_THAT(NamesIn(datums), ElementsAre("ANX.1", "ANX.3"));
  EXPECT_THAT(NamesIn(others), ElementsAre("ANXAttribute.1", "RefFrame.1", "RefFrame.2", "ANX.2"));

  const auto given = ListOf<ZEKIANXList>({Find(light, "ANX.3"), Find(light, "ANX.2"), Find(light, "ANX.1")});
  datums = given;
  EXPECT_EQ(set->SplitComponentsByInterface(datums.InOut(), datum, others.Out()), S_OK);
  EXPECT_THAT(NamesIn(datums), ElementsAre("ANX.3", "ANX.1"));
  EXPECT_THAT(NamesIn(others), ElementsAre("ANX.2"));
  EXPECT_EQ(CountOf(given), 3U);
  EXPECT_EQ(set->SplitComponentsByInterface(datums.InOut(), datum, nullptr), E_FAIL);
}

TEST_F(LightSet, KeepsTheCurrentViewUntilItIsGivenAnother) {
  Ref<IUnknown> current;
  EXPECT_EQ(set->GetCurrentView(current.Out()), E_FAIL);
  EXPECT_EQ(set->SetCurrentView(Find(light, "ANXView.1"), 0), S_OK);
  EXPECT_EQ(annotation_set->SetCurrentView(Find(light, "ANXView.2")), S_OK);
  EXPECT_EQ(set->SetCurrentView(nullptr, 1), E_FAIL);
  EXPECT_EQ(set->GetCurrentView(current.Out()), S_OK);
  EXPECT_EQ(LightNameOf(current), "ANXView.2");
}

TEST(LightSetCurrentView, BelongsToTheDocumentForWhichItWasGiven) {
  const ZEKUnicodeString former = LightDocument{.views = Several("ANXView", 2)}.Text();
  // Its annotation's hyperlinks are handed to an extension, which has to be made while the read runs.
  const ZEKUnicodeString next =
      LightDocument{.annotations = Anx(1, TypeCode::kText, " ",
                                       R"(<Hyperlinks><Hyperlink AnchorText="a" Address="a" Type="0"/></Hyperlinks>)"),
                    .views = Several("ANXView", 2)}
          .Text();
  const Step out_of_memory = [step = Parsed(next)](ZEKIANXLightSet_var& set) {
    // The set's own keepers are made first, so that memory runs out only once the set has put its document aside.
    const ZEKIANXLightDefaultSpecifications_var defaults{set};
    const ZEKINOLHyperlinksSetCompExtLinks_var hyperlinks{set};
    const ZEKAllocationFailure failure(ZEKAllocationKind::Extension);
    return step(set);
  };
  const struct {
    const char* road;
    Step then;
    HRESULT answer;
    bool keeps_the_view;
    /// An emptied set has none.
    bool holds_views = true;
  } cases[] = {
      {"parser, another document", Parsed(next), S_OK, false},
      {"parser, the same document", Parsed(former), S_OK, false},
      {"services, another document", Streamed(next), S_OK, false},
      {"reset", Reset(), S_OK, false, false},
      {"a document that cannot be read", Parsed(u"<Nolvane/>"), E_FAIL, true},
      {"a read that runs out of memory", out_of_memory, E_OUTOFMEMORY, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.road);
    ZEKIANXLightSet_var light = Rebuild(former, nullptr, NewResultSet());
    const ZEKINOLSet_var set = light;
    const ZEKIANXSet_var annotation_set = light;
    const auto given = Find<ZEKIANXView>(light, "ANXView.2");
    ASSERT_EQ(set->SetCurrentView(given, 0), S_OK);
    {
      const LogCapture log;
      ASSERT_EQ(c.then(light), c.answer);
    }

    Ref<IUnknown> current;
    EXPECT_EQ(set->GetCurrentView(current.Out()), c.keeps_the_view ? S_OK : E_FAIL);
    EXPECT_EQ(current.Get() == given.Get(), c.keeps_the_view);
    EXPECT_EQ(annotation_set->GetCurrentView(current.Out()), c.keeps_the_view ? S_OK : E_FAIL);
    const auto flag_of = [](const ZEKIANXView_var& view) {
      ZEKBoolean flag = 7;
      EXPECT_EQ(view->IsCurrentView(&flag), S_OK);
      return flag;
    };
    EXPECT_EQ(flag_of(given), c.keeps_the_view ? 1 : 7);
    if (!c.holds_views) continue;
    EXPECT_EQ(flag_of(Find<ZEKIANXView>(light, "ANXView.2")), c.keeps_the_view ? 1 : 7);

    // A view given now is current in the document that the set holds now.
    const auto other = Find<ZEKIANXView>(light, "ANXView.1");
    ASSERT_EQ(annotation_set->SetCurrentView(other), S_OK);
    EXPECT_EQ(set->GetCurrentView(current.Out()), S_OK);
    EXPECT_EQ(LightNameOf(current), "ANXView.1");
    EXPECT_EQ(flag_of(other), 1);
  }
}

TEST_F(LightSet, GivesItsStandards) {
  KernelText standard, parent;
  EXPECT_EQ(set->GetStandard(standard.Out()), S_OK);
  EXPECT_EQ(set->GetParentStandard(parent.Out()), S_OK);
  EXPECT_EQ(standard.Text(), "Works");
  EXPECT_EQ(parent.Text(), "ASME");

  ZEKListValZEKUnicodeString texts;
  EXPECT_EQ(ZEKINOLSemanticStandards_var(set)->GetReferenceStandards(texts), S_OK);
  EXPECT_THAT(std::vector(texts.begin(), texts.end()),
              ElementsAre("ISO 1101", "2017", "Geometry", "ISO 8015", "", "Principles"));

  const LogCapture log;
  texts.Append("stray");
  EXPECT_EQ(set->GetReferenceStandards(texts), E_UNEXPECTED);
  EXPECT_EQ(texts.Size(), 13);
  EXPECT_EQ(log.Count("BOOL IS FALSE"), 1);
}

TEST_F(LightSet, GivesItsValuesEachWithItsOwnResult) {
  int value = -1;
  EXPECT_EQ(annotation_set->GetSpecificationType(&value), S_FALSE);
  EXPECT_EQ(value, 4);
  EXPECT_EQ(set->GetSetType(&value), S_OK);
  EXPECT_EQ(value, 3);
  EXPECT_EQ(set->GetValueAt36(&value), E_FAIL);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(set->GetContextType(value), S_OK);
  EXPECT_EQ(value, 2);
  EXPECT_EQ(set->SetContextType(5), S_OK);
  EXPECT_EQ(set->GetContextType(value), S_OK);
  EXPECT_EQ(value, 5);

  ZEKBoolean uncut = 0;
  EXPECT_EQ(set->GetUncutSupport(uncut), S_OK);
  EXPECT_EQ(uncut, 1);
  ZEKUnicodeString image;
  EXPECT_EQ(set->GetShiftTolZoneThumbnailImageName(image), S_FALSE);
}

TEST_F(LightSet, GivesTheProductOnceItsHostNamesOne) {
  Ref<IUnknown> given;
  EXPECT_EQ(set->GetObjectAt49(given.Out()), E_FAIL);
  const ZEKBaseUnknown_var product = NewLightContainer();
  SetLightSetHost(light, {.product = product});
  EXPECT_EQ(annotation_set->GetObjectAt49(given.Out()), S_OK);
  EXPECT_TRUE(ZEKComCmp(given, product));
}

}  // namespace
