// Builds the technological-attribute tree from what its providers say.
#include <algorithm>
#include <limits>

#include "interfaces/light_object.h"
#include "module/document/techno_attribute_nodes.h"
#include "platform/foundation/assertion.h"
#include "platform/foundation/number_text.h"
#include "platform/foundation/wide_text.h"
#include "platform/object/boundary.h"
#include "platform/visu/path.h"
#include "suite/services/components.h"
#include "suite/services/lists.h"
#include "suite/services/type_mapping.h"

// Turns a provider of technological attributes into a tree of nodes under one root.
// InsertNewElement makes a node for a provider, lets the provider fill it, then has it compute its
// children; both calls receive this factory, through which the provider adds elements, links and
// parameters. The steps of a walk share descent_, the stack of objects being walked, and
// cut_short_, which stops further descent once set. Nodes are handed out as counted raw pointers
// that the caller must adopt or release.
ZEK_ASSERTIONS_OF(ZEKTANodeFactoryImpl)

ZEK_DEFINE_CLASS(ZEKTANodeFactoryImpl, ZEKTANodeFactory, "ZEKNull")

namespace {

// Used when a provider leaves the category untouched, since the result of GetCategory is not
// looked at.
constexpr ZEKTTRSAttributeCategory kDefaultCategory = 2;

ZEKUnicodeString NameOf(ZEKITechnoAttributeProvider& provider) {
  ZEKUnicodeString name;
  provider.GetAttributeName(name);
  return name;
}

/// Below a category level an attribute names its type too.
void SetClassification(ZEKITechnoAttributeProvider& provider, ZEKTANodeImpl& header) {
  ZEKTTRSAttributeCategory category = kDefaultCategory;
  provider.GetCategory(category);
  // IsWithin climbs from the header through its fathers, so the header must already hang in the
  // tree. Category 3 and type 12 give AttrType "3.12" below a category level, and Categ "3"
  // elsewhere.
  if (header.IsWithin(ZEKTANodeImpl::kCategoryLevel)) {
    int type = 0;
    provider.GetAttributeType(type);
    header.SetAttribute(u"AttrType", NumberText(category) + u"." + NumberText(type));
  } else {
    header.SetAttribute(ZEKTANodeImpl::kCategory, NumberText(category));
  }
}

/// The value of any parameter but a list; E_FAIL, said in the log, for a real number that a text cannot hold.
HRESULT ReadValueText(const ZEKICkeType_var& type, const ZEKICkeInst& value, const ZEKUnicodeString& name,
                      ZEKUnicodeString& text) {
  // The first test that fits decides. Enumerations come before strings and integers, so one whose
  // type also counts as an integer is still written by its name. Whatever fits no test is read as
  // a real number.
  if (type->IsaSortOf(ZEKParmDictionary::BooleanType)) {
    text = value.AsBoolean() ? u"1" : u"0";
  } else if (const ZEKIEnumere_var enumeration{type}) {
    const ZEKListValZEKUnicodeString names = enumeration->GetValueNames();
    const int position = value.AsInteger();
    // Names are counted from 1: with three names, 1 to 3 are accepted, while 0 and 4 leave here
    // before the list is read.
    ZEK_REQUIRE(position >= 1 && position <= names.Size());
    text = names[position];
  } else if (type->IsaSortOf(ZEKParmDictionary::StringType)) {
    text = value.AsString();
  } else if (type->IsaSortOf(ZEKParmDictionary::IntegerType)) {
    text = NumberText(value.AsInteger());
  } else {
    const double real = value.AsReal();
    if (!AreFinite({real})) {
      ZEKLogUnwritable("value", name.ToUtf8(), {real});
      return E_FAIL;
    }
    text = NumberText(real);
  }
  return S_OK;
}

}  // namespace

