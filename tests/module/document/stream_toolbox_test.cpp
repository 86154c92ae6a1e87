/*
 * Checks the binary block that carries a compressed document, and the UTF-8 buffers and files made
 * from the same text. `Block` compresses `kDocument` and writes it to a streamer, and `Fields`
 * then takes the bytes apart independently of the streamer. In the usual form a block holds a
 * readable fallback document, a version number and the light document, in that order. The
 * environment and the suite level change what is written, so tests that set them must not leave
 * them changed.
 */
#include <memory>

#include "module/document/encoding_stream_toolbox.h"
#include "platform/foundation/level_info.h"
#include "platform/foundation/streamer.h"
#include "tests/module/document/document_fixture.h"
#include "tests/support/inflate.h"
#include "tests/support/scratch_file.h"

namespace {

using Toolbox = ZEKANXEncodingStreamToolbox;

constexpr const char16_t* kDocument = u"<a>⌀\U0001F529</a>";
constexpr std::string_view kDocumentBytes = "<a>\xE2\x8C\x80\xF0\x9F\x94\xA9</a>";

/// Takes the fields of a block from its bytes, as a reader without the streamer would.
struct Fields {
  // A view of the bytes not read yet. It owns nothing, so the block must outlive the `Fields` that
  // reads it.
  std::string_view rest;

