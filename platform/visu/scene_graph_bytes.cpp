/*
 * Turns a tree into bytes and back. `Writer` and `Reader` mirror each other field by field, so a
 * change to one needs its counterpart in the other. Both go depth first and pass the level along,
 * with the root at 1. `Writer` gives up at the first node that lies too deep, and
 * `ZEKWriteSceneGraph` then empties the buffer. `Reader` records a fault and runs on without
 * input, so its tree means nothing until `Finished` has been asked.
 */
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/visu/scene_graph.h"

namespace {

// Floats, points and matrices are copied as they lie in memory.
static_assert(std::endian::native == std::endian::little);
// These sizes are part of the format: a member added to one of the types would change the stored
// bytes, so it stops the build here.
static_assert(sizeof(ZEKMathPoint2Df) == 8 && sizeof(ZEKMathPointf) == 12 && sizeof(ZEK4x4Matrix) == 48);

using Header = std::array<unsigned char, 4>;

constexpr Header HeaderOf(ZEKSettingHpr setting) {
  constexpr unsigned char kFormatVersion = 1;
  // The last byte is 1 for `NativeText` and 0 otherwise.
  return {'S', 'G', kFormatVersion, static_cast<unsigned char>(setting == ZEKSettingHpr::NativeText)};
}

// The low five bits hold the kind, the upper three say what follows or applies. A hidden `Bag3D`
// (kind 1) with an id and a matrix gets the tag 0x01 + 0x20 + 0x40 + 0x80 = 0xE1.
constexpr unsigned kKindBits = 0x1F;
constexpr unsigned kFlagBit = 0x20;
constexpr unsigned kIdBit = 0x40;
constexpr unsigned kMatrixBit = 0x80;

class Writer {
 public:
  explicit Writer(std::vector<unsigned char>& bytes) : bytes_(bytes) {}

  bool Node(const ZEKRep& rep, int depth) {
    // Level 64 is still written, level 65 is not. The bytes put out so far stay in the buffer for
    // the caller to clear.
    if (depth > kMaxSceneGraphDepth) return false;
    const ZEKRepKind kind = rep.GetKind();
    const ZEK4x4Matrix* matrix = kind == ZEKRepKind::Bag3D ? static_cast<const ZEK3DBagRep&>(rep).GetMatrix() : nullptr;
    bytes_.push_back(static_cast<unsigned>(kind) | (rep.GetFlag() ? kFlagBit : 0) | (rep.GetId() != 0 ? kIdBit : 0) |
                     (matrix != nullptr ? kMatrixBit : 0));
    if (rep.GetId() != 0) Number(rep.GetId());
    if (matrix != nullptr) Raw(matrix);

    switch (kind) {
      case ZEKRepKind::Surfacic:
        Faces(static_cast<const ZEKSurfacicRep&>(rep));
        // A skin may have faces and child skins, so its children follow its faces.
        [[fallthrough]];
      case ZEKRepKind::Bag3D:
      case ZEKRepKind::Bag2D:
        return Children(rep.GetChildren(), depth);
      case ZEKRepKind::Custom2D:
        Points(static_cast<const ZEK2DCustomRep&>(rep).GetPoints());
        break;
      case ZEKRepKind::Polyline:
        Points(static_cast<const ZEKPolylineRep&>(rep).GetPoints());
        break;
      case ZEKRepKind::Text:
        Text(static_cast<const ZEKTextRep&>(rep));
        break;
      case ZEKRepKind::Empty:
        break;
    }
    return true;
  }

 private:
  template <class Plain>
  void Raw(const Plain* values, std::size_t count = 1) {
    const auto* first = reinterpret_cast<const unsigned char*>(values);
    bytes_.insert(bytes_.end(), first, first + count * sizeof(Plain));
  }

  /// Seven bits a byte, lowest first; the top bit says that more follow.
  template <class Integer>
  void Number(Integer number) {
    // Going through 32 unsigned bits lets the shift below end for negative numbers as well: -1
    // takes five bytes. As a smaller example, 300 becomes 0xAC (its low seven bits, 0x2C, with the
    // top bit set) and then 0x02.
    auto value = static_cast<std::uint32_t>(number);
    for (; value >= 0x80; value >>= 7) bytes_.push_back(static_cast<unsigned char>(value | 0x80));
    bytes_.push_back(static_cast<unsigned char>(value));
  }

  template <class Point>
  void Points(const std::vector<Point>& points) {
    Number(points.size());
    Raw(points.data(), points.size());
  }