/// One step down into a provider or a list parameter. The step is reported and refused when the walk is inside that
/// object already, or too deep. Once too deep, all further steps are refused: an endless tree that branches would
/// otherwise take for ever.
class ZEKTANodeFactoryImpl::Descent {
 public:
  Descent(ZEKTANodeFactoryImpl& factory, IUnknown* object) : path_(factory.descent_) {
    // Identities are compared because one object can be reached through several interface
    // pointers.
    const ZEKBaseUnknown* const identity = IdentityOf(object);
    // Meeting an object again refuses this step only and leaves cut_short_ alone. If A is walking
    // B, B may not step into A but may still step into C. After a cut the first test ends the
    // matter, so no repeat is reported any more.
    if (factory.cut_short_ || !ZEK_CHECK(std::ranges::find(path_, identity) == path_.end())) return;
    // The provider that a walk starts from writes no element, so the others lie no deeper than their elements.
    factory.cut_short_ = !ZEKTANodeImpl::CheckDepth(path_.size());
    entered_ = !factory.cut_short_;
    // The depth was checked before this push: the first provider counts as depth 0, the one
    // directly inside it as depth 1.
    if (entered_) path_.push_back(identity);
  }
  // A copy would pop the same entry a second time.
  Descent(const Descent&) = delete;
  Descent& operator=(const Descent&) = delete;
  ~Descent() {
    // A refused step pushed nothing, and popping here would remove the entry of the step around
    // it. Descents are locals that end in reverse order, so the last entry is this one's own.
    if (entered_) path_.pop_back();
  }

  explicit operator bool() const try {
    ZEK_CALL;
    return entered_;
  }
  ZEK_BOUNDARY_AS({})

 private:
  std::vector<const ZEKBaseUnknown*>& path_;
  bool entered_ = false;
};

ZEKTANodeFactoryImpl::ZEKTANodeFactoryImpl(ZEKITechnoAttributeProvider* provider) : provider_(provider) {
  // A linkable provider without a document returns before root_ is made, and the null root_ is
  // what the later methods test. A provider that is null or not linkable skips this block and
  // still gets a root, with container_ left empty.
  if (const ZEKILinkableObject_var linkable{provider}) {
    ZEKDocument* const document = linkable->GetDocument();
    if (!ZEK_CHECK_POINTER(document)) return;
    container_ = document->GetCompoundContainer();
  }
  ZEKInstantiateComponent("ZEKNOLIDServices", id_services_);
  ZEKNOLInstantiateComponentBase(kGeomPathIdServices, geometric_paths_);
  root_ = Make<ZEKTANodeImpl>();
}

HRESULT ZEKTANodeFactoryImpl::ComputeStructure() try {
  ZEK_CALL;
  ZEK_REQUIRE_POINTER(root_);
  return WalkProviderUnder(root_);
}
ZEK_BOUNDARY

HRESULT ZEKTANodeFactoryImpl::ComputeStructureForDebug(ZEKTTRSAttributeCategory category) try {
  ZEK_CALL;
  ZEK_REQUIRE_POINTER(root_);
  ZEK_REQUIRE_POINTER(provider_);
  // The temporary reference lives until the end of the full expression, so the level stays counted
  // during the whole walk.
  return WalkProviderUnder(Ref<ZEKTANode>::Adopt(AppendNewElement(category, root_)));
}
ZEK_BOUNDARY

HRESULT ZEKTANodeFactoryImpl::WalkProviderUnder(ZEKTANode* parent) try {
  ZEK_CALL;
  last_element_id_ = 0;
  // A mark left over from an earlier walk would make the first Descent refuse the top provider.
  // The root is not emptied, so another walk adds to the same tree.
  cut_short_ = false;
  if (!provider_) return S_FALSE;
  // Adopting takes over the count that comes with the node. A null node is no failure here, since
  // a filtered provider or one of neither kind gives none; only cut_short_ decides the result.
  const auto top = Ref<ZEKTANode>::Adopt(AppendNewElement(provider_, Make<ZEKTAFilterImpl>(), parent));
  return cut_short_ ? E_UNEXPECTED : S_OK;
}
ZEK_BOUNDARY

