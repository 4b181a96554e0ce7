// The glyph atlas's layout, growth and text placement, on a font of fixed metrics.
#include "view3d/GlyphAtlas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace vtr {
namespace {

// Every character `width` x `height` pixels, the text "x" included; painting gives a picture of
// the asked size with one covered pixel at each glyph's position.
GlyphFontSource FixedFont(int width, int height)
{
    GlyphFontSource font;
    // The width is cut to a whole pixel before it is multiplied by the text length, so a string is
    // exactly as wide as its glyphs together: at scale 0.5, 12 x 24 gives 6 x 12, and three
    // characters take 18.
    font.measure = [=](float scale, std::string_view text) {
        return GlyphExtent{static_cast<int>(width * scale) * static_cast<int>(text.size()),
                           static_cast<int>(height * scale)};
    };
    // The scale is ignored because only positions are marked. Each position must lie inside the w
    // x h picture, since the write below has no bounds check.
    font.paint = [](float, int w, int h, const GlyphPositions& positions) {
        std::vector<std::uint8_t> picture(static_cast<std::size_t>(w) * h, 0);
        for (auto [x, y] : positions)
            picture[static_cast<std::size_t>(y) * w + x] = 255;
        return picture;
    };
    return font;
}

// Gives LayoutGlyphs its input directly, without measuring a font, so the layout tests depend on
// nothing but these numbers. The line height equals the glyph height, which makes a row take
// height + 1 pixels.
GlyphMetrics FixedMetrics(int width, int height)
{
    GlyphMetrics metrics;
    metrics.lineHeight = height;
    metrics.extents.fill(GlyphExtent{width, height});
    return metrics;
}

TEST(GlyphAtlasLayout, SpacingIsThreeTenthsOfTheLineRoundedUp)
{
    EXPECT_EQ(GlyphSpacing(24), 8);  // 7.2
    // 20 and 10 give whole results, 6 and 3, which must not be pushed up to the next integer by
    // floating-point error.
    EXPECT_EQ(GlyphSpacing(20), 6);
    EXPECT_EQ(GlyphSpacing(10), 3);
    EXPECT_EQ(GlyphSpacing(0), 0);
}

TEST(GlyphAtlasLayout, FillsRowsLeftToRightAndStartsANewRowOnePixelBelow)
{
    // Spacing 3: glyphs at x = 3, 19, 35, ... each taking 10 + 6.
    const GlyphMetrics metrics = FixedMetrics(10, 10);
    const auto positions = LayoutGlyphs(metrics, 64, 1024);
    ASSERT_TRUE(positions.has_value());
    ASSERT_EQ(positions->size(), static_cast<std::size_t>(kGlyphCount));
    EXPECT_EQ((*positions)[0], std::make_pair(3, 0));
    EXPECT_EQ((*positions)[1], std::make_pair(19, 0));
    EXPECT_EQ((*positions)[2], std::make_pair(35, 0));
    EXPECT_EQ((*positions)[3], std::make_pair(51, 0));  // 51 + 10 + 3 = 64 still fits
    // A fifth glyph in the row would start at 67 and need 67 + 10 + 3 = 80 pixels, more than 64,
    // so it goes back to x = 3 at y = 10 + 1.
    EXPECT_EQ((*positions)[4], std::make_pair(3, 11));
}

TEST(GlyphAtlasLayout, ReportsWhatDoesNotFit)
{
    struct Case {
        const char* what;
        int glyphWidth;
        int glyphHeight;
        int atlas;
        bool fits;
    };
    const Case cases[] = {
        {"95 glyphs of 10 x 10 in 128 x 128", 10, 10, 128, false},  // 5 a row, 19 rows of 11
        {"the same in 256 x 256", 10, 10, 256, true},
        {"a glyph wider than any row", 300, 10, 256, false},
        {"rows that run out of height", 4, 60, 128, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LayoutGlyphs(FixedMetrics(c.glyphWidth, c.glyphHeight), c.atlas, c.atlas).has_value(), c.fits)
            << c.what;
}

TEST(GlyphAtlasLayout, NeverWritesOutsideThePicture)
{
    // Spacing is 8 here, so a glyph takes 11 + 16 = 27 pixels: 18 fit in a row of 512, and the
    // sixth and last row ends at 5 * 25 + 24 = 149.
    const GlyphMetrics metrics = FixedMetrics(11, 24);
    const auto positions = LayoutGlyphs(metrics, 512, 512);
    ASSERT_TRUE(positions.has_value());
    const int spacing = GlyphSpacing(metrics.lineHeight);
    for (auto [x, y] : *positions) {
        // The spacing is checked along with the glyph, because the atlas rectangles reach that far
        // on both sides.
        EXPECT_GE(x - spacing, 0);
        EXPECT_LE(x + 11 + spacing, 512);
        EXPECT_LE(y + 24, 512);
    }
}

TEST(GlyphAtlasPlan, DoublesFrom128UntilTheAlphabetFits)
{
    struct Case {
        int glyphWidth;
        int glyphHeight;
        int size;
    };
    // For 12 x 24 the spacing is 8 and a glyph takes 28 pixels. At 256 that is 9 a row and 11
    // rows, ending at 10 * 25 + 24 = 274, which is too tall, so the size doubles to 512.
    const Case cases[] = {{2, 6, 128}, {10, 10, 256}, {12, 24, 512}, {30, 60, 1024}};
    for (const Case& c : cases) {
        const auto plan = PlanGlyphAtlas(FixedFont(c.glyphWidth, c.glyphHeight), 16384);
        ASSERT_TRUE(plan.has_value()) << c.glyphWidth << " x " << c.glyphHeight;
        EXPECT_EQ(plan->size, c.size) << c.glyphWidth << " x " << c.glyphHeight;
        EXPECT_FLOAT_EQ(plan->textScale, 1.0f);
    }
}

TEST(GlyphAtlasPlan, ShrinksTheFontToTheLargestTextureInsteadOfExceedingIt)
{
    // 12 x 24 glyphs want 512; a device with 256 at most gets the font at half size or less.
    const auto plan = PlanGlyphAtlas(FixedFont(12, 24), 256);
    ASSERT_TRUE(plan.has_value());
    EXPECT_EQ(plan->size, 256);
    // Only a range is checked, so the steps in which the scale shrinks may change. At half size
    // the 6 x 12 glyphs have spacing 4 and take 14 pixels, 18 a row in six rows, which fits 256
    // easily.
    EXPECT_LE(plan->textScale, 0.5f);
    EXPECT_GT(plan->textScale, 0.0f);

    EXPECT_FALSE(PlanGlyphAtlas(FixedFont(12, 24), 0).has_value());
    // A font that never fits however small (a painter that ignores the scale) gives up.
    GlyphFontSource stubborn = FixedFont(12, 24);
    // Shrinking has no effect on this font, so the call returns only if the search for a scale has
    // an end.
    stubborn.measure = [](float, std::string_view) { return GlyphExtent{200, 200}; };
    EXPECT_FALSE(PlanGlyphAtlas(stubborn, 128).has_value());
}

TEST(GlyphAtlasBuild, RectanglesIncludeTheSpacingOnBothSides)
{
    const auto atlas = BuildGlyphAtlas(FixedFont(10, 10), 4096);
    ASSERT_TRUE(atlas.has_value());
    EXPECT_EQ(atlas->width, 256);
    EXPECT_EQ(atlas->height, 256);
    EXPECT_EQ(atlas->spacing, 3);
    EXPECT_EQ(atlas->coverage.size(), 256u * 256u);
    const GlyphRect* blank = atlas->Find(' ');
    ASSERT_NE(blank, nullptr);
    EXPECT_FLOAT_EQ(blank->left, 0.0f);
    // The glyph is painted at x = 3 and its rectangle runs from 0 to 3 + 10 + 3 = 16, where the
    // next one begins. Vertically there is no spacing, hence 10 for the bottom.
    EXPECT_FLOAT_EQ(blank->right, 16.0f / 256.0f);
    EXPECT_FLOAT_EQ(blank->top, 0.0f);
    EXPECT_FLOAT_EQ(blank->bottom, 10.0f / 256.0f);
    const GlyphRect* second = atlas->Find('!');
    ASSERT_NE(second, nullptr);
    EXPECT_FLOAT_EQ(second->left, 16.0f / 256.0f);
    // The painter's picture is kept as it came: one covered pixel where '!' was written.
    EXPECT_EQ(atlas->coverage[19], 255);

    // The first two are the neighbours of the range 32 to 126. The third is negative where char is
    // signed, so a lookup that checks only the upper bound would index before the table.
    EXPECT_EQ(atlas->Find('\x1F'), nullptr);
    EXPECT_EQ(atlas->Find('\x7F'), nullptr);
    EXPECT_EQ(atlas->Find('\xE9'), nullptr);
}

TEST(GlyphAtlasBuild, APictureOfTheWrongSizeIsNoAtlas)
{
    GlyphFontSource font = FixedFont(10, 10);
    // Seven bytes cannot fill a square atlas, so the size of the painter's result has to be
    // compared with the size asked for.
    font.paint = [](float, int, int, const GlyphPositions&) { return std::vector<std::uint8_t>(7); };
    EXPECT_FALSE(BuildGlyphAtlas(font, 4096).has_value());
}

// The bounding box of the glyphs' ink (quads less their spacing).
struct Ink {
    // The box starts inside out so that the first quad replaces all four sides; with no quads it
    // stays that way.
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
};

Ink InkOf(const GlyphAtlas& atlas, const std::vector<GlyphQuad>& quads)
{
    Ink ink;
    for (const GlyphQuad& q : quads) {
        // Only x is trimmed, as the quads carry spacing at the left and right but not above or
        // below.
        ink.left = std::min(ink.left, q.x0 + atlas.spacing);
        ink.right = std::max(ink.right, q.x1 - atlas.spacing);
        ink.top = std::min(ink.top, q.y0);
        ink.bottom = std::max(ink.bottom, q.y1);
    }
    return ink;
}

// Gives each test a fresh atlas of 10 x 20 glyphs. The spacing is 6, so a quad is 22 wide while
// the text advances by 10 per character.
class GlyphTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto built = BuildGlyphAtlas(FixedFont(10, 20), 4096);
        // A fatal failure here returns before the empty optional is dereferenced, and GoogleTest
        // then skips the test body.
        ASSERT_TRUE(built.has_value());
        atlas = *built;
    }
    GlyphAtlas atlas;
};

