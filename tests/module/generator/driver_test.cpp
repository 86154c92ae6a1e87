/*
 * Runs the generator over small sets and checks what a caller gets back: result code, version,
 * status, text or bytes, and the log. Generation carries the arguments and results of a run,
 * WrittenModel looks values up in the text by element path, and scoped helpers set environment
 * variables or replace components for one block. The Driver tests take the default road, where
 * certain unreadable objects fail the whole run. The SaxRoad tests choose another by environment
 * variable, where a set that fails is passed over as long as another gets through.
 */
#include "module/generator/light_services.h"
#include "platform/foundation/file.h"
#include "suite/services/components.h"
#include "suite/services/thumbnail_switch.h"
#include "tests/module/generator/written_model.h"
#include "tests/support/inflate.h"
#include "tests/support/scratch_file.h"

namespace {

using testing::HasSubstr;

// The second thumbnail is empty on purpose: it is passed over, so a document shows the types 1 and
// 3 and, for the default image, the bytes 01 and 03 as "AQ==" and "Aw==".
ZEKBaseUnknown_var Plate(const char* name = "Plaque é", unsigned char image = 1) {
  return exact::Build({
      .name = name,
      .annotations = {{.name = "Note", .ttrs = {"Top"}, .rep = exact::Label("N")}},
      .ttrs = {{.name = "Top", .paths = {{1, 7}}}},
      .views = {{.name = "Front", .thumbnail = {1}}},
      .captures = {{.name = "Overview", .thumbnail = {1}}},
      .attributes = {{.name = "Coating", .parameters = {{"Layers", 2}}, .paths = {{9}}}},
      .thumbnails = {{{image}, {}, {3}}},
  });
}

TEST(Driver, LaysTheDocumentOut) {
  const auto set = Plate();
  Generation run{.attributes = exact::AttributeRootOf(set)};
  ASSERT_EQ(run.Run({set}), S_OK);
  EXPECT_EQ(run.version, 1);
  EXPECT_EQ(run.status, GenerateXmlNOLLightModelStatus::Complete);
  // A "|" separates the values of successive matches, and "-" stands for an element without the
  // attribute. The path 9 belongs to the attribute, not to Top, yet it appears as a further GeoP
  // below RootTTRSs, whose size stays 1.
  WrittenModel(run.text).Expect({
      {"@", "Nolvane"},
      {"@Version", "1"},
      {"@StreamVersion", "1"},
      {"*@", "AnnotationSet|RootANXs|RootViews|RootTTRSs|RootRefs|RootCGs|RootCaps|RootFakes|RootAttributes"},
      {"*@Size", "-|1|1|1|0|0|1|3|1"},
      {"RootTTRSs/TTRS/GeoP", "1 7 |9 "},
      {"RootFakes/ANXFake/ANXId@Name", "Hide All NOL|Show Assembly NOL|Show All NOL"},
      {"RootFakes/ANXFake/ANXLoc@Id", "1|2|3"},
      {"RootFakes/ANXFake/Thumbnail@Type", "1|3"},
      {"RootFakes/ANXFake/Thumbnail/Buf", "AQ==|Aw=="},
  });
}

TEST(Driver, GivesTheSameDocumentInEveryModeAndEveryRun) {
  const auto set = Plate();
  ZEKANXLightServicesBase generator;
  Generation text;
  Generation base64{.mode = ZEKANXXMLMode::Base64};
  Generation compressed{.mode = ZEKANXXMLMode::Compressed};
  // No named mode has this value. Such a run still returns S_OK, but it hands out neither text nor
  // bytes.
  Generation unknown{.mode = static_cast<ZEKANXXMLMode>(7)};
  for (Generation* run : {&text, &base64, &compressed, &unknown}) ASSERT_EQ(run->Run(generator, {set}), S_OK);

  std::string decoded;
  EXPECT_EQ(ZEKCodePage::ConvertFromBase64(base64.text.ToUtf8(), decoded), S_OK);
  EXPECT_EQ(decoded, text.text.ToUtf8());
  // The length handed out is that of the inflated document, which the decoder needs; the size of
  // the packed bytes is a separate value.
  EXPECT_EQ(InflateWithZlib(compressed.bytes.value_or(""), compressed.length), decoded);
  EXPECT_EQ(compressed.text, "untouched");
  EXPECT_FALSE(text.bytes || base64.bytes);
  EXPECT_TRUE(unknown.HandedNothingOut());
}

TEST(Driver, OldPathPutsTheCompressedBytesIntoTheTextToo) {
  const ScopedEnv old_path("ZEK_NOL_OLD_DOM_STREAM_UNSTREAM");
  Generation run{.mode = ZEKANXXMLMode::Compressed};
  ASSERT_EQ(run.Run({Plate()}), S_OK);
  const std::string bytes = run.bytes.value_or("");
  EXPECT_THAT(InflateWithZlib(bytes, run.length).value_or(""), HasSubstr("Plaque é"));
  // Each byte becomes one UTF-16 unit. Without the step through unsigned char, a signed char such
  // as 0x9C would be widened to 0xFF9C and the comparison would fail.
  const std::vector<unsigned char> unsigned_bytes(bytes.begin(), bytes.end());
  EXPECT_EQ(run.text.View(), std::u16string(unsigned_bytes.begin(), unsigned_bytes.end()));
}

TEST(Driver, RefusesMissingArgumentsOnBothPaths) {
  const auto generator = CreateComponent<ZEKINOLLightServices>("ZEKANXLightServicesBase");
  for (const char* old_path : {static_cast<const char*>(nullptr), "1"}) {
    const ScopedEnv path("ZEK_NOL_OLD_DOM_STREAM_UNSTREAM", old_path);
    const LogCapture log;
    int version = 0;
    ZEKUnicodeString text;
    EXPECT_EQ(generator->GenerateXmlNOLLightModel(nullptr, ZEKANXXMLMode::Text, version, text), E_UNEXPECTED);
    EXPECT_EQ(log.Count("ON POINTER : "), 1);
    // Compressed mode needs somewhere to put the bytes, and this call passes no buffer. It is
    // refused before anything is written, so the text stays empty even on the old path, which
    // would also fill the text.
    EXPECT_EQ(
        generator->GenerateXmlNOLLightModel(ListOf<ZEKIANXList>({Plate()}), ZEKANXXMLMode::Compressed, version, text),
        E_UNEXPECTED);
    EXPECT_EQ(text, "");
  }
}

TEST(Driver, WithoutSetsWritesOnlyForTechnologicalAttributes) {
  const auto bare = exact::Build({});
  // A missing attribute source and a source without attributes count the same: nothing to write,
  // which is S_FALSE and not an error, with the version left at -1.
  for (const auto& source : {ZEKBaseUnknown_var(), exact::AttributeRootOf(bare)}) {
    Generation run{.attributes = source};
    EXPECT_EQ(run.Run({}), S_FALSE);
    EXPECT_TRUE(run.HandedNothingOut());
    EXPECT_EQ(run.version, -1);
  }
  const auto set = Plate();
  Generation run{.attributes = exact::AttributeRootOf(set)};
  ASSERT_EQ(run.Run({}), S_OK);
  const WrittenModel model(run.text);
  // The attributes need a set to hang on, so one is made up with the standard ISO, a blank Uuid
  // and a name that ends in ".1". RootFakes still announces 3 elements but holds none.
  model.Expect({{"AnnotationSet@Standard", "ISO"},
                {"AnnotationSet/ANXId@Uuid", " "},
                {"*@Size", "-|0|0|0|0|0|0|3|1"},
                {"RootFakes/*", "none"}});
  EXPECT_THAT(model["AnnotationSet/ANXId@Name"], testing::MatchesRegex(".+\\.1"));
}

TEST(Driver, MergesWithTheSecondSetFirst) {
  const auto generator = CreateComponent<ZEKINOLLightServices>("ZEKANXLightServicesBase");
  const ZEKIANXSet_var a(Plate("A", 1));
  const ZEKIANXSet_var b(Plate("B", 2));
  int version = 0;
  ZEKUnicodeString text;
  EXPECT_EQ(generator->MergeAndGenerateXmlNOLLightModel(a, nullptr, ZEKANXXMLMode::Text, version, text), E_FAIL);
  ASSERT_EQ(generator->MergeAndGenerateXmlNOLLightModel(a, b, ZEKANXXMLMode::Text, version, text), S_OK);
  // The ids run on across both sets, so the annotation of B refers to TTRS 1 and that of A to TTRS
  // 2. The thumbnails come from the first set written: "Ag==" is the image 2 of B, and the image 1
  // of A does not appear.
  WrittenModel(text).Expect({{"AnnotationSet/ANXId@Name", "B|A"},
                             {"RootANXs/ANX/TTRS", "1 |2 "},
                             {"RootFakes/ANXFake/Thumbnail/Buf", "Ag==|Aw=="}});
}

TEST(Driver, RefusesAMergeWhenTheListOfSetsCannotBeMade) {
  const auto generator = CreateComponent<ZEKINOLLightServices>("ZEKANXLightServicesBase");
  const ZEKIANXSet_var a(Plate("A"));
  int version = 0;
  ZEKUnicodeString text = u"before";
  const LogCapture log;
  // Armed last, so that the failure meets only the merge and not the objects that the test itself
  // needs.
  const ZEKAllocationFailure no_lists(ZEKAllocationKind::List);
  EXPECT_EQ(generator->MergeAndGenerateXmlNOLLightModel(a, a, ZEKANXXMLMode::Text, version, text), E_OUTOFMEMORY);
  EXPECT_EQ(log.Count("ANX Abend"), 1);
  EXPECT_EQ(text, u"before");
}

TEST(Driver, WritesAnEmptyVersionWithoutTheVersioningServices) {
  const ScopedComponent missing(kTTRSVersionningServices, nullptr);
  Generation run;
  ASSERT_EQ(run.Run({exact::Build({})}), S_OK);
  // The missing services do not fail the run. The caller sees -1 where a normal run gives 1, and
  // the attribute is written without a value.
  EXPECT_EQ(run.version, -1);
  EXPECT_EQ(WrittenModel(run.text)["@Version"], "");
}

TEST(Driver, WritesThumbnailsAsTheSwitchesAllow) {
  // The first two rows differ only in the second mode, which decides whether the thumbnails are
  // written. The last row switches both modes on and still gets none, because the veto variable is
  // present.
  const struct {
    ThumbnailModes modes;
    const char* no_thumbnails;
    const char* show_hide;
    const char* capture;
  } kCases[] = {{{false, true}, nullptr, "3", "AQ=="},
                {{false, false}, nullptr, "none", "none"},
                {{true, true}, "", "none", "none"}};
  for (const auto& row : kCases) {
    const ScopedEnv veto("ZEK_NOL_K507_ORBML_HPR_NO_THUMBNAILS", row.no_thumbnails);
    // The modes outlast the block, unlike the scoped variable, so the former ones are kept and put
    // back by hand. Leaving the loop body before that would change the thumbnails of later tests.
    const ThumbnailModes before = SetThumbnailModes(row.modes);
    WrittenModel(Plate()).Expect({{"RootFakes@Size", row.show_hide},
                                  {"RootCaps/ANXCap/Thumbnail/Buf", row.capture},
                                  {"RootViews/ANXView/Thumbnail/Buf", row.capture}});
    SetThumbnailModes(before);
  }
}

TEST(Driver, DumpsTheTextOrHandsNothingOut) {
  const ScratchFile file;
  Generation run;
  {
    const ScopedEnv dump("ZEK_NOL_DOM_STREAM_DUMP", file.Path().c_str());
    ASSERT_EQ(run.Run({Plate()}), S_OK);
    EXPECT_EQ(file.Content(), run.text.ToUtf8());
  }
  // The log names the file and gives the system's reason.
  const std::string below = file.Path() + "/below a file";
  const struct {
    std::string path;
    std::string says;
  } cases[] = {{below, "\"" + below + "\", the file that ZEK_NOL_DOM_STREAM_DUMP names: Not a directory\n"},
               {"", "\"\", the file that ZEK_NOL_DOM_STREAM_DUMP names: the variable names no file\n"}};
  for (const auto& c : cases) {
    const ScopedEnv dump("ZEK_NOL_DOM_STREAM_DUMP", c.path.c_str());
    const LogCapture log;
    // A fresh Generation replaces the old one, because the text of the successful run above would
    // otherwise still be there and HandedNothingOut would fail.
    run = {.mode = ZEKANXXMLMode::Compressed};
    EXPECT_EQ(run.Run({Plate()}), E_UNEXPECTED);
    EXPECT_TRUE(run.HandedNothingOut());
    EXPECT_EQ(log.Count("The generated document cannot be written to " + c.says), 1) << c.path;
  }
}

TEST(Driver, TimesARunOnRequest) {
  const ScopedEnv probe("ZEK_ANXLightStreamGeneration_Perfo_KVT");
  testing::internal::CaptureStdout();
  Generation().Run({Plate()});
  EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::StartsWith("JT01PERF: "));
}

