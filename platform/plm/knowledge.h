// Knowledge parameters: named, typed values. A name is a path such as "Bracket\Coating\Thickness".
//
//   ZEKICkeParm_var thickness = MakeRealParm({.name = "Thickness"}, 0.02, "Length");
//   ZEKICkeParm_var finish = MakeEnumParm({.name = "Finish", .hidden = true}, {"Matt", "Gloss"}, 2);
#pragma once

#include "platform/object/interface.h"

ZEK_HANDLES(ZEKICkeType, ZEKIEnumere, ZEKICkeInst, ZEKICkeParm, ZEKIList, ZEKIParmPublisher)

/// The types that all others derive from. A magnitude is a sort of real, an enumeration a sort of string.
struct ZEKParmDictionary {
  enum BaseType { BooleanType, IntegerType, RealType, StringType, ListType };
};

class ZEKICkeType : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKICkeType)
  /// "Boolean", "Integer", "String", "List", "Enumeration", or the magnitude of a real.
  virtual ZEKUnicodeString Name() const { return {}; }
  virtual bool IsaSortOf(ZEKParmDictionary::BaseType) const { return false; }
};

/// Answered by the type of an enumeration.
class ZEKIEnumere : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIEnumere)
  /// The integer of a value is a position in this list.
  virtual ZEKListValZEKUnicodeString GetValueNames() const { return {}; }
};

/// A value. Read as another type than its own, it is false, 0 or empty.
class ZEKICkeInst : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKICkeInst)
  virtual bool AsBoolean() const { return false; }
  virtual int AsInteger() const { return 0; }
  virtual double AsReal() const { return 0; }
  virtual ZEKUnicodeString AsString() const { return {}; }
};

/// An object that parameters belong to.
class ZEKIParmPublisher : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIParmPublisher)
  /// What the names of its parameters begin with, without the separator that follows.
  virtual ZEKUnicodeString GetParmPath() const { return {}; }
};

class ZEKICkeParm : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKICkeParm)
  virtual ZEKUnicodeString Name() const { return {}; }
  /// The name below the publisher; the whole name when the parameter is not one of its own.
  virtual ZEKUnicodeString RelativeName(const ZEKIParmPublisher& /*publisher*/) const { return {}; }
  virtual ZEKICkeType_var Type() const { return {}; }
  /// Empty for a parameter that has no value.
  virtual ZEKICkeInst_var Value() const { return {}; }
  virtual bool IsHidden() const { return false; }
};

/// Answered by a list parameter.
class ZEKIList : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIList)
  virtual int Size() const { return 0; }
  /// The position counts from 1; empty outside of the list.
  virtual ZEKICkeParm_var GetItem(int /*position*/) const { return {}; }
};

/// What parameters of every type have.
struct ZEKParmHeader {
  ZEKUnicodeString name;
  bool hidden = false;
};

ZEK_PLATFORM_API ZEKICkeParm_var MakeBooleanParm(ZEKParmHeader header, bool value);
ZEK_PLATFORM_API ZEKICkeParm_var MakeIntegerParm(ZEKParmHeader header, int value);
ZEK_PLATFORM_API ZEKICkeParm_var MakeRealParm(ZEKParmHeader header, double value, ZEKUnicodeString magnitude = "Real");
ZEK_PLATFORM_API ZEKICkeParm_var MakeStringParm(ZEKParmHeader header, ZEKUnicodeString value);
/// The value is a position in `names`, from 1.
ZEK_PLATFORM_API ZEKICkeParm_var MakeEnumParm(ZEKParmHeader header, ZEKListValZEKUnicodeString names, int position);
ZEK_PLATFORM_API ZEKICkeParm_var MakeListParm(ZEKParmHeader header, ZEKListVal<ZEKICkeParm_var> members);
