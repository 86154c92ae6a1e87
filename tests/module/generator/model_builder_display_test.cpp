/*
 * Drives the extractors that read how an annotation or view is shown: blanking, display flags,
 * reframe area, surface normal and thumbnail. Exact objects come from Build and are looked up by
 * name, while light ones are local doubles whose getters give a chosen result. The helpers preset
 * the outputs to values such as 9 or -1 that no passing read returns, so an output left alone
 * shows up in the comparison. Where a LogCapture is opened, the calls after it include ones
 * expected to fail.
 */
#include "interfaces/light_annotation.h"
#include "interfaces/light_view.h"
#include "interfaces/tolerance.h"
#include "interfaces/visualisation.h"
#include "platform/visu/frame.h"
#include "tests/module/generator/model_builder_fixture.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

/// Blanking mode and colour; the mode is -1 for an annotation that is not blanked.
std::array<float, 4> BlankingOf(ZEKBaseUnknown* annotation) {
  // If the extractor left this flag alone, 9 would count as blanked and the mode 9 would be
  // returned, so an untouched flag cannot pass for an annotation without blanking.
  ZEKBoolean blanked = 9;
  int mode = 9;
  float color[3] = {-1, -1, -1};
  EXPECT_EQ(ZEKANXLightModelBuilderBase().ExtractAnnotBlankingData(annotation, blanked, mode, color), S_OK);
  return {static_cast<float>(blanked != 0 ? mode : -1), color[0], color[1], color[2]};
}

TEST_F(ModelBuilder, AnExactAnnotationIsBlankedWithTheBackgroundOfTheCurrentViewer) {
  Build({.annotations = {{.name = "Blanked", .display = {.blanking_mode = 2}}, {.name = "Plain"}}});
  EXPECT_THAT(BlankingOf(The("Plain")), ElementsAre(-1, -1, -1, -1));
  EXPECT_THAT(BlankingOf(The("Blanked")), ElementsAre(2, 34, 29, 96));

  // BlankingOf hands over no layout, so the extractor has to find the current window and its
  // viewer by itself. A window that has no viewer yet gives the same colour as no window at all.
  ZEKFrmLayout layout;
  ZEKFrmWindow& window = layout.AddWindow();
  EXPECT_THAT(BlankingOf(The("Blanked")), ElementsAre(2, 34, 29, 96));
  // The viewer holds fractions and the extractor gives bytes: 0.2 * 255 = 51, 0.4 * 255 = 102 and
  // 1 * 255 = 255.
  window.CreateViewer().GetSupport().SetBackgroundColor(0.2F, 0.4F, 1);
  EXPECT_THAT(BlankingOf(The("Blanked")), ElementsAre(2, 51, 102, 255));
  // The added window becomes the current one and has no viewer, so the colour falls back to 34,
  // 29, 96 until the first window is made current again.
  layout.AddWindow();
  EXPECT_THAT(BlankingOf(The("Blanked")), ElementsAre(2, 34, 29, 96));
  layout.SetCurrentWindow(&window);
  EXPECT_THAT(BlankingOf(The("Blanked")), ElementsAre(2, 51, 102, 255));
}

/// A light shifted profile tolerance whose getters all give one result.
struct StoredAnnotation
    : Object<ZEKIANXLight, ZEKIANXLightAnnotation, ZEKINOLAnnotationTextProperties, ZEKIANXShiftedProfileTolerance> {
  explicit StoredAnnotation(HRESULT given, const char* third = "3") : result(given), third_position(third) {}

  HRESULT GetBlankingMode(int& mode) override { return Answer(1, &mode); }
  // Writes the middle component alone. The expected 0, 7, 0 therefore also shows that the
  // extractor does not let the caller's -1 values through for the other two.
  HRESULT GetBackgroundColor(float color[3]) override { return Answer(7.0F, &color[1]); }
  HRESULT GetShiftTolZoneThumbnail(_SEQUENCE_octet& image) override { return Answer(_SEQUENCE_octet{4, 2}, &image); }
  HRESULT GetSurfaceNormalRep(ZEKRep** rep) override { return Answer(normal.Get(), rep); }
  HRESULT GetRepPositions(ZEKUnicodeString& first, ZEKUnicodeString& second, ZEKUnicodeString& third,
                          ZEKUnicodeString& fourth) override {
    std::tie(first, second, third, fourth) = std::tuple("1", "2", third_position, "4");
    return result;
  }
  // Writes the output even when the result is a failure or S_FALSE, so a test can tell whether the
  // extractor heeds the result or just takes the value.
  template <class Value>
  HRESULT Answer(Value value, Value* output) const {
    *output = std::move(value);
    return result;
  }

  HRESULT result;
  const char* third_position;
  Ref<ZEKRep> normal = Make<ZEKRep>();
};

