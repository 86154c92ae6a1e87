#include <cfloat>
#include <climits>
#include <cmath>
#include <random>

#include "platform/foundation/number_text.h"
#include "platform/foundation/regex.h"
#include "platform/foundation/wide_text.h"
#include "tests/support/log_capture.h"
#include "tests/support/testing.h"

namespace {

using namespace std::string_literals;

TEST(UnicodeString, ConvertsEveryLengthOfUtf8WhereverItFallsInALongText) {
  const std::pair<std::string, std::u16string> cases[] = {
      {"\0"s, u"\0"s},
      {"\x7F", u"\x7F"},
      {"\xC2\x80", u"\x80"},
      {"\xDF\xBF", u"\u07FF"},
      {"\xE0\xA0\x80", u"\u0800"},
      {"\xEF\xBF\xBF", u"\xFFFF"},
      {"\xF0\x90\x80\x80", u"\xD800\xDC00"},
      {"\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},
  };
  for (const auto& [bytes, units] : cases) {
    for (std::size_t before = 0; before <= 70; ++before) {
      const std::string utf8 = std::string(before, 'a') + bytes + std::string(70 - before, 'z');
      const ZEKUnicodeString text = std::u16string(before, u'a') + units + std::u16string(70 - before, u'z');
      EXPECT_EQ(ZEKUnicodeString(utf8), text);
      EXPECT_EQ(text.ToUtf8(), utf8);
      EXPECT_EQ(text.GetLengthInByte(), utf8.size());
    }
  }
}

TEST(UnicodeString, ReplacesWhatIsIllFormedAndKeepsWhatFollows) {
  const std::pair<const char*, const char16_t*> cases[] = {
      {"\x80z", u"\uFFFDz"},              // a follower alone
      {"\xC0\xAFz", u"\uFFFD\uFFFDz"},    // overlong
      {"\xE0\x80\xAFz", u"\uFFFDz"},      // overlong
      {"\xED\xA0\x80z", u"\uFFFDz"},      // a surrogate
      {"\xF4\x90\x80\x80z", u"\uFFFDz"},  // past U+10FFFF
      {"\xE2\x82z", u"\uFFFDz"},          // cut short
      {"z\xF0\x9F", u"z\uFFFD"},          // cut short by the end
  };
  for (const auto& [bytes, units] : cases) EXPECT_EQ(ZEKUnicodeString(bytes), ZEKUnicodeString(units));
  EXPECT_EQ(ZEKUnicodeString(u"\xDC00z\xD800z\xD800").ToUtf8(), "\uFFFDz\uFFFDz\uFFFD");
}

TEST(UnicodeString, CrossesInterfacesAsWideText) {
  const ZEKUnicodeString text = u"⌀ \U0001F529";
  EXPECT_EQ(text.ToWide(), L"⌀ \U0001F529");
  WideText array;
  KernelText block;
  EXPECT_FALSE(array);
  EXPECT_EQ(array.Text(), "");
  ASSERT_EQ(GiveText("replaced", array.Out()), S_OK);
  ASSERT_EQ(GiveText(text, array.Out()), S_OK);
  ASSERT_EQ(GiveKernelText(text, block.Out()), S_OK);
  EXPECT_EQ(array.Text(), text);
  EXPECT_EQ(block.Text(), text);
}

TEST(NumberText, WritesDoublesAsPrintfDoes) {
  std::vector<double> values = {0.0,  -0.0, 1,       -1,   0.1,      999999,  999999.5, 1e6,
                                1e-4, 1e-5, 1234565, 0.05, 2.5e-300, DBL_MAX, DBL_MIN,  DBL_TRUE_MIN};
  std::mt19937 random(1);
  for (int i = 0; i < 5000; ++i) values.push_back(static_cast<int>(random()) * std::pow(10.0, i % 24 - 18));
  for (const double value : values) {
    char expected[32];
    std::snprintf(expected, sizeof expected, "%g", value);
    EXPECT_EQ(NumberText(value), expected);
  }
}

TEST(NumberText, WritesNothingButALineInTheLogForANumberThatIsNotFinite) {
  const LogCapture log;
  for (const double value : {HUGE_VAL, -HUGE_VAL, std::nan("")}) EXPECT_EQ(NumberText(value), "") << value;
  EXPECT_THAT(log.Lines(), testing::ElementsAre("The number is not finite (inf), so it is not written\n",
                                                "The number is not finite (-inf), so it is not written\n",
                                                "The number is not finite (nan), so it is not written\n"));
}

TEST(NumberText, WritesIntegersAndLists) {
  EXPECT_EQ(NumberText(INT_MIN), "-2147483648");
  EXPECT_EQ(JoinNumbers(std::vector{2, -5}, Blanks::Between), "2 -5");
  EXPECT_EQ(JoinNumbers<unsigned int>(std::vector{2, -1}, Blanks::AfterEach), "2 4294967295 ");
  EXPECT_EQ(JoinNumbers(std::vector<int>{}, Blanks::AfterEach), "");
}

/// Reads the token in both of its forms; nothing stands for a refusal that leaves the output alone.
template <class Number>
void ExpectRead(const char* token, std::optional<Number> expected) {
  Number narrow = 77, wide = 77;
  EXPECT_EQ(ReadNumber(std::string_view(token), narrow), expected.has_value()) << token;
  EXPECT_EQ(ReadNumber(ZEKUnicodeString(token).View(), wide), expected.has_value()) << token;
  EXPECT_EQ(narrow, expected.value_or(77)) << token;
  EXPECT_EQ(wide, expected.value_or(77)) << token;
}

TEST(NumberText, ReadsTheLeadingNumberOfAToken) {
  ExpectRead<int>(" \t+12mm", 12);
  ExpectRead<int>("-2147483648", INT_MIN);
  ExpectRead<int>("3.9", 3);
  ExpectRead<int>("1\u0131", 1);  // the low byte of this letter is the digit 1
  ExpectRead<unsigned int>("4294967295;1", UINT_MAX);
  ExpectRead<double>("-1.5e-3 7", -0.0015);
  ExpectRead<double>(".5°", 0.5);
  ExpectRead<double>("1,5", 1.0);
}

TEST(NumberText, LeavesTheOutputAloneWithoutANumberThatFits) {
  for (const char* token : {"", " ", "x1", "+", "+-1", "2147483648", "-2147483649"}) ExpectRead<int>(token, {});
  for (const char* token : {"-1", "4294967296"}) ExpectRead<unsigned int>(token, {});
  for (const char* token : {"", ".", "e5", "1e999", "-1e999", "inf", "-INF", "+infinity", "nan", "-nan", "NaN(1)"}) {
    ExpectRead<double>(token, {});
  }
}

TEST(NumberText, IsTheSameWhenTheLocalDecimalCharacterIsAComma) {
  ZEKSysSetLocalDecimalChar(',');
  EXPECT_EQ(NumberText(0.25), "0.25");
  ExpectRead<double>("0.25", 0.25);
  ExpectRead<double>("-0,25;3", -0.25);
  ExpectRead<int>("1,5", 1);
  ZEKSysSetLocalDecimalChar('.');
}

TEST(Regex, MatchesWholeTextsByCharacter) {
  ZEKVltRegex regex;
  EXPECT_FALSE(regex.Matches(""));
  ASSERT_EQ(regex.Compile("Tol.|(a|b)*"), S_OK);
  EXPECT_EQ(regex.Compile("(unclosed"), E_FAIL);
  EXPECT_TRUE(regex.Matches("Tolé"));
  EXPECT_FALSE(regex.Matches("Tolerance"));
  EXPECT_TRUE(regex.Matches(std::string(1'000'000, 'a')));
}

}  // namespace
