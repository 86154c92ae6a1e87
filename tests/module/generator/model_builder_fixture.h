#pragma once

#include "module/generator/model_builder.h"
#include "suite/exact/exact_model.h"
#include "tests/support/testing.h"

/// A value extractor and one exact set whose objects go by their names.
class ModelBuilder : public testing::Test {
 protected:
  using Texts = ZEKListValZEKUnicodeString;

  void Build(exact::Set description) {
    set_ = exact::Build(std::move(description));
    ASSERT_TRUE(set_);
  }
  /// The set keeps it alive.
  ZEKBaseUnknown* The(const char* name) const { return exact::Find(set_, name); }
  ZEKRawCollPV Exported(std::initializer_list<const char*> names) const {
    ZEKRawCollPV collection;
    for (const char* name : names) collection.Append(The(name));
    return collection;
  }
  /// A new object, kept to the end of the test.
  template <class Class, class... Arguments>
  ZEKBaseUnknown* A(Arguments... arguments) {
    return doubles_.emplace_back(Make<Class>(arguments...));
  }

  ZEKANXLightModelBuilderBase builder_;
  ZEKBaseUnknown_var set_;

 private:
  std::vector<ZEKBaseUnknown_var> doubles_;
};
