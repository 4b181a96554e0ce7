#include "app/CVantrelApp.h"

#include "app/CMainFrame.h"
#include "data/DataPath.h"
#include "platform/ToolkitLog.h"
#include "platform/WxDesktop.h"

#include <wx/image.h>

#include <cstdlib>

namespace vtr {

namespace {

// Sets an environment variable that the user has not set, for the lifetime of the object, then
// removes it again.
class TemporaryEnvironment {
public:
    TemporaryEnvironment(const char* name, const char* value) : m_name(name)
    {
        if (std::getenv(name) != nullptr)
            return;
        m_set = setenv(name, value, 1) == 0;
    }
    ~TemporaryEnvironment()
    {
        if (m_set)
            unsetenv(m_name);
    }
    TemporaryEnvironment(const TemporaryEnvironment&) = delete;
    TemporaryEnvironment& operator=(const TemporaryEnvironment&) = delete;

private:
    const char* m_name;
    bool m_set = false;
};

}  // namespace

CVantrelApp::CVantrelApp() = default;
CVantrelApp::~CVantrelApp() = default;

bool CVantrelApp::Initialize(int& argc, wxChar** argv)
{
    // Before anything can log: wx's own failures go to standard error, never into a box.
    InstallToolkitLog();
    // When it opens an X display, GDK sets up OpenGL (loads the driver, reads its configuration,
    // queries every visual) only to give its windows a visual that its own GL contexts could
    // draw in. This program never uses those: the 3D view's canvas chooses its visual itself when
    // the user first opens 3D. That set-up cost about 100 ms before the first window.
    // GDK_GL=disable leaves it out; it is read once, when the display opens, and is removed
    // again so that programs started from here do not inherit it.
    const TemporaryEnvironment noGdkGl("GDK_GL", "disable");
    return wxApp::Initialize(argc, argv);
}

bool CVantrelApp::OnInit()
{
    m_bEnglishUI = true;
    wxInitAllImageHandlers();
    SetAppName("Vantrel");
    m_desktop = std::make_unique<WxDesktop>();
    InstallDesktop(m_desktop.get());

    std::filesystem::path folder = ProgramFolder();
    std::error_code ignored;
    if (folder.empty())
        folder = std::filesystem::current_path(ignored);
    auto* frame = new CMainFrame(*this, folder);
    frame->Show();
    SetTopWindow(frame);
    // Once the event loop runs: a message box is never opened before the first paint.
    frame->CallAfter([frame] { frame->WarnIfDataMissing(); });
    return true;
}

wxLayoutDirection CVantrelApp::GetLayoutDirection() const
{
    // wx would look the system's locale up in its table of every language, which it builds
    // (a few milliseconds) when the first window is made; the program's languages need no table.
    return wxLayout_LeftToRight;
}

int CVantrelApp::OnExit()
{
    InstallDesktop(nullptr);
    return wxApp::OnExit();
}

}  // namespace vtr
