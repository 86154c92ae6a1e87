// The searches behind the TTRS services: the annotation sets of a context, and the TTRS of a pick.
#pragma once

#include <optional>
#include <vector>

#include "interfaces/lists.h"
#include "interfaces/set.h"

class ZEKPathElement;

/// The sets of a context; an entry is empty for a set that does not answer `ZEKINOLSet`.
using ContextSets = std::vector<ZEKINOLSet_var>;

/// A context is an occurrence, or a selection path through one. Nothing when it is neither, or cannot be searched.
std::optional<ContextSets> GetAnnotationSetsOfContext(ZEKBaseUnknown* context);

/// Something that the user picked in the 3D view.
struct Pick {
  /// A model of a sub-element, or a constructed geometry.
  ZEKBaseUnknown* element = nullptr;
  ZEKBaseUnknown* context = nullptr;
  /// The ids of the picked geometry that the caller already knows, if any.
  const ZEKRawCollint* path_ids = nullptr;
  /// Without it, geometry that lies in a linked component is not found.
  const ZEKPathElement* selection = nullptr;
};

/// Appends the TTRS that the pick belongs to and that the list lacks, creating the list if need be. E_FAIL when the
/// pick has no id, or when a set or a TTRS of the context could not be read: a list that the caller supplied then
/// holds what was found, and none is created. E_OUTOFMEMORY, and the list as it was, when memory ran out.
HRESULT FindTTRSOfPick(const Pick& pick, ZEKITTRSList** list);
