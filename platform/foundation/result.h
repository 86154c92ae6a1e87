// The result codes that cross every interface. Test them for success or failure: success is not always S_OK.
#pragma once

#include <cstdint>

using HRESULT = std::int32_t;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001U);
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002U);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005U);
inline constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFFU);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057U);
inline constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000EU);

constexpr bool SUCCEEDED(HRESULT result) { return result >= 0; }
constexpr bool FAILED(HRESULT result) { return result < 0; }

/// A flag as the interfaces pass it: 0 is false, anything else true.
using ZEKBoolean = unsigned char;

/// Writes `value` to `output` and answers S_OK; answers `on_null` when there is no output.
template <class Value, class Output>
constexpr HRESULT Give(const Value& value, Output* output, HRESULT on_null = E_INVALIDARG) {
  if (output == nullptr) return on_null;
  *output = static_cast<Output>(value);
  return S_OK;
}
