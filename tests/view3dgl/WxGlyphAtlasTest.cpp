// The 3D view's font atlas made from the installed face that stands for "Arial", 16 points.
#include "tests/view3dgl/TestAtlas.h"

#include "platform/WxGlyphAtlas.h"
#include "view3d/GlyphAtlas.h"

#include <gtest/gtest.h>

namespace vtr {
namespace {

TEST(WxGlyphAtlas, Arial16TakesTheSmallestAtlasThatHoldsTheAlphabet)
{
    const GlyphAtlas& atlas = testing::Arial16Atlas();
    ASSERT_FALSE(atlas.Empty());
    EXPECT_EQ(atlas.width, atlas.height);
    EXPECT_FLOAT_EQ(atlas.textScale, 1.0f);
    // A 21-pixel em (16 points at 96 dots per inch) in a line about 24 pixels high, so 8 pixels
    // of spacing either side of each glyph: with Arial's widths that needs 512 x 512 (256 would
    // hold it with 7).
    const float line = GlyphLineHeight(atlas);
    EXPECT_GE(line, 21.0f);
    EXPECT_LE(line, 26.0f);
    EXPECT_EQ(atlas.spacing, GlyphSpacing(static_cast<int>(line)));
    EXPECT_LE(atlas.width, 4 * kGlyphAtlasStartSize);

    WxGlyphAtlas font("Arial", 16, 0);
    const GlyphMetrics metrics = MeasureGlyphs(testing::SourceOf(font), 1.0f);
    EXPECT_TRUE(LayoutGlyphs(metrics, atlas.width, atlas.height).has_value());
    EXPECT_FALSE(LayoutGlyphs(metrics, atlas.width / 2, atlas.height / 2).has_value());
}

TEST(WxGlyphAtlas, EachGlyphIsPaintedInsideItsRectangle)
{
    const GlyphAtlas& atlas = testing::Arial16Atlas();
    ASSERT_FALSE(atlas.Empty());
    // Coverage summed inside a glyph's rectangle, spacing excluded.
    auto ink = [&](char c) {
        const GlyphRect* r = atlas.Find(c);
        const int x0 = static_cast<int>(r->left * atlas.width + 0.5f) + atlas.spacing;
        const int x1 = static_cast<int>(r->right * atlas.width + 0.5f) - atlas.spacing;
        const int y0 = static_cast<int>(r->top * atlas.height + 0.5f);
        const int y1 = static_cast<int>(r->bottom * atlas.height + 0.5f);
        long sum = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                sum += atlas.coverage[static_cast<std::size_t>(y) * atlas.width + x];
        return sum;
    };
    EXPECT_EQ(ink(' '), 0);
    for (char c : std::string("x0Fe|~Wj"))
        EXPECT_GT(ink(c), 255 * 10) << c;
    // A wide glyph holds more ink than a narrow one.
    EXPECT_GT(ink('W'), ink('|'));
}

TEST(WxGlyphAtlas, ASmallLargestTextureShrinksTheFontRatherThanGrowingPastIt)
{
    WxGlyphAtlas font("Arial", 16, 0);
    const GlyphAtlas& full = testing::Arial16Atlas();
    ASSERT_FALSE(full.Empty());
    const int smaller = full.width / 2;
    const auto shrunk = BuildGlyphAtlas(testing::SourceOf(font), smaller);
    ASSERT_TRUE(shrunk.has_value());
    EXPECT_EQ(shrunk->width, smaller);
    EXPECT_LT(shrunk->textScale, 1.0f);
    // Drawn at the nominal size all the same: pixel sizes are divided by the scale.
    EXPECT_NEAR(GlyphLineHeight(*shrunk), GlyphLineHeight(full), 4.0f);
}

}  // namespace
}  // namespace vtr
