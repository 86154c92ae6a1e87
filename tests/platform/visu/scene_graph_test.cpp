/*
 * Checks that a tree of representations survives being written to bytes, read back, cloned and
 * stored in a container. Most comparisons go through the written bytes: two trees count as equal
 * when they are written alike. That works because each accepted byte sequence is expected to be
 * the one form of its tree, which the garbling test checks by writing back what it could read. The
 * remaining tests cover refused input, the depth limit and the order of calls on a scene graph.
 */
#include "platform/visu/scene_graph.h"

#include <random>

#include "platform/foundation/streamer.h"
#include "platform/visu/container.h"
#include "tests/support/testing.h"

namespace {

using Bytes = std::vector<unsigned char>;
using Points = std::vector<ZEKMathPointf>;

// A failed write is reported here, but the bytes are still returned, so the caller's own
// comparison runs as well.
Bytes BytesOf(const ZEKRep* rep, ZEKSettingHpr setting = ZEKSettingHpr::Standard) {
  Bytes bytes;
  EXPECT_EQ(ZEKWriteSceneGraph(rep, bytes, setting), S_OK);
  return bytes;
}

// Gives an empty handle when the bytes are refused.
Ref<ZEKRep> Read(const Bytes& bytes) { return ZEKReadSceneGraph(bytes.data(), bytes.size()); }

// Builds a new tree with the same content on each call, so results of separate calls can be
// compared by their bytes. It includes awkward values: a negative id, a text with half a surrogate
// pair, and a flag that is set on one child only.
Ref<ZEK3DBagRep> EveryKind() {
  auto flat = Make<ZEK2DBagRep>();
  flat->AddChild(Make<ZEK2DCustomRep>(std::vector<ZEKMathPoint2Df>{{1, 2}, {3, 4}}));
  flat->SetFlag(true);
  auto skin = Make<ZEKSurfacicRep>();
  skin->AddPrimitive(Make<ZEKVisMeasurableGP>(2, -57, Points{{1, 1, 1}}));
  skin->AddChild(ZEKRep::CreateRep());
  auto bag = Make<ZEK3DBagRep>();
  bag->SetMatrix(ZEK4x4Matrix({0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {5, 6, 7}));
  bag->SetModelIdentificator(ZEKModelIdentificator(300));
  bag->AddChild(Make<ZEKPolylineRep>(Points{{0, 0, 0}, {1.5F, 2, 3}}));
  bag->AddChild(Make<ZEKTextRep>(u"Ø 10 \xD800", ZEKMathPointf{1, 2, 3}, 5));
  bag->AddChild(flat);
  bag->AddChild(skin);
  return bag;
}

// Counts the nodes from root to leaf: Nest(1) is a single representation, and Nest(3) puts two
// groups around it.
Ref<ZEKRep> Nest(int levels) {
  Ref<ZEKRep> tree = ZEKRep::CreateRep();
  while (--levels > 0) {
    auto bag = Make<ZEK3DBagRep>();
    bag->AddChild(tree);
    tree = bag;
  }
  return tree;
}

TEST(SceneGraphBytes, AreStoredInAFixedForm) {
  auto bag = Make<ZEK3DBagRep>();
  bag->SetFlag(true);
  bag->SetModelIdentificator(ZEKModelIdentificator(300));
  bag->AddChild(Make<ZEK2DCustomRep>(std::vector<ZEKMathPoint2Df>{{1, -2}}));
  // Spelled out byte by byte, because tests that write and read back would still pass if writer
  // and reader changed their form together.
  EXPECT_EQ(BytesOf(bag), (Bytes{'S', 'G', 1, 0, 0x61, 0xAC, 2, 1, 3, 1, 0, 0, 0x80, 0x3F, 0, 0, 0, 0xC0}));
}

TEST(SceneGraphBytes, GiveBackEveryKindOfContent) {
  const Bytes bytes = BytesOf(EveryKind());
  const Ref<ZEKRep> read = Read(bytes);
  const auto* bag = ZEKSysDynamicCast<ZEK3DBagRep>(read);
  ASSERT_NE(bag, nullptr);
  EXPECT_EQ(bag->GetId(), 300);
  // The matrix turns (1, 0, 0) to (0, 1, 0) and then adds (5, 6, 7).
  EXPECT_EQ(bag->GetMatrix()->Apply({1, 0, 0}), ZEKMathPointf(5, 7, 7));
  const list<ZEKRep>& children = bag->GetChildren();
  ASSERT_EQ(children.size(), 4U);
  EXPECT_EQ(ZEKSysDynamicCast<ZEKPolylineRep>(children[0])->GetPoints(), (Points{{0, 0, 0}, {1.5F, 2, 3}}));
  EXPECT_EQ(ZEKSysDynamicCast<ZEKTextRep>(children[1])->GetText(), u"Ø 10 \xD800");
  EXPECT_TRUE(children[2]->GetFlag());
  const ZEKVisMeasurableGP* face = ZEKSysDynamicCast<ZEKSurfacicRep>(children[3])->GetPrimitive(0);
  EXPECT_EQ(std::pair(face->GetType(), face->GetJRMId()), std::pair(2, -57));
  EXPECT_EQ(BytesOf(read), bytes);
}

TEST(SceneGraphBytes, DependOnTheSettingButNotOnTheRelease) {
  // Old content that the writer must replace, not append to.
  Bytes bytes = {9, 9};
  ASSERT_EQ(ZEKWriteTargetReleaseSceneGraph(EveryKind(), bytes, ZEKSettingHpr::Standard, 1101730), S_OK);
  EXPECT_EQ(bytes, BytesOf(EveryKind()));
  ASSERT_EQ(ZEKWriteTargetReleaseSceneGraph(EveryKind(), bytes, ZEKSettingHpr::NativeText, 210042700), S_OK);
  // Starts with the other setting, so NativeText can only come from the bytes.
  ZEKSettingHpr setting = ZEKSettingHpr::Standard;
  EXPECT_TRUE(ZEKReadSceneGraph(bytes.data(), bytes.size(), &setting));
  EXPECT_EQ(setting, ZEKSettingHpr::NativeText);
}

TEST(SceneGraphBytes, HaveOneDepthLimitForWritingAndReading) {
  Bytes bytes = BytesOf(Nest(kMaxSceneGraphDepth));
  EXPECT_TRUE(Read(bytes));
  // Puts one more group around the outermost node. The writer refuses such a tree, so the bytes
  // for the reader have to be extended by hand.
  bytes.insert(bytes.begin() + 4, {1, 1});
  EXPECT_FALSE(Read(bytes));
  EXPECT_EQ(ZEKWriteSceneGraph(Nest(kMaxSceneGraphDepth + 1), bytes), E_FAIL);
  EXPECT_TRUE(bytes.empty());
  EXPECT_EQ(ZEKWriteSceneGraph(nullptr, bytes), E_FAIL);
}

TEST(SceneGraphBytes, ThatAreNotExactlyOneTreeAreRefused) {
  // The name is printed when a case fails. The padded number matters for the rule of one form per
  // tree: if it were accepted, it would be written back shorter than it was read.
  const std::pair<const char*, Bytes> cases[] = {
      {"nothing", {}},
      {"later version", {'S', 'G', 2, 0, 0}},
      {"unknown option", {'S', 'G', 1, 2, 0}},
      {"unknown kind", {'S', 'G', 1, 0, 7}},
      {"trailing byte", {'S', 'G', 1, 0, 0, 0}},
      {"id 0", {'S', 'G', 1, 0, 0x40, 0}},
      {"padded number", {'S', 'G', 1, 0, 1, 0x80, 0}},
      {"number over 32 bits", {'S', 'G', 1, 0, 0x40, 0xFF, 0xFF, 0xFF, 0xFF, 0x1F}},
      {"matrix on a leaf", {'S', 'G', 1, 0, 0x80}},
      {"four billion points", {'S', 'G', 1, 0, 4, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
  };
  for (const auto& [name, bytes] : cases) EXPECT_FALSE(Read(bytes)) << name;
}

TEST(SceneGraphBytes, CutOrGarbledAreRefusedOrWrittenBackUnchanged) {
  const Bytes whole = BytesOf(EveryKind());
  // Tries each proper beginning, from no bytes at all to all but the last one.
  for (auto end = whole.begin(); end != whole.end(); ++end) EXPECT_FALSE(Read(Bytes(whole.begin(), end)));
  // The fixed seed repeats the same changes on every run, so a failing round can be found again.
  std::mt19937 random(1);
  for (int round = 0; round < 3000; ++round) {
    Bytes bytes = whole;
    // Leaves the first four bytes alone, since BytesOf writes with the standard setting and could
    // not give back another one. The index runs from 4 to the last byte.
    bytes[4 + random() % (bytes.size() - 4)] = random();
    if (const Ref<ZEKRep> rep = Read(bytes)) {
      ASSERT_EQ(BytesOf(rep), bytes);
    }
  }
}

TEST(SceneGraph, ClonesDeeplyAndRefusesCallsOutOfTurn) {
  const Ref<ZEK3DBagRep> original = EveryKind();
  const Bytes bytes = BytesOf(original);
  ZEKSceneGraph graph;
  ZEKSGReadOnlyTransaction* transaction = nullptr;
  // A transaction needs an attached tree, and the tree cannot be detached until the transaction is
  // closed.
  EXPECT_EQ(graph.CreateReadOnlyTransaction(transaction), E_FAIL);
  ASSERT_EQ(graph.AttachTo(original), S_OK);
  ASSERT_EQ(graph.CreateReadOnlyTransaction(transaction), S_OK);
  Ref<ZEKRep> clone;
  ASSERT_EQ(transaction->CloneCurrentRep(clone), S_OK);
  EXPECT_EQ(graph.DetachFrom(), E_FAIL);
  EXPECT_EQ(graph.CloseTransaction(), S_OK);
  EXPECT_EQ(graph.DetachFrom(), S_OK);

  EXPECT_EQ(BytesOf(clone), bytes);
  // Changes a grandchild of the clone. A copy that shared its lower levels would change the bytes
  // of the original too.
  clone->GetChildren()[2]->GetChildren()[0]->SetFlag(true);
  EXPECT_EQ(BytesOf(original), bytes);
}

TEST(RepContainer, LeadsFromEachOffsetToItsRepresentation) {
  auto document = Make<ZEKHPRDocument>();
  // The empty first entry still takes a place in the count and the table, so the tree is found
  // through the second offset.
  ASSERT_EQ(ZEKWriteRepContainer({nullptr, EveryKind()}, document->AddContainer("top").AddChildContainer("reps")),
            S_OK);
  EXPECT_FALSE(document->GetContainer("other", 1));
  const auto top = document->GetContainer("top", 1);
  ZEKStreamer& streamer = *top->GetChildContainer("reps")->GetStreamer();

  int count = 0;
  int offset = 0;
  streamer.ReadInt(count);
  streamer.ReadInt(offset);
  // The count and two offsets take three integers of 4 bytes, which puts the first entry at 12.
  EXPECT_EQ(std::pair(count, offset), std::pair(2, 12));
  streamer.ReadInt(offset);
  streamer.SetCurrentPosition(offset);
  std::string_view name;
  streamer.ReadClassName(name);
  EXPECT_EQ(name, "ZEK3DBagRep");

  // Keeps a copy of the streamer as it stands just after the class name. Each call reads from its
  // own copy, so the first read does not move the start of the second.
  const auto read_as = [start = streamer](const char* class_name) {
    ZEKStreamer from = start;
    return ZEKVizBaseCodeExtension::GetExt(ZEKProtocolDmuStream::kIID, class_name)->ReadRep(from);
  };
  EXPECT_EQ(BytesOf(read_as("ZEK3DBagRep")), BytesOf(EveryKind()));
  // The reader of another class refuses this content instead of misreading it.
  EXPECT_FALSE(read_as("ZEK2DBagRep"));
  EXPECT_FALSE(ZEKVizBaseCodeExtension::GetExt(ZEKProtocolDmuStream::kIID, "ZEKPathElement"));
}

}  // namespace
