#pragma once
// Pixel-by-pixel comparison of two pictures, for the tests that draw one picture two ways.

#include <wx/image.h>

#include <ostream>
#include <string>

namespace vtr::testing {

struct PixelDiff {
    int differing = 0;      // pixels whose colour differs; -1 when the sizes differ
    int firstX = -1;
    int firstY = -1;

    bool Same() const { return differing == 0; }
};

inline PixelDiff ComparePixels(const wxImage& a, const wxImage& b)
{
    PixelDiff diff;
    if (a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight()) {
        diff.differing = -1;
        return diff;
    }
    const unsigned char* pa = a.GetData();
    const unsigned char* pb = b.GetData();
    const int w = a.GetWidth();
    for (int i = 0; i < w * a.GetHeight(); ++i) {
        if (pa[3 * i] != pb[3 * i] || pa[3 * i + 1] != pb[3 * i + 1] || pa[3 * i + 2] != pb[3 * i + 2]) {
            if (diff.differing++ == 0) {
                diff.firstX = i % w;
                diff.firstY = i / w;
            }
        }
    }
    return diff;
}

inline std::ostream& operator<<(std::ostream& out, const PixelDiff& d)
{
    if (d.differing < 0)
        return out << "pictures of different sizes";
    return out << d.differing << " differing pixels, the first at (" << d.firstX << ", " << d.firstY << ")";
}

}  // namespace vtr::testing
