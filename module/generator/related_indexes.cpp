// The links of an object as positions among the exported objects, and the geometric paths of a TTRS.
#include <algorithm>

#include "interfaces/datum.h"
#include "interfaces/dimension.h"
#include "interfaces/geometry.h"
#include "interfaces/light_object.h"
#include "interfaces/links.h"
#include "interfaces/text.h"
#include "module/generator/model_builder.h"
#include "platform/foundation/assertion.h"
#include "platform/foundation/number_text.h"
#include "platform/object/boundary.h"
#include "suite/services/lists.h"

// Follows the links of an object through its interfaces and turns the linked objects into
// positions in a collection that the caller passes. Lists go through `AppendPositionOf`, which
// drops what is not exported; single TTRS links go through `LocateTTRS`, which fails instead.
// Order groups are the exception: they keep 0 for a member that is not exported, and their
// positions are held in the caller's `OrderGroupCache` so that later members need not ask the
// group again. Geometric paths are not looked up here but handed to the `geometric_paths_`
// component.
ZEK_ASSERTIONS_OF(ZEKANXLightModelBuilderBase)

namespace {

// Differs from 0, which says that the TTRS exists but is not among the exported ones.
constexpr int kNoSuchTTRS = -1;

/// What becomes of a related object that is not exported. It is left out either way.
enum class Unexported { Report, Ignore };

/// Appends the object's position among the exported objects; nothing for one that is not exported.
void AppendPositionOf(IUnknown* object, const ZEKRawCollPV& exported, Unexported unexported, ZEKRawCollint& positions) {
  const int position = PositionOf(object, exported);
  // The check only reports; the next line leaves the object out in either mode.
  if (unexported == Unexported::Report) ZEK_CHECK(position != 0);
  if (position != 0) positions.Append(position);
}

// A null entry or an unexported object is reported and skipped, and the rest of the list is still
// read.
void AppendPositionsOf(const ZEKListValZEKBaseUnknown_var& objects, const ZEKRawCollPV& exported,
                       ZEKRawCollint& positions) {
  for (const ZEKBaseUnknown_var& object : objects) {
    if (ZEK_CHECK_HANDLE(object)) AppendPositionOf(object, exported, Unexported::Report, positions);
  }
}

/// Follows one direction of the link between basic dimensions and what they refer to.
template <class Interface>
HRESULT AppendLinkedPositions(ZEKBaseUnknown* object, HRESULT (Interface::*get_list)(ZEKIANXList**),
                              const ZEKRawCollPV& exported, Unexported unexported, ZEKRawCollint& positions) {
  // Unlike a single bad item, a null object, a failing getter or a missing list ends the whole
  // operation.
  ZEK_REQUIRE_POINTER(object);
  const Var<Interface> links{object};
  // An object without this kind of link is an ordinary case and leaves `positions` as it was.
  if (!links) return S_OK;
  ZEKIANXList_var list;
  ZEK_REQUIRE_SUCCESS((links.Get()->*get_list)(list.Out()));
  ZEK_REQUIRE_POINTER(list);
  unsigned int count = 0;
  ZEK_REQUIRE_SUCCESS(list->Count(&count));

  // Items of this list count from 0, whereas the positions appended from them count from 1.
  for (unsigned int index = 0; index < count; ++index) {
    ZEKIANXComponent_var linked;
    if (!ZEK_CHECK_SUCCESS(list->Item(index, linked.Out())) || !ZEK_CHECK_POINTER(linked)) continue;
    AppendPositionOf(linked, exported, unexported, positions);
  }
  return S_OK;
}

/// A TTRS that an exported object names has to be exported too.
HRESULT LocateTTRS(ZEKITTRS* linked, const ZEKRawCollPV& ttrs, int& position) {
  // The position is written before the test, so a TTRS that is not exported leaves 0 behind along
  // with the failure, replacing any -1 the caller had set.
  position = PositionOf(linked, ttrs);
  ZEK_REQUIRE(position != 0);
  return S_OK;
}

}  // namespace

