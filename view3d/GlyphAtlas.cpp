/*
 * Measures the alphabet, packs it into one square picture and turns strings into textured quads.
 * BuildGlyphAtlas starts with PlanGlyphAtlas, which tries MeasureGlyphs and LayoutGlyphs until a
 * size and scale fit, then has the font paint at the planned positions and stores normalised
 * rectangles. Measuring and laying out text read only those rectangles and the atlas's size,
 * spacing and scale, so they still work once the coverage is dropped. Each rectangle includes the
 * spacing on both sides, which the text functions take off again for the advance.
 */
#include "view3d/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace vtr {

namespace {

// Shrink steps tried when even the largest texture is too small; 0.9^64 is far below any useful
// font size.
constexpr int kMaxShrinkSteps = 64;

float GlyphPixelWidth(const GlyphAtlas& atlas, const GlyphRect& r)
{
    // Dividing by the scale undoes the shrinking of the font: 20 atlas pixels at scale 0.5 are
    // drawn 40 pixels wide.
    return (r.right - r.left) * static_cast<float>(atlas.width) / atlas.textScale;
}

float GlyphPixelHeight(const GlyphAtlas& atlas, const GlyphRect& r)
{
    return (r.bottom - r.top) * static_cast<float>(atlas.height) / atlas.textScale;
}

}  // namespace

const GlyphRect* GlyphAtlas::Find(char c) const
{
    // The cast turns bytes above 127 into 128..255 where char is signed, so they fail the upper
    // bound on every platform.
    const int code = static_cast<unsigned char>(c);
    if (code < kGlyphFirstChar || code > kGlyphLastChar)
        return nullptr;
    return &glyphs[static_cast<std::size_t>(code - kGlyphFirstChar)];
}

GlyphMetrics MeasureGlyphs(const GlyphFontSource& font, float textScale)
{
    GlyphMetrics metrics;
    metrics.lineHeight = font.measure(textScale, "x").second;
    for (int i = 0; i < kGlyphCount; ++i) {
        const std::string text(1, static_cast<char>(kGlyphFirstChar + i));
        metrics.extents[static_cast<std::size_t>(i)] = font.measure(textScale, text);
    }
    return metrics;
}

int GlyphSpacing(int lineHeight)
{
    // A height of 16 gives 4.8, so 5 pixels; a negative height counts as 0.
    return static_cast<int>(std::ceil(0.3 * std::max(lineHeight, 0)));
}

std::optional<GlyphPositions> LayoutGlyphs(const GlyphMetrics& metrics, int width, int height)
{
    // The sums are 64-bit so that huge extents cannot overflow before they are compared with the
    // size.
    const long long spacing = GlyphSpacing(metrics.lineHeight);
    long long x = spacing;
    long long y = 0;
    GlyphPositions positions;
    positions.reserve(kGlyphCount);
    for (const GlyphExtent& extent : metrics.extents) {
        const long long w = extent.first;
        const long long h = extent.second;
        if (w < 0 || h < 0)
            return std::nullopt;
        // The step down is the height of the glyph that wraps, so rows stay apart when the extents
        // share one height. The second width test catches a glyph too wide even for an empty row.
        if (x + w + spacing > width) {
            x = spacing;
            y += h + 1;
            if (x + w + spacing > width)
                return std::nullopt;
        }
        if (y + h > height)
            return std::nullopt;
        positions.emplace_back(static_cast<int>(x), static_cast<int>(y));
        // Leaves room for this glyph's right spacing and the next one's left: with spacing 5 and
        // width 10, x goes from 5 to 25, and the rectangles 0..20 and 20.. touch without
        // overlapping.
        x += w + 2 * spacing;
    }
    return positions;
}

std::optional<GlyphAtlasPlan> PlanGlyphAtlas(const GlyphFontSource& font, int maxTextureSize)
{
    if (maxTextureSize < 1 || !font.measure)
        return std::nullopt;
    // One measurement serves every doubling, since only the picture grows while the scale stays 1.
    GlyphMetrics metrics = MeasureGlyphs(font, 1.0f);
    int wanted = kGlyphAtlasStartSize;
    while (wanted <= maxTextureSize) {
        if (auto positions = LayoutGlyphs(metrics, wanted, wanted))
            return GlyphAtlasPlan{wanted, 1.0f, metrics, std::move(*positions)};
        wanted *= 2;
    }
    // Too big for the largest texture: shrink the font to the largest side, then further until
    // the alphabet fits.
    float scale = static_cast<float>(maxTextureSize) / static_cast<float>(wanted);
    // With a largest side of 1024 and an alphabet that does not fit it, wanted ends at 2048 and
    // the scales tried are 0.5, 0.45, 0.405 and so on. The font is measured anew at each one.
    for (int step = 0; step < kMaxShrinkSteps; ++step) {
        metrics = MeasureGlyphs(font, scale);
        if (auto positions = LayoutGlyphs(metrics, maxTextureSize, maxTextureSize))
            return GlyphAtlasPlan{maxTextureSize, scale, metrics, std::move(*positions)};
        scale *= 0.9f;
    }
    return std::nullopt;
}

