/*
 * These tests check the data choice dialog in its French and English classes, which share a base
 * class and the same button ids. A click closes the dialog with a code from 0 to 10, which
 * CommandOfDataSelection turns into a view command, and DisplayModeOfCommand turns that into a
 * display mode if it has one. Leaving without a choice gives -1 and no command. The kButtons table
 * holds the expected values for this whole path and is itself compared with the table of the
 * dialog.
 */
#include "dialogs/CSelDonneesDlg.h"

#include "control/DisplayCommands.h"
#include "data/Cp1252.h"

#include "tests/dialogs/DialogTestSupport.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/statbox.h>
#include <wx/utils.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vtr {
namespace {

using vtr::testing::Click;

using vtr::testing::SaveShot;
using vtr::testing::SettleDisplay;

// Goes through UTF-8, so the accented letters come out the same whatever the locale of the machine
// running the test.
wxString Cp(const char* text)
{
    const std::string utf8 = Cp1252ToUtf8(text);
    return wxString::FromUTF8(utf8.data(), utf8.size());
}

// The dialog of a language, as the opener builds it: no parent.
std::unique_ptr<CSelDonneesBaseDlg> Make(bool english)
{
    // The plain unique_ptr only carries the dialog out of here. Callers release it at once into a
    // pointer with DialogCloser, so that the default delete is not what ends it.
    if (english)
        return std::make_unique<CSelDonneesENDlg>();
    return std::make_unique<CSelDonneesDlg>();
}

// Destroys a dialog the wx way when the test is done with it.
using vtr::testing::DialogCloser;

// What a click on an enabled button sends: its button event, from the button.
void PressEscape(wxWindow* dialog)
{
    // wxWidgets offers a key to the char hook before normal key handling, and that is where a
    // dialog turns Escape into Cancel. Sending the hook event directly needs neither keyboard
    // focus nor a real key press.
    wxKeyEvent event(wxEVT_CHAR_HOOK);
    event.m_keyCode = WXK_ESCAPE;
    event.SetEventObject(dialog);
    dialog->HandleWindowEvent(event);
}

// Labels are Cp1252 bytes and keep the & that marks the shortcut letter. An empty displayMode
// means the command sets no mode.
struct ButtonCase {
    int id;
    const char* french;
    const char* english;
    int code;
    int command;                   // the view's command for the code
    std::optional<int> displayMode;  // the display mode that command sets
};

// Rows stand in code order and must match the order of kDataSelectionButtons, as the two are
// compared by index. Reading one row: button 1045 ends with code 3, which gives command 149 and
// display mode 13. Some literals are split after \xE9 because a hex escape swallows every hex
// digit that follows, so a following e, c or d would become part of the number.
const ButtonCase kButtons[] = {
    {1049, "&Spin / Parit\xE9", "&Spin / Parity", 0, 142, 2},
    {1039, "Sp&in", "Sp&in", 1, 143, 3},
    {1040, "&Parit\xE9", "&Parity", 2, 144, 4},
    {1045, "Exc\xE8s de &Masse", "&Mass Excess", 3, 149, 13},
    {1048, "E&xtrapol\xE9" "e", "E&xtrapolation", 4, 181, 10},
    {1046, "&Exp\xE9rimentale", "&Experience", 5, 150, 5},
    {1041, "&Ann\xE9" "e D\xE9" "couverte", "&Year of Discovery", 6, 145, 12},
    {1042, "&D\xE9" "croissances", "&Decay Modes", 7, 146, 0},
    {1043, "&T : demi-vie", "&T : half life", 8, 147, 1},
    {1044, "Energie &Liaison", "&Binding Energy", 9, 180, 11},
    {1047, "Donn\xE9" "es &Compl\xE9mentaires et Personnelles...", "&Complementary and Personal Data", 10, 151,
     std::nullopt},  // the complementary command opens its own dialog
};

TEST(CSelDonneesDlgTest, EveryDataButtonEndsWithItsCodeAndItsCommand)
{
    for (const bool english : {false, true}) {
        for (const ButtonCase& c : kButtons) {
            SCOPED_TRACE(std::to_string(c.id) + (english ? " en" : " fr"));
            // A click closes the dialog, so every pair of language and button gets a new one.
            std::unique_ptr<CSelDonneesBaseDlg, DialogCloser> dialog(Make(english).release());
            dialog->Show();
            Click(dialog.get(), c.id);
            EXPECT_FALSE(dialog->IsShown());
            const DataSelectionResult result = dialog->Result();
            EXPECT_EQ(result.code, c.code);
            // Follows the code one step further, from the dialog to the command and then to the
            // mode. For code 10 the command is 151 and the mode is expected to be empty.
            EXPECT_EQ(CommandOfDataSelection(result.code), c.command);
            EXPECT_EQ(DisplayModeOfCommand(c.command), c.displayMode);
        }
    }
}

TEST(CSelDonneesDlgTest, TheButtonTableIsTheOneTheDialogUses)
{
    // The sizes must agree before the loop, which runs over one table and indexes the other with
    // the same counter.
    ASSERT_EQ(std::size(kButtons), kDataSelectionButtons.size());
    for (std::size_t i = 0; i < kDataSelectionButtons.size(); ++i) {
        EXPECT_EQ(kDataSelectionButtons[i].id, kButtons[i].id);
        EXPECT_EQ(kDataSelectionButtons[i].code, kButtons[i].code);
    }
}

TEST(CSelDonneesDlgTest, EachLanguageHasItsTexts)
{
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "en" : "fr");
        std::unique_ptr<CSelDonneesBaseDlg, DialogCloser> dialog(Make(english).release());
        EXPECT_EQ(dialog->English(), english);
        EXPECT_EQ(dialog->GetTitle(), Cp(english ? "Data" : "Donn\xE9" "es"));
        for (const ButtonCase& c : kButtons) {
            wxWindow* button = dialog->FindWindow(c.id);
            ASSERT_NE(button, nullptr) << c.id;
            // GetLabel keeps the & signs, so a moved shortcut letter fails here too.
            EXPECT_EQ(button->GetLabel(), Cp(english ? c.english : c.french)) << c.id;
        }
        EXPECT_EQ(dialog->FindWindow(wxID_CANCEL)->GetLabel(), Cp(english ? "Cancel" : "Annuler"));
        EXPECT_EQ(dialog->FindWindow(kDataSelectionAtomicMassId)->GetLabel(),
                  Cp(english ? "Atomic Mass" : "Masse Atomique"));

