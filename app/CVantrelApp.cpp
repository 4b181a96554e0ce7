#include "app/CVantrelApp.h"

#include "app/CMainFrame.h"
#include "app/state/CommandIds.h"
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

    // Reached only when the view does not take the command first.
    Bind(wxEVT_MENU, &CVantrelApp::OnLanguageFrench, this, ID_LANGUAGE_FRENCH);
    Bind(wxEVT_MENU, &CVantrelApp::OnLanguageEnglish, this, ID_LANGUAGE_ENGLISH);

    std::filesystem::path folder = ProgramFolder();
    std::error_code ignored;
    if (folder.empty())
        folder = std::filesystem::current_path(ignored);
    auto* frame = new CMainFrame(*this, folder);
    frame->Show();
    SetTopWindow(frame);
    return true;
}

int CVantrelApp::OnExit()
{
    InstallDesktop(nullptr);
    return wxApp::OnExit();
}

void CVantrelApp::OnLanguageFrench(wxCommandEvent&) { m_bEnglishUI = false; }
void CVantrelApp::OnLanguageEnglish(wxCommandEvent&) { m_bEnglishUI = true; }

}  // namespace vtr
