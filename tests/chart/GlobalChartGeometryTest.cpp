#include "chart/GlobalChartGeometry.h"

#include <gtest/gtest.h>

namespace vtr {
namespace {

TEST(GlobalChartGeometry, CellSizeIsTheSurfaceOver180By120)
{
    struct Case { Size surface; int w; int h; };
    const Case cases[] = {
        {{900, 600}, 5, 5},
        {{1920, 1080}, 10, 9},
        {{179, 600}, 0, 5},   // narrower than the chart: no visible cell
        {{180, 119}, 1, 0},
        {{0, 0}, 0, 0},
        {{-5, -5}, 0, 0},
    };
    for (const Case& c : cases) {
        const GlobalChartGeometry g = GlobalChartGeometry::ForSurface(c.surface);
        EXPECT_EQ(g.CellWidth(), c.w) << c.surface.width;
        EXPECT_EQ(g.CellHeight(), c.h) << c.surface.height;
    }
}

TEST(GlobalChartGeometry, WorldToPixelTable)
{
    struct Case { int w, h, z, n; Rect cell; Point centre; Rect dot; int magicX, magicY; };
    const Case cases[] = {
        // 5 x 5 cells: the dot is two pixels square at the centre of the cell.
        {5, 5, 0, 0, {0, 600, 5, 605}, {2, 602}, {2, 602, 4, 604}, 2, 602},
        {5, 5, 26, 30, {150, 470, 155, 475}, {152, 472}, {152, 472, 154, 474}, 152, 472},
        {5, 5, 120, 179, {895, 0, 900, 5}, {897, 2}, {897, 2, 899, 4}, 897, 2},
        // 10 x 9 (1920 x 1080): an even width leaves a dot one pixel wide.
        {10, 9, 50, 82, {820, 630, 830, 639}, {825, 634}, {825, 634, 826, 636}, 825, 634},
        // No size: every cell is empty at the origin column.
        {0, 5, 8, 8, {0, 560, 0, 565}, {0, 562}, {0, 562, 1, 564}, 0, 562},
    };
    for (const Case& c : cases) {
        const GlobalChartGeometry g(c.w, c.h);
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " Z=" << c.z << " N=" << c.n);
        EXPECT_EQ(g.Cell(c.z, c.n), c.cell);
        EXPECT_EQ(g.CellCentre(c.z, c.n), c.centre);
        EXPECT_EQ(g.Dot(c.z, c.n), c.dot);
        EXPECT_EQ(g.MagicColumnX(c.n), c.magicX);
        EXPECT_EQ(g.MagicRowY(c.z), c.magicY);
    }
}

TEST(GlobalChartGeometry, PixelToNuclideAndBack)
{
    const GlobalChartGeometry g(5, 5);
    EXPECT_EQ(g.NuclideAt({152, 472}), (NuclideId{26, 30}));
    EXPECT_EQ(g.NuclideAt({0, 0}), (NuclideId{120, 0}));
    EXPECT_EQ(g.NuclideAt({0, 604}), (NuclideId{0, 0}));
    // Below row Z = 0 nothing is hovered; the row just under it would be Z = -1.
    EXPECT_FALSE(g.NuclideAt({10, 605}).has_value());
    EXPECT_FALSE(g.NuclideAt({-1, 10}).has_value());
    // A window too small for cells must not divide by zero.
    EXPECT_FALSE(GlobalChartGeometry(0, 5).NuclideAt({10, 10}).has_value());
    EXPECT_FALSE(GlobalChartGeometry(5, 0).NuclideAt({10, 10}).has_value());
    for (int z : {0, 1, 60, 120})
        for (int n : {0, 7, 179}) {
            const Rect c = g.Cell(z, n);
            EXPECT_EQ(g.NuclideAt({c.left, c.top}), (NuclideId{z, n}));
            EXPECT_EQ(g.NuclideAt({c.right - 1, c.bottom - 1}), (NuclideId{z, n}));
        }
}

TEST(GlobalChartGeometry, GridLinesStopAtTheDiagonal)
{
    const GlobalChartGeometry g(5, 5);
    const auto vertical = g.VerticalGridStops();
    ASSERT_EQ(vertical.size(), 18u);
    EXPECT_EQ(vertical.front().value, 10);
    EXPECT_EQ(vertical.back().value, 180);
    // N = 100 stops at Z = 64: y = (120 - 64) * 5.
    const GlobalGridStop& n100 = vertical[9];
    EXPECT_EQ(n100.value, 100);
    EXPECT_EQ(n100.label, (Rect{475, 0, 525, 25}));
    EXPECT_EQ(n100.from, (Point{500, 25}));
    EXPECT_EQ(n100.to, (Point{500, 280}));

    const auto horizontal = g.HorizontalGridStops();
    ASSERT_EQ(horizontal.size(), 11u);
    EXPECT_EQ(horizontal.front().value, 110);
    EXPECT_EQ(horizontal.back().value, 10);
    // Z = 50 stops at N = 77.
    const GlobalGridStop& z50 = horizontal[6];
    EXPECT_EQ(z50.value, 50);
    EXPECT_EQ(z50.label, (Rect{0, 325, 25, 375}));
    EXPECT_EQ(z50.from, (Point{25, 350}));
    EXPECT_EQ(z50.to, (Point{385, 350}));
}

TEST(GlobalChartGeometry, MagicNumbersOfThisChart)
{
    for (int m : {6, 14, 28, 50, 82, 126})
        EXPECT_TRUE(IsGlobalMagicNumber(m)) << m;
    for (int m : {0, 2, 8, 20, 184})
        EXPECT_FALSE(IsGlobalMagicNumber(m)) << m;
}

TEST(GlobalChartGeometry, ContourPoints)
{
    const GlobalChartGeometry g(5, 5);
    EXPECT_EQ(g.ContourPoint(20, 0), (Point{102, 597}));    // row 0 is chart row r = 120
    EXPECT_EQ(g.ContourPoint(0, 120), (Point{2, -2}));      // r = 0: (2·0 − 1)·5 / 2 truncates to −2
    EXPECT_EQ(g.ContourPoint(254, 249), (Point{1272, -647}));
}

}  // namespace
}  // namespace vtr
