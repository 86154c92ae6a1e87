// The ways between annotation sets and the product structure.
#pragma once

#include "platform/object/object.h"
#include "platform/plm/navigation.h"

/// Says which sets of a context are wanted.
class ASTB_Filter {
 public:
  /// Light and exact sets alike: the only format that the stand-in knows.
  static constexpr int kAnyFormat = 1;

  explicit ASTB_Filter(int format) : format_(format) {}
  /// The levels of the product structure that are searched, the context itself being level 0. At first, only that.
  void SetRecursionLevel(int deepest, int shallowest) {
    deepest_ = deepest;
    shallowest_ = shallowest;
  }

  int Format() const { return format_; }
  int Deepest() const { return deepest_; }
  int Shallowest() const { return shallowest_; }

 private:
  int format_;
  int deepest_ = 0;
  int shallowest_ = 0;
};

/// A set that was found in a context.
class AnnotSetInContext : public ZEKObject {
 public:
  explicit AnnotSetInContext(ZEKBaseUnknown_var set) : set_(std::move(set)) {}
  const ZEKBaseUnknown_var& GetAnnotSet() const { return set_; }

 private:
  ZEKBaseUnknown_var set_;
};

class ZEK_SUITE_API ZEKANXAnnotSetNavToolbox {
 public:
  /// The representation reference that is the set's model handler, or whose instance is. E_FAIL, the output
  /// untouched, for a set that belongs to none.
  static HRESULT GetRepRefOfLightSet(const ZEKBaseUnknown_var& set, ZEKBaseUnknown_var& rep_reference);

  /// Appends the sets of the representations in and below an occurrence, level by level: those that their model
  /// handlers keep and those of their documents' roots. A set comes once, however often its part is instantiated.
  static HRESULT GetAnnotSetsFromCtx(const ZEKIPLMNavOccurrence_var& context, const ASTB_Filter& filter,
                                     ZEKVltList<AnnotSetInContext>& sets);
};
