// What all light objects share. Their values are public for the parser, which fills them; nothing outside the kernel
// reads them but through the interfaces.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "interfaces/interaction.h"
#include "interfaces/light_object.h"
#include "interfaces/visualisation.h"
#include "platform/foundation/wide_text.h"
#include "platform/visu/interfaces.h"
#include "suite/kernel/stored_values.h"

class LightMembers;

class ZEK_SUITE_API ZEKANXLightObject : public Object<ZEKIANXLight, ZEKINavigateObject, ZEKIBuildPath> {
  ZEK_DECLARE_CLASS(ZEKANXLightObject)
  ZEKANXLightObject() = default;
  ZEKANXLightObject(const ZEKANXLightObject&) = delete;
  ZEKANXLightObject& operator=(const ZEKANXLightObject&) = delete;

  HRESULT GetName(ZEKUnicodeString& output) override { return Give(name, &output); }
  HRESULT SetName(const ZEKUnicodeString& text) override { return Keep(name, text); }
  HRESULT GetType(unsigned short* code) override { return Give(type, code); }
  HRESULT SetType(unsigned short code) override { return Keep(type, code); }
  HRESULT GetSubType(unsigned short* output) override { return Give(sub_type, output); }
  HRESULT GetRep(ZEKRep** output) override;
  HRESULT SetRep(ZEKRep* representation) override;
  HRESULT GetIndex(int* index) override { return Give(index_, index); }
  /// From then on the index names this object among those of its kind in the set.
  HRESULT SetIndex(int index) override;
  HRESULT GetLightSet(ZEKIANXLightSet** set) override;
  HRESULT SetLightSet(ZEKIANXLightSet* set) override;
  HRESULT GetStatus(unsigned short* output) override { return Give(status, output); }
  HRESULT SetStatus(unsigned short value) override { return Keep(status, value); }
  HRESULT GetUUId(wchar_t** output) override { return GiveKernelText(uuid_, output); }
  HRESULT SetUUId(const wchar_t* text) override;
  const ZEKUnicodeString& UUId() const { return uuid_; }
  /// From then on the set finds the object by this UUID. Answers the former one.
  ZEKUnicodeString SetUUIdText(ZEKUnicodeString text);

  ZEKListValZEKUnicodeString* GetNames() override { return new ZEKListValZEKUnicodeString{name}; }
  /// The path through the object's set.
  HRESULT BuildPath(const ZEKPathElement* context, ZEKPathElement** path) override;

  unsigned short type = 0;
  unsigned short sub_type = 0;
  unsigned short status = 1;
  ZEKUnicodeString name;
  StoredRep rep;

 protected:
  /// The object of an id in this object's set, or an empty handle.
  ZEKBaseUnknown_var Resolve(int id, ZEKLightKind kind) const;

 private:
  friend class LightMembers;
  ZEKUnicodeString uuid_;
  int index_ = 0;
  Weak<> set_;
  LightMembers* members_ = nullptr;
  // The other objects of the set that have the same index, by the order in which they took it: the one that the index
  // finds has no previous holder, and when it leaves, the next one is found.
  ZEKANXLightObject* previous_holder_ = nullptr;
  ZEKANXLightObject* next_holder_ = nullptr;
};

/// A light object that the display draws, and that has an attribute string.
class ShownLightObject : public Implements<ZEKANXLightObject, ZEKI3DGeoVisu, ZEKIVisProperties, ZEKIANXVisuSource> {
 public:
  ZEKRep* GetRep() override { return rep.Get(); }
  ZEKRep* GetAlternativeTextRep() override { return alternative_text_rep.Get(); }
  ZEKRep* Get2DRep() override { return flat_rep.Get(); }
  /// The object is hidden when its representation is.
  HRESULT GetProperties(ZEKVisPropertiesValues& values, int property, int geometry, int part, int inherited) override;

  ZEKUnicodeString attribute_string;
  StoredRep alternative_text_rep;
  StoredRep flat_rep;
};

