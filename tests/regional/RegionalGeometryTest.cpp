// Where the regional chart puts its cells, parts, lines and arrows.
#include "chart/ParityFilter.h"
#include "chart/RegionalGeometry.h"

#include <gtest/gtest.h>

#include <climits>

namespace vtr {
namespace {

TEST(RegionalGeometry, InsetByCellWidth)
{
    struct Case { int width; int inset; };
    // The widths sit on both sides of each step: below 20 there is no inset, then it is 2 up to
    // 30, 3 up to 60, 4 up to 120, 5 up to 180 and 6 beyond. It jumps from 0 to 2, and negative
    // widths count as small ones.
    for (const Case& c : {Case{19, 0}, Case{20, 2}, Case{30, 2}, Case{31, 3}, Case{60, 3},
                          Case{61, 4}, Case{120, 4}, Case{121, 5}, Case{180, 5}, Case{181, 6},
                          Case{1, 0}, Case{0, 0}, Case{-5, 0}, Case{5000, 6}}) {
        EXPECT_EQ(RegionalCellInset(c.width), c.inset) << c.width;
    }
}

TEST(RegionalGeometry, WindowOf48PixelCellsIn1000PixelsSpansTenColumnsEachSide)
{
    const RegionalLayout layout(Rect{0, 0, 1000, 700}, 48, 48, 26, 30);
    // The result agrees with (1000 - 48) / (2 * 48) + 2 in whole numbers: 952 / 96 gives 9, plus 2
    // is 11. The limit itself is exclusive, so offsets of 10 pass and 11 fail.
    EXPECT_EQ(layout.HalfColumns(), 11);
    EXPECT_TRUE(layout.InWindow(26, 30 - 10));
    EXPECT_TRUE(layout.InWindow(26, 30 + 10));
    EXPECT_FALSE(layout.InWindow(26, 30 - 11));
    EXPECT_FALSE(layout.InWindow(26, 30 + 11));
    // The outer columns lie partly outside the window.
    const Rect outer = layout.Cell(26, 40);
    // Ten columns to the right of 476 is 956, and the cell ends at 1004, so the window edge at
    // 1000 cuts it.
    EXPECT_LT(outer.left, 1000);
    EXPECT_GT(outer.right, 1000);
    // The window's centre is (500, 350); half a cell, 24, is taken off and added on both axes.
    EXPECT_EQ(layout.CurrentCell(), (Rect{476, 326, 524, 374}));
    // Z grows upwards, N to the right.
    EXPECT_EQ(layout.Cell(27, 31), (Rect{524, 278, 572, 326}));
    // A width of 48 has an inset of 3, applied to all four sides.
    EXPECT_EQ(layout.InsetCell(26, 30), (Rect{479, 329, 521, 371}));
}

TEST(RegionalGeometry, CellSizesOfZeroOrLessAreDrawnAsOnePixel)
{
    // A zero or negative zoom from a damaged setting must not divide by zero.
    for (int size : {0, -1, INT_MIN}) {
        EXPECT_EQ(ClampRegionalCellSize(size), 1) << size;
        const RegionalLayout layout(Rect{0, 0, 200, 100}, size, size, 8, 8);
        EXPECT_EQ(layout.CellWidth(), 1);
        EXPECT_EQ(layout.CellHeight(), 1);
        // With one-pixel cells this is 99 + 2 = 101 columns.
        EXPECT_EQ(layout.HalfColumns(), (200 - 1) / 2 + 2);
        EXPECT_TRUE(layout.InWindow(8, 8));
    }
}

TEST(RegionalGeometry, PositionsFarOffTheChartAreOutsideTheWindow)
{
    // Z is INT_MAX and N is INT_MIN. Offsets from here do not fit in an int: even 0 - INT_MIN is
    // 2147483648, one more than INT_MAX. Plain int subtraction could wrap and report a distant
    // cell as near.
    const RegionalLayout layout(Rect{0, 0, 800, 600}, 48, 48, INT_MAX, INT_MIN);
    EXPECT_FALSE(layout.InWindow(INT_MIN, INT_MAX));
    EXPECT_FALSE(layout.InWindow(0, 0));
    EXPECT_FALSE(layout.MagicColumnVisible(2));
    EXPECT_FALSE(layout.MagicRowVisible(2));
}

TEST(RegionalGeometry, MagicLinesRunThroughTheCentreOfTheirColumnAndRow)
{
    const RegionalLayout layout(Rect{0, 0, 800, 600}, 48, 48, 26, 28);
    EXPECT_TRUE(layout.MagicColumnVisible(28));
    // N = 28 is the current column, so its line lies at the window's centre, 800 / 2.
    EXPECT_EQ(layout.MagicColumnX(28), 400);
    EXPECT_EQ(layout.MagicColumnX(30), 400 + 2 * 48);
    EXPECT_TRUE(layout.MagicRowVisible(28));
    // Z = 28 is two rows above the current 26, and y grows downwards, so the offset is subtracted.
    EXPECT_EQ(layout.MagicRowY(28), 300 - 2 * 48);
    EXPECT_FALSE(layout.MagicColumnVisible(50));
}

TEST(RegionalGeometry, FirstIsomerTakesTheLeftHalfOfTheBottomBand)
{
    const Rect cell{0, 0, 8, 8};
    // At 8 pixels the band starts at 5, below the middle of the cell at 4; the larger cell below
    // starts its band at half height, 6 + 159 / 2 = 85.
    EXPECT_EQ(RegionalFirstIsomerPart(cell, 8), (Rect{0, 5, 4, 8}));
    const Rect big{6, 6, 165, 165};
    const Rect part = RegionalFirstIsomerPart(big, 171);
    EXPECT_EQ(part, (Rect{6, 85, 86, 165}));
    // The ground part is found from the isomer part alone. It begins at 85, one pixel before the
    // exclusive right edge of 86, so the two share a column and their frames meet in one line.
    EXPECT_EQ(RegionalGroundPartBeside(part), (Rect{85, 85, 165, 165}));
}

TEST(RegionalGeometry, SecondIsomerSplitsTheBottomBandInThree)
{
    const Rect cell{5, 5, 166, 166};  // 171 pixels less the inset of 5
    // The cell is 161 wide. Two thirds, truncated, is 107, which puts the ground part at 5 + 107 =
    // 112 and leaves a part width of 54. Three parts of 54 make 162, one more than the cell, so
    // the first and second isomers overlap in column 58.
    const RegionalThreeParts p = RegionalSecondIsomerParts(cell, 171);
    EXPECT_EQ(p.ground, (Rect{112, 85, 166, 166}));
    EXPECT_EQ(p.first, (Rect{58, 85, 112, 166}));
    EXPECT_EQ(p.second, (Rect{5, 85, 59, 166}));
    const RegionalThreeParts small = RegionalSecondIsomerParts(Rect{0, 0, 8, 8}, 8);
    EXPECT_EQ(small.second.top, 5);
}

TEST(RegionalGeometry, DoubleArrowOfEightPoints)
{
    const auto pts = RegionalDoubleArrow(10, 50, 40, 2);
    // The points form one continuous stroke: each tip is visited twice, so both heads and the
    // shaft can be drawn without lifting the pen. The heads reach 10 pixels back from the tip and
    // 6 up and down.
    const std::array<Point, 8> expected{Point{40, 34}, Point{50, 40}, Point{40, 46}, Point{50, 40},
                                        Point{10, 40}, Point{20, 34}, Point{10, 40}, Point{20, 46}};
    EXPECT_EQ(pts, expected);
}

TEST(RegionalGeometry, BottomHalfOfACell)
{
    // The top edge moves down by half the height, truncated.
    EXPECT_EQ(RegionalBottomHalf(Rect{10, 20, 110, 121}), (Rect{10, 70, 110, 121}));
    EXPECT_EQ(RegionalBottomHalf(Rect{6, 6, 294, 294}), (Rect{6, 150, 294, 294}));
    // Half of a height of 1 truncates to 0, so the top stays put and the rectangle does not become
    // empty.
    EXPECT_EQ(RegionalBottomHalf(Rect{0, 0, 5, 1}), (Rect{0, 0, 5, 1}));
}

TEST(RegionalGeometry, ArrowPenAndHeight)
{
    struct Case { int cellWidth; int pen; int y; };  // y for a band top of 100
    // The pen is the cell width divided by 100, truncated, and the arrow is raised by 5 pixels per
    // pen pixel: 340 gives pen 3 and 100 - 15 = 85. Below 100 the pen is 0.
    for (const Case& c : {Case{99, 0, 100}, Case{100, 1, 95}, Case{199, 1, 95}, Case{200, 2, 90},
                          Case{340, 3, 85}}) {
        EXPECT_EQ(RegionalArrowPenWidth(c.cellWidth), c.pen) << c.cellWidth;
        EXPECT_EQ(RegionalArrowY(100, c.cellWidth), c.y) << c.cellWidth;
    }
}

TEST(RegionalGeometry, ArrowRepaintBandOfASecondIsomer)
{
    // 300 pixels, inset 6: band top 150, t = 192, second part {6, 150, 102, 294} (w3 = 96),
    // pen 3, arrows at y = 135: x from 6 + 48 to 102 + 144, y 135 -+ 12.
    const Rect cell300{6, 6, 294, 294};
    const Rect band = RegionalArrowRepaintBand(cell300, 300);
    EXPECT_EQ(band, (Rect{54, 123, 246, 147}));
    // It covers the arrow the first isomer drew at the same height, heads included.
    for (const Point& p : RegionalDoubleArrow(77, 221, 135, 3)) {
        // Right and bottom edges are exclusive, hence the strict comparisons there.
        EXPECT_TRUE(p.x >= band.left && p.x < band.right && p.y >= band.top && p.y < band.bottom)
            << p.x << "," << p.y;
    }
    // 171 pixels, inset 5: cell 161 high, band top 85, t = 107, w3 = 54, pen 1, y = 80.
    EXPECT_EQ(RegionalArrowRepaintBand(Rect{5, 5, 166, 166}, 171), (Rect{32, 76, 140, 84}));
}

TEST(ParityFilter, PassesByTheParitiesOfZAndN)
{
    struct Case { int filter; int z; int n; bool passes; };
    // Filter 1 passes even Z with even N, 2 even Z with odd N, 3 odd Z with even N and 4 both odd;
    // 0 and values out of range pass everything. In C++ -3 % 2 is -1, so an oddness test that
    // compares with 1 would miss negative numbers.
    for (const Case& c : {Case{0, 13, 13, true}, Case{1, 12, 12, true}, Case{1, 12, 13, false},
                          Case{2, 12, 13, true}, Case{2, 13, 12, false}, Case{3, 13, 14, true},
                          Case{3, 13, 13, false}, Case{4, 13, 13, true}, Case{4, 12, 13, false},
                          Case{4, -3, 5, true},  // odd below zero too
                          Case{5, 12, 13, true}, Case{-1, 13, 13, true}}) {  // damaged: all
        EXPECT_EQ(ParityFilterPasses(c.filter, c.z, c.n), c.passes)
            << c.filter << ' ' << c.z << ' ' << c.n;
    }
}

}  // namespace
}  // namespace vtr
