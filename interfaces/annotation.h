// What annotations of every kind answer.
//
// Throughout the interfaces, an object handed out through a `T**` is counted and the caller releases it; a list
// argument `List**` is created when it holds none; a `wchar_t**` receives an array that the caller deletes
// (`WideText`), unless the operation says that it is freed (`KernelText`).
#pragma once

#include "interfaces/lists.h"
#include "platform/object/interface.h"

class ZEKPathElement;
ZEK_HANDLES(ZEKIANXSet, ZEKIANXText)
ZEK_HANDLES(ZEKIANX, ZEKIANXSemanticValidity, ZEKPathCollector, ZEKIANXDefaultAnnotation, ZEKINOLDefaultAnnotation,
            ZEKIANXOrderGroup, ZEKINOLConsumable, ZEKINOLComplementaryFeature, ZEKINOLPrincipalFeature,
            ZEKIANXTextContent, ZEKIANXSetTextContent)

/// What sets and lists hold their members by.
ZEK_MARKER_INTERFACE(ZEKIANXComponent)

class ZEKIANX : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIANX)
  ZEK_UNNAMED_SLOTS(16)
  /// The surfaces that the annotation rests on.
  virtual HRESULT GetTTRSList(ZEKITTRSList** list) { return E_NOTIMPL; }
  virtual HRESULT GetSet(ZEKIANXSet** set) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(19)
  /// The hyperlink text.
  virtual HRESULT GetURL(ZEKUnicodeString& text) { return E_NOTIMPL; }
  virtual HRESULT GetURLCount(int* count) { return E_NOTIMPL; }
  /// The index counts from 1.
  virtual HRESULT GetURLAt(int index, wchar_t** url) { return E_NOTIMPL; }
  virtual HRESULT AddURL(const wchar_t* url) { return E_NOTIMPL; }
};

/// Classifies an object. The identifiers handed out are static.
class ZEKIANXSemanticValidity : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIANXSemanticValidity)
  virtual HRESULT GetType(const IID** type) { return E_NOTIMPL; }
  virtual HRESULT GetSuperType(const IID** family) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(18)
  /// The type, the family, then the modifier interfaces, in an array that the caller deletes.
  virtual HRESULT GetValidInterfaces(int* count, const IID*** interfaces) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(20)
  virtual HRESULT GetStatus(int* status) { return E_NOTIMPL; }
};

/// Receives selection paths, and takes a reference to each.
class ZEKPathCollector : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKPathCollector)
  virtual HRESULT Add(ZEKPathElement* path, int flag) { return E_NOTIMPL; }
};

/// An annotation that stands for a whole class of geometry.
class ZEKIANXDefaultAnnotation : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIANXDefaultAnnotation)
  /// Writes 1 for a default annotation; the caller presets the flag.
  virtual HRESULT IsDefaultAnnotation(int* flag) { return E_NOTIMPL; }
  /// 0 the whole geometry; 1 to 3 its primitives of that measurable type.
  virtual HRESULT GetDefaultAnnotationKind(int* kind, int mode = 0) { return E_NOTIMPL; }
  virtual HRESULT GetGeometryPaths(ZEKPathCollector* paths) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(19)
};

class ZEKINOLDefaultAnnotation : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKINOLDefaultAnnotation)
  ZEK_UNNAMED_SLOTS(16)
  virtual HRESULT IsDefaultAnnotation(int* flag) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(18)
  virtual HRESULT GetDefaultAnnotationKind(int* kind, int mode = 0) { return E_NOTIMPL; }
  virtual HRESULT GetGeometryPaths(ZEKPathCollector* paths) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(21, 22, 23, 24, 25, 26)
};

class ZEKIANXOrderGroup : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIANXOrderGroup)
  /// A new list of the members of the annotation's group, in group order.
  virtual HRESULT GetGroupComponents(ZEKIANXList** list, int mode = 1) { return E_NOTIMPL; }
};

class ZEKINOLConsumable : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKINOLConsumable)
  ZEK_UNNAMED_SLOTS(16)
  virtual HRESULT GetConsumable(ZEKBoolean* flag) { return E_NOTIMPL; }
};

class ZEKINOLComplementaryFeature : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKINOLComplementaryFeature)
  virtual HRESULT GetPrincipalFeature(ZEKBaseUnknown_var& feature) { return E_NOTIMPL; }
  virtual bool Slot17() { return false; }
  virtual bool HasPrincipalFeature() { return false; }
};

class ZEKINOLPrincipalFeature : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKINOLPrincipalFeature)
  ZEK_UNNAMED_SLOTS(16)
  virtual HRESULT GetComplementaryFeatures(ZEKListValZEKBaseUnknown_var& features) { return E_NOTIMPL; }
  virtual bool Slot18() { return false; }
  virtual bool Slot19() { return false; }
  virtual bool HasComplementaryFeatures() { return false; }
};

class ZEKIANXTextContent : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIANXTextContent)
  /// The validation string.
  virtual HRESULT GetTextContent(ZEKUnicodeString& text) { return E_NOTIMPL; }
};

class ZEKIANXSetTextContent : public ZEKBaseUnknown {
  ZEK_MODULE_INTERFACE(ZEKIANXSetTextContent, "{C67FBC9A-7BD5-4285-9765-DD942EEBB4E6}")
  virtual HRESULT SetTextContent(const ZEKUnicodeString& text) { return E_NOTIMPL; }
};