ZEKBoolean ZEKTANodeFactoryImpl::CheckContent() try {
  ZEK_CALL;
  return ZEK_CHECK_POINTER(root_) ? root_->CheckContent() : 0;
}
ZEK_BOUNDARY_AS({})

int ZEKTANodeFactoryImpl::GetFirstLevelNodeNumber() const try {
  ZEK_CALL;
  return ZEK_CHECK_POINTER(root_) ? root_->GetFirstLevelNodeNumber() : 0;
}
ZEK_BOUNDARY_AS({})

void ZEKTANodeFactoryImpl::NoteRefusal(const ZEKTANodeImpl& node, ZEKTANode* parent) try {
  ZEK_CALL;
  // A father of ours refuses a child only when the child would lie too deep.
  if (!node.HasFather() && ZEKSysDynamicCast<ZEKTANodeImpl>(parent) != nullptr) cut_short_ = true;
}
ZEK_BOUNDARY_AS()

Ref<ZEKTANodeImpl> ZEKTANodeFactoryImpl::NewNode(const ZEKUnicodeString& name, ZEKTANode* parent, ZEKTANode* sibling,
                                                 ZEKTANodeImpl::TANodeType type) try {
  ZEK_CALL;
  // A node without a name cannot be an element, so an empty name overrides the requested type.
  // SetAttribute and AddTextNode then fail on that node.
  Ref<ZEKTANodeImpl> node =
      Make<ZEKTANodeImpl>(name, parent, sibling, name.IsEmpty() ? ZEKTANodeImpl::Transparent : type);
  // The constructor joins the father by itself and cannot report a refusal, so the new node has to
  // be examined afterwards.
  NoteRefusal(*node, parent);
  return ZEK_ANSWER(std::move(node));
}
ZEK_BOUNDARY_AS({})

template <class Link>
Ref<Link> ZEKTANodeFactoryImpl::NewLink(const ZEKUnicodeString& name, ZEKTANode* parent) try {
  ZEK_CALL;
  Ref<Link> link = Make<Link>(parent);
  NoteRefusal(*link, parent);
  link->AddTextNode(name);
  return ZEK_ANSWER(std::move(link));
}
ZEK_BOUNDARY_AS({})

ZEKTANode* ZEKTANodeFactoryImpl::AppendNewElement(const ZEKUnicodeString& name, ZEKTANode* parent) try {
  ZEK_CALL;
  return ZEK_ANSWER(Ref<ZEKTANode>::Adopt(InsertNewElement(name, parent, nullptr))).Detach();
}
ZEK_BOUNDARY_AS({})

ZEKTANode* ZEKTANodeFactoryImpl::AppendNewElement(ZEKTTRSAttributeCategory category, ZEKTANode* parent) try {
  ZEK_CALL;
  Ref<ZEKTANodeImpl> level = NewNode(ZEKTANodeImpl::kCategoryLevel, parent, nullptr, ZEKTANodeImpl::Structural);
  // A node that could not be made leaves nothing to fill: memory ran out, and the tree's watch has seen it.
  if (!level) return nullptr;
  level->SetAttribute(ZEKTANodeImpl::kCategory, NumberText(category));
  return ZEK_ANSWER(std::move(level)).Detach();
}
ZEK_BOUNDARY_AS({})

ZEKTANode* ZEKTANodeFactoryImpl::AppendNewElement(const ZEKITechnoAttributeProvider_var& provider, ZEKTAFilter* filter,
                                                  ZEKTANode* parent) try {
  ZEK_CALL;
  return ZEK_ANSWER(Ref<ZEKTANode>::Adopt(InsertNewElement(provider, filter, parent, nullptr))).Detach();
}
ZEK_BOUNDARY_AS({})

ZEKTANode* ZEKTANodeFactoryImpl::InsertNewElement(const ZEKUnicodeString& name, ZEKTANode* parent,
                                                  ZEKTANode* sibling) try {
  ZEK_CALL;
  return ZEK_ANSWER(NewNode(name, parent, sibling)).Detach();
}
ZEK_BOUNDARY_AS({})

