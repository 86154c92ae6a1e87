#include <random>

#include "platform/foundation/base64.h"
#include "platform/foundation/compression.h"
#include "platform/foundation/file.h"
#include "platform/foundation/streamer.h"
#include "tests/support/inflate.h"
#include "tests/support/scratch_file.h"
#include "tests/support/testing.h"

namespace {

using namespace std::string_literals;

std::string Noise(std::size_t length) {
  std::mt19937 random(7);
  std::string bytes(length, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

TEST(Base64, ConvertsBothWays) {
  const std::pair<std::string, const char*> cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foobar!", "Zm9vYmFyIQ=="},
      {"\0\0\0\xFB\xFF\xFE\xFF"s, "AAAA+//+/w=="},
  };
  for (const auto& [bytes, base64] : cases) {
    ZEKUnicodeString text = "old";
    std::string decoded = "old";
    EXPECT_EQ(ZEKCodePage::ConvertToBase64(bytes, text), S_OK);
    EXPECT_EQ(text, base64);
    EXPECT_EQ(ZEKCodePage::ConvertFromBase64(base64, decoded), S_OK);
    EXPECT_EQ(decoded, bytes);
  }
}

TEST(Base64, KeepsEveryByteAndPassesOverLineBreaks) {
  const std::string bytes = Noise(30'001);
  ZEKUnicodeString text;
  ZEKCodePage::ConvertToBase64(bytes, text);
  std::vector<unsigned char> decoded;
  ASSERT_EQ(ZEKCodePage::ConvertFromBase64(text.ToUtf8().insert(75, "\r\n") + " \t", decoded), S_OK);
  EXPECT_EQ(std::string(decoded.begin(), decoded.end()), bytes);
}

TEST(Base64, RefusesAnythingElse) {
  for (const char* text : {"Zg", "Zm9vY", "Zg=a", "Z===", "====", "Zg==Zm9v", "Zm-vYmFy", "Zmé"}) {
    std::string bytes = "old";
    EXPECT_EQ(ZEKCodePage::ConvertFromBase64(text, bytes), E_FAIL) << text;
    EXPECT_EQ(bytes, "old");
  }
}

std::string Compress(const std::string& bytes, int level) {
  std::size_t length = ZEKSysCompressBound(bytes.size());
  std::string compressed(length, '\0');
  EXPECT_EQ(ZEKSysCompress2(bytes.data(), bytes.size(), level, compressed.data(), &length), S_OK);
  return compressed.substr(0, length);
}

TEST(Compression, GivesBytesThatZlibAndTheInverseInflate) {
  for (const std::string& bytes : {""s, "x"s, Noise(200'000), std::string(3'000'000, '\0')}) {
    for (const int level : {0, 1, 9}) {
      const std::string compressed = Compress(bytes, level);
      std::string inflated;
      EXPECT_EQ(ZEKSysUncompress(compressed, bytes.size(), inflated), S_OK);
      EXPECT_TRUE(inflated == bytes && InflateWithZlib(compressed, bytes.size()) == bytes) << level;
    }
  }
  EXPECT_LT(Compress(std::string(10'000, 'a'), 9).size(), 100);
}

TEST(Compression, RefusesABadLevelAndTooLittleRoom) {
  char room[8];
  std::size_t length = sizeof room;
  EXPECT_EQ(ZEKSysCompress2("abc", 3, 10, room, &length), E_INVALIDARG);
  EXPECT_EQ(ZEKSysCompress2("abcdefgh", 8, 9, room, &length), E_FAIL);
  EXPECT_EQ(length, sizeof room);
}

TEST(Compression, RefusesCorruptBytesAndWrongLengths) {
  const std::string good = Compress(Noise(100), 9);
  std::string flipped = good;
  flipped[50] ^= 1;
  const std::pair<std::string, std::size_t> cases[] = {
      {"", 0},    {flipped, 100}, {good.substr(0, 60), 100},    {good + "x", 100},
      {good, 99}, {good, 101},    {good, std::size_t{1} << 60},
  };
  for (const auto& [compressed, length] : cases) {
    std::string bytes = "old";
    EXPECT_EQ(ZEKSysUncompress(compressed, length, bytes), E_FAIL) << compressed.size() << " " << length;
    EXPECT_EQ(bytes, "old");
  }
}

TEST(Streamer, WritesLittleEndianAndReadsItBack) {
  ZEKStreamer streamer;
  streamer.WriteInt(-2);
  streamer.WriteString("a\0b"s);
  streamer.WriteDouble(1.5);
  EXPECT_EQ(streamer.GetData(), "\xFE\xFF\xFF\xFF\3\0\0\0a\0b\0\0\0\0\0\0\xF8\x3F"s);

  int integer = 0;
  double real = 0;
  std::string_view text;
  EXPECT_EQ(streamer.ReadInt(integer), S_OK);
  EXPECT_EQ(streamer.ReadString(text), S_OK);
  EXPECT_EQ(streamer.ReadDouble(real), S_OK);
  EXPECT_EQ(std::tuple(integer, text, real), std::tuple(-2, "a\0b"s, 1.5));
  EXPECT_EQ(streamer.SetCurrentPosition(4), S_OK);
  EXPECT_EQ(streamer.ReadInt(integer), S_OK);
  EXPECT_EQ(integer, 3);
}

TEST(Streamer, NeverReadsPastTheEnd) {
  for (const std::string& bytes : {""s, "\1\0\0"s, "\3\0\0\0ab"s, "\xFF\xFF\xFF\xFFxy"s, "\xFF\xFF\xFF\x7F"s}) {
    ZEKStreamer streamer(bytes);
    std::string_view text = "old";
    double real = 7;
    EXPECT_EQ(streamer.ReadString(text), E_FAIL);
    EXPECT_EQ(streamer.ReadDouble(real), E_FAIL);
    EXPECT_EQ(streamer.SetCurrentPosition(-1), E_FAIL);
    EXPECT_EQ(streamer.SetCurrentPosition(bytes.size() + 1), E_FAIL);
    EXPECT_EQ(std::tuple(text, real, streamer.GetCurrentPosition()), std::tuple("old", 7, 0));
  }
}

TEST(File, IsWrittenAndReadWhole) {
  const ScratchFile file("older and longer"s + Noise(50'000));
  const std::string bytes = Noise(40'000);
  std::string read;
  EXPECT_EQ(ZEKWriteFile(file.Path(), "wb", bytes), S_OK);
  EXPECT_EQ(ZEKReadFile(file.Path(), read), S_OK);
  EXPECT_TRUE(file.Content() == bytes && read == bytes);
}

TEST(File, ReportsEveryFailure) {
  const ScratchFile missing;
  std::string read = "old";
  EXPECT_EQ(ZEKReadFile(missing.Path(), read), E_FAIL);
  EXPECT_EQ(ZEKReadFile("/", read), E_FAIL);
  EXPECT_EQ(read, "old");
  EXPECT_EQ(ZEKWriteFile(missing.Path() + "\0.xml"s, "w", "x"), E_FAIL);
  EXPECT_FALSE(missing.Exists());
  EXPECT_EQ(ZEKWriteFile("/dev/full", "w", "fails when it is closed"), E_FAIL);
  EXPECT_EQ(ZEKWriteFile("/dev/full", "w", Noise(100'000)), E_FAIL);
}

}  // namespace
