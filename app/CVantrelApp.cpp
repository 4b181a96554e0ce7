#include "app/CVantrelApp.h"

#include "app/CMainFrame.h"
#include "data/DataPath.h"
#include "platform/WxDesktop.h"

#include <wx/image.h>

namespace vtr {

CVantrelApp::CVantrelApp() = default;
CVantrelApp::~CVantrelApp() = default;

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

int CVantrelApp::OnExit()
{
    InstallDesktop(nullptr);
    return wxApp::OnExit();
}

}  // namespace vtr
