/*
 * Checks how a feature answers for its named attributes and how a document leads to the features
 * kept in its containers. The first two tests put values straight into the feature and read them
 * back through keys, with an index into the value. The last one walks from document to container
 * to member, then turns an attribute key of that member into a relation id.
 */
#include "platform/plm/feature.h"

#include "platform/plm/document.h"
#include "tests/support/testing.h"

namespace {

using testing::ElementsAre;

TEST(Feature, TellsAMissingAttributeFromOneWithoutValue) {
  const auto feature = Make<ZEKFeature>();
  feature->attributes.Set("Width");
  // An empty handle counts as no value: HasAttribute gives 1 for both names, yet HasValue is false
  // for both.
  feature->attributes.Set("AxisSystem", ZEKBaseUnknown_var());
  const ZEKISpecAttrAccess_var access = feature;

  EXPECT_FALSE(access->GetAttrKey("Widt"));
  EXPECT_FALSE(access->HasValue(nullptr));
  EXPECT_EQ(ZEKIEarlySpec_var(feature)->HasAttribute("Length"), 0);
  for (const char* name : {"Width", "AxisSystem"}) {
    EXPECT_EQ(ZEKIEarlySpec_var(feature)->HasAttribute(name), 1);
    EXPECT_FALSE(access->HasValue(access->GetAttrKey(name)));
  }
}

TEST(Feature, GivesEachValueInItsOwnKindOnly) {
  const auto feature = Make<ZEKFeature>();
  const ZEKBaseUnknown_var surface = Make<ZEKObject>();
  feature->attributes.Set("Width", 1.0);
  // Taken while Width is still 1.0; reading 40.5 through it below shows that a key follows later
  // changes to its attribute.
  const ZEKISpecAttrKey_var width = feature->GetAttrKey("Width");
  feature->attributes.Set("ControlRadius", true);
  feature->attributes.Set("AxisSystem", surface);
  feature->attributes.Set("Width", 40.5);

  EXPECT_EQ(feature->GetDouble(width, 0), 40.5);
  // Index 1 lies past the single value and gives 0, just as a wrong kind gives false.
  EXPECT_EQ(feature->GetDouble(width, 1), 0);
  EXPECT_FALSE(feature->GetBoolean(width, 0));
  EXPECT_TRUE(feature->GetBoolean(feature->GetAttrKey("ControlRadius"), 0));
  EXPECT_EQ(ObjectAttributeOf(*feature, "AxisSystem"), surface);
  EXPECT_FALSE(ObjectAttributeOf(*feature, "Width"));
}

TEST(Document, LeadsFromAnApplicativeContainerToTheRelationOfAMember) {
  using Services = ZEKWkbRestrictedServicesForNOL;
  const auto document = Make<ZEKDocument>();
  const auto context = Make<ZEKFeature>();
  context->attributes.Set("Product", ZEKSpecAttributes::Relation{7});
  document->OpenContainer("Notes").AddMember("Other", Make<ZEKFeature>());
  document->OpenContainer("Notes").AddMember("Context", context);

  void* found = nullptr;
  EXPECT_EQ(ZEKGetApplicativeContainer(&found, document, ZEKIContainer::kIID, "Drawings"), E_FAIL);
  EXPECT_EQ(ZEKGetApplicativeContainer(&found, nullptr, ZEKIContainer::kIID, "Notes"), E_FAIL);
  ASSERT_EQ(ZEKGetApplicativeContainer(&found, document, ZEKIContainer::kIID, "Notes"), S_OK);
  ZEKListValZEKBaseUnknown_var members;
  // The call hands the interface back as a void pointer, so the cast must name the same interface
  // as the requested IID.
  EXPECT_EQ(ZEKIContainer_var::Adopt(static_cast<ZEKIContainer*>(found))->ListMembersOfType("Context", members), 1);
  EXPECT_THAT(members, ElementsAre(ZEKBaseUnknown_var(context)));

  unsigned int relation_id = 0;
  // Part was never set, so its key leads to no relation.
  EXPECT_EQ(Services::AttributeToRelationId(context, context->GetAttrKey("Part"), relation_id, 0), E_FAIL);
  EXPECT_EQ(Services::AttributeToRelationId(context, context->GetAttrKey("Product"), relation_id, 0), S_OK);
  EXPECT_EQ(relation_id, 7U);
}

}  // namespace
