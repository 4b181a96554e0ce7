#pragma once
// Colours. The tables store Windows COLORREF values, 0x00BBGGRR; RgbFromColorRef is the one
// place where they are taken apart.

#include <cstdint>

namespace vtr {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

constexpr Rgb RgbFromColorRef(std::uint32_t colorRef)
{
    return Rgb{static_cast<std::uint8_t>(colorRef & 0xFFu),
               static_cast<std::uint8_t>((colorRef >> 8) & 0xFFu),
               static_cast<std::uint8_t>((colorRef >> 16) & 0xFFu)};
}

constexpr std::uint32_t ColorRefFromRgb(Rgb c)
{
    return std::uint32_t{c.r} | (std::uint32_t{c.g} << 8) | (std::uint32_t{c.b} << 16);
}

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};

}  // namespace vtr
