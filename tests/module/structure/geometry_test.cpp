// Light TTRS and constructed geometries.
#include "interfaces/geometry.h"

#include "interfaces/dimension.h"
#include "interfaces/light_geometry.h"
#include "tests/module/structure/listed.h"
#include "tests/support/assembly.h"

namespace {

using testing::ElementsAre;
using Paths = std::vector<std::vector<int>>;

// The collection holds untyped pointers, so it is read as a collection of integer collections. The
// numbers are copied out in their order, which lets a test compare them by value.
Paths PathsIn(const ZEKRawCollPV& collection) {
  Paths paths;
  for (const auto* path : collection.As<ZEKRawCollint>()) paths.emplace_back(path->begin(), path->end());
  return paths;
}

// The path is a list of numbers parted by blanks: "6 7" is read back as the path {6, 7}.
std::string LinkedPath(unsigned int relation_id, const std::string& path) {
  return "<GeomLink><CompRelId>" + std::to_string(relation_id) + "</CompRelId><ExtGeomPath>" + path +
         "</ExtGeomPath></GeomLink>";
}

// The container is needed when relation ids must lead to real components; without one the ids can
// still be read but not resolved.
ZEKIANXLightSet_var WithTtrs(const std::string& children, ZEKBaseUnknown* container = nullptr) {
  return Rebuild({.ttrs = Element("TTRS", {.name = "Faces"}, children)}, container);
}

// Both calls append to one list, each an element for the own path and one for relation 8, which
// makes four. The own one leads although its markup comes last. The link with relation 0 gives no
// element but one log entry per call.
TEST(Ttrs, AppendsANewElementPerPathItsOwnFirstAndNoneForRelationZero) {
  const auto set = WithTtrs(LinkedPath(0, "5") + LinkedPath(8, "6 7") + "<GeoP>1 2</GeoP>");
  ZEKListValZEKBaseUnknown_var elements;
  {
    const LogCapture log;
    EXPECT_EQ(Find<ZEKITTRS>(set, "Faces")->GetComponents(elements), S_OK);
    EXPECT_EQ(Find<ZEKINOLTTRS>(set, "Faces")->GetComponents(elements), S_OK);
    EXPECT_EQ(log.Count("BOOL IS FALSE"), 2);
  }
  ASSERT_EQ(elements.Size(), 4);
  // Positions count from 1, so 1 and 3 are the own elements of the first and the second call. They
  // are different objects: a caller cannot recognise a face by comparing pointers.
  EXPECT_FALSE(ZEKComCmp(elements[1], elements[3]));

  ZEKRawCollPV own, linked;
  ZEKRawCollint relation_ids;
  ZEKIANXLightRGE_var(elements[1])->GetGeomPathIds(own);
  ZEKIANXLightRGE_var(elements[2])->GetExtGeomPathId(relation_ids, &linked);
  EXPECT_EQ(PathsIn(own), (Paths{{1, 2}}));
  EXPECT_EQ(PathsIn(linked), (Paths{{6, 7}}));
  EXPECT_THAT(std::vector(relation_ids.begin(), relation_ids.end()), ElementsAre(8));

  // An element made on demand still knows the set that it came from.
  ZEKIANXLightSet_var owner;
  ZEKIANXLight_var(elements[2])->GetLightSet(owner.Out());
  EXPECT_TRUE(ZEKComCmp(owner, set));
}

TEST(Ttrs, PathsWithoutRelationIdsGiveNoElementAndNeitherDoesAnEndedSet) {
  // The link names its component by XML id, so there is no relation id to build an element from;
  // the own path still gives one.
  auto set = WithTtrs(
      "<GeoP>1</GeoP><GeomLink><CompXmlId><OccId>front</OccId></CompXmlId><ExtGeomPath>2</ExtGeomPath></GeomLink>");
  const auto ttrs = Find<ZEKITTRS>(set, "Faces");
  const LogCapture log;
  ZEKListValZEKBaseUnknown_var elements;
  EXPECT_EQ(ttrs->GetComponents(elements), S_OK);
  EXPECT_EQ(elements.Size(), 1);
  EXPECT_EQ(log.Count("BOOL IS FALSE"), 1);

  // The TTRS object outlives its set. Asking it again succeeds and adds nothing, so the list keeps
  // its one element and the log alone shows the difference.
  set.Reset();
  EXPECT_EQ(ttrs->GetComponents(elements), S_OK);
  EXPECT_EQ(elements.Size(), 1);
  EXPECT_EQ(log.Count("ON POINTER "), 1);
}

TEST(Ttrs, AppendsCopiesOfItsOwnPaths) {
  OwnedCollection<ZEKRawCollint> paths;
  AppendCopy(paths, ZEKRawCollint{9});
  const auto markup = "<GeoP>1 2</GeoP><GeoP>3</GeoP>" + LinkedPath(8, "6");
  // The set is a temporary that ends with this statement, while the paths are read in the next
  // one; they have to be copies. The path {9} shows that the call appends, and the linked path is
  // left out.
  EXPECT_EQ(Find<ZEKINOLTTRS>(WithTtrs(markup), "Faces")->GetGeometricPathIds(paths), S_OK);
  EXPECT_EQ(PathsIn(paths), (Paths{{9}, {1, 2}, {3}}));
}

TEST(Ttrs, PairsEachLinkedPathWithItsComponentAndFailsWhenOneIsDead) {
  const Assembly assembly;
  const std::string live = LinkedPath(assembly.Relate({assembly.rear, assembly.wheel_instance}), "4 7") +
                           LinkedPath(assembly.Relate({assembly.front}), "9");
  ZEKListValZEKListValZEKUnicodeString components;
  ZEKRawCollPV paths;

  const auto set = WithTtrs(live, assembly.car_shape->GetImpl());
  ASSERT_EQ(Find<ZEKINOLTTRS>(set, "Faces")->GetExtLinkPhysicalIdPaths(components, paths), S_OK);
  EXPECT_EQ(PathsIn(paths), (Paths{{4, 7}, {9}}));
  ASSERT_EQ(components.Size(), 2);
  // One entry per element of the related chain: rear and the wheel instance make 2, front alone
  // makes 1.
  EXPECT_EQ(components[1].Size(), 2);
  EXPECT_EQ(components[2].Size(), 1);

  const LogCapture log;
  // Relation 99 does not exist and its link stands first. The call fails and leaves three paths
  // beside two components, so after a failure the two lists must not be paired by position.
  const auto broken = WithTtrs(LinkedPath(99, "1") + live, assembly.car_shape->GetImpl());
  EXPECT_EQ(Find<ZEKINOLTTRS>(broken, "Faces")->GetExtLinkPhysicalIdPaths(components, paths), E_UNEXPECTED);
  EXPECT_EQ(paths.Size(), 3);
  EXPECT_EQ(components.Size(), 2);
  EXPECT_GT(log.Count("BOOL IS FALSE"), 0);
}

// Bore refers to its companions by number, and 99 matches none of the four TTRS. Bare has no
// references at all, and Strange has a type that cannot be converted.
struct Geometry : testing::Test {
  ZEKIANXLightSet_var set = Rebuild({
      .annotations = Several("ANX", 3, TypeCode::kBasicDim),
      .ttrs = Several("TTRS", 4),
      .geometries = Element("ANXCG", {.type = TypeCode::kExtendedCylinder, .name = "Bore", .status = 2},
                            "<TTRS>2 99 1</TTRS><TRep>3</TRep><RefPlane Id='4'/><BasicDimANX>3 1</BasicDimANX>") +
                    Element("ANXCG", {.id = 2, .type = TypeCode::kExtendedCylinder, .name = "Bare"}) +
                    Element("ANXCG", {.id = 3, .type = 999, .name = "Strange"}),
  });
  // Initialised from set, so it has to be declared after it.
  const ZEKIANXGeometry_var bore = Find(set, "Bore");
};

TEST_F(Geometry, ItsTtrsAndBasicDimensionsGoAheadOfAGivenList) {
  // The stored order 2, 1 is kept, and the unknown 99 is dropped without a gap.
  EXPECT_THAT(Listed(bore, &ZEKIANXGeometry::GetTTRSList), ElementsAre("TTRS.2", "TTRS.1"));
  EXPECT_EQ(Listed(Find<ZEKINOLGeometry>(set, "Bare"), &ZEKINOLGeometry::GetTTRSList), Names{});
  auto ttrs = ListOf<ZEKITTRSList>({Find(set, "TTRS.4")});
  // The list is filled in spite of E_FAIL: TTRS.3 is put ahead of the given TTRS.4. The result
  // code therefore does not tell whether something was added.
  EXPECT_EQ(bore->GetRepresentedTTRSList(ttrs.InOut()), E_FAIL);
  EXPECT_THAT(NamesIn(ttrs), ElementsAre("TTRS.3", "TTRS.4"));

  auto dimensions = ListOf<ZEKIANXList>({Find(set, "ANX.2")});
  EXPECT_EQ(ZEKIANXAssociatedBasicDim_var(bore)->GetBasicDimensions(dimensions.InOut()), S_OK);
  EXPECT_THAT(NamesIn(dimensions), ElementsAre("ANX.3", "ANX.1", "ANX.2"));
}

TEST_F(Geometry, AnExtendedCylinderMayHaveAReferencePlane) {
  ZEKITTRS_var plane;
  // A missing plane is an ordinary failure that leaves the pointer null.
  EXPECT_EQ(Find<ZEKINOLExtendedCylinder>(set, "Bare")->GetRefPlaneTTRS(plane.Out()), E_FAIL);
  EXPECT_FALSE(plane);
  EXPECT_EQ(ZEKINOLExtendedCylinder_var(bore)->GetRefPlaneTTRS(plane.Out()), S_OK);
  EXPECT_EQ(LightNameOf(plane), "TTRS.4");
}

TEST_F(Geometry, GivesItsStatusAndItsTypeAsStoredOrConverted) {
  int status = 0;
  EXPECT_EQ(bore->GetValidityValue(&status), S_OK);
  EXPECT_EQ(status, 2);
  unsigned int type = 0;
  EXPECT_EQ(ZEKINOLGeometry_var(bore)->GetGeometryType(&type), S_OK);
  // The stored type of the same cylinder is 55 and the converted one is 6, so the two getters must
  // not be mixed up. A type without a counterpart fails but still writes 100.
  EXPECT_EQ(type, 55U);
  EXPECT_EQ(bore->GetGeometryTypeChecked(&type), S_OK);
  EXPECT_EQ(type, 6U);
  EXPECT_EQ(Find<ZEKIANXGeometry>(set, "Strange")->GetGeometryTypeChecked(&type), E_FAIL);
  EXPECT_EQ(type, 100U);
}

TEST_F(Geometry, OnceItsSetHasEndedItsIdsLeadNowhere) {
  // The fixture holds the reference that keeps the set going, while bore itself lives on.
  set.Reset();
  ZEKIANXSet_var owner;
  EXPECT_EQ(bore->GetSet(owner.Out()), E_FAIL);
  EXPECT_EQ(Listed(bore, &ZEKIANXGeometry::GetTTRSList), Names{});

  // Capturing starts after the first two questions, so the count of 2 belongs to the plane and the
  // dimensions.
  const LogCapture log;
  ZEKITTRS_var plane;
  ZEKIANXList_var dimensions;
  EXPECT_EQ(ZEKINOLExtendedCylinder_var(bore)->GetRefPlaneTTRS(plane.Out()), E_UNEXPECTED);
  EXPECT_EQ(ZEKIANXAssociatedBasicDim_var(bore)->GetBasicDimensions(dimensions.Out()), E_UNEXPECTED);
  EXPECT_EQ(log.Count("BOOL IS FALSE"), 2);
}

}  // namespace
