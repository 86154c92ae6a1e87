// The two containers that keep a light set, and the component that tells them apart.
#include "interfaces/suite_services.h"
#include "platform/foundation/assertion.h"
#include "suite/kernel/light_annotation.h"
#include "suite/kernel/light_capture.h"
#include "suite/kernel/light_geometry.h"
#include "suite/kernel/light_set.h"
#include "suite/kernel/light_view.h"
#include "suite/services/components.h"
#include "suite/services/lists.h"

namespace {

/// The set that the container's model handler keeps; when there is none, `make` gives it one.
HRESULT GiveKeptSet(IUnknown* container, ZEKIANXLightSet_var (*make)(), IUnknown** set) {
  // A container that does not answer the handler interface leaves this null, and the call fails
  // before a set is made.
  const ZEKIANXLightModelHandler_var handler{container};
  if (!handler || set == nullptr) return E_FAIL;
  // A set is made only when the handler fails to give one, so repeated calls return the set that
  // was stored the first time.
  if (SUCCEEDED(handler->GetLightSet(set))) return S_OK;
  const ZEKIANXLightSet_var made = make();
  // The new set learns its handler before the handler stores it. If storing fails, the macro
  // returns early and `set` is not written.
  made->SetLightModelHandler(handler);
  ZEK_RETURN_IF_FAILED(handler->SetLightSet(made));
  return GiveInterface(made, set);
}

// Keeps one set for a container and answers for it both as model handler and as set manager. The
// two container classes below share it.
class SetKeeper : public Object<ZEKIANXLightModelHandler, ZEKIANXSetManager> {
 public:
  HRESULT SetLightSet(IUnknown* set) override { return Keep(set_, set); }
  HRESULT GetLightSet(IUnknown** set) override { return GiveInterface(set_, set); }

  HRESULT GetSets(ZEKIANXList** sets, int, int, int, int) override {
    if (sets == nullptr) return E_INVALIDARG;
    // The list has to exist before the next line dereferences `*sets`.
    if (EnsureList(sets) == ListOutput::Failed) return E_FAIL;
    return ListFiller(*sets, Insert::AtEnd).Add(set_) ? S_OK : E_FAIL;
  }

 private:
  ZEKBaseUnknown_var set_;
};

// Adds a factory to the keeper. The GetLightSet declared here takes the container as an argument
// and works on that one, not on `this`. It also hides the keeper's one-argument version in calls
// made through this class, though not through the handler interface.
class ZEKANXLightContainer final : public Implements<SetKeeper, ZEKIANXLightBasicFactory> {
  ZEK_CLASS(ZEKANXLightContainer, ZEKObject)

  HRESULT GetLightSet(IUnknown** set, IUnknown* container) override { return GiveKeptSet(container, NewLightSet, set); }

  HRESULT CreateANX(ZEKIANXLightAnnotation** annotation, ZEKIANXLightSet* set) override {
    return Create<ZEKANXLightANX>(set, &ZEKANXLightSet::annotations, annotation);
  }
  HRESULT CreateView(ZEKIANXLightView** view, ZEKIANXLightSet* set) override {
    return Create<ZEKANXLightView>(set, &ZEKANXLightSet::views, view);
  }
  HRESULT CreateTTRS(ZEKIANXLightTTRS** ttrs, ZEKIANXLightSet* set) override {
    return Create<ZEKANXLightTTRS>(set, &ZEKANXLightSet::ttrs, ttrs);
  }
  HRESULT CreateCapture(ZEKIANXLightCapture** capture, ZEKIANXLightSet* set) override {
    return Create<ZEKANXLightCapture>(set, &ZEKANXLightSet::captures, capture);
  }
  HRESULT TakeBackCreated(IUnknown* object, ZEKIANXLightSet* set) override {
    auto* owner = ZEKSysDynamicCast<ZEKANXLightSet>(set);
    const auto* made = ZEKSysDynamicCast<ZEKANXLightObject>(object);
    // A null argument or one of a foreign class ends in E_FAIL before TakeBackLast is asked.
    return owner != nullptr && made != nullptr && owner->TakeBackLast(*made) ? S_OK : E_FAIL;
  }

 private:
  // Common body of the four Create calls. `kind` selects the collection of the set: CreateView
  // passes &ZEKANXLightSet::views, so `owner->*kind` is that set's views.
  template <class Class, class Interface>
  static HRESULT Create(ZEKIANXLightSet* set, LightMembers ZEKANXLightSet::*kind, Interface** output) {
    auto* owner = ZEKSysDynamicCast<ZEKANXLightSet>(set);
    // The output is tested before anything is created, since otherwise the set would be left with
    // an object that nobody received.
    if (owner == nullptr || output == nullptr) return E_FAIL;
    return GiveInterface(&owner->Create<Class>(owner->*kind), output);
  }
};

// Adds no behaviour. The class itself is the distinguishing mark: ZEKEANXServicesContainers
// recognises an annotation container by casting to it.
class ZEKANXAnnotationContainer final : public SetKeeper {
  ZEK_CLASS(ZEKANXAnnotationContainer, ZEKObject)
};

class ZEKEANXServicesContainers final : public Object<ZEKINOLServicesContainers> {
  ZEK_CLASS(ZEKEANXServicesContainers, ZEKObject)

  HRESULT IsAnnotationContainer(IUnknown* container, ZEKBoolean& answer) override {
    // Null is an error here, not a "no", so `answer` stays unwritten.
    if (container == nullptr) return E_INVALIDARG;
    return Give(ZEKSysDynamicCast<ZEKANXAnnotationContainer>(container) != nullptr, &answer);
  }

  HRESULT GetSetOfContainer(IUnknown* container, int, IUnknown** set, const ZEKUnicodeString& /*name*/, int) override {
    // A light container is refused as well, although it also keeps a set: only annotation
    // containers get one here, made by NewResultSet and not by NewLightSet.
    if (ZEKSysDynamicCast<ZEKANXAnnotationContainer>(container) == nullptr) return E_FAIL;
    return GiveKeptSet(container, NewResultSet, set);
  }
};

const ProvideComponent<ZEKEANXServicesContainers> services_containers{"ZEKEANXServicesContainers"};

}  // namespace

ZEKBaseUnknown_var NewLightContainer() { return Make<ZEKANXLightContainer>()->GetImpl(); }

ZEKBaseUnknown_var NewAnnotationContainer() { return Make<ZEKANXAnnotationContainer>()->GetImpl(); }
