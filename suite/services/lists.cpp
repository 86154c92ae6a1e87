#include "suite/services/lists.h"

#include <algorithm>
#include <vector>

#include "platform/object/allocator.h"
#include "platform/object/object.h"

namespace {

/// The elements in two halves around the last insertion, the second reversed. A run of insertions at any one place,
/// which is how lists are filled, then moves the other elements once and not once per insertion.
template <class Element>
class Elements {
 public:
  std::size_t Size() const { return front_.size() + back_.size(); }

  const Ref<Element>& At(std::size_t position) const {
    return position < front_.size() ? front_[position] : back_[Size() - 1 - position];
  }
  void InsertAt(std::size_t position, Element* element) {
    SplitAt(position);
    front_.emplace_back(element);
  }
  void RemoveAt(std::size_t position) {
    SplitAt(position);
    back_.pop_back();
  }

 private:
  static void MoveLast(std::vector<Ref<Element>>& from, std::vector<Ref<Element>>& to) {
    to.push_back(std::move(from.back()));
    from.pop_back();
  }
  void SplitAt(std::size_t position) {
    while (front_.size() > position) MoveLast(front_, back_);
    while (front_.size() < position) MoveLast(back_, front_);
  }

  std::vector<Ref<Element>> front_, back_;
};

template <class List>
class ListObject : public Object<List> {
 public:
  using Element = typename List::ElementType;

  HRESULT Count(unsigned int* count) override { return Give(elements_.Size(), count); }

  HRESULT Item(unsigned int position, Element** element) override {
    if (element == nullptr) return E_INVALIDARG;
    if (position >= elements_.Size()) return E_FAIL;
    *element = Ref<Element>(elements_.At(position)).Detach();
    return S_OK;
  }

  HRESULT Add(unsigned int position, Element* element) override {
    if (element == nullptr) return E_INVALIDARG;
    elements_.InsertAt(std::min<std::size_t>(position, elements_.Size()), element);
    return S_OK;
  }

 protected:
  Elements<Element> elements_;
};

class ComponentList : public ListObject<ZEKIANXList> {
  HRESULT Remove(ZEKIANXComponent* element) override {
    for (std::size_t position = 0; position < elements_.Size(); ++position) {
      if (!ZEKComCmp(element, elements_.At(position))) continue;
      elements_.RemoveAt(position);
      return S_OK;
    }
    return E_FAIL;
  }
};

class CaptureList : public Implements<ListObject<ZEKINOLCaptureList>, ZEKIANXCaptureList> {
  using Captures = ListObject<ZEKINOLCaptureList>;

  HRESULT Count(unsigned int* count) override { return Captures::Count(count); }
  HRESULT Item(unsigned int position, IUnknown** capture) override {
    return position < elements_.Size() ? GiveInterface(elements_.At(position), capture) : E_FAIL;
  }
  HRESULT Add(unsigned int position, IUnknown* capture) override {
    return Captures::Add(position, ZEKINOLCapture_var(capture));
  }
};

template <class List, class Implementation = ListObject<List>>
HRESULT Create(List* source, List** list) {
  if (list == nullptr) return E_INVALIDARG;
  Ref<List> created = Ref<List>::Adopt(ZEKAllocate<Implementation>(ZEKAllocationKind::List));
  if (!created) return E_FAIL;
  unsigned int position = 0;
  for (const auto& element : ItemsOf(source)) created->Add(position++, element);
  *list = created.Detach();
  return S_OK;
}

}  // namespace

HRESULT ZEKCreateZEKIANXList(ZEKIANXList* source, ZEKIANXList** list) {
  return Create<ZEKIANXList, ComponentList>(source, list);
}
HRESULT ZEKCreateZEKIANXViewList(ZEKIANXViewList* source, ZEKIANXViewList** list) { return Create(source, list); }
HRESULT ZEKCreateZEKIANXGeometryList(ZEKIANXGeometryList* source, ZEKIANXGeometryList** list) {
  return Create(source, list);
}
HRESULT ZEKCreateZEKIANXCaptureList(ZEKIANXCaptureList* source, ZEKIANXCaptureList** list) {
  return Create(source, list);
}
HRESULT ZEKCreateZEKITTRSList(ZEKITTRSList* source, ZEKITTRSList** list) { return Create(source, list); }
HRESULT ZEKCreateZEKINOLCaptureList(ZEKINOLCaptureList* source, ZEKINOLCaptureList** list) {
  return Create<ZEKINOLCaptureList, CaptureList>(source, list);
}
HRESULT ZEKCreateZEKIANXAttributeList(ZEKIANXAttributeList* source, ZEKIANXAttributeList** list) {
  return Create(source, list);
}
HRESULT ZEKCreateZEKIUnknownList(ZEKIUnknownList* source, ZEKIUnknownList** list) { return Create(source, list); }
