// The data commands through the real view, their dialogs played as a user would: a nuclide
// typed in the standard selection opens its regional chart or its decay chain, the advanced
// selection by Z and N, the data selection runs its display command, the legend size comes
// back; and a saved complementary colouring and a saved personal base come back after a
// restart, through the real settings file and the sample installation's files.
#include "tests/wiring/WiringFixture.h"

#include "control/MenuTables.h"
#include "data/ConfigFile.h"
#include "dialogs/CColCompDlg.h"
#include "dialogs/CSautExDlg.h"
#include "dialogs/CSautGruvelDlg.h"
#include "dialogs/CSautStdDlg.h"
#include "dialogs/CSelDonneesDlg.h"
#include "dialogs/CTailleLegDlg.h"
#include "view/CommandIds.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <filesystem>

namespace vtr::test {

namespace {

void Type(wxDialog& dialog, int id, const char* text)
{
    auto* edit = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(id));
    ASSERT_NE(edit, nullptr) << id;
    edit->ChangeValue(wxString::FromUTF8(text));
}

// The advanced selection played as a user: by protons and neutrons, 27 and 29.
int SelectCobalt56ByProtonsAndNeutrons(wxDialog& dialog)
{
    auto* radio = dynamic_cast<wxRadioButton*>(dialog.FindWindow(CSautExDlg::kProtonsNeutronsRadioId));
    EXPECT_NE(radio, nullptr);
    if (radio != nullptr) {
        radio->SetValue(true);
        wxCommandEvent chosen(wxEVT_RADIOBUTTON, CSautExDlg::kProtonsNeutronsRadioId);
        chosen.SetEventObject(radio);
        chosen.SetInt(1);
        radio->GetEventHandler()->ProcessEvent(chosen);
    }
    Type(dialog, CSautExDlg::kProtons1EditId, "27");
    Type(dialog, CSautExDlg::kNeutrons1EditId, "29");
    ClickInDialog(dialog, wxID_OK);
    return static_cast<int>(wxID_OK);
}

class DataCommandsWiringTest : public WiringTest {};

}  // namespace

TEST_F(DataCommandsWiringTest, AStandardSelectionOpensTheRegionalChartOrTheChain)
{
    Open();
    for (const int command : {ID_SELECT_STANDARD, ID_CHAIN_STANDARD}) {
        SCOPED_TRACE(command);
        ScopedModalRunner user([](wxDialog& dialog) {
            Type(dialog, CSautStdDlg::kEntryId, "56fe");
            ClickInDialog(dialog, wxID_OK);
            return static_cast<int>(wxID_OK);
        });
        MenuCommand(command);
        EXPECT_EQ(m_view->m_pNuclide, (NuclideId{26, 30}));
        EXPECT_EQ(m_view->m_nCellWidth, 171);
        const bool chain = command == ID_CHAIN_STANDARD;
        EXPECT_EQ(m_view->m_nChartKind, chain ? kDecayChain : kRegionalChart);
        EXPECT_EQ(MenuTitlesShown(), MenuTitles(chain ? kMenuChainEn : kMenuRegionalEn));
        if (!chain) {
            EXPECT_EQ(m_view->m_nNuclideClass, kFe56DecayClass);
        }
    }
}

TEST_F(DataCommandsWiringTest, AnAdvancedSelectionByProtonsAndNeutrons)
{
    Open();
    ScopedModalRunner user(SelectCobalt56ByProtonsAndNeutrons);
    MenuCommand(ID_SELECT_ADVANCED);
    EXPECT_EQ(m_view->m_pNuclide, (NuclideId{27, 29}));
    EXPECT_EQ(m_view->m_nChartKind, kRegionalChart);
}

