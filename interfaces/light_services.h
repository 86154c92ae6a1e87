// The services that the light model module offers to other modules.
#pragma once

#include "interfaces/light_object.h"
#include "interfaces/lists.h"
#include "interfaces/records.h"
#include "platform/math/geometry.h"
#include "platform/object/interface.h"

class ZEKPathElement;
ZEK_HANDLES(ZEKIANX, ZEKIANXSet)
ZEK_HANDLES(ZEKINOLLightServices, ZEKINOLResultSetServices, ZEKIANXLightModelFactoryAdvanced, ZEKINOLLightIDServices,
            ZEKINOLCrossHighlightMngt, ZEKIANXTTRSServices, ZEKINOLTTRSServices)

/// The form in which a generation hands the document out.
enum class ZEKANXXMLMode { Compressed = 0, Base64 = 1, Text = 2 };

/// What the visualisation manager is set up for.
enum class ZEKNOLVisuMngrMode { Streamed = 1, Document = 2 };

/// The generator: the component "ZEKANXLightServicesBase".
class ZEKINOLLightServices : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKINOLLightServices)
  using GenerateXmlNOLLightModelStatus = ::GenerateXmlNOLLightModelStatus;
  using RepList = ZEKVltList<ZEKRep>;
  /// Writes the light model of the sets: into `text`, or compressed into an array `buffer` that the caller deletes.
  /// S_FALSE when there is nothing to write.
  virtual HRESULT GenerateXmlNOLLightModel(ZEKIANXList* sets, ZEKANXXMLMode mode, int& version, ZEKUnicodeString& text,
                                           char** buffer = nullptr, int* length = nullptr,
                                           int* compressed_length = nullptr, unsigned int* target_release = nullptr,
                                           ZEKBoolean* links_as_xml_ids = nullptr, ZEKBaseUnknown* context = nullptr,
                                           ZEKBaseUnknown* attribute_source = nullptr,
                                           GenerateXmlNOLLightModelStatus* status = nullptr) {
    return E_NOTIMPL;
  }
  /// The same for two sets, of which the second is written first.
  virtual HRESULT MergeAndGenerateXmlNOLLightModel(ZEKIANXSet* first, ZEKIANXSet* second, ZEKANXXMLMode mode,
                                                   int& version, ZEKUnicodeString& text, char** buffer = nullptr,
                                                   int* length = nullptr, int* compressed_length = nullptr,
                                                   unsigned int* target_release = nullptr) {
    return E_NOTIMPL;
  }
  virtual HRESULT GetLightSet(ZEKBaseUnknown* object, ZEKIANXList** sets) { return E_NOTIMPL; }
  virtual HRESULT ResetMirroring(ZEKIANXList* sets) { return E_NOTIMPL; }
  virtual HRESULT DeActivateMultiGraphRep(ZEKIANXList* sets, ZEKBoolean*, ZEKBoolean*, ZEKBoolean*, ZEKBoolean&) {
    return E_NOTIMPL;
  }
  /// Reads it from the set's graphical-representation document; counted.
  virtual HRESULT Get2DRep(ZEKBaseUnknown* light_annotation, ZEKRep** rep) { return E_NOTIMPL; }
  /// Reads it from the set's graphical-representation document; counted.
  virtual HRESULT GetCaptureRep(ZEKBaseUnknown* light_capture, ZEKRep** rep) { return E_NOTIMPL; }
  /// Appends the special texts of its set that point to the annotation.
  virtual HRESULT GetPointingSpecialText(ZEKIANX* light_annotation, ZEKIANXList** texts) { return E_NOTIMPL; }
  virtual HRESULT ReActivateMultiGraphRep(ZEKIANXList* sets, ZEKBoolean, ZEKBoolean, ZEKBoolean, ZEKBoolean) {
    return E_NOTIMPL;
  }
  /// Appends the objects of the sets, as counted identities that the caller releases, and the representations that line
  /// up with them.
  virtual HRESULT GrabListOfRVMReps(ZEKIANXList* sets, RepList** annotation_reps, RepList** annotation_text_reps,
                                    RepList** view_reps, RepList** view_hatch_reps, RepList** held_hatch_reps,
                                    RepList** annotation_2d_reps, RepList** capture_hatch_reps,
                                    RepList** capture_text_reps, RepList** geometry_reps, RepList** capture_reps,
                                    ZEKRawCollPV& annotations, ZEKRawCollPV& views, ZEKRawCollPV& ttrs,
                                    ZEKRawCollPV& frames, ZEKRawCollPV& captures, ZEKListValZEKBoolean& body_info_flags,
                                    ZEKRawCollPV& geometries, unsigned int* target_release) {
    return E_NOTIMPL;
  }
  /// The scene graph as Base64.
  virtual HRESULT BufferizeRep(ZEKRep* rep, ZEKUnicodeString& text, unsigned int* target_release) { return E_NOTIMPL; }
  virtual HRESULT VisualizeAndBufferizeRep(const ZEKListValZEKBaseUnknown_var& objects, ZEKNOLVisuMngrMode mode,
                                           ZEKUnicodeString& text, ZEKUnicodeString& alternative_text) {
    return E_NOTIMPL;
  }
  virtual HRESULT VisualizeAndBufferizeRep(const ZEKBaseUnknown_var& object, ZEKNOLVisuMngrMode mode,
                                           ZEKUnicodeString& text, ZEKUnicodeString& alternative_text) {
    return E_NOTIMPL;
  }
  /// Image 1 of the object as Base64.
  virtual HRESULT BufferizeANXThumbnail(ZEKBaseUnknown* object, ZEKUnicodeString& text) { return E_NOTIMPL; }
  /// Appends the flag, origin, normal, profile points and view positions of a section view.
  virtual HRESULT BufferizeMultiPlaneSection(ZEKBaseUnknown* view, const ZEKRawCollPV& views,
                                             ZEKListValZEKUnicodeString& section) {
    return E_NOTIMPL;
  }
  /// Appends the body instances and component links of a capture.
  virtual HRESULT BufferizeBodyInst(ZEKBaseUnknown* capture, ZEKListValZEKUnicodeString& hidden,
                                    ZEKVltList<FilteringInfo>& visible, ZEKVltList<FilteringInfo>& relation_id_links,
                                    ZEKVltList<FilteringInfo>& xml_id_links, ZEKBoolean* links_as_xml_ids,
                                    ZEKBaseUnknown* context) {
    return E_NOTIMPL;
  }
  /// Appends the TTRS that the annotation holds in feature attributes.
  virtual HRESULT CasSecondaryTTRS(ZEKIANX* annotation, ZEKITTRSList** list) { return E_NOTIMPL; }
};

