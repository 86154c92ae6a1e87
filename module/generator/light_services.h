// The generator: it turns annotation sets, exact or light, into a light model.
//
//   ZEKANXLightServicesBase generator;   // or by name, as `ZEKINOLLightServices`
//   generator.GenerateXmlNOLLightModel(sets, ZEKANXXMLMode::Text, version, text);
//
// A component serves any number of runs, one at a time. Throughout, a null target release means that none is given, and
// an operation during which memory runs out answers E_OUTOFMEMORY and leaves its outputs as they were.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "interfaces/light_services.h"
#include "platform/foundation/corba_any.h"
#include "platform/object/boundary.h"
#include "platform/object/object.h"

class ZEK3DBagRep;
class ZEK3DViewpoint;
class ZEKANXLightModelBuilderBase;
class ZEKANXLightUtil;
class ZEKANXResultSetFromW5PrdSetServices;
class ZEKHPRContainer;
class ZEKNOLVisuMngr;
class ZEKRep;
struct CollectedObjects;
struct GenerationRun;
ZEK_HANDLES(ZEKIANXExtractionView, ZEKIDOMNode, ZEKINOLCaptureVisuFilterAccess, ZEKINOLImportPathIdServices, ZEKINOLSet,
            ZEKIRGE)

/// Every operation of the generator. A derived class supplies the document wrapper and the value extractor.
class ZEK_MODULE_API ZEKANXLightServicesAdapt : public ZEKObject {
 public:
  using Text = ZEKUnicodeString;
  using Texts = ZEKListValZEKUnicodeString;
  using Filterings = ZEKVltList<FilteringInfo>;
  using Nodes = ZEKListVal<ZEKIDOMNode_var>;
  using RepList = ZEKVltList<ZEKRep>;
  using Status = GenerateXmlNOLLightModelStatus;

  ZEKANXLightServicesAdapt();
  ZEKANXLightServicesAdapt(const ZEKANXLightServicesAdapt&) = delete;
  ZEKANXLightServicesAdapt& operator=(const ZEKANXLightServicesAdapt&) = delete;
  ~ZEKANXLightServicesAdapt() override;

  /// Lets a derived class take primitives out of the 2D representation of an annotation that is shown as a group.
  virtual HRESULT RemoveGP(ZEKRep* rep) = 0;
  /// Lets a derived class hand out, counted, a sketch that is drawn with an exact view.
  virtual HRESULT CasAnnotationSketch(ZEKIANXView* view, ZEKRep** sketch) = 0;
  /// Hands out the hatching of a section view, counted.
  virtual HRESULT ComputeHatchRep(const ZEKBaseUnknown_var& view, const ZEKINOLSet_var& set, ZEKRep*& hatch) = 0;

  /// Keeps the manager through which geometric paths are seen from now on: a product-set service, or else an import
  /// manager. The component can hold one of each.
  HRESULT StoreGlobalImportManager(const ZEKBaseUnknown_var& manager);

  /// Writes the light model of the sets: into `text`, or compressed into an array `buffer` that the caller deletes.
  /// S_FALSE when there is nothing to write; E_OUTOFMEMORY when memory ran out on the way. A failure leaves every
  /// output alone.
  HRESULT GenerateXmlNOLLightModel(ZEKIANXList* sets, ZEKANXXMLMode mode, int& version, Text& text,
                                   char** buffer = nullptr, int* length = nullptr, int* compressed_length = nullptr,
                                   unsigned int* target_release = nullptr, ZEKBoolean* links_as_xml_ids = nullptr,
                                   ZEKBaseUnknown* context = nullptr, ZEKBaseUnknown* attribute_source = nullptr,
                                   Status* status = nullptr);
  /// The same for two sets, of which the second is written first. E_FAIL when either is null.
  HRESULT MergeAndGenerateXmlNOLLightModel(ZEKIANXSet* first, ZEKIANXSet* second, ZEKANXXMLMode mode, int& version,
                                           Text& text, char** buffer = nullptr, int* length = nullptr,
                                           int* compressed_length = nullptr, unsigned int* target_release = nullptr);

