#include "interfaces/datum.h"
#include "interfaces/dimension.h"
#include "interfaces/light_object.h"
#include "interfaces/links.h"
#include "interfaces/text.h"
#include "interfaces/tolerance.h"
#include "module/generator/model_builder.h"
#include "platform/foundation/number_text.h"
#include "platform/foundation/wide_text.h"
#include "suite/exact/exact_model.h"
#include "tests/support/log_capture.h"
#include "tests/support/testing.h"

namespace {

using exact::Area;
using exact::Dimension;
using exact::Note;

std::string AttributesOf(const ZEKBaseUnknown_var& object, const ZEKRawCollPV& annotations = {}) {
  ZEKUnicodeString text = "left over";
  EXPECT_EQ(ZEKANXLightModelBuilderBase().ExtractAttributes(object, annotations, text), S_OK);
  return text.ToUtf8();
}

const std::string kPlainZone = "@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0";

TEST(AttributeStringWriter, WritesEachKindOfAnnotation) {
  const exact::Tolerance every_modifier = {
      .zone = 4,
      .material_condition = 5,
      .free_state = 1,
      .statistical = false,
      .reciprocity = true,
      .any_cross_section = true,
      .thread = 3,
      .individual_control = 2,
      .composite_value = 0.000001,
      .composite_integer = 6,
      .projected = {.length = 1234567, .first = {1.1, 1.2, 1.3}, .second = {2.1, 2.2, -2.3}},
      .shift =
          exact::Shift{.value = 0.25, .point = {3.1, 3.2, 3.3}, .first = {4.1, 4.2, 4.3}, .second = {5.1, 5.2, 5.3}},
      .unit_basis = exact::UnitBasis{25, 12.5}};
  const exact::Web links = {.hidden_text = "H", .urls = {"u1", "", "u2"}};
  const struct {
    exact::Annotation annotation;
    std::string expected;
  } cases[] = {
      {{.type = TypeCode::kWeld}, " "},
      {{.type = TypeCode::kWeld, .web = links}, " #x&$)H#x&u1#x&u2"},
      {{.type = TypeCode::kText, .values = Note{.text = "Ø;^#"}, .web = links}, "Ø;^##x&$)H#x&u1#x&u2"},

      {{.type = TypeCode::kFlatness, .values = exact::Tolerance{.statistical = true}, .web = {.urls = {"u"}}},
       "0^0^1^0^0^0" + kPlainZone + ";0#x&u"},
      {{.type = TypeCode::kFlatness, .values = exact::Tolerance{.thread = 4, .individual_control = 3}},
       "0^0^0^0^0^0" + kPlainZone + ";0"},
      {{.type = TypeCode::kProfileOfASurface, .values = every_modifier},
       "3^1^0^1^2^4@#5@#1e-06@#6@#1.1@#1.2@#1.3@#2.1@#2.2@#-2.3@#1.23457e+06"
       "@#0.25@#3.1@#3.2@#3.3@#4.1@#4.2@#4.3@#5.1@#5.2@#5.3;1!25;12.5"},

      {{.type = TypeCode::kLinearDimension,
        .values = Dimension{.lower = -0.1, .upper = 0.2, .nominal = 10, .independency = true, .envelope = 2}},
       "1^0^0^2^-0.1;0.2;10"},
      {{.type = TypeCode::kLinearDimension,
        .values = Dimension{.limits_text = "H7",
                            .standard = "ISO 2768",
                            .general_value = "m",
                            .pattern = 4,
                            .controlled_radius = true},
        .web = links},
       "0^0^1^0^0;0;0;H7#ISO 2768#m!4#x&$)H#x&u1#x&u2"},
      {{.type = TypeCode::kAngularDimension, .values = Dimension{.standard = "ISO 2768", .statistical = true}},
       "0^1^0^0^0;0;0"},
      {{.type = TypeCode::kLinearDimension,
        .values = Dimension{.standard = "Standard Undefined", .general_value = "m"}},
       "0^0^0^0^0;0;0"},

      {{.type = TypeCode::kDatumSimple, .values = exact::Datum{.label = "A", .datum_type = 1, .thread = 2}}, "2^1^A"},
      {{.type = TypeCode::kDatumTarget, .values = exact::Target{.label = "A1", .size = 9}}, "1^A1"},
      {{.type = TypeCode::kDatumTarget,
        .values = exact::Target{.label = "A1", .area = Area::Circle, .size = 9, .second_size = 8}},
       "2^9^A1"},
      {{.type = TypeCode::kDatumTarget,
        .values = exact::Target{.label = "A1", .area = Area::Rectangle, .size = 9, .second_size = 8.5}},
       "3^9^8.5^A1"},
      {{.type = TypeCode::kReferenceFrame, .values = exact::Frame{.labels = {"A", "B"}}}, "A;B;"},
      {{.type = TypeCode::kRoughness,
        .values = exact::Roughness{1, 2, {"Ra 3.2", "", "3", "4", "5", "6", "7", "8", "9"}}},
       "1;2;Ra 3.2;;3;4;5;6;7;8;9"},

      {{.type = TypeCode::kFlagNote, .values = Note{.text = "N", .url = "own"}, .web = links}, "N#x&own#x&u1#x&u2"},
      {{.type = TypeCode::kFlagNote, .values = Note{.text = "N"}, .web = links}, "N#x&#x&u1#x&u2"},
      {{.type = TypeCode::kNoa, .values = Note{.text = "N", .url = "own", .trailing_text = "T"}, .web = links},
       "N#x&own#x&u1#x&u2#x&;T"},
      {{.type = TypeCode::kNoa, .values = Note{.text = "N", .trailing_text = "T"}}, "N#x&#x&;T"},
  };
  for (auto c : cases) {
    c.annotation.name = "It";
    const ZEKBaseUnknown_var set = exact::Build({.annotations = {c.annotation}});
    EXPECT_EQ(AttributesOf(exact::Find(set, "It")), c.expected);
  }
}

TEST(AttributeStringWriter, WritesSetsViewsGeometriesAndCaptures) {
  const exact::Web links = {.hidden_text = "H", .urls = {"u"}};
  const ZEKBaseUnknown_var set = exact::Build({
      .geometries = {{.name = "Plane", .web = links}},
      .views = {{.name = "Front", .web = links}},
      .captures = {{.name = "Bare"}, {.name = "Told", .text = "See A", .web = links}},
  });
  EXPECT_EQ(AttributesOf(set), " ");
  EXPECT_EQ(AttributesOf(exact::Find(set, "Plane")), " #x&$)H#x&u");
  EXPECT_EQ(AttributesOf(exact::Find(set, "Front")), " #x&$)H#x&u");
  EXPECT_EQ(AttributesOf(exact::Find(set, "Bare")), "#x&$)");
  EXPECT_EQ(AttributesOf(exact::Find(set, "Told")), "#x&$)See A#x&u");
}

TEST(AttributeStringWriter, DatumsAndTargetsNameEachOtherOnlyWhenExported) {
  const auto target = [](const char* label) {
    return exact::Annotation{
        .name = label, .type = TypeCode::kDatumTarget, .values = exact::Target{.label = label, .datum = "A"}};
  };
  const ZEKBaseUnknown_var set =
      exact::Build({.annotations = {{.name = "A", .type = TypeCode::kDatumSimple, .values = exact::Datum{.label = "A"}},
                                    target("A1"),
                                    target("A2"),
                                    target("A3")}});
  const auto find = [&](const char* name) { return exact::Find(set, name).Get(); };
  const ZEKRawCollPV exported{find("A3"), find("A"), find("A1")};
  EXPECT_EQ(AttributesOf(find("A"), exported), "0^0^A;3;1");
  EXPECT_EQ(AttributesOf(find("A2"), exported), "1^A2;2");
  EXPECT_EQ(AttributesOf(find("A2")), "1^A2");
}

/// Answers the interfaces, and fails every getter.
template <class... Interfaces>
ZEKBaseUnknown_var Mute() {
  return Make<Object<Interfaces...>>();
}

TEST(AttributeStringWriter, MissingModifiersAndFailingGettersLeaveTheirDefaults) {
  EXPECT_EQ(AttributesOf(Mute<ZEKIANXToleranceZone>()), "0^0^0^0" + kPlainZone);
  EXPECT_EQ(AttributesOf(Mute<ZEKIANXToleranceZone, ZEKIANXFreeState, ZEKIANXShiftedProfileTolerance>()),
            "0^0^0^0" + kPlainZone + ";1");
  EXPECT_EQ(AttributesOf(Mute<ZEKIANXDimensionLimits>()), " ^0;0;0");
  EXPECT_EQ(AttributesOf(Mute<ZEKIANXDimensionLimits, ZEKISpecAttrAccess>()), " ^0^0;0;0");
  EXPECT_EQ(AttributesOf(Mute<ZEKIANXDatumTarget, ZEKINOLDatumTarget>()), "0");
  EXPECT_EQ(AttributesOf(Mute<ZEKIANXRoughness>()), "0;-1");
  EXPECT_EQ(AttributesOf(Mute<ZEKIANXReferenceFrame>()), ";;");
  EXPECT_EQ(AttributesOf(Mute<ZEKIANXText>()), " ");
}

TEST(AttributeStringWriter, RoughnessTextsKeepTheirPlacesBehindMissingOnes) {
  struct Roughness : Object<ZEKIANXRoughness> {
    HRESULT GetText(int index, wchar_t** text) override {
      return index == 2 || index == 5 ? GiveText(NumberText(index), text) : E_FAIL;
    }
  };
  EXPECT_EQ(AttributesOf(Make<Roughness>()), "0;-1;;2;;;5");
}

TEST(AttributeStringWriter, HalfGivenPointsAreWrittenAsZero) {
  struct Tolerance : Object<ZEKIANXToleranceZone, ZEKIANXProjectedToleranceZone, ZEKIANXShiftedProfileTolerance> {
    HRESULT GetPoints(double first[3], double /*second*/[3]) override {
      first[0] = 7;
      return E_FAIL;
    }
    HRESULT GetPoints(double** first, double** /*second*/) override { return Give(new double[3]{1, 2, 3}, first); }
  };
  EXPECT_EQ(AttributesOf(Make<Tolerance>()), "0^0^0^0" + kPlainZone);
}

TEST(AttributeStringWriter, ALightDimensionKeepsItsControlledRadiusAndItsWholeStandardName) {
  struct LightDimension
      : Object<ZEKIANXLight, ZEKIANXDimensionLimits, ZEKIANXControledRadius, ZEKIANXEnvelopCondition> {
    HRESULT GetControledRadius(int* value) override { return Give(1, value); }
    HRESULT GetEnvelopCondition(int* value) override { return Give(2, value); }
    HRESULT GetToleranceStandardName(ZEKUnicodeString& name) override { return Give("ISO 2768#m", &name); }
  };
  EXPECT_EQ(AttributesOf(Make<LightDimension>()), " ^1^2^0;0;0#ISO 2768#m");
}

TEST(AttributeStringWriter, ANoteWithoutOwnUrlGetsOneEmptyItemAtMost) {
  using Urls = ZEKListValZEKUnicodeString;
  struct Noa : Object<ZEKIANXNoa, ZEKIDMUURLLink> {
    HRESULT GetText(wchar_t** text) override { return GiveText("N", text); }
    HRESULT GetTrailingText(wchar_t** text) override { return trailing != nullptr ? GiveText(trailing, text) : E_FAIL; }
    Urls* GetURLs() override { return urls ? new Urls(*urls) : nullptr; }
    std::optional<Urls> urls;
    const char* trailing = nullptr;
  };
  const struct {
    std::optional<Urls> urls;
    const char* trailing;
    const char* expected;
  } cases[] = {{std::nullopt, nullptr, "N#x&"}, {std::nullopt, "T", "N#x&#x&;T"}, {Urls{}, nullptr, "N"},
               {Urls{""}, nullptr, "N"},        {Urls{}, "T", "N#x&#x&;T"},       {Urls{"u"}, "", "N#x&#x&u#x&;"}};
  for (const auto& c : cases) {
    const auto noa = Make<Noa>();
    noa->urls = c.urls;
    noa->trailing = c.trailing;
    EXPECT_EQ(AttributesOf(noa), c.expected);
  }
}

TEST(AttributeStringWriter, LogsEachTextThatItsReaderWillReadOtherwise) {
  using enum TypeCode::Value;
  const auto annotation = [](TypeCode::Value type, decltype(exact::Annotation::values) values, exact::Web web = {}) {
    return exact::Set{.annotations = {{.name = "X", .type = type, .values = std::move(values), .web = std::move(web)}}};
  };
  const struct {
    exact::Set set;
    std::vector<std::string> logged;  ///< what each line says after the object's name
  } cases[] = {
      // Texts that hold marks where nothing ends at them are safe.
      {annotation(kText, Note{.text = "a;b^c:1:!@"}, {.hidden_text = "x#x&y", .urls = {"http://h:8080/a;b"}}), {}},
      {annotation(kNoa, Note{.text = "n", .url = "own", .trailing_text = ";t"}), {}},
      {annotation(kFlagNote, Note{.text = "f", .url = ";own"}), {}},
      {annotation(kDatumTarget, exact::Target{.label = "a^b"}), {}},
      // An end like an index trailer is closed by an empty item where no trailer follows.
      {annotation(kFlatness, exact::Tolerance{}, {.urls = {"http://h/x:12:"}}), {}},
      {annotation(kDatumSimple, exact::Datum{.label = "A:1:"}), {}},
      {annotation(kText, Note{.text = "a#x&b"}),
       {R"(the text "a#x&b", which is read back as "a")", R"(the URLs [], which is read back as ["b"])"}},
      {annotation(kNoa, Note{.text = "n", .url = ";own"}),
       {R"(the URL ";own", which is read back as "")", R"(the trailing text "", which is read back as "own")"}},
      {annotation(kText, Note{.text = "t"}, {.urls = {"$)x", "y"}}),
       {R"(the hidden text "", which is read back as "x")", R"(the URLs ["$)x", "y"], which is read back as ["y"])"}},
      {annotation(kDatumTarget, exact::Target{.label = "a^b", .area = Area::Circle, .size = 2}), {}},
      {annotation(kLinearDimension, Dimension{.limits_text = "H7;4"}),
       {R"(the limits text "H7;4", which is read back as "H7")"}},
      {annotation(kDatumSimple, exact::Datum{.label = "A;4"}), {R"(the label "A;4", which is read back as "A")"}},
      {annotation(kRoughness, exact::Roughness{.texts = {"Ra;1"}}),
       {R"(the roughness text "Ra;1", which is read back as "Ra")"}},
      {{.captures = {{.name = "X", .text = "c#x&d"}}},
       {R"(the text "c#x&d", which is read back as "c")", R"(the URLs [], which is read back as ["d"])"}},
  };
  for (const auto& c : cases) {
    const ZEKBaseUnknown_var set = exact::Build(c.set);
    const LogCapture log;
    AttributesOf(exact::Find(set, "X"));
    std::vector<std::string> logged;
    for (const std::string& line : log.Lines()) {
      const std::string prefix = "ZEKANXLightModelBuilderBase::ExtractAttributes X: the attribute string cannot hold ";
      EXPECT_TRUE(line.starts_with(prefix) && line.ends_with("\n")) << line;
      logged.push_back(line.substr(std::min(prefix.size(), line.size()), line.size() - prefix.size() - 1));
    }
    EXPECT_EQ(logged, c.logged);
  }
}

TEST(AttributeStringWriter, IsWrittenAndCheckedAsTheDocumentHoldsIt) {
  const struct {
    exact::Annotation annotation;
    std::string expected;
    std::vector<std::string> logged;  ///< what each line says after the object's name
  } cases[] = {
      // The halves of a mark meet where the character was.
      {{.name = "X", .type = TypeCode::kText, .values = Note{.text = "a#x\U0001D11E&b\x01"}},
       "a#x&b",
       {R"(a light document cannot hold 2 character(s) of the attribute string, which is written as "a#x&b")",
        R"(the attribute string cannot hold the text "a#x&b", which is read back as "a")",
        R"(the attribute string cannot hold the URLs [], which is read back as ["b"])"}},
      // The string ends like an index trailer as the document holds it, which is what its closing goes by.
      {{.name = "X", .type = TypeCode::kDatumSimple, .values = exact::Datum{.label = "A:1\U0001D11E:"}},
       "0^0^A:1:",
       {R"(a light document cannot hold 1 character(s) of the attribute string, which is written as "0^0^A:1:")"}},
      // An item that would be read back as absent is left out, its mark with it.
      {{.name = "X", .type = TypeCode::kText, .values = Note{.text = "\U0001F529"}, .web = {.urls = {"\x02"}}},
       "",
       {R"(a light document cannot hold 2 character(s) of the attribute string, which is written as "")"}},
      {{.name = "X",
        .type = TypeCode::kText,
        .values = Note{.text = "t"},
        .web = {.hidden_text = "\U0001D11E", .urls = {"u"}}},
       "t#x&u",
       {R"(a light document cannot hold 1 character(s) of the attribute string, which is written as "t#x&u")"}},
  };
  for (const auto& c : cases) {
    const ZEKBaseUnknown_var set = exact::Build({.annotations = {c.annotation}});
    const LogCapture log;
    ZEKUnicodeString text;
    EXPECT_EQ(ZEKANXLightModelBuilderBase().ExtractAttributes(exact::Find(set, "X"), {}, text), S_OK);
    std::vector<std::string> logged;
    for (const std::string& line : log.Lines()) {
      const std::string prefix = "ZEKANXLightModelBuilderBase::ExtractAttributes X: ";
      EXPECT_TRUE(line.starts_with(prefix) && line.ends_with("\n")) << line;
      logged.push_back(line.substr(std::min(prefix.size(), line.size()), line.size() - prefix.size() - 1));
    }
    EXPECT_EQ(logged, c.logged) << c.expected;
    EXPECT_EQ(text.ToUtf8(), c.expected);
  }
}

TEST(AttributeStringWriter, ANullObjectLeavesTheTextAlone) {
  using Builder = ZEKANXLightModelBuilderBase;
  const Builder builder;
  ZEKUnicodeString text = "kept";
  EXPECT_EQ(builder.ExtractAttributes(nullptr, {}, text), E_FAIL);
  for (const auto field :
       {&Builder::ExtractThreadGeomSpec, &Builder::ExtractAreaForm, &Builder::ExtractReciprocity,
        &Builder::ExtractStatisticalTolerancing, &Builder::ExtractAnyCrossSection, &Builder::ExtractControledRadius,
        &Builder::ExtractIndividualControl, &Builder::ExtractDatumType, &Builder::ExtractMaterialCondition,
        &Builder::ExtractCompositeTolerance, &Builder::ExtractProjectedToleranceZone,
        &Builder::ExtractShiftedProfileTolerance}) {
    EXPECT_EQ((builder.*field)(nullptr, text), E_INVALIDARG);
  }
  EXPECT_EQ(text, "kept");
}

}  // namespace
