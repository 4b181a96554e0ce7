// The global chart of the bundled sample installation in every display mode: each colouring
// shows the valley of stability (most ground states coloured), in both languages. The pictures
// are written beside the test (build folder tests/chartpixels/shots) for a look by eye.
#include "chart/GlobalChart.h"

#include "platform/WxCanvas.h"
#include "view/ViewState.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <filesystem>
#include <string>

namespace vtr {
namespace {

#ifdef VANTREL_SAMPLE_FOLDER

TEST(GlobalChartSampleShots, EveryColouringShowsTheValley)
{
    ViewState view{std::filesystem::path(VANTREL_SAMPLE_FOLDER)};
    ASSERT_TRUE(std::filesystem::exists(view.m_strFolder / "TamrixW" / "col2w.if1"));
    const std::filesystem::path shots(VANTREL_SHOT_FOLDER);
    std::filesystem::create_directories(shots);
    for (const bool english : {true, false}) {
        view.m_bEnglish = english;
        for (int mode : {0, 1, 2, 3, 4, 5, 10, 11, 12, 13}) {
            SCOPED_TRACE("display mode " + std::to_string(mode));
            view.m_nDataType = mode;
            ASSERT_TRUE(view.SelectDisplayMode(mode));
            wxBitmap bitmap(1920, 1080, 24);
            {
                wxMemoryDC dc(bitmap);
                WxCanvas canvas(dc);
                DrawGlobalChart(canvas, view, english);
            }
            // Of about 3,550 ground states, the colourings by mass accuracy alone leave out
            // none; the extrapolated-mass colouring shows only the masses from systematics.
            EXPECT_GT(view.m_nDisplayed, mode == 10 ? 1000 : 3000);
            const std::string file = (shots / ("global_mode" + std::to_string(mode) + (english ? "_en" : "_fr") + ".png")).string();
            EXPECT_TRUE(bitmap.ConvertToImage().SaveFile(file, wxBITMAP_TYPE_PNG)) << file;
        }
    }
}

#else

TEST(GlobalChartSampleShots, NeedTheSampleInstallation)
{
    GTEST_SKIP() << "the sample installation is not built";
}

#endif

}  // namespace
}  // namespace vtr
