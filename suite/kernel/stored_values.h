// The forms in which light objects keep their values, and how they hand them out.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "interfaces/light_object.h"
#include "platform/math/geometry.h"
#include "platform/object/object.h"
#include "platform/visu/rep.h"

/// A representation that stays the Base64 text of its document until it is first asked for.
class StoredRep {
 public:
  StoredRep() = default;
  explicit StoredRep(std::string_view base64) : base64_(base64) {}
  explicit StoredRep(Ref<ZEKRep> rep) : rep_(std::move(rep)) {}

  /// Not counted; null when there is none. A text that holds no representation is reported once.
  ZEKRep* Get();

 private:
  std::string base64_;
  Ref<ZEKRep> rep_;
};

/// An image, kept as the Base64 text of its document.
class StoredImage {
 public:
  StoredImage() = default;
  explicit StoredImage(std::string_view base64) : base64_(base64) {}

  /// E_FAIL, the output untouched, when there is none or the text is not Base64.
  HRESULT Get(_SEQUENCE_octet& image) const;

 private:
  std::string base64_;
};

/// Objects that a light object refers to and does not keep alive. Those that have ended are passed over.
class Links {
 public:
  /// E_INVALIDARG for null.
  HRESULT Add(IUnknown* object);

  /// The identities, valid until the next call.
  const ZEKLightCollection* Collection();
  HRESULT Give(const ZEKLightCollection** output) { return ::Give(Collection(), output); }
  HRESULT AppendTo(ZEKListValZEKBaseUnknown_var& output) const;

 private:
  std::vector<Weak<>> objects_;
  ZEKLightCollection alive_;
};

/// Geometric paths, each at an address that lasts as long as the list.
class StoredPaths {
 public:
  /// Takes over a path made with `new`; E_INVALIDARG for null.
  HRESULT Adopt(ZEKRawCollint* path);
  void Add(ZEKRawCollint path) { paths_.push_back(std::make_unique<ZEKRawCollint>(std::move(path))); }
  HRESULT AppendTo(ZEKRawCollPV& output) const;

 private:
  std::vector<std::unique_ptr<ZEKRawCollint>> paths_;
};

/// Hands out a copy that the caller deletes.
HRESULT GiveIds(const ZEKRawCollint& ids, ZEKRawCollint** output);
/// Leaves the output alone for the id 0, which names nothing.
HRESULT GiveId(int id, int* output);
/// Leaves the handle alone when the link leads to nothing.
HRESULT GiveLinked(const Weak<>& link, ZEKBaseUnknown_var& output);
HRESULT GiveTriple(const ZEKMathPoint& triple, double* x, double* y, double* z);

/// The body of a setter that cannot fail.
template <class Field>
HRESULT Keep(Field& field, std::type_identity_t<Field> value) {
  field = std::move(value);
  return S_OK;
}

/// E_INVALIDARG for null.
ZEK_SUITE_API HRESULT KeepText(ZEKUnicodeString& field, const wchar_t* text);

/// Points the output's entries, which it replaces, at the records.
template <class Record>
HRESULT GiveRecords(const std::vector<Record>& records, ZEKVltBaseVector<Record>& output) {
  output.clear();
  for (const Record& record : records) output.push_back(&record);
  return S_OK;
}
