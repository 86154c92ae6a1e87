// A light object points into the product structure by a relation id, which the document of its set resolves, or by
// an XmlId path: the XmlIds from the context down to the target, joined by single blanks.
#pragma once

#include <string_view>

#include "interfaces/records.h"
#include "platform/plm/navigation.h"

/// Converts between the light forms of a link and the live objects. A failure is reported and answers E_UNEXPECTED.
/// Lists and texts are appended to. A "component" is a PLM component, a virtual object descriptor for a path through
/// instances, or the identificator of a component that is not loaded.
class ZEK_MODULE_API ZEKANXCompExtLinksToolbox {
 public:
  /// 1 while `ZEK_NOL_ASSY_COMP_LINKS_TRACES` is set.
  static unsigned char CheckCompExtLinksTraces();

  /// The context of the object's relation ids. Fails without a report when its set belongs to no representation.
  static HRESULT GetRepRefFromLightObj(const ZEKBaseUnknown_var& light_object, ZEKBaseUnknown_var& rep_reference);

  /// The component that a relation points to. Answers S_OK also when none could be chosen.
  static HRESULT GetPLMIdFromRelId(ZEKBaseUnknown* context, unsigned int relation_id, ZEKBaseUnknown_var& component);
  /// The same, but succeeds only with a component.
  static HRESULT GetCompFromRelId(ZEKBaseUnknown* context, unsigned int relation_id, ZEKBaseUnknown_var& component);
  /// One physical id per component on the relation's path.
  static HRESULT GetPathOfPhysicaldFromRelId(ZEKBaseUnknown* context, unsigned int relation_id,
                                             ZEKListValZEKUnicodeString& physical_ids);
  /// When a component on the way has no XmlId, the path becomes empty and `status`, if given, says so; still S_OK.
  static HRESULT GetXmlIdPathFromRelId(ZEKBaseUnknown* document, int relation_id, ZEKUnicodeString& path,
                                       GenerateXmlNOLLightModelStatus* status);

  static HRESULT GetPLMIdFromXmlId(const ZEKUnicodeString& xml_id, ZEKBaseUnknown_var& identificator);
  static HRESULT GetCompFromPLMId(const ZEKBaseUnknown_var& identificator, ZEKBaseUnknown_var& component);
  static HRESULT GetCompFromXmlId(const ZEKUnicodeString& xml_id, ZEKBaseUnknown_var& component);
  /// Splits a path. An empty XmlId is reported and dropped; at the end of the path it is a failure too.
  static HRESULT GetDetailedXmlPathId(const ZEKUnicodeString& path, ZEKListValZEKUnicodeString& xml_ids);
  /// An XmlId that names nothing is reported and passed over. Answers S_OK also when no component could be chosen.
  static HRESULT GetCompFromXmlPathId(const ZEKListValZEKUnicodeString& xml_ids, ZEKBaseUnknown_var& component);

 private:
  static HRESULT GetComponentFromComponentsList(const ZEKListValZEKBaseUnknown_var& path, ZEKBaseUnknown_var& chosen);
  static HRESULT BuildVODFromComp(const ZEKListPtrZEKIPLMComponent& instances, ZEKBaseUnknown_var& descriptor);
  static HRESULT GetObjAlias(const ZEKBaseUnknown_var& object, ZEKUnicodeString& alias);
  static HRESULT DumpObjAlias(const ZEKBaseUnknown_var& object);
};

/// The link traces of one operation: lines on standard error that begin with its name, while the switch is on.
class LinkTrace {
 public:
  /// Without a name it writes nothing.
  constexpr explicit LinkTrace(std::string_view operation = {}) : operation_(operation) {}

  void operator()(std::string_view event, const ZEKUnicodeString& value = {}) const;
  void operator()(std::string_view event, int value) const;

 private:
  std::string_view operation_;
};

/// The component of an XmlId path of any length; empty, after a report, when there is none.
ZEKBaseUnknown_var ComponentOfXmlIdPath(const ZEKUnicodeString& path, LinkTrace trace = LinkTrace());

/// Appends the XmlIds as a path. When one of them is empty there is no path: it empties the text and answers false.
bool AppendXmlIdPath(const ZEKListValZEKUnicodeString& xml_ids, ZEKUnicodeString& path, LinkTrace trace = LinkTrace());
