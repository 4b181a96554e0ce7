// The toolbar pictures, drawn into memory at 1x and 2x and read back by pixel: every tool has a
// picture of its own on a transparent background, the 2x one is drawn at its size rather than
// blown up from the 1x one, the tools of one toolbar never look alike, and a disabled tool is
// greyed. Then a real toolbar on the screen. With VANTREL_ICON_SHOTS set to a folder, each
// toolbar's pictures are saved there enlarged, enabled and disabled, to be looked at.

#include "app/MenuFactory.h"
#include "app/ToolBarIcons.h"
#include "control/MenuTables.h"

#include "tests/app/ShellFixture.h"

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/toolbar.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace vtr {
namespace {

using test::Pump;
using test::PumpUntil;

struct Bar {
    int id;
    const char* name;
};
constexpr Bar kBars[] = {{kToolBarGlobal, "global"},   {kToolBarGlobalTheory, "global-theory"},
                         {kToolBarRegional, "regional"}, {kToolBarRegionalTheory, "regional-theory"},
                         {kToolBarPage, "page"},         {kToolBarChain, "chain"},
                         {kToolBar3D, "3d"}};

std::vector<int> ToolsOf(int bar)
{
    std::vector<int> tools;
    for (int id : *ToolBarButtons(bar))
        if (id != kToolSeparator)
            tools.push_back(id);
    return tools;
}

std::vector<int> AllTools()
{
    std::set<int> tools;
    for (const Bar& bar : kBars)
        for (int id : ToolsOf(bar.id))
            tools.insert(id);
    return {tools.begin(), tools.end()};
}

int Alpha(const wxImage& image, int x, int y) { return image.HasAlpha() ? image.GetAlpha(x, y) : 255; }
bool Drawn(const wxImage& image, int x, int y) { return Alpha(image, x, y) >= 32; }

// How far apart two pixels look: alpha, and colour where both are drawn.
int Distance(const wxImage& a, int ax, int ay, const wxImage& b, int bx, int by)
{
    int d = std::abs(Alpha(a, ax, ay) - Alpha(b, bx, by));
    if (Drawn(a, ax, ay) && Drawn(b, bx, by)) {
        d = std::max({d, std::abs(a.GetRed(ax, ay) - b.GetRed(bx, by)),
                      std::abs(a.GetGreen(ax, ay) - b.GetGreen(bx, by)),
                      std::abs(a.GetBlue(ax, ay) - b.GetBlue(bx, by))});
    }
    return d;
}

// Pixels that clearly differ between two pictures of one size.
int DifferingPixels(const wxImage& a, const wxImage& b)
{
    int count = 0;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
            count += Distance(a, x, y, b, x, y) > 64 ? 1 : 0;
    return count;
}

int DrawnPixels(const wxImage& image)
{
    int count = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            count += Drawn(image, x, y) ? 1 : 0;
    return count;
}

// 2 x 2 blocks (on even positions) whose pixels are not all alike. A picture blown up from half
// its size by repeating pixels has none.
int SplitBlocks(const wxImage& image)
{
    int count = 0;
    for (int y = 0; y + 1 < image.GetHeight(); y += 2)
        for (int x = 0; x + 1 < image.GetWidth(); x += 2) {
            const int d = std::max({Distance(image, x, y, image, x + 1, y),
                                    Distance(image, x, y, image, x, y + 1),
                                    Distance(image, x, y, image, x + 1, y + 1)});
            count += d > 48 ? 1 : 0;
        }
    return count;
}

// Mean difference of alpha between the 1x picture and the 2x one seen at 1x (its 2 x 2 blocks
// averaged): small when both show the same shapes in the same places.
double CoverageGap(const wxImage& one, const wxImage& two)
{
    double sum = 0;
    for (int y = 0; y < one.GetHeight(); ++y)
        for (int x = 0; x < one.GetWidth(); ++x) {
            const double block = (Alpha(two, 2 * x, 2 * y) + Alpha(two, 2 * x + 1, 2 * y) +
                                  Alpha(two, 2 * x, 2 * y + 1) + Alpha(two, 2 * x + 1, 2 * y + 1)) /
                                 4.0;
            sum += std::abs(block - Alpha(one, x, y));
        }
    return sum / (one.GetWidth() * one.GetHeight());
}

int Saturation(const wxImage& image, int x, int y)
{
    const int r = image.GetRed(x, y);
    const int g = image.GetGreen(x, y);
    const int b = image.GetBlue(x, y);
    return std::max({r, g, b}) - std::min({r, g, b});
}

int MostSaturated(const wxImage& image, const wxRect& area)
{
    int most = 0;
    for (int y = area.y; y < area.GetBottom() + 1; ++y)
        for (int x = area.x; x < area.GetRight() + 1; ++x)
            if (Drawn(image, x, y))
                most = std::max(most, Saturation(image, x, y));
    return most;
}

wxImage FromBundle(const wxBitmapBundle& bundle, int scale)
{
    return bundle.GetBitmap(wxSize(kToolButtonSize * scale, kToolButtonSize * scale)).ConvertToImage();
}

// One toolbar's pictures enlarged to 120 pixels, on the toolbar's grey: 1x and 2x, enabled and
// disabled, a row each.
void SaveEnlarged(const std::filesystem::path& folder, const Bar& bar)
{
    const std::vector<int> tools = ToolsOf(bar.id);
    constexpr int kCell = 8 * kToolButtonSize;
    constexpr int kGap = 12;
    wxImage sheet((kCell + kGap) * static_cast<int>(tools.size()) + kGap, 4 * (kCell + kGap) + kGap);
    sheet.SetRGB(wxRect(0, 0, sheet.GetWidth(), sheet.GetHeight()), 246, 245, 244);
    for (std::size_t k = 0; k < tools.size(); ++k) {
        int row = 0;
        for (bool enabled : {true, false})
            for (int scale : {1, 2}) {
                const wxImage picture = enabled ? ToolBarPicture(tools[k], scale)
                                                : DisabledToolBarPicture(tools[k], scale);
                const int zoom = kCell / picture.GetWidth();
                const int left = kGap + static_cast<int>(k) * (kCell + kGap);
                const int top = kGap + row++ * (kCell + kGap);
                for (int y = 0; y < kCell; ++y)
                    for (int x = 0; x < kCell; ++x) {
                        const int a = Alpha(picture, x / zoom, y / zoom);
                        auto over = [a](int c, int back) { return (c * a + back * (255 - a)) / 255; };
                        sheet.SetRGB(left + x, top + y, over(picture.GetRed(x / zoom, y / zoom), 246),
                                     over(picture.GetGreen(x / zoom, y / zoom), 245),
                                     over(picture.GetBlue(x / zoom, y / zoom), 244));
                    }
            }
    }
    std::filesystem::create_directories(folder);
    sheet.SaveFile(wxString::FromUTF8((folder / (std::string(bar.name) + ".png")).string()),
                   wxBITMAP_TYPE_PNG);
}

TEST(ToolBarPictureTest, EveryToolHasAPictureOfItsOwnAtBothScalesOnATransparentGround)
{
    for (int id : AllTools()) {
        for (int scale : {1, 2}) {
            SCOPED_TRACE("tool " + std::to_string(id) + " at " + std::to_string(scale) + "x");
            const wxImage picture = ToolBarPicture(id, scale);
            ASSERT_EQ(picture.GetSize(), wxSize(kToolButtonSize * scale, kToolButtonSize * scale));
            ASSERT_TRUE(picture.HasAlpha());
            const int area = picture.GetWidth() * picture.GetHeight();
            const int drawn = DrawnPixels(picture);
            EXPECT_GT(drawn, area / 8);
            EXPECT_LT(drawn, area - area / 12);  // the ground around the picture is transparent
            // Not the plain frame that a command without a picture gets.
            EXPECT_GT(DifferingPixels(picture, ToolBarPicture(-1, scale)), area / 10);
            // The bundle the toolbar takes holds this very picture at this size.
            EXPECT_EQ(DifferingPixels(FromBundle(ToolBarBundle(id), scale), picture), 0);
        }
        // The masked 1x bitmap shows the same shape.
        const wxImage masked = ToolBarIcon(id).ConvertToImage();
        const wxImage picture = ToolBarPicture(id, 1);
        int shapeMismatch = 0;
        for (int y = 0; y < kToolButtonSize; ++y)
            for (int x = 0; x < kToolButtonSize; ++x)
                shapeMismatch += (Alpha(picture, x, y) >= 192 && masked.IsTransparent(x, y)) ||
                                 (Alpha(picture, x, y) < 32 && !masked.IsTransparent(x, y));
        EXPECT_EQ(shapeMismatch, 0) << id;
    }
}

TEST(ToolBarPictureTest, TwiceTheSizeIsDrawnAtItsSizeNotBlownUp)
{
    for (int id : AllTools()) {
        SCOPED_TRACE("tool " + std::to_string(id));
        const wxImage one = ToolBarPicture(id, 1);
        const wxImage two = ToolBarPicture(id, 2);
        // Detail finer than a 1x pixel: edges and strokes inside the 2 x 2 blocks.
        EXPECT_GE(SplitBlocks(two), 12);
        // ... and not the 1x picture repeated: the two differ once the 1x one is blown up.
        const wxImage blownUp = one.Scale(two.GetWidth(), two.GetHeight(), wxIMAGE_QUALITY_NEAREST);
        EXPECT_GT(DifferingPixels(two, blownUp), DrawnPixels(two) / 20);
        // Yet the same picture: the same shapes in the same places.
        EXPECT_LT(CoverageGap(one, two), 40.0);
    }
}

TEST(ToolBarPictureTest, ToolsOfOneToolbarNeverLookAlike)
{
    const char* shots = std::getenv("VANTREL_ICON_SHOTS");
    for (const Bar& bar : kBars) {
        const std::vector<int> tools = ToolsOf(bar.id);
        for (int scale : {1, 2}) {
            const int area = kToolButtonSize * kToolButtonSize * scale * scale;
            for (std::size_t a = 0; a < tools.size(); ++a)
                for (std::size_t b = a + 1; b < tools.size(); ++b)
                    EXPECT_GT(DifferingPixels(ToolBarPicture(tools[a], scale),
                                              ToolBarPicture(tools[b], scale)),
                              area / 40)
                        << bar.name << ": " << tools[a] << " and " << tools[b] << " at " << scale
                        << "x";
        }
        if (shots != nullptr && *shots != '\0')
            SaveEnlarged(shots, bar);
    }
}

TEST(ToolBarPictureTest, ADisabledToolIsGreyedAtBothScales)
{
    for (int id : AllTools()) {
        for (int scale : {1, 2}) {
            SCOPED_TRACE("tool " + std::to_string(id) + " at " + std::to_string(scale) + "x");
            const wxImage enabled = ToolBarPicture(id, scale);
            const wxImage disabled = FromBundle(DisabledToolBarBundle(id), scale);
            ASSERT_EQ(disabled.GetSize(), enabled.GetSize());
            // The same shape, in greys, and visibly changed.
            EXPECT_EQ(DrawnPixels(disabled), DrawnPixels(enabled));
            EXPECT_LE(MostSaturated(disabled, wxRect(disabled.GetSize())), 8);
            EXPECT_GT(DifferingPixels(disabled, enabled), DrawnPixels(enabled) / 5);
        }
    }
}

// What the screen shows of a toolbar, read back from it; saved as `name` (its left part,
// enlarged three times) when pictures are asked for.
wxImage Grab(wxToolBar& bar, const std::string& name)
{
    bar.Refresh();
    bar.Update();
    Pump(20);
    const wxSize size = bar.GetClientSize();
    wxBitmap bitmap(size);
    {
        wxClientDC source(&bar);
        wxMemoryDC target(bitmap);
        target.Blit(0, 0, size.x, size.y, &source, 0, 0);
    }
    const wxImage shown = bitmap.ConvertToImage();
    if (const char* shots = std::getenv("VANTREL_ICON_SHOTS"); shots != nullptr && *shots != '\0') {
        std::filesystem::create_directories(shots);
        // The tools sit at the left; the rest of a wide bar is empty.
        const wxImage left =
            shown.GetSubImage(wxRect(0, 0, std::min(shown.GetWidth(), 420), shown.GetHeight()));
        left.Scale(left.GetWidth() * 3, left.GetHeight() * 3, wxIMAGE_QUALITY_NEAREST)
            .SaveFile(wxString::FromUTF8((std::filesystem::path(shots) / (name + ".png")).string()),
                      wxBITMAP_TYPE_PNG);
    }
    return shown;
}

// A frame with a toolbar filled as the main frame fills its own.
class ShownToolBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "toolbar", wxDefaultPosition, wxSize(600, 200));
        m_bar = m_frame->CreateToolBar(wxTB_HORIZONTAL | wxTB_FLAT);
        m_frame->Show();
        PumpUntil([&] { return m_frame->IsShownOnScreen(); });
    }
    void TearDown() override
    {
        m_frame->Destroy();
        Pump();
    }
    void Fill(int toolbarId)
    {
        ASSERT_TRUE(FillToolBar(*m_bar, toolbarId, true));
        m_frame->Layout();
        Pump(10);
    }
    void EnableAll(bool enable)
    {
        for (int id : ToolsOf(m_toolbar))
            m_bar->EnableTool(WxItemId(id), enable);
    }

    wxFrame* m_frame = nullptr;
    wxToolBar* m_bar = nullptr;
    int m_toolbar = 0;
};

