/*
 * Draws the global chart on a recording canvas and checks the recorded fills, lines and texts
 * against rectangles and points from GlobalChartGeometry. A test writes small input files through
 * the fixture's folder, sets switches on the view state bound to that folder, calls Draw and
 * searches the canvas. The drawing also writes to the state (cell size, displayed count, redraw
 * flag), and settings carry over from one Draw to the next within a test. The canvas keeps adding
 * operations, so a test that draws again calls Clear first.
 */
#include "chart/GlobalChart.h"

#include "chart/GlobalChartGeometry.h"
#include "data/ContourFile.h"
#include "data/VersionDate.h"
#include "platform/core/RecordingCanvas.h"
#include "tests/chart/ChartTestState.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vtr {
namespace {

using Kind = CanvasOp::Kind;
using testing::GroundState;

Rgb Colour(const ViewState& s, int index)
{
    return RgbFromColorRef(s.m_colours[index]);
}

// 900 x 600: cells of 5 x 5.
class GlobalChartTest : public ::testing::Test {
protected:
    // Must stay declared before s, which is bound to the state this object hands out: members are
    // initialised in declaration order.
    testing::ChartTestFolder folder;
    ViewState& s = folder.State();
    RecordingCanvas canvas{Size{900, 600}};
    // The cell size the drawing has to find for itself: 900 / 180 = 5 and 600 / 120 = 5. A canvas
    // of another size needs another g, or Filled and HasDot compare with the wrong rectangles.
    const GlobalChartGeometry g{5, 5};

    // Grid and legend record lines, boxes and texts of their own, which would upset the tests that
    // expect none. A test that needs them switches them on before Draw.
    void SetUp() override
    {
        s.m_bGrid = false;
        s.m_bLegend = false;
    }

    // englishUI chooses the language of the version line, while the returned count text and the
    // captions follow s.m_bEnglish.
    std::string Draw(bool englishUI = true) { return DrawGlobalChart(canvas, s, englishUI); }

