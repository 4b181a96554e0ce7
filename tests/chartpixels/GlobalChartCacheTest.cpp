// The global chart painted from its kept picture must be, pixel for pixel, the chart drawn
// afresh: after every kind of change that alters the picture, after a hover that repaints only
// the caption strip, in both languages.
#include "chart/GlobalChartCache.h"

#include "chart/GlobalChart.h"
#include "chart/LegendGeometry.h"
#include "platform/WxCanvas.h"
#include "platform/WxCanvasCache.h"
#include "tests/chart/ChartTestState.h"
#include "tests/support/PixelDiff.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <functional>
#include <string>
#include <vector>

namespace vtr {
namespace {

using testing::ChartTestFolder;
using testing::ComparePixels;
using testing::GroundState;

constexpr Size kClient{1000, 740};

std::vector<fixtures::NuclideRow> TableRows()
{
    std::vector<fixtures::NuclideRow> rows;
    // Classes 1..9 over a stretch of the chart, magic numbers (N = 28, Z = 50) among them.
    for (int z = 20; z <= 52; z += 2)
        for (int n = z; n <= z + 12; ++n)
            rows.push_back(GroundState(z, n, 1 + (z + n) % 9));
    return rows;
}

// The view as the program paints it: one picture kept and painted into, whole or in part.
class GlobalChartCacheTest : public ::testing::Test {
protected:
    ChartTestFolder folder;
    ViewState& s = folder.State();
    bool englishUI = true;
    WxCanvasCache texts;
    GlobalChartCache chart;
    wxBitmap shown{kClient.width, kClient.height};
    std::string cachedCount;
    std::string freshCount;

    void SetUp() override
    {
        folder.WriteTable(TableRows());
        folder.WriteVersionFile("01 jan 2022X ");
        s.m_pNuclide = NuclideId{26, 30};
        s.m_nNuclideClass = 3;
    }

    // Paints the kept picture (all of it, or `area`) and returns the whole picture shown.
    wxImage PaintCached(std::optional<Rect> area = std::nullopt)
    {
        if (shown.GetWidth() != kClient.width || shown.GetHeight() != kClient.height)
            shown = wxBitmap(kClient.width, kClient.height);
        return PaintCachedInto(shown, area);
    }

    wxImage PaintCachedInto(wxBitmap& bitmap, std::optional<Rect> area)
    {
        {
            wxMemoryDC dc(bitmap);
            WxCanvas canvas(dc, &texts);
            cachedCount = chart.Paint(canvas, s, englishUI, area);
        }
        return bitmap.ConvertToImage();
    }

    // The chart drawn afresh on a canvas that keeps nothing.
    wxImage PaintFresh(Size size = kClient)
    {
        wxBitmap bitmap(size.width, size.height);
        {
            wxMemoryDC dc(bitmap);
            WxCanvas canvas(dc);
            freshCount = DrawGlobalChart(canvas, s, englishUI);
        }
        return bitmap.ConvertToImage();
    }

