// Light sets, result sets, and the show/hide pseudo-objects that carry a set's thumbnails.
#pragma once

#include <array>
#include <optional>

#include "interfaces/default_specifications.h"
#include "interfaces/light_set.h"
#include "interfaces/links.h"
#include "interfaces/set.h"
#include "platform/plm/feature.h"
#include "suite/kernel/light_attribute.h"
#include "suite/kernel/light_kernel.h"
#include "suite/kernel/light_object.h"

class ZEKANXLightFake final : public Implements<WithThumbnail<ZEKANXLightObject>, ZEKIANXLightFake> {
  ZEK_DECLARE_CLASS(ZEKANXLightFake)
};

/// What the element of a set says of it.
struct LightSetValues {
  ZEKUnicodeString standard;
  ZEKUnicodeString parent_standard;
  ZEKUnicodeString attribute_string;
  int context_type = 0;
  int specification_type = 0;
  bool uncut_support = false;
  std::optional<int> favorite_relation_id;
  ZEKUnicodeString favorite_xml_id_path;
  ZEKListValZEKBaseUnknown_var reference_standards;
  ZEKUnicodeString shifted_zone_image_name;
};

/// What a set holds of its document, kept apart from the set while another document is read into it.
class LightSetContent {
 public:
  LightSetContent() = default;

 private:
  friend class ZEKANXLightSet;
  /// In the order of the set's own.
  std::array<LightMembers*, 8> AllMembers() {
    return {&annotations, &views, &ttrs, &frames, &geometries, &captures, &fakes, &attributes};
  }

  unsigned short type = 0;
  unsigned short sub_type = 0;
  unsigned short status = 1;
  int index = 0;
  ZEKUnicodeString name;
  ZEKUnicodeString uuid;
  LightSetValues values;
  AttributeContent attribute_tree;
  ZEKIANXLightDefaultSpecifications_var defaults;
  ZEKListValZEKBaseUnknown_var default_specs;
  /// The keeper of the set's own hyperlinks, and what it held.
  ZEKINOLHyperlinksSetCompExtLinks_var hyperlinks;
  ZEKBaseUnknown_var held_hyperlinks;
  UUIdCounts uuids;
  LightMembers annotations{uuids}, views{uuids}, ttrs{uuids}, frames{uuids}, geometries{uuids}, captures{uuids},
      fakes{uuids}, attributes{uuids};
};