// Stores the group behind those already held and notes for each exported member where it stands.
// With three entries held, adding 7, 0, 9 gives `group` 4 for both exported members, `member` 4
// for position 7 and `member` 6 for position 9.
void OrderGroupCache::Add(const ZEKRawCollint& members) try {
  ZEK_CALL;
  const int group = members_.Size() + 1;
  // Room is made first, so that the cache takes the whole group or, when memory runs out, none of it.
  int highest = 0;
  for (const int position : members) highest = std::max(highest, position);
  members_.Reserve(members_.Size() + members.Size());
  if (static_cast<std::size_t>(highest) >= places_.size()) places_.resize(static_cast<std::size_t>(highest) + 1);
  for (const int position : members) {
    members_.Append(position);
    // A member that is not exported keeps its entry in `members_`, so that it still counts as a
    // predecessor, but it has no position to be found by.
    if (position <= 0) continue;
    const auto index = static_cast<std::size_t>(position);
    if (index >= places_.size()) places_.resize(index + 1);
    // `member` is 0 only for a position not yet placed, which is how the first group wins. The
    // size after the append is the member's own index, as `members_` counts from 1.
    if (places_[index].member == 0) places_[index] = {.group = group, .member = members_.Size()};
  }
}
ZEK_BOUNDARY_AS()

bool OrderGroupCache::AppendPredecessors(int position, ZEKRawCollint& positions) const try {
  ZEK_CALL;
  // A negative position becomes a huge index and fails the range test below; position 0 is never
  // given a place, so it is answered with false as well.
  const auto index = static_cast<std::size_t>(position);
  if (index >= places_.size() || places_[index].member == 0) return false;
  positions.Reserve(positions.Size() + places_[index].member - places_[index].group);  // before anything is appended
  // Stops before the member itself. With `group` 4 and `member` 6 the entries 4 and 5 are
  // appended; for the first member of a group nothing is appended and the answer is still true.
  for (int at = places_[index].group; at < places_[index].member; ++at) positions.Append(members_[at]);
  return true;
}
ZEK_BOUNDARY_AS({})

