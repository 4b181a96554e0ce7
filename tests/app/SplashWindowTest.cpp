// The splash picture of the 3D view: shown and painted at once at the picture's size, centred;
// a file that cannot be read still gives a harmless window; taken down on every way out.

#include "app/SplashWindow.h"

#include "tests/fixtures/NuclideTableFixture.h"
#include "tests/fixtures/TempDir.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace vtr {
namespace {

using fixtures::TempDir;
using fixtures::WriteRawFile;

// A picture of four coloured quarters, as the installation's bitmap would be.
std::filesystem::path WritePicture(const TempDir& dir, int width, int height)
{
    wxImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool right = x >= width / 2;
            const bool bottom = y >= height / 2;
            image.SetRGB(x, y, right ? 255 : 0, bottom ? 255 : 0, (right || bottom) ? 0 : 255);
        }
    const std::filesystem::path file = dir / "IFilesW/vantrel3d.bmp";
    std::filesystem::create_directories(file.parent_path());
    EXPECT_TRUE(image.SaveFile(file.string(), wxBITMAP_TYPE_BMP));
    return file;
}

// What the screen shows of a window, read back from it.
wxImage Grab(wxWindow* window)
{
    const wxSize size = window->GetClientSize();
    wxBitmap bitmap(size);
    {
        wxClientDC source(window);
        wxMemoryDC target(bitmap);
        target.Blit(0, 0, size.x, size.y, &source, 0, 0);
    }
    return bitmap.ConvertToImage();
}

// A pixel as "r,g,b", readable in a failure message.
std::string PixelAt(const wxImage& image, int x, int y)
{
    return std::to_string(image.GetRed(x, y)) + "," + std::to_string(image.GetGreen(x, y)) + "," +
           std::to_string(image.GetBlue(x, y));
}

// The splash windows still in the window list (shown or waiting to be deleted).
int SplashWindowsLeft()
{
    int count = 0;
    for (wxWindow* w : wxTopLevelWindows)
        if (w->GetName() == "VantrelSplash")
            ++count;
    return count;
}

// Lets wx delete what was destroyed, as the next idle time of the program would.
void Idle()
{
    for (int i = 0; i < 3; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
        wxYield();
    }
}

TEST(SplashWindowTest, ShowsThePictureAtItsSizeCentredAndPaintedAtOnce)
{
    TempDir dir;
    const std::filesystem::path file = WritePicture(dir, 160, 100);
    SplashWindow splash(file);
    wxWindow* window = splash.Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(splash.IsShown());
    EXPECT_EQ(splash.PictureSize(), wxSize(160, 100));
    // Borderless and without a task-bar entry: the window is the picture.
    EXPECT_EQ(window->GetClientSize(), wxSize(160, 100));
    EXPECT_EQ(window->GetSize(), wxSize(160, 100));
    EXPECT_TRUE(window->HasFlag(wxFRAME_NO_TASKBAR));

    const wxRect screen = wxDisplay(window).GetGeometry();
    const wxRect rect = window->GetScreenRect();
    EXPECT_NEAR(rect.x + rect.width / 2.0, screen.x + screen.width / 2.0, 1.0);
    EXPECT_NEAR(rect.y + rect.height / 2.0, screen.y + screen.height / 2.0, 1.0);

    // Painted before the constructor returned: nothing else runs the event loop here, as
    // nothing does while the relief loads.
    const wxImage shown = Grab(window);
    EXPECT_EQ(PixelAt(shown, 10, 10), "0,0,255");
    EXPECT_EQ(PixelAt(shown, 150, 10), "255,0,0");
    EXPECT_EQ(PixelAt(shown, 10, 90), "0,255,0");
    EXPECT_EQ(PixelAt(shown, 150, 90), "255,255,0");
}