TEST_F(GlyphTextTest, CentredTextLandsInTheMiddleOfA64x64Target)
{
    for (const char* text : {"H", "Fe", "208", "Uuo"}) {
        // With both centring flags the point (1, 1) has no influence. "Fe" is 20 wide, so its ink
        // runs from 22 to 42.
        const Ink ink = InkOf(atlas, LayoutGlyphText(atlas, 1, 1, text, kTextCentreX | kTextCentreY | kTextFiltered, 64, 64));
        EXPECT_FLOAT_EQ((ink.left + ink.right) / 2.0f, 32.0f) << text;
        EXPECT_FLOAT_EQ((ink.top + ink.bottom) / 2.0f, 32.0f) << text;
    }
}

TEST_F(GlyphTextTest, UncentredTextStartsAtThePoint)
{
    const auto quads = LayoutGlyphText(atlas, 1, 1, "12", kTextFiltered, 64, 64);
    ASSERT_EQ(quads.size(), 2u);
    const Ink ink = InkOf(atlas, quads);
    // The point marks the ink, not the quad, whose left edge lies at 1 - 6 = -5.
    EXPECT_FLOAT_EQ(ink.left, 1.0f);
    EXPECT_FLOAT_EQ(ink.top, 1.0f);
    EXPECT_FLOAT_EQ(ink.right, 21.0f);
    // The advance is the bare glyph width, so neighbouring quads, each 22 wide, overlap by their
    // spacing.
    EXPECT_FLOAT_EQ(quads[1].x0 - quads[0].x0, 10.0f);
}

