// The classes behind "exact_model.h". Only the suite includes this.
//
// Each object keeps its description. It derives from the interfaces that its whole class answers; those that depend
// on the description are bindings with a condition (`Offer`), so an object carries nothing for what it refuses.
#pragma once

#include <map>
#include <memory>
#include <unordered_map>

#include "interfaces/annotation.h"
#include "interfaces/attribute.h"
#include "interfaces/capture.h"
#include "interfaces/failure.h"
#include "interfaces/geometry.h"
#include "interfaces/interaction.h"
#include "interfaces/links.h"
#include "interfaces/set.h"
#include "interfaces/ttrs.h"
#include "interfaces/view.h"
#include "interfaces/visualisation.h"
#include "platform/object/alias.h"
#include "platform/object/binding.h"
#include "platform/plm/document.h"
#include "platform/plm/knowledge.h"
#include "platform/visu/shown_object.h"
#include "suite/exact/exact_model.h"
#include "suite/services/lists.h"

namespace exact {

/// Appends the linked objects that are still there to a list, which is created when the output holds none.
template <class List>
HRESULT GiveList(const Links& links, List** list) {
  if (list == nullptr) return E_INVALIDARG;
  // Comes before the links are looked at, so an empty set of links still leaves the caller with a
  // list and S_OK.
  if (EnsureList(list) == ListOutput::Failed) return E_FAIL;
  ListFiller filler(*list, Insert::AtEnd);
  // There is no null test here, unlike in `GiveObjects`: leaving out a target that has gone is up
  // to the filler.
  for (const Link& link : links) filler.Add(link.Get());
  return S_OK;
}

/// Appends the linked objects that are still there.
HRESULT GiveObjects(const Links& links, ZEKListValZEKBaseUnknown_var& objects);

/// E_FAIL, the output untouched, when there is no such object.
template <class Interface>
HRESULT GiveObject(const Link& link, Var<Interface>& output) {
  // The conversion goes into a local first, because assigning straight to the output would
  // overwrite the caller's value even when the link leads to nothing.
  const Var<Interface> object(link.Get());
  if (!object) return E_FAIL;
  output = object;
  return S_OK;
}

/// Appends a copy of each, which the receiver deletes.
template <class T>
HRESULT GiveCopies(const std::vector<T>& values, ZEKRawCollPV& copies) {
  for (const T& value : values) AppendCopy(copies, value);
  return S_OK;
}

/// E_FAIL for an empty image.
HRESULT GiveImage(const Image& image, _SEQUENCE_octet& output);
// Appends one new object per hyperlink, in the order of the description, and leaves what the list
// already holds.
HRESULT GiveHyperlinks(const Web& web, ZEKVltList<ZEKINOLHyperlink>& hyperlinks);

/// Registers bindings, each for the objects to which its static `Applies` agrees.
template <class... Bindings>
struct Offer {
  // Registration happens in the constructor, which is why a source file only needs a constant of
  // this type at namespace scope: building it at start-up registers each binding in the order of
  // the template arguments. The object itself holds no data.
  Offer() { (RegisterTie<Bindings>(Condition<Bindings>), ...); }

  template <class Answers>
  static int Condition(ZEKBaseUnknown* object, const IID& /*iid*/) {
    // Neither cast is checked at run time, so a binding may only be registered for objects that
    // really are of its `Class`. The interface id is not needed, since each binding is registered
    // with a condition of its own.
    return Answers::Applies(*static_cast<typename Answers::Class*>(static_cast<ZEKObject*>(object))) ? 1 : 0;
  }
};

/// What every object of a set, and the set itself, has.
class ExactObject : public Implements<ZEKFeature, ZEKILinkableObject> {
  // The set holds its members by counted references, so the way back to it has to be weak. A
  // counted one would form a cycle in which neither side is ever released.
  ZEK_DECLARE_CLASS(ExactObject)
  ZEKDocument* GetDocument() override;

