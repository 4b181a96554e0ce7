// The global chart drawn through WxCanvas on a memory bitmap, checked by pixel: cells in their
// palette colours, the states the chart leaves out, filters, dots and legend swatches.
#include "chart/GlobalChart.h"

#include "chart/GlobalChartGeometry.h"
#include "chart/LegendGeometry.h"
#include "platform/WxCanvas.h"
#include "tests/chart/ChartTestState.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

namespace vtr {

// Colours in failure messages as (r,g,b).
inline void PrintTo(const Rgb& c, std::ostream* out)
{
    *out << "(" << int{c.r} << "," << int{c.g} << "," << int{c.b} << ")";
}

namespace {

using testing::GroundState;

Rgb PixelAt(const wxImage& image, Point p)
{
    if (p.x < 0 || p.y < 0 || p.x >= image.GetWidth() || p.y >= image.GetHeight()) {
        ADD_FAILURE() << "pixel (" << p.x << ", " << p.y << ") is outside the picture";
        return Rgb{};
    }
    return Rgb{image.GetRed(p.x, p.y), image.GetGreen(p.x, p.y), image.GetBlue(p.x, p.y)};
}

// 900 x 600: cells of 5 x 5; grid, legend and dots off unless a test turns them on.
class GlobalChartPixelTest : public ::testing::Test {
protected:
    testing::ChartTestFolder folder;
    ViewState& s = folder.State();
    const GlobalChartGeometry g{5, 5};
    std::optional<std::string> count;

    void SetUp() override
    {
        s.m_bGrid = false;
        s.m_bLegend = false;
        s.m_bDots = false;
    }

    wxImage Render(int width = 900, int height = 600)
    {
        wxBitmap bitmap(width, height, 24);
        {
            wxMemoryDC dc(bitmap);
            WxCanvas canvas(dc);
            count = DrawGlobalChart(canvas, s, true);
        }
        return bitmap.ConvertToImage();
    }

