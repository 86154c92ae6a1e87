// Checks that log when they fail and never stop the process.
//
//   ZEK_ASSERTIONS_OF(ZEKANXLightUtil)                   // once per source file: the class its reports name
//   ZEK_REQUIRE_HANDLE(light);                           // reports, then returns E_UNEXPECTED
//   if (!ZEK_CHECK_SUCCESS(list->Item(i, out))) continue;  // reports, and answers whether the check held
#pragma once

#include "platform/foundation/export.h"
#include "platform/foundation/result.h"

/// Logs ">> ASSERTION FAILED first: second [File: source:line].<<".
ZEK_PLATFORM_API void ZEKReportAssertion(const char* first, const char* second, const char* source, int line);

inline bool ZEKCheckAssertion(bool holds, const char* first, const char* second, const char* source, int line) {
  if (!holds) [[unlikely]] {
    ZEKReportAssertion(first, second, source, line);
  }
  return holds;
}

#define ZEK_ASSERTIONS_OF(Class) [[maybe_unused]] static constexpr const char* kAssertionSource = #Class;

#define ZEK_ASSERTION_(condition, first, second) \
  ZEKCheckAssertion(static_cast<bool>(condition), first, second, kAssertionSource, __LINE__)

#define ZEK_CHECK(condition) ZEK_ASSERTION_(condition, "BOOL IS FALSE", "")
#define ZEK_CHECK_SUCCESS(result) ZEK_CHECK(SUCCEEDED(result))
#define ZEK_CHECK_POINTER(pointer) ZEK_ASSERTION_(pointer, "ON POINTER ", "")
#define ZEK_CHECK_HANDLE(handle) ZEK_ASSERTION_(handle, "ON POINTER ", "NULL handler")

/// Reports a free text, such as "ANX Abend".
#define ZEK_REPORT(text) ZEKReportAssertion("", text, kAssertionSource, __LINE__)

#define ZEK_REQUIRE_(check)            \
  do {                                 \
    if (!(check)) return E_UNEXPECTED; \
  } while (false)

#define ZEK_REQUIRE(condition) ZEK_REQUIRE_(ZEK_CHECK(condition))
#define ZEK_REQUIRE_SUCCESS(result) ZEK_REQUIRE_(ZEK_CHECK_SUCCESS(result))
#define ZEK_REQUIRE_POINTER(pointer) ZEK_REQUIRE_(ZEK_CHECK_POINTER(pointer))
#define ZEK_REQUIRE_HANDLE(handle) ZEK_REQUIRE_(ZEK_CHECK_HANDLE(handle))

/// Passes a failure on without a report of its own.
#define ZEK_RETURN_IF_FAILED(call)                                                \
  do {                                                                            \
    if (const HRESULT zek_result = (call); FAILED(zek_result)) return zek_result; \
  } while (false)
