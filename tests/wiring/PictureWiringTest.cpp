// What the window shows after a command, a hover or a legend click: pixels of known cells of the
// global chart in the picture the view keeps (the one its paints copy to the window).

#include "tests/wiring/WiringFixture.h"

#include "chart/LegendGeometry.h"
#include "tests/support/PixelDiff.h"
#include "view/CommandIds.h"

#include <wx/dcmemory.h>

#include <vector>

namespace vtr::test {

using PictureWiringTest = WiringTest;

namespace {

Point Centre(const Rect& r) { return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

}  // namespace

// The window's paints go through the view's kept pictures; what they show must be what the
// view draws afresh (as for printing), whatever came before: hovers, commands, language.
class KeptPictureWiringTest : public WiringTest {
protected:
    wxImage DrawnAfresh()
    {
        wxBitmap bitmap(m_view->GetClientSize());
        {
            wxMemoryDC dc(bitmap);
            m_view->OnDraw(dc);
        }
        return bitmap.ConvertToImage();
    }

    void ExpectShownIsDrawnAfresh(const char* after)
    {
        const testing::PixelDiff diff =
            testing::ComparePixels(m_view->ShownPicture().ConvertToImage(), DrawnAfresh());
        EXPECT_TRUE(diff.Same()) << "after " << after << ": " << diff;
    }
};

TEST_F(KeptPictureWiringTest, HoversCommandsAndLanguageShowTheChartAsDrawnAfresh)
{
    Open();
    ExpectShownIsDrawnAfresh("the first paint");
    for (const Point p : {GlobalCell(26, 30), GlobalCell(27, 29), GlobalCell(60, 60), GlobalCell(2, 2)}) {
        Hover(p);
        ProcessPaints();
        ExpectShownIsDrawnAfresh("a hover");
    }
    struct Step {
        const char* name;
        int command;
    };
    for (const Step& step : {Step{"half-life", ID_DATA_HALF_LIFE}, Step{"odd-odd", ID_PARITY_ODD_ODD},
                             Step{"magic lines", ID_MAGIC}, Step{"French", ID_LANGUAGE_FRENCH},
                             Step{"grid", ID_GRID}, Step{"legend", ID_LEGEND},
                             Step{"legend again", ID_LEGEND}, Step{"English", ID_LANGUAGE_ENGLISH}}) {
        MenuCommand(step.command);
        PaintNow();
        ExpectShownIsDrawnAfresh(step.name);
        Hover(GlobalCell(26, 30));
        ProcessPaints();
        ExpectShownIsDrawnAfresh((std::string(step.name) + " and a hover").c_str());
    }
}

TEST_F(PictureWiringTest, DisplayCommandFromTheMenuRecoloursTheCells)
{
    Open();
    const Point iron = GlobalCell(26, 30);
    ASSERT_GE(m_view->m_nCellWidth, 4);
    EXPECT_EQ(ShownPixel(iron), ClassColour(kFe56DecayClass));

    MenuCommand(ID_DATA_HALF_LIFE);
    EXPECT_EQ(m_view->m_nDataType, 1);
    PaintNow();
    EXPECT_EQ(ShownPixel(iron), ClassColour(kFe56HalfLifeClass));
    EXPECT_NE(ClassColour(kFe56HalfLifeClass), ClassColour(kFe56DecayClass));

    // The parity filter odd-odd leaves iron-56 (even-even) unfilled: background.
    MenuCommand(ID_PARITY_ODD_ODD);
    PaintNow();
    EXPECT_EQ(ShownPixel(iron), Palette(0));
    MenuCommand(ID_PARITY_ALL);
    PaintNow();
    EXPECT_EQ(ShownPixel(iron), ClassColour(kFe56HalfLifeClass));
}

TEST_F(PictureWiringTest, HoverNamesTheNuclideAndThePictureKeepsItsCells)
{
    Open();
    const Point iron = GlobalCell(26, 30);
    const Point cobalt = GlobalCell(27, 29);
    const Rgb ironColour = ShownPixel(iron);
    ASSERT_EQ(ironColour, ClassColour(kFe56DecayClass));
    ASSERT_FALSE(m_view->m_bRedraw);

    // Which part of the window each paint refreshes (the view's own handler runs after this).
    std::vector<wxRect> damaged;
    auto record = [&](wxPaintEvent& event) {
        damaged.push_back(m_view->GetUpdateRegion().GetBox());
        event.Skip();
    };
    m_view->Bind(wxEVT_PAINT, record);

    Hover(iron);
    EXPECT_EQ(Pane(0), "Z=26   N=30 : Iron (Fe)");
    EXPECT_EQ(m_view->m_pNuclide, (NuclideId{26, 30}));
    // Only the strip above the legend is damaged; the paint that follows paints that strip of
    // the picture the window shows, from the chart's kept picture.
    ProcessPaints();
    const wxSize client = m_view->GetClientSize();
    const Rect strip = LegendGeometry(Size{client.x, client.y}, m_view->m_nLegendWidth,
                                      m_view->m_nLegendHeight).CaptionStrip();
    ASSERT_EQ(damaged.size(), 1u);
    EXPECT_EQ(damaged[0], wxRect(strip.left, strip.top, strip.Width(), strip.Height()));
    m_view->Unbind(wxEVT_PAINT, record);
    EXPECT_EQ(ShownPixel(iron), ironColour);
    EXPECT_EQ(ShownPixel(cobalt), ClassColour(1));
    // The current-nuclide caption shows iron-56 in its colour.
    const wxSize c = m_view->GetClientSize();
    const LegendGeometry legend(Size{c.x, c.y}, m_view->m_nLegendWidth, m_view->m_nLegendHeight);
    const Rect caption = legend.CaptionBox(2);
    EXPECT_EQ(ShownPixel(Point{caption.left + 3, caption.top + 3}), ironColour);

    // Several hovers in a row, then a full repaint of the window: cells all along.
    Hover(cobalt);
    ProcessPaints();
    Hover(GlobalCell(60, 60));  // no nuclide there
    ProcessPaints();
    EXPECT_EQ(Pane(0), "Ready");
    EXPECT_FALSE(m_view->m_pNuclide);
    EXPECT_EQ(ShownPixel(iron), ironColour);
    PaintNow();
    EXPECT_EQ(ShownPixel(iron), ironColour);
    EXPECT_EQ(ShownPixel(cobalt), ClassColour(1));
    EXPECT_EQ(Pane(1), "Number of displayed nuclides : " + std::to_string(kFixtureGroundStates));
}

TEST_F(PictureWiringTest, LegendClickHidesABinAndAgainShowsIt)
{
    Open();
    const Point iron = GlobalCell(26, 30);
    const Point cobalt = GlobalCell(27, 29);
    const wxSize c = m_view->GetClientSize();
    const Size client{c.x, c.y};
    const Rect swatch = LegendSwatchRect(client, m_view->m_nLegendWidth, m_view->m_nLegendHeight,
                                         kFe56DecayClass - 1);
    // A hover first: the click's repaint still draws every other cell.
    Hover(cobalt);
    ProcessPaints();
    // Four ground states of the fixture are stable (class 8): hydrogen-1, helium-4,
    // manganese-55 and iron-56.
    LeftClick(Centre(swatch));
    EXPECT_FALSE(m_view->m_bBinVisible[kFe56DecayClass - 1]);
    PaintNow();
    EXPECT_EQ(ShownPixel(iron), Palette(0));
    EXPECT_EQ(ShownPixel(cobalt), ClassColour(1));
    EXPECT_EQ(ShownPixel(Centre(swatch)), Palette(0));
    EXPECT_EQ(m_view->m_nChartKind, 0);  // a click in the legend opens nothing
    EXPECT_EQ(Pane(1), "Number of displayed nuclides : " + std::to_string(kFixtureGroundStates - 4));

    LeftClick(Centre(swatch));
    PaintNow();
    EXPECT_EQ(ShownPixel(iron), ClassColour(kFe56DecayClass));
}

}  // namespace vtr::test