    Rgb Palette(int index) const { return RgbFromColorRef(s.m_colours[index]); }
    Rgb ClassColour(int cls) const { return Palette(s.ColourMap()[static_cast<std::size_t>(cls - 1)]); }
    // Every pixel of the cell, corners included, has the colour.
    static bool CellIs(const wxImage& image, const Rect& cell, Rgb colour)
    {
        for (int y = cell.top; y < cell.bottom; ++y)
            for (int x = cell.left; x < cell.right; ++x)
                if (PixelAt(image, {x, y}) != colour)
                    return false;
        return true;
    }
};

TEST_F(GlobalChartPixelTest, ACellOfEachDisplayModeInItsPaletteColour)
{
    // Nuclide k has class k in every mode, so each mode's table colours bins 1..9 at once;
    // no magic number among them, whose line would cross the cell.
    std::vector<fixtures::NuclideRow> rows;
    for (int cls = 1; cls <= 9; ++cls)
        rows.push_back(GroundState(30, 30 + 2 * cls, cls));
    folder.WriteTable(rows);
    for (int mode : {0, 1, 2, 3, 4, 5, 10, 11, 12, 13}) {
        s.m_nDataType = mode;
        ASSERT_TRUE(s.SelectDisplayMode(mode));
        const wxImage image = Render();
        const int bins = mode == 4 ? 3 : 9;  // the parity table has three bins that matter
        for (int cls = 1; cls <= bins; ++cls) {
            EXPECT_TRUE(CellIs(image, g.Cell(30, 30 + 2 * cls), ClassColour(cls)))
                << "mode " << mode << " class " << cls << " got "
                << ::testing::PrintToString(PixelAt(image, {g.Cell(30, 30 + 2 * cls).left, g.Cell(30, 30 + 2 * cls).top}));
        }
        // The cell's neighbours stay background: the fill covers exactly its cell.
        EXPECT_EQ(PixelAt(image, {g.Cell(30, 32).right, g.Cell(30, 32).top}), Palette(0)) << mode;
        EXPECT_EQ(PixelAt(image, {g.Cell(30, 32).left, g.Cell(30, 32).top - 1}), Palette(0)) << mode;
    }
}

TEST_F(GlobalChartPixelTest, StatesTheChartLeavesOutAreNotFilled)
{
    folder.WriteTable({
        GroundState(40, 40, 1),
        {40, 42, 1, NuclideClasses{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},  // an isomer without its ground state
        GroundState(40, 44, 0),
        GroundState(40, 46, 10),
        GroundState(40, 48, 15),
        GroundState(116, 187, 1),
        GroundState(116, 188, 1),
        GroundState(116, 189, 1),
    });
    // 1000 pixels wide: still 5-pixel cells, and room for N = 189 right of the chart.
    const wxImage image = Render(1000, 600);
    EXPECT_TRUE(CellIs(image, g.Cell(40, 40), ClassColour(1)));
    for (int n : {42, 44, 46, 48})
        EXPECT_TRUE(CellIs(image, g.Cell(40, n), Palette(0))) << "N = " << n;
    EXPECT_TRUE(CellIs(image, g.Cell(116, 187), Palette(0)));
    EXPECT_TRUE(CellIs(image, g.Cell(116, 188), Palette(0)));
    EXPECT_TRUE(CellIs(image, g.Cell(116, 189), ClassColour(1)));
    EXPECT_EQ(count, "Number of displayed nuclides : 2");
}

TEST_F(GlobalChartPixelTest, ParityFilterAndHiddenBinLeaveTheBackgroundWithADot)
{
    folder.WriteTable({GroundState(40, 40, 1), GroundState(40, 41, 1), GroundState(41, 41, 3)});
    s.m_nParity = 2;  // even Z, odd N
    s.m_bDots = true;
    s.m_bBinVisible[2] = false;
    const wxImage image = Render();
    EXPECT_EQ(count, "Number of displayed nuclides : 1");
    const Rect kept = g.Cell(40, 41);
    EXPECT_EQ(PixelAt(image, {kept.left, kept.top}), ClassColour(1));
    for (const Rect& cell : {g.Cell(40, 40), g.Cell(41, 41)}) {
        EXPECT_EQ(PixelAt(image, {cell.left, cell.top}), Palette(0));
        EXPECT_EQ(PixelAt(image, {cell.right - 1, cell.bottom - 1}), Palette(0));
    }
    // The dot sits at the centre of every cell reached, filled or not.
    for (const Rect& cell : {g.Cell(40, 40), g.Cell(40, 41), g.Cell(41, 41)}) {
        const Point centre{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
        EXPECT_EQ(PixelAt(image, centre), kBlack);
    }
}

TEST_F(GlobalChartPixelTest, TheoreticalBaseAndComplementaryCells)
{
    s.m_nBase = 2;
    s.m_nDevEdges = {-640, -320, -160, -80, 80, 160, 320, 640};
    s.m_pColourMap = ColourTableId::Deviation;
    s.m_cells[0] = {20, 20, 1000, 1000};   // class 5
    s.m_cells[1] = {22, 20, 1000, 2000};   // -1000: class 1
    wxImage image = Render();
    EXPECT_TRUE(CellIs(image, g.Cell(20, 20), ClassColour(5)));
    EXPECT_TRUE(CellIs(image, g.Cell(20, 22), ClassColour(1)));

    s.m_nBase = 0;
    folder.WriteTable({GroundState(10, 10, 1), GroundState(10, 12, 1)});
    s.m_nDataType = 14;
    s.m_pCompEntries = {ComplementaryEntry{0, 4}, ComplementaryEntry{0, 2}};
    s.m_tables.ComplementaryColours() = {1, 3, 5, 9, 10, 11, 13, 4, 8};
    s.SelectDisplayMode(14);
    image = Render();
    EXPECT_TRUE(CellIs(image, g.Cell(10, 10), Palette(9)));
    EXPECT_TRUE(CellIs(image, g.Cell(10, 12), Palette(3)));
}

TEST_F(GlobalChartPixelTest, LegendSwatchesAndCaptionBoxes)
{
    s.m_bLegend = true;
    s.m_bBinVisible[4] = false;
    s.m_pNuclide = NuclideId{26, 30};
    s.m_nNuclideClass = 8;
    const wxImage image = Render();
    const LegendGeometry legend({900, 600}, 240, 240);
    for (int k = 0; k < 9; ++k) {
        const Rect sq = legend.SwatchRect(k);
        const Point inside{(sq.left + sq.right) / 2, (sq.top + sq.bottom) / 2};
        const Rgb want = k == 4 ? Palette(0) : ClassColour(k + 1);
        EXPECT_EQ(PixelAt(image, inside), want) << "row " << k;
        EXPECT_EQ(PixelAt(image, {sq.left, sq.top}), kBlack) << "row " << k;  // the 2-pixel pen
    }
    EXPECT_EQ(PixelAt(image, {legend.Box().left + 3, legend.Box().bottom - 4}), kWhite);
    EXPECT_EQ(PixelAt(image, {legend.CaptionBox(0).left + 3, legend.CaptionBox(0).top + 3}), Palette(14));
    EXPECT_EQ(PixelAt(image, {legend.CaptionBox(1).left + 3, legend.CaptionBox(1).top + 3}), Palette(14));
    EXPECT_EQ(PixelAt(image, {legend.CaptionBox(2).left + 3, legend.CaptionBox(2).top + 3}), Palette(12));
    // Above the caption boxes the chart's background shows.
    EXPECT_EQ(PixelAt(image, {legend.CaptionBox(2).left + 3, legend.CaptionBox(2).top - 3}), Palette(0));
}

TEST_F(GlobalChartPixelTest, CountTextAfterAPaint)
{
    folder.WriteTable({GroundState(1, 0, 1), GroundState(1, 1, 9), GroundState(2, 2, 8)});
    s.m_bEnglish = false;
    Render();
    EXPECT_EQ(count, "Nombre de nucl\xE9ides affich\xE9s : 3");
    s.m_bBinVisible[8] = false;
    Render();
    EXPECT_EQ(count, "Nombre de nucl\xE9ides affich\xE9s : 2");
}

}  // namespace
}  // namespace vtr