    // Segments drawn with a given pen (each Polyline as its points).
    std::vector<std::vector<Point>> LinesWith(const Pen& pen) const
    {
        std::vector<std::vector<Point>> lines;
        for (const CanvasOp& op : canvas.OpsOf(Kind::Polyline))
            if (op.pen == pen)
                lines.push_back(op.points);
        return lines;
    }
    bool Filled(int z, int n, Rgb colour) const
    {
        const auto fills = canvas.FillsOf(colour);
        return std::find(fills.begin(), fills.end(), g.Cell(z, n)) != fills.end();
    }
    // A black cell does not pass for a dot, because the rectangle has to match too: for Z = 2, N =
    // 2 the dot is (12, 592) to (14, 594) inside a 5 x 5 cell.
    bool HasDot(int z, int n) const
    {
        const auto fills = canvas.FillsOf(kBlack);
        return std::find(fills.begin(), fills.end(), g.Dot(z, n)) != fills.end();
    }
};

// Shared by the magic lines and the shape contour, so a test that compares the full list of one
// must keep the other off the canvas.
const Pen kLinePen{kBlack, 2, PenStyle::Solid};

TEST_F(GlobalChartTest, FillsGroundStatesInTheirClassColourAndCountsThem)
{
    // Class c, from 1 to 9, is painted in palette colour map[c - 1]. Of these eight records (2,
    // 2), (26, 30) and (117, 177) remain.
    folder.WriteTable({
        GroundState(2, 2, 1),
        {2, 2, 1, NuclideClasses{3, 3, 3, 3, 3, 3, 3, 3, 3, 3}},  // isomer: left out
        GroundState(3, 4, 0),                                     // no value: not drawn
        GroundState(3, 5, 10),                                    // outside the legend
        GroundState(26, 30, 2),
        GroundState(116, 187, 1),                                 // left out of this chart
        GroundState(116, 188, 1),
        GroundState(117, 177, 9),
    });
    EXPECT_EQ(Draw(), "Number of displayed nuclides : 3");
    EXPECT_EQ(s.m_nDisplayed, 3);
    EXPECT_EQ(s.m_nCellWidth, 5);
    EXPECT_EQ(s.m_nCellHeight, 5);
    EXPECT_FALSE(s.m_bRedraw);

    const ColourIndexTable& map = s.ColourMap();
    const auto fills = canvas.OpsOf(Kind::FillRect);
    ASSERT_FALSE(fills.empty());
    // The background has to be the first fill, since it covers the whole surface and would wipe
    // out cells painted before it.
    EXPECT_EQ(fills[0].rect, (Rect{0, 0, 900, 600}));
    EXPECT_EQ(fills[0].colour, Colour(s, 0));
    EXPECT_TRUE(Filled(2, 2, Colour(s, map[0])));
    EXPECT_TRUE(Filled(26, 30, Colour(s, map[1])));
    EXPECT_TRUE(Filled(117, 177, Colour(s, map[8])));
    // Every fill is the background, a coloured cell or a dot.
    const std::size_t dots = canvas.FillsOf(kBlack).size();
    // The total catches a stray cell that the Filled checks cannot see, such as one painted for a
    // left-out record: 1 + 3 + 3 = 7 fills.
    EXPECT_EQ(fills.size(), 1u + 3u + dots);
    EXPECT_EQ(dots, 3u);
}

TEST_F(GlobalChartTest, CountTextInBothLanguages)
{
    EXPECT_EQ(DisplayedCountText(0, true), "Number of displayed nuclides : 0");
    // A hex escape takes in as many hex digits as follow it, so a letter from a to f right after
    // \xE9 would need a split string; the i and the s here end it.
    EXPECT_EQ(DisplayedCountText(2931, false), "Nombre de nucl\xE9ides affich\xE9s : 2931");
    folder.WriteTable({GroundState(1, 0, 1)});
    s.m_bEnglish = false;
    EXPECT_EQ(Draw(), "Nombre de nucl\xE9ides affich\xE9s : 1");
}

TEST_F(GlobalChartTest, MissingTableDrawsNoCellsAndCountsZero)
{
    EXPECT_EQ(Draw(), "Number of displayed nuclides : 0");
    EXPECT_EQ(canvas.OpsOf(Kind::FillRect).size(), 1u);
}

TEST_F(GlobalChartTest, MagicLinesAndDots)
{
    // Lines are expected in table order, the vertical one before the horizontal one within a cell.
    // For Z = 20, N = 28 the cell starts at x = 28 * 5 = 140 and y = (120 - 20) * 5 = 500, so its
    // line runs at x = 142 from 500 to 505.
    folder.WriteTable({GroundState(8, 20, 1), GroundState(20, 28, 1), GroundState(50, 82, 1)});
    Draw();
    const auto lines = LinesWith(kLinePen);
    // N = 28: a vertical segment through the middle of its cell, and no dot.
    const std::vector<Point> n28{{142, 500}, {142, 505}};
    // Z = 50, N = 82: both lines.
    const std::vector<Point> n82{{412, 350}, {412, 355}};
    const std::vector<Point> z50{{410, 352}, {415, 352}};
    EXPECT_EQ(lines, (std::vector<std::vector<Point>>{n28, n82, z50}));
    EXPECT_FALSE(HasDot(20, 28));
    EXPECT_FALSE(HasDot(50, 82));
    // Z = 8 and N = 20 are not magic here: a dot, no line.
    EXPECT_TRUE(HasDot(8, 20));

    // Without magic lines every cell gets its dot.
    s.m_bMagic = false;
    canvas.Clear();
    Draw();
    EXPECT_TRUE(LinesWith(kLinePen).empty());
    EXPECT_TRUE(HasDot(20, 28));
    EXPECT_TRUE(HasDot(50, 82));

    s.m_bDots = false;
    canvas.Clear();
    Draw();
    EXPECT_TRUE(canvas.FillsOf(kBlack).empty());
}

TEST_F(GlobalChartTest, ParityFilterAndHiddenBinsLeaveCellsEmptyButMarked)
{
    folder.WriteTable({GroundState(2, 2, 1), GroundState(2, 3, 1), GroundState(3, 3, 1),
                       GroundState(4, 5, 2), GroundState(20, 28, 1)});
    const Rgb bin1 = Colour(s, s.ColourMap()[0]);
    s.m_nParity = 2;  // even Z, odd N
    // The index is the class minus one, so this hides class 2. Parity 2 lets (2, 3) and (4, 5)
    // through, and the hidden bin then removes (4, 5), which leaves a count of 1.
    s.m_bBinVisible[1] = false;
    EXPECT_EQ(Draw(), "Number of displayed nuclides : 1");
    EXPECT_TRUE(Filled(2, 3, bin1));
    EXPECT_FALSE(Filled(2, 2, bin1));
    EXPECT_FALSE(Filled(3, 3, bin1));
    EXPECT_FALSE(Filled(4, 5, Colour(s, s.ColourMap()[1])));  // its bin is hidden
    // Cells the filter leaves empty keep their dots and magic lines.
    EXPECT_TRUE(HasDot(2, 2));
    EXPECT_TRUE(HasDot(4, 5));
    EXPECT_EQ(LinesWith(kLinePen).size(), 1u);

    struct Case { int parity; int count; };
    // Bin 2 stays hidden, so (4, 5) is missing throughout: parity 0 counts the other four, 1
    // counts (2, 2) and (20, 28), 3 finds no odd Z with even N, and 4 counts (3, 3).
    for (Case c : {Case{0, 4}, Case{1, 2}, Case{3, 0}, Case{4, 1}}) {
        s.m_nParity = c.parity;
        canvas.Clear();
        Draw();
        EXPECT_EQ(s.m_nDisplayed, c.count) << "parity " << c.parity;
    }
}

TEST_F(GlobalChartTest, ComplementaryColouringBeyondItsEntriesIsNotDrawn)
{
    folder.WriteTable({GroundState(1, 0, 1), GroundState(1, 1, 1), GroundState(2, 1, 1)});
    s.m_nDataType = 14;
    // Entries belong to the table's records by position, and their second value counts from 1 into
    // the nine colours below: 3 takes the third, palette index 4. The 12 lies past the ninth, so
    // that record is dropped.
    s.m_pCompEntries = {ComplementaryEntry{0, 3}, ComplementaryEntry{0, 12}};  // record 2 has none
    s.m_tables.ComplementaryColours() = {1, 2, 4, 5, 6, 8, 9, 10, 11};
    s.SelectDisplayMode(14);
    EXPECT_EQ(Draw(), "Number of displayed nuclides : 1");
    EXPECT_TRUE(Filled(1, 0, Colour(s, 4)));
}

TEST_F(GlobalChartTest, TheoreticalBaseColoursByDeviation)
{
    // The class is one more than the number of edges strictly below the deviation, so an edge
    // belongs to the lower class: 80 has four edges below it and gives 5, 81 has five and gives 6.
    const std::array<std::int32_t, 8> edges{-640, -320, -160, -80, 80, 160, 320, 640};
    struct Case { std::int64_t d; int bin; };
    for (Case c : {Case{-5000, 1}, Case{-640, 1}, Case{-639, 2}, Case{0, 5}, Case{80, 5},
                   Case{81, 6}, Case{640, 8}, Case{641, 9}, Case{4294967295LL, 9}})
        EXPECT_EQ(DeviationBin(c.d, edges), c.bin) << c.d;

    s.m_nBase = 2;
    s.m_nDevEdges = edges;
    s.m_nScale = 4;
    s.SelectDisplayMode(0);
    s.m_pColourMap = ColourTableId::Deviation;
    // A cell holds N, then Z, then the two masses, whereas Filled and HasDot take Z first. Equal
    // masses deviate by 0, hence class 5.
    s.m_cells[0] = {10, 8, 100000, 100000};    // class 5
    s.m_cells[1] = {11, 8, 0, 100000};         // a missing mass: nothing, not even a dot
    // The difference is 4294967294, more than 32 bits can hold with a sign; wrapped round it would
    // be -2 and look like a tiny deviation.
    s.m_cells[2] = {12, 9, 2147483647, -2147483647};  // no overflow: class 9
    s.m_cells[9999] = {30, 20, 5000, 1000};    // the last entry counts too: class 9
    // A table of nuclides is there but not used in this base.
    folder.WriteTable({GroundState(60, 60, 1)});
    // Cells 0, 2 and 9999 count; reading the nuclide table as well would make it four.
    EXPECT_EQ(Draw(), "Number of displayed nuclides : 3");
    const ColourIndexTable& map = s.ColourMap();
    EXPECT_TRUE(Filled(8, 10, Colour(s, map[4])));
    EXPECT_TRUE(Filled(9, 12, Colour(s, map[8])));
    EXPECT_TRUE(Filled(20, 30, Colour(s, map[8])));
    EXPECT_FALSE(HasDot(8, 11));
    EXPECT_TRUE(HasDot(8, 10));
}

TEST_F(GlobalChartTest, GridStopsNumbersAndAxisCaptions)
{
    s.m_bGrid = true;
    Draw();
    const Pen gridPen{kWhite, 2, PenStyle::Dot, true};
    const auto lines = LinesWith(gridPen);
    // Vertical lines come first, from N = 10 to 180 in tens, then horizontal ones from Z = 110
    // down to 10. Index 9 is therefore N = 100, and index 18 + 6 is Z = 110 - 60 = 50.
    ASSERT_EQ(lines.size(), 18u + 11u);
    EXPECT_EQ(lines[9], (std::vector<Point>{{500, 25}, {500, 280}}));      // N = 100 to Z = 64
    EXPECT_EQ(lines[18 + 6], (std::vector<Point>{{25, 350}, {385, 350}})); // Z = 50 to N = 77

    // Both axes have a line numbered 100; the box checked here, centred on x = 100 * 5 = 500,
    // belongs to the N axis.
    const CanvasOp* n100 = canvas.FindText("100");
    ASSERT_NE(n100, nullptr);
    EXPECT_EQ(n100->rect, (Rect{475, 0, 525, 25}));
    EXPECT_EQ(n100->colour, kWhite);
    EXPECT_EQ(n100->font, FontSpec{});
    const CanvasOp* neutrons = canvas.FindText("N E U T R O N S");
    ASSERT_NE(neutrons, nullptr);
    EXPECT_EQ(neutrons->rect, (Rect{25, 25, 900, 600}));
    EXPECT_EQ(neutrons->flags, DT_CENTER | DT_NOCLIP);
    EXPECT_EQ(neutrons->font, PointFont(kProgramFontFace, 250));
    const CanvasOp* protons = canvas.FindText("P\nR\nO\nT\nO\nN\nS");
    ASSERT_NE(protons, nullptr);
    EXPECT_EQ(protons->rect, (Rect{35, 168, 900, 600}));  // top 25 + 575 / 4
    EXPECT_EQ(protons->layout.lines.size(), 7u);
}

TEST_F(GlobalChartTest, DriplinesBridgeTheirGaps)
{
    s.m_bShowDriplines = true;
    // Two lines share this array. The first field is an N with the index as Z, so entry 1 is Z =
    // 1, N = 4; the second is a Z with the index as N, so entry 10 is Z = 7, N = 10. Zero means no
    // point.
    s.m_dripPoints[1] = {4, 0};
    s.m_dripPoints[2] = {0, 0};      // a gap: the line goes on
    s.m_dripPoints[3] = {9, 0};
    s.m_dripPoints[4] = {-3, 0};     // damaged values are no point either
    s.m_dripPoints[5] = {1 << 30, 0};
    s.m_dripPoints[6] = {12, 0};
    s.m_dripPoints[10] = {0, 7};     // a single point on the proton side draws nothing
    Draw();
    const auto green = LinesWith(Pen{Colour(s, 5), 2, PenStyle::Solid});
    ASSERT_EQ(green.size(), 1u);
    EXPECT_EQ(green[0], (std::vector<Point>{g.CellCentre(1, 4), g.CellCentre(3, 9), g.CellCentre(6, 12)}));
    EXPECT_TRUE(LinesWith(Pen{Colour(s, 7), 2, PenStyle::Solid}).empty());

    s.m_dripPoints[20] = {0, 9};
    canvas.Clear();
    Draw();
    const auto blue = LinesWith(Pen{Colour(s, 7), 2, PenStyle::Solid});
    ASSERT_EQ(blue.size(), 1u);
    EXPECT_EQ(blue[0], (std::vector<Point>{g.CellCentre(7, 10), g.CellCentre(9, 20)}));

    s.m_bShowDriplines = false;
    canvas.Clear();
    Draw();
    EXPECT_TRUE(canvas.OpsOf(Kind::Polyline).empty());
}

TEST_F(GlobalChartTest, ShapeContourFromTheContourFile)
{
    // Contour 1: boundary 1 in rows 0..2, boundary 2 in rows 1..2.
    ContourShape other{{{1, 2}}};
    ContourShape shape{{{10, kContourNoPoint}, {11, 30}, {12, 31}}};
    ContourShape open{{{10, kContourNoPoint}, {11, kContourNoPoint}}};
    folder.WriteRaw("KelbrinW/contour.bin", EncodeContourFile({other, shape, open}));
    s.m_bShowShape = true;
    // Contours are numbered from zero in file order, so 1 selects shape. No nuclide table is
    // written, which keeps magic lines in the same pen out of the list.
    s.m_nContour = 1;
    s.m_nBase = 2;
    Draw();
    const auto lines = LinesWith(kLinePen);
    const Point a0 = g.ContourPoint(10, 0), a1 = g.ContourPoint(11, 1), a2 = g.ContourPoint(12, 2);
    const Point b1 = g.ContourPoint(30, 1), b2 = g.ContourPoint(31, 2);
    // The boundaries come first, then the edges that close the outline, last point to last and
    // first to first. Boundary 2 starts a row later, so the opening edge runs from row 0 to row 1.
    EXPECT_EQ(lines, (std::vector<std::vector<Point>>{{a0, a1, a2}, {b1, b2}, {a2, b2}, {a0, b1}}));

    // A boundary without any point: the outline stays open.
    s.m_nContour = 2;
    canvas.Clear();
    Draw();
    EXPECT_EQ(LinesWith(kLinePen).size(), 1u);

    // Contour numbers beyond the file, other bases, a missing file: nothing.
    for (auto [contour, base] : {std::pair{7, 2}, std::pair{-1, 2}, std::pair{1, 0}}) {
        s.m_nContour = contour;
        s.m_nBase = base;
        canvas.Clear();
        Draw();
        EXPECT_TRUE(LinesWith(kLinePen).empty()) << contour << " " << base;
    }
}

TEST_F(GlobalChartTest, LegendWithVersionLineFollowsTheApplicationLanguage)
{
    folder.WriteTable({GroundState(2, 2, 1)});
    folder.WriteVersionFile("01 jan 2022X ");
    s.m_bLegend = true;
    s.m_bEnglish = false;  // the view's language does not choose the version line's
    Draw(true);
    EXPECT_NE(canvas.FindText("Version :  January 01st, 2022"), nullptr);  // the day as read
    EXPECT_NE(canvas.FindText("Parit\xE9 (Z,N) : tous"), nullptr);
    canvas.Clear();
    Draw(false);
    EXPECT_NE(canvas.FindText("Version du  01 janvier 2022"), nullptr);

    // The version line is gone on the very next draw, so it must not be kept from an earlier one;
    // the captions do not depend on this file.
    std::filesystem::remove(folder.Path() / "TamrixW/Ref.if1");
    canvas.Clear();
    Draw(true);
    EXPECT_EQ(canvas.FindTextContaining("Version"), nullptr);
    EXPECT_NE(canvas.FindText("Base : TAMRIX"), nullptr);

    s.m_bLegend = false;
    canvas.Clear();
    // The count is returned, not painted: the canvas stays without text, yet the string comes
    // back, in French because m_bEnglish is still false.
    EXPECT_EQ(Draw(), "Nombre de nucl\xE9ides affich\xE9s : 1");
    EXPECT_TRUE(canvas.OpsOf(Kind::Rectangle).empty());
    EXPECT_TRUE(canvas.Texts().empty());
}

TEST_F(GlobalChartTest, TinyWindowsAndDamagedRecordsDrawNothingWrong)
{
    // The Z values 2000000000 and -4 lie off the chart and are not counted. (2, 2) counts although
    // its cell has no area, since 179 / 180 and 100 / 120 are both 0.
    folder.WriteTable({GroundState(2, 2, 1), GroundState(2000000000, 3, 1), GroundState(-4, 9, 1)});
    RecordingCanvas tiny{Size{179, 100}};
    s.m_bGrid = true;
    s.m_bLegend = true;
    s.m_bShowDriplines = true;
    s.m_dripPoints[3] = {5, 5};
    s.m_dripPoints[4] = {6, 6};
    EXPECT_EQ(DrawGlobalChart(tiny, s, true), "Number of displayed nuclides : 1");
    EXPECT_EQ(s.m_nCellWidth, 0);
    EXPECT_EQ(s.m_nCellHeight, 0);
    for (const CanvasOp& op : tiny.OpsOf(Kind::FillRect)) {
        if (op.colour == Colour(s, s.ColourMap()[0])) {
            EXPECT_TRUE(op.rect.IsEmpty());
        }
    }
}

TEST(GlobalVersionLine, BuiltFromTheVersionDate)
{
    EXPECT_EQ(GlobalVersionLine(VersionDate{"22", "avr", "2021"}, true), "Version :  April 22th, 2021");
    EXPECT_EQ(GlobalVersionLine(VersionDate{"22", "avr", "2021"}, false), "Version du  22 avril 2021");
    // The month lookup is case-sensitive: avr is translated, while Jan matches no entry and is
    // kept as written.
    EXPECT_EQ(GlobalVersionLine(VersionDate{"3", "Jan", "2021"}, true), "Version :  Jan 3rd, 2021");
}

}  // namespace
}  // namespace vtr
