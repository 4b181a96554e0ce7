#pragma once
// The glyph atlas of the texture font: the printable characters 32..126 of one font painted into
// one power-of-two coverage picture, with each glyph's rectangle in it. How the alphabet is laid
// out, how the atlas grows, and where a string's glyph quads go are plain functions here, so that
// they are tested without a display; the font itself is measured and painted by the windowing
// layer through GlyphFontSource, whose callbacks use standard types only.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace vtr {

inline constexpr int kGlyphFirstChar = 32;
inline constexpr int kGlyphLastChar = 126;
inline constexpr int kGlyphCount = kGlyphLastChar - kGlyphFirstChar + 1;
inline constexpr int kGlyphAtlasStartSize = 128;

// Drawing flags of the texture font.
inline constexpr unsigned kTextCentreX = 1;
inline constexpr unsigned kTextCentreY = 2;
inline constexpr unsigned kTextFiltered = 8;

// Texture coordinates in 0..1 of one glyph, its spacing on either side included.
struct GlyphRect { float left = 0, top = 0, right = 0, bottom = 0; };

struct GlyphAtlas {
    int width = 0;               // pixels, a power of two
    int height = 0;
    int spacing = 0;             // pixels left and right of every glyph
    float textScale = 1.0f;      // below 1 when the font had to be shrunk to fit the largest texture
    std::vector<std::uint8_t> coverage;  // width x height, row 0 at the top; 255 = fully covered
    std::array<GlyphRect, kGlyphCount> glyphs{};

    bool Empty() const { return width <= 0 || height <= 0; }
    // Whether the coverage picture is there, of the atlas's size (a renderer drops it once uploaded).
    bool HasCoverage() const
    {
        return !Empty() && coverage.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    }
    // The glyph of a character, or nullptr outside 32..126.
    const GlyphRect* Find(char c) const;
};

// Size in pixels of a string in the font: (width, height).
using GlyphExtent = std::pair<int, int>;
// Top-left pixel where each character 32..126 is written, in character order.
using GlyphPositions = std::vector<std::pair<int, int>>;

// The font to put into an atlas, measured and painted at a text scale (1 = its nominal size).
struct GlyphFontSource {
    std::function<GlyphExtent(float textScale, std::string_view text)> measure;
    // Paints characters 32..126 white on black at `positions` into a width x height picture and
    // returns its coverage, row 0 at the top.
    std::function<std::vector<std::uint8_t>(float textScale, int width, int height,
                                            const GlyphPositions& positions)>
        paint;
};

// Extents of the alphabet at one text scale.
struct GlyphMetrics {
    int lineHeight = 0;  // height of the text "x": the spacing is derived from it
    std::array<GlyphExtent, kGlyphCount> extents{};
};

GlyphMetrics MeasureGlyphs(const GlyphFontSource& font, float textScale);

// Pixels left and right of every glyph: ceiling of 0.3 x the height of "x".
int GlyphSpacing(int lineHeight);

// Where each character goes in a width x height atlas, rows filled left to right, a new row one
// pixel below the previous; nothing when the alphabet does not fit (a glyph too wide for any row
// counts as not fitting, so nothing is ever written outside the picture).
std::optional<GlyphPositions> LayoutGlyphs(const GlyphMetrics& metrics, int width, int height);

// The atlas size and text scale for a font: 128 x 128, doubled until the alphabet fits; when that
// exceeds the largest texture side, the largest side with the font shrunk until it fits.
struct GlyphAtlasPlan {
    int size = 0;
    float textScale = 1.0f;
    GlyphMetrics metrics;
    GlyphPositions positions;
};
std::optional<GlyphAtlasPlan> PlanGlyphAtlas(const GlyphFontSource& font, int maxTextureSize);

// Plans, paints and describes the atlas; nothing when the font cannot be made to fit or the
// painter returns a picture of the wrong size.
std::optional<GlyphAtlas> BuildGlyphAtlas(const GlyphFontSource& font, int maxTextureSize);

// One glyph quad of a string, in target pixels (x right, y down; pixel i spans i..i+1), with its
// texture rectangle.
struct GlyphQuad {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    GlyphRect uv;
};

// Width that centring gives a string: its glyph advances up to the first line feed, characters
// outside 32..126 and blanks not counted.
float MeasureGlyphText(const GlyphAtlas& atlas, std::string_view text);
// Height of one line: the height of the first glyph's rectangle, in pixels of the text.
float GlyphLineHeight(const GlyphAtlas& atlas);

// The quads of a string drawn at (x, y) on a target of the given size. Flag kTextCentreX puts
// the text in the middle horizontally, kTextCentreY vertically. A line feed goes back to the
// start and one line down; characters outside 32..126 draw nothing and take no room; a blank
// takes its room but draws nothing.
std::vector<GlyphQuad> LayoutGlyphText(const GlyphAtlas& atlas, float x, float y, std::string_view text,
                                       unsigned flags, int targetWidth, int targetHeight);

}  // namespace vtr
