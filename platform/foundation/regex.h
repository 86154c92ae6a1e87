#pragma once

#include <memory>
#include <string_view>

#include "platform/foundation/export.h"
#include "platform/foundation/result.h"

/// A regular expression over UTF-8, in the Perl dialect without back references and look-around. Matching takes
/// linear time and bounded stack.
class ZEK_PLATFORM_API ZEKVltRegex {
 public:
  ZEKVltRegex();
  ~ZEKVltRegex();

  /// E_FAIL, and the expression stays as it was, when the pattern is not valid.
  HRESULT Compile(std::string_view pattern);
  /// Whether the whole text matches; false until a pattern has compiled.
  bool Matches(std::string_view text) const;

 private:
  struct Program;
  std::unique_ptr<Program> program_;
};
