/*
 * Tests the service that turns ISO default specifications into parameters, representations and
 * names, and back again. An operator goes the whole way: from enumerator to parameters, to a
 * representation, to bytes, and back to the enumerator. The fixture covers the middle part, and
 * reading the bytes as the wrong kind must find nothing.
 */
#include "interfaces/default_specifications.h"
#include "platform/visu/scene_graph.h"
#include "tests/support/testing.h"

namespace {

using Linear = ZEKANXLinearSizeOperatorISO;
using Angular = ZEKANXAngularSizeOperatorISO;
using Parameters = ZEKListValZEKBaseUnknown_var;

class IsoSpecServices : public testing::Test {
 protected:
  /// What is left of the parameters in the stored bytes of their representation, read as linear or as angular.
  Parameters ThroughBytes(const Parameters& parameters, int angular) const {
    Ref<ZEKRep> rep;
    EXPECT_EQ(services->BuildDefaultSpecRep(parameters, rep.Out(), 10), S_OK);
    std::vector<unsigned char> bytes;
    ZEKWriteSceneGraph(rep, bytes);
    Parameters read;
    // Success is demanded even when the kind does not match, so a mismatch has to show as an empty
    // list and not as a failure.
    EXPECT_TRUE(
        SUCCEEDED(services->GetDefaultSpecRepParameters(ZEKReadSceneGraph(bytes.data(), bytes.size()), read, angular)));
    return read;
  }

  // The test framework makes a new fixture for each test, so no test sees a service that another
  // one has used.
  const ZEKIANXISOSpecServices_var services = CreateComponent<ZEKIANXISOSpecServices>("ZEKEANXISOSpecServices");
};

TEST_F(IsoSpecServices, ALinearOperatorSurvivesInBytesAndIsNeverReadAsAngular) {
  for (const Linear given : {Linear::TwoPoint, Linear::Spherical, Linear::LeastSquares, Linear::MaximumInscribed,
                             Linear::MinimumCircumscribed, Linear::Minimax, Linear::Envelope}) {
    Parameters parameters;
    ASSERT_EQ(services->LinearSizeOperatorToString(given, parameters), S_OK);
    Linear read = Linear::None;
    EXPECT_EQ(services->StringToLinearSizeOperator(ThroughBytes(parameters, 0), read), S_OK);
    EXPECT_EQ(read, given);
    EXPECT_TRUE(ThroughBytes(parameters, 1).IsEmpty());
  }
}

TEST_F(IsoSpecServices, AnAngularOperatorSurvivesInBytesAndIsNeverReadAsLinear) {
  for (const Angular given :
       {Angular::TwoLineMinimax, Angular::TwoLineLeastSquares, Angular::GlobalLeastSquares, Angular::GlobalMinimax}) {
    Parameters parameters;
    ASSERT_EQ(services->AngularSizeOperatorToString(given, parameters), S_OK);
    Angular read = Angular::None;
    EXPECT_EQ(services->StringToAngularSizeOperator(ThroughBytes(parameters, 1), read), S_OK);
    EXPECT_EQ(read, given);
    EXPECT_TRUE(ThroughBytes(parameters, 0).IsEmpty());
    Linear other = Linear::None;
    // The parameters go straight to the other conversion, without the bytes in between, so here it
    // is the conversion itself that has to refuse them.
    EXPECT_EQ(services->StringToLinearSizeOperator(parameters, other), E_FAIL);
  }
}

TEST_F(IsoSpecServices, NamesAssociationsAndScopesAndRefusesUnknownNames) {
  ZEKUnicodeString text;
  EXPECT_EQ(services->ISO1101SymbolToString(ZEKANXISO1101CapitalizedSymb::GI, text), S_OK);
  EXPECT_EQ(text, "GI");
  auto symbol = ZEKANXISO1101CapitalizedSymb::None;
  EXPECT_EQ(services->StringToISO1101Symbol("X", symbol), S_OK);
  // The order matters: X is read first, so that after the failure with Q the output can be seen to
  // be untouched.
  EXPECT_EQ(services->StringToISO1101Symbol("Q", symbol), E_FAIL);
  EXPECT_EQ(symbol, ZEKANXISO1101CapitalizedSymb::X);
  auto scope = ZEKANXFeatureFilteringScope::None;
  EXPECT_EQ(services->StringToFilteringScope("Orientation", scope), S_OK);
  EXPECT_EQ(scope, ZEKANXFeatureFilteringScope::Orientation);
}

}  // namespace
