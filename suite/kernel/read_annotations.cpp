// The elements of annotations and reference frames.
#include <algorithm>
#include <unordered_map>

#include "interfaces/annotation.h"
#include "interfaces/failure.h"
#include "platform/object/dictionary.h"
#include "suite/kernel/element_reading.h"
#include "suite/kernel/light_annotation.h"
#include "suite/kernel/light_set.h"
#include "suite/services/type_mapping.h"

namespace {

// Joins the Description children with a line feed between them: the lines a and b give a, line
// feed, b. The test looks at the text so far, so empty lines at the beginning add no separator.
ZEKUnicodeString DescriptionOf(ZEKXmlElement failure) {
  ZEKUnicodeString description;
  for (const ZEKXmlElement line : failure.Children("Description")) {
    if (!description.IsEmpty()) description += u'\n';
    description.AppendUtf8(line.Text());
  }
  return description;
}

void HandOverFailures(ZEKXmlElement failures, ZEKObject& annotation) {
  const ZEKIANXLightFailurePublisher_var publisher{&annotation};
  for (const ZEKXmlElement element : failures.Children("Failure")) {
    const auto failure = CreateComponent<ZEKIANXLightFailureComponent>("ZEKE3VKLightFailureComponent");
    // Without a publisher or a component the failures are given up, and the rest of the annotation
    // is still read.
    if (!publisher || !failure) return;
    failure->SetCode(NumberOr(element.Attribute("Criticity"), 0));
    failure->SetMessage(DescriptionOf(element));
    publisher->AddFailureComponent(failure);
  }
}

void HandOverTextContent(std::string_view text, ZEKObject& annotation) {
  // An empty text is not handed over, so it cannot replace a content that the annotation has.
  if (text.empty()) return;
  if (const ZEKIANXSetTextContent_var content{&annotation}) content->SetTextContent(ZEKUnicodeString(text));
}

void ReadBlanking(ZEKXmlElement element, AnnotationDetails& details) {
  details.blanking_mode = NumberOr(element.Attribute("BlankMode"), 0);
  const auto component = [color = element.Child("BackGroundColor")](const char* name) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Converting a double beyond the range of float is undefined in C++, so the value is clamped
    // first: 1e300 becomes about 3.4e38. A missing or unreadable component counts as 0.
    return static_cast<float>(std::clamp(NumberOr(color.Attribute(name), 0.0), -kLargest, kLargest));
  };
  details.background_color = {component("R"), component("G"), component("B")};
}

void ReadAuxiliaryFeatures(ZEKXmlElement element, const ZEKANXLightSet& set, AnnotationDetails& details) {
  const auto annotation = [&](const char* name) { return ObjectIn(element.Child(name).Text(), set.annotations); };
  details.orientation_plane_datum = annotation("OrientationPlaneDF");
  // The only one of these ids that is looked up among the geometries; the others name annotations.
  details.orientation_plane_angle_geometry = ObjectIn(element.Child("OrientationPlaneAngleCG").Text(), set.geometries);
  details.orientation_plane_angle_dimension = annotation("OrientationPlaneAngleTED");
  details.intersection_plane_datum = annotation("IntersectionPlaneDF");
  details.collection_plane_datum = annotation("CollectionPlaneDF");
}

// Links both ways: the principal lists the feature, and the feature points back at it. This writes
// to annotations other than the one being read, which works because all of them exist by now. If
// two principals list one feature, both keep it in their lists, but it points back only at the one
// read last.
void ReadComplementaryFeatures(ZEKXmlElement element, const ZEKANXLightSet& set, ZEKANXLightANX& principal) {
  ForEachListed(element, set.annotations, [&](int /*index*/, ZEKObject* feature) {
    principal.EditDetails().complementary_features.Add(feature);
    // The cast holds because the read creates the objects of set.annotations as this class.
    static_cast<ZEKANXLightANX*>(feature)->EditDetails().principal_feature = &principal;
  });
}

/// The document may hold two lists under one name: the basic dimensions of the annotation, then what it refers to as a
/// basic dimension. A light annotation answers one of them, by its type.
void ReadBasicDimensions(ZEKXmlElement element, const ZEKANXLightSet& set, ZEKANXLightANX& annotation) {
  ZEKRawCollint& ids = annotation.EditDetails().basic_dimension_ids;
  // The first list fills the empty ids, and a later one replaces them only for the type kBasicDim.
  // With the lists 1 2 and then 7, such an annotation ends with 7, any other with 1 2. The type
  // must therefore be known before the content is read.
  if (ids.IsEmpty() || annotation.type == TypeCode::kBasicDim) ids = IdsOf(element, set.annotations);
}

