// The light XML document: building it, writing it out and reading it back.
#pragma once

#include "interfaces/records.h"
#include "module/document/value_lists.h"
#include "platform/foundation/corba_any.h"
#include "platform/xml/dom.h"

/// Holds one document at a time. Nodes of an earlier document stay alive with their handles, but are refused as
/// parents. Attribute values that it writes lose every character beyond U+FFFF, paired halves or not, which it logs for
/// each value; values and texts lose what XML 1.0 forbids, which the XML layer drops and logs. Texts, and the values
/// of the technological attribute tree, keep the characters beyond U+FFFF.
class ZEK_MODULE_API ZEKANXLightUtil {
 public:
  using Text = ZEKUnicodeString;
  using Texts = ZEKListValZEKUnicodeString;
  using Hyperlinks = ZEKVltList<HyperlinkCompExtLinks>;
  using Filterings = ZEKVltList<FilteringInfo>;

  ZEKANXLightUtil();
  ZEKANXLightUtil(const ZEKANXLightUtil&) = delete;
  ZEKANXLightUtil& operator=(const ZEKANXLightUtil&) = delete;
  virtual ~ZEKANXLightUtil();

  /// Starts a new document. Its root is "Nolvane" whatever the name; an empty name gives E_FAIL, and running out of
  /// memory E_OUTOFMEMORY, and a failure changes nothing.
  HRESULT Init(const Text& root_name, const Text& version, const Text& stream_version);
  /// Lets the document go; it ends with the last handle on any of its nodes.
  void Clear();
  /// E_FAIL when there is none.
  HRESULT GetDocument(ZEKIDOMDocument_var& document) const;
  HRESULT GetRootNode(ZEKIDOMNode_var& root) const;

  /// Appends an element. E_FAIL without parent or document, and for an illegal name.
  HRESULT CreateNode(const ZEKIDOMNode_var& parent, const Text& name, ZEKIDOMNode_var& node);
  /// The same with one attribute; the element stays when the attribute is refused, but not when memory runs out.
  HRESULT CreateNodeWithAttr(const ZEKIDOMNode_var& parent, const Text& name, const Text& attribute, const Text& value,
                             ZEKIDOMNode_var& node);
  /// E_FAIL when the node is no element, E_INVALIDARG for an illegal name.
  HRESULT AddNodeAttr(const ZEKIDOMNode_var& node, const Text& name, const Text& value);
  /// E_UNEXPECTED without element, E_INVALIDARG for an illegal name.
  HRESULT SetAttribute(const ZEKIDOMElement_var& element, const Text& name, const Text& value);
  /// S_FALSE, adding nothing, for a text that is empty once the characters that XML 1.0 forbids are dropped.
  HRESULT CreateTextNode(const ZEKIDOMNode_var& parent, const Text& text);

  /// The document as text, compact or indented by two blanks. E_FAIL without output or document.
  HRESULT GenerateStream(Text* stream, bool indented = false) const;
  /// Writes the compact text as UTF-8. E_FAIL without document, and when the file cannot be written.
  HRESULT GenerateFile(const Text& path) const;
  /// Replaces the document. E_FAIL, and nothing changes, for a text that is not well-formed. A comment before the
  /// root gives E_FAIL too, although the document is loaded.
  HRESULT LoadStream(const Text& stream);
  /// The same from a UTF-8 file, for a wrapper that already holds a document.
  HRESULT LoadFile(const Text& path);

  /// The one element of that name. S_FALSE when there is none, E_FAIL when there are several.
  HRESULT GetUniqueNodeByName(const Text& name, ZEKIDOMNode_var& node) const;
  /// Appends the values of the node's "A" children; a number that cannot be read gives an empty value. An unknown
  /// type code ends the reading with E_FAIL. The names are not used.
  HRESULT ExtractAttributes(const ZEKIDOMNode_var& node, const Texts& names, _SEQUENCE_CORBAAny& values) const;

  /// 1 while `ZEK_NOL_ASSY_COMP_LINKS_TRACES` is set.
  static unsigned char CheckLightUtilTraces();

  // The element writers. Each appends one element to the parent, from a list laid out as in "value_lists.h". They
  // answer E_FAIL when the parent is no element of the document, and E_UNEXPECTED, writing nothing, for a list that
  // is too short. The last handle receives the element where it has a name, and is left alone where it has none.
  // When memory runs out while one writes, it answers E_OUTOFMEMORY, and the document and the handle stay as they
  // were; an element that another failure ends stays as far as it was written.

  /// "AnnotationSet". The list has exactly its nine entries; the standards are `ZEKANXAnnotSetReferenceStd`.
  HRESULT CreateANXSetNewNode(const ZEKIDOMNode_var& parent, const Texts& values, const Text& context_relation_id,
                              const Text& context_xml_id_path, const Hyperlinks& hyperlinks, const Text& hidden_text,
                              ZEKIDOMNode_var& node, const ZEKListValZEKBaseUnknown_var& reference_standards,
                              const Text& shifted_zone_thumbnail, ZEKBoolean uncut_support);

  /// "StandardNorms", under a set's element; E_UNEXPECTED without one. The symbols are `ZEKANXEngineeringSymbol`.
  /// A filtering of all features stands in for the three others.
  HRESULT CreateANXStandardNormsNode(
      const ZEKIDOMNode_var& parent, const Text& linear_rep, const Text& linear_alternative_rep,
      const Text& angular_rep, const Text& angular_alternative_rep, const ZEKListValZEKBaseUnknown_var& linear_symbols,
      const ZEKListValZEKBaseUnknown_var& angular_symbols, const Text& form_association, ZEKBoolean filters_all,
      const Text& all_filtering, ZEKBoolean filters_form, const Text& form_filtering, ZEKBoolean filters_orientation,
      const Text& orientation_filtering, ZEKBoolean filters_location, const Text& location_filtering);