/// The component "ZEKNOLResultSetServices". The queries are those of `ZEKINOLSet`, with the set as argument.
class ZEKINOLResultSetServices : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKINOLResultSetServices)
  /// The light model as plain text.
  virtual HRESULT GenerateLightModelStream(ZEKIANXList* sets, int& version, ZEKUnicodeString& text,
                                           ZEKBaseUnknown_var import_manager) {
    return E_NOTIMPL;
  }
  /// Fills a light set from the text.
  virtual HRESULT CreateLightSetFromStream(const ZEKUnicodeString& text, ZEKBaseUnknown* container,
                                           const ZEKBaseUnknown_var& set) {
    return E_NOTIMPL;
  }
  /// Replaces two sets, one of them a result set, by one light set; a failure leaves the list as it was.
  virtual HRESULT MergeSets(ZEKIANXList* sets) { return E_NOTIMPL; }
  virtual HRESULT ClassifySets(ZEKIANXList* sets, ZEKBoolean* has_result_set) { return E_NOTIMPL; }
  virtual HRESULT GetStandard(IUnknown* set, wchar_t** standard) { return E_NOTIMPL; }
  virtual HRESULT GetParentStandard(IUnknown* set, wchar_t** standard) { return E_NOTIMPL; }
  virtual HRESULT GetTTRSList(IUnknown* set, ZEKITTRSList** list) { return E_NOTIMPL; }
  virtual HRESULT GetCaptures(IUnknown* set, ZEKINOLCaptureList** list) { return E_NOTIMPL; }
  virtual HRESULT GetGeometries(IUnknown* set, ZEKIANXGeometryList** list) { return E_NOTIMPL; }
  virtual HRESULT SplitComponentsByInterface(IUnknown* set, ZEKIANXList** answering, const IID& iid,
                                             ZEKIANXList** others) {
    return E_NOTIMPL;
  }
  virtual HRESULT GetComponents(IUnknown* set, ZEKIANXList** list) { return E_NOTIMPL; }
  virtual HRESULT GetViews(IUnknown* set, ZEKIANXViewList** list) { return E_NOTIMPL; }
  virtual HRESULT GetSetType(IUnknown* set, int* type) { return E_NOTIMPL; }
  virtual HRESULT ForwardSetSlot51(IUnknown* set) { return E_NOTIMPL; }
  virtual HRESULT ForwardTTRSSlot16(IUnknown* ttrs) { return E_NOTIMPL; }
  virtual HRESULT CallSetSlot52(IUnknown* set) { return E_NOTIMPL; }
  virtual HRESULT GetSpecificationType(const ZEKBaseUnknown_var& set, int* type) { return E_NOTIMPL; }
  virtual HRESULT GetShiftTolZoneThumbnailImageName(IUnknown* set, ZEKUnicodeString& name) { return E_NOTIMPL; }
  virtual HRESULT GetContextType(const ZEKBaseUnknown_var& set, int& type) { return E_NOTIMPL; }
  /// On success the TTRS takes over the path, made with `new`.
  virtual HRESULT AddGeomPathIdToTTRS(IUnknown* ttrs, ZEKRawCollint* path) { return E_NOTIMPL; }
  /// Moves representations, view planes and internal cameras in place; E_INVALIDARG, moving nothing, for a
  /// transformation with a coefficient that is not finite.
  virtual HRESULT ApplyTransformation(const ZEKBaseUnknown_var& set, const ZEKMathTransformation& transformation) {
    return E_NOTIMPL;
  }
};