TEST_F(GlyphTextTest, CharactersOutside32To126DrawNothingAndTakeNoRoom)
{
    const auto plain = LayoutGlyphText(atlas, 5, 5, "AB", 0, 64, 64);
    // The literals are split because a hex escape takes every hex digit that follows: "\x01B"
    // would be the single character 0x1B.
    for (const std::string& text : {std::string("A\x01" "B"), std::string("A\x7F" "B"), std::string("\xE9" "A\xFF" "B"),
                                   std::string("A\tB")}) {
        const auto quads = LayoutGlyphText(atlas, 5, 5, text, 0, 64, 64);
        ASSERT_EQ(quads.size(), plain.size());
        for (std::size_t i = 0; i < quads.size(); ++i)
            EXPECT_FLOAT_EQ(quads[i].x0, plain[i].x0);
    }
    EXPECT_FLOAT_EQ(MeasureGlyphText(atlas, std::string("A\x01\xE9" "B")), MeasureGlyphText(atlas, "AB"));
}

TEST_F(GlyphTextTest, BlanksAreNotCountedForCentringButTakeTheirRoomWhenDrawn)
{
    EXPECT_FLOAT_EQ(MeasureGlyphText(atlas, "H "), MeasureGlyphText(atlas, "H"));
    EXPECT_FLOAT_EQ(MeasureGlyphText(atlas, "A B"), 20.0f);
    const auto centred = LayoutGlyphText(atlas, 0, 0, "H ", kTextCentreX, 64, 64);
    ASSERT_EQ(centred.size(), 1u);
    // Without the trailing blank the text is 10 wide and starts at (64 - 10) / 2 = 27; counting it
    // would give 22.
    EXPECT_FLOAT_EQ(centred[0].x0 + atlas.spacing, 27.0f);
    const auto spaced = LayoutGlyphText(atlas, 0, 0, "A B", 0, 64, 64);
    // The blank yields no quad but still advances by 10, so B starts 20 after A.
    ASSERT_EQ(spaced.size(), 2u);
    EXPECT_FLOAT_EQ(spaced[1].x0 - spaced[0].x0, 20.0f);
}

TEST_F(GlyphTextTest, ALineFeedGoesBackToTheStartOneLineDown)
{
    const auto quads = LayoutGlyphText(atlas, 4, 2, "AB\nC", 0, 64, 64);
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_FLOAT_EQ(quads[2].x0, quads[0].x0);
    EXPECT_FLOAT_EQ(quads[2].y0, quads[0].y0 + 20.0f);
    // Only the first line counts for the centring width.
    EXPECT_FLOAT_EQ(MeasureGlyphText(atlas, "AB\nCDEF"), 20.0f);
}

TEST(GlyphText, AnEmptyAtlasGivesNoQuads)
{
    // A default-constructed atlas must be accepted even with centring asked for, which needs a
    // text width.
    EXPECT_TRUE(LayoutGlyphText(GlyphAtlas{}, 0, 0, "Fe", kTextCentreX, 64, 64).empty());
}

}  // namespace
}  // namespace vtr
