// The element writers of the document wrapper, with each allocation of the call failing in turn. Every argument is
// made with the road, so that the walk fails only the writer's own allocations. The representations are as long as
// real ones, so that the document takes more memory at several points of an element.

#include "module/document/light_util.h"
#include "tests/heap/roads.h"

namespace {

using Text = ZEKUnicodeString;
using Texts = ZEKListValZEKUnicodeString;
using Filterings = ZEKANXLightUtil::Filterings;

/// "v1", "v2" and so on.
Texts Numbered(int count, const std::string& prefix = "v") {
  Texts texts;
  for (int position = 1; position <= count; ++position) texts.Append(prefix + std::to_string(position));
  return texts;
}

/// Base64 text of a representation, too long to share the document's blocks of memory.
Text Buffer(char first) {
  std::string text(12000, first);
  for (std::size_t at = 1; at < text.size(); at += 7) text[at] = '+';
  return text;
}

/// A document that holds an element already, a writer's output handle, and the arguments that writers share.
struct Writer : Road {
  ZEKANXLightUtil util;
  ZEKIDOMNode_var root;
  ZEKIDOMNode_var node;
  ZEKANXLightUtil::Hyperlinks links = {
      Make<HyperlinkCompExtLinks>("drawing", "http://example.invalid/a?b&c", HyperlinkCompExtLinks::kPlainAddress),
      Make<HyperlinkCompExtLinks>("", "12 7", HyperlinkCompExtLinks::kXmlIdPath)};
  Text hidden = "hidden text", none;
  Texts nothing;

  /// The element already there nearly fills the document's first block of memory, so that the writer's element
  /// needs another one on its way.
  Writer() {
    ZEKIDOMNode_var before;
    const Text filling(std::string(7500, 'F'));
    if (FAILED(util.Init("Nolvane", "7", "1")) || FAILED(util.GetRootNode(root)) ||
        FAILED(util.CreateNodeWithAttr(root, "Before", "Id", "0", before)) ||
        FAILED(util.AddNodeAttr(before, "A", filling)) || FAILED(util.AddNodeAttr(before, "B", filling)) ||
        FAILED(util.AddNodeAttr(before, "C", filling)) || FAILED(util.AddNodeAttr(before, "D", filling))) {
      ADD_FAILURE() << "the document could not be started";
    }
  }
  std::string State() override {
    Text stream;
    const HRESULT written = util.GenerateStream(&stream);
    return std::to_string(written) + (node ? " with a node\n" : " without a node\n") + stream.ToUtf8();
  }
};

struct Annotation : Writer {
  static constexpr float kColor[] = {0.5F, 0.25F, 1};
  Texts values = Numbered(11), messages = {"first line\nsecond line", "other"}, criticities = {"1", "2"},
        auxiliary = Numbered(5, "x"), restricted = Numbered(2, "r");
  Text ttrs = "1 2 ", group = "3 ", rep_3d = Buffer('A'), alternative = "alternative", rep_2d = Buffer('B'),
       validation = "valid", movable = "1 0 0", contact = "contact", basic = "4 5", dimensioned = "6",
       dimensioned_geometries = "7", external = "8", projection = "projected", shown = "shown", size = "size",
       torus = "torus", complementary = "9 ", normals = Buffer('N');

  HRESULT Call() override {
    return util.CreateANXAnnotNewNode(root, values, ttrs, group, rep_3d, alternative, rep_2d, validation, movable,
                                      contact, basic, dimensioned, dimensioned_geometries, external, projection, shown,
                                      size, torus, none, links, hidden, node, 1, 2, kColor, 1, 0, 1, 0, messages,
                                      criticities, 0, complementary, auxiliary, restricted, normals);
  }
};

struct View : Writer {
  Texts values = Numbered(5), plane = Numbered(3, "p"), section = Numbered(6, "s"), circle = Numbered(2, "c"),
        polygon = Numbered(3, "g"), reframe = Numbered(4, "f");
  Text version = "2", annotations = "1 2 3 ", rep = Buffer('R'), hatch = Buffer('H');

  HRESULT Call() override {
    return util.CreateANXViewNewNode(root, values, version, annotations, plane, rep, hatch, none, section, circle,
                                     polygon, reframe, links, hidden, node);
  }
};

/// The capture writer also changes the caller's version "0".
struct Capture : Writer {
  Texts values = Numbered(11), camera = Numbered(13, "c"), hidden_bodies = {"4 ", "5 "};
  Filterings bodies = {Make<FilteringInfo>("6 ", 1, 0), Make<FilteringInfo>("7 ", 1, 1)},
             occurrences = {Make<FilteringInfo>("10 11", 1, 0)};
  Text version = "0", annotations = "1 2 ", views = "3 ", hatch = Buffer('H'), alternative = "alternative",
       rep_3d = Buffer('R'), mode = "mode";

  HRESULT Call() override {
    return util.CreateANXCaptureNewNode(root, values, version, annotations, views, hatch, alternative, rep_3d, camera,
                                        hidden_bodies, bodies, bodies, bodies, occurrences, mode, none, 1, 1, links,
                                        hidden, node);
  }
  std::string State() override { return "version " + version.ToUtf8() + ", " + Writer::State(); }
};

struct Ttrs : Writer {
  Texts values = Numbered(3), paths = {"12 3 ", "4 "}, xml_ids = {"7 12", "9"}, relation_ids = {"41", "42"},
        external = {"1 ", "2 "};
  Text geometries = "2 5 ";
  Ttrs() { paths.Append(Buffer('P')); }

  HRESULT Call() override {
    return util.CreateTTRSNewNode(root, values, paths, xml_ids, relation_ids, nothing, external, geometries, node);
  }
};

struct Set : Writer {
  Texts values = Numbered(9);
  Text relation_id = "21", xml_ids = "3 4 5", thumbnail = Buffer('T');
  ZEKListValZEKBaseUnknown_var standards;

  HRESULT Call() override {
    return util.CreateANXSetNewNode(root, values, relation_id, xml_ids, links, hidden, node, standards, thumbnail, 1);
  }
};

/// With a long note, which takes memory of its own.
struct HyperlinksOnly : Writer {
  HyperlinksOnly() { hidden = Buffer('X'); }
  HRESULT Call() override { return util.CreateNodeHyperlinksNode(root, links, hidden); }
};

struct NodeWithAttribute : Writer {
  Text name = "Param", attribute = "Value", value = Buffer('V');

  HRESULT Call() override { return util.CreateNodeWithAttr(root, name, attribute, value, node); }
};

template <class Road>
RoadCase Case(std::string name) {
  return {std::move(name), [] { return std::make_unique<Road>(); }};
}

TEST(HeapWalk, ElementWritersOfTheDocument) {
  ExpectWalks(Case<Annotation>("CreateANXAnnotNewNode"));
  ExpectWalks(Case<View>("CreateANXViewNewNode"));
  ExpectWalks(Case<Capture>("CreateANXCaptureNewNode"));
  ExpectWalks(Case<Ttrs>("CreateTTRSNewNode"));
  ExpectWalks(Case<Set>("CreateANXSetNewNode"));
  ExpectWalks(Case<HyperlinksOnly>("CreateNodeHyperlinksNode"));
  ExpectWalks(Case<NodeWithAttribute>("CreateNodeWithAttr"));
}

}  // namespace