HRESULT ZEKANXLightModelBuilderBase::ExtractAssociated(ZEKBaseUnknown* object, const ZEKRawCollPV& annotations,
                                                       ZEKUnicodeString& text) const try {
  ZEK_CALL;
  if (object == nullptr) return E_FAIL;
  const ZEKIANXSpecialText_var special{object};
  ZEKIANXList_var components;
  // A failing getter is treated like a text that points to nothing: S_OK, with the text unchanged.
  if (!special || !special->HasAssociatedComponents() || FAILED(special->GetAssociatedComponents(components.Out()))) {
    return S_OK;
  }
  ZEKRawCollint positions;
  for (const auto& component : ItemsOf(components)) {
    AppendPositionOf(component, annotations, Unexported::Ignore, positions);
  }
  // Appends to what the text already holds; components at 2 and 5 add "2 5 ", including the last
  // blank.
  text += JoinNumbers(positions, Blanks::AfterEach);
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightModelBuilderBase::FillListOfIndexForGroup(ZEKBaseUnknown* object, const ZEKRawCollPV& annotations,
                                                             ZEKRawCollint& positions) try {
  ZEK_CALL;
  ZEKIANXList_var members;
  // The getter's result is not read; a missing list stands both for an object without a group and
  // for a getter that gave none.
  if (const ZEKIANXOrderGroup_var group{object}) group->GetGroupComponents(members.Out(), 1);
  if (!members) return E_FAIL;
  // The position goes in untested, because a 0 has to hold the place of a member that is not
  // exported.
  for (const auto& member : ItemsOf(members)) positions.Append(PositionOf(member, annotations));
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightModelBuilderBase::ExtractGroup(ZEKBaseUnknown* object, const ZEKRawCollPV& annotations,
                                                  ZEKRawCollint& positions, OrderGroupCache& groups) const try {
  ZEK_CALL;
  // Found first because it is also the key under which the cache knows the object.
  const int own_position = PositionOf(object, annotations);
  if (own_position == 0) return E_FAIL;
  // A light object gets the full member list, itself included, and neither reads nor fills the
  // cache.
  if (Answers<ZEKIANXLight>(object)) return FillListOfIndexForGroup(object, annotations, positions);
  // Answers for an exact object whose group was stored by an earlier member, without asking the
  // group again.
  if (groups.AppendPredecessors(own_position, positions)) return S_OK;

  // Collected in a list of its own, since `positions` is to receive only the predecessors. For
  // members at 4, 0 and 7 and the object at 7, the cache gets all three and `positions` gets 4 and
  // 0.
  ZEKRawCollint members;
  ZEK_RETURN_IF_FAILED(FillListOfIndexForGroup(object, annotations, members));
  groups.Add(members);
  groups.AppendPredecessors(own_position, positions);
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightModelBuilderBase::ExtractBasicDimFromANX(ZEKBaseUnknown* object, const ZEKRawCollPV& annotations,
                                                            ZEKRawCollint& positions) const try {
  ZEK_CALL;
  return AppendLinkedPositions(object, &ZEKIANXAssociatedBasicDim::GetBasicDimensions, annotations, Unexported::Report,
                               positions);
}
ZEK_BOUNDARY

HRESULT ZEKANXLightModelBuilderBase::ExtractANXFromBasicDim(ZEKBaseUnknown* object, const ZEKRawCollPV& exported,
                                                            ZEKRawCollint& positions) const try {
  ZEK_CALL;
  // A basic dimension refers to objects of several kinds, and a collection holds only one of them.
  return AppendLinkedPositions(object, &ZEKIANXBasicDim::GetAssociatedANXs, exported, Unexported::Ignore, positions);
}
ZEK_BOUNDARY

HRESULT ZEKANXLightModelBuilderBase::ExtractPointingANX(ZEKBaseUnknown* object, const ZEKRawCollPV& exported,
                                                        ZEKRawCollint& positions) const try {
  ZEK_CALL;
  ZEKIANXList_var list;
  // The first interface that the object answers decides: an annotation whose getter gives no list
  // is not tried as a basic dimension.
  if (const ZEKIANXAssociatedBasicDim_var annotation{object}) {
    annotation->GetBasicDimensions(list.Out());
  } else if (const ZEKIANXBasicDim_var basic_dimension{object}) {
    basic_dimension->GetAssociatedANXs(list.Out());
  }
  // Tests the list and not the getters' results, so "neither interface" and "no list given" both
  // end in E_FAIL. An empty list is a success that appends nothing.
  if (!list) return E_FAIL;
  for (const auto& linked : ItemsOf(list)) AppendPositionOf(linked, exported, Unexported::Ignore, positions);
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightModelBuilderBase::ExtractExtCG(ZEKBaseUnknown* object, const ZEKRawCollPV& geometries,
                                                  ZEKRawCollint& positions) const try {
  ZEK_CALL;
  ZEK_REQUIRE_POINTER(object);
  const ZEKINOLDatumSimple_var datum{object};
  ZEKListValZEKBaseUnknown_var linked;
  // An object that is no datum, or whose getter fails, counts as having no constructed geometries
  // and gives S_OK.
  if (datum && SUCCEEDED(datum->GetExtCG(linked))) AppendPositionsOf(linked, geometries, positions);
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightModelBuilderBase::ExtractComplementaryFeatures(const ZEKBaseUnknown_var& annotation,
                                                                  const ZEKRawCollPV& annotations,
                                                                  ZEKRawCollint& positions) const try {
  ZEK_CALL;
  ZEK_REQUIRE_HANDLE(annotation);
  ZEK_REQUIRE(!annotations.IsEmpty());
  const ZEKINOLPrincipalFeature_var principal{annotation};
  ZEKListValZEKBaseUnknown_var features;
  // A failing getter is passed over in the same way as an annotation that is no principal feature.
  if (principal && SUCCEEDED(principal->GetComplementaryFeatures(features))) {
    AppendPositionsOf(features, annotations, positions);
  }
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightModelBuilderBase::ExtractRefFrame(ZEKBaseUnknown* object, const ZEKRawCollPV& exported,
                                                     int* position) const try {
  ZEK_CALL;
  const ZEKIANXAssociatedRefFrame_var annotation{object};
  ZEKIANXReferenceFrame_var frame;
  // The getter may succeed without a frame, so the handle is tested as well; all three cases leave
  // the position untouched.
  if (!annotation || FAILED(annotation->GetReferenceFrame(frame.Out())) || !frame) return E_FAIL;
  return Give(PositionOf(frame, exported), position, E_FAIL);
}
ZEK_BOUNDARY

HRESULT ZEKANXLightModelBuilderBase::ExtractRefPlane(ZEKBaseUnknown* object, const ZEKRawCollPV& ttrs,
                                                     int& position) const try {
  ZEK_CALL;
  ZEK_REQUIRE_POINTER(object);
  // Set before anything is asked, so that every early S_OK below already carries the right answer.
  position = kNoSuchTTRS;
  const ZEKINOLExtendedCylinder_var cylinder{object};
  ZEKITTRS_var plane;
  if (!cylinder || FAILED(cylinder->GetRefPlaneTTRS(plane.Out())) || !plane) return S_OK;
  return LocateTTRS(plane, ttrs, position);
}
ZEK_BOUNDARY

HRESULT ZEKANXLightModelBuilderBase::ExtractContactFeature(ZEKBaseUnknown* object, const ZEKRawCollPV& ttrs,
                                                           int& position) const try {
  ZEK_CALL;
  ZEK_REQUIRE_POINTER(object);
  position = kNoSuchTTRS;
  const ZEKIANXDatumSimple_var datum{object};
  ZEKITTRS_var feature;
  if (!datum || FAILED(datum->GetContactFeature(feature))) return S_OK;
  // Here a getter that succeeds must deliver a feature. The other two TTRS readers take a null one
  // as "no such TTRS"; this one fails, with the position still -1.
  ZEK_REQUIRE_HANDLE(feature);
  return LocateTTRS(feature, ttrs, position);
}
ZEK_BOUNDARY

HRESULT ZEKANXLightModelBuilderBase::ExtractMovableDirection(ZEKBaseUnknown* object, const ZEKRawCollPV& ttrs,
                                                             int& position) const try {
  ZEK_CALL;
  ZEK_REQUIRE_POINTER(object);
  position = kNoSuchTTRS;
  const ZEKIANXDatumTarget_var target{object};
  ZEKITTRS_var direction;
  // No target, a failing getter and a null direction all mean that there is no such TTRS; only a
  // direction that exists is looked up.
  if (!target || FAILED(target->GetMovableDirection(direction)) || !direction) return S_OK;
  return LocateTTRS(direction, ttrs, position);
}
ZEK_BOUNDARY

HRESULT ZEKANXLightModelBuilderBase::ExtractAxisSystem(const ZEKBaseUnknown_var& frame, const ZEKRawCollPV& ttrs,
                                                       ZEKUnicodeString& text) const try {
  ZEK_CALL;
  if (!frame) return E_INVALIDARG;
  // Without exported TTRS the lookup could only fail, so the text is left alone and no assertion
  // is raised.
  if (ttrs.IsEmpty()) return S_OK;
  ZEKITTRS_var axis_system;
  if (const ZEKIANXReferenceFrame_var reference_frame{frame}) reference_frame->GetAxisSystem(axis_system);
  if (!axis_system) return S_OK;

  // A local position keeps the caller's text unchanged when the axis system is not exported.
  int position = 0;
  ZEK_RETURN_IF_FAILED(LocateTTRS(axis_system, ttrs, position));
  text = NumberText(position);
  return S_OK;
}
ZEK_BOUNDARY

HRESULT ZEKANXLightModelBuilderBase::ExtractGeomPathId(ZEKIRGE* rge, ZEKPathElement* set_path,
                                                       ZEKRawCollPV* paths) const try {
  ZEK_CALL;
  // The component is tested along with the arguments because it is called through its handle right
  // after.
  if (rge == nullptr || set_path == nullptr || paths == nullptr || !geometric_paths_) return E_FAIL;
  return geometric_paths_->GetGeomPathIdFromRGE(rge, set_path, paths);
}
ZEK_BOUNDARY

HRESULT ZEKANXLightModelBuilderBase::ExtractGeomPathId(ZEKPathElement* path, ZEKRawCollint& ids) const try {
  ZEK_CALL;
  if (path == nullptr || !geometric_paths_) return E_FAIL;
  return geometric_paths_->GetGeomPathIdFromPath(path, ids);
}
ZEK_BOUNDARY

HRESULT ZEKANXLightModelBuilderBase::ExtractRelIdAndExtGeomPathId(ZEKITTRS* ttrs,
                                                                  ZEKListValZEKUnicodeString& relation_ids,
                                                                  ZEKListValZEKUnicodeString& paths) const try {
  ZEK_CALL;
  ZEKINOLGeomCompExtLinks_var links;
  // A TTRS that does not answer the link interface ends the operation with that failure, before
  // either list is touched.
  ZEK_RETURN_IF_FAILED(GiveInterface(ttrs, links.Out()));
  return links->GetCompExtLinksLightForm(geometric_paths_, /*as_xml_ids=*/0, relation_ids, paths);
}
ZEK_BOUNDARY
