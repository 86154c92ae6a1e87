// Numbers that a document cannot hold: infinities, NaN, and vectors too long or too short to square.
#include <cctype>
#include <cmath>
#include <limits>
#include <variant>

#include "tests/module/generator/written_model.h"
#include "tests/support/light_model.h"
#include "tests/support/log_capture.h"

namespace {

// Feeds extreme numbers to the generator and checks that what it writes is finite or left out.
// Each row starts from a handwritten document, or from an exact set that the generator turns into
// the first document. That document is rewritten twice; the test then compares the last two
// results, looks up paths in the second and checks the captured log. The helpers build a document
// or a set around the one camera or view that a row varies, so a row states just the number under
// test.
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

/// Whether the document writes "inf" or "nan" anywhere but in its Base64 buffers, which may spell anything.
bool WritesNonFiniteNumbers(const ZEKUnicodeString& document) {
  std::string text = document.ToUtf8();
  // Each round cuts from "<Buf>" up to the next "<", so "<Buf>aNaN</Buf>" shrinks to "</Buf>".
  // What is left at start no longer matches "<Buf>", so the search moves on and the loop ends.
  for (std::size_t start = 0; (start = text.find("<Buf>", start)) != std::string::npos;) {
    text.erase(start, text.find('<', start + 1) - start);
  }
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // the bytes of non-ASCII UTF-8 text may have.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // This matches substrings, not whole numbers, so a name or tag in a row must not contain "inf"
  // or "nan" in any case, or the row fails without a bad number.
  return text.find("inf") != std::string::npos || text.find("nan") != std::string::npos;
}

/// The texts of a camera, which has an internal camera when it has an internal direction.
struct Cam {
  const char* angle = "15";
  const char* zoom = "1";
  const char* direction = "0 0 -1";
  const char* zenith = "0 1 0";
  // Null leaves out the internal directions and the Mode attribute together.
  const char* internal_direction = nullptr;
};

/// A document with one capture "C".
std::string CaptureDocument(const Cam& camera) {
  // The empty string doubles as the sign that there is no internal camera, and decides below
  // whether Mode='1' is written. The internal zenith is fixed, so rows can vary just the internal
  // direction.
  const std::string internal = camera.internal_direction != nullptr
                                   ? std::string("<DiRe>") + camera.internal_direction + "</DiRe><ZeRe>0 1 0</ZeRe>"
                                   : "";
  const std::string element = std::string("<Cam Angle='") + camera.angle + "' Zoom='" + camera.zoom +
                              "' Type='0' Nature='RealCamera'" + (internal.empty() ? "" : " Mode='1'") +
                              "><Po>0 0 10</Po><Di>" + camera.direction + "</Di><Ze>" + camera.zenith +
                              "</Ze><Ta>0 0 0</Ta>" + internal + "</Cam>";
  return LightDocument{.captures = Element("ANXCap", {.name = "C"}, element)}.Text().ToUtf8();
}

/// A document with one view "V".
std::string ViewDocument(const std::string& children) {
  return LightDocument{.views = Element("ANXView", {.name = "V"}, children)}.Text().ToUtf8();
}

exact::Set CaptureSet(const exact::Camera& camera, std::optional<exact::InternalCamera> internal = {}) {
  return {.captures = {{.name = "C", .camera = camera, .internal_camera = internal}}};
}

// Overwrites any name the row gave, because the expected log lines call the view "V".
exact::Set ViewSet(exact::View view) {
  view.name = "V";
  return {.views = {std::move(view)}};
}

// One case of the table. Leaving out the log lines is itself a check, since the row then expects
// an empty log. The rows with handwritten documents do so: their numbers are repaired or dropped
// silently.
struct Row {
  const char* behaviour;
  /// A document, or the exact set whose document is the first.
  std::variant<std::string, exact::Set> source;
  /// Paths of the second document, and what stands there.
  std::vector<std::pair<const char*, const char*>> second;
  /// The lines of the error log, from all writings.
  std::vector<std::string> logged = {};
};

TEST(Numbers, NoDocumentHoldsOneThatIsNotFiniteAndTheThirdEqualsTheSecond) {
  // "Too long to square" means that the square overflows a double, as with 1e200 (1e400, above
  // about 1.8e308); 1e-200 is too short, as 1e-400 becomes 0. A plain length would thus be
  // infinite or zero, yet the direction is still usable: 1e-200 -1e-200 0 must come out as
  // 0.707107 -0.707107 0. The limits row overflows by subtraction: -1e308 and 1e308 are finite,
  // but lie 2e308 apart. As the limits themselves survive rewriting, each of the three writings
  // logs the line again, while other exact rows log at the first writing alone.
  const std::vector<Row> rows = {
      {"a sight direction too long to square",
       R"(<Nolvane><AnnotationSet><ANXId Name="S"/></AnnotationSet><RootCaps><ANXCap><ANXId Name="C"/><ANXLoc Id="1"/>)"
       R"(<Cam Angle="15" Zoom="1" Type="0" Nature="RealCamera"><Po>0 0 10</Po><Di>0 0 -1e308</Di><Ze>0 1 0</Ze>)"
       R"(<Ta>0 0 0</Ta></Cam></ANXCap></RootCaps></Nolvane>)",
       {{"*/ANXCap/Cam/Di", "0 0 -1"}}},
      {"a zenith too short to square",
       CaptureDocument(Cam{.zenith = "1e-200 -1e-200 0"}),
       {{"*/ANXCap/Cam/Ze", "0.707107 -0.707107 0"}}},
      {"an internal sight direction too long to square",
       CaptureDocument(Cam{.internal_direction = "0 -1e300 1e300"}),
       {{"*/ANXCap/Cam/DiRe", "0 -0.707107 0.707107"}}},
      {"an infinite zenith, which is no zenith", CaptureDocument(Cam{.zenith = "0 inf 0"}), {{"*/ANXCap/Cam", "none"}}},
      {"a sight direction of NaN", CaptureDocument(Cam{.direction = "nan -nan NaN"}), {{"*/ANXCap/Cam", "none"}}},
      {"a view angle of NaN and a zoom that does not fit",
       CaptureDocument(Cam{.angle = "nan", .zoom = "1e999"}),
       {{"*/ANXCap/Cam@Zoom", "1"}}},
      {"a plane origin of infinity, and a normal that squares to infinity",
       ViewDocument("<Math><Or>inf 1 2</Or><No>0 0 -1e308</No><Di>0 1 0</Di></Math>"),
       {{"*/ANXView/Math/*", "0 1 2|0 0 -1e+308|0 1 0"}}},
      {"a plane direction too short to be written",
       ViewDocument("<Math><Or>1 2 3</Or><No>0 0 1</No><Di>0 1e-6 0</Di></Math>"),
       {{"*/ANXView/Math/*", "1 2 3|0 0 1|0 1 0"}}},
      {"a section normal of infinity",
       ViewDocument(
           "<MultiClipping Inverted='0'><SketchOrigin>1 2 3</SketchOrigin><SketchNormal>-inf 0 1</SketchNormal>"
           "<PointsDef><Point>nan 1 2</Point></PointsDef><Views/></MultiClipping>"),
       {{"*/ANXView/MultiClipping/*", "1 2 3|0 0 1||"}, {"*/ANXView/MultiClipping/PointsDef/Point", "0 1 2 "}}},

      {"an exact sight direction too long to square",
       CaptureSet({.direction = {0, 0, -1e200}}),
       {{"*/ANXCap/Cam/Di", "0 0 -1"}}},
      {"an exact zenith that is infinite",
       CaptureSet({.zenith = {0, kInfinity, 0}}),
       {{"*/ANXCap/Cam", "none"}},
       {"The camera zenith of \"C\" is not finite (0 inf 0), so the camera is not written\n"}},
      {"an exact zoom of NaN",
       CaptureSet({.zoom = kNaN}),
       {{"*/ANXCap/Cam", "none"}},
       {"The camera zoom of \"C\" is not finite (nan), so the camera is not written\n"}},
      {"an exact internal up direction of NaN",
       CaptureSet({}, exact::InternalCamera{.up = {kNaN, 0, 1}}),
       {{"*/ANXCap/Cam@Mode", "-"}},
       {"The internal camera up direction of \"C\" is not finite (nan 0 1), so the internal camera is not written\n"}},
      {"exact plane directions whose normal overflows",
       ViewSet({.plane = ZEKMathPlane({}, {1e200, 0, 0}, {0, 1e200, 0})}),
       {{"*/ANXView/Math/*", "0 0 0|0 0 1|0 1e+200 0"}}},
      {"an exact plane origin of NaN",
       ViewSet({.plane = ZEKMathPlane({kNaN, 0, 0}, {1, 0, 0}, {0, 1, 0})}),
       {{"*/ANXView/Math/*", "0 0 0|0 0 1|0 1 0"}},
       {"The plane origin of \"V\" is not finite (nan 0 0), so the plane is not written\n"}},
      {"an exact clipping radius that is infinite",
       ViewSet({.clipping = exact::Clipping{{{1, 2}}, kInfinity}}),
       {{"*/ANXView/CircularClipping", "none"}},
       {"The clipping radius of \"V\" is not finite (inf), so the clipping is not written\n"}},
      {"an exact section profile point of NaN",
       ViewSet({.section = exact::Section{.profile = {{kNaN, 1, 2}, {3, 4, 5}}}}),
       {{"*/ANXView/MultiClipping/PointsDef/Point", "3 4 5 "}},
       {"The section profile point of \"V\" is not finite (nan 1 2), so it is not written\n"}},
      {"an exact reframe area that is infinitely wide",
       ViewSet({.reframe = exact::Reframe{.corner = {1, 2}, .width = kInfinity, .length = 3}}),
       {{"*/ANXView/ReframeArea", "none"}},
       {"The reframe area of \"V\" is not finite (1 2 inf 3), so it is not written\n"}},
      {"an exact tolerance value of NaN",
       exact::Set{
           .annotations = {{.name = "T", .type = TypeCode::kFlatness, .values = exact::Tolerance{.value = kNaN}}}},
       {{"*/ANX@Val", "0"}},
       {"The value of \"T\" is not finite (nan), so it is not written\n"}},
      {"exact limits too far apart, written again as they are",
       exact::Set{.annotations = {{.name = "L",
                                   .type = TypeCode::kLinearDimension,
                                   .values = exact::Dimension{.lower = -1e308, .upper = 1e308}}}},
       {{"*/ANX@Val", ""}},
       std::vector<std::string>(3, "The value of \"L\" is not finite (inf), so it is not written\n")},
      {"an exact composite value and a projected zone point of NaN, in the attribute string",
       exact::Set{.annotations = {{.name = "P",
                                   .type = TypeCode::kTruePosition,
                                   .values = exact::Tolerance{.value = 0.1,
                                                              .composite_value = kNaN,
                                                              .projected = {.length = 2, .first = {kNaN, 0, 1}}}}}},
       {{"*/ANX@Att", "0^0^0^0^0^0@#0@#0@#0@#0@#0@#1@#0@#0@#0@#2@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0;0"}},
       {"The composite value of the attribute string of \"P\" is not finite (nan), so it is not written\n",
        "The projected zone of the attribute string of \"P\" is not finite (nan 0 1), so it is not written\n"}},
      {"an exact attribute value of NaN",
       exact::Set{.attributes = {{.name = "Coating", .parameters = {{"Depth", kNaN}, {"Layers", 2}}}}},
       {{"*/*/ANXAttribute/Param@Name", "Layers"}},
       {"The value of \"Depth\" is not finite (nan), so it is not written\n"}},
  };
  for (const Row& row : rows) {
    // Made anew for each row and before the first document, so that it catches the lines of the
    // first generation as well as those of both rewritings.
    const LogCapture log;
    const auto* document = std::get_if<std::string>(&row.source);
    const ZEKUnicodeString first =
        document != nullptr ? ZEKUnicodeString(*document) : Generate(exact::Build(std::get<exact::Set>(row.source)));
    const ZEKUnicodeString second = Rewritten(first);
    const ZEKUnicodeString third = Rewritten(second);
    // The second document is the reference, not the first, because the first may hold numbers that
    // rewriting has to change. From then on, another pass must change nothing.
    EXPECT_EQ(third, second) << row.behaviour;
    for (const ZEKUnicodeString* written : {&first, &second, &third}) {
      // A handwritten first document is exempt, as several rows put "inf" or "nan" there on
      // purpose. One generated from an exact set has to pass like the other two.
      if (written != &first || document == nullptr) EXPECT_FALSE(WritesNonFiniteNumbers(*written)) << row.behaviour;
    }
    const WrittenModel model(second);
    // The model tells three kinds of absence apart: "none" when no element matches the path, "-"
    // when the element lacks the attribute, and an empty string when the attribute is there but
    // empty. So "-" for Cam@Mode also shows that the camera itself was kept.
    for (const auto& [path, expected] : row.second) EXPECT_EQ(model[path], expected) << row.behaviour;
    // Compares whole lines, their order and their number, so an extra or repeated message fails
    // the row too.
    EXPECT_EQ(log.Lines(), row.logged) << row.behaviour;
  }
}

}  // namespace
