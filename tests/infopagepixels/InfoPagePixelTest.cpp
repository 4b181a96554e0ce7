// The information page drawn through WxCanvas on a memory bitmap: a level line and an alpha
// arrow checked by pixel, and the pages of the sample installation in both layouts, both
// languages and two window sizes, written as pictures.
#include "infopage/InformationPage.h"

#include "infopage/LevelScheme.h"
#include "platform/WxCanvas.h"
#include "tests/regional/RegionalFixture.h"
#include "view/ChartPalette.h"
#include "view/ViewState.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <filesystem>
#include <string>

namespace vtr {
namespace {

// Draws the page for the view's current nuclide and returns the pixels. The result is copied out
// only when the caller passes a pointer.
wxImage Paint(ViewState& view, int width, int height, InformationPageResult* result = nullptr)
{
    // A depth of 24 bits keeps each 8-bit colour channel whole, so pixels can be compared exactly
    // with palette colours.
    wxBitmap bitmap(width, height, 24);
    {
        // The inner scope ends the device context before the bitmap is read: a bitmap still
        // selected into a wxMemoryDC must not be converted.
        wxMemoryDC dc(bitmap);
        WxCanvas canvas(dc);
        const InformationPageResult r = DrawNuclideInfo(canvas, view);
        if (result != nullptr)
            *result = r;
    }
    return bitmap.ConvertToImage();
}

// The coordinates must lie inside the image; there is no check here.
Rgb PixelAt(const wxImage& image, int x, int y)
{
    return Rgb{image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
}

TEST(InfoPagePixels, GroundLevelLineAndAlphaArrow)
{
    using fixtures::MakeTextRecord;
    // One ground state at Z = 8, N = 8 whose only decay entry is an alpha, so no other arrow can
    // cross the probed pixels.
    fixtures::RegionalProgramFolder folder({fixtures::RegionalStateRow{
        fixtures::NuclideRow{8, 8, 0, fixtures::DecayClass(3)},
        MakeTextRecord({{2, "-4737"}, {3, "0"}, {6, "1"}, {7, "s"}, {9, "0+"}, {16, "\xED=100"}})}});
    auto view = folder.MakeView(8, 8, 48);
    view->m_nChartKind = kInformationPage;
    constexpr int W = 1000;
    constexpr int H = 740;
    InformationPageResult result;
    const wxImage image = Paint(*view, W, H, &result);
    ASSERT_TRUE(result.copyBack);
    const int level = LevelHeight(LevelBlock::Ground, H);
    // The level: 5 pixels of black across the right half's middle, between the arrows.
    const Rgb black = PaletteColour(*view, kPaletteBlack);
    // With W = 1000 and H = 740 the level lies at y = 370 and the probe at x = 562 + 20 = 582.
    // Rows 368, 370 and 372 must be black, and row 364 below proves that the line is not a filled
    // area.
    for (int dy : {-2, 0, 2})
        EXPECT_EQ(PixelAt(image, (9 * W) / 16 + 20, level + dy), black) << dy;
    EXPECT_NE(PixelAt(image, (9 * W) / 16 + 20, level - 6), black);
    // The alpha arrow: two shafts in colour 14 from the level down to the head.
    const Rgb yellow = PaletteColour(*view, 14);
    // The probe row is 370 + 740 / 32 = 393, about halfway down the shafts. They stand at x = 666
    // and 675, and the pixel at 670 between them must not be yellow, so two separate lines are
    // drawn.
    EXPECT_EQ(PixelAt(image, (2 * W) / 3, level + H / 32), yellow);
    EXPECT_EQ(PixelAt(image, (27 * W) / 40, level + H / 32), yellow);
    EXPECT_NE(PixelAt(image, ((2 * W) / 3 + (27 * W) / 40) / 2, level + H / 32), yellow);
}

#ifdef VANTREL_SAMPLE_FOLDER

// The name becomes the start of the picture's file name and must be unique; the base selects the
// layout.
struct Shot {
    const char* name;
    int z, n;
    int base;
};

TEST(InfoPagePixels, SamplePagesInBothLanguagesAndSizes)
{
    ViewState view{std::filesystem::path(VANTREL_SAMPLE_FOLDER)};
    // Stops at once when the sample folder lacks this file, before pictures are written from
    // incomplete data.
    ASSERT_TRUE(std::filesystem::exists(view.m_strFolder / "TamrixW" / "col2w.if1"));
    const std::filesystem::path shots(VANTREL_SHOT_FOLDER);
    std::filesystem::create_directories(shots);
    const Shot pages[] = {
        {"56Fe", 26, 30, kEvaluatedBase}, {"60Co", 27, 33, kEvaluatedBase}, {"178Hf", 72, 106, kEvaluatedBase},
        {"238U", 92, 146, kEvaluatedBase}, {"14C-educational", 6, 8, kEducationalBase},
        {"238U-educational", 92, 146, kEducationalBase}, {"40K", 19, 21, kEvaluatedBase},
        {"40K-educational", 19, 21, kEducationalBase}, {"54Fe", 26, 28, kEvaluatedBase},
        {"54Fe-educational", 26, 28, kEducationalBase},
    };
    for (const Shot& s : pages) {
        for (const bool english : {true, false}) {
            // Ten pages, two languages and two sizes make 40 pictures. Only the width enters the
            // file name, as in "56Fe_en_1000.png", so two sizes of equal width would overwrite
            // each other.
            for (const wxSize size : {wxSize(1000, 740), wxSize(1920, 1080)}) {
                SCOPED_TRACE(std::string(s.name) + (english ? " en " : " fr ") + std::to_string(size.x));
                // One view serves all the pictures, so the fields that select a page are set again
                // before each drawing.
                view.m_nChartKind = kInformationPage;
                view.m_nBase = s.base;
                view.m_bEnglish = english;
                view.m_pNuclide = NuclideId{s.z, s.n};
                InformationPageResult result;
                const wxImage image = Paint(view, size.x, size.y, &result);
                EXPECT_TRUE(result.copyBack);
                EXPECT_EQ(view.m_nChartKind, kInformationPage);
                const std::string file = (shots / (std::string(s.name) + (english ? "_en_" : "_fr_") +
                                                   std::to_string(size.x) + ".png")).string();
                // wxImage writes a PNG only if its PNG handler has been registered before.
                EXPECT_TRUE(image.SaveFile(file, wxBITMAP_TYPE_PNG)) << file;
            }
        }
    }
}

#endif

}  // namespace
}  // namespace vtr