struct UnreadableConsumable : Object<ZEKIANXComponent, ZEKIANX, ZEKINOLConsumable, ZEKIEarlySpec> {};
struct CaptureWithoutSet : Object<ZEKINOLCapture> {};
// Unlike the capture above, this one does hand out a list, though an empty one, so it gets past
// the check for the list and is reported at a later step.
struct CaptureWithoutFilter : Object<ZEKINOLCapture> {
  HRESULT GetObjectList(ZEKIUnknownList** list) override { return ZEKCreateZEKIUnknownList(nullptr, list); }
};

TEST(Driver, FailsRatherThanLeaveTheLaterObjectsOut) {
  const struct {
    ZEKBaseUnknown_var culprit;
    const char* report;
  } kCases[] = {{Make<UnreadableConsumable>(), "BOOL IS FALSE"},
                {Make<CaptureWithoutSet>(), "ON POINTER :  ["},
                {Make<CaptureWithoutFilter>(), "NULL handler"}};
  ZEKANXLightServicesBase generator;
  const auto sound = Plate();
  Generation before;
  before.Run(generator, {sound});
  for (const auto& [culprit, report] : kCases) {
    const auto set = Make<LooseSet>();
    // Both lists get the culprit, so that one loop serves an annotation and two captures. Its
    // report must still appear exactly once.
    set->components = set->captures = {culprit};
    for (const auto mode : {ZEKANXXMLMode::Text, ZEKANXXMLMode::Compressed}) {
      const LogCapture log;
      Generation run{.mode = mode};
      // The sound set comes after the culprit: a run that merely stopped there and returned S_OK
      // would lose these objects without a word.
      EXPECT_EQ(run.Run(generator, {set, sound}), E_UNEXPECTED) << report;
      EXPECT_TRUE(run.HandedNothingOut());
      EXPECT_EQ(log.Count(report), 1) << report;
    }
  }
  // Six failed runs, three culprits in two modes, lie between the two sound ones on the same
  // generator. Equal texts show that no ids or collected objects were left over.
  Generation after;
  after.Run(generator, {sound});
  EXPECT_EQ(after.text, before.text);
}