  /// Counted; E_FAIL once the set has ended.
  template <class Interface>
  HRESULT GiveSet(Interface** output) const {
    return GiveInterface(set.Get(), output);
  }

  // Has to be filled in before the object can find its set or its document; both `GiveSet` and
  // `GetDocument` start from it.
  Weak<> set;
  Text uuid;
};

template <class Description>
class Named : public Implements<ExactObject, ZEKIAlias, ZEKINavigateObject> {
 public:
  // Writes into the description itself, so the new name is also what the other getters based on
  // `description.name` return from then on.
  void SetAlias(const Text& name) override { description.name = name; }
  Text GetAlias() override { return description.name; }
  // Each call allocates a new list with the one name. The object keeps no pointer to it, so the
  // caller has to dispose of it.
  ZEKListValZEKUnicodeString* GetNames() override { return new ZEKListValZEKUnicodeString{description.name}; }

  Description description;
};

/// An object with URLs and hyperlinks, which lists can hold.
template <class Description>
class Component : public Implements<Named<Description>, ZEKIANXComponent, ZEKIDMUURLLink, ZEKINOLHyperlinksManager,
                                    ZEKINOLHyperlinksCompExtLinks> {
 public:
  using Named<Description>::description;

  // Appends without looking for duplicates: adding the same URL twice makes the count go up by 2.
  void AddURL(const Text& url) override { description.web.urls.push_back(url); }
  // A new copy on each call, so changing it does not change the description, and a later `AddURL`
  // does not show in it.
  ZEKListValZEKUnicodeString* GetURLs() override { return new ZEKListValZEKUnicodeString(description.web.urls); }
  int GetURLCount() override { return static_cast<int>(description.web.urls.size()); }
  Text GetName() override { return description.name; }
  // `Detach` gives up the counted reference without releasing it, so it passes to the caller, who
  // must release it.
  ZEKILinkableObject* GetLinkableObject() override { return Ref<ZEKILinkableObject>(this).Detach(); }

  HRESULT GetHyperlinks(ZEKVltList<ZEKINOLHyperlink>& hyperlinks) override {
    return GiveHyperlinks(description.web, hyperlinks);
  }
  HRESULT GetHiddenText(Text& text) override {
    // No hidden text is reported as a failure, not as an empty text with S_OK.
    return description.web.hidden_text.IsEmpty() ? E_FAIL : Give(description.web.hidden_text, &text);
  }
  HRESULT GetHyperlinksLightForm(ZEKBaseUnknown* /*document*/, ZEKVltList<HyperlinkCompExtLinks>& records) override {
    for (const Hyperlink& link : description.web.hyperlinks) {
      // The address is passed on whatever the link type is. The hyperlink objects from
      // `GetHyperlinks` differ: they hold it back for a link that is not a plain address.
      records.push_back(Make<HyperlinkCompExtLinks>(link.anchor_text, link.address, link.type));
    }
    return S_OK;
  }
};

/// A component with a representation.
template <class Description>
class Shown : public Implements<Component<Description>, ZEKI3DGeoVisu> {
 public:
  ZEKRep* GetRep() override { return this->description.rep; }
};

/// The type or the family of a code, or `ZEKIANX` for both when the mapping does not know the code.
ZEKANXTypeMappingToolbox::Mapping MappingOf(TypeCode::Value code);
/// The type, the family and the modifier interfaces that the object answers, in an array that the caller deletes.
HRESULT GiveValidInterfaces(ZEKBaseUnknown* object, TypeCode::Value code, int* count, const IID*** interfaces);

/// A shown component with a type code and a status.
template <class Description>
class Classified : public Implements<Shown<Description>, ZEKIANXSemanticValidity> {
 public:
  // Type and family are looked up from the code on each call and not stored, so they follow
  // `description.type` if that changes.
  HRESULT GetType(const IID** type) override { return Give(MappingOf(this->description.type).type, type); }
  HRESULT GetSuperType(const IID** family) override { return Give(MappingOf(this->description.type).family, family); }
  HRESULT GetValidInterfaces(int* count, const IID*** interfaces) override {
    return GiveValidInterfaces(this->GetImpl(), this->description.type, count, interfaces);
  }
  HRESULT GetStatus(int* status) override { return Give(this->description.status, status); }

