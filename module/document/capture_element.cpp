/*
 * Writes one capture as an "ANXCap" element of a light document. CreateANXCaptureNewNode checks
 * the sizes of its lists, then fills the element in the callback given to LightElement::Append,
 * with WriteCamera and WriteVisible handling the camera and the filtered objects. The version is
 * both input and output: a capture that comes in with version "0" is written as "1", and the
 * caller's text follows only when the writing has succeeded.
 */
#include "module/document/light_element.h"
#include "platform/object/boundary.h"

namespace {

// Needs at least CameraValue::kCount texts, which the caller has checked. A longer list may also
// carry the internal camera.
void WriteCamera(LightElement element, const ZEKANXLightUtil::Texts& camera) {
  element.Attribute("Angle", camera[CameraValue::kAngle])
      .Attribute("Zoom", camera[CameraValue::kZoom])
      .Attribute("Type", camera[CameraValue::kType])
      .Attribute("Nature", camera[CameraValue::kNature]);
  element.Child("Po", camera[CameraValue::kOrigin]);
  element.Child("Di", camera[CameraValue::kSight]);
  element.Child("Ze", camera[CameraValue::kUp]);
  element.Child("Ta", camera[CameraValue::kTarget]);
  // The internal values are written together or not at all: a list that has some of them but falls
  // short of the full count gives only the part above.
  if (camera.Size() < CameraValue::kCountWithInternal) return;
  element.Attribute("Mode", camera[CameraValue::kInternalMode]);
  element.Child("PoRe", camera[CameraValue::kInternalOrigin]);
  element.Child("DiRe", camera[CameraValue::kInternalSight]);
  element.Child("ZeRe", camera[CameraValue::kInternalUp]);
  element.Child("TaRe", camera[CameraValue::kInternalTarget]);
}

// How a record's identifier is stored: directly as the text of the element, or handed to
// CreateOccIdNode, which takes care of it.
enum class Identifier { AsText, AsOccurrences };

void WriteVisible(LightElement capture, ZEKXmlName name, const ZEKANXLightUtil::Filterings& records, Identifier form) {
  for (const Ref<FilteringInfo>& record : records) {
    const LightElement element = capture.Child(name);
    if (!ZEK_CHECK_POINTER(record)) continue;
    // Only a cut of 0 is spelled out. A missing Cut attribute therefore covers every other value.
    if (record->cut == 0) element.Attribute("Cut", u"0");
    if (form == Identifier::AsText) {
      element.Text(record->identifier);
    } else {
      element.CreateOccIdNode(record->identifier);
    }
  }
}

}  // namespace

HRESULT ZEKANXLightUtil::CreateANXCaptureNewNode(
    const ZEKIDOMNode_var& parent, const Texts& values, Text& version, const Text& annotations, const Text& views,
    const Text& hatch_rep, const Text& alternative_rep, const Text& rep_3d, const Texts& camera,
    const Texts& hidden_bodies, const Filterings& visible_bodies, const Filterings& visible_geometries,
    const Filterings& components_by_relation_id, const Filterings& components_by_xml_id, const Text& view_mode,
    const Text& thumbnail, ZEKBoolean favourite_context, ZEKBoolean uncut_support, const Hyperlinks& hyperlinks,
    const Text& hidden_text, ZEKIDOMNode_var& /*node*/) try {
  ZEK_CALL;
  if (!parent) return E_FAIL;
  ZEK_REQUIRE(values.Size() >= CaptureValue::kCount);
  // An empty camera is valid and leaves out the Cam element. One that has texts must be complete,
  // because WriteCamera indexes them without further tests.
  ZEK_REQUIRE(camera.IsEmpty() || camera.Size() >= CameraValue::kCount);
  // The caller learns of the first version once the element is written.
  const bool first_version = version.View() == u"0";
  // The new node is not handed back, hence the null pointer in place of an output.
  const HRESULT written = LightElement::Append(
      document_, parent, "ANXCap", E_UNEXPECTED, nullptr, [&](const LightElement& capture) -> HRESULT {
        capture.Attribute("ActVie", values[CaptureValue::kActiveView])
            .Attribute("ClipPla", values[CaptureValue::kClipping])
            .Attribute("ActVieSt", values[CaptureValue::kActiveViewState])
            .Attribute("Att", values[CaptureValue::kAttributes])
            .AttributeUnlessEmpty("ViewMode", view_mode)
            .Attribute("Version", first_version ? TextView(u"1") : TextView(version))
            .Attribute("FeatureVersion", u"2")
            .Attribute("InstMngt", values[CaptureValue::kInstanceManagement])
            .Attribute("RepMngt", values[CaptureValue::kRepresentationManagement])
            .Attribute("FavCtxMngt", FlagText(favourite_context));

        capture.Identification(values[CaptureValue::kName], values[CaptureValue::kUuid]);
        capture.Location(u"", values[CaptureValue::kId], u"");
        capture.Child("ANXs", annotations);
        capture.Child("Views", views);
        capture.Child("CGs", values[CaptureValue::kGeometries]);
        capture.Child("Caps", values[CaptureValue::kCaptures]);
        if (!camera.IsEmpty()) WriteCamera(capture.Child("Cam"), camera);
        capture.Representation(u"3", rep_3d, alternative_rep);
        capture.Representation(u"2", hatch_rep);
        capture.ThumbnailIfAllowed(thumbnail);

        for (const Text& body : hidden_bodies) capture.Child("HiddenBodyInst", body);
        WriteVisible(capture, "VisibleBodyInst", visible_bodies, Identifier::AsText);
        // Without uncut support the visible geometries are ignored, even when the list has
        // records.
        if (uncut_support != 0) WriteVisible(capture, "VisibleCG", visible_geometries, Identifier::AsText);
        WriteVisible(capture, "VisibleCompRelId", components_by_relation_id, Identifier::AsText);
        // The one list whose identifiers are written as occurrences; the three before it use plain
        // text.
        WriteVisible(capture, "VisibleCompXmlId", components_by_xml_id, Identifier::AsOccurrences);
        capture.HyperlinksIfAny(hyperlinks, hidden_text);
        return S_OK;
      });
  // A short text, which takes no allocation.
  if (SUCCEEDED(written) && first_version) version = u"1";
  // After a failure `version` still reads "0", so another attempt is again treated as the first
  // version. A version such as "5" is written as it is and never changed here.
  return written;
}
ZEK_BOUNDARY
