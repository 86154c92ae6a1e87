// The suite's value lists. Positions count from 1, and 0 means absent.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "platform/foundation/result.h"
#include "platform/foundation/unicode_string.h"

template <class T>
class ZEKListVal {
 public:
  using value_type = T;
  using const_iterator = typename std::vector<T>::const_iterator;

  ZEKListVal() = default;
  ZEKListVal(std::initializer_list<T> items) : items_(items) {}
  explicit ZEKListVal(std::vector<T> items) : items_(std::move(items)) {}

  int Size() const { return static_cast<int>(items_.size()); }
  bool IsEmpty() const { return items_.empty(); }
  /// The entry at a position from 1 to `Size()`.
  T& operator[](int position) { return items_[static_cast<std::size_t>(position - 1)]; }
  const T& operator[](int position) const { return items_[static_cast<std::size_t>(position - 1)]; }

  /// The position of the first equal entry, found by a scan.
  int Locate(const T& item) const {
    for (int position = 1; position <= Size(); ++position) {
      if ((*this)[position] == item) return position;
    }
    return 0;
  }

  void Append(T item) { items_.push_back(std::move(item)); }
  void AppendAll(const ZEKListVal& other) { items_.insert(items_.end(), other.begin(), other.end()); }
  void Reserve(int size) { items_.reserve(static_cast<std::size_t>(size)); }
  void RemoveAll() { items_.clear(); }
  /// Drops the last entry of a list that has one.
  void RemoveLast() { items_.pop_back(); }

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  friend bool operator==(const ZEKListVal& a, const ZEKListVal& b) { return a.items_ == b.items_; }

 private:
  std::vector<T> items_;
};

using ZEKRawCollint = ZEKListVal<int>;
using ZEKRawColldouble = ZEKListVal<double>;
using ZEKListValZEKBoolean = ZEKListVal<ZEKBoolean>;
using ZEKListValZEKUnicodeString = ZEKListVal<ZEKUnicodeString>;
using ZEKListValZEKListValZEKUnicodeString = ZEKListVal<ZEKListValZEKUnicodeString>;

/// Records that stay with the object that hands them out, counted from 0. An entry may be null.
template <class Record>
using ZEKVltBaseVector = std::vector<const Record*>;

/// The bytes of an image.
using _SEQUENCE_octet = std::vector<unsigned char>;

/// Untyped pointers, which the collection does not own; each operation that passes one says what they point to.
class ZEK_PLATFORM_API ZEKRawCollPV {
 public:
  ZEKRawCollPV() = default;
  ZEKRawCollPV(std::initializer_list<void*> items) : items_(items) {}

  int Size() const { return static_cast<int>(items_.size()); }
  bool IsEmpty() const { return items_.empty(); }
  void* operator[](int position) const { return items_[static_cast<std::size_t>(position - 1)]; }
  template <class T>
  T* At(int position) const {
    return static_cast<T*>((*this)[position]);
  }

  /// The position of the first equal entry, in constant time; 0 for a null pointer.
  int Locate(const void* item) const;

  void Reserve(int size) { items_.reserve(static_cast<std::size_t>(size)); }
  void Append(void* item) { items_.push_back(item); }
  void RemoveAll() { *this = ZEKRawCollPV(); }

  /// The entries as pointers to `T`: `for (const auto* path : paths.As<ZEKRawCollint>())`.
  template <class T>
  auto As() const {
    struct Iterator {
      void* const* at;
      T* operator*() const { return static_cast<T*>(*at); }
      void operator++() { ++at; }
      bool operator!=(const Iterator& other) const { return at != other.at; }
    };
    struct Range {
      Iterator first, last;
      Iterator begin() const { return first; }
      Iterator end() const { return last; }
    };
    return Range{{items_.data()}, {items_.data() + items_.size()}};
  }

 private:
  struct Slot {
    const void* item = nullptr;
    int position = 0;
  };
  Slot& SlotOf(const void* item) const;
  void IndexNewItems() const;

  std::vector<void*> items_;
  // An open-addressed table over the first `indexed_` items, brought up to date by the searches.
  mutable std::vector<Slot> index_;
  mutable std::size_t indexed_ = 0;
};

/// A `ZEKRawCollPV` that owns its entries, each made with `new T`: the receiving end of an operation that hands
/// such entries out.
template <class T>
class OwnedCollection : public ZEKRawCollPV {
 public:
  OwnedCollection() = default;
  OwnedCollection(OwnedCollection&& other) noexcept { std::swap<ZEKRawCollPV>(*this, other); }
  OwnedCollection& operator=(OwnedCollection&& other) noexcept {
    std::swap<ZEKRawCollPV>(*this, other);
    return *this;
  }
  ~OwnedCollection() {
    for (T* item : As<T>()) delete item;
  }

  auto begin() const { return As<T>().begin(); }
  auto end() const { return As<T>().end(); }
};

/// Appends a heap copy of `value`, which the collection's receiver deletes.
template <class T>
void AppendCopy(ZEKRawCollPV& collection, T value) {
  // Owned until the collection has room for it, so that it is freed, not lost, when there is none.
  auto copy = std::make_unique<T>(std::move(value));
  collection.Append(copy.get());
  static_cast<void>(copy.release());
}