  /// Whether the interface is the object's type or family.
  template <class Interface>
  bool Is() const {
    const auto mapping = MappingOf(this->description.type);
    // Compares the ids by value, not by address. With an unknown code both sides of the mapping
    // are `ZEKIANX`, so the answer is true for that interface and false for those with another id.
    return *mapping.type == Interface::kIID || *mapping.family == Interface::kIID;
  }

  Links basic_dimensions;  ///< those that refer to it
};

/// The binding of a type or family interface.
template <class Interface, class Class>
struct OfType : Tie<Interface, Class> {
  // Makes an interface available on some objects of a class only. For a code that maps to type T
  // and family F, the bindings for T and F apply and those for other interfaces do not.
  static bool Applies(const Class& object) { return object.template Is<Interface>(); }
};

// Interfaces listed here are answered whatever the type code is. What depends on the code or on
// the kind of values comes from bindings, which can read the description through `ValuesIf` and
// `Is`.
class ExactAnnotation
    : public Implements<Classified<Annotation>, ZEKIANX, ZEKIANXOrderGroup, ZEKIANXVisuSource,
                        ZEKINOLAnnotationTextProperties, ZEKINOLParallelOnScreen, ZEKI3QRFailurePublisher,
                        ZEKINOLPrincipalFeature, ZEKINOLComplementaryFeature> {
  ZEK_DECLARE_CLASS(ExactAnnotation)

  /// The values when they are of that kind, else null.
  template <class Values>
  const Values* ValuesIf() const {
    // Points into the description, so it holds only until the values are replaced or the
    // annotation goes.
    return std::get_if<Values>(&description.values);
  }

  HRESULT GetTTRSList(ZEKITTRSList** list) override { return GiveList(description.ttrs, list); }
  HRESULT GetSet(ZEKIANXSet** output) override { return GiveSet(output); }
  // The text given here is the hidden text, while `GetURLCount` counts the entries of the URL
  // list. With two URLs and no hidden text, this is E_FAIL and the count is 2.
  HRESULT GetURL(Text& text) override { return GetHiddenText(text); }
  HRESULT GetURLCount(int* count) override { return Give(description.web.urls.size(), count); }
  HRESULT GetURLAt(int index, wchar_t** url) override;
  HRESULT GetGroupComponents(ZEKIANXList** list, int /*mode*/) override {
    // A missing group is a failure and creates no list, whereas a group without entries gives an
    // empty list and S_OK.
    return order_group ? GiveList(*order_group, list) : E_FAIL;
  }
  ZEKRep* GetAlternativeTextRep() override { return description.display.alternative_text_rep; }
  ZEKRep* Get2DRep() override { return description.display.rep_2d; }
  HRESULT GetBlankingMode(int& mode) override;
  HRESULT GetIsParallel(ZEKBoolean& flag) override { return Give(description.display.parallel_on_screen, &flag); }
  HRESULT GetIsZoomable(ZEKBoolean& flag) override { return Give(description.display.zoomable, &flag); }
  HRESULT GetFailureComponents(ZEKListValZEKI3VKFailureComponent_var& failures) override;
  HRESULT GetComplementaryFeatures(ZEKListValZEKBaseUnknown_var& features) override {
    return GiveObjects(description.complementary_features, features);
  }
  // Counts links without following them, so it can be true although `GetComplementaryFeatures`
  // appends nothing because the targets have gone. `HasPrincipalFeature` does follow its link.
  bool HasComplementaryFeatures() override { return !description.complementary_features.empty(); }
  HRESULT GetPrincipalFeature(ZEKBaseUnknown_var& feature) override { return Give(principal_feature.Get(), &feature); }
  bool HasPrincipalFeature() override { return principal_feature.Get() != nullptr; }

  // Shared and constant: annotations of one group can point to the same list, and none can alter
  // it for the others through this pointer. Null stands for no group.
  std::shared_ptr<const Links> order_group;
  Links targets;  ///< of a datum
  Link principal_feature;
};

// The type code is available in two forms: `GetGeometryType` gives it as stored, and
// `GetGeometryTypeChecked` passes it through a conversion service and can fail when that service
// cannot be created.
class ExactGeometry : public Implements<Classified<Geometry>, ZEKIANXGeometry, ZEKINOLGeometry> {
  ZEK_DECLARE_CLASS(ExactGeometry)
  HRESULT GetTTRSList(ZEKITTRSList** list) override { return GiveList(description.ttrs, list); }
  HRESULT GetRepresentedTTRSList(ZEKITTRSList** list) override { return GiveList(description.represented_ttrs, list); }
  // The same value as `GetStatus`, offered under the name that the geometry interface uses.
  HRESULT GetValidityValue(int* status) override { return GetStatus(status); }
  HRESULT GetGeometryType(unsigned int* type) override { return Give(description.type, type); }
  HRESULT GetGeometryTypeChecked(unsigned int* type) override;
  HRESULT GetSet(ZEKIANXSet** output) override { return GiveSet(output); }
};

class ExactElement : public Object<ZEKIRGE> {
  ZEK_DECLARE_CLASS(ExactElement)
  /// The constructed geometry; an element on a face of the part stands for that face itself.
  HRESULT GetGeometry(ZEKBaseUnknown_var& geometry) override;