// Pane 0 names the nuclide a selection made current, whichever dialog chose it and whether the
// regional chart or the decay chain opens; before the selection it named another (manganese-55,
// under the pointer in the global chart).
TEST_F(DataCommandsWiringTest, AfterASelectionTheStatusBarNamesTheNewNuclide)
{
    Open();
    const auto standard = [](const char* typed) {
        return [typed](wxDialog& dialog) {
            Type(dialog, CSautStdDlg::kEntryId, typed);
            ClickInDialog(dialog, wxID_OK);
            return static_cast<int>(wxID_OK);
        };
    };
    // By name: the element's button, then iron-57 in its isotope list.
    const auto byName = [](const char* name) {
        return [name](wxDialog& dialog) {
            auto& selection = dynamic_cast<CSautGruvelDlg&>(dialog);
            selection.SetIsotopeRunner([](const IsotopeInput&) { return std::optional<NuclideId>(NuclideId{26, 31}); });
            selection.ChooseIsotope(name);
            return selection.GetReturnCode();
        };
    };
    struct Case {
        int command;
        bool english;
        ModalRunner user;
        NuclideId chosen;
        const char* status;
    };
    const Case cases[] = {
        {ID_SELECT_STANDARD, true, standard("56fe"), {26, 30}, "Z=26   N=30 : Iron (Fe)"},
        {ID_SELECT_STANDARD, false, standard("56fe"), {26, 30}, "Z=26   N=30 : Fer (Fe)"},
        {ID_CHAIN_STANDARD, true, standard("56fe"), {26, 30}, "Z=26   N=30 : Iron (Fe)"},
        {ID_SELECT_ADVANCED, true, SelectCobalt56ByProtonsAndNeutrons, {27, 29}, "Z=27   N=29 : Cobalt (Co)"},
        {ID_CHAIN_ADVANCED, false, SelectCobalt56ByProtonsAndNeutrons, {27, 29}, "Z=27   N=29 : Cobalt (Co)"},
        {ID_SELECT_EDUCATIONAL, true, byName("Iron"), {26, 31}, "Z=26   N=31 : Iron (Fe)"},
        {ID_CHAIN_SEARCH, false, byName("Fer"), {26, 31}, "Z=26   N=31 : Fer (Fe)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        MenuCommand(ID_GLOBAL_CHART);
        MenuCommand(c.english ? ID_LANGUAGE_ENGLISH : ID_LANGUAGE_FRENCH);
        PaintNow();
        Hover(GlobalCell(25, 30));
        ASSERT_EQ(Pane(0), c.english ? "Z=25   N=30 : Manganese (Mn)" : "Z=25   N=30 : Mangan\xC3\xA8se (Mn)");
        {
            ScopedModalRunner user(c.user);
            MenuCommand(c.command);
        }
        EXPECT_EQ(m_view->m_pNuclide, c.chosen);
        EXPECT_EQ(Pane(0), c.status);
    }
}

// A middle click in the regional chart opens the clicked nuclide's decay chain: pane 0 names it.
TEST_F(DataCommandsWiringTest, AMiddleClickIntoAChainNamesTheClickedNuclide)
{
    Open();
    OpenRegionalAtIron();
    ASSERT_EQ(Pane(0), "Z=26   N=30 : Iron (Fe)");
    const wxSize client = m_view->GetClientSize();
    // One cell to the right of the centred current cell: iron-57.
    MouseEvent(wxEVT_MIDDLE_DOWN, Point{client.x / 2 + m_view->m_nCellWidth, client.y / 2});
    ASSERT_EQ(m_view->m_nChartKind, kDecayChain);
    EXPECT_EQ(m_view->m_pNuclide, (NuclideId{26, 31}));
    EXPECT_EQ(Pane(0), "Z=26   N=31 : Iron (Fe)");
}

TEST_F(DataCommandsWiringTest, DataSelectionRunsItsDisplayCommandAndLegendSizeComesBack)
{
    Open();
    {
        ScopedModalRunner user([](wxDialog& dialog) {
            ClickInDialog(dialog, kDataSelectionButtons[8].id);  // half-life
            return static_cast<int>(wxID_OK);
        });
        MenuCommand(ID_DATA_SELECT);
    }
    EXPECT_EQ(m_view->m_nDataType, 1);
    {
        ScopedModalRunner user([](wxDialog& dialog) {
            Type(dialog, CTailleLegDlg::kHeightEditId, "300");
            Type(dialog, CTailleLegDlg::kWidthEditId, "280");
            ClickInDialog(dialog, wxID_OK);
            return static_cast<int>(wxID_OK);
        });
        MenuCommand(ID_LEGEND_SIZE);
    }
    EXPECT_EQ(m_view->m_nLegendHeight, 300);
    EXPECT_EQ(m_view->m_nLegendWidth, 280);
}

TEST_F(DataCommandsWiringTest, TheManualOpensInTheViewsLanguageOrSaysWhereItLooked)
{
    Open();
    // No manual installed: a message in the view's language naming the folder looked in.
    for (const bool english : {true, false}) {
        m_desktop.ClearCalls();
        MenuCommand(english ? ID_LANGUAGE_ENGLISH : ID_LANGUAGE_FRENCH);
        MenuCommand(ID_HELP_MANUAL);
        const auto messages = m_desktop.CallsOf(DesktopCall::Kind::Message);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text.rfind(english ? "The manual cannot be opened" : "Le manuel ne peut pas", 0), 0u)
            << messages[0].text;
        EXPECT_NE(messages[0].text.find("IFilesW"), std::string::npos);
    }
    // The HTML manual of each language, handed to the desktop; a failed open is reported.
    WriteBytes(ProgramFolder() / "IFilesW" / "ManuEn.html", "<html></html>");
    WriteBytes(ProgramFolder() / "IFilesW" / "ManuFr.html", "<html></html>");
    for (const bool english : {true, false}) {
        m_desktop.ClearCalls();
        MenuCommand(english ? ID_LANGUAGE_ENGLISH : ID_LANGUAGE_FRENCH);
        MenuCommand(ID_HELP_MANUAL);
        const auto opens = m_desktop.CallsOf(DesktopCall::Kind::ShellOpen);
        ASSERT_EQ(opens.size(), 1u);
        EXPECT_NE(opens[0].text.find(english ? "ManuEn.html" : "ManuFr.html"), std::string::npos);
        EXPECT_TRUE(m_desktop.CallsOf(DesktopCall::Kind::Message).empty());
    }
    // A manual that is there but that no program can show: the message says so and names the
    // file, and does not send the user looking for it.
    for (const bool english : {true, false}) {
        m_desktop.ClearCalls();
        MenuCommand(english ? ID_LANGUAGE_ENGLISH : ID_LANGUAGE_FRENCH);
        m_desktop.QueueShellOpenResult(false);
        MenuCommand(ID_HELP_MANUAL);
        const auto messages = m_desktop.CallsOf(DesktopCall::Kind::Message);
        ASSERT_EQ(messages.size(), 1u);
        const std::filesystem::path file = ProgramFolder() / "IFilesW" / (english ? "ManuEn.html" : "ManuFr.html");
        EXPECT_EQ(messages[0].text, english ? "No program on this computer can open the manual " + file.string() + "."
                                            : "Aucun programme de cet ordinateur ne sait ouvrir le manuel " +
                                                  file.string() + ".");
    }
}

