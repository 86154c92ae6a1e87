/*
 * Turns the text of a light document into the objects of a light set. The text is checked first;
 * then the former content of the set is put aside, all objects are created, and a second pass
 * fills them and links them to each other. If that read fails, the set takes its former content
 * back. Only after a complete read is the set anchored to the model handler and given to the
 * caller.
 */
#include "suite/kernel/parser.h"

#include "interfaces/links.h"
#include "platform/foundation/heap.h"
#include "platform/foundation/log.h"
#include "platform/object/allocator.h"
#include "platform/object/boundary.h"
#include "suite/kernel/element_reading.h"
#include "suite/kernel/light_annotation.h"
#include "suite/kernel/light_capture.h"
#include "suite/kernel/light_geometry.h"
#include "suite/kernel/light_set.h"
#include "suite/kernel/light_view.h"

namespace {

/// Why the text is no light document; empty when it is one. Whatever passes here can be read.
std::string FaultOf(const ZEKXmlReader& reader) {
  if (!reader) return reader.Reason();
  if (reader.Root().Name() != "Nolvane") return "its root element is not Nolvane";
  if (!reader.Root().Child("AnnotationSet")) return "it has no AnnotationSet element";
  // The attribute tree is read by recursion, so its depth has to be checked here, while the set is
  // still unchanged.
  if (const char* fault = FaultOfAttributeTree(reader.Root().Child("RootAttributes"))) return fault;
  return {};
}

// First pass: makes one object for each element and reads no more than its identification, so that
// other elements can name it by its id later. The sources pair each object with its element for
// the second pass; they only point at the objects, which the set creates.
template <class Class>
std::vector<Source<Class>> CreateAll(ZEKXmlElement::Range elements, ZEKANXLightSet& set, LightMembers& kind) {
  std::vector<Source<Class>> sources;
  for (const ZEKXmlElement element : elements) {
    auto& object = set.Create<Class>(kind);
    ReadIdentification(element, object);
    sources.push_back({&object, element});
  }
  return sources;
}

template <class Class>
void ReadAll(const std::vector<Source<Class>>& sources, const ZEKANXLightSet& set) {
  for (const auto& [object, element] : sources) ReadContent(element, set, *object);
}

void ReadDocument(ZEKXmlElement root, ZEKANXLightSet& set) {
  const auto all = [&](const char* container, const char* name) { return root.Child(container).Children(name); };

  // Objects refer to each other in every direction, so all of them exist before any is filled.
  const auto annotations = CreateAll<ZEKANXLightANX>(all("RootANXs", "ANX"), set, set.annotations);
  const auto views = CreateAll<ZEKANXLightView>(all("RootViews", "ANXView"), set, set.views);
  const auto ttrs = CreateAll<ZEKANXLightTTRS>(all("RootTTRSs", "TTRS"), set, set.ttrs);
  const auto frames = CreateAll<ZEKANXLightRefFrame>(all("RootRefs", "RefFrame"), set, set.frames);
  const auto geometries = CreateAll<ZEKANXLightCG>(all("RootCGs", "ANXCG"), set, set.geometries);
  const auto captures = CreateAll<ZEKANXLightCapture>(all("RootCaps", "ANXCap"), set, set.captures);
  // These take nothing but a thumbnail and look up no other object, so they need no second pass.
  for (const auto& [fake, element] : CreateAll<ZEKANXLightFake>(all("RootFakes", "ANXFake"), set, set.fakes)) {
    fake->thumbnail = StoredImage(BufferOf(element.Child("Thumbnail")));
  }

  ReadSet(root.Child("AnnotationSet"), set);
  ReadAll(annotations, set);
  // A group follows from the lists of all annotations together, so it cannot be read within the
  // ReadContent of one of them.
  ReadOrderGroups(annotations, set);
  ReadAll(views, set);
  ReadAll(ttrs, set);
  ReadAll(frames, set);
  ReadAll(geometries, set);
  ReadAll(captures, set);
  // The attributes are created during this step, after the TTRS that they link to.
  ReadAttributeTree(root.Child("RootAttributes"), set);
}

void Anchor(ZEKIANXLightSet* set, const ZEKIANXLightModelHandler_var& handler) {
  if (!handler) return;
  set->SetLightModelHandler(handler);
  // A GetLightSet that fails is taken as a handler without a set; one that succeeds keeps what it
  // has.
  if (Ref<IUnknown> kept; FAILED(handler->GetLightSet(kept.Out()))) handler->SetLightSet(set);
}

constexpr const char* kOutOfMemory = "memory ran out while it was read";

HRESULT Refuse(const std::string& reason, HRESULT answer = E_FAIL) {
  ZEKErrorLog("The light document cannot be read: " + reason + "\n");
  return answer;
}

}  // namespace

HRESULT ZEKANXLightParserUtil::GenerateLightModelFromBase(const ZEKUnicodeString& text, ZEKBaseUnknown* container,
                                                          ZEKIANXLightSet_var& set) const try {
  // An allocation can fail without an exception, so the watch is asked after each stage. It stands
  // before the reader to cover the parsing too.
  const ZEKAllocationWatch watch;
  const ZEKXmlReader reader(text);
  // Asked before the fault, so that a text cut short by lack of memory is not reported as a
  // malformed one.
  if (watch.Failed()) return Refuse(kOutOfMemory, E_OUTOFMEMORY);
  if (const std::string fault = FaultOf(reader); !fault.empty()) return Refuse(fault);

  // All that the read needs beyond the objects is made before the set changes, so that the set can take back what it
  // held whatever fails, and anchoring it afterwards makes nothing: the model handler, and its weak anchor.
  ZEKIANXLightSet_var filled = set ? set : NewLightSet();
  auto* target = ZEKSysDynamicCast<ZEKANXLightSet>(filled);
  if (target == nullptr) return Refuse("the set to fill is not the kernel's");
  const ZEKIANXLightModelHandler_var handler{container};
  const Weak<> anchored{ObjectOf(handler)};
  const ZEKXmlElement own_hyperlinks = reader.Root().Child("AnnotationSet").Child("Hyperlinks");
  if (watch.Failed()) return Refuse(kOutOfMemory, E_OUTOFMEMORY);

  LightSetContent former;
  if (const HRESULT aside = target->PutAside(former); FAILED(aside)) {
    return Refuse(aside == E_OUTOFMEMORY ? kOutOfMemory : "the set's own hyperlinks cannot be put aside", aside);
  }
  try {
    ReadDocument(reader.Root(), *target);
    // The set's own hyperlinks replace those that it had: the keeper holds none while the read runs.
    if (own_hyperlinks && !watch.Failed()) HandOverHyperlinks(own_hyperlinks, *target);
  } catch (const std::bad_alloc&) {
    // Brings the exception into the state that the watch reports, so that one branch below answers
    // both kinds of memory failure.
    ZEKNoteAllocationFailure();
  } catch (...) {
    // Any other exception leaves this block too, but not before the set has its former content
    // again.
    target->TakeBack(former);
    throw;
  }
  if (watch.Failed()) {
    target->TakeBack(former);
    return Refuse(kOutOfMemory, E_OUTOFMEMORY);
  }
  target->CountNewDocument();
  Anchor(filled, handler);
  // Assigned last: after a refusal the caller's handle is what it was, also when it was empty.
  set = filled;
  return S_OK;
}
ZEK_BOUNDARY
