/*
 * Checks which paths a default annotation reports for a creation code. The fixture builds a small
 * tree of shown objects, PathsOf makes a roughness annotation with the code and hosts its set on a
 * product, and CollectedIds records the ids of each path it is given.
 */
#include "platform/visu/shown_object.h"
#include "suite/services/components.h"
#include "tests/support/light_model.h"

namespace {

using IdPaths = std::vector<ZEKRawCollint>;

struct CollectedIds : Object<ZEKPathCollector> {
  HRESULT Add(ZEKPathElement* path, int flag) override {
    EXPECT_EQ(flag, 1);
    ids.push_back(path->GetIds());
    return S_OK;
  }
  IdPaths ids;
};

/// The assembly 1 shows the product 2, which has the skins 10 and 20, and 31 inside 30. A face's id ends in its type.
struct DefaultGeometry : testing::Test {
  // The skin 30 has no faces of its own and merely holds 31, so paths to 311 and 312 must pass
  // through both.
  DefaultGeometry() {
    AddSkin(product, 10, {101, 102, 111});
    AddSkin(product, 20, {201});
    AddSkin(AddSkin(product, 30, {}), 31, {311, 312});
    // 40 has no skin, and 411 beneath it is expected in no path although its id ends in 1.
    AddSkin(product.AddChild(Make<ZEKShownObject>(40)), 41, {411});
  }

  static ZEKShownObject& AddSkin(ZEKShownObject& parent, int id, std::initializer_list<int> faces) {
    const auto skin = Make<ZEKSurfacicRep>();
    for (const int face : faces) skin->AddPrimitive(Make<ZEKVisMeasurableGP>(face % 10, face));
    return parent.AddChild(Make<ZEKShownObject>(id, skin));
  }

  static std::pair<HRESULT, IdPaths> PathsOf(int code, const ZEKBaseUnknown_var& annotated) {
    const std::string attributes = "Def=\"" + std::to_string(code) + "\"";
    const auto set = Rebuild({.annotations = Element("ANX", {.type = TypeCode::kRoughness, .attributes = attributes})});
    SetLightSetHost(set, {.product = annotated});
    CollectedIds collected;
    const auto annotation = Find<ZEKIANXDefaultAnnotation>(set, "ANX.1");
    // A missing collector fails for all codes, so each call of PathsOf checks this along the way.
    EXPECT_EQ(annotation->GetGeometryPaths(nullptr), E_FAIL);
    const HRESULT result = annotation->GetGeometryPaths(&collected);
    return {result, collected.ids};
  }

  Ref<ZEKShownObject> assembly = Make<ZEKShownObject>(1);
  ZEKShownObject& product = assembly->AddChild(Make<ZEKShownObject>(2));
};

TEST_F(DefaultGeometry, EachPathHoldsItsOwnAncestorsOnly) {
  // Code 10 gives the product itself; 11 and 12 give faces whose type is the code minus 10. 13
  // finds no such face and still succeeds, while 14 fails.
  const std::tuple<int, HRESULT, IdPaths> cases[] = {
      {10, S_OK, {{1, 2}}},
      {11, S_OK, {{1, 2, 10, 101}, {1, 2, 10, 111}, {1, 2, 20, 201}, {1, 2, 30, 31, 311}}},
      {12, S_OK, {{1, 2, 10, 102}, {1, 2, 30, 31, 312}}},
      {13, S_OK, {}},
      {14, E_FAIL, {}},
  };
  for (const auto& [code, result, paths] : cases) EXPECT_EQ(PathsOf(code, &product), std::pair(result, paths)) << code;
}

TEST_F(DefaultGeometry, FailsWithoutAShownProductOrThePickService) {
  // A null product, an object that is not shown and a missing service all end in E_FAIL. The
  // service is replaced last, so it cannot be the cause of the first two failures.
  EXPECT_EQ(PathsOf(10, nullptr).first, E_FAIL);
  EXPECT_EQ(PathsOf(10, Make<ZEKObject>()).first, E_FAIL);
  const ScopedComponent missing(ComponentName(kPickPathServices), nullptr);
  EXPECT_EQ(PathsOf(10, &product).first, E_FAIL);
}

}  // namespace
