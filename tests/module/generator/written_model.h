// Running the generator in tests, and reading what it wrote.
//
//   const WrittenModel model(exact::Build({.views = {{.name = "Front"}}}));
//   EXPECT_EQ(model["RootViews/ANXView/ANXId@Name"], "Front");
#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "interfaces/set.h"
#include "interfaces/visualisation.h"
#include "module/generator/light_services.h"
#include "platform/foundation/base64.h"
#include "platform/object/alias.h"
#include "platform/plm/document.h"
#include "platform/visu/path.h"
#include "platform/visu/scene_graph.h"
#include "platform/xml/reader.h"
#include "suite/exact/exact_model.h"
#include "suite/services/lists.h"
#include "tests/support/testing.h"

/// The arguments and outputs of one generation. The outputs start with values that no run gives.
struct Generation {
  ZEKANXXMLMode mode = ZEKANXXMLMode::Text;
  std::optional<unsigned int> release;
  std::optional<ZEKBoolean> links_as_xml_ids;
  ZEKBaseUnknown_var context, attributes;

  int version = -1;
  ZEKUnicodeString text = "untouched";
  std::optional<std::string> bytes;
  int length = -1;
  GenerateXmlNOLLightModelStatus status = GenerateXmlNOLLightModelStatus::EmptyComponentXmlId;

  HRESULT Run(ZEKANXLightServicesAdapt& generator, std::initializer_list<ZEKBaseUnknown_var> sets) {
    char* buffer = nullptr;
    int size = 0;
    const HRESULT result = generator.GenerateXmlNOLLightModel(
        ListOf<ZEKIANXList>(sets), mode, version, text, &buffer, &length, &size, release ? &*release : nullptr,
        links_as_xml_ids ? &*links_as_xml_ids : nullptr, context, attributes, &status);
    if (buffer != nullptr) bytes.emplace(buffer, size);
    delete[] buffer;
    return result;
  }
  HRESULT Run(std::initializer_list<ZEKBaseUnknown_var> sets) {
    ZEKANXLightServicesBase generator;
    return Run(generator, sets);
  }
  bool HandedNothingOut() const { return text == "untouched" && !bytes && length == -1; }
};

/// The texts drawn by a representation, with each group in brackets and "!" before what is hidden: "[![A]B]".
inline std::string Drawn(const ZEKRep* rep) {
  if (rep == nullptr) return "null";
  std::string drawn = rep->GetFlag() ? "!" : "";
  if (rep->GetKind() == ZEKRepKind::Text) return drawn + static_cast<const ZEKTextRep*>(rep)->GetText().ToUtf8();
  if (rep->GetKind() != ZEKRepKind::Bag3D && rep->GetKind() != ZEKRepKind::Bag2D) return "";
  drawn += "[";
  for (const ZEKRep* child : rep->GetChildren()) drawn += Drawn(child);
  return drawn + "]";
}

inline Ref<ZEKRep> DecodedRep(const std::string& base64, ZEKSettingHpr* setting = nullptr) {
  std::string bytes;
  ZEKCodePage::ConvertFromBase64(base64, bytes);
  return ZEKReadSceneGraph(bytes.data(), bytes.size(), setting);
}

/// A group with too many levels to be written.
inline Ref<ZEKRep> UnwritableRep() {
  Ref<ZEKRep> rep = ZEKRep::CreateRep();
  for (int level = 0; level <= kMaxSceneGraphDepth; ++level) {
    const auto parent = Make<ZEK3DBagRep>();
    parent->AddChild(rep);
    rep = parent;
  }
  return rep;
}

/// A path names elements below the root ("*" is any), and may end in "@attribute", or in "@" for the element's name.
class WrittenModel {
 public:
  explicit WrittenModel(const ZEKUnicodeString& text) : reader_(text) { EXPECT_TRUE(reader_) << reader_.Reason(); }
  explicit WrittenModel(const ZEKBaseUnknown_var& set, Generation generation = {})
      : WrittenModel(TextOf(set, generation)) {}

  /// Everything at the path, joined by "|"; "none" when there is nothing.
  std::string operator[](const std::string& path) const { return Joined(All(path)); }
  /// The same for representations, each as `Drawn` gives it.
  std::string Reps(const std::string& path) const {
    std::vector<std::string> found = All(path);
    for (std::string& text : found) text = Drawn(DecodedRep(text));
    return Joined(found);
  }

  std::vector<std::string> All(const std::string& path) const {
    const std::size_t mark = path.find('@');
    std::vector<ZEKXmlElement> level{reader_.Root()};
    std::istringstream steps(path.substr(0, mark));
    for (std::string step; std::getline(steps, step, '/');) {
      std::vector<ZEKXmlElement> below;
      for (const ZEKXmlElement parent : level) {
        for (const ZEKXmlElement child : parent.Children(step == "*" ? nullptr : step.c_str())) below.push_back(child);
      }
      level = below;
    }
    std::vector<std::string> found;
    for (const ZEKXmlElement element : level) {
      if (mark == std::string::npos) {
        found.emplace_back(element.Text());
      } else if (mark + 1 == path.size()) {
        found.emplace_back(element.Name());
      } else {
        found.emplace_back(element.FindAttribute(path.c_str() + mark + 1).value_or("-"));
      }
    }
    return found;
  }

  /// Checks a table of paths and what stands at them.
  void Expect(std::initializer_list<std::pair<const char*, const char*>> rows) const {
    for (const auto& [path, expected] : rows) EXPECT_EQ((*this)[path], expected) << path;
  }

 private:
  static ZEKUnicodeString TextOf(const ZEKBaseUnknown_var& set, Generation& generation) {
    EXPECT_EQ(generation.Run({set}), S_OK);
    return generation.text;
  }
  static std::string Joined(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) joined += "|" + text;
    return texts.empty() ? "none" : joined.substr(1);
  }

  ZEKXmlReader reader_;
};

/// A set that lists whatever it is given, for objects that the exact model would never hold.
class LooseSet : public Object<ZEKINOLSet, ZEKIANXSet, ZEKIANXComponent, ZEKIAlias, ZEKINOLSetVisuManagement,
                               ZEKILinkableObject, ZEKIBuildPath> {
 public:
  std::vector<ZEKBaseUnknown_var> components, views, ttrs, captures;
  std::optional<IID> unanswered;
  HRESULT specification_result = S_OK;
  std::vector<int> visu_states;

  ZEKUnicodeString GetAlias() override { return "Loose"; }
  HRESULT GetComponents(ZEKIANXList** list, int) override { return Listed(components, list); }
  HRESULT GetViews(ZEKIANXViewList** list, int) override { return Listed(views, list); }
  HRESULT GetTTRSList(ZEKITTRSList** list) override { return Listed(ttrs, list); }
  HRESULT GetCaptures(ZEKINOLCaptureList** list, int) override { return Listed(captures, list); }
  HRESULT GetSpecificationType(int*) override { return specification_result; }
  HRESULT BuildPath(const ZEKPathElement* context, ZEKPathElement** path) override {
    return Give(ZEKPathElement::Under(context, {GetImpl()}).Detach(), path);
  }
  HRESULT SetVisuState(int state, int) override {
    visu_states.push_back(state);
    return S_OK;
  }

 private:
  template <class List>
  static HRESULT Listed(const std::vector<ZEKBaseUnknown_var>& objects, List** list) {
    return GiveInterface(ListOf<List>(objects), list);
  }
  IUnknown* FindOwnInterface(const IID& iid) override {
    return iid == unanswered ? nullptr : Implements::FindOwnInterface(iid);
  }
};
