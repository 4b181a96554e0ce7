#pragma once
// WxGlyphAtlas: the wx painter of the 3D view's glyph atlas, the font: a face asked for by name
// (mapped to an installed face like every drawing's fonts) at a height in points, as a Windows
// screen at 96 dots per inch would size it. The glyph atlas itself is laid out by the 3D layer;
// this class supplies the two font callbacks it needs (measure a text, paint the alphabet), in
// standard types so that the layers above wire them together:
//   WxGlyphAtlas font("Arial", 16, 0);
//   GlyphFontSource source{[&](float s, std::string_view t) { return font.Measure(s, t); },
//                          [&](float s, int w, int h, const GlyphPositions& p) {
//                              return font.Paint(s, w, h, p); }};

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <wx/font.h>

namespace vtr {

class WxGlyphAtlas {
public:
    static constexpr unsigned kBold = 1;
    static constexpr unsigned kItalic = 2;

    // flags: kBold, kItalic.
    WxGlyphAtlas(std::string face, int points, unsigned flags);

    // Width and height in pixels of a code page 1252 text, the font scaled by textScale.
    std::pair<int, int> Measure(float textScale, std::string_view text);

    // Characters 32..126, one at each position (top-left pixel, character order), white on black
    // in a width x height picture; returns its coverage (the blue channel), row 0 at the top.
    // Positions beyond the alphabet are ignored.
    std::vector<std::uint8_t> Paint(float textScale, int width, int height,
                                    const std::vector<std::pair<int, int>>& positions);

    // Pixel height of the font's em at a text scale: points at 96 dots per inch, rounded.
    int EmPixels(float textScale) const;

private:
    const wxFont& FontAt(float textScale);

    std::string m_face;
    int m_points;
    unsigned m_flags;
    std::map<int, wxFont> m_fonts;  // by em pixels
};

}  // namespace vtr
