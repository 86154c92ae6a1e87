/*
 * Stores numbers byte by byte, lowest first, whatever the byte order of the machine. Writes append
 * to the string without touching the read position, and the checks in ReadChar and
 * SetCurrentPosition keep that position from passing the end.
 */
#include "platform/foundation/streamer.h"

#include <bit>
#include <cstdint>

namespace {

template <class Bits>
void WriteBits(ZEKStreamer& streamer, Bits bits) {
  char bytes[sizeof bits];
  for (std::size_t i = 0; i < sizeof bits; ++i) bytes[i] = static_cast<char>(bits >> (8 * i));
  streamer.WriteChar(bytes, sizeof bytes);
}

template <class Bits, class Value>
HRESULT ReadBits(ZEKStreamer& streamer, Value& value) {
  std::string_view bytes;
  if (FAILED(streamer.ReadChar(sizeof(Bits), bytes))) return E_FAIL;
  Bits bits = 0;
  // Going through unsigned char keeps a byte of 0x80 or more from spreading its sign into the
  // higher bits. The bytes 02 01 00 00 give 2 + 256 = 258.
  for (std::size_t i = 0; i < sizeof bits; ++i) bits |= Bits{static_cast<unsigned char>(bytes[i])} << (8 * i);
  value = std::bit_cast<Value>(bits);
  return S_OK;
}

}  // namespace

HRESULT ZEKStreamer::SetCurrentPosition(long long position) {
  if (position < 0 || static_cast<unsigned long long>(position) > bytes_.size()) return E_FAIL;
  position_ = static_cast<std::size_t>(position);
  return S_OK;
}

void ZEKStreamer::WriteInt(int value) { WriteBits(*this, std::bit_cast<std::uint32_t>(value)); }
void ZEKStreamer::WriteDouble(double value) { WriteBits(*this, std::bit_cast<std::uint64_t>(value)); }

void ZEKStreamer::WriteString(std::string_view text) {
  WriteInt(static_cast<int>(text.size()));
  bytes_ += text;
}

HRESULT ZEKStreamer::ReadInt(int& value) { return ReadBits<std::uint32_t>(*this, value); }
HRESULT ZEKStreamer::ReadDouble(double& value) { return ReadBits<std::uint64_t>(*this, value); }

HRESULT ZEKStreamer::ReadChar(std::size_t length, std::string_view& bytes) {
  // Compared with what is left, not added to the position, so a huge length cannot overflow.
  if (length > GetRemainingLength()) return E_FAIL;
  bytes = {bytes_.data() + position_, length};
  position_ += length;
  return S_OK;
}

HRESULT ZEKStreamer::ReadString(std::string_view& text) {
  const std::size_t start = position_;
  int length = 0;
  // The length may already have been read when the text proves too short, so failure goes back to
  // the start: a length of 10 with 3 bytes behind it moves nothing.
  if (SUCCEEDED(ReadInt(length)) && length >= 0 && SUCCEEDED(ReadChar(length, text))) return S_OK;
  position_ = start;
  return E_FAIL;
}