/// Answered by light containers.
class ZEKIANXLightModelFactoryAdvanced : public IUnknown {
  ZEK_INTERFACE(ZEKIANXLightModelFactoryAdvanced, "{F7C2DD1E-D21B-4AF5-9130-E1940BB36D26}")
  virtual HRESULT GetLightSet(IUnknown* container, IUnknown** set) { return E_NOTIMPL; }
  /// Creates a light annotation, capture or view in the set. Every argument stays the caller's.
  virtual HRESULT CreateAnnotation(IUnknown* set, IUnknown** created, const IID* family, const IID* type, ZEKRep* rep,
                                   const ZEKRawCollPV* geometric_paths = nullptr,
                                   const ZEKLightCollection* objects = nullptr, const ZEKUnicodeString* name = nullptr,
                                   const ZEKUnicodeString* text = nullptr, const ZEKUnicodeString* noa_name = nullptr,
                                   const double* value = nullptr, const ZEKRawCollPV* camera_or_profile = nullptr,
                                   const ZEKMathPlane* plane = nullptr, const ZEKRawCollPV* hidden_body_paths = nullptr,
                                   const ZEKRawCollPV* visible_body_paths = nullptr,
                                   const ZEKLightCollection* related_objects = nullptr,
                                   const ZEKLightCollection* auxiliary_features = nullptr) {
    return E_NOTIMPL;
  }
  virtual HRESULT SetTextContent(IUnknown* object, const ZEKUnicodeString& text) { return E_NOTIMPL; }
  virtual HRESULT ResetResultSet(IUnknown* object) { return E_NOTIMPL; }
};

/// The component "ZEKLightNOLLightIDServices".
class ZEKINOLLightIDServices : public IUnknown {
  ZEK_INTERFACE(ZEKINOLLightIDServices, "{21168BB3-31D2-45B5-AAF5-A7858E562E9E}")
  virtual HRESULT GetLightObjectID(IUnknown* object, ZEKUnicodeString& identifier) { return E_NOTIMPL; }
  /// Searches the components, then the captures, of the handler's set.
  virtual HRESULT FindLightObjectByID(const ZEKUnicodeString& identifier, IUnknown* handler, IUnknown** object) {
    return E_NOTIMPL;
  }
};

