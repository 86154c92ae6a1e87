// The feature modeler: objects with named attributes, and the containers that hold them.
//
//   class ExactView : public WithSpecAttributes<ZEKObject> { ... };
//   view->attributes.Set("Width", 40.0);
//   if (const ZEKISpecAttrKey_var key = access->GetAttrKey("Width"); key && access->HasValue(key)) ...
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/object/interface.h"
#include "platform/object/object.h"

ZEK_HANDLES(ZEKISpecAttrKey, ZEKISpecAttrAccess, ZEKIEarlySpec, ZEKISpecObject, ZEKIContainer, ZEKIPrtContainer)

/// Designates one attribute of a feature.
class ZEKISpecAttrKey : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKISpecAttrKey)
  virtual std::string_view GetName() const { return {}; }
};

/// Reads the attributes of a feature. A value of another kind, or at an index other than 0, reads as 0 or empty.
class ZEKISpecAttrAccess : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKISpecAttrAccess)
  /// Empty when the feature has no attribute of that name.
  virtual ZEKISpecAttrKey_var GetAttrKey(std::string_view /*name*/) const { return {}; }
  virtual bool HasValue(const ZEKISpecAttrKey*) const { return false; }
  virtual bool HasObjectValue(const ZEKISpecAttrKey*) const { return false; }
  virtual bool GetBoolean(const ZEKISpecAttrKey*, int /*index*/) const { return false; }
  virtual double GetDouble(const ZEKISpecAttrKey*, int /*index*/) const { return 0; }
  virtual ZEKBaseUnknown_var GetObjectValue(const ZEKISpecAttrKey*, int /*index*/) const { return {}; }
  /// The relation of the feature's document that the attribute holds.
  virtual unsigned int GetRelationId(const ZEKISpecAttrKey*, int /*index*/) const { return 0; }
};

class ZEKIEarlySpec : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIEarlySpec)
  /// 1 when the feature has an attribute of that name, with or without a value; else 0.
  virtual int HasAttribute(std::string_view /*name*/) const { return 0; }
};

class ZEKISpecObject : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKISpecObject)
  ZEK_UNNAMED_SLOTS(16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29)
  /// The container that holds the feature.
  virtual ZEKBaseUnknown_var GetObjectAt30() { return {}; }
  ZEK_UNNAMED_SLOTS(31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48)
  /// Whether the feature is up to date.
  virtual ZEKBoolean GetFlagAt49() { return 1; }
};

class ZEKIContainer : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIContainer)
  /// Appends the members of a type, in the order they were added; answers how many there are.
  virtual int ListMembersOfType(std::string_view /*type*/, ZEKListValZEKBaseUnknown_var& /*members*/) { return 0; }
};

/// The container of a part's features.
class ZEKIPrtContainer : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIPrtContainer)
  /// The part: the root of the features and of their representations.
  virtual ZEKBaseUnknown_var GetObjectAt16() { return {}; }
};

/// The object that a feature holds under a name; empty when it has no such attribute or no object in it.
inline ZEKBaseUnknown_var ObjectAttributeOf(const ZEKISpecAttrAccess& feature, std::string_view name) {
  const ZEKISpecAttrKey_var key = feature.GetAttrKey(name);
  return key && feature.HasObjectValue(key) ? feature.GetObjectValue(key, 0) : nullptr;
}

/// The named values of one feature. A feature has a handful at most and usually none, so they are searched in order.
class ZEK_PLATFORM_API ZEKSpecAttributes {
 public:
  struct Relation {
    unsigned int id = 0;
  };
  /// `std::monostate` is an attribute without a value. An object is kept alive by the attribute.
  using Value = std::variant<std::monostate, bool, double, ZEKBaseUnknown_var, Relation>;

  /// Adds the attribute, or replaces its value.
  void Set(std::string_view name, Value value = {});

  /// The key of an attribute, not counted; null when there is none.
  ZEKISpecAttrKey* FindKey(std::string_view name) const {
    const Entry* entry = Find(name);
    return entry != nullptr ? entry->key.Get() : nullptr;
  }
  bool HasValue(const ZEKISpecAttrKey* key) const;
  /// The value when it is a `T` at index 0, else `T{}`.
  template <class T>
  T Get(const ZEKISpecAttrKey* key, int index) const {
    const T* value = index == 0 ? std::get_if<T>(ValueOf(key)) : nullptr;
    return value != nullptr ? *value : T{};
  }

 private:
  struct Entry {
    std::string_view name;  // points into the key
    ZEKISpecAttrKey_var key;
    Value value;
  };

  const Entry* Find(std::string_view name) const {
    for (const Entry& entry : entries_) {
      if (entry.name == name) return &entry;
    }
    return nullptr;
  }
  const Value* ValueOf(const ZEKISpecAttrKey* key) const;

  std::vector<Entry> entries_;
};

/// Makes an object a feature: `Base`, which derives from `ZEKObject`, answering both attribute interfaces.
template <class Base>
class WithSpecAttributes : public Implements<Base, ZEKISpecAttrAccess, ZEKIEarlySpec> {
 public:
  using Implements<Base, ZEKISpecAttrAccess, ZEKIEarlySpec>::Implements;

  ZEKISpecAttrKey_var GetAttrKey(std::string_view name) const override { return attributes.FindKey(name); }
  bool HasValue(const ZEKISpecAttrKey* key) const override { return attributes.HasValue(key); }
  bool HasObjectValue(const ZEKISpecAttrKey* key) const override { return GetObjectValue(key, 0) != nullptr; }
  bool GetBoolean(const ZEKISpecAttrKey* key, int index) const override { return attributes.Get<bool>(key, index); }
  double GetDouble(const ZEKISpecAttrKey* key, int index) const override { return attributes.Get<double>(key, index); }
  ZEKBaseUnknown_var GetObjectValue(const ZEKISpecAttrKey* key, int index) const override {
    return attributes.Get<ZEKBaseUnknown_var>(key, index);
  }
  unsigned int GetRelationId(const ZEKISpecAttrKey* key, int index) const override {
    return attributes.Get<ZEKSpecAttributes::Relation>(key, index).id;
  }
  int HasAttribute(std::string_view name) const override { return attributes.FindKey(name) != nullptr ? 1 : 0; }

  ZEKSpecAttributes attributes;
};

/// A feature that is nothing but its attributes.
using ZEKFeature = WithSpecAttributes<ZEKObject>;

/// Owns features, each under a type name, and possibly the part that they make up.
class ZEK_PLATFORM_API ZEKContainer : public Object<ZEKIContainer, ZEKIPrtContainer> {
  ZEK_DECLARE_CLASS(ZEKContainer)
  explicit ZEKContainer(ZEKBaseUnknown_var part = {}) : part_(std::move(part)) {}

  void AddMember(std::string_view type, ZEKBaseUnknown_var member);

  int ListMembersOfType(std::string_view type, ZEKListValZEKBaseUnknown_var& members) override;
  ZEKBaseUnknown_var GetObjectAt16() override { return part_; }

 private:
  struct Member {
    std::string type;
    ZEKBaseUnknown_var object;
  };

  ZEKBaseUnknown_var part_;
  std::vector<Member> members_;
};