  /// Appends the objects of the sets, as counted identities, and the representations that line up with them. The two
  /// lists of alternative texts stay as they are unless `IsTessRepRequired`. E_FAIL when a list or the
  /// visualisation manager is missing.
  HRESULT GrabListOfRVMReps(ZEKIANXList* sets, RepList** annotation_reps, RepList** annotation_text_reps,
                            RepList** view_reps, RepList** view_hatch_reps, RepList** held_hatch_reps,
                            RepList** annotation_2d_reps, RepList** capture_hatch_reps, RepList** capture_text_reps,
                            RepList** geometry_reps, RepList** capture_reps, ZEKRawCollPV& annotations,
                            ZEKRawCollPV& views, ZEKRawCollPV& ttrs, ZEKRawCollPV& frames, ZEKRawCollPV& captures,
                            ZEKListValZEKBoolean& body_info_flags, ZEKRawCollPV& geometries,
                            unsigned int* target_release);
  /// Releases the entries of a collection of counted identities, and empties it.
  static HRESULT ReleaseList(ZEKRawCollPV& identities);
  /// Empties the list, so that only representations with another owner live on. E_FAIL without list.
  static HRESULT ReleaseList(RepList*& reps);
  /// Deletes the entries of a collection of `ZEKRawCollint`, and empties it.
  static HRESULT DeleteListOfInt(ZEKRawCollPV& lists);

  /// Whether the readers of that release need texts drawn for them, as alternative-text representations.
  static ZEKBoolean IsTessRepRequired(const unsigned int* target_release);
  /// The scene graph as Base64. E_FAIL, the text untouched, for null and for a tree that cannot be written.
  HRESULT BufferizeRep(ZEKRep* rep, Text& text, unsigned int* target_release);
  /// Visualises the object and writes its two representations; the text of one that it lacks is left alone.
  HRESULT VisualizeAndBufferizeRep(const ZEKBaseUnknown_var& object, ZEKNOLVisuMngrMode mode, Text& text,
                                   Text& alternative_text);
  /// The same for one group of the representations of all objects. E_UNEXPECTED for an empty list.
  HRESULT VisualizeAndBufferizeRep(const ZEKListValZEKBaseUnknown_var& objects, ZEKNOLVisuMngrMode mode, Text& text,
                                   Text& alternative_text);
  /// A deep copy, counted.
  static HRESULT CloneRep(ZEKRep* rep, ZEKRep*& clone);

  /// The image as Base64. E_FAIL, the text untouched, when it is missing or empty.
  static HRESULT BufferizeThumbnail(const _SEQUENCE_octet* image, Text& text);
  /// The same for image 1 of the object.
  static HRESULT BufferizeANXThumbnail(ZEKBaseUnknown* object, Text& text);
  /// The same for images 2, 3 and 4 of the set; those that exist are written also when it answers E_FAIL.
  static HRESULT BufferizeSetThumbnails(ZEKINOLSet* set, Text& hide_all, Text& show, Text& show_all);

  /// Appends the centre and the radius, or the vertices. S_FALSE for a view that is not clipped, or whose clipping
  /// cannot be written.
  static HRESULT BufferizeViewClipping(ZEKBaseUnknown* view, Texts& circle, Texts& polygon);
  /// Appends the flag, origin, normal and profile points of a section view, then the positions of its views in
  /// `views`. E_FAIL for an exact view that has no section data.
  static HRESULT BufferizeMultiPlaneSection(ZEKBaseUnknown* view, const ZEKRawCollPV& views, Texts& section);

  /// Appends the body instances and component links of a capture. E_FAIL when an exact capture manages none, or when
  /// one of them has no path; the others are appended all the same.
  HRESULT BufferizeBodyInst(ZEKBaseUnknown* capture, Texts& hidden, Filterings& visible, Filterings& relation_id_links,
                            Filterings& xml_id_links, ZEKBoolean* links_as_xml_ids, ZEKBaseUnknown* context,
                            Status* status = nullptr);

  /// Appends the TTRS that the annotation holds in feature attributes to a list that exists.
  static HRESULT CasSecondaryTTRS(ZEKIANX* annotation, ZEKITTRSList** list);
  /// Appends the special texts of its set that point to the annotation. A failure releases and clears the list.
  static HRESULT GetPointingSpecialText(ZEKIANX* light_annotation, ZEKIANXList** texts);

