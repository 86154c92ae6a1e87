// The elements of the set itself, and of views, captures, TTRS and constructed geometries.
#include <set>

#include "interfaces/default_specifications.h"
#include "suite/kernel/default_spec.h"
#include "suite/kernel/element_reading.h"
#include "suite/kernel/light_capture.h"
#include "suite/kernel/light_geometry.h"
#include "suite/kernel/light_set.h"
#include "suite/kernel/light_view.h"
#include "suite/services/reference_standard.h"
#include "suite/services/type_mapping.h"

namespace {

// Collects all specifications first and hands them over in one call, which is made even when the
// element has none.
void HandOverDefaultSpecs(ZEKXmlElement norms, ZEKObject& set) {
  ZEKListValZEKBaseUnknown_var entries;
  for (const ZEKXmlElement spec : norms.Children("DefaultSpec")) {
    // The symbols and the alternative text of a size operator follow from its representation.
    const ZEKXmlElement value = spec.Child("Value");
    // The Value element serves twice: its text is one argument, and its buffer becomes the
    // representation.
    entries.Append(Make<ZEKANXLightDefaultSpec>(TextOf(spec, "Type"), TextOf(spec, "SubType"), TextOf(spec, "Code"),
                                                TextOf(value), StoredRep(BufferOf(value)).Get()));
  }
  if (const ZEKIANXLightDefaultSpecifications_var defaults{&set}) defaults->SetDefaultSpecs(entries);
}

// The part that views, captures and constructed geometries have in common.
void ReadShown(ZEKXmlElement element, ShownLightObject& object) {
  for (const ZEKXmlElement rep : element.Children("Rep")) ReadRep(rep, object);
  HandOverHyperlinks(element.Child("Hyperlinks"), object);
}

// Runs only for a view that has a MultiClipping element, and the presence of that element is what
// makes the view an extraction view.
void ReadSection(ZEKXmlElement element, const ZEKANXLightSet& set, ZEKANXLightView& view) {
  view.is_extraction = true;
  ReadInto(view.section.type, element, "Inverted");
  view.section.origin = TripleOf(element.Child("SketchOrigin"));
  view.section.normal = TripleOf(element.Child("SketchNormal"), view.section.normal);
  for (const ZEKXmlElement point : element.Child("PointsDef").Children("Point")) {
    const auto [x, y, z] = TripleOf(point);
    // Goes through the interface method, which keeps the flat order of three doubles for each
    // point.
    view.AddSectionProfilePoint(x, y, z);
  }
  // A section may name views that come later in the document, since all views were created before
  // this one is filled.
  view.section.views = LinksOf(element.Child("Views"), set.views);
}

// Clipping is kept in two dimensions, so the third coordinate is dropped.
ZEKMathPoint2D FlatPointOf(ZEKXmlElement element) {
  const ZEKMathPoint point = TripleOf(element);
  return {point.x, point.y};
}

// A circle goes before a polygon when the element has both. The result is empty when there is
// neither.
std::optional<ZEKANXLightView::Clipping> ClippingOf(ZEKXmlElement view) {
  if (const ZEKXmlElement circle = view.Child("CircularClipping")) {
    // A radius that cannot be read becomes 0 but is still set, so the clipping remains a circle.
    return {{.points = {FlatPointOf(circle.Child("Center"))}, .radius = NumberOr(circle.Child("Radius").Text(), 0.0)}};
  }
  ZEKANXLightView::Clipping polygon;
  for (const ZEKXmlElement point : view.Child("PolygonalClipping").Children("Point")) {
    polygon.points.push_back(FlatPointOf(point));
  }
  // Two points enclose no area, so they count as no clipping, just like an absent polygon with its
  // zero points.
  return polygon.points.size() >= 3 ? std::optional(std::move(polygon)) : std::nullopt;
}

// Reads two cameras of the same shape: the names that end in Re fill the internal one.
void ReadCamera(ZEKXmlElement element, ZEKANXLightCapture& capture) {
  const auto triple = [&](const char* name) { return TripleOf(element.Child(name)); };
  capture.camera = {.origin = triple("Po"), .sight = triple("Di"), .up = triple("Ze"), .target = triple("Ta")};
  // The angle and the zoom stay empty when they are missing, so a capture without them differs
  // from one that says 0.
  capture.view_angle = NumberIn<double>(element.Attribute("Angle"));
  capture.zoom = NumberIn<double>(element.Attribute("Zoom"));
  ReadInto(capture.camera_type, element, "Type");
  capture.camera_kind = TextOf(element, "Nature");
  ReadInto(capture.internal_mode, element, "Mode");
  capture.internal = {
      .origin = triple("PoRe"), .sight = triple("DiRe"), .up = triple("ZeRe"), .target = triple("TaRe")};
}

// An object counts as cut unless its element says otherwise.
int CutOf(ZEKXmlElement element) { return NumberOr(element.Attribute("Cut"), 1); }

/// `CGs` lists the geometries. `VisibleCG` repeats them for their cut flags, in sets that support uncut objects.
void ReadShownGeometries(ZEKXmlElement element, const ZEKANXLightSet& set, ZEKANXLightCapture& capture) {
  std::set<int> uncut;
  for (const ZEKXmlElement visible : element.Children("VisibleCG")) {
    // Only the exceptions are remembered, so a geometry that no VisibleCG mentions is added as
    // cut.
    if (CutOf(visible) == 0) uncut.insert(NumberOr(visible.Text(), 0));
  }
  // If CGs lists 4 and 5, and a VisibleCG with the text 5 has Cut 0, then 4 is added with the flag
  // 1 and 5 with the flag 0. A VisibleCG whose id is not in CGs adds nothing.
  ForEachListed(element.Child("CGs"), set.geometries,
                [&](int index, ZEKObject* geometry) { capture.AddObject(geometry, uncut.contains(index) ? 0 : 1); });
}

// Takes over the components that a capture hides or shows. They are named by paths or ids, which
// are kept as read and not looked up in the set.
void ReadShownComponents(ZEKXmlElement element, ZEKANXLightCapture& capture) {
  for (const ZEKXmlElement hidden : element.Children("HiddenBodyInst")) {
    // The path lives only for this step of the loop, so its address is good during the call and
    // not after it.
    const ZEKRawCollint path = PathOf(hidden);
    capture.AddHiddenBodyInstancePath(&path);
  }
  for (const ZEKXmlElement visible : element.Children("VisibleBodyInst")) {
    const ZEKRawCollint path = PathOf(visible);
    capture.AddVisibleBodyInstancePath(&path, CutOf(visible));
  }
  for (const ZEKXmlElement link : element.Children("VisibleCompRelId")) {
    capture.relation_id_links.push_back({.relation_id = NumberOr(link.Text(), 0U), .cut = CutOf(link)});
  }
  for (const ZEKXmlElement link : element.Children("VisibleCompXmlId")) {
    capture.xml_id_links.push_back({.xml_id_path = XmlIdPathOf(link), .cut = CutOf(link)});
  }
}

// Builds three parallel lists, in which entry n of each belongs to the same link. The result is
// null when the element has no GeomLink at all, but an object with empty lists when it has some
// and none is usable.
std::unique_ptr<ZEKANXLightTTRS::ComponentLinks> ComponentLinksOf(ZEKXmlElement ttrs) {
  if (!ttrs.Child("GeomLink")) return nullptr;
  auto links = std::make_unique<ZEKANXLightTTRS::ComponentLinks>();
  bool has_relation_ids = false;
  bool has_xml_ids = false;
  for (const ZEKXmlElement link : ttrs.Children("GeomLink")) {
    const ZEKXmlElement relation = link.Child("CompRelId");
    const ZEKXmlElement xml_ids = link.Child("CompXmlId");
    const ZEKXmlElement path = link.Child("ExtGeomPath");
    // A link needs a path and at least one kind of id. Skipping it here, before anything is
    // appended, keeps the lists equally long.
    if (!path || (!relation && !xml_ids)) continue;
    has_relation_ids = has_relation_ids || relation;
    has_xml_ids = has_xml_ids || xml_ids;
    links->paths.Add(PathOf(path));
    // A link without a readable relation id still takes its place, with 0. If the first and third
    // of three links have the ids 8 and 9 and the second has only an XML id, the list is 8, 0, 9.
    links->relation_ids.Append(PathIdIn(relation.Text()).value_or(0));
    links->xml_id_paths.Append(XmlIdPathOf(xml_ids));
  }
  // When no link had this kind of id, the list holds nothing but placeholders and is emptied. Each
  // id list is therefore either as long as the paths or empty.
  if (!has_relation_ids) links->relation_ids.RemoveAll();
  if (!has_xml_ids) links->xml_id_paths.RemoveAll();
  return links;
}

}  // namespace

