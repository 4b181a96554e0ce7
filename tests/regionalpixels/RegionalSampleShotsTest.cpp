// The regional chart around iron-56 on the bundled sample installation, at each width class,
// written to PNG files for a look by eye (build folder tests/regionalpixels/shots).
#include "chart/RegionalChart.h"

#include "platform/WxCanvas.h"
#include "platform/core/RecordingCanvas.h"
#include "platform/core/RecordingDesktop.h"
#include "tests/regional/RegionalFixture.h"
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

class RegionalSampleShots : public ::testing::TestWithParam<int> {};

TEST_P(RegionalSampleShots, IronFiftySixAtEachWidthClass)
{
    const int width = GetParam();
    ViewState view{std::filesystem::path(VANTREL_SAMPLE_FOLDER)};
    ASSERT_TRUE(std::filesystem::exists(view.m_strFolder / "TamrixW" / "col2w.if1"));
    view.m_nChartKind = 1;
    view.m_pNuclide = NuclideId{26, 30};
    view.m_nCellWidth = width;
    view.m_nCellHeight = width;
    view.m_nNuclideClass = view.CurrentNuclideClass();

    // The texts first, on the recorder.
    RecordingCanvas recorder(Size{1280, 900});
    RecordingDesktop desktop;
    const RegionalChartResult recorded = DrawRegionalChart(recorder, view, desktop);
    ASSERT_TRUE(recorded.copyBack);
    ASSERT_TRUE(recorded.countText);
    EXPECT_GT(view.m_nDisplayed, 0);
    EXPECT_EQ(recorder.FindText("Fe") != nullptr, width >= 47);
    EXPECT_EQ(recorder.FindText("56  ") != nullptr, width >= 47);
    if (width >= 171) {
        EXPECT_NE(recorder.FindText("  26 "), nullptr);
        EXPECT_NE(recorder.FindText("  30 "), nullptr);
    }

    wxBitmap bitmap(1280, 900, 24);
    {
        wxMemoryDC dc(bitmap);
        WxCanvas canvas(dc);
        const RegionalChartResult drawn = DrawRegionalChart(canvas, view, desktop);
        EXPECT_EQ(drawn.countText, recorded.countText);
    }
    const std::filesystem::path shots(VANTREL_SHOT_FOLDER);
    std::filesystem::create_directories(shots);
    const std::string file = (shots / ("regional_56Fe_" + std::to_string(width) + ".png")).string();
    EXPECT_TRUE(bitmap.ConvertToImage().SaveFile(file, wxBITMAP_TYPE_PNG)) << file;
}

INSTANTIATE_TEST_SUITE_P(WidthClasses, RegionalSampleShots, ::testing::Values(30, 48, 73, 100, 170, 171, 260));

// Hafnium-178 with its two isomers on the sample installation: the three-part cell with the
// texts of every state.
TEST(RegionalSampleShots, HafniumWithBothIsomers)
{
    ViewState view{std::filesystem::path(VANTREL_SAMPLE_FOLDER)};
    view.m_nChartKind = 1;
    view.m_pNuclide = NuclideId{72, 106};
    view.m_nCellWidth = 171;
    view.m_nCellHeight = 171;
    view.m_nNuclideClass = view.CurrentNuclideClass();

    RecordingCanvas recorder(Size{1000, 740});
    RecordingDesktop desktop;
    ASSERT_TRUE(DrawRegionalChart(recorder, view, desktop).copyBack);
    // The excitation energies of both isomers and the half-lives of all three states.
    for (const char* text : {"1147.416", "2446.09", "STABLE", "4.0", "31"})
        EXPECT_NE(recorder.FindTextContaining(text), nullptr) << text;

    wxBitmap bitmap(1000, 740, 24);
    {
        wxMemoryDC dc(bitmap);
        WxCanvas canvas(dc);
        DrawRegionalChart(canvas, view, desktop);
    }
    const std::filesystem::path shots(VANTREL_SHOT_FOLDER);
    std::filesystem::create_directories(shots);
    const std::string file = (shots / "regional_178Hf_171.png").string();
    EXPECT_TRUE(bitmap.ConvertToImage().SaveFile(file, wxBITMAP_TYPE_PNG)) << file;
}

// Three nuclides found in nature, whose decay field begins with the abundance: their cells in
// the decay-mode display, medium and large, written for a look by eye.
TEST(RegionalSampleShots, NaturalNuclidesWithTheirAbundance)
{
    const struct {
        const char* name;
        int z, n;
    } nuclides[] = {{"238U", 92, 146}, {"40K", 19, 21}, {"54Fe", 26, 28}};
    for (const auto& u : nuclides) {
        for (const int width : {100, 260}) {
            SCOPED_TRACE(std::string(u.name) + " " + std::to_string(width));
            ViewState view{std::filesystem::path(VANTREL_SAMPLE_FOLDER)};
            view.m_nChartKind = 1;
            view.m_pNuclide = NuclideId{u.z, u.n};
            view.m_nCellWidth = width;
            view.m_nCellHeight = width;
            view.m_nNuclideClass = view.CurrentNuclideClass();
            RecordingDesktop desktop;
            wxBitmap bitmap(1000, 740, 24);
            {
                wxMemoryDC dc(bitmap);
                WxCanvas canvas(dc);
                EXPECT_TRUE(DrawRegionalChart(canvas, view, desktop).copyBack);
            }
            const std::filesystem::path shots(VANTREL_SHOT_FOLDER);
            std::filesystem::create_directories(shots);
            const std::string file = (shots / ("regional_" + std::string(u.name) + "_" + std::to_string(width) + ".png")).string();
            EXPECT_TRUE(bitmap.ConvertToImage().SaveFile(file, wxBITMAP_TYPE_PNG)) << file;
        }
    }
}

// The isomer layouts of the fixture: 18F with two isomers and '*' arrows, 19Ne with one.
TEST(RegionalSampleShots, FixtureIsomersInLargeCells)
{
    fixtures::RegionalProgramFolder folder;
    for (int width : {171, 260}) {
        auto view = folder.MakeView(9, 9, width);
        view->m_bLegend = false;
        RecordingDesktop desktop;
        wxBitmap bitmap(1000, 800, 24);
        {
            wxMemoryDC dc(bitmap);
            WxCanvas canvas(dc);
            EXPECT_TRUE(DrawRegionalChart(canvas, *view, desktop).copyBack);
        }
        const std::filesystem::path shots(VANTREL_SHOT_FOLDER);
        std::filesystem::create_directories(shots);
        const std::string file = (shots / ("regional_18F_isomers_" + std::to_string(width) + ".png")).string();
        EXPECT_TRUE(bitmap.ConvertToImage().SaveFile(file, wxBITMAP_TYPE_PNG)) << file;
    }
}

#else

TEST(RegionalSampleShots, NeedTheSampleInstallation)
{
    GTEST_SKIP() << "the sample installation is not built (no ground-state table)";
}

#endif

}  // namespace
}  // namespace vtr