  /// Read the representation that the graphical-representation document of the object's set keeps for it, counted.
  /// E_FAIL when the document has no such container; S_OK, the output untouched, when the container has no entry.
  static HRESULT Get2DRep(ZEKBaseUnknown* light_annotation, ZEKRep** rep);
  static HRESULT GetCaptureRep(ZEKBaseUnknown* light_capture, ZEKRep** rep);

  /// "%g", with everything from -0.00001 to 0.00001 written as "0"; nothing, and a line in the log, for a number that
  /// is not finite.
  static Text ZEKDoubleToString(const double& value);

 protected:
  // Each of these appends one element per object to the parent. An object's id is its position in its collection,
  // so one that is skipped shifts no other. E_UNEXPECTED means that the remaining objects were not written.
  HRESULT GenerateNewXMLAnnotation(const GenerationRun& run, const ZEKIDOMNode_var& parent);
  HRESULT GenerateNewXMLANXView(const GenerationRun& run, const ZEKIDOMNode_var& parent);
  HRESULT GenerateNewXMLCapture(const GenerationRun& run, const ZEKIDOMNode_var& parent);
  HRESULT GenerateNewXMLCG(const GenerationRun& run, const ZEKIDOMNode_var& parent);
  HRESULT GenerateNewXMLRefFrame(const GenerationRun& run, const ZEKIDOMNode_var& parent);
  /// Paths are seen from the set; E_FAIL without one.
  HRESULT GenerateNewXMLTTRS(const GenerationRun& run, ZEKINOLSet* set, const ZEKIDOMNode_var& parent);
  /// Hands out the first set that was not abandoned, counted. When no set is written, technological attributes get
  /// a substitute set to belong to.
  HRESULT GenerateNewXMLAnnotationSet(const GenerationRun& run, ZEKIANXList* sets, const ZEKIDOMNode_var& root,
                                      ZEKINOLSet** first_set, bool has_attributes);
  /// The three show/hide elements, with the thumbnails of the set.
  HRESULT GenerateNewXMLFake(ZEKINOLSet* set, const ZEKIDOMNode_var& parent);

  /// The favourite context of an exact set as a relation id (S_FALSE when it has none), of a light set as an XmlId
  /// path.
  static HRESULT GetFavoriteContextStreams(ZEKINOLSet* set, Text& relation_id, Text& xml_id_path,
                                           ZEKBaseUnknown* context, Status* status);
  /// What `BufferizeBodyInst` finds, appended to the lists as it goes.
  HRESULT AppendBodyInstances(ZEKBaseUnknown* capture, Texts& hidden, Filterings& visible,
                              Filterings& relation_id_links, Filterings& xml_id_links,
                              const ZEKBoolean* links_as_xml_ids, ZEKBaseUnknown* context, Status* status);
  /// Appends one record per body instance; E_FAIL when one of them has no path.
  HRESULT FillBodyValues(const ZEKINOLCaptureVisuFilterAccess_var& filter, int kind, ZEKIUnknownList* objects,
                         Filterings& records);
  /// Appends the geometric elements of the TTRS and of those it is composed of; E_FAIL when the list stays empty.
  static HRESULT GetRGE(ZEKITTRS* ttrs, ZEKListValZEKBaseUnknown_var& elements);

  /// Whether the view belongs to an extraction view, which it then hands out counted.
  static ZEKBoolean CheckExtractionView(ZEKIANXView* view, ZEKIANXExtractionView** extraction_view);
  /// Counted; E_FAIL when it has none.
  static HRESULT GetFirstViewOfExtView(ZEKIANXExtractionView* extraction_view, ZEKIANXView** view);

  /// Hands out, counted, one group that shows the annotation with its associated texts and dimensions, and appends
  /// those to `associated`. E_FAIL when it has none.
  static HRESULT CasAssociatedVisu(ZEKIANXComponent* annotation, ZEK3DBagRep** group,
                                   ZEKListValZEKBaseUnknown_var& associated);
  /// The dimensions of a projected tolerance zone, in a new list. A list passed in is filled too, with E_FAIL.
  static HRESULT GetProjTolZoneDims(ZEKIANXComponent* annotation, ZEKIANXList** dimensions);