  // Its `geometry` link decides what `GetGeometry` returns, and its `paths` are what the owning
  // TTRS collects.
  Element description;
};

// Either a composite, which refers to other TTRSs through `description.parts`, or a simple one
// with elements of its own. `GetComponents` gives one kind or the other, while
// `GetGeometricPathIds` goes down through the parts and also takes the elements at each level.
class ExactTtrs : public Implements<Named<Ttrs>, ZEKITTRS, ZEKINOLTTRS, ZEKINOLGeomCompExtLinks> {
  ZEK_DECLARE_CLASS(ExactTtrs)
  int IsComposite() override { return description.parts.empty() ? 0 : 1; }
  HRESULT GetComponents(ZEKListValZEKBaseUnknown_var& components) override;
  HRESULT GetGeometricPathIds(ZEKRawCollPV& paths) override;
  /// An exact TTRS holds relation ids only.
  HRESULT GetCompExtLinksLightForm(ZEKBaseUnknown* document, ZEKBoolean as_xml_ids, ZEKListValZEKUnicodeString& links,
                                   ZEKListValZEKUnicodeString& paths) override;

  // Counted references, so the elements live at least as long as the TTRS. `GetGeometricPathIds`
  // reads them without a null test, so no entry may be empty.
  std::vector<Ref<ExactElement>> elements;
};

class ExactView : public Implements<Shown<View>, ZEKIANXView, ZEKINOLClippingView, ZEKINOLThumbnail> {
  ZEK_DECLARE_CLASS(ExactView)
  HRESULT GetSet(ZEKIANXSet** output) override { return GiveSet(output); }
  HRESULT GetComponents(ZEKIANXList** list) override;
  HRESULT GetViewPlane(ZEKMathPlane** plane) override;
  HRESULT GetViewType(int* type) override { return Give(description.type, type); }
  HRESULT GetClippingData(ZEKBoolean& circular, ZEKRawCollPV& points, double& radius, ZEKMathPlane& plane) override;
  HRESULT GetImage(_SEQUENCE_octet& image, int number) override {
    // A view has one image, and its number is 1. A wrong number is E_INVALIDARG, while the right
    // number without an image is E_FAIL, so a caller can tell the two apart.
    return number == 1 ? GiveImage(description.thumbnail, image) : E_INVALIDARG;
  }