TEST(SaxRoad, HandsOutTheLastSetThatGotThroughInTheSelectedFormat) {
  const struct {
    const char* selector;
    std::optional<ZEKBoolean> links_as_xml_ids;
    const char* format;
  } kCases[] = {
      {"ZEK_NOL_SAX_STREAM_W43", {}, "0"}, {"ZEK_NOL_SAX_STREAM_W6", 0, "1"}, {"ZEK_NOL_SAX_STREAM_W6", 1, "2"}};
  for (const auto& row : kCases) {
    const ScopedEnv road(row.selector);
    const LogCapture log;
    Generation run{.mode = ZEKANXXMLMode::Compressed, .links_as_xml_ids = row.links_as_xml_ids};
    // The third set fails and is logged once, yet the run succeeds and hands out B, the last set
    // that was streamed. A does not survive, since each stream replaces the one before.
    ASSERT_EQ(run.Run({Plate("A"), Plate("B"), Make<UnreadableConsumable>()}), S_OK);
    EXPECT_EQ(log.Count("BOOL IS FALSE"), 1);
    WrittenModel(ZEKUnicodeString(InflateWithZlib(run.bytes.value_or(""), run.length).value_or("")))
        .Expect({{"@Format", row.format}, {"Set@Name", "B"}});
  }
}