  void Text(const ZEKTextRep& text) {
    // `Raw` needs an address, and `GetHeight` returns a value, hence the local.
    const float height = text.GetHeight();
    Raw(&text.GetAnchor());
    Raw(&height);
    Number(text.GetText().GetLengthInChar());
    for (const char16_t unit : text.GetText().View()) Number(unit);
  }

  void Faces(const ZEKSurfacicRep& skin) {
    Number(skin.GetPrimitives().size());
    for (const ZEKVisMeasurableGP* face : skin.GetPrimitives()) {
      Number(face->GetType());
      Number(face->GetJRMId());
      Points(face->GetVertices());
    }
  }

  bool Children(const list<ZEKRep>& children, int depth) {
    Number(children.size());
    // Stops at the first child that fails, which carries the failure up to the root.
    return std::all_of(children.begin(), children.end(), [&](ZEKRep* child) { return Node(*child, depth + 1); });
  }

  std::vector<unsigned char>& bytes_;
};

/// After the first fault every read gives zeros, so the callers need only look at `Finished` in the end.
class Reader {
 public:
  Reader(const void* bytes, std::size_t size) : at_(static_cast<const unsigned char*>(bytes)), left_(size) {}

  bool Finished() const { return !failed_ && left_ == 0; }

  template <class Plain>
  Plain Raw() {
    // `Copy` leaves this untouched after a fault, which is where the zeros come from.
    Plain value{};
    Copy(&value, 1);
    return value;
  }

  Ref<ZEKRep> Node(int depth) {
    // Beyond the limit this empties the input, so the tag reads as 0, an `Empty` node without
    // children, and the recursion ends.
    Require(depth <= kMaxSceneGraphDepth);
    const unsigned tag = Raw<unsigned char>();
    const auto kind = static_cast<ZEKRepKind>(tag & kKindBits);
    const bool has_id = (tag & kIdBit) != 0;
    const bool has_matrix = (tag & kMatrixBit) != 0;
    const int id = has_id ? static_cast<int>(Number()) : 0;
    // Refuses what `Writer` does not produce: an id bit followed by the id 0, and a matrix on
    // anything but a 3D bag. Otherwise one tree could have two spellings.
    Require(has_id == (id != 0) && (!has_matrix || kind == ZEKRepKind::Bag3D));

    Ref<ZEKRep> rep = Content(kind, has_matrix, depth);
    rep->SetFlag((tag & kFlagBit) != 0);
    if (has_id) rep->SetModelIdentificator(ZEKModelIdentificator(id));
    return rep;
  }

 private:
  bool Require(bool holds) {
    if (!holds) {
      failed_ = true;
      // With nothing left, later reads fail too, and counts other than 0 are refused.
      left_ = 0;
    }
    return holds;
  }

  template <class Plain>
  void Copy(Plain* values, std::size_t count) {
    static_assert(std::is_trivially_copyable_v<Plain>);
    // Dividing what is left, rather than multiplying `count`, cannot overflow. The test for 0
    // comes first so that an empty array passes without a `memcpy` on what may be a null pointer.
    if (count == 0 || !Require(count <= left_ / sizeof(Plain))) return;
    const std::size_t size = count * sizeof(Plain);
    std::memcpy(values, at_, size);
    at_ += size;
    left_ -= size;
  }

  /// Only the shortest spelling of a number is taken.
  std::uint32_t Number() {
    // Five groups of seven bits make 35, more than 32 bits hold, so the sum is kept in 64 and
    // checked at the end.
    std::uint64_t value = 0;
    for (int shift = 0; shift <= 28; shift += 7) {
      const unsigned byte = Raw<unsigned char>();
      value |= std::uint64_t{byte & 0x7F} << shift;
      if (byte >= 0x80) continue;
      // A last byte of 0 after others adds nothing and marks a longer spelling: 0x80 0x00 is
      // refused, a single 0x00 is the number 0. The bytes 0xAC 0x02 give 44 + 2 * 128 = 300.
      return Require((byte != 0 || shift == 0) && value <= UINT32_MAX) ? static_cast<std::uint32_t>(value) : 0;
    }
    // Reached when the fifth byte still announces another.
    Require(false);
    return 0;
  }

  /// A count of items for which the bytes that are left have room.
  std::size_t Count(std::size_t least_item_size) {
    const std::size_t count = Number();
    // Checked before the callers allocate: with 30 bytes left, at most two points of 12 bytes are
    // accepted, whatever count the input claims.
    return Require(count <= left_ / least_item_size) ? count : 0;
  }

  template <class Point>
  std::vector<Point> Points() {
    std::vector<Point> points(Count(sizeof(Point)));
    Copy(points.data(), points.size());
    return points;
  }

