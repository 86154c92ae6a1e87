// The generator's value extractor: reads one exact or light object through its interfaces and answers numbers, texts
// and positions. It writes no XML and keeps nothing between calls.
//
// A collection holds the identities of the exported objects of one kind; a position in it counts from 1, and 0 means
// absent. An interface that the object does not answer is no failure unless the operation says so. A null object
// always is, except where "S_OK always" stands. E_UNEXPECTED comes with an assertion.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "interfaces/suite_services.h"
#include "platform/object/interface.h"

class ZEKINOLSet;
struct WrittenTexts;

/// The order groups met during one generation, so that each is asked for its members once. It belongs to one
/// annotation collection.
class ZEK_MODULE_API OrderGroupCache {
 public:
  /// Keeps the positions of a group's members, in group order. A member of two groups stays with the first.
  void Add(const ZEKRawCollint& members);
  /// Appends the members that precede the one at `position`; false when no group holds it.
  bool AppendPredecessors(int position, ZEKRawCollint& positions) const;

 private:
  /// Where a member's group starts in `members_`, and where the member itself stands; `member` is 0 for none.
  struct Place {
    int group = 0;
    int member = 0;
  };

  ZEKRawCollint members_;
  std::vector<Place> places_;  // by position
};

class ZEK_MODULE_API ZEKANXLightModelBuilderBase {
 public:
  ZEKANXLightModelBuilderBase();
  ZEKANXLightModelBuilderBase(const ZEKANXLightModelBuilderBase&) = default;
  ZEKANXLightModelBuilderBase& operator=(const ZEKANXLightModelBuilderBase&) = default;
  virtual ~ZEKANXLightModelBuilderBase();

  // Identity and scalar values. An output without a stated default is left alone when there is nothing to read.

  /// 1 to 4.
  virtual HRESULT ExtractViewType(ZEKBaseUnknown* object, unsigned short& type);
  /// E_NOTIMPL.
  virtual HRESULT ExtractContUUID(ZEKBaseUnknown* object, ZEKUnicodeString& uuid);
  /// The light type code, `TypeCode::kUnknown` for a type that has none. S_OK always.
  HRESULT ExtractType(ZEKBaseUnknown* object, unsigned short& type) const;
  /// 1 or 2 for a dimension; else 0 and S_FALSE.
  HRESULT ExtractSubType(ZEKBaseUnknown* object, unsigned short& subtype) const;
  /// S_OK always.
  HRESULT ExtractStatus(ZEKBaseUnknown* object, unsigned short& status) const;
  /// The result of the identifier services; E_FAIL without them.
  HRESULT ExtractUUID(ZEKBaseUnknown* object, ZEKUnicodeString& uuid) const;
  HRESULT ExtractAlias(ZEKBaseUnknown* object, ZEKUnicodeString& name) const;
  /// The name in the navigation tree.
  HRESULT ExtractNodeName(ZEKBaseUnknown* object, ZEKUnicodeString& name) const;
  /// The width of a tolerance zone, or the distance between a dimension's limits; else 1e-5.
  HRESULT ExtractValue(ZEKBaseUnknown* object, double* value) const;
  HRESULT ExtractVersion(ZEKBaseUnknown* object, int& version) const;
  /// The text content of a light object; S_FALSE for any other.
  HRESULT GetValidationString(ZEKBaseUnknown* object, ZEKUnicodeString& text) const;
  /// 10 + kind for a default annotation, 1 for one that could be; else 0 and E_FAIL.
  HRESULT ExtractDefAnnot(ZEKBaseUnknown* object, int* code) const;
  /// The free state of a dimension, else -1. S_OK always.
  HRESULT ExtractFreeState(ZEKBaseUnknown* object, int& value) const;
  /// 1 for a shifted profile tolerance, 0 for another profile of the form family, else -1.
  HRESULT ExtractUnequallyDisposedTolZone(ZEKBaseUnknown* object, int& value) const;

  // The attribute string and its fields. A field operation answers E_INVALIDARG for a null object.