// Reads one of the rarer children, chosen by its name. A name that is not listed here changes
// nothing, so a document with further elements can still be read.
void ReadDetail(ZEKXmlElement element, std::string_view name, const ZEKANXLightSet& set, AnnotationDetails& details) {
  if (name == "AssociatedANXs") {
    details.associated_components = LinksOf(element, set.annotations);
  } else if (name == "RepPos") {
    details.rep_positions = {TextOf(element, "FirstQuadrantPos"), TextOf(element, "SecondQuadrantPos"),
                             TextOf(element, "ThirdQuadrantPos"), TextOf(element, "FourthQuadrantPos")};
  } else if (name == "Movable") {
    // The element itself is the flag; its attribute only adds the id. Contact below works the same
    // way.
    details.movable = true;
    details.movable_direction_id = IdIn(element.Attribute("Direction"), set.ttrs);
  } else if (name == "Contact") {
    details.contact = true;
    details.contact_feature_id = IdIn(element.Attribute("Feature"), set.ttrs);
  } else if (name == "BasicDimCG") {
    details.basic_dimension_geometry_ids = IdsOf(element, set.geometries);
  } else if (name == "ExtCG") {
    details.extent_geometry_ids = IdsOf(element, set.geometries);
  } else if (name == "ProjExt") {
    details.projected_extent = FlagOf(element, "Feat");
    details.projected_extent_shown = FlagOf(element, "DRFShow");
  } else if (name == "TheoSize") {
    details.theoretical_size = FlagOf(element, "Feat");
    details.theoretical_torus_size = FlagOf(element, "TorusFeat");
  } else if (name == "ShiftTolZoneThumbnail") {
    details.shifted_zone_thumbnail = StoredImage(BufferOf(element));
  } else if (name == "BlankingProperties") {
    ReadBlanking(element, details);
  } else if (name == "ParallelOnScreen") {
    details.parallel_on_screen = FlagOf(element, "IsParallel");
    details.zoomable = FlagOf(element, "IsZoomable");
  } else if (name == "AuxFeatIndicator") {
    ReadAuxiliaryFeatures(element, set, details);
  } else if (name == "SCSRestrictedArea") {
    // The upper limit comes first, the lower one second.
    details.size_modifiers = {LinksOf(element.Child("UpperLimit"), set.annotations),
                              LinksOf(element.Child("LowerLimit"), set.annotations)};
  } else if (name == "SurfaceNormalRep") {
    details.surface_normal_rep = StoredRep(BufferOf(element));
  }
}

using Members = std::vector<ZEKObject*>;

/// The group as far as one annotation tells it: the members that it lists, each once, and then itself if it is not
/// among them.
Members MembersToldBy(const Source<ZEKANXLightANX>& annotation, const ZEKANXLightSet& set) {
  Members members;
  ZEKRawCollPV seen;
  const auto add = [&](int /*index*/, ZEKObject* member) {
    // Locate answers 0 for a member that is not there yet.
    if (seen.Locate(member) != 0) return;
    seen.Append(member);
    members.push_back(member);
  };
  ForEachListed(annotation.element.Child("Grou"), set.annotations, add);
  // An annotation that lists nobody tells no group, not even one of itself alone. If C lists A and
  // B, the result is A, B, C; if A lists A and B, it stays A, B.
  if (!members.empty()) add(0, annotation.object);
  return members;
}

// Shared, because the annotations that join a group all hold the same Links object.
std::shared_ptr<Links> GroupOf(const Members& members) {
  auto group = std::make_shared<Links>();
  for (ZEKObject* member : members) group->Add(member);
  return group;
}

HyperlinkCompExtLinks HyperlinkOf(ZEKXmlElement element) {
  ZEKUnicodeString address;
  // The forms are tried in this order and the first that is not empty wins, so a plain Address
  // goes before both ids.
  for (const char* form : {"Address", "AddressRelId", "AddressXmlId"}) {
    if (address.IsEmpty()) address = TextOf(element, form);
  }
  return {TextOf(element, "AnchorText"), address, NumberOr(element.Attribute("Type"), 0)};
}

}  // namespace

