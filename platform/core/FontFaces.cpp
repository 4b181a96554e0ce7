#include "platform/core/FontFaces.h"

#include <algorithm>
#include <cctype>

namespace vtr {

namespace {

struct FaceEntry {
    std::string_view asked;
    InstalledFace installed;
};

// Liberation Sans has Arial's metrics; DejaVu Sans covers the symbol glyphs and stands for the
// wider faces; the condensed bold DejaVu comes closest to Impact.
constexpr FaceEntry kFaces[] = {
    {"Vantrel-Arial", {"Liberation Sans", false, true}},
    {"Arial", {"Liberation Sans", false, false}},
    {"Impact", {"DejaVu Sans Condensed", true, false}},
    {"Comic Sans MS", {"DejaVu Sans", false, false}},
    {"Verdana", {"DejaVu Sans", false, false}},
    {"MS Shell Dlg", {"DejaVu Sans", false, false}},
    {"MS Sans Serif", {"DejaVu Sans", false, false}},
};

constexpr InstalledFace kDefaultFace{"DejaVu Sans", false, false};

bool EqualNoCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

InstalledFace MapFaceName(std::string_view face)
{
    for (const FaceEntry& entry : kFaces) {
        if (EqualNoCase(entry.asked, face))
            return entry.installed;
    }
    return kDefaultFace;
}

}  // namespace vtr
