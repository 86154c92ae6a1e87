// What the navigator sees of light objects: names, refusals and URLs.
#include "interfaces/interaction.h"

#include <memory>

#include "interfaces/links.h"
#include "platform/object/alias.h"
#include "tests/module/structure/listed.h"

namespace {

ZEKIANXLightSet_var OneOfEachKind(const std::string& att = {}) {
  return Rebuild({
      .annotations = Anx(1, TypeCode::kText, att),
      .views = Element("ANXView", {.att = att}),
      .ttrs = Element("TTRS", {}),
      .frames = Element("RefFrame", {.type = TypeCode::kReferenceFrame}),
      .geometries = Element("ANXCG", {.type = TypeCode::kPlane, .att = att}),
      .captures = Element("ANXCap", {.att = att}),
      .fakes = Element("ANXFake", {}),
      .attributes = Element("ANXAttribute", {}),
  });
}

Names UrlsOf(const ZEKIDMUURLLink_var& link) {
  const std::unique_ptr<ZEKListValZEKUnicodeString> list{link->GetURLs()};
  EXPECT_EQ(link->GetURLCount(), list->Size());
  Names urls;
  for (const ZEKUnicodeString& url : *list) urls.push_back(url.ToUtf8());
  return urls;
}

TEST(Alias, IsTheNameOfEveryKindOfObject) {
  const auto set = OneOfEachKind();
  ZEKLightCollection objects = AllObjectsOf(set);
  objects.push_back(ZEKBaseUnknown_var(set));
  for (ZEKBaseUnknown* object : objects) {
    const ZEKIAlias_var alias{object};
    ASSERT_TRUE(alias) << LightNameOf(object);
    EXPECT_EQ(alias->GetAlias().ToUtf8(), LightNameOf(object));
    alias->SetAlias("Renamed");
    EXPECT_EQ(LightNameOf(object), "Renamed");
  }
}

TEST(Alias, OnlyAShowHideObjectGetsTheCatalogueText) {
  const auto set = OneOfEachKind();
  const auto fake = Find<ZEKIAlias>(set, "ANXFake.1");
  const auto annotation = Find<ZEKIAlias>(set, "ANX.1");
  for (const auto& [name, text] : {std::pair{"HideAll", "Hide All NOL"},
                                   {"ShowNOL", "Show Assembly NOL"},
                                   {"ShowAllNOL", "Show All NOL"},
                                   {"hideall", "hideall"}}) {
    fake->SetAlias(name);
    annotation->SetAlias(name);
    EXPECT_EQ(fake->GetAlias(), text);
    EXPECT_EQ(annotation->GetAlias(), name);
  }
}

TEST(CopyAndPaste, LightObjectsRefuseWithAReason) {
  const auto set = OneOfEachKind();
  for (const char* name : {"ANX.1", "ANXView.1", "RefFrame.1", "ANXCG.1", "ANXCap.1", "ANXAttribute.1"}) {
    SCOPED_TRACE(name);
    const auto object = Find<ZEKICCPable>(set, name);
    ASSERT_TRUE(object);
    int may_copy = 1, may_delete = 1;
    ZEKUnicodeString reason;
    EXPECT_EQ(object->CheckCopy(nullptr, &may_copy, reason), 0);
    EXPECT_EQ(reason, "An annotation result cannot be copied.");
    EXPECT_EQ(object->CheckDelete(nullptr, &may_delete, reason), 0);
    EXPECT_EQ(reason, "An annotation result cannot be deleted.");
    EXPECT_EQ(may_copy, 0);
    EXPECT_EQ(may_delete, 0);
    EXPECT_TRUE(ZEKICutAndPastable_var(object));
  }
  EXPECT_FALSE(ZEKICCPable_var(set));
  EXPECT_FALSE(Find<ZEKICCPable>(set, "TTRS.1"));
  EXPECT_FALSE(Find<ZEKICCPable>(set, "ANXFake.1"));
}

TEST(UrlLinks, AreTheItemsOfTheTailButForHiddenTextOwnUrlAndTrailingText) {
  const struct {
    int type;
    const char* att;
    Names urls;
  } cases[] = {
      {TypeCode::kText, "no items", {}},
      {TypeCode::kText, "text#x&$)hidden", {}},
      {TypeCode::kText, "text#x&a#x&#x&;b#x&", {"a", ";b"}},
      {TypeCode::kText, "text#x&$)#x&a", {"a"}},
      {TypeCode::kText, "text#x&http://host:80:", {"http://host:80:"}},
      {TypeCode::kDatumSimple, "0^0^A#x&$)hidden#x&a:2:5:", {"a"}},
      {TypeCode::kFlagNote, "text#x&own#x&a#x&;b", {"a", ";b"}},
      {TypeCode::kFlagNote, "text#x&#x&a", {"a"}},
      {TypeCode::kNoa, "text#x&own#x&a#x&;trailing", {"a"}},
      {TypeCode::kNoa, "text#x&own#x&a", {"a"}},
      {TypeCode::kNoa, "text#x&;trailing", {}},
  };
  for (const auto& [type, att, urls] : cases) {
    EXPECT_EQ(UrlsOf(LoneAnnotation(type, att).As<ZEKIDMUURLLink>()), urls) << att;
  }
}

TEST(UrlLinks, EveryShownKindHasThemAndGainsNone) {
  const auto set = OneOfEachKind("#x&$)hidden#x&http://a#x&http://b");
  for (const char* name : {"ANX.1", "ANXView.1", "ANXCG.1", "ANXCap.1"}) {
    const auto link = Find<ZEKIDMUURLLink>(set, name);
    link->AddURL("http://c");
    EXPECT_EQ(link->GetName(), name);
    EXPECT_EQ(UrlsOf(link), (Names{"http://a", "http://b"})) << name;
  }
}

}  // namespace
