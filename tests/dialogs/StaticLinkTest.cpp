/*
 * Checks text and bitmap links against a recording desktop, which notes what a link asks the shell
 * to open and when it beeps, so no browser starts. A click first tries the link's target and then,
 * for a text link, its text if that is itself an address. The first success marks the link as
 * visited, and if nothing opens it beeps once. Navigate tries the target alone and makes no sound.
 * Results queued with QueueShellOpenResult must be in place before the click that is to use them.
 */
#include "dialogs/CStaticLink.h"

#include "platform/core/RecordingDesktop.h"
#include "tests/dialogs/DialogTestSupport.h"
#include "tests/fixtures/TempDir.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/cursor.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vtr {
namespace {

using vtr::testing::SettleDisplay;

using vtr::testing::DialogCloser;
using Host = std::unique_ptr<wxDialog, DialogCloser>;

// A shown window to hold the links, as a dialog would.
Host MakeHost()
{
    // The dialog owns its children, so the links that the tests create with a bare new are deleted
    // along with it.
    Host host(new wxDialog(nullptr, wxID_ANY, "links", wxDefaultPosition, wxSize(420, 200)));
    // A second child, so that the window does not stretch a lone link over its whole client area.
    new wxPanel(host.get(), wxID_ANY, wxPoint(400, 180), wxSize(10, 10));
    host->Show();
    return host;
}

// A left-button release on the control, as the mouse sends it.
void ClickOn(wxWindow* window)
{
    // Only the release is sent, with no press before it, so it is the release that makes a link
    // open.
    wxMouseEvent event(wxEVT_LEFT_UP);
    event.SetEventObject(window);
    event.SetPosition(wxPoint(2, 2));
    window->ProcessWindowEvent(event);
}

// Lists what was passed to the shell, failed attempts included, since a call is recorded whatever
// its result.
std::vector<std::string> Opened(const RecordingDesktop& desktop)
{
    std::vector<std::string> targets;
    for (const DesktopCall& call : desktop.CallsOf(DesktopCall::Kind::ShellOpen))
        targets.push_back(call.text);
    return targets;
}

int Beeps(const RecordingDesktop& desktop)
{
    return static_cast<int>(desktop.CallsOf(DesktopCall::Kind::MessageBeep).size());
}

// Compares channel by channel: with a tolerance of 40, a red of 230 is near 200 but 245 is not. A
// tolerance of 0 asks for the exact colour.
bool Near(const wxImage& image, int x, int y, const wxColour& colour, int tolerance = 40)
{
    return std::abs(image.GetRed(x, y) - colour.Red()) <= tolerance &&
           std::abs(image.GetGreen(x, y) - colour.Green()) <= tolerance &&
           std::abs(image.GetBlue(x, y) - colour.Blue()) <= tolerance;
}

// Pixels near a colour (text is anti-aliased: the cores of the strokes carry the colour).
int PixelsNear(const wxImage& image, const wxColour& colour, int tolerance = 40)
{
    int count = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            count += Near(image, x, y, colour, tolerance) ? 1 : 0;
    return count;
}

TEST(StaticLinkTest, DrawnBlueThenPurpleOnceVisitedNeverUnderlined)
{
    RecordingDesktop desktop;
    // Declared after the recorder and so destroyed before it, which keeps the recorder alive for
    // as long as the scope refers to it.
    ScopedDesktop scope(desktop);
    Host host = MakeHost();
    auto* link = new CStaticLink(host.get(), 1110, "Programmer (placeholder)", wxPoint(10, 10), wxDefaultSize,
                                 "https://kvorn.example.org/");
    EXPECT_EQ(CStaticLink::kUnvisitedColour, wxColour(0, 0, 255));
    EXPECT_EQ(CStaticLink::kVisitedColour, wxColour(128, 0, 128));
    EXPECT_FALSE(link->GetFont().GetUnderlined());
    EXPECT_FALSE(link->Visited());
    EXPECT_EQ(link->GetForegroundColour(), CStaticLink::kUnvisitedColour);

    // No result is queued, so the open succeeds and the colour changes with the visited state.
    ClickOn(link);
    EXPECT_TRUE(link->Visited());
    EXPECT_EQ(link->GetForegroundColour(), CStaticLink::kVisitedColour);
    EXPECT_FALSE(link->GetFont().GetUnderlined());
}

TEST(StaticLinkTest, AFailedTargetTriesTheTextAndKeepsTheTarget)
{
    RecordingDesktop desktop;
    ScopedDesktop scope(desktop);
    Host host = MakeHost();
    const std::string target = "https://kvorn.example.org/";
    auto* link = new CStaticLink(host.get(), 1071, "mailto:contact@kvorn.example.org", wxPoint(10, 10),
                                 wxDefaultSize, target);
    desktop.QueueShellOpenResult(false);  // the target fails once
    // The one queued failure is used up by the target, so the second attempt, with the text,
    // succeeds. That counts as a visit without a beep.
    ClickOn(link);
    EXPECT_EQ(Opened(desktop), (std::vector<std::string>{target, "mailto:contact@kvorn.example.org"}));
    EXPECT_EQ(Beeps(desktop), 0);
    EXPECT_TRUE(link->Visited());
    // The target the owner set is still the one a later click opens first.
    EXPECT_EQ(link->Target(), target);
    // Clears the first click's two calls, so the list below shows the second click alone: the
    // target opens at once and the text is not tried again.
    desktop.ClearCalls();
    ClickOn(link);
    EXPECT_EQ(Opened(desktop), std::vector<std::string>{target});
}

TEST(StaticLinkTest, AnEmptyTargetOpensTheTextAddress)
{
    RecordingDesktop desktop;
    ScopedDesktop scope(desktop);
    Host host = MakeHost();
    auto* link = new CStaticLink(host.get(), 1110, "https://example.org/page", wxPoint(10, 10), wxDefaultSize);
    // No target was passed, and Navigate does not fall back on the text. Only the click does.
    EXPECT_FALSE(link->Navigate());
    EXPECT_TRUE(Opened(desktop).empty());
    ClickOn(link);
    EXPECT_EQ(Opened(desktop), std::vector<std::string>{"https://example.org/page"});
    EXPECT_TRUE(link->Visited());
    EXPECT_EQ(link->Target(), "");
}

TEST(StaticLinkTest, WhenNothingOpensTheLinkBeepsAndStaysUnvisited)
{
    RecordingDesktop desktop;
    ScopedDesktop scope(desktop);
    Host host = MakeHost();
    auto* link = new CStaticLink(host.get(), 1110, "Programmer (placeholder)", wxPoint(10, 10), wxDefaultSize,
                                 "https://kvorn.example.org/");
    desktop.QueueShellOpenResult(false);
    ClickOn(link);
    // The name is no address: only the target reached the shell.
    EXPECT_EQ(Opened(desktop), std::vector<std::string>{"https://kvorn.example.org/"});
    EXPECT_EQ(Beeps(desktop), 1);
    EXPECT_FALSE(link->Visited());
    EXPECT_EQ(link->GetForegroundColour(), CStaticLink::kUnvisitedColour);
    EXPECT_EQ(link->Target(), "https://kvorn.example.org/");
}

TEST(StaticLinkTest, TextThatIsNeitherAddressNorFileNeverReachesTheShell)
{
    fixtures::TempDir dir;
    // Each entry serves as both text and target, so neither of the two attempts may let it
    // through. Among them are an address without a scheme, schemes that are not accepted, a bare
    // file name and a full path to a file that does not exist.
    const char* const refused[] = {
        "Programmer (placeholder)", "www.example.org", "ftp://example.org/x", "file:///etc/passwd",
        "javascript:alert(1)", "rm -rf /", "Felmar.htm", "/no/such/file.htm", "",
    };
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        // A new recorder for each entry, so the counts below start from zero.
        RecordingDesktop desktop;
        ScopedDesktop scope(desktop);
        Host host = MakeHost();
        auto* link = new CStaticLink(host.get(), 1110, text, wxPoint(10, 10), wxSize(200, 20), text);
        EXPECT_FALSE(link->Navigate());
        ClickOn(link);
        EXPECT_TRUE(Opened(desktop).empty());
        // The one beep covers both calls above: it comes from the click, and Navigate fails in
        // silence.
        EXPECT_EQ(Beeps(desktop), 1);
    }
    // A folder is not opened either; an existing file is.
    RecordingDesktop desktop;
    ScopedDesktop scope(desktop);
    Host host = MakeHost();
    auto* link = new CStaticLink(host.get(), 1110, "Makers", wxPoint(10, 10), wxDefaultSize, dir.path().string());
    EXPECT_FALSE(link->Navigate());
    const std::filesystem::path page = dir / "Felmar.htm";
    // The stream is a temporary that closes at the end of the statement, so the page is complete
    // on disk before Navigate looks for it.
    std::ofstream(page) << "<p>makers</p>";
    link->SetTarget(page.string());
    EXPECT_TRUE(link->Navigate());
    // One entry after two calls to Navigate: the folder was turned down before it reached the
    // shell.
    EXPECT_EQ(Opened(desktop), std::vector<std::string>{page.string()});
}