#ifdef VANTREL_SAMPLE_FOLDER
// The sample's evaluated base, names and personal files copied into the test's own program
// folder, whose settings file the test writes.
class RestartWiringTest : public ShellTest {
protected:
    void CopySample()
    {
        for (const char* folder : {"TamrixW", "IFilesW", "PersonalW"})
            std::filesystem::copy(std::filesystem::path(VANTREL_SAMPLE_FOLDER) / folder, ProgramFolder() / folder,
                                  std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
};

TEST_F(RestartWiringTest, ASavedComplementaryColouringAndPersonalBaseComeBack)
{
    CopySample();
    ConfigRecord saved;
    saved.dataType = 14;
    saved.base = 4;
    WriteBytes(ProgramFolder() / "config.cfg", EncodeConfigRecord(saved));
    const std::filesystem::path chains = ProgramFolder() / "PersonalW" / "chains.bin";
    const std::filesystem::path notes = ProgramFolder() / "PersonalW" / "mynotes.per";
    ASSERT_TRUE(std::filesystem::exists(chains));
    // The replay asks for both again: the complementary file through its dialog, the personal
    // file through its chooser.
    m_desktop.QueueFileChoice(chains);
    m_desktop.QueueFileChoice(notes);
    ScopedModalRunner user([](wxDialog& dialog) {
        ClickInDialog(dialog, CColCompDlg::kBrowseId);
        ClickInDialog(dialog, wxID_OK);
        return static_cast<int>(wxID_OK);
    });
    OpenFrame();
    EXPECT_EQ(m_view->m_nDataType, 14);
    EXPECT_FALSE(m_view->m_pCompEntries.empty());
    EXPECT_EQ(m_view->m_pColourMap, ColourTableId::Complementary);
    EXPECT_EQ(m_view->m_nBase, kPersonalBase);
    EXPECT_EQ(m_view->m_strPersoFile, notes);
}
#endif

}  // namespace vtr::test
