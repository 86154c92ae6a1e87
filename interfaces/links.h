// Hyperlinks, URL links and links to other components of the product.
#pragma once

#include "interfaces/records.h"
#include "platform/object/interface.h"

ZEK_HANDLES(ZEKIDOMNode, ZEKILinkableObject, ZEKIPLMComponent, PLMIWkbVirtualObjectDescriptor)
ZEK_HANDLES(ZEKIDMUURLLink, ZEKINOLHyperlink, ZEKINOLHyperlinksManager, ZEKINOLHyperlinksCompExtLinks,
            ZEKINOLHyperlinksSetCompExtLinks, ZEKINOLCaptureCompExtLinks, ZEKINOLGeomCompExtLinks)

class ZEKIDMUURLLink : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIDMUURLLink)
  virtual void AddURL(const ZEKUnicodeString& url) {}
  virtual int Slot17() { return 0; }
  /// A list that the caller deletes, or null.
  virtual ZEKListValZEKUnicodeString* GetURLs() { return nullptr; }
  virtual int GetURLCount() { return 0; }
  virtual void Slot20() {}
  virtual int Slot21() { return 0; }
  virtual ZEKUnicodeString GetName() { return {}; }
  virtual void Slot23() {}
  virtual void Slot24() {}
  /// Counted, or null.
  virtual ZEKILinkableObject* GetLinkableObject() { return nullptr; }
};

class ZEKINOLHyperlink : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKINOLHyperlink)
  /// The plain address, or the alias of the target component.
  virtual ZEKUnicodeString GetTargetName() { return {}; }
  virtual ZEKUnicodeString GetAnchorText() { return {}; }
  ZEK_UNNAMED_SLOTS(18, 19)
  /// False for a plain address.
  virtual bool HasLinkType() { return false; }
  /// S_FALSE unless the address is a plain one.
  virtual HRESULT GetAddress(ZEKUnicodeString& address) { return E_NOTIMPL; }
  /// Counted, or null.
  virtual ZEKBaseUnknown* GetTargetComponent() { return nullptr; }
  virtual bool Slot23() { return false; }
  virtual HRESULT GetLinkType(unsigned int& type) { return E_NOTIMPL; }
};

class ZEKINOLHyperlinksManager : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKINOLHyperlinksManager)
  virtual int Slot16() { return 0; }
  virtual int Slot17() { return 0; }
  ZEK_UNNAMED_SLOTS(18, 19)
  /// Appends.
  virtual HRESULT GetHyperlinks(ZEKVltList<ZEKINOLHyperlink>& hyperlinks) { return E_NOTIMPL; }
  /// E_FAIL when there is none.
  virtual HRESULT GetHiddenText(ZEKUnicodeString& text) { return E_NOTIMPL; }
  ZEK_UNNAMED_SLOTS(22, 23)
};

class ZEKINOLHyperlinksCompExtLinks : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKINOLHyperlinksCompExtLinks)
  /// Appends the records to write into a light document.
  virtual HRESULT GetHyperlinksLightForm(ZEKBaseUnknown* document, ZEKVltList<HyperlinkCompExtLinks>& records) {
    return E_NOTIMPL;
  }
};

class ZEKINOLHyperlinksSetCompExtLinks : public ZEKBaseUnknown {
  ZEK_MODULE_INTERFACE(ZEKINOLHyperlinksSetCompExtLinks, "{C01734F8-95BF-4319-B253-102620E57A0D}")
  /// Reads the records of a `Hyperlinks` element, after those that are there already.
  virtual HRESULT SetHyperlinksLightForm(const ZEKIDOMNode_var& hyperlinks) { return E_NOTIMPL; }
  /// Swaps the records and the hidden text with those that `held` keeps. An empty handle receives a new keeper of what
  /// was there, which leaves no record and no hidden text; the same keeper, handed in again, gives that back and keeps
  /// what came meanwhile. Only an empty handle allocates. E_INVALIDARG for a handle that holds anything else.
  virtual HRESULT ExchangeHyperlinksLightForm(ZEKBaseUnknown_var& held) { return E_NOTIMPL; }
};

class ZEKINOLCaptureCompExtLinks : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKINOLCaptureCompExtLinks)
  /// Appends each link as its XmlId path or its relation id.
  virtual HRESULT GetCompExtLinksLightForm(ZEKBaseUnknown* document, ZEKBoolean as_xml_ids,
                                           ZEKVltList<FilteringInfo>& records, GenerateXmlNOLLightModelStatus* status) {
    return E_NOTIMPL;
  }
  /// Appends.
  virtual HRESULT GetLiveSessionCompExtLinks(ZEKVltList<ComponentFilteringInfo>& records) { return E_NOTIMPL; }
  /// S_FALSE when the set has none.
  virtual HRESULT GetFavoriteContextComponent(ZEKIPLMComponent_var& component,
                                              PLMIWkbVirtualObjectDescriptor_var& descriptor) {
    return E_NOTIMPL;
  }
};

class ZEKINOLGeomCompExtLinks : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKINOLGeomCompExtLinks)
  /// Appends, per link, its XmlId path or relation id and the geometric path inside the component.
  virtual HRESULT GetCompExtLinksLightForm(ZEKBaseUnknown* document, ZEKBoolean as_xml_ids,
                                           ZEKListValZEKUnicodeString& links, ZEKListValZEKUnicodeString& paths) {
    return E_NOTIMPL;
  }
  /// Appends.
  virtual HRESULT GetLiveSessionCompExtLinks(ZEKListValZEKBaseUnknown_var& components) { return E_NOTIMPL; }
};