// Reads what belongs to the set itself. It looks up no other object, so it would work before the
// others exist.
void ReadSet(ZEKXmlElement element, ZEKANXLightSet& set) {
  ReadIdentification(element, set);
  LightSetValues& values = set.values;
  values.standard = TextOf(element, "Standard");
  values.parent_standard = TextOf(element, "ParentStandard");
  values.attribute_string = AttributeStringOf(element.Child("ANXId"));
  ReadInto(values.context_type, element, "ContextType");
  ReadInto(values.specification_type, element, "SpecificationType");
  values.uncut_support = FlagOf(element, "UncutSupport");
  values.favorite_relation_id = PathIdIn(element.Child("FCRelId").Text());
  values.favorite_xml_id_path = XmlIdPathOf(element.Child("FCXmlId"));
  values.shifted_zone_image_name = TextOf(element.Child("ShiftTolZoneThumbnail").Child("ShiftTolZoneThumbnailImage"));
  for (const ZEKXmlElement standard : element.Child("Standards").Children("Standard")) {
    values.reference_standards.Append(Make<ZEKANXAnnotSetReferenceStd>(
        TextOf(standard, "Code"), TextOf(standard, "Year"), TextOf(standard, "Title")));
  }
  // Given to the set through its interface, not stored in the values above.
  HandOverDefaultSpecs(element.Child("StandardNorms"), set);
}

