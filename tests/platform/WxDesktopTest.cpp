// WxDesktop's decisions that need no user: which targets go to the browser, how a Win32 filter
// becomes a wx wildcard, and that a missing sound reports failure without blocking.
#include "platform/WxDesktop.h"

#include "data/WavFile.h"
#include "tests/fixtures/RefusedAtOnce.h"
#include "tests/fixtures/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <string>

#include <wx/msgdlg.h>

namespace vtr {
namespace {

TEST(WxDesktopTest, WebAddressesGoToTheBrowserAndTheRestAreFiles)
{
    struct Case {
        const char* target;
        bool web;
    };
    const Case cases[] = {
        {"http://www.example.org/ZOPR/ens/a56.ens", true},
        {"HTTPS://example.org", true},
        {"mailto:someone@example.org", true},
        {"www.example.org", true},
        {"/opt/vantrel/IFilesW/ManuEn.chm", false},
        {"ManuFr.chm", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WxDesktop::IsWebAddress(c.target), c.web) << c.target;
}

// A button label without its mnemonic mark ('&', or GTK's '_').
std::string Plain(const wxString& label)
{
    std::string text(label.utf8_str());
    text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == '&' || c == '_'; }), text.end());
    return text;
}

TEST(WxDesktopTest, MessageBoxButtonsSpeakTheProgramsLanguage)
{
    for (const bool english : {true, false}) {
        auto yesNoCancel = WxDesktop::MakeMessageDialog(nullptr, "Save current configuration ?", "Vantrel",
                                                        MessageButtons::YesNoCancel, MessageIcon::Question, english);
        EXPECT_EQ(Plain(yesNoCancel->GetYesLabel()), english ? "Yes" : "Oui");
        EXPECT_EQ(Plain(yesNoCancel->GetNoLabel()), english ? "No" : "Non");
        EXPECT_EQ(Plain(yesNoCancel->GetCancelLabel()), english ? "Cancel" : "Annuler");
        auto okCancel = WxDesktop::MakeMessageDialog(nullptr, "t", "c", MessageButtons::OkCancel, MessageIcon::None,
                                                     english);
        EXPECT_EQ(Plain(okCancel->GetOKLabel()), "OK");
        EXPECT_EQ(Plain(okCancel->GetCancelLabel()), english ? "Cancel" : "Annuler");
    }
}

TEST(WxDesktopTest, Win32FilterLosesItsClosingBars)
{
    EXPECT_EQ(WxDesktop::WildcardFromFilter("Personal base files (*.per)|*.per||"),
              "Personal base files (*.per)|*.per");
    EXPECT_EQ(WxDesktop::WildcardFromFilter("A|*.a|B|*.b"), "A|*.a|B|*.b");
    EXPECT_EQ(WxDesktop::WildcardFromFilter(""), "");
}

TEST(WxDesktopTest, MissingTargetsFailWithoutBlocking)
{
    WxDesktop desktop;
    EXPECT_FALSE(desktop.PlaySound("/nonexistent/Sons/nemise.wav", SoundPlay::Synchronous));
    EXPECT_FALSE(desktop.ShellOpen("/nonexistent/IFilesW/ManuEn.chm"));
    EXPECT_FALSE(desktop.ShellOpen(""));
}

// A sound is read like every data file: a FIFO in its place is refused at once (a bell), and a
// file too large for any of the program's sounds is not read.
TEST(WxDesktopTest, ASoundThatIsNoRegularFileOrTooLargeIsNotPlayed)
{
    fixtures::TempDir dir;
    const std::filesystem::path fifo = dir / "nemise.wav";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    WxDesktop desktop;
    EXPECT_TRUE(fixtures::RefusedAtOnce([&] { return desktop.PlaySound(fifo, SoundPlay::Synchronous); }, fifo));
    const std::filesystem::path huge = dir / "huge.wav";
    std::ofstream(huge, std::ios::binary) << "RIFF";
    std::filesystem::resize_file(huge, kMaxWavFileBytes + 1);
    EXPECT_FALSE(desktop.PlaySound(huge, SoundPlay::Synchronous));
}

}  // namespace
}  // namespace vtr