// Fills an annotation whose identification has been read. The ids in the element are looked up in
// the set, so all objects must have been created before. The walk follows the order of the
// document, which matters where a name occurs twice, as with BasicDimANX.
void ReadContent(ZEKXmlElement element, const ZEKANXLightSet& set, ZEKANXLightANX& annotation) {
  annotation.attribute_string = AttributeStringOf(element);
  annotation.frame = ObjectIn(element.Attribute("Ref"), set.frames);
  ReadInto(annotation.value, element, "Val");
  ReadInto(annotation.default_code, element, "Def");
  ReadInto(annotation.consumable, element, "Consumable");
  ReadInto(annotation.unequally_disposed, element, "UnequallyDisposedTolZone");

  // One walk, because an annotation has few of the many children that it may have.
  for (const ZEKXmlElement child : element.Children()) {
    const std::string_view name = child.Name();
    if (name == "Rep") {
      // An annotation may have several of these; each is handed to ReadRep in turn.
      ReadRep(child, annotation);
    } else if (name == "TTRS") {
      annotation.ttrs_ids = IdsOf(child, set.ttrs);
    } else if (name == "ANXLoc") {
      HandOverTextContent(child.Attribute("ValStr"), annotation);
    } else if (name == "FreeStateProperty") {
      ReadInto(annotation.free_state, child, "FreeState");
    } else if (name == "BasicDimANX") {
      ReadBasicDimensions(child, set, annotation);
    } else if (name == "ComplementaryFeatures") {
      ReadComplementaryFeatures(child, set, annotation);
    } else if (name == "Hyperlinks") {
      HandOverHyperlinks(child, annotation);
    } else if (name == "Failures") {
      HandOverFailures(child, annotation);
    } else if (name != "ANXId" && name != "Grou") {
      // Grou does not come here, because ReadOrderGroups reads it once all annotations are known.
      ReadDetail(child, name, set, annotation.EditDetails());
    }
  }
}

// An exact annotation lists the members before it and a light one lists them all, so the whole group is the longest
// list that begins with its first member. Only an annotation whose own list is a beginning of that joins it: one long
// list cannot make every annotation of a document a member, which would square the size of the next document.
void ReadOrderGroups(const std::vector<Source<ZEKANXLightANX>>& annotations, const ZEKANXLightSet& set) {
  // The groups below keep pointers to the lists in this vector, so it must not grow or be
  // reordered after this loop.
  std::vector<std::pair<ZEKANXLightANX*, Members>> told;
  for (const auto& annotation : annotations) {
    if (Members members = MembersToldBy(annotation, set); !members.empty()) {
      told.emplace_back(annotation.object, std::move(members));
    }
  }

  // The longest list found so far for one first member, and later the shared group that is built
  // from it.
  struct Group {
    const Members* members = nullptr;
    std::shared_ptr<Links> links;
  };
  std::unordered_map<ZEKObject*, Group> by_first_member(told.size());
  for (const auto& [annotation, members] : told) {
    Group& group = by_first_member[members.front()];
    // Only a longer list replaces the one found, so of two equally long lists the earlier one
    // stays.
    if (group.members == nullptr || members.size() > group.members->size()) group.members = &members;
  }
  for (auto& [first_member, group] : by_first_member) {
    group.links = GroupOf(*group.members);
    // The first member gets the group even if it lists nobody itself. If it does tell a list, the
    // next loop sets its group again from that.
    static_cast<ZEKANXLightANX*>(first_member)->group = group.links;
  }
  for (const auto& [annotation, members] : told) {
    const Group& group = by_first_member[members.front()];
    // Reads as many members from the group's list as this list has, which stays in bounds because
    // the group's list is the longest of those with this first member. Say A tells A B C, B tells
    // A B and C tells A C. The group is A B C; B joins it, but C differs at the second place and
    // gets a group of A and C alone.
    const bool joins = std::equal(members.begin(), members.end(), group.members->begin());
    annotation->group = joins ? group.links : GroupOf(members);
  }
}

void ReadContent(ZEKXmlElement element, const ZEKANXLightSet& set, ZEKANXLightRefFrame& frame) {
  frame.attribute_string = AttributeStringOf(element);
  // Datums and basic dimensions become links to the objects themselves, while the TTRS are kept as
  // ids.
  frame.datums = LinksOf(element.Child("Datum"), set.annotations);
  frame.ttrs_ids = IdsOf(element.Child("TTRS"), set.ttrs);
  frame.axis_system = ObjectIn(element.Child("AxisSystemTTRS").Text(), set.ttrs);
  frame.basic_dimensions = LinksOf(element.Child("BasicDimANX"), set.annotations);
  // Every component of a set has a representation to move and to show, also one that draws nothing.
  frame.rep = StoredRep(Make<ZEK3DBagRep>());

  // The frame keeps its hyperlinks in fields of its own, where those of an annotation go through
  // HandOverHyperlinks. The hidden text stands in the same element.
  const ZEKXmlElement hyperlinks = element.Child("Hyperlinks");
  for (const ZEKXmlElement hyperlink : hyperlinks.Children("Hyperlink"))
    frame.hyperlinks.push_back(HyperlinkOf(hyperlink));
  frame.hidden_text = TextOf(hyperlinks.Child("HiddenText"), "Text");
}