  Ref<ZEKRep> Text() {
    // Anchor and height are read in statements of their own because the order in which call
    // arguments are evaluated is not fixed, while the bytes must be taken in theirs.
    const auto anchor = Raw<ZEKMathPointf>();
    const auto height = Raw<float>();
    std::u16string units(Count(1), u'\0');
    for (char16_t& unit : units) {
      const std::uint32_t value = Number();
      // A text unit has 16 bits; a larger number would be cut by the cast and come out differently
      // when written again.
      Require(value <= 0xFFFF);
      unit = static_cast<char16_t>(value);
    }
    return Make<ZEKTextRep>(std::move(units), anchor, height);
  }

  Ref<ZEKSurfacicRep> Faces() {
    Ref<ZEKSurfacicRep> skin = Make<ZEKSurfacicRep>();
    // A face takes at least three bytes: type, id and a vertex count of 0. The test of `failed_`
    // keeps a fault from adding empty faces until the count runs out.
    for (std::size_t count = Count(3); count > 0 && !failed_; --count) {
      const auto type = static_cast<int>(Number());
      const auto id = static_cast<int>(Number());
      skin->AddPrimitive(Make<ZEKVisMeasurableGP>(type, id, Points<ZEKMathPointf>()));
    }
    return skin;
  }

  // No room is reserved from the count: every level could claim the same remaining bytes.
  Ref<ZEKRep> WithChildren(Ref<ZEKGroupRep> group, int depth) {
    // One byte is the least a child can take: the tag of an `Empty` node.
    for (std::size_t count = Count(1); count > 0 && !failed_; --count) group->AddChild(Node(depth + 1));
    return group;
  }

  Ref<ZEKRep> Content(ZEKRepKind kind, bool has_matrix, int depth) {
    switch (kind) {
      case ZEKRepKind::Bag3D: {
        const Ref<ZEK3DBagRep> bag = Make<ZEK3DBagRep>();
        // The matrix comes before the count of children, as `Writer` puts it.
        if (has_matrix) bag->SetMatrix(Raw<ZEK4x4Matrix>());
        return WithChildren(bag, depth);
      }
      case ZEKRepKind::Bag2D:
        return WithChildren(Make<ZEK2DBagRep>(), depth);
      case ZEKRepKind::Surfacic:
        return WithChildren(Faces(), depth);
      case ZEKRepKind::Custom2D:
        return Make<ZEK2DCustomRep>(Points<ZEKMathPoint2Df>());
      case ZEKRepKind::Polyline:
        return Make<ZEKPolylineRep>(Points<ZEKMathPointf>());
      case ZEKRepKind::Text:
        return Text();
      case ZEKRepKind::Empty:
        break;
    }
    // Five bits can hold kinds up to 31, but 6 is the last one defined; the others match no case
    // and are refused here.
    Require(kind == ZEKRepKind::Empty);
    return ZEKRep::CreateRep();
  }

  const unsigned char* at_;
  std::size_t left_;
  bool failed_ = false;
};

}  // namespace

HRESULT ZEKWriteSceneGraph(const ZEKRep* rep, std::vector<unsigned char>& bytes, ZEKSettingHpr setting) {
  const Header header = HeaderOf(setting);
  bytes.assign(header.begin(), header.end());
  // The root counts as level 1, here and in `ZEKReadSceneGraph`; a different start on one side
  // would shift its depth limit.
  if (rep != nullptr && Writer(bytes).Node(*rep, 1)) return S_OK;
  bytes.clear();
  return E_FAIL;
}

HRESULT ZEKWriteTargetReleaseSceneGraph(const ZEKRep* rep, std::vector<unsigned char>& bytes, ZEKSettingHpr setting,
                                        ZEKVizTargetHPR /*release*/) {
  return ZEKWriteSceneGraph(rep, bytes, setting);
}

Ref<ZEKRep> ZEKReadSceneGraph(const void* bytes, std::size_t size, ZEKSettingHpr* setting) {
  // A null pointer counts as empty input, so the header reads as zeros and fails the comparison
  // below.
  Reader reader(bytes, bytes != nullptr ? size : 0);
  const auto header = reader.Raw<Header>();
  const ZEKSettingHpr found = header.back() != 0 ? ZEKSettingHpr::NativeText : ZEKSettingHpr::Standard;
  // Comparing the whole header also catches a last byte such as 2, which was taken for
  // `NativeText` above but is not the 1 that `HeaderOf` gives.
  if (header != HeaderOf(found)) return nullptr;
  Ref<ZEKRep> rep = reader.Node(1);
  // Bytes left over after the root are a fault as well. `setting` is passed on after this test, so
  // a failed read does not touch it.
  if (!reader.Finished()) return nullptr;
  Give(found, setting);
  return rep;
}