  Link extraction_view;  ///< the first section that lists it
};

// Most answers come straight from the description. The geometry and body lists and the cut flags
// are members of the capture instead, and have to be filled in separately.
class ExactCapture : public Implements<Shown<Capture>, ZEKIANXCapture, ZEKINOLCapture, ZEKINOLCaptureCameraInternal,
                                       ZEKINOLCaptureVisuFilterAccess, ZEKINOLCaptureCompExtLinks, ZEKIANXVisuSource,
                                       ZEKINOLThumbnail> {
  ZEK_DECLARE_CLASS(ExactCapture)
  HRESULT GetSet(ZEKIANXSet** output) override { return GiveSet(output); }
  // Two interfaces ask for the set under one method name, so the type of the output pointer
  // selects the overload and with it the interface that is handed out.
  HRESULT GetSet(ZEKINOLSet** output) override { return GiveSet(output); }
  HRESULT GetComponents(ZEKIANXList** list) override { return GiveList(description.annotations, list); }
  HRESULT GetViews(ZEKIANXViewList** list) override { return GiveList(description.views, list); }
  HRESULT GetCaptures(ZEKIANXCaptureList** list) override { return GiveList(description.captures, list); }
  HRESULT GetActiveView(ZEKIANXView** view) override { return GiveInterface(description.active_view.Get(), view); }
  HRESULT GetActiveViewState(ZEKBoolean* flag) override { return Give(description.active_view_state, flag); }
  HRESULT GetClippingPlaneFlag(ZEKBoolean* flag) override { return Give(description.clipping_plane, flag); }
  HRESULT GetCamera(ZEKI3DCamera** camera) override { return GiveCamera(false, camera); }
  // Shares `GiveCamera` with `GetCamera`; only the flag differs.
  HRESULT GetCameraOtherThanReal(ZEKI3DCamera** camera) override { return GiveCamera(true, camera); }
  HRESULT GetObjectList(ZEKIUnknownList** list) override { return GiveList(geometries, list); }
  HRESULT GetVisibleBodyInstances(ZEKIUnknownList** list) override { return GiveList(visible_bodies, list); }
  HRESULT GetHiddenBodyInstances(ZEKIUnknownList** list) override { return GiveList(hidden_bodies, list); }
  HRESULT GetText(wchar_t** text) override;
  HRESULT GetViewMode(int* mode) override {
    // The mode is optional, and its absence is E_FAIL with the output left alone, so that no real
    // mode has to serve as a marker for it.
    return description.view_mode ? Give(*description.view_mode, mode) : E_FAIL;
  }
  HRESULT HasManagementModes(ZEKBoolean* flag) override { return Give(description.has_management_modes, flag); }
  HRESULT GetInstanceManagement(unsigned int* value) override { return Give(description.instance_management, value); }
  HRESULT GetRepManagement(unsigned int* value) override { return Give(description.rep_management, value); }
  HRESULT GetFavoriteContextManagement(unsigned int* value) override {
    return Give(description.favorite_context_management, value);
  }

  // Returns the mode of the internal camera, not just 0 or 1. 0 means that there is no such camera
  // or that its mode is 0.
  int IsDefined() override { return description.internal_camera ? description.internal_camera->mode : 0; }
  // This and the three getters below cannot report a failure. Without an internal camera they
  // return the values of a default `InternalCamera`, so `IsDefined` should be asked first.
  ZEKMathPoint GetOrigin() override { return Internal().origin; }
  ZEKMathPoint GetTarget() override { return Internal().target; }
  ZEKMathDirection GetSightDirection() override { return ZEKMathDirection(Internal().sight); }
  ZEKMathDirection GetUpDirection() override { return ZEKMathDirection(Internal().up); }

  HRESULT GetCutFlag(IUnknown* object, int& cut) override;
  /// An exact capture holds relation ids only.
  HRESULT GetCompExtLinksLightForm(ZEKBaseUnknown* document, ZEKBoolean as_xml_ids, ZEKVltList<FilteringInfo>& records,
                                   GenerateXmlNOLLightModelStatus* status) override;
  ZEKRep* GetAlternativeTextRep() override { return description.alternative_text_rep; }
  HRESULT GetImage(_SEQUENCE_octet& image, int number) override {
    return number == 1 ? GiveImage(description.thumbnail, image) : E_INVALIDARG;
  }

  Links geometries, visible_bodies, hidden_bodies;
  // The keys are plain addresses that serve to recognise an object. They keep nothing alive, and
  // an entry has a meaning only while its object exists.
  std::unordered_map<const ZEKBaseUnknown*, int> cut_flags;

 private:
  HRESULT GiveCamera(bool equivalent, ZEKI3DCamera** camera) const;
  // Returns a copy, because the fallback is a temporary to which no reference could be handed out.
  InternalCamera Internal() const { return description.internal_camera.value_or(InternalCamera{}); }
};

// Adds no data and no behaviour to `ExactCapture`, only a class identity of its own.
class ZEKANXCaptureW4 : public ExactCapture {
  ZEK_DECLARE_CLASS(ZEKANXCaptureW4)
};

// Serves two families of callers from one description: those that use the attribute as a component
// of the set, and those that use it as a node provider, where `GetAttributeObject` names the
// attribute itself as the object behind the node.
class ExactAttribute : public Implements<Named<Attribute>, ZEKIANXComponent, ZEKIANXAttribute,
                                         ZEKITechnoAttributeProvider, ZEKIParmPublisher> {
  ZEK_DECLARE_CLASS(ExactAttribute)
  HRESULT GetCategory(unsigned int* category) override { return Give(description.category, category); }
  HRESULT GetTTRSList(ZEKITTRSList** list) override { return GiveList(description.ttrs, list); }
  HRESULT GetSet(ZEKIANXSet** output) override { return GiveSet(output); }

  // Accepts any container and ignores it, since the attribute answers from its description.
  HRESULT BindContainer(const ZEKICompoundContainer_var& /*container*/) override { return S_OK; }
  bool IsValid() override { return description.valid; }
  bool IsAttribute() override { return true; }
  // Same value as the overload above; this one fills a reference to the enumeration instead of an
  // integer.
  HRESULT GetCategory(ZEKTTRSAttributeCategory& category) override { return Give(description.category, &category); }
  HRESULT GetAttributeType(int& type) override { return Give(description.type, &type); }
  HRESULT GetAttributeName(Text& name) override { return Give(description.name, &name); }
  HRESULT FillNode(ZEKTANodeFactory* factory, ZEKTANode* node) override;
  HRESULT ComputeChildren(ZEKTAFilter* filter, ZEKTANodeFactory* factory, ZEKTANode* node) override;
  HRESULT GetAttributeObject(ZEKBaseUnknown_var& object) override { return Give(GetImpl(), &object); }
  Text GetParmPath() const override { return description.name; }

  Links children;
  ZEKListValZEKBaseUnknown_var selections;  ///< a `ZEKPathElement` per path
};

/// Its description keeps the set's own values; the objects that it described have moved out of it.
class ZEKANXSet : public Implements<Component<Set>, ZEKINOLSet, ZEKIANXSet, ZEKINOLSemanticStandards,
                                    ZEKINOLTechnoAttributesProvider, ZEKINOLSetVisuManagement, ZEKINOLThumbnail,
                                    ZEKISpecObject, ZEKIBuildPath> {
  ZEK_DECLARE_CLASS(ZEKANXSet)
  HRESULT GetComponents(ZEKIANXList** list) override { return GiveList(components, list); }
  // The mode makes no difference. The overloads with a mode for geometries, TTRSs, views and
  // captures give the same objects as well.
  HRESULT GetComponents(ZEKIANXList** list, int /*mode*/) override { return GetComponents(list); }
  HRESULT GetGeometries(ZEKIANXGeometryList** list) override { return GiveList(geometries, list); }
  HRESULT GetGeometries(ZEKIANXGeometryList** list, int /*mode*/) override { return GetGeometries(list); }
  // Reads `components`, like `GetComponents`, so an attribute has to be among those links to be
  // found here.
  HRESULT GetAttributes(ZEKIANXAttributeList** list) override { return GiveList(components, list); }
  HRESULT GetTTRSList(ZEKITTRSList** list) override { return GiveList(ttrs, list); }
  HRESULT GetTTRSList(ZEKITTRSList** list, int /*mode*/) override { return GetTTRSList(list); }
  HRESULT GetViews(ZEKIANXViewList** list) override { return GiveList(views, list); }
  HRESULT GetViews(ZEKIANXViewList** list, int /*mode*/) override { return GetViews(list); }
  HRESULT GetExtractionViews(ZEKIANXViewList** list) override;
  HRESULT GetCaptures(ZEKIANXCaptureList** list) override { return GiveList(captures, list); }
  HRESULT GetCaptures(ZEKINOLCaptureList** list, int /*mode*/) override { return GiveList(captures, list); }

  HRESULT GetStandard(wchar_t** standard) override;
  HRESULT GetParentStandard(wchar_t** standard) override;
  HRESULT GetReferenceStandards(ZEKListValZEKUnicodeString& texts) override;
  HRESULT GetContextType(int& type) override { return Give(description.context_type, &type); }
  HRESULT GetSpecificationType(int* type) override { return Give(description.specification_type, type); }
  HRESULT GetShiftTolZoneThumbnailImageName(Text& name) override {
    return Give(description.shifted_zone_image_name, &name);
  }
  HRESULT GetUncutSupport(ZEKBoolean& flag) override { return Give(description.uncut_support, &flag); }
  HRESULT GetBodyInfoFlagA(ZEKBoolean* flag) override { return Give(description.body_info_flag_a, flag); }
  HRESULT GetBodyInfoFlagB(ZEKBoolean* flag) override { return Give(description.body_info_flag_b, flag); }
  ZEKBoolean GetFlagAt49() override { return description.up_to_date ? 1 : 0; }

  HRESULT GetTechnoAttributes(ZEKBaseUnknown_var& root) override;
  /// Its representations are always built, so the set has nothing to prepare.
  HRESULT SetVisuState(int /*state*/, int /*mode*/) override { return S_OK; }
  HRESULT GetImage(_SEQUENCE_octet& image, int number) override;
  HRESULT BuildPath(const ZEKPathElement* context, ZEKPathElement** path) override;
  // Ends the search that a member starts: `ExactObject::GetDocument` goes by way of the set, and
  // the set answers from its own pointer instead of looking further.
  ZEKDocument* GetDocument() override { return document.Get(); }

  /// The node of the annotated product that a path leads to, made on first use.
  ZEKShownObject& NodeAt(const Path& path);

  // These counted references are what makes the set own its objects. The link lists and `by_key`
  // below only refer to objects, so an object has to be entered here to stay alive.
  std::vector<Ref<ExactObject>> members;
  // Holds plain pointers, so an entry must not outlive the object it names; looking up a stale one
  // would give a dangling pointer.
  std::unordered_map<Text, ExactObject*> by_key;
  Links components, ttrs, geometries, views, captures, top_attributes;
  // Weak, so the set does not keep this document alive. A document that should live as long as the
  // set goes into `own_document`, which is counted.
  Weak<ZEKDocument> document;
  Ref<ZEKDocument> own_document;

 private:
  // Made together with the set, so that `BuildPath` and `NodeAt` have a root from the start.
  Ref<ZEKShownObject> product_ = Make<ZEKShownObject>();
  // The key is the parent node with the id below it, because the same id can occur under several
  // parents and stands for a different node each time.
  std::map<std::pair<const ZEKShownObject*, int>, ZEKShownObject*> nodes_;
};

}  // namespace exact
