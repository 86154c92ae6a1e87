// Light sets for tests: from a few hand-written elements, from a document, or from an exact set.
//
//   const auto set = Rebuild({.annotations = Anx(1, TypeCode::kFlatness, "0^0^0^0^0^1;0", "<TTRS>1 </TTRS>"),
//                             .ttrs = Element("TTRS", {.id = 1, .name = "Top"}, "<GeoP>12 3 </GeoP>")});
//   const auto zone = Find<ZEKIANXToleranceZone>(set, "ANX.1");
#pragma once

#include <string>
#include <string_view>

#include "interfaces/light_services.h"
#include "interfaces/set.h"
#include "suite/kernel/light_kernel.h"
#include "suite/kernel/parser.h"
#include "suite/services/lists.h"
#include "suite/services/type_mapping.h"
#include "tests/support/log_capture.h"
#include "tests/support/testing.h"

/// A text as the value of an XML attribute, or as the text of an element.
inline std::string XmlEscaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    const bool special = std::string_view("&<>\"'\t\n\r").find(c) != std::string_view::npos;
    escaped += special ? "&#" + std::to_string(int{c}) + ";" : std::string(1, c);
  }
  return escaped;
}

/// What every element of a light object begins with.
struct ElementHead {
  int id = 1;
  int type = 0;
  /// "<tag>.<id>" when it is empty.
  std::string name = {};
  /// The attribute string, unescaped.
  std::string att = {};
  /// More attributes of the element, as XML: R"(Val="0.1" Ref="1")".
  std::string attributes = {};
  /// More attributes of its `ANXLoc`, as XML: R"(SubType="2")".
  std::string location = {};
  int status = 1;
};

/// The element of a light object: "ANX", "ANXView", "TTRS", "RefFrame", "ANXCG", "ANXCap", "ANXFake", "ANXAttribute" or
/// "AnnotationSet". `children` is XML. Its UUID is "uuid-" and its name.
inline std::string Element(const std::string& tag, const ElementHead& head, const std::string& children = {}) {
  const std::string id = std::to_string(head.id);
  const std::string name = XmlEscaped(head.name.empty() ? tag + "." + id : head.name);
  const std::string att = head.att.empty() ? "" : " Att=\"" + XmlEscaped(head.att) + "\"";
  const bool att_in_id = tag == "ANXView" || tag == "AnnotationSet";
  return "<" + tag + (att_in_id ? "" : att) + " " + head.attributes + "><ANXId Name=\"" + name + "\" Uuid=\"uuid-" +
         name + "\"" + (att_in_id ? att : "") + "/><ANXLoc Type=\"" + std::to_string(head.type) + "\" Id=\"" + id +
         "\" Status=\"" + std::to_string(head.status) + "\" " + head.location + "/>" + children + "</" + tag + ">";
}

/// An annotation named "ANX.<id>".
inline std::string Anx(int id, int type, const std::string& att = " ", const std::string& children = {}) {
  return Element("ANX", {.id = id, .type = type, .att = att}, children);
}

/// The elements of a document by container, as XML.
struct LightDocument {
  std::string set = Element("AnnotationSet", {.name = "Set", .attributes = R"(Standard="ISO" ParentStandard="ISO")"});
  std::string annotations = {};
  std::string views = {};
  std::string ttrs = {};
  std::string frames = {};
  std::string geometries = {};
  std::string captures = {};
  std::string fakes = {};
  std::string attributes = {};

  ZEKUnicodeString Text() const {
    const auto in = [](const std::string& tag, const std::string& xml) {
      return "<" + tag + ">" + xml + "</" + tag + ">";
    };
    return in("Nolvane", set + in("RootANXs", annotations) + in("RootViews", views) + in("RootTTRSs", ttrs) +
                             in("RootRefs", frames) + in("RootCGs", geometries) + in("RootCaps", captures) +
                             in("RootFakes", fakes) + in("RootAttributes", attributes));
  }
};

/// The light set of a document, or `into` filled from it. The model handler of `container`, if any, becomes the set's.
inline ZEKIANXLightSet_var Rebuild(const ZEKUnicodeString& text, ZEKBaseUnknown* container = nullptr,
                                   ZEKIANXLightSet_var into = {}) {
  EXPECT_EQ(ZEKANXLightParserUtil().GenerateLightModelFromBase(text, container, into), S_OK);
  return into;
}
inline ZEKIANXLightSet_var Rebuild(const LightDocument& document, ZEKBaseUnknown* container = nullptr,
                                   ZEKIANXLightSet_var into = {}) {
  return Rebuild(document.Text(), container, into);
}

struct GenerateOptions {
  /// Component links are written only when this is set: as XmlId paths (true) or relation ids (false).
  std::optional<bool> links_as_xml_ids = {};
  /// The document in which relation ids are resolved.
  ZEKBaseUnknown_var context = {};
};

