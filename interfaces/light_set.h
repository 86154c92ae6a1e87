// Light sets, and the containers and handlers that keep them.
#pragma once

#include "interfaces/light_object.h"
#include "platform/object/interface.h"

ZEK_HANDLES(ZEKIANXLightAnnotation, ZEKIANXLightView, ZEKIANXLightTTRS, ZEKIANXLightCapture)
ZEK_HANDLES(ZEKIANXLightModelHandler, ZEKIANXLightSet, ZEKIANXLightObjectResolver, ZEKIANXLightBasicFactory)

/// The anchor by which a PLM representation keeps its light set.
class ZEKIANXLightModelHandler : public ZEKBaseUnknown {
  ZEK_MODULE_INTERFACE(ZEKIANXLightModelHandler, "{521F72BF-CF73-4052-AB99-C4D8AD97ED7C}")
  /// Keeps a reference; null lets the set go.
  virtual HRESULT SetLightSet(IUnknown* set) { return E_NOTIMPL; }
  virtual HRESULT GetLightSet(IUnknown** set) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(18, 19)
  virtual HRESULT Slot20(void* first, void* second) { return E_NOTIMPL; }
};

class ZEKIANXLightSet : public ZEKBaseUnknown {
  ZEK_MODULE_INTERFACE(ZEKIANXLightSet, "{66664499-6EA0-41CF-9582-10E11DE95351}")
  ZEK_UNNAMED_SLOTS(16)
  virtual HRESULT GetParentStandard(wchar_t** standard) { return E_NOTIMPL; }
  virtual HRESULT GetStandard(wchar_t** standard) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(19, 20, 21)
  virtual HRESULT GetTTRSList(const ZEKLightCollection** ttrs) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(23, 24)
  virtual HRESULT GetRefFrameList(const ZEKLightCollection** frames) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(26, 27)
  virtual HRESULT GetCaptureList(const ZEKLightCollection** captures) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(29, 30)
  virtual HRESULT GetCGList(const ZEKLightCollection** geometries) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(32, 33)
  virtual HRESULT GetFakeList(const ZEKLightCollection** fakes) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(35)
  virtual HRESULT GetAttributeList(const ZEKLightCollection** attributes) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(37, 38, 39)
  /// The root of the attribute tree.
  virtual HRESULT GetTechnoAttributes(ZEKBaseUnknown_var& root) { return E_NOTIMPL; }
  /// The object that holds the set's graphical representations.
  virtual ZEKBaseUnknown_var GetHPRDocument() { return {}; }
  ZEK_UNNAMED_SLOTS(42)
  virtual const ZEKLightCollection* GetANXList() { return nullptr; }
  ZEK_UNNAMED_SLOTS(44, 45)
  virtual HRESULT GetViewList(const ZEKLightCollection** views) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(47)
  virtual HRESULT GetLightModelHandler(ZEKIANXLightModelHandler** handler) { return E_NOTIMPL; }
  /// The product object that the set annotates.
  virtual HRESULT GetObjectAt49(IUnknown** product) { return E_NOTIMPL; }
  /// The set does not keep the handler alive.
  virtual HRESULT SetLightModelHandler(ZEKIANXLightModelHandler* handler) { return E_NOTIMPL; }
  virtual HRESULT GetValueAt51() { return E_NOTIMPL; }
  virtual HRESULT CallAt52() { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(53)
  virtual HRESULT GetAttributes(wchar_t** attribute_string) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(55, 56, 57, 58)
  /// Fails when the favourite context is not held as a relation id.
  virtual HRESULT GetFavoriteContextRelId(int& relation_id) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(60)
  /// Fails when it is not held as an XmlId path.
  virtual HRESULT GetFavoriteContextId(ZEKUnicodeString& xml_id_path) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(62)
  /// `ZEKANXAnnotSetReferenceStd` objects.
  virtual HRESULT GetReferenceStandards(ZEKListValZEKBaseUnknown_var& standards) { return E_NOTIMPL; }
  virtual HRESULT GetContextType(int* type) { return E_NOTIMPL; }
  virtual HRESULT SetContextType(int type) { return E_NOTIMPL; }
  virtual HRESULT GetSpecificationType(int* type) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(67, 68)
  virtual HRESULT GetShiftTolZoneThumbnailImageName(ZEKUnicodeString& name) { return E_NOTIMPL; }
  virtual HRESULT GetValueAt70() { return E_NOTIMPL; }
  virtual HRESULT GetUncutSupport(ZEKBoolean& flag) { return E_NOTIMPL; }
  /// How many documents the set has held, the first read of one counting 1: each read that succeeds, and each
  /// emptying, counts one more; a read that fails leaves the count. Whoever keeps something for the set's document
  /// keeps the count beside it, and so knows when that document has gone.
  virtual HRESULT GetDocumentCount(unsigned int* count) { return E_NOTIMPL; }
};

/// The collections of a light set, each numbered on its own.
enum class ZEKLightCollectionKind { Annotation, View, Capture, TTRS, Frame, Attribute };

/// Answered by light sets.
class ZEKIANXLightObjectResolver : public IUnknown {
  ZEK_INTERFACE(ZEKIANXLightObjectResolver, "{9A4E2E13-5BB2-427C-BCAA-4487ABF7FD1E}")
  /// In constant time; E_FAIL when the id names nothing.
  virtual HRESULT GetObjectById(int id, ZEKLightKind kind, IUnknown** object) { return E_NOTIMPL; }
  /// An object of the collection whose index it is, whoever gave it, in constant time; E_FAIL when none has it.
  virtual HRESULT GetObjectByIndex(ZEKLightCollectionKind kind, int index, IUnknown** object) { return E_NOTIMPL; }
  /// S_OK when an object of the set has the UUID, whoever gave it, and S_FALSE when none has; in constant time. A
  /// set may answer S_OK for a UUID that none has, but never S_FALSE for one that some object has.
  virtual HRESULT HoldsUUId(const ZEKUnicodeString& uuid) { return E_NOTIMPL; }
};

/// Answered by light containers. A new object is empty, and stands last of its kind in the set.
class ZEKIANXLightBasicFactory : public IUnknown {
  ZEK_INTERFACE(ZEKIANXLightBasicFactory, "{97F1758A-EC9C-442E-96EA-9166466416FC}")
  virtual HRESULT CreateANX(ZEKIANXLightAnnotation** annotation, ZEKIANXLightSet* set) { return E_NOTIMPL; }
  /// The set that the container's model handler keeps, made when there is none.
  virtual HRESULT GetLightSet(IUnknown** set, IUnknown* container) { return E_NOTIMPL; }
  virtual HRESULT CreateView(ZEKIANXLightView** view, ZEKIANXLightSet* set) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(6)
  virtual HRESULT CreateTTRS(ZEKIANXLightTTRS** ttrs, ZEKIANXLightSet* set) { return E_NOTIMPL; }
  virtual HRESULT CreateCapture(ZEKIANXLightCapture** capture, ZEKIANXLightSet* set) { return E_NOTIMPL; }
  /// Takes an object that the factory made, and that is still the last of its kind, out of the set again, as though
  /// it had never been made: for a creation that failed. It cannot fail. E_FAIL, with nothing done, for any other.
  virtual HRESULT TakeBackCreated(IUnknown* object, ZEKIANXLightSet* set) { return E_NOTIMPL; }
};
