#pragma once

#include <array>
#include <unordered_set>

#include "interfaces/light_set.h"
#include "platform/object/object.h"

/// Chooses the index and the identifier of new light objects. It remembers which objects of the last set it has
/// read, so that filling a set reads each object once and not once per creation.
class Numbering {
 public:
  enum class Kind { Annotation, View, Capture, TTRS, Frame, Attribute };

  /// The position of a new object among those of its kind, or the next higher number when an object of that kind
  /// already has it as index. 0 when the object is not in the set.
  int IndexFor(ZEKIANXLightSet& set, Kind kind, IUnknown* object);
  /// A positive number that no component, view or capture of the set has as identifier.
  int NewIdentifier(ZEKIANXLightSet& set, IUnknown* object);

 private:
  /// What is known of one collection of the set.
  struct Known {
    std::size_t count = 0;
    Weak<> last;
    std::unordered_set<int> indexes;
    int last_given = 0;
  };

  /// Reads the objects that have joined the set, up to the new one, which has no numbers yet.
  void CatchUp(ZEKIANXLightSet& set, const ZEKBaseUnknown* new_object);
  bool StillDescribes(ZEKIANXLightSet& set) const;

  Weak<> set_;
  std::array<Known, 6> known_;
  std::unordered_set<int> identifiers_;
  int last_identifier_ = 0;
};