std::optional<GlyphAtlas> BuildGlyphAtlas(const GlyphFontSource& font, int maxTextureSize)
{
    if (!font.paint)
        return std::nullopt;
    const std::optional<GlyphAtlasPlan> plan = PlanGlyphAtlas(font, maxTextureSize);
    if (!plan)
        return std::nullopt;

    GlyphAtlas atlas;
    atlas.width = plan->size;
    atlas.height = plan->size;
    atlas.textScale = plan->textScale;
    atlas.spacing = GlyphSpacing(plan->metrics.lineHeight);
    atlas.coverage = font.paint(plan->textScale, atlas.width, atlas.height, plan->positions);
    // Compares the picture's size with width and height, so both must be set first.
    if (!atlas.HasCoverage())
        return std::nullopt;

    const float w = static_cast<float>(atlas.width);
    const float h = static_cast<float>(atlas.height);
    for (std::size_t i = 0; i < atlas.glyphs.size(); ++i) {
        const auto [x, y] = plan->positions[i];
        const auto [gw, gh] = plan->metrics.extents[i];
        // Only the sides are widened. Positions start at x = spacing, so the left edge is never
        // negative.
        atlas.glyphs[i] = GlyphRect{static_cast<float>(x - atlas.spacing) / w, static_cast<float>(y) / h,
                                    static_cast<float>(x + gw + atlas.spacing) / w,
                                    static_cast<float>(y + gh) / h};
    }
    return atlas;
}

float MeasureGlyphText(const GlyphAtlas& atlas, std::string_view text)
{
    float width = 0.0f;
    for (char c : text) {
        if (c == '\n')
            break;
        const GlyphRect* glyph = atlas.Find(c);
        if (glyph == nullptr || c == ' ')
            continue;
        width += GlyphPixelWidth(atlas, *glyph) - 2.0f * static_cast<float>(atlas.spacing);
    }
    return width;
}

float GlyphLineHeight(const GlyphAtlas& atlas)
{
    // Glyph 0 is the blank, whose rectangle has a height although it is never drawn.
    return GlyphPixelHeight(atlas, atlas.glyphs[0]);
}

std::vector<GlyphQuad> LayoutGlyphText(const GlyphAtlas& atlas, float x, float y, std::string_view text,
                                       unsigned flags, int targetWidth, int targetHeight)
{
    std::vector<GlyphQuad> quads;
    if (atlas.Empty())
        return quads;
    if ((flags & kTextCentreX) != 0)
        x = (static_cast<float>(targetWidth) - MeasureGlyphText(atlas, text)) / 2.0f;
    if ((flags & kTextCentreY) != 0)
        y = (static_cast<float>(targetHeight) - GlyphLineHeight(atlas)) / 2.0f;

    const float spacing = static_cast<float>(atlas.spacing);
    // Moves the quad left so that the glyph itself, not its spacing, starts at x. startX is taken
    // after this, so later lines align with the first.
    x -= spacing;
    const float startX = x;
    quads.reserve(text.size());
    for (char c : text) {
        if (c == '\n') {
            x = startX;
            y += GlyphLineHeight(atlas);
            continue;
        }
        const GlyphRect* glyph = atlas.Find(c);
        if (glyph == nullptr)
            continue;
        const float w = GlyphPixelWidth(atlas, *glyph);
        const float h = GlyphPixelHeight(atlas, *glyph);
        if (c != ' ')
            quads.push_back(GlyphQuad{x, y, x + w, y + h, *glyph});
        // Neighbouring quads overlap by both spacings: at scale 1, spacing 5 and glyph width 10, a
        // quad 95..115 is followed by one at 105.
        x += w - 2.0f * spacing;
    }
    return quads;
}

}  // namespace vtr
