// A binary stream in memory. Numbers are little-endian.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "platform/foundation/export.h"
#include "platform/foundation/result.h"

/// Writes go to the end; reads start at the current position and move it. A read that would pass the end answers
/// E_FAIL and leaves its output and the position as they were.
class ZEK_PLATFORM_API ZEKStreamer {
 public:
  ZEKStreamer() = default;
  explicit ZEKStreamer(std::string bytes) : bytes_(std::move(bytes)) {}

  /// Everything in the stream; valid until the next write, like the views that the reads give.
  std::string_view GetData() const { return bytes_; }
  std::size_t GetCurrentPosition() const { return position_; }
  std::size_t GetRemainingLength() const { return bytes_.size() - position_; }
  /// E_FAIL for a position before the start or past the end.
  HRESULT SetCurrentPosition(long long position);

  /// 32 bits.
  void WriteInt(int value);
  /// 64 bits, IEEE 754.
  void WriteDouble(double value);
  /// The bytes alone, without their length.
  void WriteChar(const char* bytes, std::size_t length) { bytes_.append(bytes, length); }
  /// The length as an integer, then the bytes.
  void WriteString(std::string_view text);
  void WriteClassName(std::string_view name) { WriteString(name); }

  HRESULT ReadInt(int& value);
  HRESULT ReadDouble(double& value);
  HRESULT ReadChar(std::size_t length, std::string_view& bytes);
  HRESULT ReadString(std::string_view& text);
  HRESULT ReadClassName(std::string_view& name) { return ReadString(name); }

 private:
  std::string bytes_;
  std::size_t position_ = 0;
};
