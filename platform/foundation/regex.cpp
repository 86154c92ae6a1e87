/*
 * Keeps a compiled RE2 expression behind a private struct, so that users of the header do not need
 * RE2.
 */
#include "platform/foundation/regex.h"

#include <re2/re2.h>

struct ZEKVltRegex::Program {
  explicit Program(std::string_view pattern) : expression(pattern, RE2::Quiet) {}
  RE2 expression;
};

ZEKVltRegex::ZEKVltRegex() = default;
// Defined here because the pointer's deleter needs the complete Program.
ZEKVltRegex::~ZEKVltRegex() = default;

HRESULT ZEKVltRegex::Compile(std::string_view pattern) {
  auto program = std::make_unique<Program>(pattern);
  if (!program->expression.ok()) return E_FAIL;
  program_ = std::move(program);
  return S_OK;
}

bool ZEKVltRegex::Matches(std::string_view text) const {
  return program_ && RE2::FullMatch(text, program_->expression);
}