TEST(SaxRoad, DumpsWithoutHandingOut) {
  const ScratchFile file;
  const ScopedEnv road("ZEK_NOL_SAX_STREAM_DUMP", file.Path().c_str());
  Generation run;
  // With the dump variable alone the stream goes to the file only, and S_OK comes with empty
  // hands.
  EXPECT_EQ(run.Run({Plate("A")}), S_OK);
  EXPECT_TRUE(run.HandedNothingOut());
  EXPECT_THAT(file.Content(), HasSubstr(R"(<Set Name="A")"));
}

TEST(SaxRoad, HandsOutTheStreamAlthoughItsDumpFails) {
  const ScratchFile file;
  const ScopedEnv road("ZEK_NOL_SAX_STREAM_W43");
  const ScopedEnv dump("ZEK_NOL_SAX_STREAM_DUMP", (std::string(file.Path().c_str()) + "/no/such/folder").c_str());
  const LogCapture log;
  Generation run;
  // On this road a dump that cannot be written is logged but does not cost the caller the stream,
  // whereas on the default road it fails the run.
  EXPECT_EQ(run.Run({Plate("A")}), S_OK);
  EXPECT_THAT(run.text.ToUtf8(), HasSubstr(R"(<Set Name="A")"));
  EXPECT_EQ(log.Count("BOOL IS FALSE"), 1);
}

