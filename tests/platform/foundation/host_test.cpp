// Logs, assertions, catalogues, settings and probes: what the module shares with its host.
#include "platform/foundation/assertion.h"
#include "platform/foundation/environment.h"
#include "platform/foundation/message_catalog.h"
#include "platform/foundation/probes.h"
#include "platform/foundation/settings.h"
#include "tests/support/testing.h"

ZEK_ASSERTIONS_OF(Checked)

namespace {

using testing::ElementsAre;
using testing::MatchesRegex;
using testing::StartsWith;

HRESULT Checked(const void* handle, const void* pointer, HRESULT result) {
  ZEK_REQUIRE_HANDLE(handle);
  ZEK_REQUIRE_POINTER(pointer);
  ZEK_REQUIRE_SUCCESS(result);
  return result;
}

TEST(Assertion, ReportsTheFirstCheckThatFailsAndReturns) {
  EXPECT_EQ(Checked("", "", S_FALSE), S_FALSE);
  const LogCapture log;
  EXPECT_EQ(Checked(nullptr, nullptr, E_FAIL), E_UNEXPECTED);
  EXPECT_EQ(Checked("", nullptr, E_FAIL), E_UNEXPECTED);
  EXPECT_EQ(Checked("", "", E_FAIL), E_UNEXPECTED);
  EXPECT_THAT(log.Lines(), ElementsAre(StartsWith(">> ASSERTION FAILED ON POINTER : NULL handler [File: Checked:"),
                                       StartsWith(">> ASSERTION FAILED ON POINTER :  [File: Checked:"),
                                       StartsWith(">> ASSERTION FAILED BOOL IS FALSE:  [File: Checked:")));
  EXPECT_TRUE(log.AbendLines().empty());
}

TEST(Assertion, CutsLongTexts) {
  const LogCapture log;
  const std::string text(500, 'x');
  ZEKReportAssertion(text.c_str(), text.c_str(), text.c_str(), 7);
  EXPECT_THAT(log.Lines(), ElementsAre(">> ASSERTION FAILED " + text.substr(0, 32) + ": " + text.substr(0, 40) +
                                       " [File: " + text.substr(0, 128) + ":   7].<<\n"));
}

TEST(Assertion, IsPrintedAndGoesToTheAbendLogInDevelopmentStage) {
  const LogCapture log;
  testing::internal::CaptureStdout();
  ZEKSetDevelopmentStage(true);
  ZEKReportAssertion("", "ANX Abend", "Writer", 12345);
  ZEKSetDevelopmentStage(false);
  const std::string message = ">> ASSERTION FAILED : ANX Abend [File: Writer:12345].<<\n";
  EXPECT_EQ(testing::internal::GetCapturedStdout(), message);
  EXPECT_THAT(log.AbendLines(), ElementsAre(message));
}

TEST(Environment, AnEmptyValueSwitchesOn) {
  EXPECT_FALSE(ZEKIsEnvSet("ZEK_TEST_SWITCH"));
  const ScopedEnv empty("ZEK_TEST_SWITCH", "");
  EXPECT_TRUE(ZEKIsEnvSet("ZEK_TEST_SWITCH"));
}

TEST(MessageCatalog, GivesTheTextOfAKeyOrTheDefault) {
  static constexpr ZEKMessage kFrench[] = {{"Hide", "Caché"}, {"Hide.All", "Tout cacher"}};
  ZEKMsgCatalog::Register("French", kFrench);
  EXPECT_EQ(ZEKMsgCatalog::BuildMessage("French", "Hide"), u"Caché");
  EXPECT_EQ(ZEKMsgCatalog::BuildMessage("French", "Hide.All", "default"), "Tout cacher");
  EXPECT_EQ(ZEKMsgCatalog::BuildMessage("French", "Show", "default"), "default");
  EXPECT_EQ(ZEKMsgCatalog::BuildMessage("German", "Hide"), "");
  EXPECT_EQ(ZEKMsgCatalog::Register("French", {}).data(), kFrench);
  EXPECT_EQ(ZEKMsgCatalog::BuildMessage("French", "Hide"), "");
}

TEST(Settings, AreKeptByRepositoryAndName) {
  ZEKSysSettingRepository::GetRepository("Editor")->WriteAttr("Option", 3);
  int value = -1;
  EXPECT_EQ(ZEKSysSettingRepository::GetRepository("Viewer")->ReadAttr("Option", &value), E_FAIL);
  EXPECT_EQ(ZEKSysSettingRepository::GetRepository("Editor")->ReadAttr("Other", &value), E_FAIL);
  EXPECT_EQ(value, -1);
  EXPECT_EQ(ZEKSysSettingRepository::GetRepository("Editor")->ReadAttr("Option", &value), S_OK);
  EXPECT_EQ(value, 3);
}

TEST(Probes, PrintOneTimePerStartPoint) {
  testing::internal::CaptureStdout();
  ZEKMakeStartPoint("Run");
  ZEKMakeStopPoint("Other");
  ZEKMakeStopPoint("Run");
  ZEKMakeStopPoint("Run");
  EXPECT_THAT(testing::internal::GetCapturedStdout(), MatchesRegex("Run: [0-9]+\\.[0-9]{3} ms\n"));
}

}  // namespace
