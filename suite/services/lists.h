// Creating, reading and filling the lists of "interfaces/lists.h".
#pragma once

#include "interfaces/annotation.h"
#include "interfaces/attribute.h"
#include "interfaces/capture.h"
#include "interfaces/lists.h"
#include "interfaces/ttrs.h"
#include "interfaces/view.h"

/// Each hands out a new list, counted: a copy of `source`, or an empty one when that is null.
ZEK_SUITE_API HRESULT ZEKCreateZEKIANXList(ZEKIANXList* source, ZEKIANXList** list);
ZEK_SUITE_API HRESULT ZEKCreateZEKIANXViewList(ZEKIANXViewList* source, ZEKIANXViewList** list);
ZEK_SUITE_API HRESULT ZEKCreateZEKIANXGeometryList(ZEKIANXGeometryList* source, ZEKIANXGeometryList** list);
ZEK_SUITE_API HRESULT ZEKCreateZEKIANXCaptureList(ZEKIANXCaptureList* source, ZEKIANXCaptureList** list);
ZEK_SUITE_API HRESULT ZEKCreateZEKITTRSList(ZEKITTRSList* source, ZEKITTRSList** list);
ZEK_SUITE_API HRESULT ZEKCreateZEKINOLCaptureList(ZEKINOLCaptureList* source, ZEKINOLCaptureList** list);
ZEK_SUITE_API HRESULT ZEKCreateZEKIANXAttributeList(ZEKIANXAttributeList* source, ZEKIANXAttributeList** list);
ZEK_SUITE_API HRESULT ZEKCreateZEKIUnknownList(ZEKIUnknownList* source, ZEKIUnknownList** list);

/// A new list of any of these types: a copy of `source`, or an empty one; an empty handle when it cannot be made.
template <class List>
Var<List> NewList(List* source = nullptr) {
  Var<List> list;
  if constexpr (std::is_same_v<List, ZEKIANXList>) ZEKCreateZEKIANXList(source, list.Out());
  if constexpr (std::is_same_v<List, ZEKIANXViewList>) ZEKCreateZEKIANXViewList(source, list.Out());
  if constexpr (std::is_same_v<List, ZEKIANXGeometryList>) ZEKCreateZEKIANXGeometryList(source, list.Out());
  if constexpr (std::is_same_v<List, ZEKIANXCaptureList>) ZEKCreateZEKIANXCaptureList(source, list.Out());
  if constexpr (std::is_same_v<List, ZEKITTRSList>) ZEKCreateZEKITTRSList(source, list.Out());
  if constexpr (std::is_same_v<List, ZEKINOLCaptureList>) ZEKCreateZEKINOLCaptureList(source, list.Out());
  if constexpr (std::is_same_v<List, ZEKIANXAttributeList>) ZEKCreateZEKIANXAttributeList(source, list.Out());
  if constexpr (std::is_same_v<List, ZEKIUnknownList>) ZEKCreateZEKIUnknownList(source, list.Out());
  return list;
}

/// What an output held after `EnsureList`.
enum class ListOutput {
  Given,    ///< the caller's own list
  Created,  ///< a new list
  Failed,   ///< nothing: a new list could not be made
};

/// Puts a new list into an output that holds none.
template <class List>
[[nodiscard]] ListOutput EnsureList(List** output) {
  if (*output != nullptr) return ListOutput::Given;
  *output = NewList<List>().Detach();
  return *output != nullptr ? ListOutput::Created : ListOutput::Failed;
}

/// Releases the list that an output holds, if any, and clears the output.
template <class List>
void DropList(List** output) {
  Ref<List>::Adopt(std::exchange(*output, nullptr)).Reset();
}

/// The number of elements; 0 for a null list or one that cannot be counted.
template <class Element, class Root>
unsigned int CountOf(ZEKIListOf<Element, Root>* list) {
  unsigned int count = 0;
  return list != nullptr && SUCCEEDED(list->Count(&count)) ? count : 0;
}
template <class List>
unsigned int CountOf(const Ref<List>& list) {
  return CountOf(list.Get());
}

/// The element at a position from 0; empty when it cannot be had.
template <class Element, class Root>
Ref<Element> ItemOf(ZEKIListOf<Element, Root>* list, unsigned int position) {
  Ref<Element> element;
  if (list != nullptr) list->Item(position, element.Out());
  return element;
}
template <class List>
auto ItemOf(const Ref<List>& list, unsigned int position) {
  return ItemOf(list.Get(), position);
}

/// The elements for a range-based loop: `for (const auto& view : ItemsOf(views))`. One that cannot be had comes as an
/// empty handle, and a null list has none.
template <class List>
class ItemsOf {
 public:
  explicit ItemsOf(List* list) : list_(list) {}
  explicit ItemsOf(const Ref<List>& list) : list_(list) {}

  struct Iterator {
    List* list;
    unsigned int position;
    auto operator*() const { return ItemOf(list, position); }
    void operator++() { ++position; }
    bool operator!=(const Iterator& other) const { return position != other.position; }
  };
  Iterator begin() const { return {list_, 0}; }
  Iterator end() const { return {list_, CountOf(list_)}; }

 private:
  Ref<List> list_;
};

/// Where new elements go in a list that already holds some. They keep their own order either way.
enum class Insert { AtFront, AtEnd };

/// Adds objects to a list one after the other, each by its answer to the list's element interface.
template <class List>
class ListFiller {
 public:
  using Element = typename List::ElementType;

  ListFiller(List* list, Insert where) : list_(list), position_(where == Insert::AtFront ? 0 : CountOf(list)) {}
  ListFiller(const Ref<List>& list, Insert where) : ListFiller(list.Get(), where) {}

  /// Takes a pointer or a handle. False when it is null, does not answer the interface, or is refused by the list,
  /// and when there is no list.
  template <class Source>
  bool Add(const Source& object) {
    const auto element = Var<Element>(object);
    if (list_ == nullptr || !element || FAILED(list_->Add(position_, element))) return false;
    ++position_;
    return true;
  }

  /// Passes over what cannot be added, and answers whether there was none such.
  template <class Range>
  bool AddAll(const Range& objects) {
    bool all = true;
    for (const auto& object : objects) all = Add(object) && all;
    return all;
  }

 private:
  List* list_;
  unsigned int position_;
};

/// A new list of those objects of a range that answer the element interface; an empty handle when no list can be
/// made.
template <class List, class Range>
Var<List> ListOf(const Range& objects) {
  Var<List> list = NewList<List>();
  if (list) ListFiller(list, Insert::AtEnd).AddAll(objects);
  return list;
}
template <class List>
Var<List> ListOf(std::initializer_list<ZEKBaseUnknown_var> objects) {
  return ListOf<List, std::initializer_list<ZEKBaseUnknown_var>>(objects);
}
