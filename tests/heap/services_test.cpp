// The services on light sets, with each allocation of the call failing in turn.

#include <cstdio>

#include "interfaces/dimension.h"
#include "interfaces/light_capture.h"
#include "interfaces/light_geometry.h"
#include "interfaces/light_view.h"
#include "interfaces/links.h"
#include "interfaces/text.h"
#include "interfaces/tolerance.h"
#include "interfaces/view.h"
#include "platform/visu/path.h"
#include "platform/visu/rep.h"
#include "suite/exact/exact_model.h"
#include "suite/services/lists.h"
#include "tests/heap/annotation_rows.h"
#include "tests/heap/operations.h"

namespace {

// `%g` keeps six significant digits, so rounding noise in the last bits of a coordinate does not
// change the text. Each number takes at most 13 characters, as in -1.23457e-308, so three of them
// with the punctuation fit well within the 80.
std::string TextOf(double x, double y, double z) {
  char text[80];
  std::snprintf(text, sizeof text, " (%g %g %g)", x, y, z);
  return text;
}

// Calls the getter through a member pointer, so one helper serves views and captures alike. A null
// object or a failed getter gives " -" instead of numbers, which keeps the later triples of the
// line in their places.
template <class Data>
std::string TripleOf(Data* data, HRESULT (Data::*get)(double*, double*, double*)) {
  double x = 0, y = 0, z = 0;
  if (data == nullptr || FAILED((data->*get)(&x, &y, &z))) return " -";
  return TextOf(x, y, z);
}

/// Where each object of a set stands: its name, the matrix of its representation, and the planes and cameras of views
/// and captures.
std::string PlacesOf(const ZEKIANXLightSet_var& set) {
  // Slot 0 comes from a return value and the other three are filled through out pointers. A slot
  // that its call leaves alone stays null and is read below as an empty list. The slot order fixes
  // the order of the text, so two states can be compared as strings.
  const ZEKLightCollection* lists[4] = {set->GetANXList(), nullptr, nullptr, nullptr};
  set->GetViewList(&lists[1]);
  set->GetCaptureList(&lists[2]);
  set->GetCGList(&lists[3]);
  std::string places;
  for (const ZEKLightCollection* list : lists) {
    // The two arms of the conditional yield one temporary collection, a copy of the list or an
    // empty one, which the range-for keeps alive until the loop ends.
    for (ZEKBaseUnknown* object : list != nullptr ? *list : ZEKLightCollection()) {
      const ZEKIAlias_var alias{object};
      places += alias ? alias->GetAlias().ToUtf8() : std::string("?");
      ZEKRep* rep = nullptr;
      ZEKIANXLight_var(object)->GetRep(&rep);
      if (const auto* bag = ZEKSysDynamicCast<ZEK3DBagRep>(rep); bag != nullptr && bag->GetMatrix() != nullptr) {
        // The matrix is shown by where it sends one point. Its three coordinates differ, so a
        // swapped axis or a changed sign shows as well as a shift; an identity matrix would print
        // " (1 2 3)".
        const ZEKMathPointf moved = bag->GetMatrix()->Apply(ZEKMathPointf(ZEKMathVector{1, 2, 3}));
        places += TextOf(moved.x, moved.y, moved.z);
      }
      if (const ZEKIANXLightView_var view{object}) {
        using View = ZEKIANXLightView;
        places += TripleOf(view.Get(), &View::GetOrigin) + TripleOf(view.Get(), &View::GetNormal) +
                  TripleOf(view.Get(), &View::GetDirection);
      }
      if (const ZEKIANXLightCapture_var capture{object}) {
        using Capture = ZEKIANXLightCapture;
        places += TripleOf(capture.Get(), &Capture::GetInternalCameraOrigin) +
                  TripleOf(capture.Get(), &Capture::GetInternalCameraSightDirection) +
                  TripleOf(capture.Get(), &Capture::GetInternalCameraUpDirection) +
                  TripleOf(capture.Get(), &Capture::GetInternalCameraTarget);
      }
      places += "\n";
    }
  }
  return places;
}

/// `ApplyTransformation` of the bracket's light set: a quarter turn and a shift.
struct Transformation : Road {
  ZEKIANXLightSet_var set = LightBracket();
  ZEKINOLResultSetServices_var services = CreateComponent<ZEKINOLResultSetServices>("ZEKNOLResultSetServices");
  // The first two vectors exchange x and y with one sign turned and the third leaves z alone,
  // which makes the quarter turn about z. The shift has three different parts, so mixing them up
  // would show in the text.
  ZEKMathTransformation turn{{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {5, 6, 7}};

  // The text is dropped; the walk matters. It makes the first queries on each object here, so what
  // they create exists before `Call` runs.
  Transformation() { PlacesOf(set); }
  HRESULT Call() override { return services->ApplyTransformation(ZEKBaseUnknown_var(set), turn); }
  std::string State() override { return PlacesOf(set); }
};

/// What the factory makes.
enum class Made { Tolerance, Capture, View, BasicDimension };

/// The factory's `CreateAnnotation` in the bracket's set, of a container made for it.
struct Creation : Road {
  // The members below are already initialised when this body runs. The set has to be fetched
  // before it can be rebuilt from the document, and the two objects are taken only after that, so
  // they belong to the very set that `Call` creates in. `at` throws if the set holds fewer than
  // two annotations.
  explicit Creation(Made made) : made(made) {
    factory->GetLightSet(container, kept.Out());
    Rebuild(BracketDocument(), container, ZEKIANXLightSet_var(kept));
    const ZEKIANXLightSet_var set{kept};
    objects = {set->GetANXList()->at(0), set->GetANXList()->at(1)};
  }