TEST_F(ModelBuilder, ALightAnnotationIsBlankedWithItsStoredColour) {
  EXPECT_THAT(BlankingOf(A<StoredAnnotation>(S_OK)), ElementsAre(1, 0, 7, 0));
  // S_FALSE is a success code, yet it has to count as not blanked: the getter still wrote mode 1,
  // which must not come through.
  EXPECT_THAT(BlankingOf(A<StoredAnnotation>(S_FALSE)), ElementsAre(-1, -1, -1, -1));
}

TEST_F(ModelBuilder, EachFlagComesFromItsOwnGetter) {
  Build({.annotations = {
             {.name = "First",
              .type = TypeCode::kDatumSimple,
              .values = exact::Datum{.contact = true, .theoretical_size = true, .projected_extent_in_frame = true},
              .display = {.zoomable = true}},
             {.name = "Second",
              .type = TypeCode::kDatumSimple,
              .values = exact::Datum{.theoretical_size_torus = true, .projected_extent = true},
              .display = {.parallel_on_screen = true}},
             {.name = "Target", .type = TypeCode::kDatumTarget, .values = exact::Target{.movable = true}}}});
  // The places are contact, movable, theoretical size and its torus form, projected extent and its
  // form in the frame, parallel on screen, zoomable.
  const auto flags_of = [&](ZEKBaseUnknown* object) {
    std::array<ZEKBoolean, 8> flags{9, 9, 9, 9, 9, 9, 9, 9};
    builder_.ExtractContact(object, flags[0]);
    builder_.ExtractMovable(object, flags[1]);
    builder_.ExtractTheoSize(object, flags[2], flags[3]);
    builder_.ExtractProjExt(object, flags[4], flags[5]);
    builder_.ExtractParallelOnScreen(object, flags[6], flags[7]);
    return flags;
  };
  // First and Second set opposite members of each pair, so an extractor that swapped its two
  // outputs would fail on both.
  EXPECT_THAT(flags_of(The("First")), ElementsAre(1, 0, 1, 0, 0, 1, 0, 1));
  EXPECT_THAT(flags_of(The("Second")), ElementsAre(0, 0, 0, 1, 1, 0, 1, 0));
  EXPECT_THAT(flags_of(The("Target")), ElementsAre(0, 1, 0, 0, 0, 0, testing::_, testing::_));
  // For an object with none of these interfaces the first six flags are cleared, but the two
  // display flags are left as the caller set them.
  EXPECT_THAT(flags_of(A<ZEKObject>()), ElementsAre(0, 0, 0, 0, 0, 0, 9, 9));
}

/// The result, whether there is an area, its corner, its width and its length.
auto ReframeAreaOf(ZEKBaseUnknown* view) {
  // The structured binding refers to the elements of the tuple, so the extractor writes straight
  // into the value that is returned.
  std::tuple<HRESULT, ZEKBoolean, double, double, double, double> area{9, 9, 9, 9, 9, 9};
  auto& [result, has_area, x, y, width, length] = area;
  result = ZEKANXLightModelBuilderBase().ExtractReframeArea(view, has_area, x, y, width, length);
  return area;
}

TEST_F(ModelBuilder, AnExactViewKeepsItsReframeAreaInFeatureAttributes) {
  Build({.views = {{.name = "Framed", .reframe = exact::Reframe{{1, 2}, 30, 40}}, {.name = "Plain"}}});
  EXPECT_THAT(ReframeAreaOf(The("Framed")), FieldsAre(S_OK, 1, 1, 2, 30, 40));
  EXPECT_THAT(ReframeAreaOf(The("Plain")), FieldsAre(S_OK, 0, 0, 0, 0, 0));

  // From here on the width cannot be read. The corner 1, 2 was already handed out when the call
  // fails, so a caller has to go by the result or the flag, not by the numbers.
  exact::FeatureAttributesOf(The("Framed"))->Set("Width");
  const LogCapture log;
  EXPECT_THAT(ReframeAreaOf(The("Framed")), FieldsAre(E_UNEXPECTED, 0, 1, 2, 0, 0));
  EXPECT_THAT(ReframeAreaOf(A<ZEKObject>()), FieldsAre(E_UNEXPECTED, 0, 0, 0, 0, 0));
  EXPECT_EQ(log.Count(), 2);
}

