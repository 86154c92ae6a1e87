// The nodes of the technological-attribute tree, and its filter.
#include "module/document/techno_attribute_nodes.h"
#include "platform/object/boundary.h"

#include <algorithm>
#include <string>

#include "platform/foundation/assertion.h"
#include "platform/foundation/environment.h"
#include "platform/foundation/log.h"
#include "platform/foundation/number_text.h"
#include "suite/services/lists.h"

// Holds the nodes of the attribute tree, the two kinds of link among them, and the filter on
// attribute names. A node joins its father in its constructor; the father counts its children,
// while a child points back with a plain pointer, so both sides must change together. CheckContent
// marks a finished tree from the leaves upwards, and GetFirstLevelNodeNumber relies on those
// marks. Links store their targets and turn them into text only when asked.
ZEK_ASSERTIONS_OF(ZEKTANodeFactoryImpl)

ZEK_DEFINE_CLASS(ZEKTANodeImpl, ZEKTANode, "ZEKNull")
ZEK_DEFINE_CLASS(ZEKTATTRSNodeImpl, ZEKTANode, "ZEKNull")
ZEK_DEFINE_CLASS(ZEKTAInternalLinksNodeImpl, ZEKTANode, "ZEKNull")
ZEK_DEFINE_CLASS(ZEKTAFilterImpl, ZEKTAFilter, "ZEKNull")

namespace {

/// Typographic quotes keep only their low byte on the way through an 8-bit environment.
constexpr char kOpeningQuoteByte = 0x1C;
// The opening quote U+201C arrives as 0x1C, and the closing quote U+201D as 0x1D.
constexpr char kClosingQuoteByte = 0x1D;

std::string_view WithoutQuotes(std::string_view text) {
  const auto is_between = [text](char opening, char closing) {
    // Two characters are the minimum, or a lone quote would count as both ends. Only the outermost
    // pair goes.
    return text.size() >= 2 && text.front() == opening && text.back() == closing;
  };
  return is_between('"', '"') || is_between(kOpeningQuoteByte, kClosingQuoteByte) ? text.substr(1, text.size() - 2)
                                                                                  : text;
}

}  // namespace

ZEKTANodeImpl::ZEKTANodeImpl(const ZEKUnicodeString& name, ZEKTANode* father, ZEKTANode* sibling, TANodeType type)
    : name_(name), type_(type), has_content_(type == Element) {
  ZEKTANodeImpl* const owner = ZEKSysDynamicCast<ZEKTANodeImpl>(father);
  // Both checks come before father_ is set, so a refused node has no father and appears in no list
  // of children.
  if (!ZEK_CHECK_POINTER(owner) || !CheckDepth(owner->depth_ + 1)) return;
  father_ = owner;
  depth_ = owner->depth_ + 1;
  publisher_ = owner->publisher_;

  ZEKVltList<ZEKTANodeImpl>& siblings = owner->children_;
  // A sibling that is not among the father's children is searched up to the end, so the node then
  // goes last.
  siblings.emplace(sibling != nullptr ? std::find(siblings.begin(), siblings.end(), sibling) : siblings.end(), this);
}

bool ZEKTANodeImpl::CheckDepth(std::size_t depth) try {
  ZEK_CALL;
  if (depth <= kMaxDepth) return true;
  ZEK_REPORT("attributes nested too deeply");
  return false;
}
ZEK_BOUNDARY_AS({})

ZEKTANodeImpl::~ZEKTANodeImpl() {
  // A child can outlive its father through a reference held elsewhere, and must not keep a pointer
  // to it.
  for (const Ref<ZEKTANodeImpl>& child : children_) child.Get()->father_ = nullptr;
}

