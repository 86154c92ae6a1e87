// The elements of constructed geometries, reference frames and single technological attributes.
#include "module/document/light_element.h"
#include "platform/object/boundary.h"

// Writes a constructed geometry as an "ANXCG" element. The caller's node parameter is left as it
// was, since Append is given no place to return the new one.
HRESULT ZEKANXLightUtil::CreateANXCGNewNode(const ZEKIDOMNode_var& parent, const Texts& values,
                                            const Text& reference_plane, const Text& basic_dimensions, const Text& rep,
                                            const Hyperlinks& hyperlinks, const Text& hidden_text,
                                            ZEKIDOMNode_var& /*node*/) try {
  ZEK_CALL;
  using Value = GeometryValue;
  // A null parent is answered with a plain E_FAIL, before the list of values is looked at.
  if (!parent) return E_FAIL;
  // Every position read below must lie within this count, as the callback indexes the list without
  // testing it again. A new value needs a larger count or a size test of its own.
  ZEK_REQUIRE(values.Size() >= Value::kCount);
  return LightElement::Append(document_, parent, "ANXCG", E_FAIL, nullptr,
                              [&](const LightElement& geometry) -> HRESULT {
                                geometry.Attribute("Att", values[Value::kAttributes]);
                                geometry.Identification(values[Value::kName], values[Value::kUuid]);
                                geometry.Location(values[Value::kType], values[Value::kId], values[Value::kStatus]);
                                // TTRS and TRep are requested whatever their texts hold, whereas
                                // the reference plane, the basic dimensions and the hyperlinks
                                // below are added only when there is something to write.
                                geometry.Child("TTRS", values[Value::kTTRS]);
                                geometry.Child("TRep", values[Value::kRepresentedTTRS]);
                                geometry.Representation(u"3", rep);
                                geometry.ChildWithAttributeUnlessEmpty("RefPlane", "Id", reference_plane);
                                geometry.ChildUnlessEmpty("BasicDimANX", basic_dimensions);
                                geometry.HyperlinksIfAny(hyperlinks, hidden_text);
                                return S_OK;
                              });
}
ZEK_BOUNDARY

HRESULT ZEKANXLightUtil::CreateANXRefFrameNewNode(const ZEKIDOMNode_var& parent, const Texts& values,
                                                  const Text& datums, const Text& ttrs, const Text& axis_system,
                                                  const Text& basic_dimensions, const Hyperlinks& hyperlinks,
                                                  const Text& hidden_text, ZEKIDOMNode_var& /*node*/) try {
  ZEK_CALL;
  using Value = ReferenceFrameValue;
  // The type of a reference frame is fixed here and not taken from `values`, unlike the type of
  // the other two elements. A caller therefore cannot change it through the list.
  constexpr const char16_t* kReferenceFrameType = u"32";
  if (!parent) return E_FAIL;
  // Covers the attributes, name, identifiers and status. The datums, the TTRS and the axis system
  // come as separate texts and need no position in the list.
  ZEK_REQUIRE(values.Size() >= Value::kCount);
  return LightElement::Append(document_, parent, "RefFrame", E_FAIL, nullptr,
                              [&](const LightElement& frame) -> HRESULT {
                                frame.Attribute("Att", values[Value::kAttributes]);
                                frame.Identification(values[Value::kName], values[Value::kUuid]);
                                frame.Location(kReferenceFrameType, values[Value::kId], values[Value::kStatus]);
                                // Datum and TTRS are requested for every frame; the axis system
                                // and the basic dimensions that follow depend on their texts.
                                frame.Child("Datum", datums);
                                frame.Child("TTRS", ttrs);
                                frame.ChildUnlessEmpty("AxisSystemTTRS", axis_system);
                                frame.ChildUnlessEmpty("BasicDimANX", basic_dimensions);
                                frame.HyperlinksIfAny(hyperlinks, hidden_text);
                                return S_OK;
                              });
}
ZEK_BOUNDARY

HRESULT ZEKANXLightUtil::CreateANXAttributeNewNode(const ZEKIDOMNode_var& parent, const Texts& values,
                                                   ZEKIDOMNode_var& /*node*/) try {
  ZEK_CALL;
  using Value = AttributeValue;
  if (!parent) return E_FAIL;
  // A shorter minimum than the full list: the TTRS may be missing, and is tested for separately
  // below.
  ZEK_REQUIRE(values.Size() >= Value::kLeastCount);
  return LightElement::Append(document_, parent, "ANXAttribute", E_FAIL, nullptr,
                              [&](const LightElement& attribute) -> HRESULT {
                                attribute.Attribute("Categ", values[Value::kCategory]);
                                attribute.Identification(values[Value::kName], values[Value::kUuid]);
                                attribute.Location(values[Value::kType], values[Value::kId], values[Value::kStatus]);
                                // Positions count from 1, so a list of exactly kTTRS texts already
                                // contains this one, which is why the comparison is `>=`. With one
                                // text fewer the child is left out and the parameter follows
                                // directly.
                                if (values.Size() >= Value::kTTRS) attribute.Child("TTRS", values[Value::kTTRS]);
                                // Read without a size test of its own, so kParameter has to stay
                                // within kLeastCount.
                                attribute.Child("Param", values[Value::kParameter]);
                                return S_OK;
                              });
}
ZEK_BOUNDARY
