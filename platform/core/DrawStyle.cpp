#include "platform/core/DrawStyle.h"

#include <cstdlib>
#include <utility>

namespace vtr {

FontSpec PointFont(std::string face, int tenthsOfPoint, int dpi)
{
    // MulDiv(dpi, tenths, 720), rounded half away from zero, as a character height.
    const long long product = static_cast<long long>(dpi) * tenthsOfPoint;
    const long long pixels = (std::llabs(product) + 360) / 720;
    FontSpec font;
    font.face = std::move(face);
    font.height = -static_cast<int>(pixels);
    font.width = 0;
    return font;
}

FontSpec SizedFont(std::string face, int height, int width)
{
    FontSpec font;
    font.face = std::move(face);
    font.height = height;
    font.width = width;
    return font;
}

}  // namespace vtr
