#pragma once
// The pictures of the 3D view in the sample installation, drawn and encoded here without any
// image library:
// - IFilesW/viseur.png: the reticle, dark on an opaque white background (the view keys white
//   out);
// - IFilesW/vantrel3d.bmp: the picture shown while the 3D view is being built.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/Result.h"

namespace vtr::sample {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    bool operator==(const Rgb&) const = default;
};

// An 8-bit RGB picture, rows from the top.
class RgbImage {
public:
    RgbImage(int width, int height, Rgb fill = {});

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Black outside the picture.
    Rgb At(int x, int y) const;
    // Points outside the picture are ignored.
    void Set(int x, int y, Rgb colour);
    // Three bytes R, G, B per pixel, rows from the top.
    const std::vector<std::uint8_t>& Bytes() const { return m_rgb; }

private:
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_rgb;
};

// The checksums of the PNG format: CRC-32 (polynomial 0xEDB88320, as in zip) and Adler-32.
std::uint32_t Crc32(std::string_view bytes);
std::uint32_t Adler32(std::string_view bytes);

// An RGB PNG (colour type 2, 8 bits, no interlace, filter 0 on every row) whose zlib stream holds
// stored deflate blocks of at most 65,535 bytes.
std::string EncodePng(const RgbImage& image);
// A Windows bitmap: 14-byte file header, 40-byte info header, 24 bits per pixel, rows from the
// bottom, each padded to a multiple of 4 bytes.
std::string EncodeBmp(const RgbImage& image);

// Writes text in a built-in 5 x 7 pixel font, each font pixel `scale` x `scale`, the top-left
// corner of the first character at (x, y), one blank column between characters. It holds the
// characters of the pictures' texts: the digits, "D", "V", "aelnrt" and the space; others leave
// a blank.
void DrawText5x7(RgbImage& image, int x, int y, std::string_view text, int scale, Rgb colour);
// The width in pixels that DrawText5x7 covers.
int TextWidth5x7(std::string_view text, int scale);

inline constexpr int kReticleSide = 64;
inline constexpr Rgb kReticleBackground{255, 255, 255};
inline constexpr Rgb kReticleInk{24, 24, 32};
// A ring of radius 20 around the centre with a cross whose arms leave the middle open and a dot
// at the centre; only the two colours above.
RgbImage DrawReticle();

inline constexpr int kSplashWidth = 400;
inline constexpr int kSplashHeight = 200;
// A calm blue gradient, a stylised valley of columns and the title "Vantrel 3D".
RgbImage DrawSplash();

// Writes IFilesW/viseur.png and IFilesW/vantrel3d.bmp under `folder` (IFilesW created when
// missing), each atomically.
Status WritePictures3D(const std::filesystem::path& folder);

}  // namespace vtr::sample