  /// Replaces the text by the object's attribute string. Datums and their targets name each other by their
  /// positions in `annotations`.
  HRESULT ExtractAttributes(ZEKBaseUnknown* object, const ZEKRawCollPV& annotations, ZEKUnicodeString& text) const;
  /// Replaces the text by one digit, 0 to 3.
  HRESULT ExtractThreadGeomSpec(ZEKBaseUnknown* object, ZEKUnicodeString& text) const;
  /// Replaces the text by a datum target's form and sizes.
  HRESULT ExtractAreaForm(ZEKBaseUnknown* object, ZEKUnicodeString& text) const;
  /// These append one "^" field, or nothing when the object lacks the modifier.
  HRESULT ExtractReciprocity(ZEKBaseUnknown* object, ZEKUnicodeString& text) const;
  HRESULT ExtractStatisticalTolerancing(ZEKBaseUnknown* object, ZEKUnicodeString& text) const;
  HRESULT ExtractAnyCrossSection(ZEKBaseUnknown* object, ZEKUnicodeString& text) const;
  HRESULT ExtractControledRadius(ZEKBaseUnknown* object, ZEKUnicodeString& text) const;
  /// These always append one "^" field.
  HRESULT ExtractIndividualControl(ZEKBaseUnknown* object, ZEKUnicodeString& text) const;
  HRESULT ExtractDatumType(ZEKBaseUnknown* object, ZEKUnicodeString& text) const;
  /// These always append 1, 2, 7 and 10 "@#" fields.
  HRESULT ExtractMaterialCondition(ZEKBaseUnknown* object, ZEKUnicodeString& text) const;
  HRESULT ExtractCompositeTolerance(ZEKBaseUnknown* object, ZEKUnicodeString& text) const;
  HRESULT ExtractProjectedToleranceZone(ZEKBaseUnknown* object, ZEKUnicodeString& text) const;
  HRESULT ExtractShiftedProfileTolerance(ZEKBaseUnknown* object, ZEKUnicodeString& text) const;

  // Related objects as positions. Lists are appended to, and hold only the objects that are exported.

  /// Appends what a special text points to, a blank after each.
  HRESULT ExtractAssociated(ZEKBaseUnknown* object, const ZEKRawCollPV& annotations, ZEKUnicodeString& text) const;
  /// The members before an exact object in its order group, or all members for a light one; 0 for a member that is
  /// not exported. E_FAIL for an object that has no group or is not exported itself.
  HRESULT ExtractGroup(ZEKBaseUnknown* object, const ZEKRawCollPV& annotations, ZEKRawCollint& positions,
                       OrderGroupCache& groups) const;
  /// The object's basic dimensions; one that is not exported is reported.
  HRESULT ExtractBasicDimFromANX(ZEKBaseUnknown* object, const ZEKRawCollPV& annotations,
                                 ZEKRawCollint& positions) const;
  /// What a basic dimension refers to.
  HRESULT ExtractANXFromBasicDim(ZEKBaseUnknown* object, const ZEKRawCollPV& exported, ZEKRawCollint& positions) const;
  /// Whichever of the two above the object has, without reports; E_FAIL for neither.
  HRESULT ExtractPointingANX(ZEKBaseUnknown* object, const ZEKRawCollPV& exported, ZEKRawCollint& positions) const;
  /// The constructed geometries of a datum.
  HRESULT ExtractExtCG(ZEKBaseUnknown* object, const ZEKRawCollPV& geometries, ZEKRawCollint& positions) const;
  /// E_UNEXPECTED for an empty collection.
  HRESULT ExtractComplementaryFeatures(const ZEKBaseUnknown_var& annotation, const ZEKRawCollPV& annotations,
                                       ZEKRawCollint& positions) const;
  /// E_FAIL, the position untouched, when the object has no reference frame.
  HRESULT ExtractRefFrame(ZEKBaseUnknown* object, const ZEKRawCollPV& exported, int* position) const;
  /// These give -1 when the object has no such TTRS, and 0 with E_UNEXPECTED when it is not exported.
  HRESULT ExtractRefPlane(ZEKBaseUnknown* object, const ZEKRawCollPV& ttrs, int& position) const;
  HRESULT ExtractContactFeature(ZEKBaseUnknown* object, const ZEKRawCollPV& ttrs, int& position) const;
  HRESULT ExtractMovableDirection(ZEKBaseUnknown* object, const ZEKRawCollPV& ttrs, int& position) const;
  /// Replaces the text when the frame has an axis system; E_UNEXPECTED when that is not exported.
  HRESULT ExtractAxisSystem(const ZEKBaseUnknown_var& frame, const ZEKRawCollPV& ttrs, ZEKUnicodeString& text) const;

  /// Appends one `ZEKRawCollint` per path, which the caller deletes. E_FAIL without the geometric-path component.
  HRESULT ExtractGeomPathId(ZEKIRGE* rge, ZEKPathElement* set_path, ZEKRawCollPV* paths) const;
  HRESULT ExtractGeomPathId(ZEKPathElement* path, ZEKRawCollint& ids) const;
  /// Appends, per link of the TTRS into another component, its relation id and the path inside that component.
  HRESULT ExtractRelIdAndExtGeomPathId(ZEKITTRS* ttrs, ZEKListValZEKUnicodeString& relation_ids,
                                       ZEKListValZEKUnicodeString& paths) const;

  // Modifiers and failures, as lists of texts.