    void SetLanguage(bool english)
    {
        s.m_bEnglish = english;
        englishUI = english;
        s.SelectDisplayMode(s.m_nDataType);  // the legend follows the language
    }
};

struct Change {
    const char* name;
    std::function<void(ViewState&, ChartTestFolder&)> apply;
};

// Each kind of change that alters the picture.
const std::vector<Change>& PictureChanges()
{
    static const std::vector<Change> changes{
        {"display mode", [](ViewState& s, ChartTestFolder&) { s.m_nDataType = 1; s.SelectDisplayMode(1); }},
        {"parity filter", [](ViewState& s, ChartTestFolder&) { s.m_nParity = 3; }},
        {"hidden legend bin", [](ViewState& s, ChartTestFolder&) { s.m_bBinVisible[2] = false; }},
        {"complementary colouring",
         [](ViewState& s, ChartTestFolder&) {
             s.m_pCompEntries.assign(TableRows().size(), ComplementaryEntry{0, 4});
             s.m_pCompEntries[5].legendClass = 7;
             s.m_tables.ComplementaryColours() = {1, 3, 5, 9, 10, 11, 13, 4, 8};
             s.m_tables.ComplementaryLegend().SetText(0, true, "My colours");
             s.m_nDataType = 14;
             s.SelectDisplayMode(14);
         }},
        {"view language",
         [](ViewState& s, ChartTestFolder&) {
             s.m_bEnglish = !s.m_bEnglish;
             s.SelectDisplayMode(s.m_nDataType);
         }},
        {"magic lines", [](ViewState& s, ChartTestFolder&) { s.m_bMagic = false; }},
        {"grid", [](ViewState& s, ChartTestFolder&) { s.m_bGrid = false; }},
        {"dots", [](ViewState& s, ChartTestFolder&) { s.m_bDots = false; }},
        {"legend hidden", [](ViewState& s, ChartTestFolder&) { s.m_bLegend = false; }},
        {"legend size", [](ViewState& s, ChartTestFolder&) { s.m_nLegendWidth = 300; s.m_nLegendHeight = 200; }},
        {"driplines",
         [](ViewState& s, ChartTestFolder&) {
             s.m_bShowDriplines = true;
             s.m_strDripCaption = "FRDM";
             for (int k = 20; k < 50; ++k)
                 s.m_dripPoints[static_cast<std::size_t>(k)] = {k + 20, k - 5};
         }},
        {"data reload",
         [](ViewState&, ChartTestFolder& f) {
             std::vector<fixtures::NuclideRow> rows = TableRows();
             rows.erase(rows.begin() + 10);
             rows[20] = GroundState(rows[20].z, rows[20].n, 9);
             f.WriteTable(rows);
         }},
        {"version file", [](ViewState&, ChartTestFolder& f) { f.WriteVersionFile("15 mar 2024X "); }},
        {"theoretical base",
         [](ViewState& s, ChartTestFolder&) {
             s.m_nBase = kTheoreticalBase;
             s.m_strTheory1 = "FRDM";
             s.m_strTheory2 = "HFB";
             s.m_nDevEdges = {-640, -320, -160, -80, 80, 160, 320, 640};
             s.m_pColourMap = ColourTableId::Deviation;
             for (int k = 0; k < 40; ++k)
                 s.m_cells[static_cast<std::size_t>(k)] = {static_cast<std::uint8_t>(30 + k), 30, 1000, 1000 + 60 * k};
         }},
    };
    return changes;
}

TEST_F(GlobalChartCacheTest, EveryChangeOfThePictureDrawsTheKeptPictureAgain)
{
    for (const bool english : {true, false}) {
        for (const Change& change : PictureChanges()) {
            SCOPED_TRACE(std::string(change.name) + (english ? " (English)" : " (French)"));
            folder.WriteTable(TableRows());
            folder.WriteVersionFile("01 jan 2022X ");
            // A fresh state for each change, painted once so that the picture is kept.
            ViewState fresh(folder.Path());
            fresh.m_pNuclide = NuclideId{26, 30};
            fresh.m_nNuclideClass = 3;
            s = fresh;
            SetLanguage(english);
            PaintCached();
            const int drawings = chart.LayerDrawings();

            change.apply(s, folder);
            const wxImage cached = PaintCached();
            const wxImage drawn = PaintFresh();
            EXPECT_EQ(chart.LayerDrawings(), drawings + 1);
            EXPECT_TRUE(ComparePixels(cached, drawn).Same()) << ComparePixels(cached, drawn);
            EXPECT_EQ(cachedCount, freshCount);
        }
    }
}

TEST_F(GlobalChartCacheTest, AnUnchangedStateIsPaintedFromTheKeptPicture)
{
    PaintCached();
    PaintCached();
    const wxImage cached = PaintCached();
    EXPECT_EQ(chart.LayerDrawings(), 1);
    EXPECT_TRUE(chart.HasLayer());
    // About one client-sized bitmap.
    EXPECT_GE(chart.MemoryBytes(), std::size_t{4} * kClient.width * kClient.height);
    EXPECT_TRUE(ComparePixels(cached, PaintFresh()).Same());
    EXPECT_EQ(cachedCount, "Number of displayed nuclides : " + std::to_string(TableRows().size()));
}

TEST_F(GlobalChartCacheTest, ANewSizeDrawsANewPicture)
{
    PaintCached();
    wxBitmap larger(1400, 900);
    const wxImage cached = PaintCachedInto(larger, std::nullopt);
    EXPECT_EQ(chart.LayerDrawings(), 2);
    EXPECT_TRUE(ComparePixels(cached, PaintFresh(Size{1400, 900})).Same());
}

// A hover moves the current nuclide and repaints only the caption strip; the picture shown is
// then the chart drawn afresh for the new nuclide, and the kept picture is not drawn again.
TEST_F(GlobalChartCacheTest, AHoverRepaintsTheCaptionStripOnly)
{
    for (const bool english : {true, false}) {
        SCOPED_TRACE(english ? "English" : "French");
        SetLanguage(english);
        PaintCached();
        const int drawings = chart.LayerDrawings();
        const Rect strip = LegendGeometry(kClient, s.m_nLegendWidth, s.m_nLegendHeight).CaptionStrip();

        struct Hover {
            std::optional<NuclideId> nuclide;
            int colourClass;
        };
        for (const Hover& hover : {Hover{NuclideId{50, 62}, 8}, Hover{NuclideId{82, 126}, 1},
                                   Hover{std::nullopt, -1}, Hover{NuclideId{20, 28}, 5}}) {
            s.m_pNuclide = hover.nuclide;
            s.m_nNuclideClass = hover.colourClass;
            const wxImage cached = PaintCached(strip);
            EXPECT_TRUE(ComparePixels(cached, PaintFresh()).Same()) << ComparePixels(cached, PaintFresh());
        }
        EXPECT_EQ(chart.LayerDrawings(), drawings);
    }
}

TEST_F(GlobalChartCacheTest, ACanvasThatKeepsNothingIsDrawnOnDirectly)
{
    wxBitmap bitmap(kClient.width, kClient.height);
    {
        wxMemoryDC dc(bitmap);
        WxCanvas canvas(dc);  // as a printer page: no cache, no layer
        cachedCount = chart.Paint(canvas, s, englishUI);
    }
    EXPECT_FALSE(chart.HasLayer());
    EXPECT_TRUE(ComparePixels(bitmap.ConvertToImage(), PaintFresh()).Same());
}

}  // namespace
}  // namespace vtr
