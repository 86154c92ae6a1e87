#include "interfaces/datum.h"
#include "interfaces/dimension.h"
#include "platform/foundation/wide_text.h"
#include "suite/exact/exact_model.h"
#include "tests/module/structure/listed.h"

namespace {

using testing::ElementsAre;

/// A set with a frame named "Frame", the datums "ANX.1" and "ANX.2" and the basic dimensions "ANX.3" and "ANX.4".
ZEKIANXLightSet_var WithFrame(const std::string& att, const std::string& children = {}) {
  return Rebuild({
      .annotations =
          Several("ANX", 2, TypeCode::kDatumSimple) + Anx(3, TypeCode::kBasicDim) + Anx(4, TypeCode::kBasicDim),
      .ttrs = Several("TTRS", 3),
      .frames = Element("RefFrame", {.type = TypeCode::kReferenceFrame, .name = "Frame", .att = att}, children),
  });
}

/// "-" for a label that is left unwritten.
Names LabelsOf(const ZEKIANXLightSet_var& set) {
  WideText texts[3];
  EXPECT_EQ(Find<ZEKIANXReferenceFrame>(set, "Frame")->GetLabels(texts[0].Out(), texts[1].Out(), texts[2].Out()), S_OK);
  Names labels;
  for (const WideText& text : texts) labels.push_back(text ? text.Text().ToUtf8() : "-");
  return labels;
}

TEST(ReferenceFrame, ItsLabelsComeFromTheBodyInEachLayout) {
  const std::pair<const char*, Names> cases[] = {
      {"A;B-C;D", {"A", "B-C", "D"}},
      {"A;;", {"A", "", ""}},
      {";B;C", {"", "B", "C"}},
      {"A;B", {"A", "B", ""}},
      {"A;B;C#x&$)see sheet 2#x&http://a", {"A", "B", "C"}},
      {"DAT1", {"DAT1", "-", "-"}},
      {"DAT1#x&$)a;b;c", {"DAT1", "-", "-"}},
      {"1^2^DA", {"DA", "-", "-"}},
      {"^2^DA", {"^2^DA", "-", "-"}},
      {"1^2", {"-", "-", "-"}},
  };
  for (const auto& [att, labels] : cases) EXPECT_EQ(LabelsOf(WithFrame(att)), labels) << att;
}

TEST(ReferenceFrame, LabelsAndHiddenTextStayApartWhenWrittenOutTwice) {
  const auto set = RoundTrip(RoundTrip(exact::Build({.annotations = {{.name = "Frame",
                                                                      .type = TypeCode::kReferenceFrame,
                                                                      .values = exact::Frame{.labels = {"", "B", "C"}},
                                                                      .web = {.hidden_text = "see; sheet 2"}}}})));
  EXPECT_THAT(LabelsOf(set), ElementsAre("", "B", "C"));
  ZEKUnicodeString hidden;
  EXPECT_EQ(Find<ZEKIANX>(set, "Frame")->GetURL(hidden), S_OK);
  EXPECT_EQ(hidden, "see; sheet 2");
}

TEST(ReferenceFrame, WithoutHyperlinksItsHiddenTextComesFromItsStringAndIsWrittenAgain) {
  const struct {
    const char *att, *children, *hidden;
  } cases[] = {
      {"A;B;C#x&$)doc", "", "doc"},
      {"A;B;C#x&$)see#x&http://a", "", "see"},
      {"A;B;C#x&$)doc", R"(<Hyperlinks><HiddenText Text="beside"/></Hyperlinks>)", "beside"},
      {"A;B;C#x&$)doc", R"(<Hyperlinks><Hyperlink AnchorText="a" Address="x" Type="0"/></Hyperlinks>)", nullptr},
      {"A;B;C#x&$)", "", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.att) + c.children);
    ZEKIANXLightSet_var set = WithFrame(c.att, c.children);
    for (int writing = 0; writing < 2; ++writing, set = RoundTrip(set)) {
      ZEKUnicodeString hidden = "before";
      EXPECT_EQ(Find<ZEKIANX>(set, "Frame")->GetURL(hidden), c.hidden ? S_OK : E_FAIL);
      EXPECT_EQ(hidden, c.hidden ? c.hidden : "before");
    }
  }
}

TEST(ReferenceFrame, GivesItsDatumsInOrderAndItsAxisSystem) {
  const auto set = WithFrame("B;A;", "<Datum>2 99 1</Datum><AxisSystemTTRS>3</AxisSystemTTRS>");
  const auto frame = Find<ZEKIANXReferenceFrame>(set, "Frame");
  EXPECT_THAT(Listed(frame, &ZEKIANXReferenceFrame::GetComponents), ElementsAre("ANX.2", "ANX.1"));
  ZEKITTRS_var axes;
  EXPECT_EQ(frame->GetAxisSystem(axes), S_OK);
  EXPECT_EQ(LightNameOf(axes), "TTRS.3");

  auto given = ListOf<ZEKIANXList>({Find(set, "ANX.3")});
  EXPECT_EQ(frame->GetComponents(given.InOut()), E_FAIL);
  EXPECT_THAT(NamesIn(given), ElementsAre("ANX.3"));
  WideText label;
  EXPECT_EQ(frame->GetLabels(label.Out(), nullptr, nullptr), E_FAIL);
  EXPECT_FALSE(label);
}

TEST(ReferenceFrame, ItsTtrsAndBasicDimensionsFollowThoseOfAGivenList) {
  const auto set = WithFrame("A;;", "<TTRS>3 1</TTRS><BasicDimANX>4</BasicDimANX>");
  const auto frame = Find<ZEKIANX>(set, "Frame");
  EXPECT_THAT(Listed(frame, &ZEKIANX::GetTTRSList), ElementsAre("TTRS.3", "TTRS.1"));
  auto ttrs = ListOf<ZEKITTRSList>({Find(set, "TTRS.2")});
  EXPECT_EQ(frame->GetTTRSList(ttrs.InOut()), E_FAIL);
  EXPECT_THAT(NamesIn(ttrs), ElementsAre("TTRS.2", "TTRS.3", "TTRS.1"));

  auto dimensions = ListOf<ZEKIANXList>({Find(set, "ANX.3")});
  EXPECT_EQ(ZEKIANXAssociatedBasicDim_var(frame)->GetBasicDimensions(dimensions.InOut()), S_OK);
  EXPECT_THAT(NamesIn(dimensions), ElementsAre("ANX.3", "ANX.4"));
}

TEST(ReferenceFrame, HasNoUrlsAndTakesNone) {
  const auto set = WithFrame("A;;#x&$)#x&http://a");
  const auto frame = Find<ZEKIANX>(set, "Frame");
  ZEKUnicodeString hidden = "kept";
  int count = 0;
  WideText url;
  EXPECT_EQ(frame->GetURL(hidden), E_FAIL);
  EXPECT_EQ(hidden, "kept");
  EXPECT_EQ(frame->GetURLCount(&count), E_FAIL);
  EXPECT_EQ(frame->GetURLAt(1, url.Out()), E_FAIL);
  EXPECT_EQ(frame->AddURL(L"http://b"), E_FAIL);
}

}  // namespace
