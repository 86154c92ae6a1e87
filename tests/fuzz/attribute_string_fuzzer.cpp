// The input is a type code, a blank and an attribute string, which an object of every kind is given.
#include <algorithm>

#include "interfaces/light_annotation.h"
#include "interfaces/light_capture.h"
#include "platform/foundation/number_text.h"
#include "tests/fuzz/harness.h"
#include "tests/support/answers.h"
#include "tests/support/light_model.h"

namespace {

/// The ids 1 to 3 name annotations, so that the ids inside a string can lead somewhere.
LightDocument DocumentWith(int type, const std::string& text) {
  const ElementHead head{.type = type, .att = text};
  const ElementHead annotation{.type = type, .att = text, .attributes = R"(Ref="1" UnequallyDisposedTolZone="1")"};
  return {.set = Element("AnnotationSet", head),
          .annotations = Element("ANX", annotation, "<TTRS>1 2</TTRS><BasicDimANX>3</BasicDimANX>") +
                         Anx(2, TypeCode::kDatumSimple, "0^0^A;1") + Anx(3, TypeCode::kDatumTarget, "1^A1;1"),
          .views = Element("ANXView", head),
          .ttrs = Element("TTRS", {.id = 1}) + Element("TTRS", {.id = 2}),
          .frames = Element("RefFrame", {.type = TypeCode::kReferenceFrame, .att = text}, "<Datum>2 1</Datum>"),
          .geometries = Element("ANXCG", head),
          .captures = Element("ANXCap", head)};
}

}  // namespace

void Fuzz(std::string_view input) {
  const std::size_t blank = input.find(' ');
  if (blank == std::string_view::npos) return;
  const std::string text(input.substr(blank + 1));

  // A document cannot hold control characters, but a host can set them on annotations and captures.
  std::string printable = text;
  std::erase_if(printable, [](unsigned char c) { return c < ' '; });
  ZEKIANXLightSet_var set;
  ZEKANXLightParserUtil().GenerateLightModelFromBase(DocumentWith(NumberOr(input, 0), printable).Text(), nullptr, set);
  if (!set) return;
  const std::wstring wide = ZEKUnicodeString(text).ToWide();
  Find<ZEKIANXLightAnnotation>(set, "ANX.1")->SetAttributes(wide.c_str());
  Find<ZEKIANXLightCapture>(set, "ANXCap.1")->SetAttributes(wide.c_str());

  Describe(set);
  for (const char* name : {"ANX.1", "ANXView.1", "RefFrame.1", "ANXCG.1", "ANXCap.1"}) Describe(Find(set, name));
  Rewrite(set);
}
