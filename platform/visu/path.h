// Three ways to say where something is: through the model (path element), through the representations
// (representation path), and down to one primitive in a viewpoint (pick path). "vis_manager.h" converts them.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/visu/interfaces.h"
#include "platform/visu/rep.h"

class ZEK3DViewpoint;

/// The objects from a root down to a selected one. It holds them all; copy it with `Make<ZEKPathElement>(*other)`.
class ZEK_PLATFORM_API ZEKPathElement : public ZEKObject {
  ZEK_DECLARE_CLASS(ZEKPathElement)
  ZEKPathElement() = default;
  explicit ZEKPathElement(std::initializer_list<ZEKBaseUnknown_var> elements);
  /// A new path: `context` (which may be null) up to where `tail` begins in it, or all of it, and then `tail`.
  static Ref<ZEKPathElement> Under(const ZEKPathElement* context, const std::vector<ZEKBaseUnknown_var>& tail);
  /// The path that the object builds under the context; when it builds none, the context with the object as leaf.
  static Ref<ZEKPathElement> Of(ZEKBaseUnknown* object, const ZEKPathElement* context);

  /// Appends a new leaf; an empty handle is passed over.
  void AddChildElement(ZEKBaseUnknown_var element);
  /// The identities, root first.
  const std::vector<ZEKBaseUnknown_var>& GetElements() const { return elements_; }
  int GetSize() const { return static_cast<int>(elements_.size()); }
  /// Not counted; null for an empty path.
  ZEKBaseUnknown* GetLeaf() const { return elements_.empty() ? nullptr : elements_.back().Get(); }
  bool Contains(IUnknown* object) const;
  /// The element nearest to the root that answers the interface, or an empty handle.
  template <class Interface>
  Var<Interface> FindElement() const {
    for (const ZEKBaseUnknown_var& element : elements_) {
      if (Var<Interface> found{element}) return found;
    }
    return nullptr;
  }
  /// The ids of the elements' representations and of a picked primitive, root first, without zeros: the geometric
  /// path that `ZEKDecodeRepPathFromIDs` follows.
  ZEKRawCollint GetIds() const;

  /// Starts a walk towards the root, just below the leaf.
  void InitToLeafElement() { walk_ = elements_.size(); }
  /// The leaf, then its father, and so on, not counted; null after the root. A host's paths may answer null sooner.
  virtual ZEKBaseUnknown* NextFatherElement() { return walk_ == 0 ? nullptr : elements_[--walk_].Get(); }

  /// Whether both lead through the same objects; two models of the same sub-element count as the same.
  bool operator==(const ZEKPathElement& other) const;

 private:
  std::vector<ZEKBaseUnknown_var> elements_;
  std::size_t walk_ = 0;
};

/// Stands in a path element for something picked that has no object of its own. Either part may be missing.
class ZEK_PLATFORM_API ZEKModelForSubElement : public ZEKObject {
  ZEK_DECLARE_CLASS(ZEKModelForSubElement)
  ZEKModelForSubElement(Ref<ZEKGraphicPrimitive> primitive, Ref<ZEKRep> rep)
      : primitive_(std::move(primitive)), rep_(std::move(rep)) {}
  const Ref<ZEKGraphicPrimitive>& GetGraphicPrimitive() const { return primitive_; }
  const Ref<ZEKRep>& GetRep() const { return rep_; }

 private:
  Ref<ZEKGraphicPrimitive> primitive_;
  Ref<ZEKRep> rep_;
};

/// The representation that an element of a path is shown by, not counted; null when it has none.
ZEK_PLATFORM_API ZEKRep* ZEKRepOf(ZEKBaseUnknown* element);

/// The representations from a root down to one of its descendants. It holds them all.
class ZEK_PLATFORM_API ZEKRepPath {
 public:
  /// Appends a new leaf; null is passed over.
  void AddRep(ZEKRep* rep);
  /// Takes the representation, and whatever follows it, off the path.
  void RemoveRep(const ZEKRep* rep);
  const list<ZEKRep>& GetReps() const { return reps_; }
  /// Not counted; null for an empty path.
  ZEKRep* GetLeaf() const { return reps_.empty() ? nullptr : reps_.back().Get(); }
  /// The ids of the representations that have one, root first.
  ZEKRawCollint GetIds() const;

 private:
  list<ZEKRep> reps_;
};

class ZEK_PLATFORM_API ZEKPickPath : public ZEKRepPath {
 public:
  explicit ZEKPickPath(ZEK3DViewpoint* viewpoint = nullptr, ZEKRepPath reps = {});

  /// Not counted; null when there is none or it has ended.
  ZEK3DViewpoint* GetViewpoint() const;
  /// Picks the primitive at that position of the leaf, which must be surfacic; E_INVALIDARG when it has none there.
  HRESULT Load(int position);
  /// Not counted; null when the whole leaf is picked.
  ZEKGraphicPrimitive* GetPrimitive() const { return primitive_; }

 private:
  Weak<> viewpoint_;
  Ref<ZEKGraphicPrimitive> primitive_;
};

/// Extends `path` from `root` down along `path_ids`, of which the first may be the root's own; groups without id are
/// passed through. The end must carry one of `leaf_ids`. E_FAIL, the path unchanged, when the ids lead nowhere.
ZEK_PLATFORM_API HRESULT ZEKDecodeRepPathFromIDs(ZEKRepPath& path, ZEKRep& root, const ZEKRawCollint& path_ids,
                                                 const ZEKRawCollint& leaf_ids);