/// The document of exact or light sets, with the technological attributes of the first.
inline ZEKUnicodeString Generate(const ZEKIANXList_var& sets, const GenerateOptions& options = {}) {
  ZEKBaseUnknown_var attributes;
  if (const ZEKINOLTechnoAttributesProvider_var provider{ItemOf(sets, 0)}) provider->GetTechnoAttributes(attributes);
  ZEKBoolean as_xml_ids = options.links_as_xml_ids.value_or(false);
  int version = 0;
  ZEKUnicodeString text;
  EXPECT_EQ(
      CreateComponent<ZEKINOLLightServices>("ZEKANXLightServicesBase")
          ->GenerateXmlNOLLightModel(sets, ZEKANXXMLMode::Text, version, text, nullptr, nullptr, nullptr, nullptr,
                                     options.links_as_xml_ids ? &as_xml_ids : nullptr, options.context, attributes),
      S_OK);
  return text;
}

/// The document of a set whose texts may hold marks that the attribute string cannot hold. The generator may say so in
/// the log, and the log may say nothing else.
template <class Set>
ZEKUnicodeString GenerateBeyondTheFormat(const Set& set) {
  const LogCapture log;
  ZEKUnicodeString text = Generate(ListOf<ZEKIANXList>({ZEKBaseUnknown_var(set)}));
  for (const std::string& line : log.Lines()) {
    EXPECT_NE(line.find(": the attribute string cannot hold the "), std::string::npos) << line;
  }
  return text;
}

/// The same for one set, given by any pointer or handle.
template <class Set>
ZEKUnicodeString Generate(const Set& set, const GenerateOptions& options = {}) {
  return Generate(ListOf<ZEKIANXList>({ZEKBaseUnknown_var(set)}), options);
}

/// The document of the light set that a document gives, read as a host reads a stored one and written as the example
/// writes it.
inline ZEKUnicodeString Rewritten(const ZEKUnicodeString& document) {
  const ZEKBaseUnknown_var set = NewLightSet();
  EXPECT_EQ(CreateComponent<ZEKINOLResultSetServices>("ZEKNOLResultSetServices")
                ->CreateLightSetFromStream(document, nullptr, set),
            S_OK);
  return Generate(set);
}

/// The light set that the document of a set gives.
template <class Set>
ZEKIANXLightSet_var RoundTrip(const Set& set, const GenerateOptions& options = {}) {
  return Rebuild(Generate(set, options));
}

inline std::string LightNameOf(IUnknown* object) {
  ZEKUnicodeString name;
  if (const ZEKIANXLight_var light{object}) light->GetName(name);
  return name.ToUtf8();
}

/// Every object of the set, kind after kind.
inline ZEKLightCollection AllObjectsOf(const ZEKIANXLightSet_var& set) {
  ZEKLightCollection all = *set->GetANXList();
  for (const auto get :
       {&ZEKIANXLightSet::GetViewList, &ZEKIANXLightSet::GetTTRSList, &ZEKIANXLightSet::GetRefFrameList,
        &ZEKIANXLightSet::GetCGList, &ZEKIANXLightSet::GetCaptureList, &ZEKIANXLightSet::GetFakeList,
        &ZEKIANXLightSet::GetAttributeList}) {
    const ZEKLightCollection* kind = nullptr;
    (set.Get()->*get)(&kind);
    all.insert(all.end(), kind->begin(), kind->end());
  }
  return all;
}

/// The first light object of that name, of any kind, as an `Interface`: empty when it does not answer that. A name that
/// no object has fails the test.
template <class Interface = ZEKBaseUnknown>
Var<Interface> Find(const ZEKIANXLightSet_var& set, std::string_view name) {
  for (ZEKBaseUnknown* object : AllObjectsOf(set)) {
    if (LightNameOf(object) == name) return object;
  }
  ADD_FAILURE() << "the set has no object named " << name;
  return {};
}

/// The names of the light objects of a range, such as a collection or `ItemsOf(list)`.
template <class Range>
std::vector<std::string> LightNamesOf(const Range& objects) {
  std::vector<std::string> names;
  // NOLINTNEXTLINE(performance-inefficient-vector-operation): not every range knows its size
  for (const auto& object : objects) names.push_back(LightNameOf(ZEKBaseUnknown_var(object)));
  return names;
}

/// One annotation, with the set that keeps it.
struct LoneAnnotation {
  explicit LoneAnnotation(int type, const std::string& att = " ", const std::string& children = {})
      : set(Rebuild({.annotations = Anx(1, type, att, children)})), object(set->GetANXList()->front()) {}

  template <class Interface>
  Var<Interface> As() const {
    return object;
  }

  ZEKIANXLightSet_var set;
  ZEKBaseUnknown_var object;
};
