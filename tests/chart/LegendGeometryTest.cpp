/*
 * Checks where the chart legend and its caption boxes fall in a client area, and which colour
 * square a click hits. Expected pixels are worked out by hand, so a change of layout or integer
 * rounding shows as a wrong number. Most tests build a LegendGeometry directly from client size,
 * legend size and an optional row count; one goes through ViewState, where the legend selected
 * decides the row count.
 */
#include "chart/LegendGeometry.h"

#include "tests/chart/ChartTestState.h"

#include <gtest/gtest.h>

namespace vtr {
namespace {

TEST(LegendGeometry, DefaultLegend240)
{
    const LegendGeometry g({800, 600}, 240, 240);
    // The legend sits in the lower right corner: left is 800 - 240 = 560 and top is 600 - 240 =
    // 360.
    EXPECT_EQ(g.Box(), (Rect{560, 360, 800, 600}));
    EXPECT_EQ(g.TitleBand(), (Rect{560, 360, 800, 384}));
    // The title band and nine rows fill the height exactly: 24 + 9 * 24 = 240.
    EXPECT_EQ(g.RowHeight(), 24);
    EXPECT_EQ(g.SquareSide(), 16);
    EXPECT_EQ(g.FontWidth(), 8);
    EXPECT_EQ(g.SwatchRect(0), (Rect{570, 384, 586, 400}));
    // Row k starts at 384 + 24k, so row 8 starts at 576; the square is inset 10 pixels from the
    // box.
    EXPECT_EQ(g.SwatchRect(8), (Rect{570, 576, 586, 592}));
    EXPECT_EQ(g.LabelOrigin(2), (Point{596, 432}));
    // Caption boxes are two rows high (48) and stack upwards from the legend's top edge, so a
    // higher index lies higher.
    EXPECT_EQ(g.CaptionBox(0), (Rect{560, 312, 800, 360}));  // parity
    EXPECT_EQ(g.CaptionBox(1), (Rect{560, 264, 800, 312}));  // base
    EXPECT_EQ(g.CaptionBox(2), (Rect{560, 216, 800, 264}));  // current nuclide
    // The strip reaches one pixel left of and above the topmost caption box.
    EXPECT_EQ(g.CaptionStrip(), (Rect{559, 215, 800, 360}));
}

TEST(LegendGeometry, OtherSize)
{
    // 300 x 150 in a 1000 x 700 client: title 15, rowH (150 − 10) / 9 = 15, squares 10,
    // font width (300 − 7 − 10) / 27 = 10, version width 283 / 40 = 7.
    const LegendGeometry g({1000, 700}, 300, 150);
    EXPECT_EQ(g.Box(), (Rect{700, 550, 1000, 700}));
    EXPECT_EQ(g.TitleBand().bottom, 565);
    EXPECT_EQ(g.RowHeight(), 15);
    EXPECT_EQ(g.SquareSide(), 10);
    EXPECT_EQ(g.FontWidth(), 10);
    EXPECT_EQ(g.VersionFontWidth(), 7);
    EXPECT_EQ(g.SwatchRect(3), (Rect{710, 610, 720, 620}));
    EXPECT_EQ(g.CaptionBox(2), (Rect{700, 460, 1000, 490}));
}

TEST(LegendGeometry, TinyLegendKeepsAUsableFont)
{
    const LegendGeometry g({100, 100}, 12, 12);
    EXPECT_EQ(g.RowHeight(), 1);
    // The width left after margins is negative, (12 - 7 - 10) / 27, which truncates to 0; a
    // minimum of 1 keeps text drawable.
    EXPECT_EQ(g.FontWidth(), 1);
    EXPECT_EQ(g.VersionFontWidth(), 1);
}

TEST(LegendGeometry, ParityLegendHasThreeRowsInTheSpaceOfThree)
{
    const LegendGeometry parity({800, 600}, 240, 240, 3);
    EXPECT_EQ(parity.Rows(), 3);
    EXPECT_EQ(parity.SwatchRect(2), (Rect{570, 432, 586, 448}));
    // The fourth row's square is not there in the parity legend.
    EXPECT_EQ(parity.SwatchAt({575, 460}), std::nullopt);
    // With the default nine rows, row 3 spans y 456 to 472, so the same point hits it.
    EXPECT_EQ(LegendGeometry({800, 600}, 240, 240).SwatchAt({575, 460}), 3);
}

// The rows follow the legend on screen, not the display mode: the theoretical base shows the
// nine-bin deviation legend whatever the mode, parity (mode 4, three bins) included.
TEST(LegendGeometry, RowsAndClicksFollowTheLegendShown)
{
    testing::ChartTestFolder folder;
    ViewState& s = folder.State();
    const Point fourthSquare{575, 460};

    struct Case { const char* what; int mode; bool theoretical; int rows; std::optional<int> hit; };
    const Case cases[] = {
        {"decay legend", 0, false, 9, 3},
        {"parity legend", 4, false, 3, std::nullopt},
        {"deviation legend in parity mode", 4, true, 9, 3},
        {"deviation legend in decay mode", 0, true, 9, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.m_nDataType = c.mode;
        ASSERT_TRUE(s.SelectDisplayMode(c.mode));
        s.m_nBase = c.theoretical ? kTheoreticalBase : kEvaluatedBase;
        if (c.theoretical) {
            // Set after SelectDisplayMode, so that the deviation legend replaces the one chosen
            // for the mode.
            s.m_pColourMap = ColourTableId::Deviation;
            s.m_pLegend = LegendRef{LegendId::Deviation1, true};
        }
        EXPECT_EQ(LegendRowsShown(s), c.rows);
        EXPECT_EQ(LegendSwatchAt(s, {800, 600}, fourthSquare), c.hit);
    }
}

TEST(LegendGeometry, SwatchHitIsStrictlyInsideTheDrawnSquare)
{
    const Size client{800, 600};
    struct Case { Point p; std::optional<int> row; };
    const Case cases[] = {
        {{571, 385}, 0},            // just inside the first square
        {{585, 399}, 0},
        {{570, 390}, std::nullopt}, // on its left border
        {{578, 384}, std::nullopt}, // on its top border
        {{586, 390}, std::nullopt}, // right edge (exclusive)
        {{578, 402}, std::nullopt}, // between rows
        {{578, 420}, 1},
        {{578, 590}, 8},
        {{700, 420}, std::nullopt}, // on a label
    };
    // A hit needs left < x < right and top < y < bottom: for row 0, x from 571 to 585 and y from
    // 385 to 399.
    for (const Case& c : cases)
        EXPECT_EQ(LegendGeometry(client, 240, 240).SwatchAt(c.p), c.row) << c.p.x << "," << c.p.y;
    EXPECT_EQ(LegendSwatchRect(client, 240, 240, 1), (Rect{570, 408, 586, 424}));
}

TEST(LegendGeometry, BoxContainsThePointsOfTheLowerRightCorner)
{
    const LegendGeometry g({800, 600}, 240, 240);
    // Unlike a swatch hit, the box counts its left and top edges as inside.
    EXPECT_TRUE(g.BoxContains({560, 360}));
    EXPECT_TRUE(g.BoxContains({799, 599}));
    EXPECT_FALSE(g.BoxContains({559, 500}));
    EXPECT_FALSE(g.BoxContains({700, 359}));
}

}  // namespace
}  // namespace vtr