HRESULT ZEKTANodeImpl::SetAttribute(const ZEKUnicodeString& name, const ZEKUnicodeString& value) try {
  ZEK_CALL;
  ZEK_REQUIRE(type_ != Transparent);
  attributes_.push_back({name, value});
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKTANodeImpl::AddTextNode(const ZEKUnicodeString& text) try {
  ZEK_CALL;
  ZEK_REQUIRE(type_ != Transparent);
  text_ = text;
  return S_OK;
}
ZEK_BOUNDARY

ZEKTANode* ZEKTANodeImpl::GetFather() try {
  ZEK_CALL;
  // father_ holds no count, so a reference is taken here for the caller to release. The root gives
  // null.
  return ZEK_ANSWER(Ref<ZEKTANode>(father_)).Detach();
}
ZEK_BOUNDARY_AS({})

HRESULT ZEKTANodeImpl::GetAttribute(ZEKListValZEKUnicodeString& names, ZEKListValZEKUnicodeString& values) const try {
  ZEK_CALL;
  for (const Attribute& attribute : attributes_) {
    names.Append(attribute.name);
    values.Append(attribute.value);
  }
  return S_OK;
}
ZEK_BOUNDARY

bool ZEKTANodeImpl::IsWithin(std::u16string_view name) const try {
  ZEK_CALL;
  const ZEKTANodeImpl* node = this;
  while (node != nullptr && node->name_.View() != name) node = node->father_;
  return node != nullptr;
}
ZEK_BOUNDARY_AS({})

ZEKBoolean ZEKTANodeImpl::CheckContent() try {
  ZEK_CALL;
  // No early end: every subtree needs its own marks.
  for (const Ref<ZEKTANodeImpl>& child : children_) {
    // The mark is only ever set here. An Element starts with it, and a Structural node gains it
    // from any marked child.
    if (child->CheckContent() != 0) has_content_ = true;
  }
  return has_content_ ? 1 : 0;
}
ZEK_BOUNDARY_AS({})

int ZEKTANodeImpl::GetFirstLevelNodeNumber() const try {
  ZEK_CALL;
  // This only reads the marks: before CheckContent has run, a structural child is not counted,
  // whatever lies below it.
  return static_cast<int>(std::ranges::count_if(children_, [](const auto& child) { return child->has_content_; }));
}
ZEK_BOUNDARY_AS({})

void ZEKTANodeImpl::RemoveAll() try {
  ZEK_CALL;
  // Descending first also takes apart subtrees whose nodes are still referenced elsewhere;
  // clearing the list alone would leave those intact.
  for (const Ref<ZEKTANodeImpl>& child : children_) child->RemoveAll();
  children_.clear();
  father_ = nullptr;
}
ZEK_BOUNDARY_AS()

const ZEKUnicodeString* ZEKTANodeImpl::PlainCategory() const try {
  ZEK_CALL;
  const bool is_plain =
      name_.View() == kCategoryLevel && attributes_.size() == 1 && attributes_.front().name.View() == kCategory;
  return ZEK_ANSWER(is_plain ? &attributes_.front().value : nullptr);
}
ZEK_BOUNDARY_AS({})

void ZEKTANodeImpl::RemoveWhenDuplicatedChild() try {
  ZEK_CALL;
  // A level with Categ "3" whose only child is a level with Categ "3" gives way to it. A child
  // with "4", or a second child, leaves everything as it is.
  if (father_ == nullptr || children_.size() != 1) return;
  const ZEKUnicodeString* const category = PlainCategory();
  const ZEKUnicodeString* const child_category = children_.front()->PlainCategory();
  if (category == nullptr || child_category == nullptr || *category != *child_category) return;

  // The father's reference may be the last one.
  const Ref<ZEKTANodeImpl> self(this);
  // The child must be held before the list is cleared, which may drop its last other reference.
  const Ref<ZEKTANodeImpl> child = children_.front();
  children_.clear();
  // The child takes over the father while this node lets go of it; the replacement below then
  // keeps the position among the siblings.
  child->father_ = std::exchange(father_, nullptr);
  std::replace(child->father_->children_.begin(), child->father_->children_.end(), self, child);
}
ZEK_BOUNDARY_AS()

ZEKTATTRSNodeImpl::ZEKTATTRSNodeImpl(ZEKTANode* father, ZEKTANode* sibling)
    : ZEKTANodeImpl(u"TTRS", father, sibling, Element) {}

void ZEKTATTRSNodeImpl::GetGeomLinks(ZEKListValZEKUnicodeString& paths) const try {
  ZEK_CALL;
  paths = paths_;
  for (const auto& item : ItemsOf(ttrs_)) {
    const ZEKINOLTTRS_var ttrs{item};
    if (!ZEK_CHECK_POINTER(item) || !ZEK_CHECK_HANDLE(ttrs)) continue;
    OwnedCollection<ZEKRawCollint> own_paths;
    ttrs->GetGeometricPathIds(own_paths);
    for (const ZEKRawCollint* ids : own_paths) {
      if (ZEK_CHECK_POINTER(ids)) paths.Append(JoinNumbers(*ids, Blanks::AfterEach));
    }
  }
}
ZEK_BOUNDARY_AS()

ZEKTAInternalLinksNodeImpl::ZEKTAInternalLinksNodeImpl(ZEKTANode* father, ZEKTANode* sibling)
    : ZEKTANodeImpl(u"AttrLink", father, sibling, Element) {}

void ZEKTAInternalLinksNodeImpl::GetGeomLinks(ZEKUnicodeString& name, ZEKUnicodeString& uuids) const try {
  ZEK_CALL;
  name = GetText();
  for (const ZEKUnicodeString& uuid : uuids_) AppendUUID(uuid, uuids);
}
ZEK_BOUNDARY_AS()

void ZEKTAInternalLinksNodeImpl::AppendUUID(const ZEKUnicodeString& uuid, ZEKUnicodeString& uuids) try {
  ZEK_CALL;
  // The blank goes before each UUID except at the start of the text: "a" and "b" give "a b".
  if (!uuids.IsEmpty()) uuids += u' ';
  uuids += uuid;
}
ZEK_BOUNDARY_AS()

ZEKTAFilterImpl::ZEKTAFilterImpl() {
  // An empty value filters nothing, and neither does a pattern that cannot be compiled, which is said.
  const char* const pattern = ZEKGetEnv("ZEK_VOMRT_QE");
  // Leaving here keeps active_ false, and the pattern is then never consulted.
  if (pattern == nullptr || *pattern == '\0') return;
  active_ = SUCCEEDED(pattern_.Compile(WithoutQuotes(pattern)));
  if (!active_) {
    ZEKErrorLog("ZEK_VOMRT_QE holds a pattern that cannot be compiled, \"" + std::string(pattern) +
                "\", so no technological attribute is filtered out\n");
  }
}

ZEKBoolean ZEKTAFilterImpl::IsAFilteredElement(const ZEKUnicodeString& name, ZEKTANode* /*parent*/) try {
  ZEK_CALL;
  // A nameless attribute is kept. With the pattern Dim.* the name Dim1 gives 0 and stays, while
  // Tol1 gives 1 and is filtered out.
  return active_ && !name.IsEmpty() && !pattern_.Matches(name.ToUtf8()) ? 1 : 0;
}
ZEK_BOUNDARY_AS({})