  // Reads four bytes with the lowest first, starting from the last one: 02 01 00 00 gives (1 *
  // 256) + 2 = 258. With fewer than four bytes left, `at` throws and the test fails.
  std::size_t Integer() {
    std::size_t value = 0;
    for (int i = 3; i >= 0; --i) value = value * 256 + static_cast<unsigned char>(rest.at(i));
    rest.remove_prefix(4);
    return value;
  }
  // The length of the plain text comes first and the compressed length second; both must be read
  // before the data, as the first is needed to inflate it.
  std::string Document() {
    const std::size_t length = Integer();
    const std::size_t compressed_length = Integer();
    const std::string_view compressed = rest.substr(0, compressed_length);
    rest = rest.substr(compressed_length);
    return InflateWithZlib(compressed, length).value_or("does not inflate");
  }
};

std::string Block(int version, unsigned int level = 9) {
  char* buffer = nullptr;
  int length = 0, compressed_length = 0;
  EXPECT_EQ(Toolbox::CompressStringStreamToStringBuffer(kDocument, level, &buffer, &length, &compressed_length), S_OK);
  // The buffer passes to the caller, who has to release it with `delete[]`.
  const std::unique_ptr<char[]> owner(buffer);
  ZEKStreamer streamer;
  EXPECT_EQ(Toolbox::WriteCompressedStringBufferToStreamer(buffer, length, compressed_length, version, &streamer),
            S_OK);
  return std::string(streamer.GetData());
}

TEST(StreamBlock, HoldsTheFallbackDocumentTheVersionAndTheLightDocument) {
  // 258 has two different non-zero bytes, so a wrong byte order in the version would show.
  const std::string block = Block(258);
  Fields fields{block};
  EXPECT_EQ(fields.Document(), OneLine(R"(<?xml version="1.0" encoding="UTF-8"?>
    <Nolvane Version="52803" StreamVersion="1">
      <AnnotationSet Standard="ISO" ParentStandard="ISO" ContextType="0" SpecificationType="0">
        <ANXId Name="Unsupported version of NOL data" Uuid="1" Att=""/><ANXLoc Type="0" Id="" Status="1"/>
      </AnnotationSet>
    </Nolvane>)"));
  EXPECT_EQ(fields.Integer(), 258);
  EXPECT_EQ(fields.Document(), kDocumentBytes);
  EXPECT_EQ(fields.rest, "");
}

TEST(StreamBlock, HasNoVersioningBlockInTheOldForm) {
  const ScopedEnv old_form("ZEK_NOL_OLD_DOM_STREAM_UNSTREAM");
  // Level 0 is accepted as well as 9, and the version given here appears nowhere in the block.
  const std::string block = Block(1, 0);
  Fields fields{block};
  EXPECT_EQ(fields.Document(), kDocumentBytes);
  EXPECT_EQ(fields.rest, "");
}

TEST(StreamBlock, IsStampedWithTheLevelOfTheSuite) {
  // 203 has a stamp of its own, while its neighbour 204 gets the same one as 30.
  for (const auto& [release, stamp] : {std::pair{30, "\"63001\""}, {203, "\"80301\""}, {204, "\"63001\""}}) {
    ZEKSetMORVALevelInfo(6, release, 1);
    EXPECT_THAT(Fields{Block(0)}.Document(), testing::HasSubstr(stamp));
  }
  // The level outlasts the test, so it is set to the one whose fallback document carries 52803, as
  // the first test expects.
  ZEKSetMORVALevelInfo(5, 28, 3);
}

TEST(StreamBlock, ARefusedCallLeavesTheStreamerUntouched) {
  ZEKStreamer streamer("before");
  const LogCapture log;
  // Each call has one bad argument: no buffer, no length, a negative compressed length, a negative
  // version, no streamer. Version 0 is valid.
  for (const HRESULT result : {Toolbox::WriteCompressedStringBufferToStreamer(nullptr, 1, 1, 0, &streamer),
                               Toolbox::WriteCompressedStringBufferToStreamer("x", 0, 1, 0, &streamer),
                               Toolbox::WriteCompressedStringBufferToStreamer("x", 1, -1, 0, &streamer),
                               Toolbox::WriteCompressedStringBufferToStreamer("x", 1, 1, -1, &streamer),
                               Toolbox::WriteCompressedStringBufferToStreamer("x", 1, 1, 0, nullptr)}) {
    EXPECT_EQ(result, E_UNEXPECTED);
  }
  EXPECT_EQ(log.Count("ZEKANXEncodingStreamToolbox"), 5);
  EXPECT_EQ(streamer.GetData(), "before");
}

TEST(EncodingToolbox, GivesUtf8InABufferAndInAFile) {
  char* buffer = nullptr;
  std::uint64_t length = 0;
  ASSERT_EQ(Toolbox::ConvertStringStreamToUTF8Buffer(kDocument, &buffer, &length), S_OK);
  const std::unique_ptr<char[]> owner(buffer);
  // Compared as a C string, so the buffer must end with a zero that `length` does not count: 3 + 3
  // + 4 + 4 = 14.
  EXPECT_EQ(buffer, kDocumentBytes);
  EXPECT_EQ(length, 14);

  // The old content is longer than 14 bytes, so a file that was not truncated would keep a tail of
  // it.
  const ScratchFile file("an older and longer dump");
  EXPECT_EQ(Toolbox::WriteStringStreamToFileStream(kDocument, file.Path()), S_OK);
  EXPECT_EQ(file.Content(), kDocumentBytes);
}

TEST(EncodingToolbox, ReportsEveryFailureAndHandsNothingOut) {
  char* buffer = nullptr;
  // The sevens and the null pointer are marks: a failed call must leave its output arguments as
  // they were.
  std::uint64_t bytes = 7;
  int length = 7, compressed_length = 7;
  const ScratchFile file;
  const LogCapture log;
  const HRESULT results[] = {
      Toolbox::ConvertStringStreamToUTF8Buffer("", &buffer, &bytes),
      Toolbox::ConvertStringStreamToUTF8Buffer(kDocument, &buffer, nullptr),
      Toolbox::CompressStringStreamToStringBuffer("", 9, &buffer, &length, &compressed_length),
      Toolbox::CompressStringStreamToStringBuffer(kDocument, 10, &buffer, &length, &compressed_length),
      Toolbox::CompressStringStreamToStringBuffer(kDocument, 9, &buffer, &length, nullptr),
      Toolbox::WriteStringStreamToFileStream("", file.Path()),
      Toolbox::WriteStringStreamToFileStream(kDocument, ""),
      Toolbox::WriteStringStreamToFileStream(kDocument, "/dev/full"),
  };
  EXPECT_THAT(results, testing::Each(E_UNEXPECTED));
  EXPECT_EQ(log.Count(), std::size(results));
  EXPECT_EQ(buffer, nullptr);
  EXPECT_EQ(std::tuple(bytes, length, compressed_length), std::tuple(7, 7, 7));
  // An empty document is refused before the file is opened, so none is created.
  EXPECT_FALSE(file.Exists());
}

}  // namespace