TEST_F(ShownToolBarTest, ToolsCarryBothScalesAndTheirGreyedPictures)
{
    for (const Bar& bar : kBars) {
        Fill(bar.id);
        for (int id : ToolsOf(bar.id)) {
            SCOPED_TRACE(std::string(bar.name) + " tool " + std::to_string(id));
            const wxToolBarToolBase* tool = m_bar->FindById(WxItemId(id));
            ASSERT_NE(tool, nullptr);
            for (int scale : {1, 2}) {
                EXPECT_EQ(DifferingPixels(FromBundle(tool->GetNormalBitmapBundle(), scale),
                                          ToolBarPicture(id, scale)),
                          0);
                EXPECT_EQ(DifferingPixels(FromBundle(tool->GetDisabledBitmapBundle(), scale),
                                          DisabledToolBarPicture(id, scale)),
                          0);
            }
        }
    }
}

// On the screen: coloured while enabled, no colour left once every tool is disabled, and in
// colour again when they come back.
TEST_F(ShownToolBarTest, DisabledToolsShowGreyOnTheScreen)
{
    for (const Bar& bar : {kBars[1], kBars[4], kBars[5], kBars[6]}) {
        SCOPED_TRACE(bar.name);
        m_toolbar = bar.id;
        Fill(bar.id);
        const wxImage enabled = Grab(*m_bar, std::string("shown-") + bar.name);
        EXPECT_GE(MostSaturated(enabled, wxRect(enabled.GetSize())), 120);
        EnableAll(false);
        const wxImage disabled = Grab(*m_bar, std::string("shown-") + bar.name + "-disabled");
        EXPECT_LE(MostSaturated(disabled, wxRect(disabled.GetSize())), 16);
        EXPECT_GT(DifferingPixels(enabled, disabled), 60);
        EnableAll(true);
        const wxImage again = Grab(*m_bar, std::string("shown-") + bar.name + "-again");
        EXPECT_EQ(DifferingPixels(enabled, again), 0);
    }
}

class FrameToolBarTest : public test::ShellTest {};

// The real main frame as it opens: its toolbar shows the pictures in colour.
TEST_F(FrameToolBarTest, TheFrameOpensWithItsToolbarInColour)
{
    OpenFrame();
    wxToolBar* bar = m_frame->GetToolBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_GT(bar->GetToolsCount(), 0u);
    const wxImage shown = Grab(*bar, "frame-toolbar");
    EXPECT_GE(MostSaturated(shown, wxRect(shown.GetSize())), 120);
}

}  // namespace
}  // namespace vtr
