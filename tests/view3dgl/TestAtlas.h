#pragma once
// The font atlas the 3D view uses ("Arial", 16 points), made once through wx for all tests.

#include "platform/WxGlyphAtlas.h"
#include "view3d/GlyphAtlas.h"

namespace vtr::testing {

inline GlyphFontSource SourceOf(WxGlyphAtlas& font)
{
    return GlyphFontSource{
        [&font](float scale, std::string_view text) { return font.Measure(scale, text); },
        [&font](float scale, int w, int h, const GlyphPositions& positions) { return font.Paint(scale, w, h, positions); }};
}

inline const GlyphAtlas& Arial16Atlas()
{
    static const GlyphAtlas atlas = [] {
        WxGlyphAtlas font("Arial", 16, 0);
        return BuildGlyphAtlas(SourceOf(font), 16384).value_or(GlyphAtlas{});
    }();
    return atlas;
}

}  // namespace vtr::testing
