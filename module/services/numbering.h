#pragma once

#include <array>
#include <unordered_set>
#include <vector>

#include "interfaces/light_set.h"
#include "platform/object/object.h"

/// Chooses the index and the identifier of new light objects. It remembers what it has read of the last set, so that
/// filling a set reads each object a few times, and not once per creation.
///
/// Other modules may number objects too, also those that were read here. So each candidate is also checked against
/// the set itself, which finds its objects by index and by UUID in constant time, and one that the set holds is never
/// handed out. For a set that cannot be asked so, an object numbered here is read again before the next creation,
/// since its creator may give it numbers of its own, and the whole set is read again once as many objects have been
/// numbered as it held at the last full reading.
class Numbering {
 public:
  using Kind = ZEKLightCollectionKind;

  /// Reads what the set has gained, and again what was numbered here; or the whole set, when that is due. Each
  /// creation begins with it, and then numbers its objects in that set.
  void CatchUp(ZEKIANXLightSet& set);
  /// The position of a new object among those of its kind, or the next higher number when an object of that kind
  /// already has it as index. 0 when the object is not in the set.
  int IndexFor(ZEKIANXLightSet& set, Kind kind, IUnknown* object);
  /// A positive number that no component, view or capture of the set has as identifier.
  int NewIdentifier(ZEKIANXLightSet& set);
  /// Forgets what it read, so that the next creation reads the set whole: for one that failed half way.
  void Forget() noexcept { set_ = {}; }

 private:
  /// What is known of one collection of the set.
  struct Known {
    std::size_t count = 0;
    Weak<> last;
    std::unordered_set<int> indexes;
    int last_given = 0;
  };
  struct Numbered {
    Kind kind;
    Weak<> object;
  };

  /// Starts again, when what is known describes another set or an emptied one.
  void Follow(ZEKIANXLightSet& set);
  bool StillDescribes(ZEKIANXLightSet& set) const;
  /// Has the whole set read again. The numbers read before stay taken.
  void ReadAllAgain(ZEKIANXLightSet& set);
  /// Reads the objects of the kind that have joined the set, up to a new one, which has no numbers yet.
  void ReadJoined(ZEKIANXLightSet& set, Kind kind, const ZEKBaseUnknown* new_object);
  void Read(Kind kind, ZEKBaseUnknown* object);
  bool IsTaken(ZEKIANXLightSet& set, Kind kind, int index, const ZEKBaseUnknown* object) const;

  Weak<> set_;
  std::array<Known, 6> known_;
  std::unordered_set<int> identifiers_;
  int last_identifier_ = 0;
  std::vector<Numbered> to_read_again_;
  std::size_t read_in_full_ = 0;
  std::size_t numbered_since_ = 0;
};
