// Reading a document into a set, and merging two sets, with each allocation of the call failing in turn.

#include "interfaces/links.h"
#include "suite/kernel/parser.h"
#include "tests/heap/operations.h"

namespace {

/// A small document unlike the bracket's, whose set has a hidden text and a hyperlink of its own.
ZEKUnicodeString FormerDocument() {
  return LightDocument{
      .set = Element("AnnotationSet", {.name = "Former", .att = "#x&$)Former", .attributes = R"(Standard="ISO")"},
                     R"(<Hyperlinks><Hyperlink AnchorText="Shop" Address="http://shop" Type="0"/>)"
                     R"(<HiddenText Text="Former"/></Hyperlinks>)"),
      .annotations = Anx(1, TypeCode::kText, "Kept"),
      .views = Element("ANXView", {.name = "Current"}),
  }
      .Text();
}

/// A set as its next document shows it, with what it answers that its document does not show.
std::string ContentsOf(const ZEKIANXLightSet_var& set) {
  Ref<IUnknown> view;
  const std::string current = SUCCEEDED(ZEKINOLSet_var(set)->GetCurrentView(view.Out())) ? LightNameOf(view) : "none";
  ZEKUnicodeString hidden = u"none";
  ZEKVltList<ZEKINOLHyperlink> hyperlinks;
  if (const ZEKINOLHyperlinksManager_var manager{set}) {
    manager->GetHiddenText(hidden);
    manager->GetHyperlinks(hyperlinks);
  }
  return "current view " + current + ", hidden text " + hidden.ToUtf8() + ", " + std::to_string(hyperlinks.size()) +
         " hyperlinks\n" + DocumentOf(set);
}

/// A set of the former document, whose view is its current view.
ZEKIANXLightSet_var Former(ZEKIANXLightSet_var set) {
  set = Rebuild(FormerDocument(), nullptr, set);
  ZEKINOLSet_var(set)->SetCurrentView(Find(set, "Current"), 0);
  return set;
}

ZEKIANXLightSet_var FilledResultSet() { return Former(NewResultSet()); }

/// `CreateLightSetFromStream` of the bracket's document.
struct Reading : Road {
  explicit Reading(ZEKIANXLightSet_var into) : set(std::move(into)) {}

  HRESULT Call() override { return services->CreateLightSetFromStream(text, nullptr, set); }
  std::string State() override { return ContentsOf(set); }

  ZEKINOLResultSetServices_var services = CreateComponent<ZEKINOLResultSetServices>("ZEKNOLResultSetServices");
  ZEKUnicodeString text = BracketDocument();
  ZEKIANXLightSet_var set;
};

/// The parser itself, filling a set that held another document.
struct Parsing : Road {
  HRESULT Call() override { return ZEKANXLightParserUtil().GenerateLightModelFromBase(text, nullptr, set); }
  std::string State() override { return ContentsOf(set); }

  ZEKUnicodeString text = BracketDocument();
  ZEKIANXLightSet_var set = Former({});
};

/// `ZEKINOLResultSet::Reset` of a filled set.
struct Resetting : Road {
  HRESULT Call() override { return result->Reset(); }
  std::string State() override { return ContentsOf(set); }

  ZEKIANXLightSet_var set = FilledResultSet();
  ZEKINOLResultSet_var result{set};
};

/// `MergeSets` of a result set and the bracket's light set.
struct Merging : Road {
  Merging() { sets = ListOf<ZEKIANXList>({FilledResultSet(), LightBracket()}); }

  HRESULT Call() override { return services->MergeSets(sets); }
  std::string State() override {
    std::string state = NamesOf(sets.Get());
    for (unsigned int at = 0; at < CountOf(sets); ++at) state += "\n" + DocumentOf(ItemOf(sets, at));
    return state;
  }

  ZEKINOLResultSetServices_var services = CreateComponent<ZEKINOLResultSetServices>("ZEKNOLResultSetServices");
  ZEKIANXList_var sets;
};

const std::vector<RoadCase> kReadingAndMerging = {
    {"ZEKINOLResultSetServices::CreateLightSetFromStream, into a new set",
     [] { return std::make_unique<Reading>(NewResultSet()); }},
    {"ZEKINOLResultSetServices::CreateLightSetFromStream, into a filled set",
     [] { return std::make_unique<Reading>(FilledResultSet()); }},
    {"ZEKINOLResultSetServices::MergeSets", [] { return std::make_unique<Merging>(); }},
};
ZEK_OPERATION_ROADS(ReadingAndMerging, kReadingAndMerging)

TEST(HeapWalk, ParsingAndResetting) {
  for (const RoadCase& road : {
           RoadCase{"GenerateLightModelFromBase into a filled set", [] { return std::make_unique<Parsing>(); }},
           RoadCase{"Reset of a filled set", [] { return std::make_unique<Resetting>(); }},
       }) {
    ExpectWalks(road);
  }
}

}  // namespace