  HRESULT Call() override {
    // Releases what an earlier call made, so that after a failure `State` cannot report an old
    // annotation as the new one.
    created = {};
    switch (made) {
      case Made::Tolerance:
        return factory->CreateAnnotation(kept, created.Out(), &ZEKIANXForm::kIID, &ZEKIANXFlatness::kIID, rep, &paths,
                                         nullptr, &name, nullptr, nullptr, &value);
      case Made::Capture:
        return factory->CreateAnnotation(kept, created.Out(), &ZEKIANXNonSemantic::kIID, &ZEKIANXCapture::kIID, rep,
                                         nullptr, &objects, &name, &name, nullptr, nullptr, nullptr, nullptr, &paths);
      case Made::View:
        return factory->CreateAnnotation(kept, created.Out(), &ZEKIANXView::kIID, &ZEKIANXView::kIID, nullptr, nullptr,
                                         &objects, &name, nullptr, nullptr, nullptr, nullptr, &plane);
      case Made::BasicDimension:
        return factory->CreateAnnotation(kept, created.Out(), &ZEKIANXDimension::kIID, &ZEKIANXBasicDim::kIID, rep,
                                         nullptr, &objects, &name);
    }
    // Each enumerator returns from its own case, so this is reached only by a value outside the
    // enumeration.
    return E_UNEXPECTED;
  }
  // Joins the names of the new annotation with the document of the whole set, so a half-made
  // annotation left in the set would show even when `created` is null.
  std::string State() override {
    ZEKIANXList_var list;
    if (created) list = ListOf<ZEKIANXList>({ZEKBaseUnknown_var(created)});
    return NamesOf(list.Get()) + "\n" + DocumentOf(kept);
  }

  Made made;
  // Declaration order counts here: `factory` is initialised from `container`, so the container
  // must come first.
  ZEKBaseUnknown_var container = NewLightContainer();
  ZEKIANXLightModelFactoryAdvanced_var factory = container;
  Ref<IUnknown> kept;
  Ref<ZEKRep> rep = Make<ZEK3DBagRep>();
  ZEKLightCollection objects;
  Ref<IUnknown> created;
  const double value = 0.1;
  const ZEKUnicodeString name = "New";
  ZEKRawCollint path{4, 2};
  // Holds the address of `path`, which is therefore declared before it. A copy of this struct
  // would still point at the path of the original.
  const ZEKRawCollPV paths{&path};
  const ZEKMathPlane plane{{1, 2, 3}, {1, 0, 0}, {0, 1, 0}};
};

/// The identifier services on the bracket's set, which the container handles.
struct Identifiers : Road {
  enum Asked { Give, Find };
  // The identifier is asked for here, outside `Call`, so the Find road has its input ready and its
  // call does nothing but the search. `back` needs at least one capture in the set.
  explicit Identifiers(Asked asked) : asked(asked) {
    set = Rebuild(BracketDocument(), container);
    const ZEKLightCollection* captures = nullptr;
    set->GetCaptureList(&captures);
    // A capture is searched after every component.
    object = captures->back();
    services->GetLightObjectID(object, identifier);
  }

  HRESULT Call() override {
    // Both results are cleared whichever service is asked, since `State` prints both: Give leaves
    // `found` null and Find leaves `given` empty.
    found = {};
    given = {};
    return asked == Give ? services->GetLightObjectID(object, given)
                         : services->FindLightObjectByID(identifier, container, found.Out());
  }
  std::string State() override {
    ZEKIANXList_var list;
    if (found) list = ListOf<ZEKIANXList>({ZEKBaseUnknown_var(found)});
    return given.ToUtf8() + NamesOf(list.Get());
  }

