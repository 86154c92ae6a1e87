/*
 * Turns one described bracket set into XML and holds the result against a stored file, against the
 * other output modes and against repeated runs. The fixture builds the set and one generator
 * afresh for every test. Generate reads both members at each call, so a test can swap the set
 * between two calls and compare the outputs. Text mode is the reference to which the other modes
 * are decoded back.
 */
#include "examples/bracket.h"

#include <memory>

#include "interfaces/light_services.h"
#include "platform/foundation/base64.h"
#include "platform/foundation/file.h"
#include "suite/kernel/parser.h"
#include "suite/services/lists.h"
#include "tests/support/inflate.h"
#include "tests/support/rewrite.h"
#include "tests/support/testing.h"

namespace {

/// The expected file breaks the line between two tags, so that a difference is easy to find.
std::string OneTagPerLine(std::string document) {
  // The search resumes at the same ">", which is now followed by the line break and no longer
  // matches, so the loop moves on. For a match at 2 the break goes in at 3.
  for (auto at = document.find("><"); at != std::string::npos; at = document.find("><", at)) {
    document.insert(at + 1, "\n");
  }
  return document + "\n";
}

class BracketDocument : public testing::Test {
 protected:
  struct Outputs {
    std::string text, compressed;
    int length = 0;
  };

  Outputs Generate(ZEKANXXMLMode mode) const {
    int version = 0, length = 0, compressed_length = 0;
    ZEKUnicodeString text;
    char* buffer = nullptr;
    EXPECT_EQ(
        generator->GenerateXmlNOLLightModel(ListOf<ZEKIANXList>({set}), mode, version, text, &buffer, &length,
                                            &compressed_length, nullptr, nullptr, nullptr, exact::AttributeRootOf(set)),
        S_OK);
    // The caller owns the buffer and releases it with delete[]. Where a mode hands out none, the
    // pointer stays null and the length 0, which gives an empty string.
    const std::unique_ptr<char[]> owned(buffer);
    return {text.ToUtf8(), std::string(buffer, buffer + compressed_length), length};
  }

  ZEKBaseUnknown_var set = exact::Build(DescribeBracket());
  ZEKINOLLightServices_var generator = CreateComponent<ZEKINOLLightServices>("ZEKANXLightServicesBase");
};

TEST_F(BracketDocument, IsTheExpectedOne) {
  std::string expected;
  ASSERT_EQ(ZEKReadFile(ZEK_TESTS_DIR "/module/generator/bracket.expected.xml", expected), S_OK);
  EXPECT_EQ(OneTagPerLine(Generate(ZEKANXXMLMode::Text).text), expected);
}

TEST_F(BracketDocument, TheThreeModesDecodeToTheSameText) {
  const std::string text = Generate(ZEKANXXMLMode::Text).text;
  std::string decoded;
  ASSERT_EQ(ZEKCodePage::ConvertFromBase64(Generate(ZEKANXXMLMode::Base64).text, decoded), S_OK);
  EXPECT_EQ(decoded, text);
  const Outputs packed = Generate(ZEKANXXMLMode::Compressed);
  EXPECT_EQ(InflateWithZlib(packed.compressed, static_cast<std::size_t>(packed.length)), text);
}

TEST_F(BracketDocument, WrittenOutAgainChangesOnlyWhatIsPlanned) {
  const std::string first = Generate(ZEKANXXMLMode::Text).text;
  ZEKIANXLightSet_var light;
  ASSERT_EQ(ZEKANXLightParserUtil().GenerateLightModelFromBase(ZEKUnicodeString(first), nullptr, light), S_OK);
  // From here on Generate writes the model that was read back from the XML, and takes the
  // attributes from it too.
  set = light;
  ExpectPlannedDifferencesOnly(ZEKUnicodeString(first), ZEKUnicodeString(Generate(ZEKANXXMLMode::Text).text));
}

TEST_F(BracketDocument, RunsOnOneGeneratorAgreeAlsoOnASetBuiltAgain) {
  const std::string first = Generate(ZEKANXXMLMode::Text).text;
  EXPECT_EQ(Generate(ZEKANXXMLMode::Text).text, first);
  set = exact::Build(DescribeBracket());
  EXPECT_EQ(Generate(ZEKANXXMLMode::Text).text, first);
}

}  // namespace
