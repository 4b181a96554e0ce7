// The regional chart drawn through WxCanvas into a memory bitmap: fills, parts and text colours
// checked by pixel.
#include "chart/RegionalChart.h"

#include "chart/RegionalGeometry.h"
#include "platform/WxCanvas.h"
#include "platform/core/RecordingDesktop.h"
#include "tests/regional/RegionalFixture.h"
#include "view/ViewState.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <cstring>
#include <map>

namespace vtr {
namespace {

using fixtures::RegionalProgramFolder;

const Rgb kGrey = RgbFromColorRef(0xD2D2D2);     // palette 0
const Rgb kBlue = RgbFromColorRef(0xFF6400);     // palette 7
const Rgb kOrange = RgbFromColorRef(0x0098FF);   // palette 2
const Rgb kGreen = RgbFromColorRef(0x00A000);    // palette 5

struct Rendered {
    wxImage image;
    RegionalChartResult result;
    RecordingDesktop desktop;
};

Rendered Render(ViewState& view, int width, int height)
{
    Rendered r;
    wxBitmap bitmap(width, height, 24);
    {
        wxMemoryDC dc(bitmap);
        WxCanvas canvas(dc);
        r.result = DrawRegionalChart(canvas, view, r.desktop);
    }
    r.image = bitmap.ConvertToImage();
    return r;
}

Rgb PixelAt(const wxImage& image, int x, int y)
{
    return Rgb{image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
}

int CountColour(const wxImage& image, const Rect& area, Rgb colour)
{
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            n += PixelAt(image, x, y) == colour;
    return n;
}

// The colour most pixels of the area have.
Rgb DominantColour(const wxImage& image, const Rect& area)
{
    std::map<std::uint32_t, int> counts;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            ++counts[ColorRefFromRgb(PixelAt(image, x, y))];
    auto best = counts.begin();
    for (auto it = counts.begin(); it != counts.end(); ++it)
        if (it->second > best->second)
            best = it;
    return RgbFromColorRef(best->first);
}

// The inside of a cell or part, clear of its 2-pixel frame.
Rect Inside(Rect r)
{
    r.Inflate(-3, -3);
    return r;
}

TEST(RegionalPixels, FilledAndFilteredCells)
{
    RegionalProgramFolder folder;
    auto view = folder.MakeView(8, 8, 48);
    view->m_bLegend = false;
    const RegionalLayout layout(Rect{0, 0, 800, 600}, 48, 48, 8, 8);
    const Rect oxygen17 = Inside(layout.InsetCell(8, 9));
    // The bottom of the cell: below the symbol and mass number.
    const Rect lower{oxygen17.left, oxygen17.bottom - 10, oxygen17.right, oxygen17.bottom};
    Rendered filled = Render(*view, 800, 600);
    EXPECT_EQ(CountColour(filled.image, lower, kBlue), lower.Width() * lower.Height());
    // The frame: black between the cells.
    const Rect cell = layout.InsetCell(8, 9);
    EXPECT_EQ(PixelAt(filled.image, cell.left, cell.top + 24), kBlack);
    // Gaps between the cells show the background (18O, right of 17O, is not in the table).
    EXPECT_EQ(PixelAt(filled.image, cell.right + 3, cell.top + 24), kGrey);

    view->m_bBinVisible[1] = false;  // beta-
    Rendered filtered = Render(*view, 800, 600);
    EXPECT_EQ(CountColour(filtered.image, lower, kGrey), lower.Width() * lower.Height());
    EXPECT_EQ(PixelAt(filtered.image, cell.left, cell.top + 24), kBlack);
}

TEST(RegionalPixels, IsomerPartsAtSevenEightAnd171Pixels)
{
    RegionalProgramFolder folder;
    for (int width : {7, 8}) {
        // 19Ne: ground state and first isomer; away from the red frame of the current cell.
        auto view = folder.MakeView(8, 8, width);
        view->m_bLegend = false;
        Rendered r = Render(*view, 400, 300);
        const RegionalLayout layout(Rect{0, 0, 400, 300}, width, width, 8, 8);
        const Rect cell = layout.Cell(10, 9);
        const int green = CountColour(r.image, cell, kGreen);
        EXPECT_EQ(green > 0, width >= 8) << width << " px: " << green << " green pixels";
    }

    auto view = folder.MakeView(9, 9, 171);  // 18F: two isomers
    view->m_bLegend = false;
    Rendered r = Render(*view, 1200, 900);
    const RegionalLayout layout(Rect{0, 0, 1200, 900}, 171, 171, 9, 9);
    const Rect cell = layout.InsetCell(9, 9);
    const RegionalThreeParts parts = RegionalSecondIsomerParts(cell, 171);
    EXPECT_EQ(DominantColour(r.image, Inside(parts.ground)), kOrange);
    EXPECT_EQ(DominantColour(r.image, Inside(parts.first)), kGreen);
    EXPECT_EQ(DominantColour(r.image, Inside(parts.second)), kGreen);
    const Rect upper{cell.left + 3, cell.top + 3, cell.right - 3, parts.ground.top - 3};
    EXPECT_EQ(DominantColour(r.image, upper), kOrange);
    // The part boundaries are framed in black.
    EXPECT_EQ(PixelAt(r.image, parts.first.left, parts.first.top + 30), kBlack);
    EXPECT_EQ(PixelAt(r.image, parts.ground.left, parts.ground.top + 30), kBlack);
}

TEST(RegionalPixels, TextIsWhiteOnBlackAndBlueCellsOnly)
{
    RegionalProgramFolder folder;
    auto view = folder.MakeView(8, 9, 171);
    view->m_bLegend = false;
    Rendered r = Render(*view, 1200, 900);
    const RegionalLayout layout(Rect{0, 0, 1200, 900}, 171, 171, 8, 9);
    const Rect oxygen16 = Inside(layout.InsetCell(8, 8));   // stable: black
    const Rect oxygen17 = Inside(layout.InsetCell(8, 9));   // beta-: blue
    const Rect fluorine18 = Inside(layout.InsetCell(9, 9)); // beta+: orange
    EXPECT_GT(CountColour(r.image, oxygen16, kWhite), 200);
    EXPECT_GT(CountColour(r.image, oxygen17, kWhite), 200);
    EXPECT_EQ(CountColour(r.image, fluorine18, kWhite), 0);
    EXPECT_GT(CountColour(r.image, fluorine18, kBlack), 200);
}

TEST(RegionalPixels, EmptyWindowKeepsThePreviousPicture)
{
    RegionalProgramFolder folder;
    auto view = folder.MakeView(8, 8, 48);
    view->m_nNuclideClass = view->CurrentNuclideClass();  // the legend shows the current nuclide
    Rendered shown = Render(*view, 800, 600);
    ASSERT_TRUE(shown.result.copyBack);
    // The view keeps the last picture it copied to the window and blits it again when a
    // drawing clears the copy-back flag.
    wxImage window = shown.image.Copy();

    view->m_pNuclide = NuclideId{200, 8};
    view->m_nNuclideClass = -1;
    Rendered empty = Render(*view, 800, 600);
    EXPECT_FALSE(empty.result.copyBack);
    if (empty.result.copyBack)
        window = empty.image;
    EXPECT_EQ(view->m_pNuclide, (NuclideId{8, 8}));
    ASSERT_EQ(empty.desktop.CallsOf(DesktopCall::Kind::Beep).size(), 1u);
    EXPECT_EQ(empty.desktop.CallsOf(DesktopCall::Kind::Beep)[0].frequencyHz, 440);

    // The position and the nuclide's class went back, so the next paint shows the same picture.
    Rendered again = Render(*view, 800, 600);
    EXPECT_TRUE(again.result.copyBack);
    EXPECT_EQ(std::memcmp(again.image.GetData(), window.GetData(), 800 * 600 * 3), 0);
}

}  // namespace
}  // namespace vtr
