// Wide-character texts that cross an interface through a `wchar_t**`. The receiver owns them. Annotation interfaces
// hand out arrays (`WideText`, `GiveText`); the light kernel and the standards of a set hand out blocks of the C
// runtime (`KernelText`, `GiveKernelText`).
#pragma once

#include <cstdlib>

#include "platform/foundation/result.h"
#include "platform/foundation/unicode_string.h"

/// Receives a text and frees it.
template <void (*Free)(wchar_t*)>
class ReceivedText {
 public:
  ReceivedText() = default;
  ReceivedText(const ReceivedText&) = delete;
  ReceivedText& operator=(const ReceivedText&) = delete;
  ~ReceivedText() { Free(text_); }

  wchar_t** Out() {
    Free(text_);
    text_ = nullptr;
    return &text_;
  }
  /// Whether a text came, possibly an empty one.
  explicit operator bool() const { return text_ != nullptr; }
  /// A copy; empty when no text came.
  ZEKUnicodeString Text() const { return ZEKUnicodeString(text_); }

 private:
  wchar_t* text_ = nullptr;
};

inline void DeleteWideArray(wchar_t* text) { delete[] text; }
inline void FreeWideBlock(wchar_t* text) { std::free(text); }

using WideText = ReceivedText<DeleteWideArray>;
using KernelText = ReceivedText<FreeWideBlock>;

/// Hands out a copy that the caller deletes as an array; answers `on_null` when there is no output.
inline HRESULT GiveText(const ZEKUnicodeString& text, wchar_t** output, HRESULT on_null = E_FAIL) {
  if (output == nullptr) return on_null;
  *output = new wchar_t[text.GetLengthInChar() + 1];
  text.ConvertToWChar(*output);
  return S_OK;
}

/// Hands out a copy that the caller frees with `free`; E_FAIL when there is no output or no memory.
inline HRESULT GiveKernelText(const ZEKUnicodeString& text, wchar_t** output) {
  if (output == nullptr) return E_FAIL;
  *output = static_cast<wchar_t*>(std::malloc((text.GetLengthInChar() + 1) * sizeof(wchar_t)));
  if (*output == nullptr) return E_FAIL;
  text.ConvertToWChar(*output);
  return S_OK;
}