/// Gives `Base` its one thumbnail, image 1.
template <class Base>
class WithThumbnail : public Implements<Base, ZEKINOLThumbnail> {
 public:
  HRESULT GetImage(_SEQUENCE_octet& image, int number) override { return number == 1 ? thumbnail.Get(image) : E_FAIL; }

  StoredImage thumbnail;
};

/// How many objects of a set have each UUID, by the UUID's hash: two UUIDs of one hash pass for one, which costs a
/// numbering one number and spares every object a copy of its UUID. A set counts from its first question on, so that
/// reading a set costs nothing. A question or a change touches a slot or two.
class UUIdCounts {
 public:
  static std::size_t KeyOf(const ZEKUnicodeString& uuid) { return std::hash<ZEKUnicodeString>{}(uuid); }

  bool IsCounting() const { return counting_; }
  void StartCounting() { counting_ = true; }
  void Change(std::size_t key, int change);
  /// One object fewer has the key. Nothing is made, so it cannot fail.
  void Drop(std::size_t key);
  bool Holds(std::size_t key) const;
  /// Forgets every count, and goes on counting.
  void Clear();

 private:
  struct Slot {
    std::size_t key = 0;
    int count = 0;
    bool used = false;  ///< a key stays once it came, with a count of 0 when no object has it any more
  };
  std::size_t Find(std::size_t key) const;
  void Grow();

  bool counting_ = false;
  std::vector<Slot> slots_;
  std::size_t used_ = 0;
};

/// The objects of one kind that a set owns, in order and by index.
class LightMembers {
 public:
  explicit LightMembers(UUIdCounts& uuids) : uuids_(uuids) {}
  LightMembers(const LightMembers&) = delete;
  LightMembers& operator=(const LightMembers&) = delete;
  ~LightMembers() { Clear(); }

  /// Appends an object that is in no set yet. Should memory run out, nothing has changed.
  void Add(Ref<ZEKANXLightObject> object, ZEKObject& set);
  /// An object that lives on is in no set afterwards. The set drops the UUID counts itself.
  void Clear();
  /// Drops the objects, and takes over those of `other` with their order and indexes, which leaves it empty. From then
  /// on they belong to `set`, or to no set for null. A step per object, and no copy of any.
  void TakeAll(LightMembers& other, ZEKObject* set);

  const ZEKLightCollection* Collection() const { return &identities_; }
  /// Counts the UUIDs of the objects.
  void CountAll();
  /// Makes room for one more object, so that adding a new one, which has neither index nor UUID, cannot fail.
  void MakeRoomForOne();
  /// Takes the object out when it is the last one, and leaves the others as though it had never come; false, with
  /// nothing done, for any other. It cannot fail.
  bool RemoveLast(const ZEKANXLightObject& object);
  /// Not counted; null when no object has the index. Of several that have it, the one that took it last.
  ZEKANXLightObject* Find(int index) const;

 private:
  friend class ZEKANXLightObject;
  /// From then on the index finds the object, and its former index the others that have it still. Should making room
  /// run out of memory, nothing has changed.
  void Reindex(ZEKANXLightObject& object, int index);
  /// Where the holder that the index finds is kept, made when there is none.
  ZEKANXLightObject*& SlotFor(int index);
  static void Hold(ZEKANXLightObject& object, ZEKANXLightObject*& slot);
  void Release(ZEKANXLightObject& object);
  void Count(const ZEKUnicodeString& uuid, int change);

  UUIdCounts& uuids_;
  std::vector<Ref<ZEKANXLightObject>> objects_;
  ZEKLightCollection identities_;
  // Indexes come from documents. The table stays in proportion to the number of objects; wilder ones go to the map,
  // whose entries stay, empty once no object has their index, so that a slot that is handed out stays where it is.
  std::vector<ZEKANXLightObject*> by_index_;
  std::map<int, ZEKANXLightObject*> by_far_index_;
};
