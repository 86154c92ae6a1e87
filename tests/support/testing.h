// What every test includes: GoogleTest, readable values, and scoped changes to the process.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

#include "platform/foundation/unicode_string.h"
#include "platform/math/geometry.h"
#include "platform/object/dictionary.h"
#include "tests/support/log_capture.h"

inline void PrintTo(const ZEKUnicodeString& text, std::ostream* out) { *out << '"' << text.ToUtf8() << '"'; }
inline void PrintTo(const ZEKMathPoint& p, std::ostream* out) { *out << '(' << p.x << ' ' << p.y << ' ' << p.z << ')'; }
inline void PrintTo(const ZEKMathVector& v, std::ostream* out) { PrintTo(ZEKMathPoint{} + v, out); }

/// Sets an environment variable, or unsets it for a null value, while it lives.
class ScopedEnv {
 public:
  explicit ScopedEnv(const char* name, const char* value = "1") : name_(name) {
    if (const char* before = std::getenv(name)) before_ = before;
    Set(value);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;
  ~ScopedEnv() { Set(before_ ? before_->c_str() : nullptr); }

 private:
  void Set(const char* value) const { value != nullptr ? setenv(name_, value, 1) : unsetenv(name_); }

  const char* name_;
  std::optional<std::string> before_;
};

/// Puts another creator behind a component's name while it lives; null makes the component unavailable.
class ScopedComponent {
 public:
  ScopedComponent(std::string_view name, ZEKComponentCreator creator)
      : name_(name), before_(ZEKDictionary::FindCreator(name)) {
    ZEKFillDictionary::RegisterFunctionCreation(name_, creator);
  }
  ScopedComponent(const ScopedComponent&) = delete;
  ScopedComponent& operator=(const ScopedComponent&) = delete;
  ~ScopedComponent() { ZEKFillDictionary::RegisterFunctionCreation(name_, before_); }

 private:
  std::string name_;
  ZEKComponentCreator before_;
};