/// The component "ZEKANXLXRCrossHighlight".
class ZEKINOLCrossHighlightMngt : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKINOLCrossHighlightMngt)
  /// Appends the paths of what is related to the selected paths.
  virtual HRESULT GetRelatedEltFromElt(const ZEKListValZEKBaseUnknown_var& selected, ZEKPathElement* context,
                                       const double& tolerance, ZEKBoolean& flag,
                                       ZEKListValZEKBaseUnknown_var& related) {
    return E_NOTIMPL;
  }
};

/// The component "ZEKANXLightTTRSServicesImpl". Results are appended.
class ZEKIANXTTRSServices : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIANXTTRSServices)
  virtual HRESULT GetTTRSClassLabel(ZEKITTRS* ttrs, ZEKUnicodeString& label) { return E_NOTIMPL; }
  virtual HRESULT GetTTRSNatureLabel(ZEKITTRS* ttrs, ZEKUnicodeString& label) { return E_NOTIMPL; }
  virtual HRESULT Slot18(IUnknown* object, ZEKIANXList** list) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(19, 20)
  virtual HRESULT GetAnnotationsOfSelectedElement(ZEKBaseUnknown* element, ZEKIANXList** list, ZEKBaseUnknown* context,
                                                  const ZEKRawCollint* path_ids) {
    return E_NOTIMPL;
  }
  virtual HRESULT GetTTRSOfSelectedElement(ZEKBaseUnknown* element, int unused, ZEKITTRSList** list,
                                           ZEKBaseUnknown* context, const ZEKRawCollint* path_ids) {
    return E_NOTIMPL;
  }
  ZEK_UNNAMED_SLOTS(23, 24)
  virtual HRESULT GetAnnotationsOnTTRS(ZEKITTRS* ttrs, ZEKIANXList** list, ZEKBaseUnknown* context) {
    return E_NOTIMPL;
  }
  ZEK_UNNAMED_SLOTS(26, 27, 28, 29, 30)
};

class ZEKINOLTTRSServices : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKINOLTTRSServices)
  virtual HRESULT GetTTRSClassLabel(ZEKITTRS* ttrs, ZEKUnicodeString& label) { return E_NOTIMPL; }
  virtual HRESULT GetTTRSNatureLabel(ZEKITTRS* ttrs, ZEKUnicodeString& label) { return E_NOTIMPL; }
  virtual HRESULT Slot18(IUnknown* object, ZEKIANXList** list) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(19, 20)
  virtual HRESULT GetAnnotationsOfSelectedElement(ZEKBaseUnknown* element, ZEKIANXList** list, ZEKBaseUnknown* context,
                                                  const ZEKRawCollint* path_ids) {
    return E_NOTIMPL;
  }
  virtual HRESULT GetAnnotationsOfSelection(ZEKPathElement* selection, ZEKBaseUnknown* element, ZEKIANXList** list,
                                            ZEKBaseUnknown* context, void* unused = nullptr) {
    return E_NOTIMPL;
  }
  ZEK_UNNAMED_SLOTS(23)
  virtual HRESULT GetAttributesOfSelectedElement(ZEKBaseUnknown* element, ZEKIANXAttributeList** list,
                                                 ZEKBaseUnknown* context, const ZEKRawCollint* path_ids) {
    return E_NOTIMPL;
  }
  virtual HRESULT GetTTRSOfSelectedElement(ZEKPathElement* selection, ZEKBaseUnknown* element, ZEKITTRSList** list,
                                           ZEKBaseUnknown* context) {
    return E_NOTIMPL;
  }
  ZEK_UNNAMED_SLOTS(26, 27, 28, 29)
  virtual HRESULT GetAnnotationsOnTTRS(ZEKITTRS* ttrs, ZEKIANXList** list, ZEKBaseUnknown* context) {
    return E_NOTIMPL;
  }
  virtual HRESULT GetAttributesOnTTRS(ZEKITTRS* ttrs, ZEKIANXAttributeList** list, ZEKBaseUnknown* context) {
    return E_NOTIMPL;
  }
  ZEK_UNNAMED_SLOTS(32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47)
};
