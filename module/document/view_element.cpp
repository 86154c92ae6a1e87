#include "module/document/light_element.h"
#include "platform/object/boundary.h"

namespace {

using Texts = ZEKANXLightUtil::Texts;

constexpr int kLeastPolygonPoints = 3;

void WritePlane(LightElement element, const Texts& plane) {
  const auto entry = [&](int position) { return plane.IsEmpty() ? u" " : TextView(plane[position]); };
  element.Child("Or", entry(PlaneValue::kOrigin));
  element.Child("No", entry(PlaneValue::kNormal));
  element.Child("Di", entry(PlaneValue::kDirection));
}

void WriteSection(LightElement element, const Texts& section) {
  const auto entry = [&](int position) -> TextView {
    if (position <= section.Size()) return section[position];
    ZEK_REPORT("ANX Abend");
    return u"";
  };
  element.Attribute("Inverted", entry(SectionValue::kInverted));
  element.Child("SketchOrigin", entry(SectionValue::kOrigin));
  element.Child("SketchNormal", entry(SectionValue::kNormal));
  const LightElement points = element.Child("PointsDef");
  for (int i = SectionValue::kFirstPoint; i < section.Size(); ++i) points.Child("Point", section[i]);
  element.Child("Views", section[section.Size()]);
}

void WriteClipping(LightElement view, const Texts& circle, const Texts& polygon) {
  if (circle.Size() == CircleValue::kCount) {
    const LightElement clipping = view.Child("CircularClipping");
    clipping.Child("Center", circle[CircleValue::kCenter]);
    clipping.Child("Radius", circle[CircleValue::kRadius]);
  }
  if (polygon.Size() >= kLeastPolygonPoints) {
    const LightElement clipping = view.Child("PolygonalClipping");
    for (const ZEKUnicodeString& point : polygon) clipping.Child("Point", point);
  }
}

void WriteReframeArea(LightElement element, const Texts& reframe) {
  element.Attribute("CornerX", reframe[ReframeValue::kCornerX])
      .Attribute("CornerY", reframe[ReframeValue::kCornerY])
      .Attribute("Width", reframe[ReframeValue::kWidth])
      .Attribute("Length", reframe[ReframeValue::kLength]);
}

}  // namespace

HRESULT ZEKANXLightUtil::CreateANXViewNewNode(const ZEKIDOMNode_var& parent, const Texts& values, const Text& version,
                                              const Text& annotations, const Texts& plane, const Text& rep,
                                              const Text& hatch_rep, const Text& thumbnail, const Texts& section,
                                              const Texts& circle, const Texts& polygon, const Texts& reframe,
                                              const Hyperlinks& hyperlinks, const Text& hidden_text,
                                              ZEKIDOMNode_var& node) try {
  ZEK_CALL;
  if (!parent) return E_FAIL;
  ZEK_REQUIRE(values.Size() >= ViewValue::kCount);
  ZEK_REQUIRE(plane.IsEmpty() || plane.Size() >= PlaneValue::kCount);
  return LightElement::Append(document_, parent, "ANXView", E_FAIL, &node, [&](const LightElement& view) -> HRESULT {
    if (version.View() != u"0") view.Attribute("Version", version);
    view.Identification(values[ViewValue::kName], values[ViewValue::kUuid])
        .Attribute("Att", values[ViewValue::kAttributes]);
    view.Location(values[ViewValue::kType], values[ViewValue::kId], u"");
    view.Child("ANXs", annotations);
    WritePlane(view.Child("Math"), plane);
    view.Representation(u"3", rep);
    view.Representation(u"4", hatch_rep);
    view.ThumbnailIfAllowed(thumbnail);
    if (!section.IsEmpty()) WriteSection(view.Child("MultiClipping"), section);
    WriteClipping(view, circle, polygon);
    if (reframe.Size() >= ReframeValue::kCount) WriteReframeArea(view.Child("ReframeArea"), reframe);
    view.HyperlinksIfAny(hyperlinks, hidden_text);
    return S_OK;
  });
}
ZEK_BOUNDARY