  Asked asked;
  ZEKBaseUnknown_var container = NewLightContainer();
  ZEKINOLLightIDServices_var services = CreateComponent<ZEKINOLLightIDServices>("ZEKLightNOLLightIDServices");
  ZEKIANXLightSet_var set;
  ZEKBaseUnknown_var object;
  ZEKUnicodeString identifier, given;
  Ref<IUnknown> found;
};

/// The first query of an interface on a light annotation, which makes its extension and binding.
struct FirstQuery : Road {
  ZEKIANXLightSet_var set = LightBracket();
  // A plain pointer that holds no reference; `set`, declared before it and destroyed after it,
  // keeps the annotation alive. `at(4)` throws if there are fewer than five annotations.
  ZEKBaseUnknown* flatness = set->GetANXList()->at(4);
  Ref<ZEKIANXToleranceZone> zone;

  HRESULT Call() override {
    zone = {};
    return flatness->QueryInterface(ZEKIANXToleranceZone::kIID, reinterpret_cast<void**>(zone.Out()));
  }
  // No zone gives "none", while a zone whose `GetValue` fails without writing gives "0.000000", so
  // the two cases stay apart.
  std::string State() override {
    double value = 0;
    if (zone) zone->GetValue(&value);
    return zone ? std::to_string(value) : "none";
  }
};

/// The first query of a NOA's URL links, which reads them once for the object's life.
struct FirstQueryOfLinks : Road {
  ZEKIANXLightSet_var set = WrittenSet({{TypeCode::kNoa, "N#x&own#x&u1#x&u2#x&;after"}}, "a1").set();
  ZEKBaseUnknown_var noa = Find(set, "a1");
  Ref<ZEKIDMUURLLink> links;

  HRESULT Call() override {
    links = {};
    return noa->QueryInterface(ZEKIDMUURLLink::kIID, reinterpret_cast<void**>(links.Out()));
  }
  std::string State() override {
    if (!links) return "none";
    // The count is printed beside the URLs themselves, so a disagreement between the two getters
    // would show. Two URLs a and b give "2: a b".
    std::string state = std::to_string(links->GetURLCount()) + ":";
    // The caller owns the returned list, and the pointer deletes it on leaving. A null list adds
    // nothing after the colon.
    const std::unique_ptr<ZEKListValZEKUnicodeString> urls(links->GetURLs());
    for (const ZEKUnicodeString& url : urls ? *urls : ZEKListValZEKUnicodeString()) state += " " + url.ToUtf8();
    return state;
  }
};

TEST(HeapWalk, FirstQueryOfAnInterface) {
  // A lambda is passed rather than a finished object: each run of it builds a new set, on which
  // the query is the first again.
  ExpectWalks({"the first query of a light annotation", [] { return std::make_unique<FirstQuery>(); }});
  ExpectWalks({"the first query of a NOA's URL links", [] { return std::make_unique<FirstQueryOfLinks>(); }});
}

// The arguments are captured by value and used only when the lambda runs, so each run constructs a
// new road. `RowOf<Creation>(..., Made::View)` stores a lambda that returns
// `std::make_unique<Creation>(Made::View)`.
template <class Kind, class... Arguments>
RoadCase RowOf(std::string operation, Arguments... arguments) {
  return {std::move(operation), [=] { return std::make_unique<Kind>(arguments...); }};
}

// This table is built at program start, but it holds only names and lambdas, so no container or
// light set is made until a row is run.
const std::vector<RoadCase> kServiceRoads = {
    RowOf<Identifiers>("ZEKINOLLightIDServices::GetLightObjectID", Identifiers::Give),
    RowOf<Identifiers>("ZEKINOLLightIDServices::FindLightObjectByID", Identifiers::Find),
    RowOf<Transformation>("ZEKINOLResultSetServices::ApplyTransformation"),
    RowOf<Creation>("ZEKIANXLightModelFactoryAdvanced::CreateAnnotation, of a tolerance", Made::Tolerance),
    RowOf<Creation>("ZEKIANXLightModelFactoryAdvanced::CreateAnnotation, of a capture", Made::Capture),
    RowOf<Creation>("ZEKIANXLightModelFactoryAdvanced::CreateAnnotation, of a view", Made::View),
    RowOf<Creation>("ZEKIANXLightModelFactoryAdvanced::CreateAnnotation, of a basic dimension", Made::BasicDimension),
};
ZEK_OPERATION_ROADS(ServiceRoads, kServiceRoads)

}  // namespace
