// The input is a light document. Its set is asked everything, handed to the services, and written out again. Read and
// written as a host stores it, it changes no more from the second writing on, and holds only finite numbers.
#include <cstdio>
#include <cstdlib>

#include "interfaces/datum.h"
#include "interfaces/dimension.h"
#include "interfaces/light_services.h"
#include "interfaces/links.h"
#include "interfaces/set.h"
#include "platform/object/dictionary.h"
#include "platform/plm/descriptor.h"
#include "platform/plm/feature.h"
#include "platform/visu/path.h"
#include "platform/visu/shown_object.h"
#include "suite/kernel/light_kernel.h"
#include "suite/kernel/parser.h"
#include "suite/services/lists.h"
#include "tests/fuzz/harness.h"
#include "tests/support/answers.h"
#include "tests/support/assembly.h"
#include "tests/support/rewrite.h"

namespace {

/// Where the set lies, so that its links and paths can lead somewhere: relations 1 to 3, and the bodies "1 2" and "3".
struct Host : Assembly {
  // Runs after the member initialisers below, so the face and the part already exist. The second
  // object is added to the first, which gives the path "1 2"; the third hangs directly from the
  // part and carries the face.
  Host() {
    Relate({front});
    Relate({rear, wheel_instance, wheel_shape_instance});
    Relate({wheel_shape});
    const auto skin = Make<ZEKSurfacicRep>();
    skin->AddPrimitive(face);
    part->AddChild(Make<ZEKShownObject>(1)).AddChild(Make<ZEKShownObject>(2));
    part->AddChild(Make<ZEKShownObject>(3, skin));
  }

