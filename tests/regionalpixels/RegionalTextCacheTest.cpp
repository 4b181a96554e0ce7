// The regional chart drawn with the view's kept fonts and text pictures must be, pixel for
// pixel, the chart drawn by a canvas that keeps nothing: at the edges of every width class, in
// both languages, with the cache cold and warm and shared across zoom levels.
#include "chart/RegionalChart.h"

#include "platform/WxCanvas.h"
#include "platform/WxCanvasCache.h"
#include "platform/core/RecordingDesktop.h"
#include "tests/regional/RegionalFixture.h"
#include "tests/support/PixelDiff.h"
#include "view/ViewState.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <filesystem>
#include <string>

namespace vtr {
namespace {

using testing::ComparePixels;

constexpr Size kClient{1000, 740};
// The edges of the width classes (47 symbol, 74 value line, 171 state lines) and a large cell.
constexpr int kWidths[] = {46, 47, 48, 73, 74, 170, 171, 260};

wxImage Paint(ViewState& view, WxCanvasCache* cache)
{
    RecordingDesktop desktop;
    wxBitmap bitmap(kClient.width, kClient.height);
    {
        wxMemoryDC dc(bitmap);
        WxCanvas canvas(dc, cache);
        DrawRegionalChart(canvas, view, desktop);
    }
    return bitmap.ConvertToImage();
}

// Paints the view at every width, both languages, through one cache (cold, then warm) and
// afresh, and compares each pair.
void ExpectCachedPaintsAreFresh(ViewState& view)
{
    WxCanvasCache cache;
    for (const bool english : {true, false}) {
        view.m_bEnglish = english;
        view.SelectDisplayMode(view.m_nDataType);
        for (int width : kWidths) {
            SCOPED_TRACE("width " + std::to_string(width) + (english ? " English" : " French"));
            view.m_nCellWidth = width;
            view.m_nCellHeight = width;
            const wxImage fresh = Paint(view, nullptr);
            const wxImage first = Paint(view, &cache);
            const wxImage again = Paint(view, &cache);
            EXPECT_TRUE(ComparePixels(first, fresh).Same()) << "cold cache: " << ComparePixels(first, fresh);
            EXPECT_TRUE(ComparePixels(again, fresh).Same()) << "warm cache: " << ComparePixels(again, fresh);
        }
    }
    EXPECT_GT(cache.TextCount(), 0u);
}

TEST(RegionalTextCache, FixtureStatesWithIsomersAndMarks)
{
    fixtures::RegionalProgramFolder folder;
    auto view = folder.MakeView(9, 9, 171);  // fluorine-18: ground state and two isomers
    view->m_nNuclideClass = view->CurrentNuclideClass();
    ExpectCachedPaintsAreFresh(*view);
}

#ifdef VANTREL_SAMPLE_FOLDER
TEST(RegionalTextCache, SampleInstallationAroundIronFiftySix)
{
    ViewState view{std::filesystem::path(VANTREL_SAMPLE_FOLDER)};
    ASSERT_TRUE(std::filesystem::exists(view.m_strFolder / "TamrixW" / "col2w.if1"));
    view.m_nChartKind = 1;
    view.m_pNuclide = NuclideId{26, 30};
    view.m_nNuclideClass = view.CurrentNuclideClass();
    ExpectCachedPaintsAreFresh(view);
    // The half-life colouring: other fills, so other text colours on the same texts.
    view.m_nDataType = 1;
    view.SelectDisplayMode(1);
    ExpectCachedPaintsAreFresh(view);
}
#endif

}  // namespace
}  // namespace vtr