// Fills a view whose identification has been read. Annotations and other views are looked up in
// the set, so all of them must exist.
void ReadContent(ZEKXmlElement element, const ZEKANXLightSet& set, ZEKANXLightView& view) {
  ReadShown(element, view);
  ReadInto(view.version, element, "Version");
  view.attribute_string = AttributeStringOf(element.Child("ANXId"));
  view.annotations = LinksOf(element.Child("ANXs"), set.annotations);
  view.thumbnail = StoredImage(BufferOf(element.Child("Thumbnail")));
  for (const ZEKXmlElement rep : element.Children("Rep")) {
    // ReadShown has already gone through the same children; this second walk also keeps the one of
    // type 4 as the hatch. If there are several, the last one counts.
    if (rep.Attribute("Type") == "4") view.hatch_rep = StoredRep(BufferOf(rep));
  }

  const ZEKXmlElement plane = element.Child("Math");
  view.origin = TripleOf(plane.Child("Or"));
  // The normal and the direction pass their present values as fallbacks, so a view without these
  // elements keeps the plane it was made with.
  view.normal = TripleOf(plane.Child("No"), view.normal);
  view.direction = TripleOf(plane.Child("Di"), view.direction);

  if (const ZEKXmlElement section = element.Child("MultiClipping")) ReadSection(section, set, view);
  view.clipping = ClippingOf(element);
  // Without the element the optional stays empty and GetReframeArea answers S_FALSE. With it, a
  // missing number counts as 0.
  if (const ZEKXmlElement area = element.Child("ReframeArea")) {
    const auto number = [&](const char* name) { return NumberOr(area.Attribute(name), 0.0); };
    view.reframe_area = {{number("CornerX"), number("CornerY")}, number("Width"), number("Length")};
  }
}

// Fills a capture from its attributes, its lists of ids and its camera. What it shows is read
// last, through the capture's own Add methods and its lists of links.
void ReadContent(ZEKXmlElement element, const ZEKANXLightSet& set, ZEKANXLightCapture& capture) {
  ReadShown(element, capture);
  capture.type = TypeCode::kCapture;
  capture.attribute_string = AttributeStringOf(element);
  capture.active_view = ObjectIn(element.Attribute("ActVie"), set.views);
  ReadInto(capture.active_view_state, element, "ActVieSt");
  ReadInto(capture.clipping_plane, element, "ClipPla");
  ReadInto(capture.version, element, "Version");
  ReadInto(capture.instance_management, element, "InstMngt");
  ReadInto(capture.rep_management, element, "RepMngt");
  capture.manages_favorite_context = FlagOf(element, "FavCtxMngt");
  // Stays empty when the attribute gives no number, which keeps a missing mode apart from the mode
  // 0.
  capture.view_mode = NumberIn<int>(element.Attribute("ViewMode"));

  capture.annotations = LinksOf(element.Child("ANXs"), set.annotations);
  capture.views = LinksOf(element.Child("Views"), set.views);
  // Captures may name each other in any order, because all of them were created before the first
  // is filled.
  capture.captures = LinksOf(element.Child("Caps"), set.captures);
  capture.thumbnail = StoredImage(BufferOf(element.Child("Thumbnail")));
  ReadCamera(element.Child("Cam"), capture);
  ReadShownGeometries(element, set, capture);
  ReadShownComponents(element, capture);
}

// Keeps paths and ids and no links to objects. An element may have many GeoP children, and each
// becomes one path.
void ReadContent(ZEKXmlElement element, const ZEKANXLightSet& set, ZEKANXLightTTRS& ttrs) {
  for (const ZEKXmlElement path : element.Children("GeoP")) ttrs.paths.Add(PathOf(path));
  ttrs.component_links = ComponentLinksOf(element);
  ttrs.geometry_ids = IdsOf(element.Child("ReferencedCGs"), set.geometries);
}

// Refers to TTRS and annotations by id only. The reference plane is looked up among the TTRS as
// well, not among the geometries.
void ReadContent(ZEKXmlElement element, const ZEKANXLightSet& set, ZEKANXLightCG& geometry) {
  ReadShown(element, geometry);
  geometry.attribute_string = AttributeStringOf(element);
  geometry.ttrs_ids = IdsOf(element.Child("TTRS"), set.ttrs);
  geometry.represented_ttrs_ids = IdsOf(element.Child("TRep"), set.ttrs);
  geometry.reference_plane_id = IdIn(element.Child("RefPlane").Attribute("Id"), set.ttrs);
  geometry.basic_dimension_ids = IdsOf(element.Child("BasicDimANX"), set.annotations);
}
