// The view's text dialogs: the information text and the help of the evaluated base, the
// references and comments of the current nuclide, and the about box. Each runs through
// RunModalDialog, so tests can play the user.
#include "app/CVantrelView.h"

#include "app/ModalDialogs.h"
#include "dialogs/CAboutDlg.h"
#include "dialogs/CAideTamrixDlg.h"
#include "dialogs/CInfoTamrix.h"
#include "dialogs/CTamrixRefDlg.h"
#include "infopage/InformationPage.h"
#include "view/CommandIds.h"

namespace vtr {

void CVantrelView::BindTextCommands()
{
    BindCommand(ID_INFO_BASE, [this] {
        CInfoTamrix dlg(InfoTamrixInput{m_strFolder, m_bEnglish}, this);
        RunModalDialog(dlg);
    });
    // The help of the evaluated base is the application's: it speaks the application's language.
    BindCommand(ID_HELP_BASE, [this] {
        CAideTamrixDlg dlg(AideTamrixInput{m_strFolder, m_app.m_bEnglishUI}, this);
        RunModalDialog(dlg);
    });
    BindCommand(ID_REF_COMM, [this] {
        if (!m_pNuclide)
            return;
        const NuclideId nuclide = *m_pNuclide;
        CTamrixRefDlg dlg(TamrixRefInput{m_strFolder, m_bEnglish, nuclide.z, nuclide.n,
                                         NuclideLabel(*this, nuclide.z, nuclide.n)},
                          this);
        RunModalDialog(dlg);
    });
    BindCommand(ID_APP_ABOUT, [this] { RunAbout(); });
}

void CVantrelView::RunAbout()
{
    // No 3D frame is drawn behind the box.
    const bool running = Timer3DRunning();
    PauseTimer3D(true);
    {
        CAboutDlg dlg(AboutInput{m_strFolder, m_bEnglish}, this);
        RunModalDialog(dlg);
    }
    if (running)
        PauseTimer3D(false);
    m_bRedraw = true;
}

}  // namespace vtr
