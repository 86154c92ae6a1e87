// Which objects are collected, with which representations, and how those become text.
#include <array>
#include <functional>

#include "suite/services/visu_manager.h"
#include "tests/module/generator/written_model.h"

namespace {

using exact::Build;
using exact::Label;
using Generator = ZEKANXLightServicesBase;

// Checks how the generator gathers objects and their representations, groups them and turns them
// into Base64 text. Most tests build an exact set, run the generator and compare the outcome as
// short strings, in which brackets mark a group and "!" marks what is hidden. Others call single
// operations, with outputs preset to "old" so that an untouched output can be told from a written
// one. Several also check side effects: that source representations keep their state, that the
// visualisation manager is cleared, and that failures are logged.
constexpr unsigned int kNativeText = 210042530;

// Sets the flag on the given object itself, not on a copy, and returns the same object for use
// inside an initialiser. Drawn shows the flag as "!".
Ref<ZEKRep> Hidden(Ref<ZEKRep> rep) {
  rep->SetFlag(true);
  return rep;
}

// Keeps order and duplicates, and puts a space after each name, so two objects give "Note Bare "
// and an empty collection gives "".
std::string NamesIn(const ZEKRawCollPV& objects) {
  std::string names;
  for (ZEKBaseUnknown* object : objects.As<ZEKBaseUnknown>()) names += ZEKIAlias_var(object)->GetAlias().ToUtf8() + " ";
  return names;
}

/// The outputs of a collection, empty until it runs.
struct Collected {
  // The pointers refer to this object's own lists, so a copy of a Collected would still point into
  // the original.
  Collected() {
    for (std::size_t i = 0; i < to.size(); ++i) to[i] = &reps[i];
  }

  template <class Generator>
  HRESULT Grab(Generator& generator, ZEKIANXList* sets) {
    // The order of arguments is not that of the array: the sixth collection comes after the flags.
    return generator.GrabListOfRVMReps(sets, &to[0], &to[1], &to[2], &to[3], &to[4], &to[5], &to[6], &to[7], &to[8],
                                       &to[9], objects[0], objects[1], objects[2], objects[3], objects[4], flags,
                                       objects[5], nullptr);
  }