  /// "ANX". The colour has three components and is needed when `blanking` is set. -1 stands for no free state and
  /// no unequal disposition. Auxiliary features or a restricted area of the wrong size end the element there, with
  /// E_UNEXPECTED.
  HRESULT CreateANXAnnotNewNode(
      const ZEKIDOMNode_var& parent, const Texts& values, const Text& ttrs, const Text& group, const Text& rep_3d,
      const Text& alternative_rep, const Text& rep_2d, const Text& validation, const Text& movable_direction,
      const Text& contact_feature, const Text& basic_dimensions, const Text& dimensioned_annotations,
      const Text& dimensioned_geometries, const Text& external_geometries, const Text& projection_feature,
      const Text& projection_frame_shown, const Text& size_feature, const Text& size_torus_feature,
      const Text& shifted_zone_thumbnail, const Hyperlinks& hyperlinks, const Text& hidden_text, ZEKIDOMNode_var& node,
      ZEKBoolean blanking, int blank_mode, const float* background_color, ZEKBoolean parallel_on_screen,
      ZEKBoolean zoomable, int free_state, int consumable, const Texts& failure_messages,
      const Texts& failure_criticities, int unequally_disposed, const Text& complementary_features,
      const Texts& auxiliary_features, const Texts& restricted_area, const Text& surface_normal_rep);

  /// "ANXView". The plane, section, circle, polygon and reframe lists may be empty.
  HRESULT CreateANXViewNewNode(const ZEKIDOMNode_var& parent, const Texts& values, const Text& version,
                               const Text& annotations, const Texts& plane, const Text& rep, const Text& hatch_rep,
                               const Text& thumbnail, const Texts& section, const Texts& circle, const Texts& polygon,
                               const Texts& reframe, const Hyperlinks& hyperlinks, const Text& hidden_text,
                               ZEKIDOMNode_var& node);

  /// "ANXCap"; E_UNEXPECTED for a parent that cannot take it. A version "0" becomes "1", in the caller's text too.
  /// The camera list may be empty. Visible geometries are only written with `uncut_support`.
  HRESULT CreateANXCaptureNewNode(const ZEKIDOMNode_var& parent, const Texts& values, Text& version,
                                  const Text& annotations, const Text& views, const Text& hatch_rep,
                                  const Text& alternative_rep, const Text& rep_3d, const Texts& camera,
                                  const Texts& hidden_bodies, const Filterings& visible_bodies,
                                  const Filterings& visible_geometries, const Filterings& components_by_relation_id,
                                  const Filterings& components_by_xml_id, const Text& view_mode, const Text& thumbnail,
                                  ZEKBoolean favourite_context, ZEKBoolean uncut_support, const Hyperlinks& hyperlinks,
                                  const Text& hidden_text, ZEKIDOMNode_var&);

  /// "TTRS". Link i is entry i of the XML-id paths or of the relation ids, with external path i; a link with an
  /// empty entry is left out. Link lists that do not line up end the element after its own paths, with E_UNEXPECTED.
  HRESULT CreateTTRSNewNode(const ZEKIDOMNode_var& parent, const Texts& values, const Texts& paths,
                            const Texts& xml_id_paths, const Texts& relation_ids, const Texts& /*not read*/,
                            const Texts& external_paths, const Text& referenced_geometries, ZEKIDOMNode_var&);

  /// "ANXCG".
  HRESULT CreateANXCGNewNode(const ZEKIDOMNode_var& parent, const Texts& values, const Text& reference_plane,
                             const Text& basic_dimensions, const Text& rep, const Hyperlinks& hyperlinks,
                             const Text& hidden_text, ZEKIDOMNode_var&);

  /// "RefFrame".
  HRESULT CreateANXRefFrameNewNode(const ZEKIDOMNode_var& parent, const Texts& values, const Text& datums,
                                   const Text& ttrs, const Text& axis_system, const Text& basic_dimensions,
                                   const Hyperlinks& hyperlinks, const Text& hidden_text, ZEKIDOMNode_var&);

  /// "ANXAttribute".
  HRESULT CreateANXAttributeNewNode(const ZEKIDOMNode_var& parent, const Texts& values, ZEKIDOMNode_var&);

  /// "ANXFake", one of the show/hide entries.
  HRESULT CreateANXFakeNewNode(const ZEKIDOMNode_var& parent, const Texts& values, const Text& thumbnail,
                               ZEKIDOMNode_var& node);

  /// "Hyperlinks", also with nothing in it; E_UNEXPECTED without a parent that can take it.
  HRESULT CreateNodeHyperlinksNode(const ZEKIDOMNode_var& parent, const Hyperlinks& hyperlinks,
                                   const Text& hidden_text);

 private:
  HRESULT SetAppropriateRoot();

  ZEKIXMLDOMDocumentBuilder_var builder_;
  ZEKIDOMDocument_var document_;
  ZEKIDOMElement_var root_;
};

/// Whether a document carries thumbnails, and the show/hide elements with theirs: the suite's thumbnail switch has
/// one of its modes on, and ZEK_NOL_K507_ORBML_HPR_NO_THUMBNAILS is not set.
bool ThumbnailsArePermitted();