  /// Loads the compact model of a graphical-representation container as the component's document, and appends its
  /// typed values and identifier elements by kind of object. The counts are not written.
  HRESULT ExtractAttributes(ZEKHPRContainer* container, const Text& group_name, _SEQUENCE_CORBAAny& group_values,
                            unsigned int&, _SEQUENCE_CORBAAny& annotation_values, unsigned int&,
                            _SEQUENCE_CORBAAny& view_values, unsigned int&, _SEQUENCE_CORBAAny& ttrs_values,
                            unsigned int&, _SEQUENCE_CORBAAny& frame_values, unsigned int&,
                            _SEQUENCE_CORBAAny& capture_values, unsigned int&, Nodes& annotation_ttrs,
                            Nodes& view_annotations, Nodes& frame_datums, Nodes& ttrs_geometries, Nodes& frame_ttrs,
                            Nodes& view_matrices, Nodes& capture_annotations, Nodes& capture_views, Nodes& cameras,
                            Nodes& annotation_groups);

  std::unique_ptr<ZEKANXLightUtil> light_document_;
  std::unique_ptr<ZEKANXLightModelBuilderBase> model_builder_;
  Ref<ZEK3DViewpoint> viewpoint_;
  /// A derived class may do without; what needs it then fails, after a report.
  Ref<ZEKNOLVisuMngr> visu_manager_;

 private:
  // The work on one kind of object, each in the source file of its topic.
  class Collector;
  class DocumentWriter;
  class AnnotationWriter;
  class CaptureWriter;
  class SetWriter;
  class TTRSWriter;

  /// The texts of the geometric paths of one geometric element, which is kept so that its address names no other.
  struct KnownPaths {
    ZEKBaseUnknown_var element;
    Texts paths;
  };

  bool CanWrite() const try {
    ZEK_CALL;
    return light_document_ != nullptr && model_builder_ != nullptr;
  }
  ZEK_BOUNDARY_AS({})
  void CollectObjects(ZEKIANXList* sets, const unsigned int* target_release, CollectedObjects& objects);
  /// The text of the representation at a position from 1; empty when the list has none there.
  Text RepText(const RepList& reps, int position, unsigned int* target_release);
  /// Made on first need; null, with a report, when it cannot be.
  ZEKINOLImportPathIdServices* ImportPathIdServices();
  /// Forgets the paths of all geometric elements, and lets the elements go.
  void CleanRGEandGeomPathIdMap() try {
    ZEK_CALL;
    rge_paths_.clear();
  }
  ZEK_BOUNDARY_AS()
  HRESULT GetBodyPath(IUnknown* body, ZEKRawCollint& ids);
  /// The extraction view that the view belongs to, else the view itself.
  static ZEKIANXView_var OwningView(ZEKIANXView* view);
  static ZEKBoolean IsBodyInfoRequiredForCapture(const ZEKINOLSet_var& set);
  static ZEKBoolean IsShiftTolZoneThumbnailSupportedOnAnnot(const ZEKINOLSet_var& set);

  ZEKBaseUnknown_var import_manager_;
  Ref<ZEKANXResultSetFromW5PrdSetServices> product_set_;
  ZEKINOLImportPathIdServices_var import_path_ids_;
  std::unordered_map<const ZEKBaseUnknown*, KnownPaths> rge_paths_;
  std::vector<unsigned char> scene_graph_bytes_;  ///< reused from one representation to the next
};

/// The generator as it is created, by its name or on the stack.
class ZEK_MODULE_API ZEKANXLightServicesBase : public ZEKANXLightServicesAdapt {
  ZEK_DECLARE_CLASS(ZEKANXLightServicesBase)
  ZEKANXLightServicesBase();
  /// Null: creation by name goes through the dictionary.
  static ZEKBaseUnknown* CreateItself() try {
    ZEK_CALL;
    return nullptr;
  }
  ZEK_BOUNDARY_AS({})

  HRESULT RemoveGP(ZEKRep* rep) override;
  HRESULT CasAnnotationSketch(ZEKIANXView* view, ZEKRep** sketch) override;
  /// E_NOTIMPL for a view that is no extraction view.
  HRESULT ComputeHatchRep(const ZEKBaseUnknown_var& view, const ZEKINOLSet_var& set, ZEKRep*& hatch) override;
};