        // Collects the group boxes in the order of the dialog's children, so the comparison fixes
        // their order and number as well as their texts. The space after "Precision" is part of
        // the label.
        std::vector<wxString> groups;
        for (wxWindow* child : dialog->GetChildren())
            if (auto* box = dynamic_cast<wxStaticBox*>(child))
                groups.push_back(box->GetLabel());
        const std::vector<wxString> expected =
            english ? std::vector<wxString>{"Mass", "Value", "Precision ", "Spin / Parity", "Misc.", "Complementary"}
                    : std::vector<wxString>{Cp("Masse"), Cp("Valeur"), Cp("Pr\xE9" "cision "),
                                            Cp("Spin / Parit\xE9"), Cp("Autres"), Cp("Compl\xE9ments")};
        EXPECT_EQ(groups, expected);
    }
}

// Builds both classes directly, without Make, and lets them exist side by side to show that the
// language comes from the class and not from a shared setting.
TEST(CSelDonneesDlgTest, TheClassOfEachLanguage)
{
    CSelDonneesDlg french;
    CSelDonneesENDlg english;
    EXPECT_FALSE(french.English());
    EXPECT_TRUE(english.English());
    EXPECT_EQ(french.FindWindow(1049)->GetLabel(), Cp("&Spin / Parit\xE9"));
    EXPECT_EQ(english.FindWindow(1049)->GetLabel(), Cp("&Spin / Parity"));
}

TEST(CSelDonneesDlgTest, AtomicMassIsGreyedAndReturnsNothing)
{
    for (const bool english : {false, true}) {
        std::unique_ptr<CSelDonneesBaseDlg, DialogCloser> dialog(Make(english).release());
        dialog->Show();
        wxWindow* atomicMass = dialog->FindWindow(kDataSelectionAtomicMassId);
        ASSERT_NE(atomicMass, nullptr);
        EXPECT_FALSE(atomicMass->IsEnabled());
        // Even an event that reached it would find no handler: the dialog stays open.
        Click(dialog.get(), kDataSelectionAtomicMassId);
        EXPECT_TRUE(dialog->IsShown());
        EXPECT_EQ(dialog->Result().code, -1);
    }
}

TEST(CSelDonneesDlgTest, CancelEscapeAndCloseBoxGiveMinusOne)
{
    // The lambdas capture nothing and so convert to plain function pointers. They take a wxDialog,
    // which lets one list serve both language classes.
    const std::vector<std::pair<const char*, void (*)(wxDialog*)>> ways = {
        {"Cancel", [](wxDialog* d) { Click(d, wxID_CANCEL); }},
        {"Escape", [](wxDialog* d) { PressEscape(d); }},
        {"close box", [](wxDialog* d) { d->Close(); }},
    };
    for (const bool english : {false, true}) {
        for (const auto& [name, way] : ways) {
            SCOPED_TRACE(std::string(name) + (english ? " en" : " fr"));
            std::unique_ptr<CSelDonneesBaseDlg, DialogCloser> dialog(Make(english).release());
            dialog->Show();
            way(dialog.get());
            EXPECT_FALSE(dialog->IsShown());
            EXPECT_EQ(dialog->Result().code, -1);
            // Code 0 is a real choice, with command 142, so nothing chosen needs a value outside
            // the codes; -1 has to map to no command at all.
            EXPECT_EQ(CommandOfDataSelection(dialog->Result().code), std::nullopt);
        }
    }
}

// The code must start at -1, because a start at 0 would read as a click on the first button of the
// table.
TEST(CSelDonneesDlgTest, ResultBeforeAnyClickIsMinusOne)
{
    CSelDonneesDlg dialog;
    EXPECT_EQ(dialog.Result().code, -1);
}

TEST(CSelDonneesDlgTest, Screenshots)
{
    for (const bool english : {false, true}) {
        std::unique_ptr<CSelDonneesBaseDlg, DialogCloser> dialog(Make(english).release());
        SaveShot(*dialog, english ? "CSelDonneesENDlg" : "CSelDonneesDlg");
        // Every button lies inside the client area.
        const wxRect client(wxPoint(0, 0), dialog->GetClientSize());
        for (wxWindow* child : dialog->GetChildren())
            EXPECT_TRUE(client.Contains(child->GetRect())) << child->GetLabel().utf8_str().data();
    }
}

}  // namespace
}  // namespace vtr