ZEKTANode* ZEKTANodeFactoryImpl::InsertNewElement(const ZEKITechnoAttributeProvider_var& provider, ZEKTAFilter* filter,
                                                  ZEKTANode* parent, ZEKTANode* sibling) try {
  ZEK_CALL;
  if (!ZEK_CHECK_HANDLE(provider)) return nullptr;
  // This must live to the end of the method: FillNode and ComputeChildren can call back into the
  // factory, and the steps they take are checked against this one.
  const Descent descent(*this, provider);
  if (!descent) return nullptr;
  // The container is bound before the provider is asked anything, so that its answers may depend
  // on it.
  provider->BindContainer(container_);
  if (!provider->IsValid()) return nullptr;

  Ref<ZEKTANodeImpl> node;
  if (provider->IsAttribute()) {
    // A filtered attribute ends its branch: its children are not computed either. Structural nodes
    // are not put to the filter.
    if (filter != nullptr && filter->IsAFilteredElement(NameOf(*provider), parent) != 0) return nullptr;
    node = CreateTANodeHeader(*provider, parent, sibling);
  } else if (provider->IsAKindOf("ZEKANXLightAttributeStructuralNode")) {
    node = NewNode(NameOf(*provider), parent, nullptr, ZEKTANodeImpl::Structural);
  }
  if (node) provider->FillNode(this, node);
  // A provider that is neither an attribute nor a structural node has no node of its own. Its
  // children then go straight under the parent, and the method answers null although the tree may
  // have grown.
  provider->ComputeChildren(filter, this, node ? node.Get() : parent);
  return ZEK_ANSWER(std::move(node)).Detach();
}
ZEK_BOUNDARY_AS({})

Ref<ZEKTANodeImpl> ZEKTANodeFactoryImpl::CreateTANodeHeader(ZEKITechnoAttributeProvider& provider, ZEKTANode* parent,
                                                            ZEKTANode* sibling) try {
  ZEK_CALL;
  if (!ZEK_CHECK_POINTER(parent)) return nullptr;
  Ref<ZEKTANodeImpl> header = NewNode(u"ANXAttribute", parent, sibling);
  if (!header) return nullptr;
  SetClassification(provider, *header);

  const Ref<ZEKTANodeImpl> identification = NewNode(u"ANXId", header);
  if (!identification) return ZEK_ANSWER(std::move(header));
  identification->SetAttribute(u"Name", NameOf(provider));
  ZEKUnicodeString uuid;
  // When the UUID cannot be read, the attribute keeps its classification and name, but gets no
  // "Uuid", no "ANXLoc" and no publisher of its own, and it is not recorded as written.
  if (FAILED(ReadUUID(provider, uuid))) return ZEK_ANSWER(std::move(header));
  identification->SetAttribute(u"Uuid", uuid);
  // Links to other attributes are later checked against this set. The text is moved away, so this
  // has to be its last use.
  written_uuids_.insert(std::move(uuid));

  const Ref<ZEKTANodeImpl> location = NewNode(u"ANXLoc", header);
  if (!location) return ZEK_ANSWER(std::move(header));
  location->SetAttribute(u"Type", NumberText<int>(TypeCode::kAttribute));
  location->SetAttribute(u"Id", NumberText(NextElementId(provider)));
  location->SetAttribute(u"Status", u"1");

  // Nodes made below the header from now on copy this publisher, and their parameters are named
  // relative to it. Otherwise the one taken from the father stays in force.
  if (const ZEKIParmPublisher_var publisher{&provider}) header->SetParmPublisher(publisher);
  return ZEK_ANSWER(std::move(header));
}
ZEK_BOUNDARY_AS({})