  Ref<ZEKVisMeasurableGP> face = Make<ZEKVisMeasurableGP>(1, 7);
  Ref<ZEKShownObject> part = Make<ZEKShownObject>();
  // Must stay declared after the part, since members are initialised in the order of their
  // declaration.
  Ref<ZEKContainer> container = Make<ZEKContainer>(part);
  Ref<ZEKPathElement> context = ZEKPathElement::Under(nullptr, {&car->Occurrence()});
};

// Accepts whatever paths are reported and keeps none: what matters is the walk that produces them.
class PathSink : public Object<ZEKPathCollector> {
  ZEK_CLASS(PathSink, ZEKObject)
  HRESULT Add(ZEKPathElement*, int) override { return S_OK; }
};

// Asks an object only what its interfaces allow, and ignores the answers. Arbitrary input may well
// make a service fail, so an error code is no finding here; a crash is.
void Navigate(const ZEKBaseUnknown_var& object, const Host& host) {
  ZEKBaseUnknown* handler = host.car_shape->GetImpl();
  const auto identifiers = CreateComponent<ZEKINOLLightIDServices>("ZEKLightNOLLightIDServices");
  if (ZEKUnicodeString id; SUCCEEDED(identifiers->GetLightObjectID(object, id))) {
    // The temporary reference lives until the end of the statement, long enough to receive the
    // object found and then let it go.
    identifiers->FindLightObjectByID(id, handler, Ref<IUnknown>().Out());
  }

  ZEKBoolean found = 0;
  ZEKListValZEKBaseUnknown_var related;
  CreateComponent<ZEKINOLCrossHighlightMngt>("ZEKANXLXRCrossHighlight")
      ->GetRelatedEltFromElt({ZEKPathElement::Of(object, host.context)}, host.context, 0, found, related);

  if (const ZEKIANX_var annotation{object}) {
    CreateComponent<ZEKINOLLightServices>("ZEKANXLightServicesBase")
        ->GetPointingSpecialText(annotation, ZEKIANXList_var().Out());
  }
  if (const ZEKIANXDefaultAnnotation_var annotation{object}) annotation->GetGeometryPaths(Make<PathSink>());
  if (const ZEKINOLCaptureCompExtLinks_var capture{object}) {
    ZEKIPLMComponent_var component;
    PLMIWkbVirtualObjectDescriptor_var descriptor;
    capture->GetFavoriteContextComponent(component, descriptor);
  }
  if (const ZEKITTRS_var ttrs{object}) {
    const auto services = CreateComponent<ZEKINOLTTRSServices>("ZEKANXLightTTRSServicesImpl");
    services->GetAnnotationsOnTTRS(ttrs, ZEKIANXList_var().Out(), host.context);
    services->GetAttributesOnTTRS(ttrs, ZEKIANXAttributeList_var().Out(), host.context);
  }
}

/// A new datum and a new basic dimension edit the attribute strings of what they refer to.
void Extend(const ZEKIANXLightSet_var& set) {
  const ZEKIANXLightModelFactoryAdvanced_var factory = NewLightContainer();
  // A copy taken before either creation, so both new annotations are given the same objects and
  // the basic dimension is not given the new datum. It also keeps the argument apart from the
  // set's own list, which may change during the call.
  const ZEKLightCollection annotations = *set->GetANXList();
  const auto create = [&](const IID& family, const IID& type) {
    factory->CreateAnnotation(set, Ref<IUnknown>().Out(), &family, &type, Make<ZEK3DBagRep>(), nullptr, &annotations);
  };
  create(ZEKIANXDatum::kIID, ZEKIANXDatumSimple::kIID);
  create(ZEKIANXDimension::kIID, ZEKIANXBasicDim::kIID);
}

// The order matters: the given set is queried first, then a second set is filled from the same
// text, transformed and extended, and only then merged with the first.
void Serve(const ZEKIANXLightSet_var& set, const ZEKUnicodeString& text, const Host& host) {
  for (const auto& object : ContentsOf(set)) Navigate(object, host);
  const ZEKRawCollint body{1};
  CreateComponent<ZEKINOLTTRSServices>("ZEKANXLightTTRSServicesImpl")
      ->GetAnnotationsOfSelectedElement(Make<ZEKModelForSubElement>(host.face, nullptr), ZEKIANXList_var().Out(),
                                        host.context, &body);

  const auto services = CreateComponent<ZEKINOLResultSetServices>("ZEKNOLResultSetServices");
  services->SplitComponentsByInterface(set, ZEKIANXList_var().Out(), ZEKIANXAttribute::kIID, ZEKIANXList_var().Out());
  const ZEKBaseUnknown_var result_set = NewResultSet();
  // The result is not checked, so the steps below also run on a set whose reading failed.
  services->CreateLightSetFromStream(text, nullptr, result_set);
  // A quarter turn about the z axis with an offset of 1, 2, 3, so that x and y change places, one
  // of them with its sign reversed.
  services->ApplyTransformation(result_set, {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {1, 2, 3}});
  Extend(result_set);
  // When the reading succeeded, both sets stem from one text, and the merge meets the same objects
  // twice.
  services->MergeSets(ListOf<ZEKIANXList>({set, result_set}));
}

/// A host's road: a new light set filled from the stored text.
ZEKIANXLightSet_var Stored(const ZEKUnicodeString& text) {
  const ZEKIANXLightSet_var set = NewLightSet();
  const HRESULT read = CreateComponent<ZEKINOLResultSetServices>("ZEKNOLResultSetServices")
                           ->CreateLightSetFromStream(text, nullptr, set);
  // A failed reading gives an empty reference, so a partly filled set does not reach the caller.
  return SUCCEEDED(read) ? set : ZEKIANXLightSet_var();
}

void ExpectFinite(const ZEKUnicodeString& document) {
  const std::vector<std::string> numbers = NonFiniteNumbers(document);
  // Printed before the check, because Expect ends the process when the promise is broken.
  for (const std::string& number : numbers) std::fprintf(stderr, "Not finite: %s\n", number.c_str());
  Expect(numbers.empty(), "every written number is finite");
}

/// The second document is the one of the set that the input gives, the third the one of the set that the second gives.
void ExpectStableFromTheSecondWriting(const ZEKUnicodeString& text) {
  const ZEKIANXLightSet_var first = Stored(text);
  // Input that cannot be read, or whose set cannot be written, is no finding. Once a second
  // document exists, each further failure is one, since that text came from the writer itself.
  if (!first) return;
  const std::optional<ZEKUnicodeString> second = Written(first);
  if (!second) return;
  const ZEKIANXLightSet_var again = Stored(*second);
  Expect(static_cast<bool>(again), "a document that was written can be read");
  const std::optional<ZEKUnicodeString> third = Written(again);
  Expect(third.has_value(), "a set read from a written document can be written");

  // The input is not compared with the second document, because the first writing may normalise
  // it. If input A is written as B, then B must be written as B again.
  const std::string difference = FirstDifference(second->ToUtf8(), third->ToUtf8());
  if (!difference.empty()) std::fprintf(stderr, "The third document differs %s\n", difference.c_str());
  Expect(difference.empty(), "from the second writing on, a document does not change");
  ExpectFinite(*second);
  ExpectFinite(*third);
}

}  // namespace

void Fuzz(std::string_view input) {
  // Comes before any document is read. The final 0 keeps a value that the environment already
  // holds, so a run can choose its own.
  setenv("ZEK_NOL_LIGHT_REP_POSITION", "1", 0);
  const ZEKUnicodeString text(input);
  // Works on sets of its own that have no host; the same text is read again below, this time with
  // one.
  ExpectStableFromTheSecondWriting(text);

  // Declared before the set, so it is destroyed after it and the set's links to the host do not
  // dangle.
  const Host host;
  ZEKIANXLightSet_var set;
  if (FAILED(ZEKANXLightParserUtil().GenerateLightModelFromBase(text, host.car_shape->GetImpl(), set))) return;
  SetLightSetHost(set, {.product = host.part, .feature_container = host.container});

  AskEverything(set);
  Serve(set, text, host);
  // The stability check above wrote without this flag; here both of its values are tried, with the
  // host's document as context. Rewrite takes a pointer to the flag, hence the loop variable of
  // its own.
  for (ZEKBoolean as_xml_ids : {0, 1}) {
    const ZEKIANXLightSet_var again = Rewrite(set, &as_xml_ids, host.car_shape->GetDocument()->GetImpl());
    // Rewrite gives nothing when the set could not be written. Only the set written with XML ids
    // is questioned again.
    if (again && as_xml_ids) AskEverything(again);
  }
}