  /// For a size tolerance, appends the positions of the upper limit's modifiers, then those of the lower limit's.
  /// E_UNEXPECTED for an empty collection.
  HRESULT ExtractISOSizesModifiers(const ZEKBaseUnknown_var& annotation, const ZEKRawCollPV& annotations,
                                   ZEKListValZEKUnicodeString& texts) const;
  /// For a tolerance with indicators, appends five positions, empty where there is no feature: the orientation
  /// plane's datum, angle geometry and angle dimension, then the datums of the intersection and collection planes.
  /// E_UNEXPECTED when both collections are empty.
  HRESULT ExtractAuxiliaryFeatures(const ZEKBaseUnknown_var& annotation, const ZEKRawCollPV& annotations,
                                   const ZEKRawCollPV& geometries, ZEKListValZEKUnicodeString& texts) const;
  /// Replaces the content of two parallel lists.
  HRESULT ExtractFailures(const ZEKBaseUnknown_var& annotation, ZEKListValZEKUnicodeString& descriptions,
                          ZEKListValZEKUnicodeString& criticities) const;

  // Display properties. A flag that the object lacks is 0.

  /// The colour, three values from 0 to 255, is written only for a blanked annotation.
  HRESULT ExtractAnnotBlankingData(ZEKBaseUnknown* object, ZEKBoolean& blanked, int& mode, float* color) const;
  /// E_INVALIDARG, nothing written, for an object without this property.
  HRESULT ExtractParallelOnScreen(ZEKBaseUnknown* object, ZEKBoolean& parallel, ZEKBoolean& zoomable) const;
  HRESULT ExtractProjExt(ZEKBaseUnknown* object, ZEKBoolean& feature, ZEKBoolean& show_frame) const;
  HRESULT ExtractTheoSize(ZEKBaseUnknown* object, ZEKBoolean& feature, ZEKBoolean& torus_feature) const;
  HRESULT ExtractMovable(ZEKBaseUnknown* object, ZEKBoolean& movable) const;
  HRESULT ExtractContact(ZEKBaseUnknown* object, ZEKBoolean& contact) const;
  /// A view has an area when width and length are both above 0.
  HRESULT ExtractReframeArea(ZEKBaseUnknown* object, ZEKBoolean& has_area, double& corner_x, double& corner_y,
                             double& width, double& length) const;
  /// Only a light object whose document held them has them; the flag then becomes "1". E_UNEXPECTED when one of
  /// them is empty.
  HRESULT ExtractRepPositions(ZEKBaseUnknown* object, ZEKUnicodeString& flag, ZEKUnicodeString& first,
                              ZEKUnicodeString& second, ZEKUnicodeString& third, ZEKUnicodeString& fourth) const;
  /// E_NOTIMPL unless the object is a shifted profile tolerance, E_NOINTERFACE for an exact one.
  HRESULT ExtractShifTolZoneThumbnail(ZEKBaseUnknown* object, _SEQUENCE_octet& image) const;
  /// Counted; left alone when there is none.
  HRESULT ExtractSurfaceNormalRep(const ZEKBaseUnknown_var& object, ZEKRep** rep) const;

  // Values of an annotation set.

  /// Appends one `ZEKANXAnnotSetReferenceStd` per reference standard.
  HRESULT ExtractAnnotSetStandards(ZEKBaseUnknown* set, ZEKListValZEKBaseUnknown_var& standards) const;
  /// The representations come counted, also when a later step fails. The four pairs are the filtering scopes 0 to 3;
  /// a text is written only where its flag is set. Without specifications only the last flag is written.
  HRESULT ExtractISODefaultSpec(ZEKBaseUnknown* set, ZEKRep** linear_rep, ZEKRep** angular_rep,
                                ZEKUnicodeString& form_association, ZEKBoolean& filters_all,
                                ZEKUnicodeString& all_filter, ZEKBoolean& filters_form, ZEKUnicodeString& form_filter,
                                ZEKBoolean& filters_orientation, ZEKUnicodeString& orientation_filter,
                                ZEKBoolean& filters_location, ZEKUnicodeString& location_filter,
                                ZEKListValZEKBaseUnknown_var& linear_parameters,
                                ZEKListValZEKBaseUnknown_var& angular_parameters, ZEKBoolean& has_specifications) const;
  HRESULT ExtractShifTolZoneThumbnailImageName(ZEKINOLSet* set, ZEKUnicodeString& name) const;

 private:
  void ReportLostCharacters(ZEKBaseUnknown* object, std::size_t lost, const ZEKUnicodeString& held) const;
  /// Logs each text of the object's attribute string that its readers will read back otherwise.
  void ReportMisreadTexts(ZEKBaseUnknown* object, const ZEKRawCollPV& annotations, const ZEKUnicodeString& text,
                          WrittenTexts& written) const;
  static HRESULT FillListOfIndexForGroup(ZEKBaseUnknown* object, const ZEKRawCollPV& annotations,
                                         ZEKRawCollint& positions);

  ZEKNOLGeomPathIdComponent_var geometric_paths_;
};