int ZEKTANodeFactoryImpl::NextElementId(ZEKITechnoAttributeProvider& provider) try {
  ZEK_CALL;
  // A light attribute keeps the id that its document gave it; categories group attributes out of walk order.
  int held = 0;
  constexpr int kHighest = std::numeric_limits<int>::max();
  // Held ids raise the counter but never lower it. Attributes holding 5, none, 3 and none get 5,
  // 6, 3 and 7. An id of zero or less counts as none.
  if (const ZEKIANXLight_var light{&provider}; light && SUCCEEDED(light->GetIndex(&held)) && held > 0) {
    // The highest id leaves no room after it: new ids go on from below it.
    if (held < kHighest) last_element_id_ = std::max(last_element_id_, held);
    return held;
  }
  // At the highest id the counter stays where it is, because one more step would overflow a signed
  // int.
  return last_element_id_ < kHighest ? ++last_element_id_ : kHighest;
}
ZEK_BOUNDARY_AS({})

HRESULT ZEKTANodeFactoryImpl::ReadUUID(ZEKITechnoAttributeProvider& provider, ZEKUnicodeString& uuid) const try {
  ZEK_CALL;
  ZEKBaseUnknown_var object;
  provider.GetAttributeObject(object);
  // The attribute object is the first choice; the UUID stored in a light attribute is read only
  // when there is no such object.
  if (object) {
    if (id_services_) id_services_->GetUUID(object, uuid);
  } else if (const ZEKIANXLight_var light{&provider}) {
    KernelText stored;
    light->GetUUId(stored.Out());
    // A light attribute without a stored UUID fails here, which is the case CreateTANodeHeader
    // tests for.
    ZEK_REQUIRE_POINTER(stored);
    uuid = stored.Text();
  }
  return S_OK;
}
ZEK_BOUNDARY

ZEKTANode* ZEKTANodeFactoryImpl::AppendGeomLinks(const ZEKUnicodeString& name,
                                                 const ZEKListValZEKBaseUnknown_var& objects, ZEKTANode* parent) try {
  ZEK_CALL;
  if (!ZEK_CHECK_POINTER(parent) || !ZEK_CHECK_POINTER(geometric_paths_)) return nullptr;
  ZEKListValZEKUnicodeString paths;
  ZEKITTRSList_var ttrs_list;
  for (const ZEKBaseUnknown_var& object : objects) {
    if (!object) continue;
    if (auto* const path = ZEKSysDynamicCast<ZEKPathElement>(object)) {
      ZEKRawCollint ids;
      geometric_paths_->GetGeomPathIdFromPath(path, ids);
      // Ids 12, 7 and 30 become the text "12 7 30 ". A path without ids adds nothing.
      if (!ids.IsEmpty()) paths.Append(JoinNumbers(ids, Blanks::AfterEach));
    } else if (ZEK_CHECK_HANDLE(ZEKITTRS_var(object))) {
      // The list is created with the first TTRS, so a null list after the loop means that none was
      // added.
      if (EnsureList(ttrs_list.InOut()) != ListOutput::Failed) ListFiller(ttrs_list, Insert::AtEnd).Add(object);
    }
  }
  // This comes before the link is made, because making it attaches it to the parent, and an empty
  // "TTRS" would stay in the tree.
  if (paths.IsEmpty() && !ttrs_list) return nullptr;

  Ref<ZEKTATTRSNodeImpl> link = NewLink<ZEKTATTRSNodeImpl>(name, parent);
  if (!link) return nullptr;
  link->AppendGeomLinks(paths);
  link->AppendGeomLinks(ttrs_list);
  return ZEK_ANSWER(std::move(link)).Detach();
}
ZEK_BOUNDARY_AS({})

ZEKTANode* ZEKTANodeFactoryImpl::AppendInternalLinks(const ZEKUnicodeString& name,
                                                     const ZEKListValZEKBaseUnknown_var& objects,
                                                     ZEKTANode* parent) try {
  ZEK_CALL;
  if (!ZEK_CHECK_POINTER(id_services_)) return nullptr;
  ZEKListValZEKUnicodeString uuids;
  for (const ZEKBaseUnknown_var& object : objects) {
    if (!ZEK_CHECK_HANDLE(ZEKILinkableObject_var(object))) continue;
    ZEKUnicodeString uuid;
    id_services_->GetUUID(object, uuid);
    uuids.Append(std::move(uuid));
  }
  // Unlike a geometric link, this one is made even when no UUID was collected; its StoreDOM then
  // answers S_FALSE.
  return ZEK_ANSWER(Ref<ZEKTANode>::Adopt(AppendInternalLinks(name, uuids, parent))).Detach();
}
ZEK_BOUNDARY_AS({})

