#pragma once
// Plain pictures exchanged with the relief renderer: 8 bits per channel, row 0 at the top, rows
// packed without padding. No GL here: the windowing layer loads the reticle into an RgbaImage and
// tests read frames back as RgbImage.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vtr {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // R, G, B, A

    bool Valid() const
    {
        return width > 0 && height > 0 &&
               pixels.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    }
};

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // R, G, B

    bool Valid() const
    {
        return width > 0 && height > 0 &&
               pixels.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3;
    }
    // The pixel at (x, y) as 0xRRGGBB; the caller keeps x and y inside the picture.
    std::uint32_t At(int x, int y) const
    {
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                               static_cast<std::size_t>(x)) * 3;
        return (std::uint32_t{pixels[i]} << 16) | (std::uint32_t{pixels[i + 1]} << 8) | pixels[i + 2];
    }
};

}  // namespace vtr
