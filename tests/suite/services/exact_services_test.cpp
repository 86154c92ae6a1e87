/*
 * Checks three services against small sets built from descriptions: identifiers that follow from
 * names, the translation of paths after an import, and a text inventory of a set. The tests build
 * a set, find its members by name, hand them to the service and compare the answers, refusals
 * included.
 */
#include "platform/visu/path.h"
#include "suite/exact/exact_model.h"
#include "suite/services/components.h"
#include "suite/services/import_manager.h"
#include "suite/services/lists.h"
#include "tests/support/testing.h"

namespace {

ZEKUnicodeString UuidOf(IUnknown* object) {
  ZEKUnicodeString uuid;
  // This is an EXPECT because a fatal ASSERT returns without a value and so cannot stand in a
  // function that has a result.
  EXPECT_EQ(CreateComponent<ZEKINOLIDServices>("ZEKNOLIDServices")->GetUUID(object, uuid), S_OK);
  return uuid;
}

TEST(IdServices, AUuidIsTheGivenOneOrFollowsFromSetAndKey) {
  const auto build = [](const char* name) {
    return exact::Build({.name = name, .annotations = {{.name = "A"}, {.name = "B"}, {.identity = {"C", "given"}}}});
  };
  const ZEKBaseUnknown_var set = build("Set");
  const ZEKUnicodeString uuid = UuidOf(exact::Find(set, "A"));
  EXPECT_THAT(uuid.ToUtf8(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  // Building the set anew gives other objects with the same names, so an equal UUID shows that it
  // does not depend on the object itself.
  EXPECT_EQ(uuid, UuidOf(exact::Find(build("Set"), "A")));
  EXPECT_NE(uuid, UuidOf(exact::Find(build("Other"), "A")));
  EXPECT_NE(uuid, UuidOf(exact::Find(set, "B")));
  EXPECT_EQ(UuidOf(exact::Find(set, "C")), "given");
}

TEST(ImportPathIdServices, TheLongestImportThatBeginsAPathMovesIt) {
  const auto manager = Make<ZEKImportManager>();
  manager->AddImport({1}, {9});
  // Both imports begin the path 1, 2, 3, and the longer one wins: 1, 2 gives way to 7, 7, 7 and
  // the 3 stays. The path 1, 5 begins with the first import alone and becomes 9, 5, while 4, 1
  // matches neither and stays as it is.
  manager->AddImport({1, 2}, {7, 7, 7});
  const ZEKBaseUnknown_var set =
      exact::Build({.ttrs = {{.name = "Faces", .elements = {{.paths = {{1, 2, 3}, {1, 5}, {4, 1}}}}}},
                    .captures = {{.name = "Capture", .hidden_bodies = {{1, 6}}}}});
  ZEKINOLImportPathIdServices_var services;
  ASSERT_EQ(ZEKNOLInstantiateComponentBase(kImportPathIdServices, services), S_OK);

  ZEKListValZEKBaseUnknown_var elements;
  ZEKITTRS_var(exact::Find(set, "Faces"))->GetComponents(elements);
  OwnedCollection<ZEKRawCollint> paths;
  EXPECT_EQ(services->TranslateRGEPathIds(ZEKIRGE_var(elements[1]), manager, 2, &paths), E_INVALIDARG);
  ASSERT_EQ(services->TranslateRGEPathIds(ZEKIRGE_var(elements[1]), manager, 3, &paths), S_OK);
  std::vector<ZEKRawCollint> translated;
  for (const ZEKRawCollint* path : paths) translated.push_back(*path);
  EXPECT_EQ(translated, (std::vector<ZEKRawCollint>{{7, 7, 7, 3}, {9, 5}, {4, 1}}));

  ZEKIUnknownList_var bodies;
  ZEKINOLCapture_var(exact::Find(set, "Capture"))->GetHiddenBodyInstances(bodies.Out());
  ZEKRawCollint ids;
  EXPECT_EQ(services->TranslatePathIds(ItemOf(bodies, 0), manager, 2, ids), S_OK);
  EXPECT_EQ(ids, (ZEKRawCollint{9, 6}));
}

TEST(SaxServices, StreamAnInventoryOfTheSet) {
  const ZEKBaseUnknown_var set =
      exact::Build({.name = "Plate", .annotations = {{.name = "Flat & true", .type = TypeCode::kFlatness}}});
  int format = 2;
  ZEKUnicodeString text;
  const auto services = CreateComponent<ZEKIANXSAXReadWriteServices>("ZEKEANXSAXReadWriteServices");
  ASSERT_EQ(services->GenerateStream(set, &format, text), S_OK);
  EXPECT_THAT(text.ToUtf8(), testing::HasSubstr(R"(<SetInventory Format="2"><Set Name="Plate">)"
                                                R"(<Component Name="Flat &amp; true" Type="8")"));
  // A member of the set is refused, although the same call accepts the set itself.
  EXPECT_EQ(services->GenerateStream(exact::Find(set, "Flat & true"), &format, text), E_INVALIDARG);
}

}  // namespace
