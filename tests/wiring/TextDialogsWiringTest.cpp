// The text dialogs through the real view: the information text, the help of the evaluated base,
// the references of the current nuclide (nothing without one) and the about box, which stops the
// 3D frame timer while it is open.
#include "tests/wiring/WiringFixture.h"

#include "dialogs/CAboutDlg.h"
#include "dialogs/CAideTamrixDlg.h"
#include "dialogs/CInfoTamrix.h"
#include "dialogs/CTamrixRefDlg.h"
#include "view/CommandIds.h"

#include <wx/dialog.h>

#include <string>
#include <vector>

namespace vtr::test {

namespace {

class TextDialogsWiringTest : public WiringTest {};

}  // namespace

TEST_F(TextDialogsWiringTest, EachCommandOpensItsDialogInTheViewsLanguage)
{
    Open();
    for (const bool english : {true, false}) {
        MenuCommand(english ? ID_LANGUAGE_ENGLISH : ID_LANGUAGE_FRENCH);
        std::vector<std::string> opened;
        ScopedModalRunner user([&](wxDialog& dialog) {
            if (dynamic_cast<CInfoTamrix*>(&dialog) != nullptr)
                opened.push_back("info");
            else if (dynamic_cast<CAideTamrixDlg*>(&dialog) != nullptr)
                opened.push_back("help");
            else if (dynamic_cast<CTamrixRefDlg*>(&dialog) != nullptr)
                opened.push_back("references");
            else if (dynamic_cast<CAboutDlg*>(&dialog) != nullptr)
                opened.push_back("about");
            opened.back() += " " + std::string(dialog.GetTitle().utf8_str());
            return static_cast<int>(wxID_OK);
        });
        m_view->m_pNuclide.reset();
        for (const int command : {ID_INFO_BASE, ID_HELP_BASE, ID_REF_COMM, ID_APP_ABOUT})
            MenuCommand(command);
        m_view->m_pNuclide = NuclideId{26, 30};
        MenuCommand(ID_REF_COMM);
        EXPECT_EQ(opened, (english ? std::vector<std::string>{"info Info Tamrix", "help Tamrix Help", "about About Vantrel",
                                                              "references References and Comments"}
                                   : std::vector<std::string>{"info Info Tamrix", "help Aide Tamrix",
                                                              "about \xC3\x80 propos de Vantrel",
                                                              "references R\xC3\xA9" "f\xC3\xA9rences et Commentaires"}));
    }
}

TEST_F(TextDialogsWiringTest, TheAboutBoxStopsThe3DTimerWhileItIsOpen)
{
    Open();
    MenuCommand(ID_3D_TOGGLE);
    ASSERT_TRUE(m_view->m_b3D);  // flat columns: the fixture folder has no relief file
    bool runningWhileOpen = true;
    ScopedModalRunner user([&](wxDialog&) {
        runningWhileOpen = m_view->Timer3DRunning();
        return static_cast<int>(wxID_OK);
    });
    MenuCommand(ID_APP_ABOUT);
    EXPECT_FALSE(runningWhileOpen);
    EXPECT_TRUE(m_view->Timer3DRunning());
    EXPECT_TRUE(m_view->m_bRedraw);
}

}  // namespace vtr::test