TEST(StaticLinkTest, ABitmapLinkPaintsItsPictureAndOpensItsTarget)
{
    RecordingDesktop desktop;
    ScopedDesktop scope(desktop);
    Host host = MakeHost();
    wxImage red(60, 30);
    red.SetRGB(wxRect(0, 0, 60, 30), 200, 30, 30);
    auto* logo = new CBitmapLink(host.get(), 1097, wxBitmap(red), wxPoint(10, 10), wxSize(60, 30),
                                 "https://kvorn.example.org/");
    // The picture is shown as it is, untinted.
    const wxImage shown = logo->GetBitmap().ConvertToImage();
    // With tolerance 0, all 60 * 30 = 1800 pixels must have the exact colour, so any tint or
    // scaling of the picture would show up.
    EXPECT_EQ(PixelsNear(shown, wxColour(200, 30, 30), 0), 60 * 30);

    ClickOn(logo);
    EXPECT_EQ(Opened(desktop), std::vector<std::string>{"https://kvorn.example.org/"});
    EXPECT_TRUE(logo->Visited());

    desktop.ClearCalls();
    // A bitmap link is given no text to fall back on, so one failed open is enough for the beep.
    // The target stays as the owner set it.
    desktop.QueueShellOpenResult(false);
    logo->SetTarget("https://kvorn.example.org/gone");
    ClickOn(logo);
    EXPECT_EQ(Beeps(desktop), 1);
    EXPECT_EQ(logo->Target(), "https://kvorn.example.org/gone");

    desktop.ClearCalls();
    logo->SetTarget("not an address");
    // The target is refused before the shell is asked, but the user still hears the beep.
    ClickOn(logo);
    EXPECT_TRUE(Opened(desktop).empty());
    EXPECT_EQ(Beeps(desktop), 1);
}

TEST(StaticLinkTest, TheHandIsTheCursorOverEveryLink)
{
    Host host = MakeHost();
    auto* link = new CStaticLink(host.get(), 1110, "Programmer", wxPoint(10, 10), wxDefaultSize);
    auto* logo = new CBitmapLink(host.get(), 1071, wxBitmap(20, 20), wxPoint(10, 40), wxSize(20, 20));
    // IsSameAs compares the shared data behind two cursors, so copies of this one match it, while
    // a second hand cursor built on its own would not.
    const wxCursor& hand = CStaticLink::LinkCursor();
    ASSERT_TRUE(hand.IsOk());
    EXPECT_TRUE(link->GetCursor().IsSameAs(hand));
    EXPECT_TRUE(logo->GetCursor().IsSameAs(hand));
    // One cursor for all links, not a new one per control.
    EXPECT_TRUE(&CStaticLink::LinkCursor() == &hand);
    // The host keeps the default arrow.
    EXPECT_FALSE(host->GetCursor().IsSameAs(hand));
    // And the hand is a cursor of its own, not the default arrow.
    EXPECT_FALSE(hand.IsSameAs(*wxSTANDARD_CURSOR));
}

}  // namespace
}  // namespace vtr
