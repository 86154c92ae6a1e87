/*
 * Builds parameters out of three parts: a header with name and visibility, a type object, and a
 * value object around a CORBAAny. The Make functions pair each kind of value with its type;
 * enumerations and lists add an interface of their own, on the type for the former and on the
 * parameter for the latter. No class here has a setter, so a parameter stays as it was made.
 */
#include "platform/plm/knowledge.h"

#include "platform/foundation/corba_any.h"
#include "platform/object/object.h"

namespace {

constexpr char16_t kPathSeparator = u'\\';

class ParmType : public Object<ZEKICkeType> {
 public:
  ParmType(ZEKUnicodeString name, ZEKParmDictionary::BaseType base) : name_(std::move(name)), base_(base) {}

  ZEKUnicodeString Name() const override { return name_; }
  // Compares the base alone, so a real named "Length" is still a sort of RealType.
  bool IsaSortOf(ZEKParmDictionary::BaseType base) const override { return base == base_; }

 private:
  ZEKUnicodeString name_;
  ZEKParmDictionary::BaseType base_;
};

class EnumerationType : public Implements<ParmType, ZEKIEnumere> {
 public:
  // The base is StringType although the value of such a parameter is an integer, so a caller has
  // to look for ZEKIEnumere before it reads the value as a string.
  explicit EnumerationType(ZEKListValZEKUnicodeString names)
      : Implements("Enumeration", ZEKParmDictionary::StringType), names_(std::move(names)) {}

  ZEKListValZEKUnicodeString GetValueNames() const override { return names_; }

 private:
  ZEKListValZEKUnicodeString names_;
};

class ParmValue : public Object<ZEKICkeInst> {
 public:
  explicit ParmValue(CORBAAny value) : value_(std::move(value)) {}

  bool AsBoolean() const override { return As<bool>(); }
  int AsInteger() const override { return As<int>(); }
  double AsReal() const override { return As<double>(); }
  ZEKUnicodeString AsString() const override { return As<ZEKUnicodeString>(); }

 private:
  // Nothing is converted: an integer 3 read with AsReal gives 0, not 3.0.
  template <class T>
  T As() const {
    const T* value = std::get_if<T>(&value_);
    return value != nullptr ? *value : T{};
  }

  CORBAAny value_;
};

class Parm : public Object<ZEKICkeParm> {
 public:
  Parm(ZEKParmHeader header, ZEKICkeType_var type, CORBAAny value)
      : header_(std::move(header)), type_(std::move(type)), value_(Make<ParmValue>(std::move(value))) {}

  ZEKUnicodeString Name() const override { return header_.name; }
  // The separator is part of the prefix, so that publisher "Bracket" does not claim
  // "Bracket2\Thickness". For publisher "Bracket\Coating", the name "Bracket\Coating\Thickness"
  // becomes "Thickness".
  ZEKUnicodeString RelativeName(const ZEKIParmPublisher& publisher) const override {
    ZEKUnicodeString prefix = publisher.GetParmPath();
    prefix += kPathSeparator;
    const std::u16string_view name = header_.name.View();
    return name.starts_with(prefix.View()) ? name.substr(prefix.GetLengthInChar()) : name;
  }
  ZEKICkeType_var Type() const override { return type_; }
  ZEKICkeInst_var Value() const override { return value_; }
  bool IsHidden() const override { return header_.hidden; }

 private:
  ZEKParmHeader header_;
  ZEKICkeType_var type_;
  ZEKICkeInst_var value_;
};

class ListParm : public Implements<Parm, ZEKIList> {
 public:
  ListParm(ZEKParmHeader header, ZEKListVal<ZEKICkeParm_var> members)
      : Implements(std::move(header), Make<ParmType>("List", ZEKParmDictionary::ListType), CORBAAny()),
        members_(std::move(members)) {}

  int Size() const override { return members_.Size(); }
  // Positions 1 to Size() are valid; 0 and Size() + 1 both give an empty handle.
  ZEKICkeParm_var GetItem(int position) const override {
    return position >= 1 && position <= Size() ? members_[position] : nullptr;
  }

 private:
  ZEKListVal<ZEKICkeParm_var> members_;
};

}  // namespace

ZEKICkeParm_var MakeBooleanParm(ZEKParmHeader header, bool value) {
  return Make<Parm>(std::move(header), Make<ParmType>("Boolean", ZEKParmDictionary::BooleanType), value);
}

ZEKICkeParm_var MakeIntegerParm(ZEKParmHeader header, int value) {
  return Make<Parm>(std::move(header), Make<ParmType>("Integer", ZEKParmDictionary::IntegerType), value);
}

// The magnitude serves as the name of the type, while the base remains RealType.
ZEKICkeParm_var MakeRealParm(ZEKParmHeader header, double value, ZEKUnicodeString magnitude) {
  return Make<Parm>(std::move(header), Make<ParmType>(std::move(magnitude), ZEKParmDictionary::RealType), value);
}

ZEKICkeParm_var MakeStringParm(ZEKParmHeader header, ZEKUnicodeString value) {
  return Make<Parm>(std::move(header), Make<ParmType>("String", ZEKParmDictionary::StringType), std::move(value));
}

// The position is stored as an integer, exactly as given. With names "Matt" and "Gloss" and
// position 2, AsInteger gives 2 and AsString is empty; the text "Gloss" comes from GetValueNames.
ZEKICkeParm_var MakeEnumParm(ZEKParmHeader header, ZEKListValZEKUnicodeString names, int position) {
  return Make<Parm>(std::move(header), Make<EnumerationType>(std::move(names)), position);
}

ZEKICkeParm_var MakeListParm(ZEKParmHeader header, ZEKListVal<ZEKICkeParm_var> members) {
  return Make<ListParm>(std::move(header), std::move(members));
}
