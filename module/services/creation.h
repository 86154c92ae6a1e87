// The creation of one light annotation, capture or view by the light model factory.
#pragma once

#include <array>
#include <vector>

#include "interfaces/light_annotation.h"
#include "interfaces/light_set.h"
#include "module/services/numbering.h"
#include "platform/math/geometry.h"

/// What the caller asked for. Every pointer stays the caller's, and may be null.
struct CreationRequest {
  const IID& family;
  const IID& type;
  ZEKRep* rep;
  const ZEKRawCollPV* geometric_paths;  ///< of `ZEKRawCollint`
  const ZEKLightCollection* objects;
  const ZEKUnicodeString* name;
  const ZEKUnicodeString* text;
  const ZEKUnicodeString* noa_name;
  const double* value;
  /// A capture's camera: four `ZEKRawColldouble`. A view's section: one `ZEKRawCollPV` of `ZEKMathPoint2D`.
  const ZEKRawCollPV* camera_or_profile;
  const ZEKMathPlane* plane;
  const ZEKRawCollPV* hidden_body_paths;   ///< of `ZEKRawCollint`
  const ZEKRawCollPV* visible_body_paths;  ///< of `ZEKRawCollint`
  const ZEKLightCollection* related_objects;
  const ZEKLightCollection* auxiliary_features;
};

/// What a creation changed in objects other than those it made, so that one that fails can put it back.
class ChangedLinks {
 public:
  /// Sets an object's attribute string, keeping the one it had. A light annotation of this kernel swaps its string, so
  /// that putting it back asks for no memory.
  void SetText(IUnknown* object, const ZEKUnicodeString& former, const ZEKUnicodeString& text);
  /// Adds an id to the basic dimensions of an annotation, and notes it.
  void AddBasicDimension(const Ref<ZEKIANXLightAnnotation>& annotation, int id);
  /// Puts back what was changed, the last first.
  void PutBack();

 private:
  struct Text {
    Ref<IUnknown> object;
    ZEKUnicodeString former;
    Ref<ZEKIANXLightAnnotation> swapped;  ///< set when `former` goes back by the swap that took it out
  };
  struct Id {
    Ref<ZEKIANXLightAnnotation> annotation;
    int id;
  };
  std::vector<Text> texts_;
  std::vector<Id> ids_;
};

/// What the factory makes of a pair of family and type: an annotation, one that can be given auxiliary features, a
/// capture or a view.
enum class CreationPath { Annotation, Tolerance, Capture, View };

class Creation {
 public:
  Creation(ZEKIANXLightBasicFactory& factory, ZEKIANXLightSet& set, Numbering& numbering,
           const CreationRequest& request)
      : factory_(factory), set_(set), numbering_(numbering), request_(request) {}

  /// The new object; empty when the request is refused.
  ZEKBaseUnknown_var Run();
  /// Puts back what `Run` changed in other objects, and has the kernel take the objects that it made out of the set
  /// again, the last first: for a creation that failed. A kernel that cannot take an object back leaves it in the set.
  void TakeBack();

 private:
  ZEKBaseUnknown_var CreateANXLightAnnotation(CreationPath path);
  void FillANXLightAnnotation(ZEKIANXLightAnnotation& annotation, CreationPath path);
  ZEKBaseUnknown_var CreateANXLightCapture();
  ZEKBaseUnknown_var CreateANXLightView();
  void CreateTTRS(ZEKIANXLightAnnotation& annotation);

  /// Gives a new object its type code, index, name, status, identifier and representation. False, with nothing done,
  /// for an object that is no light object: such an object is not filled either.
  bool Stamp(IUnknown* object, Numbering::Kind kind, const ZEKUnicodeString* name, ZEKRep* rep);
  /// Notes an object that the kernel has just made in the set.
  void Made(IUnknown* object) noexcept;

  ZEKIANXLightBasicFactory& factory_;
  ZEKIANXLightSet& set_;
  Numbering& numbering_;
  const CreationRequest& request_;
  /// The object, and its TTRS.
  std::array<Ref<IUnknown>, 2> made_;
  std::size_t made_count_ = 0;
  ChangedLinks links_;
};

/// The entries of a collection that may be missing.
template <class T>
std::vector<const T*> EntriesOf(const ZEKRawCollPV* collection) {
  std::vector<const T*> entries;
  for (int position = 1; collection != nullptr && position <= collection->Size(); ++position) {
    entries.push_back(collection->At<T>(position));
  }
  return entries;
}