TEST(SaxRoad, FailsWithoutItsComponentOrWhenNoSetGetsThrough) {
  const ScratchFile file;
  for (const char* selector : {"ZEK_NOL_SAX_STREAM_W43", "ZEK_NOL_SAX_STREAM_DUMP"}) {
    const ScopedEnv road(selector, file.Path().c_str());
    const LogCapture log;
    Generation run;
    EXPECT_EQ(run.Run({Make<UnreadableConsumable>()}), E_UNEXPECTED);
    // Declared after the first run, so that this run fails on its set and the next one on the
    // missing component. Each adds one of the two reports counted below.
    const ScopedComponent missing("ZEKEANXSAXReadWriteServices", nullptr);
    EXPECT_EQ(run.Run({Plate()}), E_UNEXPECTED);
    EXPECT_TRUE(run.HandedNothingOut());
    EXPECT_EQ(log.Count("BOOL IS FALSE"), 2);
  }
}

/// Dumps each set as its name, but streams none.
struct DumpingOnly : Object<ZEKIANXSAXReadWriteServices> {
  HRESULT DumpStream(ZEKBaseUnknown* set, int*, const ZEKUnicodeString& path, int) override {
    // Opened for appending, so the names of successive sets add up to "AB"; overwriting would
    // leave only "B".
    return ZEKWriteFile(path, "ab", ZEKIAlias_var(set)->GetAlias().ToUtf8());
  }
};

TEST(SaxRoad, DumpsTheSetsAlthoughNoneCouldBeStreamed) {
  const ScratchFile file;
  const ScopedEnv road("ZEK_NOL_SAX_STREAM_W43");
  const ScopedEnv dump("ZEK_NOL_SAX_STREAM_DUMP", file.Path().c_str());
  const ScopedComponent dumping("ZEKEANXSAXReadWriteServices", CreateInstanceOf<DumpingOnly>);
  const LogCapture log;
  Generation run;
  // Each set is dumped although its streaming fails, so the file is complete while the run as a
  // whole fails for want of a stream.
  EXPECT_EQ(run.Run({Plate("A"), Plate("B")}), E_UNEXPECTED);
  EXPECT_TRUE(run.HandedNothingOut());
  EXPECT_EQ(file.Content(), "AB");
  EXPECT_EQ(log.Count("BOOL IS FALSE"), 2);
}

TEST(DoubleText, DropsTheNoiseAroundZero) {
  // A magnitude up to 0.00001 becomes "0", and so does negative zero, which would otherwise print
  // as "-0". Just above the limit, 0.0000101 keeps its value. Six significant digits remain, so
  // 1234567 is written as 1.23457e+06.
  const std::pair<double, const char*> kCases[] = {{0.00001, "0"}, {-0.00001, "0"},
                                                   {-0.0, "0"},    {0.0000101, "1.01e-05"},
                                                   {-2.5, "-2.5"}, {1234567.0, "1.23457e+06"}};
  for (const auto& [value, text] : kCases) EXPECT_EQ(ZEKANXLightServicesAdapt::ZEKDoubleToString(value), text);
}

}  // namespace
