#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

/// The 16-byte identifier of an interface or a class. A value-initialised one is the null identifier.
struct IID {
  std::uint32_t Data1 = 0;
  std::uint16_t Data2 = 0;
  std::uint16_t Data3 = 0;
  std::array<std::uint8_t, 8> Data4{};

  /// From "{75C87788-2A96-439D-A4AA-EECCC9FBF036}".
  static constexpr IID Parse(std::string_view text) {
    std::uint64_t halves[2] = {};
    int digits = 0;
    for (const char c : text) {
      if (c == '{' || c == '}' || c == '-') continue;
      std::uint64_t& half = halves[digits++ / 16];
      half = half << 4 | static_cast<std::uint64_t>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
    }
    return FromHalves(halves[0], halves[1]);
  }

  /// The identifier that the stand-in gives a name that has no published one.
  static constexpr IID FromName(std::string_view name) {
    std::uint64_t high = 0xCBF29CE484222325;
    std::uint64_t low = 0x6C62272E07BB0142;
    for (const char c : name) {
      high = (high ^ static_cast<unsigned char>(c)) * 0x100000001B3;
      low = std::rotl(low ^ high, 29) * 0x9E3779B97F4A7C15;
    }
    return FromHalves(high, low);
  }

  /// The published identifier when there is one, else the one made from the name.
  static constexpr IID Of(std::string_view name, std::string_view published = {}) {
    return published.empty() ? FromName(name) : Parse(published);
  }

  friend constexpr bool operator==(const IID& a, const IID& b) {
    return a.Data1 == b.Data1 && a.Data2 == b.Data2 && a.Data3 == b.Data3 &&
           std::bit_cast<std::uint64_t>(a.Data4) == std::bit_cast<std::uint64_t>(b.Data4);
  }

 private:
  static constexpr IID FromHalves(std::uint64_t high, std::uint64_t low) {
    IID iid{static_cast<std::uint32_t>(high >> 32), static_cast<std::uint16_t>(high >> 16),
            static_cast<std::uint16_t>(high)};
    for (std::size_t i = 0; i < iid.Data4.size(); ++i) iid.Data4[i] = static_cast<std::uint8_t>(low >> (56 - 8 * i));
    return iid;
  }
};