ZEKTANode* ZEKTANodeFactoryImpl::AppendInternalLinks(const ZEKUnicodeString& name,
                                                     const ZEKListValZEKUnicodeString& uuids, ZEKTANode* parent) try {
  ZEK_CALL;
  if (!ZEK_CHECK_POINTER(id_services_)) return nullptr;
  Ref<ZEKTAInternalLinksNodeImpl> link = NewLink<ZEKTAInternalLinksNodeImpl>(name, parent);
  if (!link) return nullptr;
  link->AppendInternalLink(uuids);
  return ZEK_ANSWER(std::move(link)).Detach();
}
ZEK_BOUNDARY_AS({})

HRESULT ZEKTANodeFactoryImpl::AddParmNode(const ZEKICkeParm_var& parameter, ZEKTANode* parent) try {
  ZEK_CALL;
  ZEK_REQUIRE_HANDLE(parameter);
  const ZEKTANodeImpl* const father = ZEKSysDynamicCast<ZEKTANodeImpl>(parent);
  ZEK_REQUIRE_POINTER(father);
  const ZEKICkeInst_var value = parameter->Value();
  ZEK_REQUIRE_HANDLE(value);
  const ZEKICkeType_var type = parameter->Type();
  if (!type) return E_FAIL;
  // A list writes no element of its own, so it is handled before any name is needed. Its members
  // become "Param" nodes of the same parent.
  if (type->IsaSortOf(ZEKParmDictionary::ListType)) return AddListMembers(parameter, parent);

  const ZEKIParmPublisher_var publisher = father->GetParmPublisher();
  const ZEKUnicodeString name = publisher ? parameter->RelativeName(*publisher) : parameter->Name();
  if (name.IsEmpty()) return E_FAIL;
  ZEKUnicodeString text;
  ZEK_RETURN_IF_FAILED(ReadValueText(type, *value, name, text));
  // The magnitude is the name of the type, and stays empty for an enumeration.
  const ZEKUnicodeString magnitude = Answers<ZEKIEnumere>(type) ? ZEKUnicodeString() : type->Name();
  return AddParmNode(name, magnitude, text, parameter->IsHidden() ? 1 : 0, parent);
}
ZEK_BOUNDARY

HRESULT ZEKTANodeFactoryImpl::AddListMembers(const ZEKICkeParm_var& parameter, ZEKTANode* parent) try {
  ZEK_CALL;
  const ZEKIList_var list{parameter};
  ZEK_REQUIRE_HANDLE(list);
  const Descent descent(*this, list);
  if (!descent) return E_UNEXPECTED;
  // The result for a member is not passed on, so one that cannot be written does not stop those
  // after it. A nested list comes back here through AddParmNode with a Descent of its own, which
  // refuses a list that contains itself.
  for (int position = 1; position <= list->Size(); ++position) AddParmNode(list->GetItem(position), parent);
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKTANodeFactoryImpl::AddParmNode(const ZEKUnicodeString& name, const ZEKUnicodeString& magnitude,
                                          const ZEKUnicodeString& value, const ZEKBoolean& hidden,
                                          ZEKTANode* parent) try {
  ZEK_CALL;
  ZEK_REQUIRE_POINTER(parent);
  const Ref<ZEKTANodeImpl> node = NewNode(u"Param", parent);
  if (!node) return E_OUTOFMEMORY;
  node->SetAttribute(u"Name", name);
  node->SetAttribute(u"Magnitude", magnitude);
  node->SetAttribute(u"Value", value);
  if (hidden != 0) node->SetAttribute(u"Hidden", u"1");
  return S_OK;
}
ZEK_BOUNDARY