TEST_F(ModelBuilder, ALightViewHasAReframeAreaOnlyWhenItSaysSo) {
  struct View : Object<ZEKIANXLight, ZEKIANXLightView> {
    View(HRESULT given, double stored) : result(given), stored_length(stored) {}
    HRESULT GetReframeArea(double corner[2], double* width, double* length) override {
      // The area is written whatever the result is, so the zeros expected for S_FALSE and E_FAIL
      // show that the extractor drops what such a getter wrote.
      std::tie(corner[0], corner[1], *width, *length) = std::tuple(1, 2, 10, stored_length);
      return result;
    }
    HRESULT result;
    double stored_length;
  };
  EXPECT_THAT(ReframeAreaOf(A<View>(S_OK, 5)), FieldsAre(S_OK, 1, 1, 2, 10, 5));
  // A length of 0 means no area although the getter succeeded; the corner and the width are still
  // passed on, so the flag alone decides.
  EXPECT_THAT(ReframeAreaOf(A<View>(S_OK, 0)), FieldsAre(S_OK, 0, 1, 2, 10, 0));
  EXPECT_THAT(ReframeAreaOf(A<View>(S_FALSE, 5)), FieldsAre(S_OK, 0, 0, 0, 0, 0));
  const LogCapture log;
  EXPECT_THAT(ReframeAreaOf(A<View>(E_FAIL, 5)), FieldsAre(E_UNEXPECTED, 0, 0, 0, 0, 0));
}

TEST_F(ModelBuilder, RepPositionsCountOnlyWhenAllFourAreThere) {
  const auto flag_of = [&](ZEKBaseUnknown* object) {
    // The list counts from 1, so the first output starts as the text unset and keeps it when the
    // extractor writes nothing.
    Texts texts{"unset", "", "", "", ""};
    const HRESULT result = builder_.ExtractRepPositions(object, texts[1], texts[2], texts[3], texts[4], texts[5]);
    return std::pair(result, texts[1]);
  };
  EXPECT_THAT(flag_of(A<StoredAnnotation>(S_OK)), FieldsAre(S_OK, "1"));
  EXPECT_THAT(flag_of(A<ZEKObject>()), FieldsAre(S_OK, "unset"));
  // A light annotation whose document held none has none, which is no failed check.
  EXPECT_THAT(flag_of(A<StoredAnnotation>(E_FAIL)), FieldsAre(S_OK, "unset"));
  const LogCapture log;
  // The getter succeeds and gives 1 as the first position, but the outputs are written after the
  // check, so the first text stays unset.
  EXPECT_THAT(flag_of(A<StoredAnnotation>(S_OK, "")), FieldsAre(E_UNEXPECTED, "unset"));
}

TEST_F(ModelBuilder, AShiftedProfileHasASurfaceNormalAndALightOneAThumbnail) {
  Build({.annotations = {{.name = "Shifted",
                          .type = TypeCode::kProfileOfASurface,
                          .values = exact::Tolerance{.shift = exact::Shift{.surface_normal = exact::Label("N")}}},
                         {.name = "Text"}}});
  const auto light = Make<StoredAnnotation>(S_OK);
  const auto normal_of = [&](const ZEKBaseUnknown_var& object) {
    Ref<ZEKRep> rep;
    EXPECT_EQ(builder_.ExtractSurfaceNormalRep(object, rep.Out()), S_OK);
    return rep;
  };
  EXPECT_TRUE(normal_of(The("Shifted")));
  EXPECT_FALSE(normal_of(The("Text")));
  EXPECT_EQ(normal_of(light).Get(), light->normal.Get());

  _SEQUENCE_octet image;
  // The result tells the cases apart: E_NOTIMPL for an annotation that is no shifted profile,
  // E_NOINTERFACE for an exact one, S_OK for a light one, and E_UNEXPECTED when the light getter
  // itself fails.
  EXPECT_EQ(builder_.ExtractShifTolZoneThumbnail(The("Text"), image), E_NOTIMPL);
  EXPECT_EQ(builder_.ExtractShifTolZoneThumbnail(The("Shifted"), image), E_NOINTERFACE);
  EXPECT_EQ(builder_.ExtractShifTolZoneThumbnail(light->GetImpl(), image), S_OK);
  EXPECT_THAT(image, ElementsAre(4, 2));
  const LogCapture log;
  EXPECT_EQ(builder_.ExtractShifTolZoneThumbnail(A<StoredAnnotation>(E_FAIL), image), E_UNEXPECTED);
}

}  // namespace
