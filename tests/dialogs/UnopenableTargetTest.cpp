// A link or button of the about box whose target the desktop cannot open, through the real
// desktop seam on a machine with no browser or mail program: nothing but a beep for a link, and
// nothing at all for a button. wx's own "Failed to open URL" box never shows: the program's log
// target sends it to standard error.
#include "dialogs/CAboutDlg.h"

#include "control/AboutContent.h"
#include "dialogs/CStaticLink.h"
#include "platform/WxDesktop.h"
#include "tests/dialogs/DialogTestSupport.h"
#include "tests/fixtures/TempDir.h"
#include "tests/support/ToolkitMessages.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/notebook.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vtr {
namespace {

using vtr::testing::DialogCloser;
using vtr::testing::SettleDisplay;

// The real desktop, its beeps counted.
class CountingBeepDesktop : public WxDesktop {
public:
    void MessageBeep() override { ++beeps; }
    int beeps = 0;
};

// An environment variable changed for a scope.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value != nullptr)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedVariable()
    {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(UnopenableTarget, ALinkBeepsAButtonDoesNothingAndNoToolkitBoxShows)
{
    // No program to open anything: an empty search path and no browser named.
    fixtures::TempDir empty;
    const ScopedVariable path("PATH", empty.path().c_str());
    const ScopedVariable browser("BROWSER", nullptr);
    const test::CapturedToolkitLog log;
    const test::ModalBoxRecorder boxes;
    CountingBeepDesktop desktop;
    const ScopedDesktop scope(desktop);

    std::unique_ptr<CAboutDlg, DialogCloser> dialog(new CAboutDlg(AboutInput{"/nonexistent", true}));
    dialog->Show();
    SettleDisplay();
    auto* laboratory = dynamic_cast<CLaboratoryPage*>(dialog->Laboratories()->GetPage(0));
    ASSERT_NE(laboratory, nullptr);

    struct Case {
        const char* what;
        std::function<void()> click;
        int beeps;
    };
    const Case cases[] = {
        {"web-site button",
         [&] {
             wxCommandEvent event(wxEVT_BUTTON, laboratory->WebButton()->GetId());
             event.SetEventObject(laboratory->WebButton());
             laboratory->WebButton()->HandleWindowEvent(event);
         },
         0},
        {"logo link",
         [&] {
             wxMouseEvent event(wxEVT_LEFT_UP);
             event.SetEventObject(dialog->LaboratoryLogo());
             dialog->LaboratoryLogo()->ProcessWindowEvent(event);
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        desktop.beeps = 0;
        c.click();
        wxTheApp->ProcessIdle();  // where wx shows what it logged
        EXPECT_EQ(desktop.beeps, c.beeps);
        EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Boxes().front();
    }
    // What wx had to say went to the log, not to the user.
    EXPECT_NE(log.Text().find("https://kvorn.example.org/"), std::string::npos) << log.Text();
}

}  // namespace
}  // namespace vtr