  std::array<list<ZEKRep>, 10> reps;
  // Kept apart from the lists so that a test can pass null for one of them.
  std::array<list<ZEKRep>*, 10> to{};
  std::array<ZEKRawCollPV, 6> objects;
  ZEKListValZEKBoolean flags;
};

TEST(Collection, HandsOutObjectsWithTheListsThatLineUpWithThem) {
  auto set = Build({
      .annotations = {{.name = "Note",
                       .rep = Label("N"),
                       .secondary_ttrs = {{"AxisSystem", "Top"}, {"CtrlRefElem", "Side"}},
                       .display = {.alternative_text_rep = Label("n"), .rep_2d = Make<ZEK2DCustomRep>()}},
                      {.name = "Frame", .type = TypeCode::kReferenceFrame},
                      {.name = "Bare"}},
      .ttrs = {{.name = "Top"},
               {.name = "Side", .identity = {.listed = false}},
               {.name = "Extra", .identity = {.listed = false}},
               {.name = "Known", .identity = {.listed = false}}},
      .geometries = {{.name = "Plane", .ttrs = {"Top", "Extra"}, .represented_ttrs = {"Extra", "Known"}}},
      .views = {{.name = "Front", .rep = Label("F")}, {.name = "Cut", .section = exact::Section{.hatch = Label("H")}}},
      .captures = {{.name = "Overview", .active_view = "Cut", .clipping_plane = true, .rep = Label("O")}},
      .attributes = {{.name = "Coating"}},
  });
  Collected collected;
  auto& [reps, to, objects, flags] = collected;
  // The collection holds raw pointers, so Detach hands it a reference, which ReleaseList gives up
  // below. "Known" is put in beforehand to show that the call appends to what is there, and that
  // the geometry naming it again adds no second entry.
  objects[2].Append(exact::Find(set, "Known").Detach());
  const auto generator = CreateComponent<ZEKINOLLightServices>("ZEKANXLightServicesBase");
  // The same outputs are used for the refused calls and for the good one, so anything that a
  // refused call added would show up in the lists compared below.
  EXPECT_EQ(collected.Grab(*generator, nullptr), E_FAIL);
  ASSERT_EQ(collected.Grab(*generator, ListOf<ZEKIANXList>({set})), S_OK);
  to[9] = nullptr;
  EXPECT_EQ(collected.Grab(*generator, ListOf<ZEKIANXList>({set})), E_FAIL);
  // Drops the test's own reference to the set, so the objects read below have to be kept alive by
  // what was collected.
  set.Reset();

  std::vector<std::string> drawn;
  // The comma after each entry keeps the kinds of emptiness apart: "null," is a missing
  // representation, "[]," an empty group and a bare "," one that Drawn has no text for, such as
  // the custom 2D representation. Entries line up with the names below: "[N],[]," belongs to "Note
  // Bare ".
  for (const list<ZEKRep>& kind : reps) {
    drawn.emplace_back();
    for (const ZEKRep* rep : kind) drawn.back() += Drawn(rep) + ",";
  }
  EXPECT_THAT(drawn, testing::ElementsAre("[N],[],", "[n],null,", "[F],[],", "[],[H],", "null,[],[H],", ",[],", "[H],",
                                          "null,", "[],", "[O],"));
  std::vector<std::string> names;
  // The names are read first, because releasing a collection gives up the references to its
  // objects.
  for (ZEKRawCollPV& kind : objects) {
    names.push_back(NamesIn(kind));
    Generator::ReleaseList(kind);
  }
  EXPECT_THAT(names, testing::ElementsAre("Note Bare ", "Front Cut ", "Known Side Top Top Extra ", "Frame ",
                                          "Overview ", "Plane "));
  EXPECT_THAT(flags, testing::ElementsAre(1));
  // This pointer was set to null above, and a null list is refused, while a real one is released
  // and emptied.
  EXPECT_EQ(Generator::ReleaseList(to[9]), E_FAIL);
  EXPECT_EQ(Generator::ReleaseList(to[0]), S_OK);
  EXPECT_TRUE(reps[0].empty());
}

TEST(Collection, OfPathsIsFreedWithItsEntries) {
  ZEKRawCollPV paths{nullptr};
  // The list passed in is a temporary, so the collection needs a copy of its own, which
  // DeleteListOfInt then frees along with the entry.
  AppendCopy(paths, ZEKRawCollint{1, 7});
  EXPECT_EQ(Generator::DeleteListOfInt(paths), S_OK);
  EXPECT_TRUE(paths.IsEmpty());
}

TEST(Collection, TakesNothingFromASetThatCannotBeToldOfIt) {
  const auto owner = Build({.annotations = {{.name = "Note"}}});
  const auto set = Make<LooseSet>();
  set->components = {exact::Find(owner, "Note")};
  EXPECT_EQ(WrittenModel(set)["RootANXs@Size"], "1");
  // One generation sets the state twice, in this order.
  EXPECT_THAT(set->visu_states, testing::ElementsAre(17, 18));
  // From here the set denies having the visualisation interface. The generation still succeeds, as
  // WrittenModel expects S_OK, but writes no annotations.
  set->unanswered = ZEKINOLSetVisuManagement::kIID;
  EXPECT_EQ(WrittenModel(set)["RootANXs@Size"], "0");
}

TEST(Collection, ShowsAssociatedObjectsInTheGroupOfTheirAnnotation) {
  const Ref<ZEKRep> own = Hidden(Label("P"));
  const WrittenModel model(Build({
      .annotations = {{.name = "Before", .type = TypeCode::kLinearDimension, .rep = Label("b")},
                      {.name = "Position",
                       .type = TypeCode::kTruePosition,
                       .values = exact::Tolerance{.projected = {.length = 5, .second_dimension = "Zone"}},
                       .rep = own,
                       .display = {.associated_text = "Text", .associated_dimensions = {"Before", "After"}}},
                      {.name = "After", .type = TypeCode::kLinearDimension, .rep = Hidden(Label("a"))},
                      {.name = "Text", .rep = Label("t")},
                      {.name = "Zone", .type = TypeCode::kLinearDimension, .rep = Label("z")},
                      {.name = "Stray", .display = {.shown_only_as = exact::ShownOnlyAs::AssociatedText}}},
  }));
  // "After" and "Text" appear just inside the group of "Position", while "Before" and "Zone" also
  // keep entries of their own. "Stray", which may be shown only as associated text and has no
  // annotation to go with, is written nowhere.
  EXPECT_EQ(model["RootANXs/ANX/ANXId@Name"], "Before|Position|Zone");
  // Two buffers are written per annotation. The hidden flag of "Position" moves to the whole
  // group, and inside it both [P] and the hidden [a] are drawn as visible.
  EXPECT_EQ(model.Reps("RootANXs/ANX/Rep/Buf"), "[b]|[]|![[P][t][b][a][z]]|[]|[z]|[]");
  EXPECT_EQ(model.Reps("RootANXs/ANX/Rep/AlternativeTextBuf"), "![[P][t][b][a][z]]");
  // The group must not alter the annotation's own representation, which stays hidden as it was.
  EXPECT_EQ(Drawn(own), "![P]");
}

TEST(Collection, WritesAnAnnotationAloneWhenItsGroupCannotBeMade) {
  const LogCapture log;
  const WrittenModel model(Build({.annotations = {{.name = "Unshown", .display = {.associated_text = "Text"}},
                                                  {.name = "Text", .rep = Label("t")}}}));
  // "Text" gets an entry of its own here, unlike in a group that succeeds, so a failed group loses
  // no annotation.
  EXPECT_EQ(model["RootANXs/ANX/ANXId@Name"], "Unshown|Text");
  EXPECT_EQ(log.Count("ON POINTER "), 1);
}

TEST(Collection, DrawsTheSketchOfADerivedGeneratorWithoutChangingTheView) {
  struct Sketching : Generator {
    HRESULT CasAnnotationSketch(ZEKIANXView*, ZEKRep** sketch) override { return Give(Label("S").Detach(), sketch); }
  } generator;
  const Ref<ZEKRep> own = Label("F");
  Generation run;
  ASSERT_EQ(run.Run(generator, {Build({.views = {{.name = "Front", .rep = own}}})}), S_OK);
  EXPECT_EQ(WrittenModel(run.text).Reps("RootViews/ANXView/Rep/Buf"), "[F[S]]|[]");
  // The sketch must appear in the written text without staying behind as a child of the view's own
  // representation.
  EXPECT_EQ(Drawn(own), "[F]");
}

TEST(RepText, FollowsTheTargetRelease) {
  const auto set = Build({.annotations = {{.name = "Note", .display = {.alternative_text_rep = Label("n")}}},
                          .captures = {{.name = "Overview", .alternative_text_rep = Label("o")}}});
  const struct {
    std::optional<unsigned int> release;
    ZEKSettingHpr setting;
    const char* alternative_texts;
  } kCases[] = {{{}, ZEKSettingHpr::Standard, "[n]|[o]"},
                {kNativeText - 1, ZEKSettingHpr::Standard, "[n]|[o]"},
                {kNativeText, ZEKSettingHpr::NativeText, "none"}};
  for (const auto& row : kCases) {
    const WrittenModel model(set, {.release = row.release});
    EXPECT_EQ(model.Reps("*/*/Rep/AlternativeTextBuf"), row.alternative_texts);
    // One annotation and one capture with two buffers each. Without this check, the loop below
    // would pass on an empty result.
    ASSERT_EQ(model.All("*/*/Rep/Buf").size(), 4U);
    for (const std::string& text : model.All("*/*/Rep/Buf")) {
      ZEKSettingHpr setting{};
      DecodedRep(text, &setting);
      EXPECT_EQ(setting, row.setting);
    }
  }
}

// The switch is read when the module is loaded, so the check runs in a process of its own.
TEST(RepTextDeathTest, NeedsAlternativeTextsForEveryReleaseUnderTheStartUpSwitch) {
  // In this style the child process starts the test program afresh, so the module loads again and
  // sees the variable set below. A plain fork would inherit the value already read.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const ScopedEnv anti("ZEK_NOL_NATIVE_TESS_Anti_QE");
  EXPECT_EXIT(std::_Exit(Generator::IsTessRepRequired(&kNativeText)), testing::ExitedWithCode(1), "");
  // This process loaded the module before the variable was set, so its answer must not change.
  EXPECT_FALSE(Generator::IsTessRepRequired(&kNativeText));
}

TEST(RepText, IsMadeForOneObjectOrForAGroupOfThem) {
  const auto set =
      Build({.annotations = {{.name = "Both", .rep = Label("B"), .display = {.alternative_text_rep = Label("b")}},
                             {.name = "Plain", .rep = Label("P")},
                             {.name = "Unshown"},
                             {.name = "Deep", .rep = UnwritableRep()}}});
  const auto generator = CreateComponent<ZEKINOLLightServices>("ZEKANXLightServicesBase");
  // "Unshown" shows that having nothing to draw is no error and leaves the texts alone. In a list
  // such objects are skipped, but an empty list fails, and one unwritable member fails the whole
  // group without partial output.
  const struct {
    std::vector<const char*> names;
    bool as_list;
    HRESULT result;
    const char *text, *alternative_text;
  } kCases[] = {
      {{"Both"}, false, S_OK, "[B]", "[b]"},
      {{"Unshown"}, false, S_OK, "old", "old"},
      {{"Deep"}, false, E_UNEXPECTED, "old", "old"},
      {{"No such object"}, false, E_UNEXPECTED, "old", "old"},
      {{"Plain", "Unshown", "Both"}, true, S_OK, "[[P][B]]", "[[b]]"},
      {{"Plain"}, true, S_OK, "[[P]]", "old"},
      {{"Both", "Deep"}, true, E_UNEXPECTED, "old", "old"},
      {{}, true, E_UNEXPECTED, "old", "old"},
  };
  for (const auto& row : kCases) {
    SCOPED_TRACE(&row - kCases);
    ZEKListValZEKBaseUnknown_var objects;
    for (const char* name : row.names) objects.Append(exact::Find(set, name));
    const LogCapture log;
    constexpr auto kMode = ZEKNOLVisuMngrMode::Document;
    ZEKUnicodeString text = "old";
    ZEKUnicodeString alternative = "old";
    // These lists count from 1, so objects[1] is the single object of the row.
    EXPECT_EQ(row.as_list ? generator->VisualizeAndBufferizeRep(objects, kMode, text, alternative)
                          : generator->VisualizeAndBufferizeRep(objects[1], kMode, text, alternative),
              row.result);
    const auto shown = [](const ZEKUnicodeString& rep) {
      // Lets the preset value through, as it is not a representation that could be decoded.
      return rep == "old" ? "old" : Drawn(DecodedRep(rep.ToUtf8()));
    };
    EXPECT_EQ(shown(text), row.text);
    EXPECT_EQ(shown(alternative), row.alternative_text);
    // A line must be logged exactly when the call fails, so skipping an object without a
    // representation stays silent.
    EXPECT_EQ(log.Count() != 0, FAILED(row.result));
  }
}

TEST(VisualisationManager, IsClearedOnEveryExit) {
  struct Observed : Generator {
    // The manager has a mode just while something is being visualised, so a mode left after a call
    // means that an exit forgot to clear it.
    bool IsVisualising() const { return visu_manager_->GetMode().has_value(); }
  } generator;
  const auto set =
      Build({.annotations = {{.name = "Plain", .rep = Label("P")}, {.name = "Deep", .rep = UnwritableRep()}}});
  const ZEKBaseUnknown_var invisible = Make<LooseSet>();
  constexpr auto kMode = ZEKNOLVisuMngrMode::Document;
  const LogCapture log;
  ZEKUnicodeString text;
  // Covers success, a representation that cannot be written, and an object that offers none.
  // Results are ignored here, since just the state left behind matters.
  for (const ZEKBaseUnknown_var& object : {exact::Find(set, "Plain"), exact::Find(set, "Deep"), invisible}) {
    generator.VisualizeAndBufferizeRep(object, kMode, text, text);
    EXPECT_FALSE(generator.IsVisualising());
    generator.VisualizeAndBufferizeRep(ZEKListValZEKBaseUnknown_var{object}, kMode, text, text);
    EXPECT_FALSE(generator.IsVisualising());
  }
  EXPECT_EQ(log.Count("BOOL IS FALSE"), 3);
  // A full generation must clear the manager too, and succeeds although one annotation cannot be
  // written.
  EXPECT_EQ(Generation().Run(generator, {set}), S_OK);
  EXPECT_FALSE(generator.IsVisualising());
}

TEST(VisualisationManager, IsReportedMissingByWhatNeedsIt) {
  struct WithoutVisualisation : Generator {
    // Removes the manager that the base constructor leaves in place, so each operation below meets
    // a null pointer.
    WithoutVisualisation() { visu_manager_.Reset(); }
  } generator;
  const auto set = Build({.annotations = {{.name = "Plain", .rep = Label("P")}}});
  const ZEKBaseUnknown_var plain = exact::Find(set, "Plain");
  constexpr auto kMode = ZEKNOLVisuMngrMode::Document;
  Generation generation;
  Collected collected;
  ZEKUnicodeString text = "old";
  const struct {
    const char* operation;
    std::function<HRESULT()> call;
    HRESULT result;
  } kCases[] = {
      {"generation", [&] { return generation.Run(generator, {set}); }, E_UNEXPECTED},
      {"collection", [&] { return collected.Grab(generator, ListOf<ZEKIANXList>({set})); }, E_FAIL},
      {"one object", [&] { return generator.VisualizeAndBufferizeRep(plain, kMode, text, text); }, E_UNEXPECTED},
      {"group",
       [&] { return generator.VisualizeAndBufferizeRep(ZEKListValZEKBaseUnknown_var{plain}, kMode, text, text); },
       E_UNEXPECTED},
  };
  for (const auto& row : kCases) {
    // A capture per call shows that each operation reports the missing manager once, not once per
    // object or step.
    const LogCapture log;
    EXPECT_EQ(row.call(), row.result) << row.operation;
    EXPECT_EQ(log.Count("ON POINTER :  ["), 1) << row.operation;
  }
  // The outputs are shared by the calls above and checked at the end, so a write by any of them
  // would be noticed.
  EXPECT_TRUE(generation.HandedNothingOut());
  for (const list<ZEKRep>& reps : collected.reps) EXPECT_TRUE(reps.empty());
  for (const ZEKRawCollPV& objects : collected.objects) EXPECT_TRUE(objects.IsEmpty());
  EXPECT_EQ(text, "old");
}

TEST(ThumbnailText, IsWrittenForTheImagesThatExist) {
  const ZEKINOLSet_var set(Build({.views = {{.name = "Front"}}, .thumbnails = {{{1, 2}, {}, {1, 2, 3, 4}}}}));
  ZEKUnicodeString texts[] = {"old", "old", "old"};
  // The empty second image makes the result a failure, yet the other two texts are still written.
  // The bytes 1 and 2 give "AQI=", and the second text keeps its old value.
  EXPECT_EQ(Generator::BufferizeSetThumbnails(set, texts[0], texts[1], texts[2]), E_FAIL);
  EXPECT_EQ(Generator::BufferizeANXThumbnail(exact::Find(set, "Front"), texts[1]), E_FAIL);
  EXPECT_THAT(texts, testing::ElementsAre("AQI=", "old", "AQIDBA=="));
}

TEST(SecondaryTTRS, AreAppendedOncePerAttribute) {
  const auto set =
      Build({.annotations = {{.name = "Note",
                              .secondary_ttrs = {{"AxisSystem", "A"}, {"DirectionTTRS", "A"}, {"Other", "B"}}}},
             .ttrs = {{.name = "A"}, {.name = "B"}}});
  const ZEKIANX_var note(exact::Find(set, "Note"));
  auto list = ListOf<ZEKITTRSList>({exact::Find(set, "B")});
  EXPECT_EQ(Generator::CasSecondaryTTRS(note, list.InOut()), S_OK);
  ZEKRawCollPV found;
  for (const auto& ttrs : ItemsOf(list)) found.Append(IdentityOf(ttrs));
  // The leading B was in the list before the call. A follows twice because two attributes name it,
  // while "Other" adds nothing, or a second B would stand at the end.
  EXPECT_EQ(NamesIn(found), "B A A ");
  // The call extends a list that exists, so passing the variable as a pure output is refused.
  EXPECT_EQ(Generator::CasSecondaryTTRS(note, list.Out()), E_INVALIDARG);
}

}  // namespace
