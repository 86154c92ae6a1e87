// Technological attributes, and the root that hands them to a node factory.
#include "suite/exact/objects.h"

namespace exact {
namespace {

/// Makes the knowledge parameter for each kind of value.
struct ParameterMaker {
  // Having separate overloads for bool and int keeps a flag from becoming an integer parameter
  // when std::visit picks by the stored type.
  ZEKICkeParm_var operator()(bool value) const { return MakeBooleanParm(header, value); }
  ZEKICkeParm_var operator()(int value) const { return MakeIntegerParm(header, value); }
  ZEKICkeParm_var operator()(double value) const { return MakeRealParm(header, value, magnitude); }
  ZEKICkeParm_var operator()(const Text& value) const { return MakeStringParm(header, value); }
  ZEKICkeParm_var operator()(const Choice& choice) const {
    return MakeEnumParm(header, ZEKListValZEKUnicodeString(choice.names), choice.index);
  }
  ZEKICkeParm_var operator()(const std::vector<double>& values) const {
    ZEKListVal<ZEKICkeParm_var> members;
    // Calls the double overload for each member, so 1.5 and 2.0 become two real parameters that
    // share this header and magnitude, and then one list.
    for (const double value : values) members.Append((*this)(value));
    return MakeListParm(header, std::move(members));
  }

  // FillNode fills this aggregate by position, so the header has to stay ahead of the magnitude.
  ZEKParmHeader header;
  Text magnitude;
};

/// The tree keeps a node that a factory makes; the caller's own reference is not needed.
void LeaveToTree(ZEKTANode* node) { Ref<ZEKTANode>::Adopt(node).Reset(); }

/// Made on demand, so it may keep the set alive.
class ExactAttributeRoot : public Object<ZEKITechnoAttributeProvider> {
  ZEK_CLASS(ExactAttributeRoot, ZEKObject)
  explicit ExactAttributeRoot(ZEKANXSet* set) : set_(set) {}

  HRESULT BindContainer(const ZEKICompoundContainer_var& /*container*/) override { return S_OK; }
  bool IsValid() override { return true; }

  HRESULT ComputeChildren(ZEKTAFilter* filter, ZEKTANodeFactory* factory, ZEKTANode* node) override {
    if (factory == nullptr) return E_INVALIDARG;
    // Holds one level node per category for the length of this call. Attributes of categories A, B
    // and A make two levels, and the third attribute joins the first under A.
    std::map<ZEKTTRSAttributeCategory, Ref<ZEKTANode>> levels;
    for (const Link& link : set_->top_attributes) {
      ZEKTANode* parent = node;
      if (set_->description.attributes_by_category) {
        // The cast result is used without a test, so with grouping on, the top attributes must all
        // be ExactAttribute objects.
        const ZEKTTRSAttributeCategory category = ZEKSysDynamicCast<ExactAttribute>(link.Get())->description.category;
        Ref<ZEKTANode>& level = levels[category];
        if (!level) level = Ref<ZEKTANode>::Adopt(factory->AppendNewElement(category, node));
        parent = level;
      }
      LeaveToTree(factory->AppendNewElement(ZEKITechnoAttributeProvider_var(link.Get()), filter, parent));
    }
    return S_OK;
  }

 private:
  Ref<ZEKANXSet> set_;
};

}  // namespace

ZEK_DEFINE_CLASS(ExactAttribute, ExactObject)

HRESULT ExactAttribute::FillNode(ZEKTANodeFactory* factory, ZEKTANode* node) {
  if (factory == nullptr) return E_INVALIDARG;
  for (const Parameter& parameter : description.parameters) {
    // The name is put below the attribute's own path: path P and parameter Depth give P\Depth.
    const ParameterMaker maker{{GetParmPath() + "\\" + parameter.name, parameter.hidden}, parameter.magnitude};
    factory->AddParmNode(std::visit(maker, parameter.value), node);
  }

  ZEKListValZEKBaseUnknown_var geometry;
  GiveObjects(description.ttrs, geometry);
  // Referenced objects and selections share one list, so the node gets a single set of geometry
  // links, and none when both are empty.
  geometry.AppendAll(selections);
  if (!geometry.IsEmpty()) LeaveToTree(factory->AppendGeomLinks(description.name, geometry, node));

  ZEKListValZEKBaseUnknown_var related;
  GiveObjects(description.related, related);
  if (!related.IsEmpty()) LeaveToTree(factory->AppendInternalLinks("Related", related, node));
  return S_OK;
}

HRESULT ExactAttribute::ComputeChildren(ZEKTAFilter* filter, ZEKTANodeFactory* factory, ZEKTANode* node) {
  if (factory == nullptr) return E_INVALIDARG;
  // Adds the direct children and does not descend into theirs.
  for (const Link& child : children) {
    LeaveToTree(factory->AppendNewElement(ZEKITechnoAttributeProvider_var(child.Get()), filter, node));
  }
  return S_OK;
}

// Each call makes a new root that holds a reference to this set. The set stores none in return, so
// the two form no cycle.
HRESULT ZEKANXSet::GetTechnoAttributes(ZEKBaseUnknown_var& root) { return Give(Make<ExactAttributeRoot>(this), &root); }

}  // namespace exact