/// Owns its light objects. It is itself the root of its attribute tree.
class ZEKANXLightSet
    : public Implements<ZEKANXLightObject, ZEKIANXLightSet, ZEKIANXLightObjectResolver, ZEKINOLSetVisuManagement,
                        ZEKINOLThumbnail, ZEKITechnoAttributeProvider, ZEKISpecObject> {
  ZEK_DECLARE_CLASS(ZEKANXLightSet)

  /// A new empty object, last of its kind, which the set keeps.
  template <class Class>
  Class& Create(LightMembers& kind) {
    const Ref<Class> object = Make<Class>();
    kind.MakeRoomForOne();
    kind.Add(object, *this);
    return *object;
  }
  /// Takes an object that is the last of its kind out again, as though it had never been made; false, with nothing
  /// done, for any other. It cannot fail.
  bool TakeBackLast(const ZEKANXLightObject& object);
  /// Drops the objects and all that a document gave, its own hyperlinks included, and counts the empty set as another
  /// document; what the host gave stays. E_OUTOFMEMORY, with the set as it was, when memory runs out.
  HRESULT Clear();
  /// Leaves the set as `Clear` does, with what it held moved into `aside`, which holds nothing. The objects are in no
  /// set while they are aside. A step per object, and no copy of any. E_OUTOFMEMORY, with the set as it was and
  /// nothing aside, when memory runs out.
  HRESULT PutAside(LightSetContent& aside);
  /// Drops what the set holds of a document, and takes back what was put aside. Allocates nothing.
  void TakeBack(LightSetContent& aside);
  /// Counts one more document, once the set holds one that it did not: neither `PutAside` nor `TakeBack` does.
  void CountNewDocument() { ++documents_; }
  void SetHost(const LightSetHost& host);

  /// A set is its own set, so that its links resolve as those of its objects do.
  HRESULT GetLightSet(ZEKIANXLightSet** set) override { return GiveInterface(this, set); }
  HRESULT GetParentStandard(wchar_t** text) override { return GiveKernelText(values.parent_standard, text); }
  HRESULT GetStandard(wchar_t** text) override { return GiveKernelText(values.standard, text); }
  HRESULT GetAttributes(wchar_t** text) override { return GiveKernelText(values.attribute_string, text); }
  HRESULT GetFavoriteContextRelId(int& relation_id) override;
  HRESULT GetFavoriteContextId(ZEKUnicodeString& xml_id_path) override;
  HRESULT GetReferenceStandards(ZEKListValZEKBaseUnknown_var& standards) override;
  HRESULT GetContextType(int* output) override { return Give(values.context_type, output); }
  HRESULT SetContextType(int code) override { return Keep(values.context_type, code); }
  HRESULT GetSpecificationType(int* output) override { return Give(values.specification_type, output); }
  HRESULT GetShiftTolZoneThumbnailImageName(ZEKUnicodeString& output) override;
  HRESULT GetUncutSupport(ZEKBoolean& flag) override { return Give(values.uncut_support, &flag); }
  HRESULT GetDocumentCount(unsigned int* count) override { return Give(documents_, count); }

  const ZEKLightCollection* GetANXList() override { return annotations.Collection(); }
  HRESULT GetTTRSList(const ZEKLightCollection** list) override { return Give(ttrs.Collection(), list); }
  HRESULT GetRefFrameList(const ZEKLightCollection** list) override { return Give(frames.Collection(), list); }
  HRESULT GetCaptureList(const ZEKLightCollection** list) override { return Give(captures.Collection(), list); }
  HRESULT GetCGList(const ZEKLightCollection** list) override { return Give(geometries.Collection(), list); }
  HRESULT GetFakeList(const ZEKLightCollection** list) override { return Give(fakes.Collection(), list); }
  HRESULT GetAttributeList(const ZEKLightCollection** list) override { return Give(attributes.Collection(), list); }
  HRESULT GetViewList(const ZEKLightCollection** list) override { return Give(views.Collection(), list); }
  HRESULT GetObjectById(int id, ZEKLightKind kind, IUnknown** object) override;
  HRESULT GetObjectByIndex(ZEKLightCollectionKind kind, int index, IUnknown** object) override;
  HRESULT HoldsUUId(const ZEKUnicodeString& uuid) override;

  HRESULT GetLightModelHandler(ZEKIANXLightModelHandler** handler) override;
  HRESULT SetLightModelHandler(ZEKIANXLightModelHandler* handler) override { return Keep(handler_, ObjectOf(handler)); }
  HRESULT GetObjectAt49(IUnknown** product) override;
  ZEKBaseUnknown_var GetHPRDocument() override { return graphics_; }
  ZEKBaseUnknown_var GetObjectAt30() override { return feature_container_.Get(); }
  ZEKBoolean GetFlagAt49() override { return status != 0; }

  /// Images 2 to 4 are those of the three pseudo-objects.
  HRESULT GetImage(_SEQUENCE_octet& image, int number) override;

  HRESULT GetTechnoAttributes(ZEKBaseUnknown_var& root) override { return Give(GetImpl(), &root); }
  HRESULT BindContainer(const ZEKICompoundContainer_var& /*container*/) override { return S_OK; }
  bool IsValid() override { return true; }
  HRESULT ComputeChildren(ZEKTAFilter* filter, ZEKTANodeFactory* factory, ZEKTANode* node) override;

  // Light objects are always ready to be shown, and this kernel keeps nothing for the other three to act on.
  HRESULT SetVisuState(int /*state*/, int /*mode*/) override { return S_OK; }
  HRESULT GetValueAt51() override { return S_OK; }
  HRESULT CallAt52() override { return S_OK; }
  HRESULT GetValueAt70() override { return S_OK; }

  LightSetValues values;

 private:
  /// Every kind of object that the set owns.
  std::array<LightMembers*, 8> AllMembers() {
    return {&annotations, &views, &ttrs, &frames, &geometries, &captures, &fakes, &attributes};
  }

  // Ahead of the members, which count their objects' UUIDs in it.
  UUIdCounts uuids_;

 public:
  LightMembers annotations{uuids_}, views{uuids_}, ttrs{uuids_}, frames{uuids_}, geometries{uuids_}, captures{uuids_},
      fakes{uuids_}, attributes{uuids_};
  AttributeContent attribute_tree;

 protected:
  IUnknown* FindOwnInterface(const IID& iid) override;

 private:
  Weak<> handler_;
  Weak<> product_;
  Weak<> feature_container_;
  ZEKBaseUnknown_var graphics_;
  unsigned int documents_ = 0;
};

/// Its late type derives from the light set's, so it has every extension of that.
class ZEKANXResultSet final : public Implements<ZEKANXLightSet, ZEKINOLResultSet> {
  ZEK_DECLARE_CLASS(ZEKANXResultSet)

  HRESULT SetResultFlag(const ZEKBoolean* flag) override;
  /// Empties the set.
  HRESULT Reset() override;

  bool result_flag = false;
};
