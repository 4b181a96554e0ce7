// WxDesktop's decisions that need no user: which targets go to the browser, how a Win32 filter
// becomes a wx wildcard, and that a missing sound reports failure without blocking.
#include "platform/WxDesktop.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace vtr
