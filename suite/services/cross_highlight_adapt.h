// Cross-highlighting: from what the user selected to what is related to it. An annotation leads to its geometry and
// to the annotations it refers to, a TTRS to its geometry and its annotations, and geometry to what rests on it.
#pragma once

#include <unordered_map>

#include "interfaces/light_services.h"
#include "platform/visu/path.h"

/// Lists hold `ZEKPathElement` objects, and results are appended to them.
class ZEK_SUITE_API ZEKANXNOLLXRCrossHighlightAdapt : public ZEKObject {
  ZEK_DECLARE_CLASS(ZEKANXNOLLXRCrossHighlightAdapt)
  using Paths = ZEKListValZEKBaseUnknown_var;

  /// Appends the paths related to the selected ones, no two equal, and sets `found` when there is any. Entries that
  /// are no paths are passed over. `context` is where the annotation sets are looked for: E_INVALIDARG without it.
  virtual HRESULT GetRelatedEltFromElt(const Paths& selected, ZEKPathElement* context, const double& tolerance,
                                       ZEKBoolean& found, Paths& related);

  // The hooks: what depends on the kind of model.

  /// The annotations on picks that lie in another representation than the context's.
  virtual HRESULT GetRelatedEltFromRepPath(const Paths& selected, ZEKPathElement* context, const double& tolerance,
                                           ZEKBoolean& found, Paths& related) = 0;
  virtual ZEKINOLTTRSServices_var GetApplicationServiceComponent() = 0;
  virtual ZEKIANXTTRSServices_var GetModelServiceComponent() = 0;
  /// The paths of a TTRS's geometric elements.
  virtual HRESULT AddTTRSRGEPaths(ZEKITTRS* ttrs, ZEKPathElement* context, Paths& related) = 0;
  /// The paths of what an annotation refers to.
  virtual HRESULT AddLightAnnotationRelated(const ZEKBaseUnknown_var& annotation, ZEKPathElement* context,
                                            Paths& related) = 0;
  /// A new list of the annotations on the leaf of a path.
  virtual HRESULT GetPathsViaServiceComponent(ZEKPathElement* selected, ZEKBaseUnknown* context,
                                              ZEKIANXList** annotations) = 0;
  /// The representation occurrence that a path runs through, else its occurrence, else an empty handle.
  virtual ZEKBaseUnknown_var GetPLMOccurrence(ZEKPathElement* path) = 0;
  /// The paths of the constructed geometries that a TTRS stands on, and of what those represent.
  virtual HRESULT AddLightGeometryPaths(ZEKBaseUnknown_var ttrs, ZEKPathElement* context, Paths& related) = 0;
  /// The representation path under which the current viewer shows a path.
  virtual HRESULT GetRepPathFromPathElement(ZEKPathElement* path, ZEKRepPath& reps) = 0;

 protected:
  enum class Repeats { Keep, Skip };

  /// Appends to a list the paths that it lacks, without searching it for each: a document can relate any number.
  class DistinctPaths {
   public:
    explicit DistinctPaths(Paths& paths);
    /// False when the list holds an equal path already.
    bool Add(ZEKPathElement& path);

   private:
    bool Remember(const ZEKPathElement& path);

    Paths& paths_;
    std::unordered_multimap<const ZEKBaseUnknown*, const ZEKPathElement*> by_leaf_;
  };

  /// Appends the object's own path, or the context with the object as its leaf when it builds none.
  static void BuildPathElementAndAppend(const ZEKBaseUnknown_var& object, ZEKPathElement* context, Paths& paths);
  /// The same for the annotations of a list that are not hidden.
  static void BuildPathElementAndAppendAANXList(ZEKIANXList* annotations, ZEKPathElement* context, Paths& paths,
                                                Repeats repeats);
  static ZEKRawCollint GenerateIdList(const ZEKRepPath& reps) { return reps.GetIds(); }

 private:
  void AddGeometryOf(ZEKITTRS* ttrs, ZEKPathElement* context, Paths& related);
  template <class Owner>
  void AddGeometryUnder(const Var<Owner>& owner, ZEKPathElement* context, Paths& related);
  void AddAnnotationsOn(ZEKITTRS* ttrs, ZEKPathElement* context, Paths& related);
  void AddWhatRestsOn(ZEKPathElement& pick, ZEKPathElement* context, Paths& related);
  bool LiesInAnotherRepresentation(ZEKPathElement& pick, const ZEKPathElement& context);
};