TEST(SplashWindowTest, APictureThatCannotBeReadGivesAnEmptyWindow)
{
    TempDir dir;
    WriteRawFile(dir / "empty.bmp", "");
    WriteRawFile(dir / "garbage.bmp", "BM this is not a bitmap at all");
    std::string truncated = "BM";
    truncated += std::string(40, '\x7F');  // a header that promises a huge picture, and no pixels
    WriteRawFile(dir / "truncated.bmp", truncated);
    std::filesystem::create_directories(dir / "folder.bmp");
    for (const char* name : {"missing.bmp", "empty.bmp", "garbage.bmp", "truncated.bmp", "folder.bmp"}) {
        SCOPED_TRACE(name);
        {
            SplashWindow splash(dir / name);
            EXPECT_EQ(splash.PictureSize(), wxSize(0, 0));
            ASSERT_NE(splash.Window(), nullptr);
            const wxSize size = splash.Window()->GetSize();
            EXPECT_LE(size.x, 1);
            EXPECT_LE(size.y, 1);
        }
        Idle();
        EXPECT_EQ(SplashWindowsLeft(), 0);
    }
}

TEST(SplashWindowTest, ClosingTwiceIsSafeAndTheWindowGoes)
{
    TempDir dir;
    SplashWindow splash(WritePicture(dir, 40, 30));
    wxWeakRef<wxWindow> window = splash.Window();
    splash.Close();
    EXPECT_FALSE(splash.IsShown());
    EXPECT_EQ(splash.Window(), nullptr);
    EXPECT_TRUE(!window || !window->IsShown());
    splash.Close();
    EXPECT_EQ(splash.PictureSize(), wxSize(40, 30));
    Idle();
    EXPECT_FALSE(window);
    EXPECT_EQ(SplashWindowsLeft(), 0);
}

TEST(SplashWindowTest, AnExceptionDuringTheLoadingTakesItDown)
{
    TempDir dir;
    const std::filesystem::path file = WritePicture(dir, 40, 30);
    wxWeakRef<wxWindow> window;
    try {
        SplashWindow splash(file);
        window = splash.Window();
        ASSERT_TRUE(window);
        ASSERT_TRUE(window->IsShown());
        throw std::runtime_error("the relief could not be loaded");
    } catch (const std::runtime_error&) {
    }
    // Off the screen at once, deleted at the next idle time.
    EXPECT_TRUE(!window || !window->IsShown());
    Idle();
    EXPECT_FALSE(window);
    EXPECT_EQ(SplashWindowsLeft(), 0);
}

TEST(SplashWindowTest, TheUserCanDragItButNotCloseIt)
{
    TempDir dir;
    SplashWindow splash(WritePicture(dir, 80, 60));
    wxWindow* window = splash.Window();
    ASSERT_NE(window, nullptr);

    // Alt+F4 and the like ask the window to close: it stays.
    EXPECT_FALSE(window->Close(false));
    Idle();
    EXPECT_TRUE(splash.IsShown());
    EXPECT_EQ(splash.Window(), window);

    const wxPoint start = window->GetPosition();
    const auto mouse = [window](wxEventType type, int x, int y, bool leftDown) {
        wxMouseEvent event(type);
        event.SetPosition(wxPoint(x, y));
        event.m_leftDown = leftDown;
        event.SetEventObject(window);
        window->HandleWindowEvent(event);
    };
    mouse(wxEVT_LEFT_DOWN, 10, 10, true);
    mouse(wxEVT_MOTION, 40, 30, true);  // the picture follows the pointer
    EXPECT_EQ(window->GetPosition(), start + wxPoint(30, 20));
    mouse(wxEVT_MOTION, 20, 15, true);  // relative to where the window now is
    EXPECT_EQ(window->GetPosition(), start + wxPoint(40, 25));
    mouse(wxEVT_LEFT_UP, 20, 15, false);
    mouse(wxEVT_MOTION, 70, 50, false);  // released: moving the pointer no longer moves it
    EXPECT_EQ(window->GetPosition(), start + wxPoint(40, 25));
    EXPECT_FALSE(window->HasCapture());
}

}  // namespace
}  // namespace vtr
